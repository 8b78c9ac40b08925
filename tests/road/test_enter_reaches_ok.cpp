// Every window the menus open, walked by Enter from its first box as its
// user walks it: Enter goes on from box to box and ends, within as many
// presses as the window has boxes and buttons, on the window's Ok or Save,
// never round to the first box again and never opening another window on
// the way. A window is left out, and named in the output, where it has no
// box or no Ok or Save, where its Enter presses Ok at once, where a check
// of a box asks first (a document number, a new document), where Enter on a
// list takes its row and closes the window, or where the walk goes into
// lines, in which Enter moves from cell to cell.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QShortcut>
#include <QTest>
#include <iostream>

#include "core/clock.h"
#include "core/context.h"
#include "login/MDIOrvane24.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "sales/counter/FrmCNTMst.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter/frmPayMode.h"
#include "sales/returns/FrmRFS.h"
#include "support/every_screen.h"
#include "support/key_walk.h"

namespace {

using testing_support::AnswerEveryBox;
using testing_support::ControlName;
using testing_support::FocusedControl;
using testing_support::IsPushButton;
using testing_support::KeyReachableControls;

bool isReadOnly(const QWidget* control) {
    const auto* edit = qobject_cast<const QLineEdit*>(control);
    return edit && edit->isReadOnly();
}

// What the user sees on the button: its caption without the access key's
// marks and the function key that stands after it.
QString shownCaption(const QWidget* button) {
    QString text = qobject_cast<const QAbstractButton*>(button)->text();
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text.trimmed();
}

// The window's Ok or Save: its default button, or a button whose caption
// begins with "Ok" or "Save" ("Save & Print (F12)", "OK (F12)").
bool isOkOrSave(const QWidget* button) {
    if (const auto* push = qobject_cast<const QPushButton*>(button); push && push->isDefault())
        return true;
    static const QRegularExpression okOrSave(QStringLiteral("^(ok|save)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    return okOrSave.match(shownCaption(button)).hasMatch();
}

// A window whose Enter presses its default button from every box.
bool enterPressesOk(const QWidget* screen) {
    for (const QShortcut* shortcut : screen->findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::Key_Return)) return true;
    return false;
}

// A window's controls as its tab order has them.
struct Controls {
    QWidget* firstBox = nullptr;
    QList<QWidget*> okOrSave;
    int count = 0;
};

Controls controlsOf(QWidget* screen) {
    Controls controls;
    const QList<QWidget*> reachable = KeyReachableControls(screen);
    controls.count = static_cast<int>(reachable.size());
    for (QWidget* w = screen->nextInFocusChain(); w != screen; w = w->nextInFocusChain()) {
        QWidget* control = platform::ControlOf(w);
        if (!reachable.contains(control)) continue;
        if (IsPushButton(control)) {
            if (isOkOrSave(control) && !controls.okOrSave.contains(control))
                controls.okOrSave << control;
        } else if (!controls.firstBox && !isReadOnly(control)) {
            controls.firstBox = control;
        }
    }
    return controls;
}

struct EnterWalk {
    QStringList path;
    QWidget* end = nullptr;  // the push button the walk ended on
    QStringList opened;      // windows the walk opened
    QStringList boxes;       // boxes a check showed on the way
    bool intoLines = false;  // the walk went into a grid of lines
    bool closed = false;     // a press closed the window
};

class EnterReachesOk : public testing_support::InsideTheYearTest {
  protected:
    void activate(QWidget* screen) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget())) {
            sub->mdiArea()->setActiveSubWindow(sub);
            QApplication::setActiveWindow(window);
        } else {
            QApplication::setActiveWindow(screen->window());
        }
        settle();
    }

    // The windows shown now, top-level and inside the main window; the open
    // list of a box is no window.
    QList<QWidget*> shownWindows() const {
        QList<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
                shown << w;
        for (QMdiSubWindow* sub : window->mdiArea()->subWindowList())
            if (sub->isVisible()) shown << sub;
        return shown;
    }

    // Enter pressed from the first box until the focus is on a push button,
    // which the next Enter would press; a window a press opens is closed.
    EnterWalk walkFrom(QWidget* screen, QWidget* first, int presses) {
        EnterWalk walk;
        const platform::BoxResponder previous = platform::boxResponder();
        platform::setBoxResponder([&walk](const platform::BoxRequest& box) {
            walk.boxes << box.prompt;
            return platform::BoxAnswer{platform::vbOK, {}};
        });
        first->setFocus(Qt::TabFocusReason);
        settle();
        walk.path << ControlName(FocusedControl());
        const QList<QWidget*> before = shownWindows();
        for (int press = 0; press < presses && walk.boxes.isEmpty(); ++press) {
            walk.opened << testing_support::WalkByKey(Qt::Key_Return, 1).windowsOpened;
            for (QWidget* w : shownWindows())
                if (!before.contains(w)) {
                    walk.opened << w->windowTitle();
                    w->close();
                }
            QWidget* now = FocusedControl();
            walk.path << ControlName(now);
            if (!walk.opened.isEmpty() || !now || !screen->isAncestorOf(now)) break;
            if (qobject_cast<platform::FlexGrid*>(now) || platform::KeepsEnter(now)) {
                walk.intoLines = true;
                break;
            }
            if (IsPushButton(now)) {
                walk.end = now;
                break;
            }
        }
        walk.closed = !screen->isVisible();
        platform::setBoxResponder(previous);
        // Away from the window as the user goes to another, so that no
        // check of the box left holds the focus.
        window->setFocus(Qt::ActiveWindowFocusReason);
        return walk;
    }
};

TEST_F(EnterReachesOk, FromTheFirstBoxOfEveryWindowTheMenusOpen) {
    QStringList swept, leftOut;
    forEachScreen([&](QWidget* screen, const QString& what) {
        activate(screen);
        const Controls controls = controlsOf(screen);
        if (!controls.firstBox) {
            leftOut << what + ": no box";
        } else if (controls.okOrSave.isEmpty()) {
            leftOut << what + ": no Ok or Save";
        } else if (enterPressesOk(screen)) {
            leftOut << what + ": Enter presses its Ok from every box";
        } else {
            const EnterWalk walk = walkFrom(screen, controls.firstBox, controls.count);
            const std::string path = (what + ": " + walk.path.join(" > ")).toStdString();
            if (!walk.boxes.isEmpty()) {
                leftOut << what + ": a box's check asks first: \"" + walk.boxes.first() + "\"";
            } else if (walk.closed) {
                leftOut << what + ": Enter takes the row chosen and closes the window";
            } else if (walk.intoLines) {
                leftOut << what + ": Enter goes into its lines, from cell to cell";
            } else {
                swept << what;
                EXPECT_EQ(walk.opened, QStringList()) << path;
                EXPECT_TRUE(walk.end && controls.okOrSave.contains(walk.end)) << path;
            }
        }
        if (!qobject_cast<QMdiSubWindow*>(screen->parentWidget()) && screen->window() != window)
            screen->window()->close();
    });
    EXPECT_GT(swept.size(), 100);
    std::cout << "Swept " << swept.size() << ": " << swept.join(", ").toStdString() << "\nLeft out "
              << leftOut.size() << ":\n  " << leftOut.join("\n  ").toStdString() << std::endl;
}

// The dialogs the counter bill opens by its keys: the customer's master
// (Alt+W, then its New), the return (Alt+U) and the payment (F11 or F12 on a
// cash bill, made here with the bill as its caller as the save makes it).
// Each is walked as it opens over the bill; the return's walk goes from its
// party into its lines, where Enter moves from cell to cell.
TEST_F(EnterReachesOk, FromTheFirstBoxOfTheDialogsTheCounterOpens) {
    using sales::counter::FrmSalCounterTP;
    auto* bill = qobject_cast<FrmSalCounterTP*>(
        window->OpenScreen(QStringLiteral("FrmSalCounterTP"), {1}, true));
    ASSERT_NE(bill, nullptr);
    activate(bill);
    QStringList walked;
    const auto walkDialog = [&](QDialog& dialog) {
        SCOPED_TRACE(dialog.objectName().toStdString());
        const auto closeAfter = qScopeGuard([&dialog] { dialog.reject(); });
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        settle();
        // The customer's master opens on its list: its New starts the entry.
        if (auto* master = qobject_cast<sales::counter::FrmCNTMst*>(&dialog)) {
            QTest::keyClick(master->focusWidget() ? master->focusWidget() : master, Qt::Key_N,
                            Qt::AltModifier);
            settle();
        }
        const Controls controls = controlsOf(&dialog);
        if (!controls.firstBox || controls.okOrSave.isEmpty()) {
            ADD_FAILURE() << "no box or no Ok or Save";
            return;
        }
        const EnterWalk walk = walkFrom(&dialog, controls.firstBox, controls.count);
        const std::string path = walk.path.join(" > ").toStdString();
        walked << dialog.objectName() + ": " + walk.path.join(" > ");
        // The return's Enter goes from its party into its lines.
        if (walk.intoLines) return;
        EXPECT_EQ(walk.boxes, QStringList()) << path;
        EXPECT_EQ(walk.opened, QStringList()) << path;
        EXPECT_TRUE(walk.end && controls.okOrSave.contains(walk.end)) << path;
    };
    sales::counter::FrmCNTMst::setResponder(walkDialog);
    sales::returns::FrmRFS::setResponder(walkDialog);
    const AnswerEveryBox anyBox;
    const struct {
        QWidget* to;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{bill->TxtParty, Qt::Key_W, Qt::AltModifier},
                {bill->TxtParty, Qt::Key_U, Qt::AltModifier}};
    for (const auto& k : keys) {
        activate(bill);
        k.to->setFocus(Qt::TabFocusReason);
        settle();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, k.key, k.modifiers);
        settle();
    }
    sales::counter::frmPayMode payment(*bill, bill);
    walkDialog(payment);
    sales::counter::FrmCNTMst::setResponder({});
    sales::returns::FrmRFS::setResponder({});
    EXPECT_EQ(walked.size(), 3);
    std::cout << walked.join("\n").toStdString() << std::endl;
}

}  // namespace
