/*
 * Looks up parties and sales accounts in the master database for the header of a trade document.
 * The name and code lookups share firstValue, which takes the first column of the first row, and
 * both give 0 when nothing matches. The type texts built here feed both the group check and the
 * party list, so the two accept the same groups. Credit days pass through WholeDaysText to fit the
 * box.
 */
#include "sales/trade/trade_party.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "core/query_helpers.h"
#include "core/shared_lookups.h"
#include "platform/jet_functions.h"
#include "platform/statement_cache.h"

namespace sales::trade {

namespace db = platform::db;

namespace {

constexpr qint32 kDebtorsGroup = 4;
constexpr qint32 kCreditorsGroup = 5;

// No row and a failed read both give an empty value; a caller that must tell them apart passes
// `result`.
QVariant firstValue(const char* cn, const QString& sql, const QVariantList& values,
                    db::Result* result) {
    QVariantList row;
    const db::Result run = db::selectFirstRow(QLatin1String(cn), sql, values, &row);
    db::passOn(result, run);
    return run && !row.isEmpty() ? row.first() : QVariant();
}

}  // namespace

// The quotes and commas are part of the text, since it goes straight into an SQL "in (...)" list.
QString PartyTypes(bool withCash) {
    return withCash ? QStringLiteral("'ASST', 'LIAB', 'EMPY', 'PRTY', 'CASH'")
                    : QStringLiteral("'ASST', 'LIAB', 'EMPY', 'PRTY'");
}

QString SalesAccountTypes() {
    return QStringLiteral("'SALE'");
}

// The typed name is trimmed and folded to match the trimmed, upper-cased column. When several
// accounts share a name, the lowest ActId wins.
qint32 AccountIdByName(qint16 newId, const QString& name, db::Result* result) {
    return static_cast<qint32>(core::NumVal(firstValue(
        db::cnMst,
        QStringLiteral("Select ActId from ActMst where NewId = ? And Ucase(trim(ActName)) = ? "
                       "order by ActId limit 1"),
        {newId, platform::db::FoldCase(name.trimmed())}, result)));
}

qint32 AccountIdByCode(qint16 newId, const QString& code, db::Result* result) {
    return static_cast<qint32>(core::NumVal(firstValue(
        db::cnMst,
        QStringLiteral("Select ActId from ActMst where NewId = ? And Ucase(trim(ActUsrCode1)) = ? "
                       "order by ActId limit 1"),
        {newId, platform::db::FoldCase(code.trimmed())}, result)));
}

// An id of 0, as the lookups give for no match, is refused without a query.
bool AccountOfTypes(qint32 actId, const QString& typeList) {
    return actId > 0 && core::IsActGrpType(QLatin1String(db::cnMst), actId, typeList);
}

db::Result ReadPartiesOfTypes(qint16 newId, bool withCash, QList<TradeListItem>* items) {
    // Emptied first, so a failed read does not leave the former parties in the list.
    items->clear();
    const QString types = PartyTypes(withCash);
    QSqlQuery q;
    const db::Result run = db::select(
        QLatin1String(db::cnMst),
        QStringLiteral("Select ActName, ActId from ActMst where NewId = ? and ActGrpId in (Select "
                       "ActGrpId from ActGrpMst where upper(ActGrpType) in (") +
            types + QStringLiteral(")) order by ActName"),
        {newId}, &q);
    while (run && q.next()) items->append({q.value(0).toString(), q.value(1).toLongLong()});
    return run;
}

QString PartyCreditDays(qint16 newId, qint32 actId) {
    const QVariant days = firstValue(
        db::cnMst,
        QStringLiteral("Select ActLimitDays from ActLimit where ActId = ? and NewId = ? limit 1"),
        {actId, newId}, nullptr);
    // The days are a count the credit days' column holds (0 to 32767).
    return WholeDaysText(days, 32767);
}

QString WholeDaysText(const QVariant& days, qint64 most) {
    if (days.isNull() || days.toString().isEmpty()) return {};
    // Days kept otherwise (7.5, -3, from a file from elsewhere or an older
    // save) put their whole days in the box, no more than `most`: a figure
    // the screen puts there is never refused at the save as if typed.
    const double whole = std::trunc(core::NumVal(days));
    // With `most` at 32767, 7.5 gives 7, -3 gives 0 and 40000 gives 32767. `most` must not be
    // below 0, as std::clamp needs ordered bounds.
    return QString::number(static_cast<qint64>(std::clamp(whole, 0.0, static_cast<double>(most))));
}

qint32 NewPartyGroup(TradeKind kind) {
    return kind == TradeKind::Return ? kCreditorsGroup : kDebtorsGroup;
}

}  // namespace sales::trade
