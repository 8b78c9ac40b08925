// Every entry window a shop works in all day, walked by keys inside the
// program's main window: from the first box, Tab pressed again and again
// reaches every shown and enabled box and button and comes round, Shift+Tab
// likewise backwards, no press leaves the focus where it was, and no press
// shows a box or opens a window. Enter follows the window's own order where
// it has one: through the purchase header to the lines, from the counter's
// lines to the bill's footer, from the deposit's bank to its amount.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>
#include <functional>

#include "core/clock.h"
#include "core/context.h"
#include "login/MDIOrvane24.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "support/box_recorder.h"
#include "support/every_screen.h"
#include "support/key_walk.h"

namespace {

using testing_support::BoxRecorder;
using testing_support::ControlName;
using testing_support::FocusedControl;
using testing_support::FocusFirstControl;
using testing_support::KeyReachableControls;
using testing_support::KeyWalk;
using testing_support::WalkByKey;

struct Window {
    const char* label;
    const char* screen;
    int intDecide;
    // The button that starts a new document, and whether it asks first.
    const char* newButton;
    bool asksFirst;
};

const Window kWindows[] = {
    {"CashBill", "FrmSalCounterTP", 1, nullptr, false},
    {"CreditInvoice", "FrmSalCounterTP", 10, nullptr, false},
    {"Purchase", "FrmPurRetl", 1, "CmdNew", false},
    {"TradeSalesBill", "FrmSalesBill", 0, "CmdNew", true},
    {"Receipt", "frmRecVchrWP", 0, "cmdVchr(0)", true},
    {"CashDeposit", "frmCashDep", 0, "cmdVchr(0)", true},
    {"PointOfSale", "FrmVXPOS", 0, nullptr, false},
    {"RetailBill", "FrmSalRetl", 0, nullptr, false},
    {"RetailPurchase", "FrmPurRetlTP", 0, "CmdNew", false},
};

class KeyWalkTest : public testing_support::InsideTheYearTest {
  protected:
    void SetUp() override {
        InsideTheYearTest::SetUp();
        // The retail purchase is told where the company wants its tax.
        ASSERT_TRUE(platform::db::exec(
            platform::db::cnSet,
            "Insert into FormDef (FormDefId, NewId, OldId, FormName, Ext1) values (?, ?, ?, ?, ?)",
            {900, core::ctx().intNewId, core::ctx().intOldId, "FrmPurRetlTP", "0001"}));
    }
    // The window opened from the program's main window, active, on a new
    // document.
    QWidget* open(const Window& w) {
        const bool newInstance = w.intDecide != 0;
        QWidget* screen = window->OpenScreen(QLatin1String(w.screen), {w.intDecide}, newInstance);
        if (!screen) return nullptr;
        settle();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget()))
            sub->mdiArea()->setActiveSubWindow(sub);
        QApplication::setActiveWindow(window);
        settle();
        if (w.newButton) {
            BoxRecorder newDocument;
            if (w.asksFirst) newDocument.answer(platform::vbYes);
            screen->findChild<QAbstractButton*>(QLatin1String(w.newButton))->click();
            settle();
        }
        return screen;
    }

    // A walk of the whole window by the key, from its first control: twice
    // round and a little more.
    static KeyWalk walkRound(QWidget* screen, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        FocusFirstControl(screen);
        const int presses = 2 * static_cast<int>(KeyReachableControls(screen).size()) + 2;
        const BoxRecorder noBox;  // any box a press shows fails the test
        return WalkByKey(key, presses, modifiers);
    }

    static void expectWholeRound(QWidget* screen, const KeyWalk& walk, const char* how) {
        const std::string path = walk.names().join(" > ").toStdString();
        EXPECT_EQ(walk.kept(), QStringList()) << how << ": " << path;
        EXPECT_EQ(walk.unreached(KeyReachableControls(screen)), QStringList())
            << how << ": " << path;
        EXPECT_TRUE(walk.cameRound()) << how << ": " << path;
        EXPECT_EQ(walk.windowsOpened, QStringList()) << how;
    }

    // Each window opened on a new document, checked, and closed again.
    void forEachWindow(const QList<Window>& windows, const std::function<void(QWidget*)>& check) {
        for (const Window& w : windows) {
            SCOPED_TRACE(w.label);
            QWidget* screen = open(w);
            ASSERT_NE(screen, nullptr);
            check(screen);
            delete screen->parentWidget();
            settle();
        }
    }

    // The controls Enter walks through from `from` in `presses` presses (in
    // the grid Enter moves from cell to cell).
    static QStringList enterWalk(QWidget* from, int presses) {
        from->setFocus(Qt::TabFocusReason);
        settle();
        const BoxRecorder noBox;
        const KeyWalk walk = WalkByKey(Qt::Key_Return, presses);
        EXPECT_EQ(walk.windowsOpened, QStringList());
        return walk.names();
    }
};

TEST_F(KeyWalkTest, TabAndShiftTabGoRoundEveryWindowReachingEveryBoxAndButton) {
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.label);
        QWidget* screen = open(w);
        ASSERT_NE(screen, nullptr);
        expectWholeRound(screen, walkRound(screen, Qt::Key_Tab, Qt::NoModifier), "Tab");
        expectWholeRound(screen, walkRound(screen, Qt::Key_Backtab, Qt::ShiftModifier),
                         "Shift+Tab");
        if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget())) delete sub;
        settle();
    }
}

// Enter walks the purchase header field by field to the lines, passing over
// the order's Select button (Alt+T or Tab reaches it) instead of opening the
// order search.
TEST_F(KeyWalkTest, EnterWalksThePurchaseHeaderIntoTheLines) {
    QWidget* screen = open(kWindows[2]);
    ASSERT_NE(screen, nullptr);
    const QStringList path = enterWalk(screen->findChild<QWidget*>("DTPDate"), 14);
    EXPECT_EQ(path,
              QStringList({"DTPDate", "TxtParty", "CmbParty", "txtDueDays", "DTPDueDate",
                           "txtGRNNo", "DTPGRNDate", "TxtOrderNo", "DTPOrderDate", "TxtBillNo",
                           "DTPBillDate", "ChkUpStk", "optCash", "cmbToLoc", "Fg"}));
}

// From the empty line's name Enter leaves the lines for what follows them:
// the salesman row that stands under the lines in the cash bill, the bill
// discount in the credit invoice; then through the footer to the narration.
TEST_F(KeyWalkTest, EnterLeavesTheCounterLinesThroughTheFooterToTheNarration) {
    const QStringList footer = {"TxtDiscRate", "TxtDiscVal", "cmbDiscAct", "TxtSTaxRate",
                                "TxtSTaxVal",  "TxtAORate",  "TxtAOVal",   "cmbAddOthAct",
                                "TxtLORate",   "TxtLOVal",   "TxtAORmk",   "txtRmk"};
    struct Case {
        int window;
        QStringList afterLines;
    };
    const Case cases[] = {
        {0, QStringList({"txtSalCode", "cmbSalMan"}) + footer},
        {1, footer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kWindows[c.window].label);
        QWidget* screen = open(kWindows[c.window]);
        ASSERT_NE(screen, nullptr);
        // The bar code, then the line's code and name.
        const QStringList lines = {"txtBarCode", "Fg", "Fg"};
        const QStringList path = enterWalk(screen->findChild<QWidget*>("txtBarCode"),
                                           static_cast<int>(c.afterLines.size()) + 2);
        EXPECT_EQ(path, lines + c.afterLines);
        delete screen->parentWidget();
        settle();
    }
}

TEST_F(KeyWalkTest, EnterFromTheDepositsBankGoesToItsAmountAndTheNotes) {
    QWidget* screen = open(kWindows[5]);
    ASSERT_NE(screen, nullptr);
    const QStringList path = enterWalk(screen->findChild<QWidget*>("cmbBnkName"), 2);
    EXPECT_EQ(path, QStringList({"cmbBnkName", "txtAmt", "Fg"}));
}

}  // namespace

namespace {

// The trade documents and their returns: Enter from the narration goes to
// Save, passing over the Cancel that stands before it, so that the Enter
// after a narration cannot drop the typed document unasked.
TEST_F(KeyWalkTest, EnterFromATradeDocumentsNarrationGoesToSaveNotCancel) {
    forEachWindow({{"SalesBill", "FrmSalesBill", 0, "CmdNew", true},
                   {"Challan", "frmDC", 0, "CmdNew", false},
                   {"Quotation", "frmQuatation", 0, "CmdNew", true},
                   {"SalesReturn", "FrmSalesRet", 0, "CmdNew", true}},
                  [](QWidget* screen) {
                      EXPECT_EQ(enterWalk(screen->findChild<QWidget*>("txtRmk"), 1).join(" > "),
                                "txtRmk > CmdSave");
                  });
}

// The counter's customer or account code: Enter goes on to the next box,
// passing over the New button beside it, which Tab, Alt+W and the mouse
// still reach; an Enter walk of the header does not open the new-customer
// window again and again.
TEST_F(KeyWalkTest, EnterFromTheCountersPartyCodePassesOverItsNewButton) {
    forEachWindow({kWindows[0], kWindows[1]}, [](QWidget* screen) {
        EXPECT_EQ(enterWalk(screen->findChild<QWidget*>("TxtParty"), 1).join(" > "),
                  "TxtParty > txtActname");
    });
}

// Receipt and payment: Enter goes from the own account to the lines that
// stand below it, where the accounts received from or paid to are typed,
// and not past them to the narration.
TEST_F(KeyWalkTest, EnterFromTheVouchersOwnAccountGoesToItsLines) {
    forEachWindow({{"Receipt", "frmRecVchrWP", 0, "cmdVchr(0)", true},
                   {"Payment", "frmPayVchrWP", 0, "cmdVchr(0)", true}},
                  [](QWidget* screen) {
                      EXPECT_EQ(enterWalk(screen->findChild<QWidget*>("DTPDate"), 3).join(" > "),
                                "DTPDate > txtActCode > cmbActName > Fg");
                      // On the first line, where the account's code is typed.
                      EXPECT_EQ(screen->findChild<platform::FlexGrid*>("Fg")->Row(), 1);
                  });
}

// The trade documents: Enter walks from the header into the lines, and
// from an empty line's name out of them to the footer or the narration, not
// back up to the date.
TEST_F(KeyWalkTest, EnterWalksATradeDocumentsHeaderIntoItsLinesAndOnBelowThem) {
    const struct {
        Window window;
        const char* belowLines;
    } trade[] = {
        {{"SalesBill", "FrmSalesBill", 0, "CmdNew", true}, "TxtDiscRate"},
        {{"Challan", "frmDC", 0, "CmdNew", false}, "TxtDiscRate"},
        {{"Quotation", "frmQuatation", 0, "CmdNew", true}, "txtRmk"},
        // The return's Enter stays in its lines, moving along the line.
        {{"SalesReturn", "FrmSalesRet", 0, "CmdNew", true}, nullptr},
    };
    for (const auto& t : trade) {
        SCOPED_TRACE(t.window.label);
        QWidget* screen = open(t.window);
        ASSERT_NE(screen, nullptr);
        // As far as the lines or, walking past them, the narration.
        const QStringList header = enterWalk(screen->findChild<QWidget*>("DTPDate"), 2);
        QStringList path = header;
        while (path.size() < 30 && path.last() != "Fg" && path.last() != "txtRmk")
            path << enterWalk(FocusedControl(), 1).last();
        EXPECT_EQ(path.last(), "Fg") << path.join(" > ").toStdString();
        auto* lines = screen->findChild<platform::FlexGrid*>("Fg");
        lines->setRow(1);
        lines->setCol(2);
        if (t.belowLines)
            EXPECT_EQ(enterWalk(lines, 1).join(" > "), QString("Fg > ") + t.belowLines);
        delete screen->parentWidget();
        settle();
    }
}

}  // namespace
