// Keys sent to the windows as the program gets them, where a window's own
// handling of a box once kept them: Tab and Shift+Tab leave a box that takes
// figures only; Shift+Tab from a search box goes back where the user asked
// instead of on to what the search found; Enter from an entry's first box
// walks on to its Save without pressing a button that shows, deletes or
// drops on the way.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "core/clock.h"
#include "core/context.h"
#include "login/MDIOrvane24.h"
#include "masters/products/search/frmSrchPrd.h"
#include "support/box_recorder.h"
#include "support/every_screen.h"
#include "support/key_walk.h"

namespace {

using testing_support::BoxRecorder;
using testing_support::ControlName;
using testing_support::FocusedControl;
using testing_support::KeyWalk;
using testing_support::WalkByKey;

class KeysLeaveBoxes : public testing_support::InsideTheYearTest {
  protected:
    // The screen opened from the main window, active, its New pressed when
    // it has one to press.
    QWidget* open(const char* name, const char* newButton) {
        QWidget* screen = window->OpenScreen(QLatin1String(name));
        if (!screen) return nullptr;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget()))
            sub->mdiArea()->setActiveSubWindow(sub);
        QApplication::setActiveWindow(window);
        settle();
        if (newButton) {
            screen->findChild<QAbstractButton*>(QLatin1String(newButton))->click();
            settle();
        }
        return screen;
    }

    // The screen opened as open() does, checked, and closed again.
    void onScreen(const char* name, const char* newButton,
                  const std::function<void(QWidget*)>& check) {
        SCOPED_TRACE(name);
        QWidget* screen = open(name, newButton);
        ASSERT_NE(screen, nullptr);
        check(screen);
        delete screen->parentWidget();
        settle();
    }

    static void focus(QWidget* box) {
        box->setFocus(Qt::TabFocusReason);
        settle();
    }
};

struct FigureBox {
    const char* screen;
    const char* newButton;
    const char* box;
};

// Each box drops every character but the figures', and Tab with them once.
TEST_F(KeysLeaveBoxes, TabAndShiftTabLeaveABoxThatTakesFiguresOnly) {
    const FigureBox boxes[] = {{"rptBWAgin", nullptr, "txtAge1"},
                               {"FrmSchExplNew", "CmdNew", "TxtDiscRate"},
                               {"frmActMst", "cmdNew", "txtCrAmt"}};
    for (const FigureBox& b : boxes)
        onScreen(b.screen, b.newButton, [&b](QWidget* screen) {
            auto* box = screen->findChild<QLineEdit*>(QLatin1String(b.box));
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->isEnabled());
            for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
                focus(box);
                ASSERT_EQ(FocusedControl(), box);
                const BoxRecorder noBox;
                WalkByKey(key, 1);
                EXPECT_NE(FocusedControl(), box) << (key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
            }
            EXPECT_FALSE(box->text().contains(QLatin1Char('\t')));
        });
}

// A list made editable after the controls that follow it were made has its
// edit late in Qt's order of the window; Shift+Tab still goes back through
// every control in turn, once round the window.
TEST_F(KeysLeaveBoxes, ShiftTabGoesRoundWindowsWithListsMadeEditableLate) {
    for (const char* name : {"frmActDef3", "RptStkLdgRate", "RptTaxRegNew", "RptPrdPrice"})
        onScreen(name, nullptr, [](QWidget* screen) {
            testing_support::FocusFirstControl(screen);
            const QList<QWidget*> controls = testing_support::KeyReachableControls(screen);
            const BoxRecorder noBox;
            const KeyWalk walk = WalkByKey(Qt::Key_Backtab, static_cast<int>(controls.size()) + 2);
            const std::string path = walk.names().join(" > ").toStdString();
            EXPECT_EQ(walk.unreached(controls), QStringList()) << path;
            EXPECT_TRUE(walk.cameRound()) << path;
        });
}

// The search runs as the name box is left; Shift+Tab still goes back to the
// option before it, Tab on to the list (or Cancel when nothing was found).
TEST_F(KeysLeaveBoxes, ShiftTabFromTheProductSearchGoesBack) {
    products::search::frmSrchPrd dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    settle();
    dialog.txtPrdName->setText(QStringLiteral("NOTHING LIKE IT"));
    focus(dialog.txtPrdName);
    WalkByKey(Qt::Key_Backtab, 1);
    EXPECT_EQ(FocusedControl(), dialog.optPrdSel[0]) << ControlName(FocusedControl()).toStdString();
    focus(dialog.txtPrdName);
    WalkByKey(Qt::Key_Tab, 1);
    EXPECT_EQ(FocusedControl(), dialog.cmdCancel) << ControlName(FocusedControl()).toStdString();
}

// The point of sale's "Sales &Man" label takes the keyboard to the
// salesman's code box, as the counter's does, instead of the menu bar.
TEST_F(KeysLeaveBoxes, AltMOnThePointOfSaleGoesToTheSalesman) {
    QWidget* screen = open("FrmVXPOS", nullptr);
    ASSERT_NE(screen, nullptr);
    auto* barCode = screen->findChild<QWidget*>(QStringLiteral("txtBarCode"));
    ASSERT_NE(barCode, nullptr);
    focus(barCode);
    ASSERT_EQ(FocusedControl(), barCode);
    const BoxRecorder noBox;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
    settle();
    EXPECT_EQ(ControlName(FocusedControl()), QStringLiteral("txtSalCode"));
    EXPECT_EQ(window->menuBar()->activeAction(), nullptr);
}

struct EntryWalk {
    const char* screen;
    const char* newButton;
    const char* first;
    const char* save;
};

// Enter from the first box of a new entry comes to Save within the window's
// controls, pressing nothing on the way.
TEST_F(KeysLeaveBoxes, EnterFromANewEntryComesToSave) {
    const EntryWalk entries[] = {{"FrmIncenMst", "cmdNew", "txtAmount", "cmdSave"},
                                 {"frmDcoWsPrdWsExtFld", "cmdNew", "cmbDoc", "cmdSave"}};
    for (const EntryWalk& e : entries)
        onScreen(e.screen, e.newButton, [&e](QWidget* screen) {
            auto* first = screen->findChild<QWidget*>(QLatin1String(e.first));
            ASSERT_NE(first, nullptr);
            ASSERT_TRUE(first->isEnabled());
            focus(first);
            const BoxRecorder noBox;
            const KeyWalk walk = testing_support::WalkByEnterToAButton(
                static_cast<int>(testing_support::KeyReachableControls(screen).size()));
            EXPECT_EQ(ControlName(FocusedControl()), QLatin1String(e.save))
                << walk.names().join(" > ").toStdString();
            EXPECT_EQ(walk.windowsOpened, QStringList());
        });
}

}  // namespace
