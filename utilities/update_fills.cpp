/*
 * Gives default values to nulls in a fixed list of columns, and gives a few tables corrections or
 * first rows of their own. RunFills() is called with one connection, walks kFills for its tables
 * and then lets runSeeds() do the rest for that connection. The fills replace only nulls, so
 * values already entered stay. The first failure is returned and the steps after it are not run.
 * AddRoundingAccount() is not part of that path and is called separately.
 */
#include "utilities/update_fills.h"
#include "core/clock.h"

#include <QDate>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace utilities {

namespace db = platform::db;

namespace {

// One table's fills, "Column:value" separated by blanks; the values: 0, 1,
// t (the text "1"), s (one blank), e (the empty text), d (today).
struct TableFills {
    const char* connection;
    const char* table;
    const char* fills;
};

// The blank at the end is needed, because the compiler joins this text directly to the next
// literal. Without it "LocId:0" and "PrdGrpId:0" would become one entry for LocId with the code
// "0PrdGrpId:0", and PrdGrpId would get no fill.
#define TRACKING "MOut:0 WID:0 EDT:d MDT:d LocIdD:0 LocIdS:0 LocId:0 "

const TableFills kFills[] = {
    {db::cnYear, "SP", "MOut:0 ReturnAmt:0 WID:0 LocIdD:0 LocIdS:0 EDT:d MDT:d SPIdOL:0"},
    {db::cnYear, "SPDet",
     "TaxType:s STRate:0 STVal:0 SalesRate:0 LessRate1:0 LessVal1:0 AddRate1:0 DRemark1:s "
     "AddVal1:0 DRemark:s Pnts:0 PrdExt6:0 ExpDate:d WSRate:0 LandRate:0 Unit1Id:0 PackDate:d "
     "DetSManId:0 QtyLbl:0"},
    {db::cnYear, "SF2", "PrdGrpMnId:0 PrdGrpId:0"},
    {db::cnYear, "OpStk",
     TRACKING "PrdGrpMnId:0 PrdGrpId:0 MRPRate:0 SalRate:0 ExpDate:d DocDate:d WSQty:0 WSRate:0 "
              "PackDate:d TaxType:0 TaxRate:0 TaxVal:0"},
    {db::cnYear, "PhysStk", TRACKING},
    {db::cnYear, "OpBal", TRACKING "ActGrpId:0"},
    {db::cnYear, "PrdEnt", TRACKING},
    {db::cnYear, "AgA1", TRACKING},
    {db::cnYear, "File1", TRACKING},
    {db::cnYear, "SF1", TRACKING},
    {db::cnMst, "ActGrpMst", "ActGrpExt:s " TRACKING "ActGrpIdOL:0"},
    {db::cnMst, "PrdMst", TRACKING "PrdIdOL:0 UPC:s UPCBar:s Unit2Id:0 UnitConv:0"},
    {db::cnMst, "PrdMst1", TRACKING "PrdId1OL:0"},
    {db::cnMst, "PrdMst2", TRACKING "PrdId2OL:0"},
    {db::cnMst, "PrdMst3", TRACKING "PrdId3OL:0"},
    {db::cnMst, "PrdMst4", TRACKING "PrdId4OL:0"},
    {db::cnMst, "PrdMst5", TRACKING "PrdId5OL:0"},
    {db::cnMst, "PrdGrpMst", TRACKING "PrdGrpIdOL:0"},
    {db::cnMst, "PrdGrpMn", TRACKING "PrdGrpMnIdOL:0"},
    {db::cnMst, "PrdSetMst", TRACKING "PrdSetIdOL:0"},
    {db::cnMst, "MsgMst", "Msg:s"},
    {db::cnMst, "PrtyWRate",
     TRACKING "DiscRate:0 DiscVal:0 MarkRate:0 MarkVal:0 UserId:0 MRP:0 TaxType:0 TaxRate:0 "
              "RateA:0 RateB:0 RateC:0 RateD:0 RateE:0 DiscRateA:0 DiscRateB:0 DiscRateC:0 "
              "DiscRateD:0 WSQty:0 WSMethod:s WSRate:0"},
    {db::cnMst, "UnitMst", TRACKING "UnitIdOL:0 Unit2Id:0 UnitConv:0"},
    {db::cnMst, "TermMst", TRACKING "TermIdOL:0"},
    {db::cnMst, "ActMst", "CNTId:0 " TRACKING "ActIdOL:0"},
    {db::cnMst, "ActDet", TRACKING "ActIdOL:0"},
    {db::cnSet, "StkSet", "Prof:0"},
    {db::cnSet, "FormDef2", "CtrlCompulsory:e CtrlValidation:e"},
    {db::cnCD, "CDMst", "TaxId:0"},
};

#undef TRACKING

QVariant fillValue(const QString& code) {
    if (code == QLatin1String("0")) return 0;
    if (code == QLatin1String("1")) return 1;
    if (code == QLatin1String("t")) return QStringLiteral("1");
    if (code == QLatin1String("s")) return QStringLiteral(" ");
    if (code == QLatin1String("e")) return QStringLiteral("");
    // Reached for d, giving today's date as yyyy-MM-dd text.
    return core::Today().toString(Qt::ISODate);
}

bool hasColumn(const QString& cn, const QString& table, const QString& column) {
    QSqlQuery query;
    if (!db::select(cn,
                    QStringLiteral("Select 1 from pragma_table_info(?) where name = ? collate "
                                   "nocase"),
                    {table, column}, &query))
        return false;
    return query.next();
}

// All of a table's fills in one statement, so that the table is read once.
db::Result fillTable(const QString& cn, const QString& table, const QString& fills) {
    // A missing table or column is passed over without an error. If no column is left, the update
    // is not built at all, since its set list would be empty.
    if (!db::hasTable(cn, table)) return {};
    QStringList assignments;
    QStringList nulls;
    QVariantList values;
    for (const QString& fill : fills.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString column = fill.section(QLatin1Char(':'), 0, 0);
        if (!hasColumn(cn, table, column)) continue;
        // arg() puts the column in both places of %1, while the ? is bound later, so values must
        // grow in step with assignments. The where clause takes a row with a null in any listed
        // column, and coalesce keeps the rest: MOut null and WID 5 become MOut 0 and WID 5.
        assignments << QStringLiteral("%1 = coalesce(%1, ?)").arg(column);
        nulls << column + QStringLiteral(" is null");
        values << fillValue(fill.section(QLatin1Char(':'), 1));
    }
    if (assignments.isEmpty()) return {};
    return db::exec(
        cn,
        QStringLiteral("Update %1 set %2 where %3")
            .arg(table, assignments.join(QStringLiteral(", ")), nulls.join(QStringLiteral(" or "))),
        values);
}

db::Result fillRateDefTypes() {
    // Without this check the update would fail on a table that lacks the column, and RunFills()
    // would report that as an error.
    if (!hasColumn(QString::fromLatin1(db::cnMst), QStringLiteral("PrtyWRate"),
                   QStringLiteral("DefType")))
        return {};
    return db::exec(db::cnMst, QStringLiteral("Update PrtyWRate set DefType = '1' where DefType "
                                              "is null or DefType = ''"));
}

db::Result runSeeds(const QString& cn) {
    if (cn == QLatin1String(db::cnYear)) {
        if (const db::Result seeded = SeedStockColumnOptions(); !seeded) return seeded;
        if (const db::Result seeded = SeedTaxDetails(); !seeded) return seeded;
        if (const db::Result moved = MoveLineRemarks(); !moved) return moved;
        return FixFile1DocId();
    }
    if (cn == QLatin1String(db::cnMst)) return fillRateDefTypes();
    if (cn == QLatin1String(db::cnCD))
        // Codes recorded by purchase returns are not kept.
        return db::exec(db::cnCD, QStringLiteral("Delete from CDMst where DocId = 12"));
    return {};
}

}  // namespace

db::Result RunFills(const QString& cn) {
    for (const TableFills& fills : kFills) {
        if (cn != QLatin1String(fills.connection)) continue;
        const db::Result filled =
            fillTable(cn, QLatin1String(fills.table), QLatin1String(fills.fills));
        if (!filled) return filled;
    }
    return runSeeds(cn);
}

db::Result AddRoundingAccount(qint16 newId, qint16 oldId) {
    QSqlQuery query;
    if (const db::Result read = db::select(
            db::cnMst, QStringLiteral("Select 1 from ActMst where ActId = 26"), {}, &query);
        !read)
        return read;
    // The number 26 alone decides: an account that has it is left as it is, whatever its name, so
    // a second call adds nothing.
    if (query.next()) return {};
    return db::exec(db::cnMst,
                    QStringLiteral("Insert into ActMst (ActId, NewId, OldId, ActName, ActType, "
                                   "ActGrpId, ActUsrCode1, ActUsrCode2, Mstts, SManId) values (26, "
                                   "?, ?, 'Rounding', '', 8, 'RND', 0, 0, 0)"),
                    {newId, oldId});
}

db::Result MoveLineRemarks() {
    // Joins DRemark to the end of DRemark1: 'Red' and 'Large' become 'Red Large', and DRemark is
    // left with one blank. Such a row matches again on the next run, but trim() reduces the blank
    // to nothing, so DRemark1 gains at most one trailing blank however often this runs. A null
    // DRemark does not match.
    return db::exec(
        db::cnYear,
        QStringLiteral("Update SPDet set DRemark1 = trim(coalesce(DRemark1, '')) || ' ' "
                       "|| trim(DRemark), DRemark = ' ' where DRemark <> ''"));
}

db::Result FixFile1DocId() {
    // Val() is not built into SQLite, so the connection has to provide it. The second condition
    // skips rows that already hold exactly '134'; only other spellings of the number are
    // rewritten.
    return db::exec(db::cnYear, QStringLiteral("Update File1 set DocId = '134' where Val(DocId) = "
                                               "134 and DocId <> '134'"));
}

db::Result SeedStockColumnOptions() {
    QSqlQuery query;
    if (const db::Result read =
            db::select(db::cnYear, QStringLiteral("Select 1 from StkColOptions"), {}, &query);
        !read)
        return read;
    // One row, whatever it holds, is enough to leave the table alone. The insert below names no
    // columns, so it works only while the table has as many columns as there are values.
    if (query.next()) return {};
    return db::exec(db::cnYear, QStringLiteral("Insert into StkColOptions values ('1', '1', '1', "
                                               "'1', '1', '1', '1', '1', '1', '1', '1', '1', '1', "
                                               "'1')"));
}

db::Result SeedTaxDetails() {
    QSqlQuery query;
    if (const db::Result read = db::select(
            db::cnYear, QStringLiteral("Select count(DocDate) from TaxDetails"), {}, &query);
        !read)
        return read;
    // count(DocDate) passes over rows whose DocDate is null, so a table with only such rows goes
    // on to the insert below. Otherwise nulls in these four columns become 1 and other values
    // stay.
    if (query.next() && query.value(0).toInt() > 0) {
        for (const char* column : {"Vat5Bas", "Vat5Val", "LSTNo", "CSTNo"})
            if (const db::Result filled = db::exec(
                    db::cnYear,
                    QStringLiteral("Update TaxDetails set %1 = 1 where %1 is null").arg(column));
                !filled)
                return filled;
        return {};
    }
    QStringList ones;
    QSqlQuery columns;
    if (const db::Result read = db::select(
            db::cnYear, QStringLiteral("Select count(*) from pragma_table_info('TaxDetails')"), {},
            &columns);
        !read)
        return read;
    // The row gets a 1 for each column the table has, so the insert fits its structure: three
    // columns give values (1, 1, 1). DocDate is then filled too, and the next run takes the update
    // branch above.
    const int count = columns.next() ? columns.value(0).toInt() : 0;
    for (int i = 0; i < count; ++i) ones << QStringLiteral("1");
    return db::exec(db::cnYear,
                    QStringLiteral("Insert into TaxDetails values (%1)").arg(ones.join(", ")));
}

}  // namespace utilities
