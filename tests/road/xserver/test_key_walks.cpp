// Tab, Shift+Tab and Enter through the entry windows (a new document of
// each), as a cashier who never takes the mouse: Tab and Shift+Tab reach
// every shown, enabled box and button of the window and leave each of them;
// Enter, which passes the focus on in the window's own order, leaves every
// control it reaches and walks in no circle that shuts out the rest of the
// window: it comes to the window's lines (the amount, on the cash deposit),
// to its command buttons, or round to where it started.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QRadioButton>
#include <QSet>
#include <functional>

#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "road_shop.h"
#include "window_sweep.h"
#include "x_input.h"

namespace road {

namespace {

std::string namesOf(const QList<QWidget*>& controls) {
    std::string names;
    for (const QWidget* c : controls) names += (names.empty() ? "" : ", ") + RoadShop::nameOf(c);
    return names;
}

// The controls of the screen a key may reach: shown, enabled, taking the
// focus by Tab, each once.
QList<QWidget*> keyControls(QWidget* screen) {
    QList<QWidget*> controls;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(screen) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        QWidget* control = platform::ControlOf(w->focusProxy() ? w->focusProxy() : w);
        if (!controls.contains(control)) controls << control;
    }
    return controls;
}

bool isPushButton(const QWidget* control) {
    return qobject_cast<const QAbstractButton*>(control) &&
           !qobject_cast<const QCheckBox*>(control) && !qobject_cast<const QRadioButton*>(control);
}

// The presses a key may take to leave a control before it traps: a date
// picker walks its day, month and year first; a combo box's dropped list
// takes Enter for its item before the box passes it on; the line grid takes
// Enter for its cells before it passes it on.
int pressesToLeave(const QWidget* control) {
    if (qobject_cast<const QDateTimeEdit*>(control)) return 3;
    if (qobject_cast<const QComboBox*>(control) || qobject_cast<const platform::FlexGrid*>(control))
        return 2;
    return 1;
}

// Where the key took the focus, press after press.
struct Walk {
    QList<QWidget*> path;  // the control after each press
    QList<QWidget*> kept;  // controls the key did not leave in time
};

// What the Enter walk of a window meets: where it starts, the control it
// must come to before the window's command buttons or its start (none: any
// way will do), and the buttons inside the window that Enter may press or
// pass on its way.
struct EnterWay {
    const char* start;
    const char* reaches;
    QStringList inFormButtons;
};

class KeyWalks : public RoadShop {
  protected:
    // Presses the key until the walk stops (at the control that stops it,
    // not pressed), the focus after each press recorded.
    Walk walk(
        Qt::Key key, int presses,
        const std::function<bool(QWidget*)>& stop = [](QWidget*) { return false; }) {
        Walk walk;
        int stay = 0;
        for (int i = 0; i < presses; ++i) {
            QWidget* before = focusedControl();
            PressKey(key);
            QWidget* after = focusedControl();
            walk.path << after;
            stay = after == before ? stay + 1 : 0;
            if (stay >= pressesToLeave(after) && !walk.kept.contains(after)) walk.kept << after;
            if (stop(after)) break;
        }
        return walk;
    }

    static int pressesRound(const QList<QWidget*>& controls) {
        int presses = 5;
        for (const QWidget* c : controls) presses += pressesToLeave(c);
        return presses;
    }

    // The window's first box in Tab order.
    static QWidget* firstBox(QWidget* screen) {
        const QList<QWidget*> controls = keyControls(screen);
        for (QWidget* w = screen->nextInFocusChain(); w && w != screen; w = w->nextInFocusChain())
            if (controls.contains(w) && !isPushButton(w)) return w;
        return nullptr;
    }

    // The window opened and, where it starts with nothing to type, its New
    // button clicked (its question answered Yes); then from its first box
    // Tab and Shift+Tab each go round the whole window, leaving every control
    // they come to; and Enter from the first box of its header leaves every
    // control it comes to, comes to none twice, and reaches the control the
    // way names before the window's command buttons.
    // passedOver: the lists the window itself passes the focus over, by
    // its own rule, while what they offer is settled.
    void expectKeysGoRound(const char* item, const char* newButton, const EnterWay& way,
                           const QStringList& passedOver = {}) {
        QWidget* screen = openByMenu(item);
        ASSERT_NE(screen, nullptr);
        if (newButton) {
            auto* button = screen->findChild<QAbstractButton*>(QLatin1String(newButton));
            ASSERT_NE(button, nullptr);
            Click(button);
        }
        boxes->clear();
        boxes->answerBoxesWith(Qt::Key_Escape);
        const QList<QWidget*> controls = keyControls(screen);
        QWidget* first = firstBox(screen);
        ASSERT_NE(first, nullptr);
        for (const auto& [key, name] :
             {std::pair{Qt::Key_Tab, "Tab"}, {Qt::Key_Backtab, "Shift+Tab"}}) {
            SCOPED_TRACE(name);
            Click(first);
            const Walk w = walk(key, pressesRound(controls));
            QList<QWidget*> missed;
            for (QWidget* c : controls)
                if (!ReachedByTab(c, w.path) && !passedOver.contains(c->objectName())) missed << c;
            EXPECT_TRUE(missed.isEmpty() && w.kept.isEmpty())
                << "never reached: " << namesOf(missed) << "\nnot left: " << namesOf(w.kept)
                << "\nthe walk from " << nameOf(first) << ": " << namesOf(w.path);
        }
        expectEnterWalks(screen, way);
        EXPECT_FALSE(boxes->anyStuck()) << boxes->report();
    }

    void expectEnterWalks(QWidget* screen, const EnterWay& way) {
        SCOPED_TRACE("Enter");
        auto* start = screen->findChild<QWidget*>(QLatin1String(way.start));
        ASSERT_NE(start, nullptr) << way.start;
        Click(start);
        QWidget* target =
            way.reaches ? screen->findChild<QWidget*>(QLatin1String(way.reaches)) : nullptr;
        const auto commandButton = [&way](QWidget* c) {
            return isPushButton(c) && !way.inFormButtons.contains(c->objectName());
        };
        // The walk ends at the control it is to reach, at the command
        // buttons, or back at its start: round the window.
        const auto ends = [&](QWidget* c) { return c == target || commandButton(c) || c == start; };
        const Walk w = walk(Qt::Key_Return, pressesRound(keyControls(screen)), ends);
        QList<QWidget*> again;
        for (int i = 1; i < w.path.size(); ++i)
            if (w.path[i] != w.path[i - 1] && w.path.mid(0, i - 1).contains(w.path[i]) &&
                !again.contains(w.path[i]))
                again << w.path[i];
        const bool ended = !w.path.isEmpty() && ends(w.path.last());
        const bool reached = !target || w.path.contains(target);
        EXPECT_TRUE(w.kept.isEmpty() && again.isEmpty() && ended && reached)
            << "not left: " << namesOf(w.kept) << "\ncame round again to: " << namesOf(again)
            << (reached ? "" : "\nnever came to: ") << (reached ? "" : way.reaches)
            << "\nthe walk from " << way.start << ": " << namesOf(w.path)
            << "\nthe boxes:" << boxes->report();
    }
};

// A new bill's customer is the walk-in customer, taken by its code: the
// customer list is out of the Tab order until the code box is emptied, and
// the salesman list passes the focus on, as they do once a code is taken.
TEST_F(KeyWalks, TheKeysGoRoundTheCashBill) {
    expectKeysGoRound("mnuSalCntrBill2", nullptr,
                      {"DTPDate", "Fg", {"cmdUp", "cmdDown", "cmdNewCust", "cmdNewAct"}},
                      {"CmbParty", "cmbSalMan"});
}

TEST_F(KeyWalks, TheKeysGoRoundThePurchase) {
    expectKeysGoRound("mnuPurch2", "CmdNew", {"TxtParty", "Fg", {"CmdOrd"}});
}

TEST_F(KeyWalks, TheKeysGoRoundTheQuotation) {
    expectKeysGoRound("mnuQtn1", "CmdNew", {"DTPDate", nullptr, {}});
}

TEST_F(KeyWalks, TheKeysGoRoundTheReceiptVoucher) {
    expectKeysGoRound("mnuRctVoc2", "cmdVchr(0)", {"DTPDate", nullptr, {}});
}

// Enter from the bank goes on to the amount and its denominations.
TEST_F(KeyWalks, TheKeysGoRoundTheCashDeposit) {
    expectKeysGoRound("mnuCashDep2", "cmdVchr(0)", {"cmbBnkName", "txtAmt", {}});
}

}  // namespace

}  // namespace road
