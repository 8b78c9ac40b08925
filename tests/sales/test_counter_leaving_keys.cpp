// The keys that leave the counter window's boxes as a cashier presses them:
// Tab and Shift+Tab leave the line grid with its cell as it was, the amount
// received, and the customer list while its list is dropped open; the
// document number passed unchanged asks nothing and keeps the bill.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "counter_fixture.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/bill_document.h"
#include "support/box_recorder.h"
#include "support/key_walk.h"
#include "support/typing.h"

namespace {

using counter_testing::OneCounterWindow;
using sales::counter::FrmSalCounterTP;
using testing_support::BoxRecorder;
using testing_support::FocusedControl;
using testing_support::PressKey;

const std::pair<Qt::Key, Qt::KeyboardModifiers> kTab{Qt::Key_Tab, Qt::NoModifier};
const std::pair<Qt::Key, Qt::KeyboardModifiers> kShiftTab{Qt::Key_Backtab, Qt::ShiftModifier};

class CounterLeavingKeys : public OneCounterWindow {
  protected:
    FrmSalCounterTP& openActive(int intDecide = 1) {
        FrmSalCounterTP& w = open(intDecide);
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
        return w;
    }
    static void focus(QWidget* control, Qt::FocusReason reason = Qt::TabFocusReason) {
        control->setFocus(reason);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    BoxRecorder boxes;
};

TEST_F(CounterLeavingKeys, TabAndShiftTabLeaveTheLinesWithTheCellAsItWas) {
    FrmSalCounterTP& w = openActive();
    for (const auto& [key, modifiers] : {kTab, kShiftTab}) {
        SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        w.Fg->setRow(1);
        w.Fg->setCol(sales::colRetlCode);
        focus(w.Fg);
        ASSERT_EQ(FocusedControl(), w.Fg);
        PressKey(key, modifiers);
        EXPECT_NE(FocusedControl(), w.Fg);
        EXPECT_NE(FocusedControl(), w.txtGrid);
        EXPECT_FALSE(w.txtGrid->isVisible());
        EXPECT_EQ(w.Fg->TextMatrix(1, sales::colRetlCode), QString());
    }
    // Forwards comes what stands under the lines: the salesman row of the
    // cash bill (as the company's settings place it), then the footer.
    focus(w.Fg);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(FocusedControl(), w.txtSalCode);
}

TEST_F(CounterLeavingKeys, TabAndShiftTabLeaveTheAmountReceivedWithTheAmountTyped) {
    FrmSalCounterTP& w = openActive();
    for (const auto& [key, modifiers] : {kTab, kShiftTab}) {
        SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        focus(w.txtAmtRec);
        ASSERT_EQ(FocusedControl(), w.txtAmtRec);
        testing_support::TypeAtScannerSpeed(QStringLiteral("200"));
        PressKey(key, modifiers);
        EXPECT_NE(FocusedControl(), w.txtAmtRec);
        EXPECT_EQ(w.txtAmtRec->text(), QStringLiteral("200"));
    }
}

// The customer list drops open as it gets the focus; Tab and Shift+Tab
// leave it open as they leave it closed, choosing nothing.
TEST_F(CounterLeavingKeys, TabAndShiftTabLeaveTheCustomerListDroppedOpen) {
    FrmSalCounterTP& w = openActive();
    const QString customer = w.CmbParty->currentText();
    struct Case {
        std::pair<Qt::Key, Qt::KeyboardModifiers> key;
        QWidget* to;
    };
    for (const Case& c : {Case{kShiftTab, w.DTPDate}, Case{kTab, w.TxtParty}}) {
        focus(w.CmbParty);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the list drops open";
        PressKey(c.key.first, c.key.second);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(FocusedControl(), c.to);
        EXPECT_EQ(w.CmbParty->currentText(), customer);
    }
}

// After a Cancel the number box is open. Passed with Shift+Tab, as with Tab,
// it looks nothing up: no question, and the lines stay on the bill.
TEST_F(CounterLeavingKeys, TheDocumentNumberPassedUnchangedAsksNothing) {
    FrmSalCounterTP& w = openActive();
    w.CmdCancel->click();
    putProductLine(w, companies.addProduct(newId, "Tea", "T1"), "50.00");
    const QString number = w.TxtDocNo->text();
    focus(w.DTPDate);
    for (int press = 0; press < 4; ++press) PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedControl(), w.TxtDocPrefix);
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(FocusedControl(), w.cmdUp);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(w.TxtDocNo->text(), number);
    EXPECT_FALSE(w.Fg->TextMatrix(1, sales::colPrdId).isEmpty());
}

}  // namespace
