// Figures pasted into the point-of-sale grid, whose MRP and amount cells
// are typed too: a text is read whole or refused with a box, and no figure
// beyond what whole paise hold is kept or saved.

#include <gtest/gtest.h>

#include <QPushButton>

#include "pos_fixture.h"
#include "sales/counter/frmPayMode.h"
#include "sales/scan_fixture.h"
#include "support/grid_typing.h"
#include "support/year_fixture.h"

namespace {

using namespace pos_testing;
using sales::counter::frmPayMode;

// Pastes a table of texts one after another into row 1 of a single bill, then saves it and reads
// the line back from the year database. The fixture supplies the payment accounts, the scanned
// batch and a paste helper that goes through the grid's cell editor. Since the cases share one
// window, a text that was taken stays in the line for the cases after it, and the saved row
// depends on the order of the table.
const QString kTooLarge = "%1 is too large. A figure can be at most 99999999999.99.";
const QString kWorkedOut =
    "The figures worked out from it would be too large. A figure can be at most 99999999999.99.";
const QString kNotANumber =
    "\"%1\" is not a number. Type the figure in digits, with a point before the paise.";

class PosFigures : public counter_testing::ScanData<PosScreens> {
  protected:
    void SetUp() override {
        ScanData::SetUp();
        testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
        soap = product("Soap");
        batch("SOAP1", soap, "Soap", {50, 60});  // rate 50.00, MRP 60.00
    }
    // The responder is static, so it would outlive this test and answer the payment dialog of a
    // later one.
    void TearDown() override {
        frmPayMode::setResponder({});
        ScanData::TearDown();
    }
    static void paste(PosScreen& w, int lineCol, const QString& text) {
        w.Fg->setFocus();
        testing_support::PasteIntoCell(w.Fg, w.txtGrid, 1, col(w, lineCol), text);
    }
    static QString cell(const PosScreen& w, int lineCol) {
        return w.Fg->TextMatrix(1, col(w, lineCol));
    }
    qint32 soap = 0;
};

TEST_F(PosFigures, APastedTextIsReadWholeOrRefusedAndTheBillKeepsWhatIsShown) {
    FrmVXPOS& w = pos();
    scan(w, "SOAP1");
    // The order matters: the amount of 100000.00 taken on a quantity of 1 makes the rate 100000. A
    // quantity of 99999999999 then passes its own limit, but its product with that rate does not,
    // while 1,000 gives 100000000 and is taken.
    const struct {
        int lineCol;
        const char* text;
        const char* taken;  // the cell after it; nullptr: refused
        QString box;
    } cases[] = {
        {sales::colMRP, "1,000", "1000.00", {}},
        {sales::colMRP, "1e309", nullptr, kTooLarge.arg("1e309")},
        {sales::colMRP, "99999999999999999999", nullptr, kTooLarge.arg("99999999999999999999")},
        {sales::colMRP, "12abc", nullptr, kNotANumber.arg("12abc")},
        {sales::colMRP, "2\n5", nullptr, kNotANumber.arg("2\n5")},
        {sales::colAmount, "1,00,000", "100000.00", {}},
        {sales::colAmount, "3-", nullptr, kNotANumber.arg("3-")},
        {sales::colAmount, "1e308", nullptr, kTooLarge.arg("1e308")},
        {sales::colQty, "1e309", nullptr, kTooLarge.arg("1e309")},
        {sales::colQty, "99999999999999999999", nullptr, kTooLarge.arg("99999999999999999999")},
        // A quantity within bounds whose amount at the rate is not.
        {sales::colQty, "99999999999", nullptr, kWorkedOut},
        {sales::colQty, "1,000", "1000", {}},
        {sales::colDiscVal, "1e309", nullptr, kTooLarge.arg("1e309")},
        {sales::colDiscVal, "99999999999999999999", nullptr, kTooLarge.arg("99999999999999999999")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.lineCol).arg(c.text).toStdString());
        // Read afresh for each case, because earlier texts that were taken have already changed
        // the line.
        const QString before = cell(w, c.lineCol);
        boxes.clear();
        if (!c.taken) boxes.answer(platform::vbOK);
        paste(w, c.lineCol, c.text);
        if (c.taken) {
            EXPECT_TRUE(boxes.boxes().isEmpty());
            EXPECT_EQ(cell(w, c.lineCol), QString(c.taken));
            EXPECT_FALSE(w.txtGrid->isVisible());
            continue;
        }
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, c.box);
        EXPECT_EQ(boxes.last().title, "Validation message");
        EXPECT_EQ(cell(w, c.lineCol), before);
        EXPECT_TRUE(w.txtGrid->isVisible());
        // A refusal leaves the editor open on the cell, so it is closed here before the next case
        // pastes.
        w.txtGrid->Close();
    }
    boxes.clear();
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    w.CmdSaveNext->click();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // The refused texts left no trace: the quantity is 1000 from the last text taken, the MRP 1000
    // from "1,000", and the rate 100000 from the pasted amount.
    EXPECT_EQ(
        scalar(db::cnYear, "SELECT Qty || '/' || MRPRate || '/' || Rate FROM SPDet").toString(),
        "1000.0/1000.0/100000.0");
}

}  // namespace
