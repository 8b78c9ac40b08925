/*
 * Checks how a product's reverse tax is found and how a run of results is stored. PeriodProducts
 * turns the documents of a period into product ids, and ReverseTaxRows gives each product a type
 * and rate from its own definitions, its group's or its main group's. lookUp chains the two and
 * passes the period's end on as the cut-off date for rates. WriteReverseTax, tested on rows made
 * by hand, saves rows under a run id and removes the run it replaces.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QVariant>

#include "platform/db.h"
#include "reports/vat/register/reverse_tax.h"
#include "vat_fixture.h"

namespace {

using namespace reports::vat::reg;
using vat_tests::VatFixture;
namespace db = platform::db;

class ReverseTax : public VatFixture {
  protected:
    // ASSERT_TRUE needs a void function and on failure leaves only this helper, not the test that
    // called it.
    void product(qint32 prdId, const QVariant& grpId) {
        ASSERT_TRUE(db::exec(db::cnMst,
                             "INSERT INTO PrdMst (PrdId, NewId, PrdName, PrdGrpId) VALUES (?, ?, "
                             "?, ?)",
                             {prdId, newId, QString("P%1").arg(prdId), grpId}));
    }
    void group(qint32 grpId, qint32 mainId) {
        ASSERT_TRUE(db::exec(db::cnMst,
                             "INSERT INTO PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId) VALUES (?, ?, ?)",
                             {grpId, newId, mainId}));
    }
    // id goes into the PrdId column whatever the level. defType tells what it refers to: "1" a
    // product, "2" a group, "3" a main group.
    void rate(qint32 id, const QVariant& defType, const QString& rateType, const QString& date,
              int taxType, double taxRate) {
        ASSERT_TRUE(db::exec(db::cnMst,
                             "INSERT INTO PrtyWRate (NewId, PrdId, DefType, RateType, RateDate, "
                             "TaxType, TaxRate) VALUES (?, ?, ?, ?, ?, ?, ?)",
                             {newId, id, defType, rateType, date, taxType, taxRate}));
    }
    void document(int docId, const QString& date, qint32 prdId) {
        const qint32 spId = addBill(docId, date);
        ASSERT_TRUE(
            db::exec(db::cnYear, "INSERT INTO SPDet (SPId, PrdId) VALUES (?, ?)", {spId, prdId}));
    }
    // Uses EXPECT since it returns a value; after a failed query it returns whatever rows were
    // gathered.
    QList<ReverseTaxRow> lookUp(const QDate& from, const QDate& to) {
        QList<qint32> products;
        EXPECT_TRUE(PeriodProducts(from, to, newId, oldId, &products));
        QList<ReverseTaxRow> rows;
        EXPECT_TRUE(ReverseTaxRows(products, to, newId, &rows));
        return rows;
    }
    const QDate from{2024, 4, 1};
    const QDate to{2025, 3, 31};
};

TEST_F(ReverseTax, EachProductTakesTheFirstLevelThatDefinesATax) {
    // Group ids and main group ids differ, so a rate saved for one level cannot be found by
    // accident at another.
    group(20, 200);
    group(30, 300);
    group(40, 400);
    // 1: its own definitions; the latest on or before the end counts.
    product(1, 20);
    rate(1, "1", "2", "2024-04-01", 1, 4);
    rate(1, "1", "2", "2024-05-01 10:30:00", 1, 5);
    // One day past the period's end, so the rate of 5 from May 2024 is the latest that counts.
    rate(1, "1", "2", "2025-04-01", 1, 12.5);
    // 2: its own only after the end, so its group's before it.
    product(2, 20);
    rate(2, "1", "2", "2025-04-02", 1, 12.5);
    // Products 2 and 6 both get type 2 at rate 4 from this group definition.
    rate(20, "2", "2", "2024-04-01", 2, 4);
    // 3: its own at rate 0 passed over, no group's, its main group's.
    product(3, 30);
    rate(3, "1", "2", "2024-04-01", 1, 0);
    // Dated on the last day with a time, and still within the period.
    rate(300, "3", "2", "2025-03-31 18:00:00", 3, 2);
    // 4: only a general rate outside the levels.
    product(4, QVariant());
    // Used only because product 4 has no group and no definition of its own.
    rate(4, "", "1", "2024-06-01", 11, 1);
    // 5: nothing at any level; 6 only moved by a stock transfer.
    product(5, 40);
    product(6, 20);
    document(1, "2024-04-01", 1);
    document(1, "2024-06-01", 2);
    document(12, "2024-07-01", 3);
    document(2, "2025-03-31 11:00:00", 4);
    document(1, "2025-03-31", 5);
    document(3, "2024-08-01", 6);
    // Product 7 must not appear, which leaves six rows.
    document(1, "2025-04-01", 7);  // after the period

    const QList<ReverseTaxRow> rows = lookUp(from, to);
    ASSERT_EQ(rows.size(), 6);
    struct Expected {
        qint32 prdId;
        QVariant grp;
        int type;
        double rate;
    };
    // Compared by position, so the rows must come in product order. Product 5 keeps its row with
    // type and rate 0, and product 4 keeps its null group.
    const Expected expected[] = {{1, 20, 1, 5},          {2, 20, 2, 4}, {3, 30, 3, 2},
                                 {4, QVariant(), 11, 1}, {5, 40, 0, 0}, {6, 20, 2, 4}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rows[i].prdId, expected[i].prdId);
        EXPECT_EQ(rows[i].prdGrpId, expected[i].grp) << rows[i].prdId;
        EXPECT_EQ(rows[i].taxType, expected[i].type) << rows[i].prdId;
        EXPECT_DOUBLE_EQ(rows[i].taxRate, expected[i].rate) << rows[i].prdId;
    }
}

TEST_F(ReverseTax, APeriodWithoutDocumentsHasNoProducts) {
    document(1, "2024-04-01", 1);
    QList<qint32> products;
    ASSERT_TRUE(PeriodProducts(QDate(2024, 5, 1), QDate(2024, 5, 31), newId, oldId, &products));
    EXPECT_TRUE(products.isEmpty());
}

TEST_F(ReverseTax, ARunReplacesOnlyTheWindowsPreviousRun) {
    const QList<ReverseTaxRow> rows{{1, 20, 1, 5}, {2, QVariant(), 0, 0}};
    // Another window's run stays.
    ASSERT_TRUE(db::exec(db::cnWork, "INSERT INTO TempTax (TempId, PrdId) VALUES (9, 1)"));
    // 0 stands for no earlier run. The new id is 10, one above the 9 already in the table.
    const qint32 first = WriteReverseTax(0, rows);
    EXPECT_EQ(first, 10);
    // Passing the first id removes its two rows, so 9 is again the highest and 10 is given out
    // anew.
    const qint32 second = WriteReverseTax(first, {{3, 30, 2, 4}});
    EXPECT_EQ(second, 10) << "the first run's rows went before the second took its id";
    auto count = [](const QString& where) {
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnWork, "SELECT count(*) FROM TempTax WHERE " + where, {}, &q));
        // -1 matches none of the expected counts, so a query without a result fails the check.
        return q.next() ? q.value(0).toInt() : -1;
    };
    EXPECT_EQ(count("TempId = 9"), 1);
    // One row and not three: the two rows of the first run are gone.
    EXPECT_EQ(count("TempId = 10"), 1);
    EXPECT_EQ(count("TempId = 10 AND PrdId = 3 AND PrdGrpId = 30 AND TaxType = 2 AND TaxRate = 4"),
              1);
}

}  // namespace
