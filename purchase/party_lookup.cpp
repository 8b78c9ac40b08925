/*
 * Looks up accounts and a party's products on the masters database, and turns due days into a due
 * date and back. The single-value lookups go through firstValue, whose invalid QVariant becomes 0,
 * an empty text or false in the caller's conversion. No match and a failed query therefore give
 * the same answer, and only the Result handed on can tell them apart.
 */
#include "purchase/party_lookup.h"

#include <QSqlQuery>
#include <QVariant>

#include "platform/jet_functions.h"
#include "platform/vb_format.h"

namespace purchase {

namespace db = platform::db;

namespace {

const QString kMst = QLatin1String(db::cnMst);

// Reads the first column of the first row only. The queries set no order, so if two accounts share
// a code or name, whichever the database returns first is taken.
QVariant firstValue(const QString& sql, const QVariantList& values, db::Result* result) {
    QSqlQuery q;
    const db::Result run = db::select(kMst, sql, values, &q);
    db::passOn(result, run);
    return run && q.next() ? q.value(0) : QVariant();
}

// The typed text in the fold that Ucase() gives the stored one.
QString key(const QString& typed) {
    return db::FoldCase(typed.trimmed());
}

}  // namespace

qint32 AccountByCode(qint16 newId, const QString& code, db::Result* result) {
    return firstValue(QStringLiteral("Select ActId from ActMst where NewId = ? and "
                                     "Ucase(Trim(ActUsrCode1)) = ?"),
                      {newId, key(code)}, result)
        .toInt();
}

qint32 AccountByName(qint16 newId, const QString& name, db::Result* result) {
    return firstValue(QStringLiteral(
                          "Select ActId from ActMst where NewId = ? and Ucase(Trim(ActName)) = ?"),
                      {newId, key(name)}, result)
        .toInt();
}

// The join gives a row only when the account's group has one of the listed types, so the answer is
// whether a value came back at all, not what it is.
bool IsPartyAccount(qint32 actId, db::Result* result) {
    return firstValue(QStringLiteral("Select ActGrpMst.ActGrpId from ActMst, ActGrpMst where "
                                     "ActMst.ActGrpId = ActGrpMst.ActGrpId and ActId = ? and "
                                     "Upper(ActGrpType) in ('ASST', 'LIAB', 'EMPY', 'PRTY', "
                                     "'CASH')"),
                      {actId}, result)
        .isValid();
}

QString AccountCode(qint32 actId) {
    return firstValue(QStringLiteral("Select ActUsrCode1 from ActMst where ActId = ?"), {actId},
                      nullptr)
        .toString();
}

QString AccountName(qint32 actId) {
    return firstValue(QStringLiteral("Select ActName from ActMst where ActId = ?"), {actId},
                      nullptr)
        .toString();
}

QList<SupplierProduct> SupplierProducts(qint16 newId, qint32 actId, db::Result* result) {
    QList<SupplierProduct> products;
    QSqlQuery q;
    const db::Result run =
        db::select(kMst,
                   QStringLiteral("Select PrdName, PrdMst.PrdId from PrdMst, PrdSource where "
                                  "PrdMst.NewId = ? and PrdMst.PrdId = PrdSource.PrdId and "
                                  "PrdSource.ActId = ? order by PrdName"),
                   {newId, actId}, &q);
    db::passOn(result, run);
    while (run && q.next()) products << SupplierProduct{q.value(0).toString(), q.value(1).toInt()};
    return products;
}

// Unlike codes and names, the text is compared as it stands: "warranty" or "AMC " gives 0.
qint16 ServiceTypeOf(const QString& text) {
    if (text == QLatin1String("Warranty")) return 1;
    if (text == QLatin1String("AMC")) return 2;
    if (text == QLatin1String("Other")) return 3;
    return 0;
}

// The cast drops a fraction, so "7.9" adds 7 days; a text without a leading number adds none. 31
// January 2024 with "30" gives 1 March 2024.
QDate DueDateOf(const QDate& docDate, const QString& dueDays) {
    return docDate.addDays(static_cast<qint64>(platform::vb::Val(dueDays)));
}

// Negative when the due date lies before the document date, and 0 when either date is invalid.
qint64 DueDaysOf(const QDate& docDate, const QDate& dueDate) {
    return docDate.daysTo(dueDate);
}

}  // namespace purchase
