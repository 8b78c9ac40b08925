// The second purchase screen's code and name steps: bar codes under styles
// 5 and 6 alone, found among this year's lines only; style 7 takes product
// codes.

#include <gtest/gtest.h>

#include "platform/db.h"
#include "purchase/lines_fixture.h"
#include "purchase/variants/pelor/FrmPurRetlPelor.h"

namespace {

using namespace purchase;
using namespace purchase_testing;
namespace db = platform::db;

class PelorLines : public PurchaseLinesTest {
  protected:
    void open(int codeStyle) {
        openLines(codeStyle);
        entry->context.yearLinesOnly = true;
    }
    // A line of last year's purchase carrying the code, as an open last year
    // gives it.
    void lastYearLine(qint32 prdId, const QString& code) {
        const qint16 last = companies.addYear(newId, QDate(2023, 4, 1), QDate(2024, 3, 31));
        lastYear = std::make_unique<db::PrivateConnection>(CompanyFixture::yearFile(newId, last));
        ASSERT_TRUE(lastYear->isOpen());
        entry->context.lastYearCn = lastYear->name();
        const qint32 spId = testing_support::RateFixture::insertRow(
            lastYear->name(), "SP", "SPId", {{"DocId", 134}, {"DocDate", "2024-02-01 00:00:00"}});
        testing_support::RateFixture::insertRow(
            lastYear->name(), "SPDet", "SPDetId",
            {{"SPId", spId}, {"PrdId", prdId}, {"RetlCode", code}, {"Rate", 12}});
    }
    std::unique_ptr<db::PrivateConnection> lastYear;
};

TEST_F(PelorLines, TheScreenLooksUpThisYearsLinesOnly) {
    open(6);
    FrmPurRetlPelor screen(1);
    EXPECT_TRUE(screen.lineEntry().context.yearLinesOnly);
}

// Neither last year's line nor the retail-code master gives a product: the
// bar code stays with no message.
TEST_F(PelorLines, ABarCodeOnlyInLastYearOrTheCodeMasterStaysUnknown) {
    open(6);
    const qint32 soap = product("Soap", "S1");
    lastYearLine(soap, "OLD7");
    AddRow(db::cnCD, "CDMst", "CDId",
           {{"NewId", newId}, {"RetlCode", "CD1"}, {"PrdId", soap}, {"PrdName", "Soap"}});
    for (const QString code : {"old7", "CD1"}) {
        EXPECT_TRUE(entry->ChkCodeEntry(1, code)) << code.toStdString();
        EXPECT_EQ(cell(1, kCode), code);
        EXPECT_EQ(cell(1, kPrdId), "") << code.toStdString();
    }
    EXPECT_TRUE(boxes.boxes().empty());

    // By name, the product without last year's rates.
    EXPECT_EQ(entry->ProductEnter(1, "soap"), EditorResult::Filled);
    EXPECT_EQ(cell(1, kPrdId), QString::number(soap));
    EXPECT_EQ(cell(1, kCode), "CD1") << "the bar code typed stays";
    EXPECT_NE(cell(1, kRate), "12.00");
    EXPECT_FALSE(entry->state.blnBatchFill);
}

TEST_F(PelorLines, ABarCodeOfThisYearStillFillsTheLine) {
    open(6);
    const qint32 soap = product("Soap", "S1");
    batch(134, "2024-04-05", soap, "B1", {{"Rate", 40}, {"MRPRate", 60}});
    EXPECT_TRUE(entry->ChkCodeEntry(1, " b1 "));
    EXPECT_EQ(cell(1, kPrdId), QString::number(soap));
    EXPECT_EQ(cell(1, kQty), "1.00");
    EXPECT_EQ(cell(1, kRate), "40.00");
    EXPECT_TRUE(entry->state.blnBatchFill);
}

// Style 7 takes product codes: the master's code is written, an unknown
// one is told.
TEST_F(PelorLines, StyleSevenTakesProductCodes) {
    open(7);
    const qint32 soap = product("Soap", "S1");
    EXPECT_TRUE(entry->ChkCodeEntry(1, " s1"));
    EXPECT_EQ(cell(1, kPrdId), QString::number(soap));
    EXPECT_EQ(entry->ProductEnter(2, "SOAP"), EditorResult::Filled);
    EXPECT_EQ(cell(2, kCode), "S1");

    boxes.answer(platform::vbOK);
    EXPECT_TRUE(entry->ChkCodeEntry(3, "ZZ9"));
    EXPECT_EQ(boxes.last().prompt, "There is no product with this code!");
    EXPECT_EQ(cell(3, kPrdId), "");
}

}  // namespace
