/*
 * Sets up one company and year in the working context and fills their tables for tests of rates
 * and stock. The add methods complete a map of columns and hand it to insertRow, which picks the
 * key, binds the values and runs the insert. Product and rate rows go to the masters connection,
 * documents and stock to the year connection. The ids stored by the constructor are stamped on
 * those rows, so that rows and context name the same company and year.
 */
#include "support/rate_fixture.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "core/context.h"
#include "platform/db.h"

namespace testing_support {

namespace db = platform::db;

// The folder member is declared before the company member, so the program folder exists before a
// company is added to it. The year needs the company's id, and the file names of the connections
// need both.
RateFixture::RateFixture(const QString& newRes1) {
    newId = companies_.addCompany(QStringLiteral("Rate Traders"), newRes1);
    oldId = companies_.addYear(newId, yearStart, QDate(2025, 3, 31));
    EXPECT_TRUE(db::open(db::cnSys, CompanyFixture::systemFile()));
    EXPECT_TRUE(db::open(db::cnMst, CompanyFixture::companyFile(QStringLiteral("M"), newId)));
    EXPECT_TRUE(db::open(db::cnYear, CompanyFixture::yearFile(newId, oldId)));
    core::WorkingContext& c = core::ctx();
    c.intNewId = newId;
    c.intOldId = oldId;
    c.dtYrStart = yearStart;
    c.dtYrEnd = QDate(2025, 3, 31);
    // Built last, from the ids just set and the strSttsId the context already holds.
    c.strIdCond = core::BuildIdCond(newId, oldId, c.strSttsId);
}

// Table and column names go into the SQL text as they are; the values are bound. The key column
// must not also be in columns, or the insert would name it twice.
qint32 RateFixture::insertRow(const QString& cn, const QString& table, const QString& keyColumn,
                              const QVariantMap& columns) {
    QSqlQuery max;
    // Max over an empty table is NULL, which coalesce turns into 0: the first key is 1, and after
    // a highest key of 41 comes 42.
    EXPECT_TRUE(db::select(
        cn, QStringLiteral("Select coalesce(Max(%1), 0) from %2").arg(keyColumn, table), {}, &max));
    const qint32 key = max.next() ? max.value(0).toInt() + 1 : 1;
    QStringList names{keyColumn};
    QVariantList values{key};
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        names << it.key();
        values << it.value();
    }
    const QString marks = QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    // The three texts are filled in by one arg call, so a percent sign inside a name is not taken
    // for a place marker.
    const QString sql = QStringLiteral("Insert into %1 (%2) values (%3)")
                            .arg(table, names.join(QStringLiteral(", ")), marks);
    const db::Result added = db::exec(cn, sql, values);
    // A failed insert marks the test as failed but does not stop it; the key is still returned.
    EXPECT_TRUE(added) << sql.toStdString() << ": " << added.error().description.toStdString();
    return key;
}

qint32 RateFixture::addProduct(const QString& name, qint32 prdGrpId) {
    return insertRow(db::cnMst, QStringLiteral("PrdMst"), QStringLiteral("PrdId"),
                     {{"NewID", newId},
                      {"PrdName", name},
                      {"PrdCode", name.left(3)},
                      {"Prdtype", "1"},
                      {"PrdGrpId", prdGrpId},
                      {"PrdUnit1Id", 1},
                      {"LocId", 0}});
}

// The fixed columns are put in after the caller's, so they win over the same name in columns. Map
// keys are case-sensitive: a caller's "NewID" would stay beside "NewId" and name the column twice.
qint32 RateFixture::addDocument(int docId, const QString& date, const QVariantMap& columns) {
    QVariantMap row = columns;
    row.insert("NewId", newId);
    row.insert("OldId", oldId);
    row.insert("DocId", docId);
    row.insert("DocDate", date);
    return insertRow(db::cnYear, QStringLiteral("SP"), QStringLiteral("SPId"), row);
}

qint32 RateFixture::addLine(qint32 spId, qint32 prdId, double qty, double rate,
                            const QVariantMap& columns) {
    QVariantMap row = columns;
    row.insert("SPId", spId);
    row.insert("PrdId", prdId);
    row.insert("Qty", qty);
    row.insert("Rate", rate);
    return insertRow(db::cnYear, QStringLiteral("SPDet"), QStringLiteral("SPDetId"), row);
}

// The document goes first because its line needs the key. That key is returned; the line's own key
// is dropped.
qint32 RateFixture::addSale(int docId, const QString& date, qint32 prdId, double qty, double rate,
                            const QVariantMap& lineColumns, const QVariantMap& docColumns) {
    const qint32 spId = addDocument(docId, date, docColumns);
    addLine(spId, prdId, qty, rate, lineColumns);
    return spId;
}

qint32 RateFixture::addOpeningStock(qint32 prdId, double qty, double rate, int docId,
                                    const QVariantMap& columns) {
    QVariantMap row = columns;
    row.insert("NewId", newId);
    row.insert("OldId", oldId);
    row.insert("DocId", docId);
    row.insert("PrdId", prdId);
    row.insert("Qty", qty);
    row.insert("Rate", rate);
    return insertRow(db::cnYear, QStringLiteral("OpStk"), QStringLiteral("OpStkId"), row);
}

qint32 RateFixture::addMovement(int docId, const QString& date, qint32 prdId, double qty) {
    const qint32 sf1Id =
        insertRow(db::cnYear, QStringLiteral("SF1"), QStringLiteral("SF1Id"),
                  {{"NewId", newId}, {"OldId", oldId}, {"DocId", docId}, {"DocDate", date}});
    insertRow(db::cnYear, QStringLiteral("SF2"), QStringLiteral("SF2Id"),
              {{"SF1Id", sf1Id}, {"PrdId", prdId}, {"Qty", qty}});
    return sf1Id;
}

qint32 RateFixture::addRate(qint32 prdId, const QString& rateDate, qint32 actId,
                            const QVariantMap& columns) {
    QVariantMap row = columns;
    row.insert("NewId", newId);
    row.insert("PrdId", prdId);
    row.insert("RateDate", rateDate);
    row.insert("ActId", actId);
    // An actId of 7 gives "2", while 0 or a negative id gives "1". A RateType passed in columns is
    // replaced.
    row.insert("RateType", actId > 0 ? "2" : "1");
    return insertRow(db::cnMst, QStringLiteral("PrtyWRate"), QStringLiteral("PrtyWRateId"), row);
}

// Positions count from 1. The table is written here, but nothing in the working context is
// changed.
void RateFixture::setOption(int position, QChar ch) {
    QSqlQuery query;
    ASSERT_TRUE(db::select(db::cnSys, QStringLiteral("Select NewRes1 from NewMst where NewId = ?"),
                           {newId}, &query));
    QString options = query.next() ? query.value(0).toString() : QString();
    query.finish();
    // Padding makes the position exist before it is written: "000" with position 5 and 'Y' becomes
    // "00000", then "0000Y".
    if (options.size() < position) options = options.leftJustified(position, QLatin1Char('0'));
    options[position - 1] = ch;
    EXPECT_TRUE(db::exec(db::cnSys, QStringLiteral("Update NewMst set NewRes1 = ? where NewId = ?"),
                         {options, newId}));
}

}  // namespace testing_support
