// The dialogs the cash bill gives keys to, met as the cashier meets them:
// the payment (F11), the pack quantities (F5 on a line's quantity), the
// product search (F3 on a line's name), the new customer (Alt+W), the
// sales return (Alt+U) and the bill-wise adjustment (a credit invoice's
// save). Each is swept by keys while open (Tab and
// Shift+Tab go round it, Enter from its first box reaches its Ok or Save
// opening nothing else); once it closes, the keyboard is back in the bill's
// line grid on the cell it left, so that the next scan makes the next line
// instead of opening the dialog again.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <functional>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/ui/flexgrid.h"
#include "road_shop.h"
#include "sales/bill_document.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "support/coded_products.h"
#include "window_sweep.h"
#include "x_input.h"

namespace road {

namespace {

using sales::counter::FrmSalCounterTP;
using testing_support::CodeOf;

class CounterDialogs : public RoadShop {
  protected:
    int nextCode = 1;  // the next code scanned after a dialog

    // A cash bill with one line scanned, the cursor on the next line's code.
    FrmSalCounterTP* billWithALine() {
        auto* bill = openByMenu<FrmSalCounterTP>("mnuSalCntrBill2");
        if (!bill) return nullptr;
        if (focusedControl() != bill->Fg) clickCell(bill->Fg, 1, sales::colRetlCode);
        Scan(CodeOf(0));
        EXPECT_EQ(bill->Fg->TextMatrix(1, sales::colRetlCode), CodeOf(0));
        boxes->clear();
        return bill;
    }

    // The dialog the keys open, swept while open (and played further by
    // more, when given); closed by Escape. Then the bill holds the keyboard
    // on the grid's cell the keys were pressed on, and a scan there makes
    // the next line with no box and no window.
    void expectDialogGivesTheKeyboardBack(FrmSalCounterTP* bill, const std::function<void()>& keys,
                                          const std::function<void(QWidget*)>& more = {}) {
        ASSERT_NE(bill, nullptr);
        const int row = bill->Fg->Row();
        const int col = bill->Fg->Col();
        ASSERT_EQ(focusedControl(), bill->Fg);
        bool played = false;
        boxes->playNextDialog([&](QWidget* dialog) {
            played = true;
            SCOPED_TRACE(dialog->windowTitle().toStdString() + " (" + nameOf(dialog) + ")");
            if (more) more(dialog);
            WindowSweep sweep(dialog, window.get(), boxes.get());
            // A master that opens on no record starts a new one.
            if (!sweep.firstBox()) sweep.startNewDocument();
            sweep.expectTabGoesRound(false);
            sweep.expectTabGoesRound(true);
            sweep.expectEnterReachesOk();
        });
        keys();
        boxes->playNextDialog(nullptr);
        ASSERT_TRUE(played) << "no dialog opened:" << boxes->report();
        boxes->clear();
        EXPECT_EQ(activeScreen(), bill);
        EXPECT_EQ(focusedControl(), bill->Fg) << "the keyboard went to " << nameOf(focusedControl())
                                              << " of " << nameOf(screenOf(focusedControl()));
        EXPECT_EQ(bill->Fg->Row(), row);
        EXPECT_EQ(bill->Fg->Col(), col);
        if (col != sales::colRetlCode) return;
        // A code not on the bill yet: the same code again adds to its line.
        Scan(CodeOf(nextCode++));
        EXPECT_TRUE(boxes->seen().isEmpty()) << "the scan after it:" << boxes->report();
        EXPECT_EQ(bill->Fg->TextMatrix(row, sales::colRetlCode), CodeOf(nextCode - 1));
    }
};

// F11 on a cash bill, 500 tendered, Enter: the change, then Enter again
// reaches "S&ave & Print", never the new account's window.
TEST_F(CounterDialogs, ThePaymentsEnterGoesFromTheTenderToSaveAndPrint) {
    FrmSalCounterTP* bill = billWithALine();
    expectDialogGivesTheKeyboardBack(
        bill, [] { PressKey(Qt::Key_F11); },
        [this](QWidget* dialog) {
            auto* tender = dialog->findChild<QLineEdit*>(QStringLiteral("txtTenderAmt"));
            auto* change = dialog->findChild<QLineEdit*>(QStringLiteral("txtChange"));
            auto* ok = dialog->findChild<QAbstractButton*>(QStringLiteral("cmdOk"));
            ASSERT_TRUE(tender && change && ok);
            EXPECT_EQ(PlainText(ok->text()), QStringLiteral("Save & Print (F12)"));
            ASSERT_EQ(focusedControl(), tender);
            TypeText(QStringLiteral("500"));
            const int seen = int(boxes->seen().size());
            QList<QWidget*> path;
            for (int i = 0; i < 2; ++i) {
                StepKey(Qt::Key_Return);
                path << focusedControl();
            }
            EXPECT_EQ(path, (QList<QWidget*>{change, ok}))
                << "the walk from the tender: " << WindowSweep::namesOf(path) << boxes->report();
            EXPECT_EQ(int(boxes->seen().size()), seen) << "opened:" << boxes->report();
            // The bill is not saved here: the rest of the sweep, then Escape.
        });
}

TEST_F(CounterDialogs, TheProductSearchGivesTheKeyboardBack) {
    FrmSalCounterTP* bill = billWithALine();
    ASSERT_NE(bill, nullptr);
    clickCell(bill->Fg, 1, sales::colPrdName);
    expectDialogGivesTheKeyboardBack(bill, [] { PressKey(Qt::Key_F3); });
}

TEST_F(CounterDialogs, ThePackQuantitiesGiveTheKeyboardBack) {
    namespace db = platform::db;
    // The shop enters packs on its cash bills: the 26th option of the
    // counter's settings.
    const QString sql =
        QStringLiteral("Select Ext1 from FormDef where FormName = 'FrmSalCounterTP' and NewId = ?");
    QString options = core::GetScalar(db::cnSet, sql, {core::ctx().intNewId}).toString();
    options = options.leftJustified(26, QLatin1Char('0'));
    options[25] = QLatin1Char('1');
    ASSERT_TRUE(db::exec(db::cnSet,
                         "Update FormDef set Ext1 = ? where FormName = 'FrmSalCounterTP' and "
                         "NewId = ?",
                         {options, core::ctx().intNewId}));
    FrmSalCounterTP* bill = billWithALine();
    ASSERT_NE(bill, nullptr);
    clickCell(bill->Fg, 1, sales::colQty);
    expectDialogGivesTheKeyboardBack(bill, [] { PressKey(Qt::Key_F5); });
}

// The new customer's window and the sales return, opened by their keys
// from the grid's next code: closed, the next scan makes the next line.
TEST_F(CounterDialogs, TheCustomerAndReturnWindowsGiveTheKeyboardBack) {
    FrmSalCounterTP* bill = billWithALine();
    for (const auto& [name, letter] :
         {std::pair{"new customer", Qt::Key_W}, {"return", Qt::Key_U}}) {
        SCOPED_TRACE(name);
        expectDialogGivesTheKeyboardBack(bill, [letter] { PressKey(letter, Qt::AltModifier); });
        if (HasFatalFailure()) return;
        if (focusedControl() != bill->Fg) clickCell(bill->Fg, bill->Fg->Row(), sales::colRetlCode);
    }
}

// A credit invoice to a party that keeps bill-wise accounts, saved by its
// Alt+S: the bill-wise adjustment opens inside the save and is swept while
// open (its Enter from the lines comes to "Save & Close", passing "Auto
// Adjust", which would spread the amount unasked), its letters then.
TEST_F(CounterDialogs, TheBillWiseAdjustmentByKeys) {
    namespace db = platform::db;
    const QString party = QStringLiteral("Zed Traders");
    const qint32 actId = qMax(
        31, core::GetScalar(db::cnMst, "Select coalesce(Max(ActId), 0) + 1 from ActMst").toInt());
    // Group 4, the sundry debtors, keeps bill-wise accounts.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into ActMst (ActId, NewId, OldId, ActName, ActType, ActGrpId, "
                         "ActUsrCode1, ActUsrCode2, Mstts, LocId) values (?, ?, 0, ?, '', 4, '', "
                         "0, 1, 0)",
                         {actId, core::ctx().intNewId, party}));
    // An amount he paid in advance, open for the invoice to settle.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Insert into AgA1 (AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, "
                         "DocDate, File1Id, GrpId, ActId, ActEffect, DocAmt) values (1, ?, ?, 0, "
                         "1, '', 1, '2011-02-01', 0, 4, ?, '2', 100)",
                         {core::ctx().intNewId, core::ctx().intOldId, actId}));
    auto* bill = openByMenu<FrmSalCounterTP>("mnuSal2Inv2");
    ASSERT_NE(bill, nullptr);
    Click(bill->cmbAct);
    // One letter: the list's search by letters typed is timed.
    TypeText(QStringLiteral("Z"));
    PressKey(Qt::Key_Return);
    ASSERT_EQ(bill->cmbAct->currentText(), party);
    clickCell(bill->Fg, 1, sales::colRetlCode);
    Scan(CodeOf(0));
    ASSERT_EQ(bill->Fg->TextMatrix(1, sales::colRetlCode), CodeOf(0));
    boxes->clear();
    bool played = false;
    boxes->playNextDialog([&](QWidget* dialog) {
        played = true;
        SCOPED_TRACE(dialog->windowTitle().toStdString() + " (" + nameOf(dialog) + ")");
        WindowSweep sweep(dialog, window.get(), boxes.get());
        sweep.expectTabGoesRound(false);
        sweep.expectTabGoesRound(true);
        auto* ok = dialog->findChild<QAbstractButton*>(QStringLiteral("CmdSaveClose"));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(sweep.okOrSave(), ok);
        sweep.expectEnterReachesOk(ok);
        EXPECT_TRUE(sweep.stoppedBy().isEmpty()) << sweep.stoppedBy().join(" / ").toStdString();
        // The letters in the amount adjusted against the advance, typed.
        auto* grid = dialog->findChild<platform::FlexGrid*>(QStringLiteral("Fg"));
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->Rows(), 2);
        clickCell(grid, 1, 6);
        TypeText(QStringLiteral("5"));
        auto* amount = dialog->findChild<QLineEdit*>(QStringLiteral("txtGrid"));
        ASSERT_TRUE(amount && amount->isVisible());
        sweep.expectLackingLettersTypeNothing();
        sweep.expectAccessKeysPress();
    });
    PressKey(Qt::Key_S, Qt::AltModifier);
    boxes->playNextDialog(nullptr);
    ASSERT_TRUE(played) << "no dialog opened:" << boxes->report();
    EXPECT_FALSE(boxes->anyStuck()) << boxes->report();
    boxes->clear();
}

}  // namespace

}  // namespace road
