// Purchase lines by code or scanned bar code, the checks of a line the
// cursor leaves, the guard on sold batches, and removing a line with its
// extra fields and Undo.

#include <gtest/gtest.h>

#include "lines_fixture.h"
#include "platform/db.h"
#include "purchase/line_lookup.h"
#include "support/own_words.h"

namespace {

using namespace purchase;
using namespace purchase_testing;
namespace db = platform::db;

using Codes = PurchaseLinesTest;

// The figures build on one another for a quantity of 1 at 40.00: 10 % discount is 4.00, 2 % cash
// discount on the 36.00 left is 0.72, 5 % tax on 35.28 is 1.764, shown as 1.76, and the net is
// 35.28 + 1.76 = 37.04. The sale rate is the batch's ExRate 70.00, not the 48.00 that 20 % on the
// rate would give.
TEST_F(Codes, AScannedBatchOfThisYearFillsTheWholeLine) {
    openLines(6);
    const qint32 soap = product("Soap", "S1");
    batch(134, "2024-04-05", soap, "B1",
          {{"Rate", 40},
           {"MRPRate", 60},
           {"Disc1Rate", 10},
           {"Disc2Rate", 2},
           {"TaxType", "2"},
           {"STRate", 5},
           {"PrdExt5", "1 5.00"},
           {"LessRate1", 20},
           {"Qty4", 10},
           {"ExRate", 70},
           {"PackDate", "2024-03-01 00:00:00"},
           {"ExpDate", "2025-02-01 00:00:00"}});
    EXPECT_TRUE(entry->ChkCodeEntry(1, " b1"));
    const QList<std::pair<int, QString>> expected{
        {kPrdId, QString::number(soap)},
        {kName, "Soap"},
        {kCode, ""},  // the editor writes the scanned code
        {kQty, "1.00"},
        {kRate, "40.00"},
        {kAmount, "40.00"},
        {kMRP, "60.00"},
        {kDiscRate, "10.00"},
        {kDiscVal, "4.00"},
        {kCashRate, "2.00"},
        {kCashVal, "0.72"},
        {kTaxType, "CST"},
        {kTaxId, "2"},
        {kTaxRate, "5.00"},
        {kTaxVal, "1.76"},
        {kNet, "37.04"},
        {kLanding, "37.04"},
        {kSaleMethod, "MU"},
        {kSalePct, "20.00"},
        {kSaleRate, "70.00"},
        {kWsQty, "10.00"},
        {kWsMethod, "MU"},
        {kWsPct, "5.00"},
        {kPackDate, "Mar-2024"},
        {kExpDate, "Feb-2025"},
    };
    for (const auto& [col, text] : expected) EXPECT_EQ(cell(1, col), text) << "column " << col;
    EXPECT_TRUE(entry->state.blnBatchFill) << "the cursor goes to the next row";
    EXPECT_FALSE(entry->state.blnEnterDone);
    EXPECT_EQ(doc.LineCount(), 2);
}

TEST_F(Codes, ABatchOfDiscountOnMrpWithoutWholesaleQuantity) {
    openLines(7, 2);
    const qint32 soap = product("Soap", "S1");
    batch(134, "2024-04-05", soap, "B1",
          {{"Rate", 40}, {"MRPRate", 200}, {"PrdExt5", "2212.00"}, {"LessRate1", 20}});
    EXPECT_TRUE(entry->ChkCodeEntry(1, "B1"));
    // The discount is taken off the MRP: 20 % of 200 is 40.00, where 20 % of the rate would be
    // 8.00. Without a Qty4 the wholesale method is still filled, but its figures stay at 0.00.
    EXPECT_EQ(cell(1, kSaleMethod), "DOMRP");
    EXPECT_EQ(cell(1, kWsMethod), "DOMRP");
    EXPECT_EQ(cell(1, kSaleVal), "40.00");
    for (int col : {kWsPct, kWsVal, kWsRate}) EXPECT_EQ(cell(1, col), "0.00") << col;
}

// A counter return of a scanned code, on the purchase's day or later, sold
// at the MRP: the purchase line takes the purchase's rate, the return stays
// the code's latest batch for what else reads it.
TEST_F(Codes, AScannedCodeTakesThePurchaseRateNotASalesReturnsRate) {
    openLines(6);
    const qint32 soap = product("Soap", "S1");
    const qint32 bought = batch(134, "2024-04-05", soap, "B1", {{"Rate", 35}, {"MRPRate", 40}});
    // The first return shares the purchase's date and the second is later, so neither a tie nor a
    // newer date may let the return win. Both rows carry the MRP 40; the rate, 35 against 40,
    // tells which one was copied.
    for (const char* returned : {"2024-04-05", "2024-04-09"}) {
        SCOPED_TRACE(returned);
        const qint32 back = batch(142, returned, soap, "B1", {{"Rate", 40}, {"MRPRate", 40}});
        doc.Reset();
        EXPECT_TRUE(entry->ChkCodeEntry(1, "B1"));
        EXPECT_EQ(cell(1, kRate), "35.00");
        EXPECT_EQ(cell(1, kAmount), "35.00");
        EXPECT_EQ(cell(1, kMRP), "40.00");
        EXPECT_EQ(entry->state.lngBatchDetId, bought);
        // LastBatchOfCode still gives the return, so returns are passed over by the line's own
        // look-up and not by this function.
        EXPECT_EQ(LastBatchOfCode(db::cnYear, "B1"), back);
    }
}

// A code that came back on a return alone gives no batch to copy: its
// product comes from the retail code master, without the return's rate.
TEST_F(Codes, ACodeOnlyReturnedThisYearTakesItsProductFromTheCodeMaster) {
    openLines(6);
    const qint32 soap = codeOnlyReturned();
    EXPECT_TRUE(entry->ChkCodeEntry(1, "R1"));
    EXPECT_EQ(cell(1, kPrdId), QString::number(soap));
    EXPECT_EQ(cell(1, kRate), "");
    EXPECT_FALSE(entry->state.blnBatchFill);
}

// The previous year is opened by the test itself, so one test can enter lines before and after it.
// The entry's context gets just the connection's name, so the fixture must keep the connection
// alive as long as lines are entered.
class CodesLastYear : public Codes {
  protected:
    void openLastYear() {
        const qint16 last = companies.addYear(newId, QDate(2023, 4, 1), QDate(2024, 3, 31));
        lastYear = std::make_unique<db::PrivateConnection>(CompanyFixture::yearFile(newId, last));
        ASSERT_TRUE(lastYear->isOpen());
        entry->context.lastYearCn = lastYear->name();
    }
    std::unique_ptr<db::PrivateConnection> lastYear;
};

// The code stands for Soap in last year's lines and for Oil in the code master, so the name shows
// that last year wins. This fill leaves blnBatchFill false, unlike a batch of this year, so the
// cursor is not sent to the next row.
TEST_F(CodesLastYear, ACodeOnlyInLastYearsBatchesFillsFromThemAndMovesRight) {
    openLines(6);
    openLastYear();
    const qint32 soap = product("Soap", "S1");
    const qint32 oil = product("Oil", "O1");
    const qint32 spId = testing_support::RateFixture::insertRow(
        lastYear->name(), "SP", "SPId", {{"DocId", 147}, {"DocDate", "2024-02-01 00:00:00"}});
    testing_support::RateFixture::insertRow(
        lastYear->name(), "SPDet", "SPDetId",
        {{"SPId", spId}, {"PrdId", soap}, {"RetlCode", "OLD7"}, {"Rate", 12}});
    AddRow(db::cnCD, "CDMst", "CDId",
           {{"NewId", newId}, {"RetlCode", "OLD7"}, {"PrdId", oil}, {"PrdName", "Oil"}});
    EXPECT_TRUE(entry->ChkCodeEntry(1, "old7"));
    EXPECT_EQ(cell(1, kName), "Soap");
    EXPECT_EQ(cell(1, kRate), "12.00");
    EXPECT_FALSE(entry->state.blnBatchFill);

    EXPECT_TRUE(entry->ChkCodeEntry(2, "NEW9")) << "found nowhere: a new batch's code";
    EXPECT_EQ(cell(2, kName), "");
    EXPECT_EQ(cell(2, kPrdId), "");
}

// A code seen this year only on a sales return and nowhere last year: the
// code master gives its product, as it does with no last year open; the
// line is never left empty.
TEST_F(CodesLastYear, ACodeOnlyReturnedThisYearAndNotLastYearTakesTheCodeMasters) {
    openLines(6);
    const qint32 soap = codeOnlyReturned();
    EXPECT_TRUE(entry->ChkCodeEntry(1, "R1"));
    openLastYear();
    EXPECT_TRUE(entry->ChkCodeEntry(2, "R1"));
    EXPECT_EQ(cell(2, kPrdId), QString::number(soap));
    EXPECT_EQ(cell(2, kName), "Soap");
    EXPECT_EQ(cell(2, kSaleMethod), "MU") << "the rate-history defaults";
    for (int col = 1; col < kColCount; ++col)
        EXPECT_EQ(cell(2, col), cell(1, col)) << "column " << col;
    EXPECT_EQ(doc.LineCount(), 3);
}

TEST_F(Codes, WithoutAPreviousYearTheRetailCodeMasterGivesTheProduct) {
    openLines(6);
    const qint32 soap = product("Soap", "S1");
    // Both codes point at the same product id, so the stored name decides. " SOAP" agrees with the
    // product's name once space and case are ignored; "Shampoo" does not, and its code is refused.
    AddRow(db::cnCD, "CDMst", "CDId",
           {{"NewId", newId}, {"RetlCode", "CD1"}, {"PrdId", soap}, {"PrdName", " SOAP"}});
    AddRow(db::cnCD, "CDMst", "CDId",
           {{"NewId", newId}, {"RetlCode", "CD2"}, {"PrdId", soap}, {"PrdName", "Shampoo"}});
    EXPECT_TRUE(entry->ChkCodeEntry(1, "CD1"));
    EXPECT_EQ(cell(1, kPrdId), QString::number(soap));
    EXPECT_EQ(cell(1, kSaleMethod), "MU") << "the rate-history defaults";
    EXPECT_EQ(cell(1, kRate), "") << "no batch rates";
    EXPECT_EQ(doc.LineCount(), 2);

    boxes.answer(platform::vbOK);
    EXPECT_FALSE(entry->ChkCodeEntry(2, "CD2"));
    EXPECT_EQ(boxes.last().prompt, "This product is not of this firm.");
    EXPECT_EQ(boxes.last().title, "Product not found");
    EXPECT_EQ(cell(2, kPrdId), "");
}

TEST_F(Codes, ProductCodesAreFoundInAnyCaseWithTheirDiscountOffMrp) {
    openLines(1);
    const qint32 soap = product("Soap", "AB1");
    const qint32 party = companies.addAccount(newId, "Gupta Traders", 5);
    // The rate row is written for this party, so the context must name the party before the code
    // is entered. 15 % off the MRP 100 gives the sale rate 85.00.
    entry->context.partyId = party;
    rateRow(soap, party, "2", {{"MRP", 100}, {"DiscRate", 15}});
    EXPECT_TRUE(entry->ChkCodeEntry(1, "ab1"));
    EXPECT_EQ(cell(1, kPrdId), QString::number(soap));
    EXPECT_EQ(cell(1, kSaleMethod), "DOMRP");
    EXPECT_EQ(cell(1, kSalePct), "15.00");
    EXPECT_EQ(cell(1, kSaleRate), "85.00");

    boxes.answer(platform::vbOK);
    // An unknown product code brings a message but still returns true, unlike the refused CD2
    // above, so true does not mean that a product was filled.
    EXPECT_TRUE(entry->ChkCodeEntry(2, "ZZ9")) << "accepted into the code column";
    EXPECT_EQ(boxes.last().prompt, "There is no product with this code!");
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_EQ(cell(2, kPrdId), "");
}

TEST_F(Codes, EmptyingTheCodeRemovesAMiddleLineAndClearsTheLastOne) {
    openLines(1);
    product("Soap", "S1");
    product("Oil", "O1");
    entry->ChkCodeEntry(1, "S1");
    entry->ChkCodeEntry(2, "O1");
    ASSERT_EQ(doc.LineCount(), 3);
    EXPECT_TRUE(entry->ChkCodeEntry(1, ""));
    EXPECT_EQ(doc.LineCount(), 2);
    EXPECT_EQ(cell(1, kName), "Oil");
    doc.line(2).set(kCode, "X");
    doc.line(2).set(kName, "Y");
    EXPECT_TRUE(entry->ChkCodeEntry(2, ""));
    EXPECT_EQ(doc.LineCount(), 2);
    EXPECT_EQ(cell(2, kCode), "");
    EXPECT_EQ(cell(2, kName), "");
}

// ---- Row checks ----------------------------------------------------------------

TEST_F(Codes, RowChecksRefuseEmptyAmountsAndQuantities) {
    openLines(1);
    struct Case {
        QList<std::pair<int, QString>> cells;
        const char* message;
        const char* title;
    };
    // The second case has an amount of 10 so that the amount check cannot answer in place of the
    // quantity check.
    const QList<Case> cases{
        {{{kQty, "2"}, {kAmount, "0"}},
         "Amount should not be less than or zero.",
         "Validation message"},
        {{{kQty, "0"}, {kFreeQty, "0"}, {kAmount, "10"}},
         "You had not entered in quantity and free quantity. Either quantity or free quantity "
         "should be more than zero.",
         "Control message"},
    };
    for (const Case& c : cases) {
        doc = DocumentWithLines({c.cells});
        boxes.answer(platform::vbOK);
        EXPECT_FALSE(entry->ChkRow(1).ok) << c.message;
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_EQ(boxes.last().title, c.title);
    }
    // A zero amount is refused above with a quantity of 2 but passes here, where the goods are all
    // free. Row 2 is the empty line that DocumentWithLines adds at the end.
    doc = DocumentWithLines({{{kQty, "0"}, {kFreeQty, "3"}, {kAmount, "0"}}});
    EXPECT_TRUE(entry->ChkRow(1).ok) << "free goods alone";
    EXPECT_TRUE(entry->ChkRow(2).ok) << "the entry line";
}

// The row check also changes the line: a wholesale rate of 90.00 above the sale rate of 80.00 is
// cut to 80.00, with the result still ok.
TEST_F(Codes, LeavingARowLowersItsWholesaleRateToTheSaleRate) {
    openLines(1);
    doc = DocumentWithLines(
        {{{kQty, "1"}, {kAmount, "10"}, {kWsQty, "5"}, {kWsRate, "90.00"}, {kSaleRate, "80.00"}}});
    EXPECT_TRUE(entry->ChkRow(1).ok);
    EXPECT_EQ(cell(1, kWsRate), "80.00");
}

TEST_F(Codes, ADuplicateCodeIsReportedButTheRowPasses) {
    openLines(1);
    doc = DocumentWithLines({{{kCode, "C1"}, {kName, "Soap"}, {kQty, "1"}, {kAmount, "5"}},
                             {{kCode, "C2"}, {kName, "Oil"}, {kQty, "1"}, {kAmount, "5"}},
                             {{kCode, "C1"}, {kName, "Tea"}, {kQty, "1"}, {kAmount, "5"}}});
    boxes.answer(platform::vbOK);
    // ok stays true, so a caller that cares about duplicates must read duplicateRow, the row that
    // already holds the code. The message names that row's product, Soap, not the Tea of the row
    // being checked.
    const RowCheck check = entry->ChkRow(3);
    EXPECT_TRUE(check.ok);
    EXPECT_EQ(check.duplicateRow, 1);
    EXPECT_EQ(boxes.last().prompt,
              "The code C1 is already existing for product Soap. Duplicate code is not allowed "
              "in one entry.");
    EXPECT_EQ(boxes.last().title, "Inforamtion Message");
}

// The result reads the other way round from the name: true means that the line is free to change.
// The match is on the code and not on the product, so C2 passes although the same soap was sold,
// and " c1 " still counts as C1.
TEST_F(Codes, ALineWhoseCodeWasSoldAtTheCounterCannotChange) {
    openLines(1);
    const qint32 soap = product("Soap", "S1");
    const qint32 sold = batch(134, "2024-04-05", soap, "C1");
    const qint32 kept = batch(134, "2024-04-05", soap, "C2");
    const qint32 noCode = batch(134, "2024-04-05", soap, "");
    line(db::cnYear, 135, "2024-04-09", soap, {{"RetlCode", " c1 "}});
    // A sale without a code must not lock a batch without a code, which matching empty text with
    // empty text would do.
    line(db::cnYear, 135, "2024-04-09", soap, {{"RetlCode", ""}});
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(entry->ChkBatchUsed(sold));
    EXPECT_EQ(boxes.last().prompt,
              "Can't modify the product. Some transactions are using this entry.");
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_TRUE(entry->ChkBatchUsed(kept));
    EXPECT_TRUE(entry->ChkBatchUsed(noCode));
    EXPECT_TRUE(entry->ChkBatchUsed(0));
    EXPECT_EQ(boxes.boxes().size(), 1);
}

// ---- Removal and Undo ------------------------------------------------------------

class Removal : public Codes {
  protected:
    // A and B have saved detail ids, C and D do not. The extra-field rows are keyed by line number
    // here, under SPId 0, and TempLanId keeps windows apart: the row in lane 8 has the same line
    // number 2 but belongs to another window.
    void SetUp() override {
        openLines(1);
        entry->context.spId = 0;
        doc = DocumentWithLines({{{kName, "A"}, {kDetId, "11"}},
                                 {{kName, "B"}, {kDetId, "12"}},
                                 {{kName, "C"}},
                                 {{kName, "D"}}});
        for (int srNo : {2, 3, 4}) scratch(srNo, QStringLiteral("line %1").arg(srNo));
        scratch(2, "other window", 8);
    }
    void scratch(int srNo, const QString& value, int lane = 7) {
        AddRow(db::cnWork, "SPDetExt", "SPDetExtId",
               {{"SPId", 0}, {"SPDetId", srNo}, {"SPDetFldVal", value}, {"TempLanId", lane}});
    }
    // group_concat joins all values on one line number, so two rows left on the same number would
    // show as one joined text. It returns NULL when there is none, which reads as an empty string.
    QString scratchOf(int srNo, int lane = 7) {
        QSqlQuery q;
        db::select(db::cnWork,
                   "Select group_concat(SPDetFldVal) from SPDetExt where SPDetId = ? and "
                   "TempLanId = ?",
                   {srNo, lane}, &q);
        return q.next() ? q.value(0).toString() : QString();
    }
    // Each item is the serial number and the name, so both order and renumbering are checked; the
    // empty entry line shows as a bare number, such as "4:".
    QStringList names() const {
        QStringList n;
        for (int row = 1; row <= doc.LineCount(); ++row)
            n << doc.line(row).cell(kSr) + ":" + doc.line(row).cell(kName);
        return n;
    }
};

TEST_F(Removal, RemovingLineTwoMovesTheLinesAndTheirExtraFieldsUp) {
    ASSERT_TRUE(entry->RemoveRow(2));
    EXPECT_EQ(names(), QStringList({"1:A", "2:C", "3:D", "4:"}));
    EXPECT_EQ(scratchOf(2), "line 3");
    EXPECT_EQ(scratchOf(3), "line 4");
    EXPECT_EQ(scratchOf(4), "");
    EXPECT_EQ(scratchOf(2, 8), "other window") << "another window's rows stay";
    // The removed line had a saved row, so its id 12 is noted for deletion.
    EXPECT_EQ(doc.arrDelDetIds, QList<qint32>({12}));
    EXPECT_FALSE(entry->RemoveRow(doc.LineCount())) << "never the entry line";
}

TEST_F(Removal, AFailingStepKeepsTheLineAndEveryExtraField) {
    // The trigger lets rows be deleted but not updated, so the removal fails when it moves the
    // extra fields up. The lines, their fields and the list of deleted ids must then be as before,
    // whatever had already been done.
    db::exec(db::cnWork,
             "Create Trigger NoMove Before Update on SPDetExt Begin Select Raise(Abort, "
             "'locked'); End");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(entry->RemoveRow(2));
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Validating) ")) << qPrintable(boxes.last().prompt);
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        boxes.last().prompt, "The data refused a value that does not fit.", "locked"));
    EXPECT_EQ(names(), QStringList({"1:A", "2:B", "3:C", "4:D", "5:"}));
    EXPECT_EQ(scratchOf(2), "line 2");
    EXPECT_TRUE(doc.arrDelDetIds.isEmpty());
    db::exec(db::cnWork, "Drop Trigger NoMove");
}

TEST_F(Removal, UndoPutsTheRemovedLineBackInItsPlace) {
    doc = DocumentWithLines({{{kName, "A"}},
                             {{kName, "B"}},
                             {{kName, "C"}, {kDetId, "13"}},
                             {{kName, "D"}},
                             {{kName, "E"}}});
    ASSERT_TRUE(entry->RemoveRow(3));
    EXPECT_EQ(names(), QStringList({"1:A", "2:B", "3:D", "4:E", "5:"}));
    EXPECT_TRUE(doc.UndoRemove());
    EXPECT_EQ(names(), QStringList({"1:A", "2:B", "3:C", "4:D", "5:E", "6:"}));
    EXPECT_TRUE(doc.arrDelDetIds.isEmpty()) << "the line put back is saved again, not deleted";
    EXPECT_FALSE(doc.UndoRemove()) << "only the last line removed";
}

}  // namespace
