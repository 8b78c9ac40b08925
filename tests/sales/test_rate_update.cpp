// The rates a saved bill carries back: the retail code's MRP and sale rate
// with its purchase line or opening-stock row, and the general rate row.

#include <gtest/gtest.h>

#include "bill_save_fixture.h"

namespace {

using namespace counter_testing;

class RateUpdate : public BillSaveTest {
  protected:
    void SetUp() override {
        BillSaveTest::SetUp();
        // The code carries the document, date, prefix and number of the purchase bill added next;
        // these lead from the code to its purchase line. That line is inserted with SPId 1, so it
        // belongs to the purchase only if the bill has that id.
        addCode(1, 134, "2024-05-01", "P", 40000);
        addBill(134, "P", 40000, QDate(2024, 5, 1));
        db::exec(db::cnYear,
                 "INSERT INTO SPDet (SPDetId, SPId, PrdId, RetlCode, MRPRate, ExRate) VALUES (1, "
                 "1, ?, 'SOAP1', 60, 55)",
                 {soap});
    }
    void addCode(int cdId, int docId, const QString& date, const QString& pref, int docNo) {
        ASSERT_TRUE(db::exec(db::cnCD,
                             "INSERT INTO CDMst (CDId, NewId, DocId, DocDate, DocPref, DocNo, "
                             "RetlCode, PrdId, MRPRate, SalRate) VALUES (?, ?, ?, ?, ?, ?, "
                             "'SOAP1', ?, 60, 55)",
                             {cdId, newId, docId, date, pref, docNo, soap}));
    }
    // A bill of one soap line at MRP 58 and rate 50.
    sales::SaveOutcome sellBelowTheCode(int upRtlRate, const QDate& date = QDate(2024, 6, 15)) {
        // The code is typed in lower case with a trailing blank although it is stored as SOAP1, so
        // each test that expects new rates also relies on the match ignoring both.
        sales::BillToSave b = bill(135, {line(soap, 1, 50, "soap1 ")});
        b.lines[0].set(sales::colMRP, "58");
        b.docDate = date;
        sales::SaveRules rules;
        rules.upRtlRate = upRtlRate;
        return save(b, rules);
    }
    QString codeRates() {
        // There is no WHERE, so the tests keep a single row in CDMst. MRP and sale rate are joined
        // into one text, which lets one comparison cover both.
        return scalar(db::cnCD, "SELECT MRPRate || '/' || SalRate FROM CDMst").toString();
    }
    QString purchaseRates() {
        return scalar(db::cnYear, "SELECT MRPRate || '/' || ExRate FROM SPDet WHERE SPDetId = 1")
            .toString();
    }
};

TEST_F(RateUpdate, OffNothingChanges) {
    ASSERT_TRUE(sellBelowTheCode(0).saved);
    // The bill sold at 58 and 50, yet with upRtlRate at 0 the code and the purchase line both keep
    // 60 and 55.
    EXPECT_EQ(codeRates(), "60.0/55.0");
    EXPECT_EQ(purchaseRates(), "60.0/55.0");
}

// The creating purchase's number is above 32767: still found.
TEST_F(RateUpdate, SellingBelowTheCodesRateUpdatesTheCodeAndItsPurchaseLine) {
    ASSERT_TRUE(sellBelowTheCode(1).saved);
    EXPECT_EQ(codeRates(), "58.0/50.0");
    // The purchase line takes the sale rate in ExRate, the counterpart of SalRate on the code.
    EXPECT_EQ(purchaseRates(), "58.0/50.0");
}

TEST_F(RateUpdate, ACodeDatedAfterTheBillIsNotFound) {
    // The bill of 20 April comes before the code's date of 1 May. It is still saved; only the
    // rates stay as they were.
    ASSERT_TRUE(sellBelowTheCode(1, QDate(2024, 4, 20)).saved);
    EXPECT_EQ(codeRates(), "60.0/55.0");
    EXPECT_EQ(purchaseRates(), "60.0/55.0");
}

TEST_F(RateUpdate, ACodeOfOpeningStockUpdatesItsOpeningRow) {
    // The purchase's code has to go first, or two rows would carry SOAP1 and codeRates could read
    // either one.
    db::exec(db::cnCD, "DELETE FROM CDMst");
    addCode(1, 85, "2024-04-01", "", 0);
    db::exec(db::cnYear,
             "INSERT INTO OpStk (OpStkId, NewId, PrdId, PrdExt1, MRPRate, SalRate) VALUES (1, ?, "
             "?, 'soap1', 60, 55)",
             {newId, soap});
    ASSERT_TRUE(sellBelowTheCode(1).saved);
    EXPECT_EQ(codeRates(), "58.0/50.0");
    EXPECT_EQ(scalar(db::cnYear, "SELECT MRPRate || '/' || SalRate FROM OpStk").toString(),
              "58.0/50.0");
    // The purchase line has the same retail code but keeps its rates: the document that created
    // the code decides which row is updated, not the code text alone.
    EXPECT_EQ(purchaseRates(), "60.0/55.0");
}

// The general rate row carries the line's rates and no discount.
TEST_F(RateUpdate, AGeneralRateRowIsAddedOnceWithoutDiscount) {
    sales::BillToSave b = bill(135, {line(soap, 1, 50)});
    b.lines[0].set(sales::colTaxRate, "5");
    b.lines[0].set(sales::colLandRate, "40");
    // The first rate of 52 differs from the line's rate of 50, so the row shows which of the two
    // went into each column.
    b.lines[0].set(sales::colFirstRate, "52");
    sales::SaveRules rules;
    rules.upGenRate = 1;
    ASSERT_TRUE(save(b, rules).saved);
    // The second bill differs only in its number, so it must find the row left by the first and
    // add none.
    b.docNo = 2;
    ASSERT_TRUE(save(b, rules).saved);
    EXPECT_EQ(count(db::cnMst, "SELECT count(*) FROM PrtyWRate"), 1);
    // PurRate comes from the landing rate of 40 and SalRate from the first rate of 52, while RateA
    // holds the line's own 50. ActId 0 ties the row to no party.
    EXPECT_EQ(scalar(db::cnMst,
                     "SELECT RateType || '/' || ActId || '/' || PurRate || '/' || SalRate || '/' "
                     "|| MRP || '/' || RateA || '/' || TaxRate || '/' || DiscRate || '/' || "
                     "DiscRateA || '/' || DiscVal FROM PrtyWRate")
                  .toString(),
              "1/0/40.0/52.0/50.0/50.0/5.0/0.0/0.0/0.0");
}

}  // namespace
