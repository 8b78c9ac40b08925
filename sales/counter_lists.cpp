/*
 * Reads the name and id lists from the contacts database (cnCnt) and the master database (cnMst).
 * Queries whose first two columns are already the text and the id go through readItems; the others
 * build their items row by row. Each reader hands the outcome of its query to the caller's result
 * before it looks at the rows, so an empty list with a good result means there was nothing to
 * read.
 */
#include "sales/counter_lists.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <cmath>

#include "platform/jet_functions.h"
#include "platform/statement_cache.h"

namespace sales {

namespace db = platform::db;

namespace {

// Runs the query and makes an item of each row from its first two columns
// (text, id); with a blank first item when asked and there is any row.
ItemList readItems(const QString& cn, const QString& sql, const QVariantList& values,
                   db::Result* result, bool blankFirst = false) {
    ItemList items;
    QSqlQuery query;
    const db::Result run = db::select(cn, sql, values, &query);
    // Passed on before the early return, so that the caller learns of a failure and not just of an
    // empty list.
    db::passOn(result, run);
    if (!run) return items;
    while (query.next()) items.append({query.value(0).toString(), query.value(1).toLongLong()});
    // Put in after the reading, so an empty list stays empty and does not offer a lone blank.
    if (blankFirst && !items.isEmpty()) items.prepend({QString(), 0});
    return items;
}

}  // namespace

// The first name goes into the list even when it is empty; the last trim then removes the blank
// the join leaves in front. An empty first name with "B" and "C" joins to " B C" and comes out as
// "B C".
QString ContactName(const QString& first, const QString& middle, const QString& last) {
    QStringList parts{first.trimmed()};
    if (!middle.trimmed().isEmpty()) parts << middle.trimmed();
    if (!last.trimmed().isEmpty()) parts << last.trimmed();
    return parts.join(QLatin1Char(' ')).trimmed();
}

// Sorts by the raw name columns, not by the joined text, so the order can differ slightly from
// that of the names shown.
ItemList ReadCustomers(db::Result* result) {
    ItemList items;
    QSqlQuery query;
    const db::Result run =
        db::select(db::cnCnt,
                   QStringLiteral("Select FName, MName, LName, CNTId from CNTMst order by FName, "
                                  "MName, LName"),
                   {}, &query);
    db::passOn(result, run);
    if (!run) return items;
    while (query.next())
        items.append({ContactName(query.value(0).toString(), query.value(1).toString(),
                                  query.value(2).toString()),
                      query.value(3).toLongLong()});
    return items;
}

// Employees are the groups of type "EMPY", the type the account masters
// write.
ItemList ReadReturnParties(db::Result* result) {
    ItemList items = ReadCustomers(result);
    // The suffix tells the two kinds apart: customer ids and account ids come from separate tables
    // and can be equal. The trim matters for a contact without a name, which becomes plain
    // "(CUST)".
    for (ListItem& item : items) item.text = (item.text + QStringLiteral("(CUST)")).trimmed();
    // Stops here so that the outcome of the second query does not replace the error of the first.
    // Without a result pointer the accounts are still read.
    if (result && !*result) return items;
    QSqlQuery q;
    const db::Result run = db::select(
        db::cnMst,
        QStringLiteral("Select ActName, ActId from ActMst, ActGrpMst where ActMst.ActGrpId = "
                       "ActGrpMst.ActGrpId and ActGrpType in ('ASST', 'LIAB', 'EMPY', 'PRTY', "
                       "'CASH') order by ActName"),
        {}, &q);
    db::passOn(result, run);
    if (!run) return items;
    while (q.next())
        items.append({q.value(0).toString() + QStringLiteral("(ACT )"), q.value(1).toLongLong()});
    return items;
}

ItemList ReadSalesmen(qint16 newId, db::Result* result) {
    return readItems(db::cnMst,
                     QStringLiteral("Select ActName, ActId from ActMst where NewId = ? And "
                                    "ActGrpId = 23 order by ActName"),
                     {newId}, result);
}

ItemList ReadProducts(qint16 newId, db::Result* result) {
    return readItems(db::cnMst,
                     QStringLiteral("Select PrdName, PrdId from PrdMst where NewId = ? order by "
                                    "PrdName"),
                     {newId}, result);
}

// The id field carries the amount here, cut toward zero: 12.75 becomes 12. CommissionAmount gives
// the amount with its fraction.
ItemList ReadCommissionCodes(db::Result* result) {
    ItemList items;
    QSqlQuery query;
    const db::Result run =
        db::select(db::cnMst, QStringLiteral("Select CommCode, CommAmt from ComMst"), {}, &query);
    db::passOn(result, run);
    if (!run) return items;
    while (query.next())
        items.append({query.value(0).toString(),
                      static_cast<qint64>(std::trunc(query.value(1).toDouble()))});
    return items;
}

// A failed read gives 0 just as an unknown code does; *result tells the two apart.
double CommissionAmount(const QString& code, db::Result* result) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(
        QLatin1String(db::cnMst),
        QStringLiteral("SELECT CommAmt FROM ComMst WHERE Ucase(TRIM(CommCode)) = ?"),
        {db::FoldCase(code.trimmed())}, &row);
    db::passOn(result, read);
    if (!read || row.isEmpty()) return 0;
    return row.value(0).toDouble();
}

ItemList ReadUnits(db::Result* result) {
    return readItems(db::cnMst,
                     QStringLiteral("Select UnitSName, UnitId from UnitMst order by UnitSName"), {},
                     result);
}

// The query sets no order, so the accounts come as the database returns them, behind the blank
// item.
ItemList ReadChargeAccounts(db::Result* result) {
    return readItems(db::cnMst,
                     QStringLiteral("Select ActName, ActId from ActMst where ActGrpId in (Select "
                                    "ActGrpId from ActGrpMst where upper(ActGrpType) in ('INCO', "
                                    "'EXPN'))"),
                     {}, result, true);
}

ItemList ReadPartyAccounts(db::Result* result) {
    return readItems(db::cnMst,
                     QStringLiteral("Select ActName, ActId from ActMst where ActGrpId in (Select "
                                    "ActGrpId from ActGrpMst where upper(ActGrpType) in ('ASST', "
                                    "'LIAB', 'PRTY', 'EMPY', 'CUST'))"),
                     {}, result, true);
}

}  // namespace sales
