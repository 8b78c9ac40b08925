/*
 * Lists, checks, saves and deletes the incentive codes, working directly on ComMst. Checking and
 * saving are separate steps: CheckIncentive looks for an empty code and duplicates, while
 * SaveIncentive itself tests only for control characters. A caller therefore runs the check first
 * and shows its fault text. A commId of 0 marks a row not yet stored, and it decides between
 * insert and update.
 */
#include "schemes/incentives.h"

#include <QSqlQuery>

#include "core/name_checks.h"
#include "core/query_helpers.h"
#include "platform/jet_functions.h"

namespace schemes {

namespace db = platform::db;

namespace {

// The condition becomes part of the SQL text, so it must be a fixed column expression; only the
// value and the key are bound. Leaving out exceptId lets row 5 be saved again with its own code.
bool AnotherRowHas(const QString& condition, const QVariant& value, qint32 exceptId) {
    return core::IsRecExist(
        db::cnMst,
        QStringLiteral("Select CommId from ComMst where %1 = ? And CommId <> ?").arg(condition),
        {value, exceptId});
}

}  // namespace

db::Result ListIncentives(QList<IncentiveRow>* rows) {
    rows->clear();
    QSqlQuery q;
    const db::Result r = db::select(
        db::cnMst, QStringLiteral("Select CommId, CommCode, CommAmt from ComMst Order by CommId"),
        {}, &q);
    while (r && q.next())
        rows->append({q.value(0).toInt(), core::TextVal(q.value(1)), core::NumVal(q.value(2))});
    return r;
}

QString IncentiveAmountText(double amount) {
    return QString::number(amount, 'g', 15);
}

IncentiveFault CheckIncentive(const IncentiveRow& row) {
    const QString code = row.commCode.trimmed();
    if (code.isEmpty()) return IncentiveFault::EmptyCode;
    // Both sides are trimmed and folded, so " ab1" clashes with a stored "AB1".
    if (AnotherRowHas(QStringLiteral("Trim(Ucase(CommCode))"), db::FoldCase(code), row.commId))
        return IncentiveFault::CodeTaken;
    // Zero is an amount like the others: a second code with amount 0 is refused too.
    if (AnotherRowHas(QStringLiteral("CommAmt"), row.commAmt, row.commId))
        return IncentiveFault::AmountTaken;
    return IncentiveFault::None;
}

db::Result IncentiveCodeCheck(const QString& code) {
    return core::ControlCharacterCheck(QStringLiteral("Incentive code"), code.trimmed());
}

QString IncentiveFaultText(IncentiveFault fault) {
    switch (fault) {
        case IncentiveFault::EmptyCode:
            return QStringLiteral("Please enter the Code.");
        case IncentiveFault::CodeTaken:
            return QStringLiteral("This Code is already in the list.");
        case IncentiveFault::AmountTaken:
            return QStringLiteral("This Amount is already given to another Code.");
        case IncentiveFault::None:
            break;
    }
    return {};
}

db::Result SaveIncentive(IncentiveRow& row) {
    // The caller's row keeps the trimmed code even when the save then fails.
    row.commCode = row.commCode.trimmed();
    if (db::Result refused = IncentiveCodeCheck(row.commCode); !refused) return refused;
    if (row.commId != 0)
        return db::exec(db::cnMst,
                        QStringLiteral("Update ComMst set CommCode = ?, CommAmt = ? Where CommId "
                                       "= ?"),
                        {row.commCode, row.commAmt, row.commId});
    qint64 id = 0;
    const db::Result r = db::inTransaction(db::cnMst, [&]() -> db::Result {
        db::Result w;
        // The key is read inside the transaction that inserts it, and a failed read stops before
        // the insert.
        id = core::GetNextId(db::cnMst, QStringLiteral("Select Max(CommId) from ComMst"), {}, &w);
        if (!w) return w;
        return db::exec(db::cnMst,
                        QStringLiteral("Insert into ComMst (CommId, CommCode, CommAmt) values (?, "
                                       "?, ?)"),
                        {id, row.commCode, row.commAmt});
    });
    // Set only after success, so a failed insert leaves commId at 0 and a retry inserts again.
    if (r) row.commId = static_cast<qint32>(id);
    return r;
}

db::Result DeleteIncentive(qint32 commId) {
    return db::exec(db::cnMst, QStringLiteral("Delete from ComMst Where CommId = ?"), {commId});
}

}  // namespace schemes
