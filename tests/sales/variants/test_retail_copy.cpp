// The sales return copied from a saved counter cash bill: the bill found by
// its prefix and number typed as one text, the questions, and the lines
// written into the return with their amounts and totals.

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "printing/text_layout.h"
#include "retail_saved_fixture.h"
#include "sales/variants/retail/retail_copy.h"

using namespace retail_testing;
using testing_support::BoxRecorder;

namespace {

const QString kCopy = "Do you want to copy the contents of the bill?";
const QString kOtherParty =
    "This Bill no. is not of selected party. Do you want to copy and change the party name.";

class RetailCopy : public RetailSavedTest {
  protected:
    // A bill of 100.00 in three lines, its discount of 0.40 stored with a
    // rounding of 0.40.
    qint32 cashBill(qint32 party) {
        return saveBill(
            135, "A", 12,
            {{"SOAP", 2, 20, {{"RetlCode", "R1"}}}, {"OIL", 1, 50, {}}, {"TEA", 4, 2.5, {}}},
            {{"Act1Id", party}, {"DiscVal", 0.4}, {"RoundUp", 0.4}, {"DocRmk", "shelf"}},
            "2024-04-20");
    }
    // A new return whose party is the account, with five lines typed.
    void returnOfFive(qint32 party) {
        startNew(RetailKind::Return);
        screen->TxtParty->setText("X");
        platform::SetTag(screen->TxtParty, QString::number(party));
        auto& doc = screen->document();
        doc.clearLines();
        for (int i = 1; i <= 5; ++i) {
            doc.setCell(i, sales::trade::fName, "Old");
            doc.setCell(i, sales::trade::fPrdId, "1");
            doc.appendRow();
        }
        screen->ShowLines();
    }
    void leaveBillNo(const QString& typed) {
        screen->TxtBillNo->setText(typed);
        screen->TxtBillNo_Validate();
    }
};

TEST_F(RetailCopy, TheBillIsFoundByItsPrefixAndNumberAsOneText) {
    const qint32 a12 = saveBill(135, "a ", 12, {{"SOAP", 1, 10, {}}});
    const qint32 plain = saveBill(135, "", 3, {{"SOAP", 1, 10, {}}});
    saveBill(141, "B", 5, {{"SOAP", 1, 10, {}}});
    saveBill(142, "C", 7, {{"SOAP", 1, 10, {}}});
    const struct {
        const char* typed;
        qint32 found;
    } cases[] = {{" a12 ", a12}, {"A12", a12}, {"3", plain}, {"B5", 0}, {"C7", 0}, {"A13", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(sales::retail::FindBillToCopy(newId, oldId, c.typed), c.found) << c.typed;
    // "A1" with 2 reads as "A" with 12: the bill saved last is taken.
    const qint32 a1 = saveBill(135, "A1", 2, {{"SOAP", 1, 10, {}}});
    EXPECT_EQ(sales::retail::FindBillToCopy(newId, oldId, "A12"), a1);
}

TEST_F(RetailCopy, ACopiedBillReplacesTheLinesWithItsOwnAndTheirAmounts) {
    const qint32 mine = account("Mehta Stores", 4, "MS");
    const qint32 billParty = account("Walk Inn", 4, "WI");
    const qint32 spId = cashBill(billParty);
    returnOfFive(mine);
    BoxRecorder boxes;
    boxes.answer(platform::vbYes).answer(platform::vbYes);
    leaveBillNo(" a12 ");
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes()[0].prompt, kCopy);
    EXPECT_EQ(boxes.boxes()[1].prompt, kOtherParty);
    EXPECT_EQ(tag(screen->TxtBillNo), QString::number(spId));
    EXPECT_EQ(screen->TxtParty->text(), "WI");
    EXPECT_EQ(screen->CmbParty->currentText(), "Walk Inn");
    EXPECT_EQ(tag(screen->TxtParty), QString::number(billParty));
    EXPECT_EQ(screen->DTPBillDate->date(), QDate(2024, 4, 20));
    EXPECT_EQ(screen->txtRmk->text(), "shelf");
    EXPECT_EQ(screen->Fg->Rows(), 5);  // the head, three lines, the entry row
    EXPECT_EQ(cell(4, 0), "4");
    EXPECT_EQ(cell(4, 2), "");
    EXPECT_EQ(cell(1, 1), "R1");
    EXPECT_EQ(cell(1, 2), "SOAP");
    EXPECT_EQ(cell(1, 3), "2");
    EXPECT_EQ(cell(1, 5), "20.00");
    EXPECT_EQ(cell(1, 6), "40.00");
    EXPECT_EQ(cell(1, 10), "40.00");  // the line total, as a typed line has it
    EXPECT_EQ(cell(3, 10), "10.00");
    EXPECT_EQ(screen->lblQty->text(), "7");
    EXPECT_EQ(screen->LblGross->text(), "100.00");
    EXPECT_EQ(screen->TxtDiscVal->text(), "0.40");
    EXPECT_EQ(screen->LblNet->text(), "99.60");
    EXPECT_EQ(screen->lblRoundNet->text(), "100.00");
    EXPECT_EQ(screen->lblAmtTxt->text(), printing::AmountInWords(100, 0) + " Only");
}

TEST_F(RetailCopy, NoToEitherQuestionCopiesNothing) {
    const qint32 mine = account("Mehta Stores", 4, "MS");
    const qint32 billParty = account("Walk Inn", 4, "WI");
    cashBill(billParty);
    for (int noAt : {0, 1}) {
        returnOfFive(mine);
        BoxRecorder boxes;
        if (noAt == 1) boxes.answer(platform::vbYes);
        boxes.answer(platform::vbNo);
        leaveBillNo("A12");
        EXPECT_EQ(boxes.last().prompt, noAt == 0 ? kCopy : kOtherParty);
        EXPECT_EQ(tag(screen->TxtBillNo), "");
        EXPECT_EQ(screen->TxtBillNo->text(), "A12");  // saved as typed
        EXPECT_EQ(tag(screen->TxtParty), QString::number(mine));
        EXPECT_EQ(screen->Fg->Rows(), 7);
        EXPECT_EQ(cell(1, 2), "Old");
    }
}

TEST_F(RetailCopy, AReturnWithoutPartyTakesTheBillsAndANumberNotFoundSaysNothing) {
    const qint32 billParty = account("Walk Inn", 4, "WI");
    saveBill(141, "B", 5, {{"SOAP", 1, 10, {}}}, {{"Act1Id", billParty}});
    cashBill(billParty);
    startNew(RetailKind::Return);
    leaveBillNo("B5");  // a credit invoice is not copied; no box
    EXPECT_EQ(tag(screen->TxtBillNo), "0");
    leaveBillNo("");
    EXPECT_EQ(tag(screen->TxtBillNo), "");
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);  // only the copy question
    leaveBillNo("A12");
    EXPECT_EQ(screen->TxtParty->text(), "WI");
    EXPECT_EQ(cell(2, 2), "OIL");
}

}  // namespace
