/*
 * Checks that rebuilding a bill's taxes leaves TempTax with one row for each of its products that
 * has a qualifying rate, and with nothing else. SetUp saves a four-line bill dated 2024-06-15; the
 * test then adds rates to the master database, calls RebuildBillTaxes and reads the work database
 * back as text. The rates must be in place before the rebuild, which is what chooses among them.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QStringList>

#include "platform/db.h"
#include "print_test_support.h"
#include "printing/bill_taxes.h"
#include "support/db_assert.h"

namespace db = platform::db;
using testing_support::Succeeded;

namespace {

class BillTaxes : public print_tests::PrintTest {
  protected:
    void SetUp() override {
        PrintTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that method, so without this check
        // the bill would be saved on a broken setup.
        if (HasFatalFailure()) return;
        testing_support::DocumentFixture docs(newId, oldId);
        spId = docs.addDocument(135, {{"DocPref", "C"}, {"DocNo", 1}, {"DocDate", "2024-06-15"}},
                                {{"Soap", 1, 10}, {"Oil", 1, 20}, {"Soap", 2, 10}, {"Rice", 1, 5}});
    }
    // Finds a product's id through its line on the saved bill; 0 means there is no such line.
    qint32 product(int srNo) const {
        QSqlQuery query;
        db::select(db::cnYear, "Select PrdId from SPDet where SPId = ? and SrNo = ?", {spId, srNo},
                   &query);
        return query.next() ? query.value(0).toInt() : 0;
    }
    // A company of 0 means the test's own. The new id is the highest so far plus one, or 1 in an
    // empty table.
    void rate(qint32 prdId, const char* date, const char* rateType, int taxType, double taxRate,
              qint16 company = 0) {
        ASSERT_TRUE(Succeeded(db::exec(
            db::cnMst,
            "Insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, RateDate, TaxType, "
            "TaxRate) values ((Select Coalesce(Max(PrtyWRateId), 0) + 1 from PrtyWRate), ?, ?, "
            "?, ?, ?, ?)",
            {company ? company : newId, prdId, rateType, date, taxType, taxRate})));
    }
    // "PrdId|TaxType|TaxRate" by product.
    static QStringList taxes() {
        QStringList all;
        QSqlQuery query;
        db::select(db::cnWork, "Select PrdId, TaxType, TaxRate from TempTax order by PrdId", {},
                   &query);
        while (query.next())
            all << QStringLiteral("%1|%2|%3")
                       .arg(query.value(0).toInt())
                       .arg(query.value(1).toInt())
                       .arg(query.value(2).toDouble());
        return all;
    }
    qint32 spId = 0;
};

TEST_F(BillTaxes, EachProductGetsItsNewestTaxedGeneralRateOnOrBeforeTheBill) {
    const qint32 soap = product(1), oil = product(2), rice = product(4);
    // The third line sells soap again.
    testing_support::DocumentFixture(newId, oldId).setLineColumns(spId, 3, {{"PrdId", soap}});
    ASSERT_EQ(product(3), soap);
    rate(soap, "2024-04-01 00:00:00", "1", 1, 4);
    rate(soap, "2024-06-15 00:00:00", "1", 2, 12.5);  // the bill's own day counts
    rate(soap, "2024-06-16 00:00:00", "1", 3, 18);    // after the bill
    rate(oil, "2024-05-01 00:00:00", "1", 1, 5);
    rate(oil, "2024-06-01 00:00:00", "1", 1, 0);       // no tax: not a definition
    rate(oil, "2024-06-02 00:00:00", "2", 4, 28);      // a party's rate
    rate(rice, "2024-05-01 00:00:00", "1", 1, 0);      // only untaxed rates
    rate(rice, "2024-05-01 00:00:00", "1", 1, 9, 99);  // another company's
    // Product 777 is not on the bill, so its row must be gone after the rebuild.
    ASSERT_TRUE(Succeeded(
        db::exec(db::cnWork,
                 "Insert into TempTax (TempId, PrdId, TaxType, TaxRate) values (1, 777, 1, 1)")));

    ASSERT_TRUE(Succeeded(printing::RebuildBillTaxes(spId, newId)));

    QStringList expected{QStringLiteral("%1|2|12.5").arg(soap), QStringLiteral("%1|1|5").arg(oil)};
    // taxes() orders by number, but as text product 10 comes before product 9, so both lists are
    // sorted the same way before they are compared.
    expected.sort();
    QStringList actual = taxes();
    actual.sort();
    EXPECT_EQ(actual, expected);
}

}  // namespace
