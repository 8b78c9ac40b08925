// The point-of-sale grids refuse or warn about a typed value as each screen
// has its columns: a key on a cell the line is not ready for, a value its
// column refuses, a value taken with a warning, and a line left without an
// amount.

#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "core/context.h"
#include "login/edit_delete_password.h"
#include "login/frmEdtDelPass.h"
#include "masters/products/search/frmSrchPrd.h"
#include "platform/ui/grid_cell_editor.h"
#include "pos_fixture.h"
#include "sales/scan_fixture.h"

namespace {

using namespace pos_testing;

class PosGrid : public counter_testing::ScanData<PosScreens> {
  protected:
    void SetUp() override {
        ScanData::SetUp();
        soap = product("Soap");
        batch("SOAP1", soap, "Soap", {50, 60});  // rate 50.00, MRP 60.00
    }
    void TearDown() override {
        login::frmEdtDelPass::setResponder({});
        products::search::frmSrchPrd::setResponder({});
        ScanData::TearDown();
    }
    PosScreen& screen(bool commonWindow) {
        return commonWindow ? static_cast<PosScreen&>(cw()) : pos();
    }
    // Keys typed on a cell of row 1: the first opens the editor, the rest
    // and Enter go to it when it opened.
    static void type(PosScreen& w, int lineCol, const QString& text) {
        w.Fg->setRow(1);
        w.Fg->setCol(col(w, lineCol));
        w.Fg->setFocus();
        QTest::keyClicks(w.Fg, text.left(1));
        if (!w.txtGrid->isVisible()) return;
        QTest::keyClicks(w.txtGrid, text.mid(1));
        QTest::keyClick(w.txtGrid, Qt::Key_Return);
    }
    QString cell(const PosScreen& w, int lineCol) const {
        return w.Fg->TextMatrix(1, col(w, lineCol));
    }

    qint32 soap = 0;
};

// A key on a cell the line is not ready for opens no editor; the
// common window has no tax value and no column past its amount.
TEST_F(PosGrid, AKeyOnACellTheLineIsNotReadyForOpensNothing) {
    const struct {
        bool commonWindow;
        int taxSys;
        bool filled;
        std::function<void(PosScreen&)> spoil;
        int lineCol;
        const char* prompt;
        const char* title;
    } cases[] = {
        {false,
         3,
         true,
         {},
         sales::colTaxVal,
         "You had set tax system to calculate reverse, therefore tax value can not be entered "
         "directly.",
         "Informative message"},
        {false,
         0,
         false,
         {},
         sales::colQty,
         "Please select the product first.",
         "Validation message"},
        {true,
         0,
         false,
         {},
         sales::colQty,
         "Please select the product first.",
         "Validation message"},
        {false, 0, true, [](PosScreen& w) { w.Fg->setTextMatrix(1, col(w, sales::colQty), "0"); },
         sales::colMRP, "Quantity can not be zero.", "Validation Message"},
        {true, 0, true, [](PosScreen& w) { w.Fg->setTextMatrix(1, col(w, sales::colQty), "0"); },
         sales::colRate, "Quantity can not be zero.", "Validation Message"},
        {false, 0, true,
         [](PosScreen& w) { w.Fg->setTextMatrix(1, col(w, sales::colAmount), "0"); },
         sales::colRemark, "Amount can not be zero.", "Validation Message"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prompt);
        setOptions({{25, QChar('0' + c.taxSys)}});
        PosScreen& w = screen(c.commonWindow);
        if (c.filled) scan(w, "SOAP1");
        if (c.spoil) c.spoil(w);
        boxes.clear();
        boxes.answer(platform::vbOK);
        type(w, c.lineCol, "5");
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, c.prompt);
        EXPECT_EQ(boxes.last().title, c.title);
        EXPECT_FALSE(w.txtGrid->isVisible());
    }
}

// A value typed and Enter: refused with its message and the cell kept, or
// taken with a warning.
TEST_F(PosGrid, ATypedValueIsRefusedOrTakenWithAWarning) {
    const struct {
        bool commonWindow;
        int lineCol;
        const char* typed;
        const char* prompt;
        const char* title;
        const char* cellAfter;
        bool editorOpen;
    } cases[] = {
        {false, sales::colMRP, "0", "MRP should not be zero", "Control message", "60.00", true},
        {true, sales::colMRP, "0", "MRP should not be zero", "Control message", "60.00", true},
        {false, sales::colMRP, "40", "The MRP is less than selling rate!", "Informative message",
         "40.00", false},
        {true, sales::colMRP, "40", "The MRP is less than selling rate!", "Informative message",
         "40.00", false},
        {false, sales::colRate, "70", "The selling rate is more than MRP...!",
         "Informative message", "70.00", false},
        {true, sales::colRate, "70", "The selling rate is more than MRP...!", "Informative message",
         "70.00", false},
        {false, sales::colTaxRate, "5", "Please select the tax type.", "Validation message", "",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((QString::number(c.commonWindow) + " " + c.prompt).toStdString());
        PosScreen& w = screen(c.commonWindow);
        scan(w, "SOAP1");
        boxes.clear();
        boxes.answer(platform::vbOK);
        type(w, c.lineCol, c.typed);
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, c.prompt);
        EXPECT_EQ(boxes.last().title, c.title);
        EXPECT_EQ(cell(w, c.lineCol), c.cellAfter);
        EXPECT_EQ(w.txtGrid->isVisible(), c.editorOpen);
    }
}

// A line with a product and no amount keeps the cursor, which goes back to
// its rate.
TEST_F(PosGrid, ALineWithoutAnAmountCannotBeLeft) {
    for (const bool commonWindow : {false, true}) {
        SCOPED_TRACE(commonWindow);
        PosScreen& w = screen(commonWindow);
        scan(w, "SOAP1");
        w.Fg->setRow(1);
        w.Fg->setCol(col(w, sales::colQty));
        w.Fg->setTextMatrix(1, col(w, sales::colAmount), "0");
        boxes.clear();
        boxes.answer(platform::vbOK);
        w.Fg->setRow(2);
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, "Amount should not be less than or zero.");
        EXPECT_EQ(boxes.last().title, "Validation message");
        EXPECT_EQ(w.Fg->Row(), 1);
        EXPECT_EQ(w.Fg->Col(), col(w, sales::colRate));
    }
}

// Enter on the amount: the POS screen goes on to the line's remark, the
// common window, whose amount is its last column, to the next line's code.
// Enter on the name of the empty line ends the entry at the bill discount.
TEST_F(PosGrid, EnterMovesByTheScreensColumns) {
    for (const bool commonWindow : {false, true}) {
        SCOPED_TRACE(commonWindow);
        PosScreen& w = screen(commonWindow);
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        scan(w, "SOAP1");
        w.Fg->setRow(2);
        w.Fg->setCol(col(w, sales::colPrdName));
        w.Fg->setFocus();
        QTest::keyClick(w.Fg, Qt::Key_Return);
        EXPECT_TRUE(w.TxtDiscRate->hasFocus());
        w.Fg->setRow(1);
        w.Fg->setCol(col(w, sales::colAmount));
        w.Fg->setFocus();
        QTest::keyClick(w.Fg, Qt::Key_Return);
        EXPECT_EQ(w.Fg->Row(), commonWindow ? 2 : 1);
        EXPECT_EQ(w.Fg->Col(), col(w, commonWindow ? sales::colRetlCode : sales::colRemark));
    }
}

// With the rate password set, the price columns of each screen ask for it
// at every key (a wrong one opens nothing); the quantity does not.
TEST_F(PosGrid, ThePriceColumnsOfEachScreenAskTheRatePassword) {
    setOptions({{36, '1'}});
    bool set = false;
    ASSERT_TRUE(login::SetEditDeletePassword(newId, "right", &set));
    int asked = 0;
    login::frmEdtDelPass::setResponder([&asked](login::frmEdtDelPass& prompt) {
        ++asked;
        prompt.reject();
    });
    const QList<int> posAsks = {sales::colMRP,     sales::colRate,    sales::colDiscRate,
                                sales::colDiscVal, sales::colTaxRate, sales::colTaxVal,
                                sales::colAmount};
    const QList<int> cwAsks = {sales::colMRP, sales::colRate, sales::colDiscRate, sales::colDiscVal,
                               sales::colAmount};
    for (const bool commonWindow : {false, true}) {
        SCOPED_TRACE(commonWindow);
        PosScreen& w = screen(commonWindow);
        scan(w, "SOAP1");
        for (const int lineCol : commonWindow ? cwAsks : posAsks) {
            asked = 0;
            boxes.answer(platform::vbOK);  // the wrong password told
            type(w, lineCol, "1");
            EXPECT_EQ(asked, 1) << lineCol;
            EXPECT_FALSE(w.txtGrid->isVisible()) << lineCol;
        }
        asked = 0;
        type(w, sales::colQty, "2");
        EXPECT_EQ(asked, 0);
        EXPECT_EQ(cell(w, sales::colQty), "2");
    }
}

// F3 on the name fills the line with the product found, quantity 1 at its
// sale rate, and offers a new line.
TEST_F(PosGrid, F3FillsTheLineWithTheProductFound) {
    const qint32 oil = product("Oil");
    rate(oil, "2024-04-01", 0, {{"SalRate", 25}});
    products::search::frmSrchPrd::setResponder([oil](products::search::frmSrchPrd& dialog) {
        core::ctx().lngSrchPrdId = oil;
        dialog.accept();
    });
    for (const bool commonWindow : {false, true}) {
        SCOPED_TRACE(commonWindow);
        PosScreen& w = screen(commonWindow);
        w.Fg->setRow(1);
        w.Fg->setCol(col(w, sales::colPrdName));
        w.Fg->setFocus();
        QTest::keyClick(w.Fg, Qt::Key_F3);
        EXPECT_EQ(cell(w, sales::colPrdName), "Oil");
        EXPECT_EQ(cell(w, sales::colPrdId), QString::number(oil));
        EXPECT_EQ(cell(w, sales::colQty), "1");
        EXPECT_EQ(cell(w, sales::colRate), "25.00");
        EXPECT_EQ(cell(w, sales::colAmount), "25.00");
        EXPECT_EQ(w.Fg->Rows(), 3);
        EXPECT_EQ(w.LblGross->text(), "25.00");
    }
}

}  // namespace
