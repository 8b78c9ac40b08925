/*
 * Reads the lists and resolves the typed names for the report dialogs. List readers go through
 * readEntries(), and account and customer names through idByName(), which compares them folded on
 * both sides. Queries on the masters database are limited to the working company, those on
 * contacts and users are not.
 */
#include "reports/sales/report_lookups.h"

#include <QSqlQuery>
#include <QVariantList>

#include "core/context.h"
#include "core/product_lookups.h"
#include "platform/jet_functions.h"
#include "platform/statement_cache.h"

namespace reports::sales {

namespace db = platform::db;

namespace {

// Rows of (id, text) into entries.
db::Result readEntries(const char* cn, const QString& sql, const QVariantList& values,
                       EntryList* out) {
    // Cleared before the query runs, so after a failed read the list is empty and shows no old
    // rows.
    out->clear();
    QSqlQuery query;
    const db::Result run = db::select(QLatin1String(cn), sql, values, &query);
    // The statement must select the id first and the text second; the entry takes them the other
    // way round.
    if (!run) return run;
    while (query.next()) out->append({query.value(1).toString(), query.value(0).toLongLong()});
    return run;
}

qint32 idByName(const char* cn, const QString& sql, const QVariantList& values,
                db::Result* result) {
    QVariantList row;
    const db::Result run = db::selectFirstRow(QLatin1String(cn), sql, values, &row);
    db::passOn(result, run);
    // A failed read and an unknown name both give 0, so only *result tells them apart. With
    // several matches the first row returned counts.
    return run && !row.isEmpty() ? row.first().toInt() : 0;
}

// The typed name in the fold Ucase() gives the stored one.
QString key(const QString& name) {
    // Must stay in step with Ucase(Trim(..)) in the statements; folding one side only would miss
    // names typed in another case.
    return platform::db::FoldCase(name.trimmed());
}

qint16 company() {
    // Read anew for each query, so a change of company takes effect at the next read.
    return core::ctx().intNewId;
}

// The company's accounts whose group has one of the types (a fixed list of
// the program's own, never typed).
db::Result readAccountsOfTypes(const char* types, const char* order, EntryList* out) {
    // Types and sort column are put into the text because a bound value cannot stand for a list or
    // a column name. Pass only literals; the company is bound.
    return readEntries(db::cnMst,
                       QStringLiteral("Select ActMst.ActId, ActMst.ActName from ActMst "
                                      "join ActGrpMst on ActMst.ActGrpId = ActGrpMst.ActGrpId "
                                      "where ActMst.NewId = ? and ActGrpMst.ActGrpType in (%1) "
                                      "order by %2")
                           .arg(QLatin1String(types), QLatin1String(order)),
                       {company()}, out);
}

}  // namespace

db::Result ReadRegisterParties(EntryList* out) {
    // Keep these types equal to those of ReadRegisterPartiesByName(), which differs only in its
    // order.
    return readAccountsOfTypes("'ASST', 'EMPY', 'PRTY', 'CASH', 'LIAB'", "ActMst.ActId", out);
}

db::Result ReadRegisterPartiesByName(EntryList* out) {
    return readAccountsOfTypes("'ASST', 'EMPY', 'PRTY', 'CASH', 'LIAB'", "ActMst.ActName", out);
}

db::Result ReadRegisterProducts(EntryList* out) {
    return readEntries(
        db::cnMst,
        QStringLiteral("Select PrdId, PrdName from PrdMst where NewId = ? order by PrdId"),
        {company()}, out);
}

db::Result ReadCustomers(EntryList* out) {
    // The id as second sort key gives contacts with the same first name a fixed order.
    return readEntries(db::cnCnt,
                       QStringLiteral("Select CNTId, FName from CNTMst order by FName, CNTId"), {},
                       out);
}

db::Result ReadSalesAccounts(EntryList* out) {
    return readAccountsOfTypes("'SALE'", "ActMst.ActName", out);
}

db::Result ReadCustomerTypes(EntryList* out) {
    return readEntries(db::cnCnt,
                       QStringLiteral("Select CNTTypeId, CNTName from CNTType order by CNTName"),
                       {}, out);
}

db::Result ReadSalesmen(EntryList* out) {
    return readEntries(db::cnMst,
                       QStringLiteral("Select ActId, ActName from ActMst where ActGrpId = 23 "
                                      "and NewId = ? order by ActId"),
                       {company()}, out);
}

db::Result ReadSalesmenByName(EntryList* out) {
    return readEntries(db::cnMst,
                       QStringLiteral("Select ActId, ifnull(ActName, '') from ActMst where "
                                      "ActGrpId = 23 and NewId = ? order by ActName"),
                       {company()}, out);
}

db::Result ReadUsers(EntryList* out) {
    return readEntries(db::cnSec,
                       QStringLiteral("Select UserId, UserName from UserMst order by UserName"), {},
                       out);
}

qint32 AccountIdByName(const QString& name, db::Result* result) {
    // Account groups are not checked, so a name can be found here that the party or salesman list
    // does not offer.
    return idByName(
        db::cnMst,
        QStringLiteral("Select ActId from ActMst where NewId = ? and Ucase(Trim(ActName)) = ?"),
        {company(), key(name)}, result);
}

qint32 ProductIdByName(const QString& name, db::Result* result) {
    return core::FindProductByName(company(), name, result);
}

qint32 CustomerIdByName(const QString& name, db::Result* result) {
    return idByName(db::cnCnt,
                    QStringLiteral("Select CNTId from CNTMst where Ucase(Trim(FName)) = ?"),
                    {key(name)}, result);
}

}  // namespace reports::sales
