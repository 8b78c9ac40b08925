// A box checked when the cashier leaves it, holding a code no one has, left
// for the menus: by a menu's Alt and letter, or by a click on a menu's
// title. The check asks once, the keyboard comes back to the box (a menu
// opened meanwhile closed by Escape), and the program goes on running. And
// the letters around the menus: Alt and the letter of a disabled button
// types nothing into the box; F10 reaches the menu bar as Alt alone does,
// opening no menu, so that the next letter opens that letter's menu.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "core/context.h"
#include "core/query_helpers.h"
#include "login/MDIOrvane24.h"
#include "platform/db.h"
#include "platform/ui/flexgrid.h"
#include "purchase/entry/FrmPurRetl.h"
#include "road_shop.h"
#include "sales/bill_document.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter/frmPayMode.h"
#include "support/coded_products.h"
#include "support/rate_fixture.h"
#include "window_sweep.h"
#include "x_input.h"

namespace road {

namespace {

// The menus of the bar the keys leave the box for: Entries, Utilities and
// M.I.S. by their letters, and Utilities by a click on its title.
struct Leaving {
    const char* how;
    Qt::Key letter;  // with Alt; 0 for the click
};
constexpr Leaving kLeavings[] = {{"Alt+E", Qt::Key_E},
                                 {"Alt+U", Qt::Key_U},
                                 {"Alt+I", Qt::Key_I},
                                 {"a click on the Utilities menu", Qt::Key(0)}};

class LeaveBoxes : public RoadShop {
  protected:
    QAction* topMenu(const QString& caption) const {
        for (QAction* menu : window->menuBar()->actions())
            if (PlainText(menu->text()) == caption) return menu;
        return nullptr;
    }

    bool menuOpen() const {
        return window->menuBar()->activeAction() || QApplication::activePopupWidget() ||
               window->menuBar()->hasFocus();
    }

    void escapeMenus() {
        for (int i = 0; i < 3 && menuOpen(); ++i) PressKey(Qt::Key_Escape);
    }

    // The screen's own button that Alt and the letter presses; null when a
    // menu takes the letter.
    static QAbstractButton* ownButton(QWidget* screen, Qt::Key letter) {
        const QKeySequence key(QKeyCombination(Qt::AltModifier, letter));
        for (auto* button : screen->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->isEnabled() &&
                QKeySequence::mnemonic(button->text()) == key)
                return button;
        return nullptr;
    }

    // The box of the screen holding the code, a menu opened from it each
    // way in turn: the menu is no leaving of the box, so no box is asked
    // while it opens and the keyboard is back in the box once the menus are
    // escaped; Tab then leaves it, and the check asks once, keeping the
    // keyboard in the box. A letter the screen's own button has leaves the
    // box for the button: the check asks once, the keyboard stays in the
    // box and the button is not pressed.
    void expectOneBoxAndTheKeyboardBack(QWidget* screen, const char* boxName,
                                        const std::function<void()>& intoBox, const QString& text) {
        ASSERT_NE(screen, nullptr);
        auto* box = screen->findChild<QLineEdit*>(QLatin1String(boxName));
        ASSERT_NE(box, nullptr);
        for (const Leaving& leaving : kLeavings) {
            SCOPED_TRACE(leaving.how);
            box->clear();
            intoBox();
            ASSERT_EQ(focusedControl(), box) << "the keyboard is on " << nameOf(focusedControl());
            TypeText(QStringLiteral("zz"));
            boxes->clear();
            if (QAbstractButton* own =
                    leaving.letter ? ownButton(screen, leaving.letter) : nullptr) {
                int presses = 0;
                const QMetaObject::Connection counting =
                    QObject::connect(own, &QAbstractButton::clicked, [&presses] { ++presses; });
                PressKey(leaving.letter, Qt::AltModifier);
                Settle();
                QObject::disconnect(counting);
                EXPECT_EQ(boxes->texts(), QStringList{text}) << boxes->report();
                EXPECT_EQ(presses, 0) << nameOf(own) << " was pressed";
                EXPECT_EQ(activeScreen(), screen);
                EXPECT_EQ(focusedControl(), box)
                    << "after the check the keyboard went to " << nameOf(focusedControl());
                boxes->clear();
                continue;
            }
            if (leaving.letter) {
                PressKey(leaving.letter, Qt::AltModifier);
            } else {
                QMenuBar* bar = window->menuBar();
                Click(bar, bar->actionGeometry(topMenu(QStringLiteral("Utilities"))).center());
            }
            Settle();
            EXPECT_TRUE(boxes->texts().isEmpty()) << "asked as the menu opened:" << boxes->report();
            EXPECT_FALSE(boxes->anyStuck());
            escapeMenus();
            EXPECT_EQ(activeScreen(), screen);
            EXPECT_EQ(focusedControl(), box) << "the keyboard went to " << nameOf(focusedControl())
                                             << " of " << nameOf(screenOf(focusedControl()));
            PressKey(Qt::Key_Tab);
            Settle();
            EXPECT_EQ(boxes->texts(), QStringList{text}) << boxes->report();
            EXPECT_FALSE(boxes->anyStuck());
            EXPECT_EQ(focusedControl(), box)
                << "after the check the keyboard went to " << nameOf(focusedControl());
            boxes->clear();
        }
    }
};

// The point of sale's salesman, reached by its caption's Alt+M. Its "Sales
// Ret&urn" takes Alt+U before the Utilities menu.
TEST_F(LeaveBoxes, ThePointOfSalesSalesmanAsksOnceWhenLeftForAMenu) {
    QWidget* pos = openByName(QStringLiteral("FrmVXPOS"));
    expectOneBoxAndTheKeyboardBack(
        pos, "txtSalCode", [] { PressKey(Qt::Key_M, Qt::AltModifier); },
        QStringLiteral("There is no SalesMan with this code."));
}

TEST_F(LeaveBoxes, ThePurchasesPartyAsksOnceWhenLeftForAMenu) {
    QWidget* purchase = openByMenu("mnuPurch2");
    ASSERT_NE(purchase, nullptr);
    auto* startNew = purchase->findChild<QAbstractButton*>(QStringLiteral("CmdNew"));
    ASSERT_NE(startNew, nullptr);
    Click(startNew);
    auto* party = purchase->findChild<QLineEdit*>(QStringLiteral("TxtParty"));
    expectOneBoxAndTheKeyboardBack(
        purchase, "TxtParty",
        [party] {
            party->setFocus(Qt::OtherFocusReason);
            Settle();
        },
        QStringLiteral("There is no party with this code."));
}

// A purchase whose party code no party has, asked to save and to cancel
// by the mouse as by the keys: a save by either way is refused with the
// code's own reason; Cancel abandons the purchase and asks nothing.
class PurchaseWithUnknownParty : public LeaveBoxes {
  protected:
    void SetUp() override {
        LeaveBoxes::SetUp();
        if (HasFatalFailure()) return;
        purchase = openByMenu<purchase::FrmPurRetl>("mnuPurch2");
        ASSERT_NE(purchase, nullptr);
    }

    // A new purchase with the code typed into its party code, the keyboard
    // left there.
    void typeUnknownParty() {
        if (!purchase->CmdNew->isEnabled()) Click(purchase->CmdCancel);
        Click(purchase->CmdNew);
        purchase->TxtParty->setFocus(Qt::OtherFocusReason);
        Settle();
        ASSERT_EQ(focusedControl(), purchase->TxtParty) << nameOf(focusedControl());
        TypeText(QStringLiteral("zz"));
        Settle();
        boxes->clear();
    }

    purchase::FrmPurRetl* purchase = nullptr;
};

TEST_F(PurchaseWithUnknownParty, EachWayOfSavingGivesTheCodesReasonOnce) {
    const QStringList reason{QStringLiteral("There is no party with this code.")};
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Alt+S", [] { PressKey(Qt::Key_S, Qt::AltModifier); }},
        {"a click on Save", [this] { Click(purchase->CmdsavePrint); }},
        {"F12", [] { PressKey(Qt::Key_F12); }},
        {"a click on Save & Print Label", [this] { Click(purchase->CmdSave); }},
    };
    for (const auto& [how, save] : ways) {
        SCOPED_TRACE(how);
        ASSERT_NO_FATAL_FAILURE(typeUnknownParty());
        save();
        Settle();
        EXPECT_EQ(boxes->texts(), reason) << boxes->report();
        EXPECT_EQ(purchase->TxtParty->text(), QStringLiteral("zz"));
        EXPECT_EQ(focusedControl(), purchase->TxtParty) << nameOf(focusedControl());
        EXPECT_TRUE(purchase->CmdCancel->isEnabled()) << "the purchase is no longer open";
    }
    boxes->clear();
}

// The save asked twice in a row the same way, by quick clicks on Save or
// by Alt+S: each is refused with the code's reason alone, no button stays
// drawn pressed, and the keyboard stays in the code.
TEST_F(PurchaseWithUnknownParty, TwoSavesInARowEachGiveTheCodesReasonAlone) {
    const QStringList reason{QStringLiteral("There is no party with this code.")};
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a quick click on Save", [this] { QuickClick(purchase->CmdsavePrint); }},
        {"Alt+S", [] { PressKey(Qt::Key_S, Qt::AltModifier); }},
    };
    for (const auto& [how, save] : ways) {
        ASSERT_NO_FATAL_FAILURE(typeUnknownParty());
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE(std::string(how) + " " + std::to_string(time));
            boxes->clear();
            save();
            Settle();
            EXPECT_EQ(boxes->texts(), reason) << boxes->report();
            for (QAbstractButton* button : purchase->findChildren<QAbstractButton*>())
                EXPECT_FALSE(button->isDown()) << nameOf(button) << " stays pressed";
            EXPECT_EQ(focusedControl(), purchase->TxtParty) << nameOf(focusedControl());
        }
    }
    boxes->clear();
}

TEST_F(PurchaseWithUnknownParty, CancelByTheMouseOrAltCAbandonsItAskingNothing) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Alt+C", [] { PressKey(Qt::Key_C, Qt::AltModifier); }},
        {"a click on Cancel", [this] { Click(purchase->CmdCancel); }},
    };
    for (const auto& [how, cancel] : ways) {
        SCOPED_TRACE(how);
        ASSERT_NO_FATAL_FAILURE(typeUnknownParty());
        cancel();
        Settle();
        EXPECT_EQ(boxes->texts(), QStringList()) << boxes->report();
        EXPECT_EQ(purchase->TxtParty->text(), QString());
        EXPECT_TRUE(purchase->CmdNew->isEnabled()) << "the purchase was not cancelled";
    }
}

// A cash bill with a line and a salesman's code no salesman has, left by
// Tab: one box, and the keyboard and the code stay in the box. Its save by
// F11 is refused with the code's own reason and writes nothing, also after
// the box was left for a window a menu item opens and the cashier came
// back; the code corrected, the bill is stored with the salesman it shows.
TEST_F(LeaveBoxes, ACashBillIsNotSavedUnderASalesmanCodeNoSalesmanHas) {
    namespace db = platform::db;
    const QString noSalesman = QStringLiteral("There is no SalesMan with this code.");
    const qint32 salesman = testing_support::RateFixture::insertRow(
        db::cnMst, QStringLiteral("ActMst"), QStringLiteral("ActId"),
        {{"NewId", core::ctx().intNewId},
         {"OldId", 0},
         {"ActName", "RAVI"},
         {"ActType", ""},
         {"ActGrpId", 23},
         {"ActUsrCode1", "S1"},
         {"ActUsrCode2", 0},
         {"Mstts", 1},
         {"LocId", 0}});
    const auto bills = [] {
        return core::GetScalar(db::cnYear,
                               QStringLiteral("Select count(*) from SP where DocId = 135"))
            .toInt();
    };
    auto* bill = openByMenu<sales::counter::FrmSalCounterTP>("mnuSalCntrBill2");
    ASSERT_NE(bill, nullptr);
    if (focusedControl() != bill->Fg) clickCell(bill->Fg, 1, sales::colRetlCode);
    Scan(testing_support::CodeOf(0));
    ASSERT_EQ(bill->Fg->TextMatrix(1, sales::colRetlCode), testing_support::CodeOf(0));
    PressKey(Qt::Key_M, Qt::AltModifier);
    ASSERT_EQ(focusedControl(), bill->txtSalCode) << nameOf(focusedControl());
    TypeText(QStringLiteral("zz"));
    boxes->clear();
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(boxes->texts(), QStringList{noSalesman}) << boxes->report();
    EXPECT_EQ(focusedControl(), bill->txtSalCode) << nameOf(focusedControl());
    EXPECT_EQ(bill->txtSalCode->text(), QStringLiteral("zz"));

    // A payment dialog, should one open, is paid in full and saved.
    const auto payInFull = [](QWidget* dialog) {
        auto* pay = dynamic_cast<sales::counter::frmPayMode*>(dialog);
        ASSERT_NE(pay, nullptr) << dialog->windowTitle().toStdString();
        pay->txtCash->setText(pay->txtNetAmount->text());
        pay->cmdSave->click();
    };
    const int before = bills();
    const auto expectRefusedByF11 = [&] {
        boxes->clear();
        boxes->playNextDialog(payInFull);
        PressKey(Qt::Key_F11);
        Settle();
        boxes->playNextDialog(nullptr);
        EXPECT_EQ(boxes->texts(), QStringList{noSalesman}) << boxes->report();
        EXPECT_EQ(bills(), before) << "a bill was saved";
        EXPECT_EQ(focusedControl(), bill->txtSalCode) << nameOf(focusedControl());
        EXPECT_EQ(bill->txtSalCode->text(), QStringLiteral("zz"));
    };
    {
        SCOPED_TRACE("F11 in the box");
        expectRefusedByF11();
    }
    {
        SCOPED_TRACE("F11 after a window the menus opened");
        QMenuBar* bar = window->menuBar();
        Click(bar, bar->actionGeometry(topMenu(QStringLiteral("Main"))).center());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* units = window->findChild<QAction*>(QStringLiteral("mnuUnitMst1"));
        ASSERT_NE(units, nullptr);
        Click(menu, menu->actionGeometry(units).center());
        QWidget* other = activeScreen();
        ASSERT_NE(other, bill);
        closeScreen(other);
        ASSERT_EQ(activeScreen(), bill);
        expectRefusedByF11();
    }
    {
        SCOPED_TRACE("the code corrected");
        bill->txtSalCode->setFocus(Qt::OtherFocusReason);
        bill->txtSalCode->selectAll();
        TypeText(QStringLiteral("S1"));
        boxes->clear();
        boxes->playNextDialog(payInFull);
        PressKey(Qt::Key_F11);
        Settle();
        boxes->playNextDialog(nullptr);
        ASSERT_EQ(bills(), before + 1) << boxes->report();
        EXPECT_EQ(
            core::GetScalar(db::cnYear, QStringLiteral("Select SManId from SP where DocId = 135"))
                .toInt(),
            salesman);
    }
    boxes->clear();
}

// A cash bill with a line and a salesman's code no salesman has: each
// quick click on one of its save buttons, two in a row, is refused with the
// code's reason once and writes nothing; no button stays drawn pressed and
// the keyboard is back in the code's box.
TEST_F(LeaveBoxes, EachClickOnACashBillsSaveButtonIsRefusedByTheSalesmansCode) {
    namespace db = platform::db;
    const QString noSalesman = QStringLiteral("There is no SalesMan with this code.");
    const auto bills = [] {
        return core::GetScalar(db::cnYear, QStringLiteral("Select count(*) from SP")).toInt();
    };
    auto* bill = openByMenu<sales::counter::FrmSalCounterTP>("mnuSalCntrBill2");
    ASSERT_NE(bill, nullptr);
    if (focusedControl() != bill->Fg) clickCell(bill->Fg, 1, sales::colRetlCode);
    Scan(testing_support::CodeOf(0));
    ASSERT_EQ(bill->Fg->TextMatrix(1, sales::colRetlCode), testing_support::CodeOf(0));
    PressKey(Qt::Key_M, Qt::AltModifier);
    ASSERT_EQ(focusedControl(), bill->txtSalCode) << nameOf(focusedControl());
    TypeText(QStringLiteral("zz"));
    const int before = bills();
    for (QAbstractButton* save : std::initializer_list<QAbstractButton*>{
             bill->CmdSave, bill->CmdSaveNext, bill->CmdsavePrint}) {
        if (!save->isVisible() || !save->isEnabled()) continue;
        for (int click = 1; click <= 2; ++click) {
            SCOPED_TRACE(nameOf(save) + " click " + std::to_string(click));
            boxes->clear();
            QuickClick(save);
            EXPECT_EQ(boxes->texts(), QStringList{noSalesman}) << boxes->report();
            EXPECT_FALSE(boxes->anyStuck());
            EXPECT_EQ(bills(), before) << "a bill was saved";
            for (QAbstractButton* button : bill->findChildren<QAbstractButton*>())
                EXPECT_FALSE(button->isDown()) << nameOf(button) << " stays pressed";
            EXPECT_EQ(focusedControl(), bill->txtSalCode) << nameOf(focusedControl());
            EXPECT_EQ(bill->txtSalCode->text(), QStringLiteral("zz"));
        }
    }
    bill->txtSalCode->clear();
    boxes->clear();
}

// The cash bill's Delete and Print are disabled on a new bill: their
// letters, pressed with Alt in the salesman's code, type nothing there.
TEST_F(LeaveBoxes, TheLettersOfDisabledButtonsTypeNothing) {
    QWidget* bill = openByMenu("mnuSalCntrBill2");
    ASSERT_NE(bill, nullptr);
    auto* code = bill->findChild<QLineEdit*>(QStringLiteral("txtSalCode"));
    ASSERT_NE(code, nullptr);
    for (const char* name : {"CmdDelete", "CmdPrint"}) {
        auto* button = bill->findChild<QAbstractButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr);
        ASSERT_FALSE(button->isEnabled()) << name;
    }
    PressKey(Qt::Key_M, Qt::AltModifier);
    ASSERT_EQ(focusedControl(), code) << "Alt+M took the keyboard to " << nameOf(focusedControl());
    PressKey(Qt::Key_D, Qt::AltModifier);
    escapeMenus();
    PressKey(Qt::Key_P, Qt::AltModifier);
    escapeMenus();
    EXPECT_EQ(code->text(), QString());
    EXPECT_EQ(focusedControl(), code) << "the keyboard went to " << nameOf(focusedControl());
    // Nothing left for the check when the window closes.
    code->clear();
    boxes->clear();
}

// F10 alone reaches the bar and opens no menu; U then opens Utilities, not
// the Main menu's User Master.
TEST_F(LeaveBoxes, F10ReachesTheMenuBarAsAltDoes) {
    QWidget* bill = openByMenu("mnuSalCntrBill2");
    ASSERT_NE(bill, nullptr);
    const int windows = int(window->childScreens().size());
    PressKey(Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "F10 opened a menu";
    EXPECT_TRUE(window->menuBar()->activeAction() || window->menuBar()->hasFocus())
        << "F10 did not reach the menu bar";
    PressKey(Qt::Key_U);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_TRUE(menu && PlainText(menu->title()) == QStringLiteral("Utilities"))
        << "U opened " << (menu ? menu->title().toStdString() : std::string("no menu"));
    EXPECT_EQ(int(window->childScreens().size()), windows) << "a window opened";
    escapeMenus();
    EXPECT_EQ(screenOf(focusedControl()), bill);
    boxes->clear();
}

}  // namespace

}  // namespace road
