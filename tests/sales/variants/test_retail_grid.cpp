// The retail bill grid: the keys on a line, the line arithmetic, removing a
// line, the row check, and products by name, retail code and rate.

#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include "core/context.h"
#include "masters/products/search/frmSrchPrd.h"
#include "retail_fixture.h"
#include "sales/variants/retail/retail_store.h"

using namespace retail_testing;
using products::search::frmSrchPrd;
using testing_support::BoxRecorder;

namespace {

class RetailGrid : public RetailTest {
  protected:
    // A line of the product with the quantity, entered by name.
    void line(int row, const QString& name, const QString& qty = QString()) {
        // The product comes first because the grid refuses a quantity on a line without one.
        typeName(row, name);
        // With no quantity given, the line keeps the 1.00 that the product entry wrote.
        if (!qty.isEmpty()) typeCell(row, 3, qty);
    }
};

TEST_F(RetailGrid, ATypedKeyNeedsAProductFirst) {
    startNew(RetailKind::CashBill);
    EXPECT_EQ(screen->Fg->Rows(), 2);
    EXPECT_EQ(cell(1, 0), "1");
    // The entry row has no product yet, so the digit must bring up the message instead of opening
    // the editor.
    at(1, 3);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    QTest::keyClick(screen->Fg, Qt::Key_5);
    EXPECT_EQ(boxes.last().prompt, "Please select the product first.");
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_FALSE(screen->txtGrid->isVisible());
}

// Each case changes one cell of a line of 3 at 8.00 and checks which of the other two cells
// follows.
TEST_F(RetailGrid, QuantityRateAndAmountKeepTheLineInStep) {
    addProduct("SOAP", 8);
    struct Case {
        int col;
        const char* typed;
        const char* qty;
        const char* rate;
        const char* amount;
    };
    // A rate of 10.5 gives 3 x 10.50 = 31.50. An amount of 10 sets the rate to 10 / 3 = 3.33 and
    // stays 10.00 as typed, not 3 x 3.33 = 9.99. A quantity of 2.5 keeps the rate and gives 2.5 x
    // 8.00 = 20.00.
    const Case cases[] = {
        {5, "10.5", "3", "10.50", "31.50"},
        {6, "10", "3", "3.33", "10.00"},
        {3, "2.50", "2.5", "8.00", "20.00"},
    };
    for (const Case& c : cases) {
        // A new bill for each case keeps the cell changed by the last one out of the sum.
        startNew(RetailKind::CashBill);
        line(1, "SOAP", "3");
        typeCell(1, c.col, c.typed);
        EXPECT_EQ(cell(1, 3), c.qty) << c.typed;
        EXPECT_EQ(cell(1, 5), c.rate) << c.typed;
        EXPECT_EQ(cell(1, 6), c.amount) << c.typed;
        // The bill has a single line, so its gross must equal that line's amount.
        EXPECT_EQ(screen->LblGross->text(), c.amount) << c.typed;
    }
}

TEST_F(RetailGrid, EnterAndCommitsMoveTheCursorAsEachScreenDoes) {
    addProduct("SOAP", 8);
    startNew(RetailKind::CashBill);
    typeName(1, "SOAP");
    at(1, 6);
    QTest::keyClick(screen->Fg, Qt::Key_Return);  // Enter on the amount: back to the code
    EXPECT_EQ(screen->Fg->Col(), 1);
    typeCell(1, 3, "2");  // a committed quantity moves right
    EXPECT_EQ(screen->Fg->Col(), 4);
    // The counter grid has its own columns: quantity is 4 and rate is 7, against 3 and 5 on the
    // cash bill.
    open(RetailKind::Counter);
    typeName(1, "SOAP");
    typeCell(1, 4, "2");  // the counter bill stays on the quantity
    EXPECT_EQ(screen->Fg->Col(), 4);
    typeCell(1, 7, "9");  // and goes from the rate to the next line's code
    EXPECT_EQ(screen->Fg->Row(), 2);
    EXPECT_EQ(screen->Fg->Col(), 1);
    at(2, 2);
    // The grid takes the focus first, so the check below sees Enter move it to the discount box.
    screen->Fg->setFocus();
    QTest::keyClick(screen->Fg, Qt::Key_Return);  // no product: on to the discount rate
    EXPECT_EQ(QApplication::focusWidget(), screen->TxtDiscRate);
}

TEST_F(RetailGrid, AnEmptiedCodeRemovesAMiddleLine) {
    addProduct("SOAP", 8);
    addProduct("COMB", 5);
    addProduct("OIL", 40);
    startNew(RetailKind::CashBill);
    line(1, "SOAP");
    line(2, "COMB");
    line(3, "OIL");
    // Emptying the code removes the whole line, though this line was entered by name.
    typeCell(2, 1, "");
    // Four rows are the heading, the two lines left and the entry row.
    EXPECT_EQ(screen->Fg->Rows(), 4);
    EXPECT_EQ(cell(2, 2), "OIL");
    // The serials must close up after the removal, so that each row again shows its own position.
    for (int row = 1; row < screen->Fg->Rows(); ++row)
        EXPECT_EQ(cell(row, 0), QString::number(row));
    // The gross falls from 8 + 5 + 40 = 53 to 48 once COMB is gone.
    EXPECT_EQ(screen->LblGross->text(), "48.00");
}

TEST_F(RetailGrid, DeleteAsksBeforeTheLineGoes) {
    addProduct("SOAP", 8);
    addProduct("COMB", 5);
    startNew(RetailKind::CashBill);
    line(1, "SOAP");
    line(2, "COMB");
    // No comes first on the same row. Had it removed SOAP, the Yes after it would have taken COMB,
    // and the check below for COMB in row 1 would fail.
    for (int answer : {platform::vbNo, platform::vbYes}) {
        at(1, 2);
        BoxRecorder boxes;
        boxes.answer(answer);
        QTest::keyClick(screen->Fg, Qt::Key_Delete);
        EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the product?");
    }
    EXPECT_EQ(cell(1, 2), "COMB");
    EXPECT_EQ(screen->Fg->Rows(), 3);
    at(1, 3);  // Delete on the quantity does nothing
    QTest::keyClick(screen->Fg, Qt::Key_Delete);
    EXPECT_EQ(screen->Fg->Rows(), 3);
}

TEST_F(RetailGrid, ALineOfNoAmountCannotBeLeft) {
    addProduct("FREE", 0);
    startNew(RetailKind::CashBill);
    // The product's rate is zero, so the line amounts to 1 x 0 = 0.00 and fails the row check.
    line(1, "FREE");
    EXPECT_EQ(cell(1, 6), "0.00");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    at(2, 1);
    EXPECT_EQ(boxes.last().prompt, "Amount should not be less than or zero.");
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_EQ(screen->Fg->Row(), 1);
    screen->CmdCancel->click();  // Cancel still works
    EXPECT_EQ(screen->state(), State::Ready);
    // Cancel clears the refused line too, leaving the heading and one entry row.
    EXPECT_EQ(screen->Fg->Rows(), 2);
}

TEST_F(RetailGrid, AShownBillTakesNoKey) {
    addProduct("SOAP", 8);
    addDoc(135, "A", 1, "2024-05-01");
    open(RetailKind::CashBill);
    screen->showBill = [](RetailBillScreen& s, qint32) {
        s.document().setCell(1, sales::trade::fPrdId, "1");
        return true;
    };
    screen->TxtDocPrefix->setText("A");
    screen->TxtDocNo->setText("1");
    screen->TxtDocNo_Validate();
    ASSERT_EQ(screen->state(), State::Viewing);
    at(1, 2);
    // On a bill being entered, Delete would ask its question and F3 would open the search, so a
    // shown bill must stop them before either happens.
    for (Qt::Key key : {Qt::Key_S, Qt::Key_Delete, Qt::Key_F3})
        QTest::keyClick(screen->Fg, key);  // no box, no editor
    EXPECT_FALSE(screen->cmbPrd->isVisible());
}

TEST_F(RetailGrid, AProductByNameFillsItsLineAndAddsTheNext) {
    companies.addUnit(newId, "Pieces", "PCS");
    // The name is saved with a trailing blank and typed below in small letters, so the match must
    // ignore both; the cell keeps the text as typed.
    const qint32 soap = addProduct("SOAP ", 12.5);
    // The product gets the unit added just above, which has the highest id.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "update PrdMst set PrdUnit1Id = (select max(UnitId) from "
                         "UnitMst) where PrdId = ?",
                         {soap}));
    startNew(RetailKind::CashBill);
    typeName(1, "soap");
    EXPECT_EQ(cell(1, 2), "soap");
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(cell(1, 3), "1.00");
    EXPECT_EQ(cell(1, 4), "PCS");
    EXPECT_EQ(cell(1, 5), "12.50");
    EXPECT_EQ(cell(1, 6), "12.50");
    // Column 8 holds the product's id, which ties the line to the master whatever spelling its
    // name cell shows.
    EXPECT_EQ(cell(1, 8), QString::number(soap));
    EXPECT_EQ(screen->Fg->Rows(), 3);
    EXPECT_EQ(cell(2, 0), "2");
    EXPECT_EQ(screen->Fg->Col(), 3);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    typeName(2, "Shampoo");
    EXPECT_EQ(boxes.last().prompt, "The following product not found in master.\nShampoo");
    EXPECT_EQ(boxes.last().title, "Informative message");
    // The name list stays open after the message, so the unknown name can be corrected in place.
    EXPECT_TRUE(screen->cmbPrd->isVisible());
}

TEST_F(RetailGrid, F3TakesTheProductChosenInTheSearch) {
    const qint32 soap = addProduct("SOAP", 12);
    // The search is first cancelled with no product and then accepted with SOAP; the checks after
    // the loop read the screen of the second pass.
    for (qint32 chosen : {0, soap}) {
        // The responder acts for the user in the dialog. The choice travels through the shared
        // context, so it is set before the dialog closes.
        frmSrchPrd::setResponder([chosen](frmSrchPrd& dialog) {
            core::ctx().lngSrchPrdId = chosen;
            if (chosen > 0)
                dialog.accept();
            else
                static_cast<QDialog&>(dialog).reject();
        });
        open(RetailKind::Counter);
        at(1, 2);
        QTest::keyClick(screen->Fg, Qt::Key_F3);
    }
    // The responder is set on the class, not on one dialog, so it is cleared here to keep it out
    // of later tests.
    frmSrchPrd::setResponder({});
    EXPECT_EQ(cell(1, 1), "SOA");  // the product's code
    EXPECT_EQ(cell(1, 2), "SOAP");
    EXPECT_EQ(cell(1, 4), "1");
    EXPECT_EQ(cell(1, 7), "12.00");
    EXPECT_EQ(cell(1, 8), "12.00");
    EXPECT_EQ(cell(1, 3), "");  // no stock and no MRP from the search
    EXPECT_EQ(cell(1, 6), "");
    EXPECT_EQ(cell(2, 0), "2");
    // A search leaves the cursor on the same line, unlike a typed name with a rate, which goes on
    // to the next line.
    EXPECT_EQ(screen->Fg->Col(), 3);
    EXPECT_EQ(screen->LblGross->text(), "12.00");
}

TEST_F(RetailGrid, TheCounterBillShowsStockAndMrpAndMovesOnByTheRate) {
    const qint32 soap = addProduct("SOAP", 12);
    addProduct("FREE", 0);
    // An MRP of 15 beside a rate of 12 shows that columns 6 and 7 are filled from different
    // values.
    ASSERT_TRUE(db::exec(db::cnMst, "update PrtyWRate set MRP = 15 where PrdId = ?", {soap}));
    open(RetailKind::Counter);
    typeName(1, "soap");
    EXPECT_EQ(cell(1, 3), "0.00");   // stock at the bill date
    EXPECT_EQ(cell(1, 4), "1.00");   // quantity
    EXPECT_EQ(cell(1, 6), "15.00");  // MRP of the rate master
    EXPECT_EQ(cell(1, 7), "12.00");
    EXPECT_EQ(screen->Fg->Row(), 2);  // a rate: on to the next line's code
    EXPECT_EQ(screen->Fg->Col(), 1);
    typeName(2, "FREE");
    EXPECT_EQ(screen->Fg->Row(), 2);  // no rate: to the rate of the same line
    EXPECT_EQ(screen->Fg->Col(), 7);
}

TEST_F(RetailGrid, ACodeOfTheWrongLengthIsRefusedByTheCodeStyle) {
    struct Case {
        const char* style;
        const char* code;
        const char* prompt;
    };
    // The first code has 13 characters where style 1 wants 14, and the second has 8 where style 4
    // wants 7. Style 3 gives no message about length here: its short code is refused because no
    // product has it.
    const Case cases[] = {
        {"1", "1234567890123", "Enter 14 digit code."},
        {"4", "12345678", "Enter 7 digit code."},
        {"3", "XYZ", "There is no product with this code."},
    };
    for (const Case& c : cases) {
        options("00", c.style);
        startNew(RetailKind::CashBill);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        typeCell(1, 1, c.code);
        EXPECT_EQ(boxes.last().prompt, c.prompt) << c.style;
        EXPECT_EQ(boxes.last().title, "Validation Message") << c.style;
        // The editor stays open with the refused text, so the user can correct it instead of
        // typing it again.
        EXPECT_TRUE(screen->txtGrid->isVisible());
        EXPECT_EQ(screen->txtGrid->text(), c.code);
        // Cancel closes the editor left open by the refusal before the next style is tried.
        screen->CmdCancel->click();
    }
}

TEST_F(RetailGrid, ACodeTakesTheMrpOfItsLatestPurchaseLine) {
    const qint32 soap = addProduct("SOAP", 30);
    // The June purchase must win: 40 is older, and 99 is later still but stands on a sale. The
    // last argument gives June a sale rate of 42 beside its MRP of 45.
    codedLine(134, "2024-05-01", soap, "AB12", 40);
    codedLine(134, "2024-06-01", soap, "AB12", 45, 42);
    codedLine(135, "2024-07-01", soap, "AB12", 99);  // a sale makes no code
    startNew(RetailKind::CashBill);
    typeCell(1, 1, "ab12");
    EXPECT_EQ(cell(1, 1), "ab12");
    EXPECT_EQ(cell(1, 2), "SOAP");
    EXPECT_EQ(cell(1, 3), "1.00");
    // The cash bill takes the code's MRP of 45 as its rate, not the product's own rate of 30.
    EXPECT_EQ(cell(1, 5), "45.00");
    EXPECT_EQ(cell(1, 6), "45.00");
    EXPECT_EQ(cell(1, 9), "45.00");
    EXPECT_EQ(screen->Fg->Row(), 2);  // on to the next line's code
    EXPECT_EQ(screen->Fg->Rows(), 3);
    options("00", "2");  // the counter bill shows the balance of the code's lot
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Insert into PrdEnt (PrdEntId, PrdId, RgEntNo) values (7, ?, "
                         "'AB12')",
                         {soap}));
    // This single entry of 6 in lot 7 is the whole balance that the counter bill shows as stock.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Insert into PrdEntDet (PrdEntDetId, PrdEntId, DocId, "
                         "PrdQty) values (1, 7, 85, 6)"));
    open(RetailKind::Counter);
    typeCell(1, 1, "AB12");
    EXPECT_EQ(cell(1, 3), "6.00");   // stock of the lot
    EXPECT_EQ(cell(1, 6), "45.00");  // MRP
    EXPECT_EQ(cell(1, 7), "42.00");  // the line's sale rate
}

TEST_F(RetailGrid, TheReturnFindsCodesOnBillsSoldOrInTheCodeTable) {
    const qint32 soap = addProduct("SOAP", 30);
    codedLine(134, "2024-05-01", soap, "PUR1", 40);  // bought: not a return's code
    // The return looks among sold lines, the reverse of the cash bill, so SOLD1 is found and the
    // purchased PUR1 is not.
    codedLine(141, "2024-06-01", soap, "SOLD1", 44);
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into RtlCd (RtlCdId, NewId, RtlCode, PrdId, SalRate, MRPRate) "
                         "values (1, ?, 'Ab5', ?, 33, 36)",
                         {newId, soap}));
    struct Case {
        const char* style;
        const char* code;
        const char* rate;  // empty: refused
        const char* mrp;
        const char* refusal;
    };
    // Style 3 searches the bills and ignores case, so sold1 finds SOLD1. Style 5 reads the code
    // table and compares exactly, so AB5 does not find Ab5.
    const Case cases[] = {
        {"3", "sold1", "44.00", "44.00", ""},
        {"3", "PUR1", "", "", "There is no product with this code."},
        {"5", "Ab5", "33.00", "36.00", ""},
        {"5", "AB5", "", "", "There is no product with this code!"},  // the case is kept
    };
    for (const Case& c : cases) {
        options("00", c.style);
        startNew(RetailKind::Return);
        BoxRecorder boxes;
        // An answer is queued only for the cases that are refused; an accepted code is expected to
        // bring up no box.
        if (!*c.rate) boxes.answer(platform::vbOK);
        typeCell(1, 1, c.code);
        // An empty rate in the case also checks that a refused code left the line unfilled.
        EXPECT_EQ(cell(1, 5), c.rate) << c.code;
        EXPECT_EQ(cell(1, 13), c.mrp) << c.code;
        if (*c.rate) EXPECT_EQ(cell(1, 10), c.rate) << c.code;  // the line total
        if (*c.refusal) EXPECT_EQ(boxes.last().prompt, c.refusal) << c.code;
    }
}

TEST_F(RetailGrid, TheReturnTakesTheRateOfItsDay) {
    const qint32 soap = addProduct("SOAP", 7, "2024-12-25");
    // The general rate is 7 from 25 December and 9 from 11 January; the party has its own 8 dated
    // 9 January.
    rate(soap, "1", 0, 9, "2025-01-11");
    const qint32 party = account("Gopal Stores", 5, "G1");
    rate(soap, "2", party, 8, "2025-01-09");
    using sales::retail::GetPartyRate;
    // On 10 January the party's 8 of the day before no longer counts and the general 9 has not
    // begun, so 7 holds. On the 9th itself the party's 8 goes before the general rate.
    EXPECT_DOUBLE_EQ(GetPartyRate(soap, party, QDate(2025, 1, 10), newId), 7);
    EXPECT_DOUBLE_EQ(GetPartyRate(soap, party, QDate(2025, 1, 9), newId), 8);
    // The day before the first rate gives 0, so a caller reads zero as no rate found.
    EXPECT_DOUBLE_EQ(GetPartyRate(soap, 0, QDate(2024, 12, 24), newId), 0);
    startNew(RetailKind::Return);
    screen->DTPDate->setDate(QDate(2025, 1, 10));  // the returned bill's date follows
    // No party is chosen on this return, so the line takes the general rate of its date, 7.
    typeName(1, "SOAP");
    EXPECT_EQ(cell(1, 5), "7.00");
    EXPECT_EQ(cell(1, 10), "7.00");  // the line total
    EXPECT_EQ(screen->LblGross->text(), "7.00");
}

}  // namespace
