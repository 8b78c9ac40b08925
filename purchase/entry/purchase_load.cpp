/*
 * Reads the window's options from cnSys and cnSet, its combo lists from cnMst and the previous
 * year's entry from cnSys. The list readers differ only in their SQL and share readList, which
 * takes the text from column 0 and the id from column 1, so each Select must keep that order. A
 * failed query is returned to the caller, while a missing row is no failure and leaves empty or
 * zero values. No state is kept between calls, so they can run in any order.
 */
#include "purchase/entry/purchase_load.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include "core/company_options.h"
#include "core/query_helpers.h"
#include "platform/files.h"
#include "platform/vb_format.h"

namespace purchase {

namespace db = platform::db;

namespace {

qint16 optionAt(const QString& options, int position) {
    return static_cast<qint16>(core::OptionNumberAt(options, position));
}

db::Result readList(const QString& cn, const QString& sql, const QVariantList& values,
                    QList<ListItem>* items) {
    // Emptied before the query runs, so a failed read leaves an empty list and not the entries of
    // an earlier one.
    items->clear();
    QSqlQuery query;
    if (db::Result run = db::select(cn, sql, values, &query); !run) return run;
    while (query.next()) items->append({query.value(0).toString(), query.value(1).toLongLong()});
    return {};
}

}  // namespace

db::Result ReadPurSettings(qint16 newId, PurSettings* s) {
    namespace opt = core::opt;
    QSqlQuery options;
    if (db::Result run = db::select(
            db::cnSys, QStringLiteral("Select NewRes1, NewRes2 from NewMst where NewId = ?"),
            {newId}, &options);
        !run)
        return run;
    // A company without a NewMst row goes on with two empty option strings, and each option is
    // then whatever the option readers give for an empty text.
    const bool found = options.next();
    const QString newRes1 = found ? options.value(0).toString() : QString();
    const QString newRes2 = found ? options.value(1).toString() : QString();
    options.finish();
    s->intCodeStyle = optionAt(newRes1, opt::ProductCodeStyle);
    // The same position is read twice, once as a number and once as the character itself.
    s->strCodeStyle = core::OptionChar(newRes1, opt::ProductCodeStyle);
    s->intPrdListOpt = optionAt(newRes1, opt::PurchaseProductSelection);
    s->intSalRateMethod = optionAt(newRes1, opt::DefaultSellingPriceMethod);
    s->intCompNoInCode = optionAt(newRes1, opt::CompanyNoInBarCode);
    s->intBarPrefixOn = optionAt(newRes2, opt::BarCodePrefixOn);
    s->strBarPrefix = core::OptionChar(newRes2, opt::BarCodePrefix);
    s->intNoSalRateChk = optionAt(newRes2, opt::NoSalesRateCheckInPurchase);

    QSqlQuery code;
    if (db::Result run = db::select(
            db::cnSet, QStringLiteral("Select SuppDigit, RateCode from PurCode where NewId = ?"),
            {newId}, &code);
        !run)
        return run;
    // Reset only after the query has succeeded: a company without a PurCode row gets 0 and an
    // empty code, while a failed read leaves both fields as they were.
    s->intSuppDigit = 0;
    s->strRateCode.clear();
    if (code.next()) {
        s->intSuppDigit = static_cast<qint16>(code.value(0).toInt());
        s->strRateCode = code.value(1).toString();
    }
    return {};
}

db::Result ReadOtherAccounts(QList<ListItem>* items) {
    // Not limited to one company, unlike the parties and products, and ordered by id, not by name.
    // Ucase lets group types stored in small letters match too.
    return readList(db::cnMst,
                    QStringLiteral("Select ActName, ActId from ActMst where ActGrpId in (Select "
                                   "ActGrpId from ActGrpMst where Ucase(ActGrpType) in "
                                   "('INCO', 'EXPN')) order by ActId"),
                    {}, items);
}

db::Result ReadParties(qint16 newId, QList<ListItem>* items) {
    return readList(db::cnMst,
                    QStringLiteral("Select ActName, ActId from ActMst where NewId = ? and ActGrpId "
                                   "in (Select ActGrpId from ActGrpMst where Ucase(ActGrpType) in "
                                   "('ASST', 'LIAB', 'EMPY', 'PRTY', 'CASH')) order by ActName"),
                    {newId}, items);
}

db::Result ReadProducts(qint16 newId, QList<ListItem>* items) {
    return readList(db::cnMst,
                    QStringLiteral("Select PrdName, PrdId from PrdMst where NewId = ? order by "
                                   "PrdName"),
                    {newId}, items);
}

db::Result ReadUnits(QList<ListItem>* items) {
    return readList(db::cnMst,
                    QStringLiteral("Select UnitSName, UnitId from UnitMst order by UnitSName"), {},
                    items);
}

db::Result ReadOtherLocations(QList<ListItem>* items) {
    // A location whose LocPk is null is left out as well, since a comparison with null is not true
    // in SQL.
    return readList(db::cnMst,
                    QStringLiteral("Select LocName, LocId from LocMst where LocPk <> 1 order by "
                                   "LocName"),
                    {}, items);
}

db::Result FindPreviousYear(qint16 newId, const QDate& yearStart, PreviousYear* year) {
    *year = PreviousYear();
    // Without a valid start date there is nothing to look for: the result is a success with found
    // false.
    if (!yearStart.isValid()) return {};
    // The year is matched by its exact first day: for a year starting 1 April 2024 the query looks
    // for "20230401". A previous year that began on another day is not found.
    const QDate start = yearStart.addYears(-1);
    QSqlQuery query;
    if (db::Result run =
            db::select(db::cnSys,
                       QStringLiteral("Select DbName, OldId from OldMst where NewId = ? And "
                                      "Format(OldFrDt, 'YYYYMMDD') = ?"),
                       {newId, start.toString(QStringLiteral("yyyyMMdd"))}, &query);
        !run)
        return run;
    if (!query.next()) return {};
    year->found = true;
    year->dbName = query.value(0).toString().trimmed();
    year->oldId = static_cast<qint16>(query.value(1).toInt());
    // Only the file name counts: a stored row cannot point elsewhere.
    year->path = platform::files::resolveCase(
        platform::files::inProgramFolder(QFileInfo(year->dbName).fileName()));
    // The name is tested first because an empty one could resolve to the folder itself, which
    // exists. found can be true while fileExists is false, so a caller has to check both.
    year->fileExists = !year->dbName.isEmpty() && QFileInfo::exists(year->path);
    return {};
}

}  // namespace purchase
