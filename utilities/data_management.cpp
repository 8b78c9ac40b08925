/*
 * Rewrites product and account ids across the year file and the masters, sets sale rates to the
 * MRP, and turns codes and names into the ids those calls take. The replacements build their SQL
 * from fixed table and column names and bind the two ids as values, the new one first and the old
 * one second. The statements for one connection share a transaction and stop at the first failure.
 * An account replacement reads the new account's group from the masters before it writes anything,
 * then changes the year file and last the masters. No state is kept between calls.
 */
#include "utilities/data_management.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/jet_functions.h"

namespace utilities {

namespace db = platform::db;

namespace {

const QString kDataYear = QLatin1String(db::cnYear);
const QString kDataMst = QLatin1String(db::cnMst);

// The sales kinds whose lines a sales-only replacement touches.
const char* const kDataSalesKinds =
    "2, 5, 7, 14, 87, 93, 108, 110, 112, 114, 116, 118, 120, 122, 124, 135, 141, 142, 146, 148, "
    "162, 163, 165, 186";

// Runs the statements, each with the two values, in one transaction.
db::Result replaceIn(const QString& cn, const QStringList& statements, const QVariantList& values) {
    // A statement must hold exactly two placeholders, filled in the same order for the whole list.
    // The first failed result leaves the lambda at once, so later statements are not tried and the
    // file keeps none of the earlier ones.
    return db::inTransaction(cn, [&] {
        for (const QString& sql : statements)
            if (db::Result r = db::exec(cn, sql, values); !r) return r;
        return db::Result();
    });
}

// The statements take the new id first and the old one second, the order in which ReplaceProduct
// binds them. For the sales scope the lines are picked through their headers, SPDet through SP and
// SF2 through SF1, because the kind is read from the header's DocId.
QStringList productStatements(ProductScope scope) {
    if (scope == ProductScope::SalesInvoices)
        return {QStringLiteral("Update SPDet set PrdId = ? where PrdId = ? and SPId in (Select "
                               "SPId from SP where DocId in (%1))")
                    .arg(QLatin1String(kDataSalesKinds)),
                QStringLiteral("Update SF2 set PrdId = ? where PrdId = ? and SF1Id in (Select "
                               "SF1Id from SF1 where DocId in (%1))")
                    .arg(QLatin1String(kDataSalesKinds))};
    // The full scope asks for no kind and also reaches OpStk and PrdEnt. A table name cannot be
    // bound as a value, so it is put into the text, from this list of literals.
    QStringList statements;
    for (const char* table : {"SPDet", "SF2", "OpStk", "PrdEnt"})
        statements
            << QStringLiteral("Update %1 set PrdId = ? where PrdId = ?").arg(QLatin1String(table));
    return statements;
}

// A group column is always set before the account column its condition
// reads.
struct AccountColumn {
    const char* table;
    const char* column;
    bool group;  // takes the new account's group
    const char* where;
};

// Example with account 12 replaced by 40, which is in group 5: the first row sets Grp1Id to 5
// where Act1Id is 12, the second sets Act1Id to 40 where Act1Id is 12. In the other order the
// group statement would find no row still holding 12, and the old group would stay beside the new
// account.
const AccountColumn kYearAccountColumns[] = {
    {"SP", "Grp1Id", true, "Act1Id"},           {"SP", "Act1Id", false, "Act1Id"},
    {"SP", "Grp2Id", true, "Act2Id"},           {"SP", "Act2Id", false, "Act2Id"},
    {"SF1", "PartyId", false, "PartyId"},       {"OpBal", "ActGrpId", true, "ActId"},
    {"OpBal", "ActId", false, "ActId"},         {"File1", "SManId", false, "SManId"},
    {"File1", "DrawnBank", false, "DrawnBank"}, {"File1", "GrpId", true, "ActId"},
    {"File1", "ActId", false, "ActId"},         {"File2", "GrpId", true, "ActId"},
    {"File2", "ActId", false, "ActId"},         {"File2", "DrawnBank", false, "DrawnBank"},
    {"File3", "PersId", false, "PersId"},       {"File3", "DrawnBank", false, "DrawnBank"},
    {"AgA1", "GrpId", true, "ActId"},           {"AgA1", "ActId", false, "ActId"},
    {"AgA2", "GrpId", true, "ActId"},           {"AgA2", "ActId", false, "ActId"},
};

db::Result replaceAccountInYear(qint32 from, qint32 to, qint32 group) {
    return db::inTransaction(kDataYear, [&] {
        for (const AccountColumn& c : kYearAccountColumns) {
            const QString sql =
                QStringLiteral("Update %1 set %2 = ? where %3 = ?")
                    .arg(QLatin1String(c.table), QLatin1String(c.column), QLatin1String(c.where));
            // The first value is what the column becomes, the second what the row must hold now:
            // {5, 12} for a group column and {40, 12} for an account column in the example above.
            if (db::Result r = db::exec(kDataYear, sql, {c.group ? group : to, from}); !r) return r;
        }
        // A counter document's customer is a contact of the contacts database.
        return db::exec(kDataYear,
                        QStringLiteral("Update SP set CNTId = ? where CNTId = ? and DocId not in "
                                       "(135, 141, 142)"),
                        {to, from});
    });
}

// The id of the company's row whose column holds the text (trimmed, case
// aside); 0 when none. Names of tables and columns are this file's own.
qint32 idOf(const char* id, const char* table, const char* column, const QString& text) {
    // The column is trimmed and folded in SQL and the text here, so both sides must go through it
    // to meet: " ab1 " finds a stored "AB1". The company's id is part of the condition, so another
    // company's row of the same code is not found.
    const QString sql = QStringLiteral("Select %1 from %2 where NewId = ? and Ucase(trim(%3)) = ?")
                            .arg(QLatin1String(id), QLatin1String(table), QLatin1String(column));
    return static_cast<qint32>(core::NumVal(
        core::GetScalar(kDataMst, sql, {core::ctx().intNewId, db::FoldCase(text.trimmed())})));
}

// Unlike idOf, the row is chosen by its id alone, with no company condition.
QString textOf(const char* column, const char* table, const char* id, qint32 value) {
    return core::GetScalar(kDataMst,
                           QStringLiteral("Select %1 from %2 where %3 = ?")
                               .arg(QLatin1String(column), QLatin1String(table), QLatin1String(id)),
                           {value})
        .toString();
}

// The statement must give the name in its first column and the id in its second, and take the
// company's id as its one value. Rows are added after what the list already holds; a failed select
// leaves it as it was.
db::Result namesOf(const QString& sql, QList<PickItem>* items) {
    QSqlQuery q;
    const db::Result r = db::select(kDataMst, sql, {core::ctx().intNewId}, &q);
    while (r && q.next())
        items->append({q.value(0).toString(), static_cast<qint32>(core::NumVal(q.value(1)))});
    return r;
}

// Puts the words into an error, so that a caller handles the refusal like a failed statement. The
// ids must be equal here, else the description would be empty.
db::Result refusedBySelf(qint32 from, qint32 to, bool product) {
    db::DbError error;
    error.description = ReplacedBySelfText(from, to, product);
    return error;
}

}  // namespace

QString ReplacedBySelfText(qint32 from, qint32 to, bool product) {
    if (from != to) return {};
    return product ? QStringLiteral("A product cannot be replaced by itself.")
                   : QStringLiteral("An account cannot be replaced by itself.");
}

// Works in the year file alone; the old product's own row in the masters stays.
db::Result ReplaceProduct(qint32 from, qint32 to, ProductScope scope) {
    if (from == to) return refusedBySelf(from, to, true);
    return replaceIn(kDataYear, productStatements(scope), {to, from});
}

db::Result ReplaceAccount(qint32 from, qint32 to) {
    if (from == to) return refusedBySelf(from, to, false);
    db::Result r;
    // The group is needed by the rows of kYearAccountColumns marked as group columns. The result
    // is passed in to tell a failed read from a group of 0, and such a failure returns before
    // anything is written.
    const qint32 group = static_cast<qint32>(core::NumVal(core::GetScalar(
        kDataMst, QStringLiteral("Select ActGrpId from ActMst where ActId = ?"), {to}, &r)));
    if (!r) return r;
    if (r = replaceAccountInYear(from, to, group); !r) return r;
    // A failure here comes back with the year file already changed, since that transaction has
    // ended. Calling again with the same ids finds no year rows left to change and goes on to
    // these statements.
    return replaceIn(kDataMst,
                     {QStringLiteral("Update ActDef1 set SupActId = ? where SupActId = ?"),
                      QStringLiteral("Update ActDef1 set ByDnActId = ? where ByDnActId = ?"),
                      QStringLiteral("Update PrdSource set ActId = ? where ActId = ?"),
                      QStringLiteral("Update PrtyWRate set ActId = ? where ActId = ?")},
                     {to, from});
}

// Neither statement has a condition, so the rows of both tables change whatever their kind, date
// or company. The retail codes are reached only once the year file's transaction has succeeded.
db::Result SetSaleRateToMRP() {
    if (db::Result r = db::inTransaction(
            kDataYear,
            [] {
                return db::exec(kDataYear, QStringLiteral("Update SPDet set ExRate = MRPRate"));
            });
        !r)
        return r;
    const QString cd = QLatin1String(db::cnCD);
    return db::inTransaction(
        cd, [&cd] { return db::exec(cd, QStringLiteral("Update CDMst set SalRate = MRPRate")); });
}

db::Result ProductNames(QList<PickItem>* items) {
    return namesOf(
        QStringLiteral("Select PrdName, PrdId from PrdMst where NewId = ? order by PrdName"),
        items);
}

db::Result AccountNames(QList<PickItem>* items) {
    return namesOf(
        QStringLiteral("Select ActName, ActId from ActMst where NewId = ? order by ActName"),
        items);
}

qint32 ProductIdByCode(const QString& code) {
    return idOf("PrdId", "PrdMst", "PrdCode", code);
}

// The statement behind this has no order, so among products whose names read alike the id returned
// is not fixed. A choice from the pick list carries its id and does not need this look-up.
qint32 ProductIdByName(const QString& name) {
    return idOf("PrdId", "PrdMst", "PrdName", name);
}

// Searches the same column that AccountCodeOf returns, so a code shown can be typed back to find
// its account.
qint32 AccountIdByCode(const QString& code) {
    return idOf("ActId", "ActMst", "ActUsrCode1", code);
}

qint32 AccountIdByName(const QString& name) {
    return idOf("ActId", "ActMst", "ActName", name);
}

QString ProductCodeOf(qint32 prdId) {
    return textOf("PrdCode", "PrdMst", "PrdId", prdId);
}

QString ProductNameOf(qint32 prdId) {
    return textOf("PrdName", "PrdMst", "PrdId", prdId);
}

QString AccountCodeOf(qint32 actId) {
    return textOf("ActUsrCode1", "ActMst", "ActId", actId);
}

QString AccountNameOf(qint32 actId) {
    return textOf("ActName", "ActMst", "ActId", actId);
}

}  // namespace utilities
