// Every window the menus open, found from the main window's menu bar (each
// enabled item that opens a screen), swept by keys through the X server:
// Tab and Shift+Tab go round it, Enter from its first box reaches its Ok or
// Save, each of its access keys presses its control and a letter it lacks
// types nothing (window_sweep.h). A window the item opens as a dialog of
// its own is swept while it is open. The first window of each top menu
// whose letters reach it is chosen by keys (Alt and the letters, as the
// user does); the others by the item itself, to keep the time. The sweep
// is split into parts that run side by side; each part writes the windows
// it swept and the items it left out, with why.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <cstdio>

#include "login/MDIOrvane24.h"
#include "road_shop.h"
#include "window_sweep.h"
#include "x_input.h"

namespace road {

namespace {

constexpr int kParts = 4;

// An item of the menus and the menus above it, from the bar down.
struct MenuWindow {
    QAction* item = nullptr;
    QList<QAction*> chain;  // the menus' own actions, the bar's first
    QString path;           // "Reports > Ledger", as the user reads it
    QList<int> letters;     // the keys that reach it; empty when none do
};

int menuLetterOf(const QString& text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    return key.isEmpty() ? 0 : key[0].key();
}

// The letter of the action when no other shown action beside it shares it.
int ownLetter(QAction* action, const QList<QAction*>& beside) {
    const int letter = menuLetterOf(action->text());
    if (!letter) return 0;
    for (QAction* other : beside)
        if (other != action && other->isVisible() && menuLetterOf(other->text()) == letter)
            return 0;
    return letter;
}

void collect(const QList<QAction*>& actions, const MenuWindow& above, QList<MenuWindow>* windows,
             QStringList* leftOut) {
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible()) continue;
        MenuWindow here = above;
        here.path += (here.path.isEmpty() ? "" : " > ") + PlainText(action->text());
        const int letter = ownLetter(action, actions);
        if (!letter || (!above.chain.isEmpty() && above.letters.isEmpty()))
            here.letters.clear();
        else
            here.letters << letter;
        if (QMenu* menu = action->menu()) {
            here.chain << action;
            if (action->isEnabled()) collect(menu->actions(), here, windows, leftOut);
            continue;
        }
        here.item = action;
        if (action->property("screen").toString().isEmpty())
            *leftOut << here.path + QStringLiteral(": a command, opens no screen of its own");
        else if (!action->isEnabled())
            *leftOut << here.path + QStringLiteral(": disabled");
        else
            *windows << here;
    }
}

QList<MenuWindow> menuWindows(QMenuBar* bar, QStringList* leftOut) {
    QList<MenuWindow> windows;
    collect(bar->actions(), {}, &windows, leftOut);
    return windows;
}

class MenuSweep : public RoadShop, public ::testing::WithParamInterface<int> {
  protected:
    // The keys of the item, where it is the first of its top menu that its
    // letters reach.
    static QList<int> keysOf(const MenuWindow& w, QSet<QAction*>* topMenusByKeys) {
        if (w.letters.size() != w.chain.size() + 1 || topMenusByKeys->contains(w.chain.first()))
            return {};
        topMenusByKeys->insert(w.chain.first());
        return w.letters;
    }

    // Opens the item's window, sweeping it when it is a dialog of its own
    // (played while open); returns the screen it opened inside the main
    // window, else null.
    QWidget* open(const MenuWindow& w, const QList<int>& keys, bool* played) {
        QMdiSubWindow* before = window->mdiArea()->activeSubWindow();
        boxes->playNextDialog([this, &w, played](QWidget* dialog) {
            *played = true;
            boxes->answerQuestionsYes(false);
            sweep(dialog, w.path + QStringLiteral(" (its dialog)"));
        });
        // A question the item asks first (Data Management's) answered Yes.
        boxes->answerQuestionsYes(true);
        if (keys.isEmpty()) {
            w.item->trigger();
        } else {
            PressKey(Qt::Key(keys.first()), Qt::AltModifier);
            for (int letter : keys.mid(1)) PressKey(Qt::Key(letter));
        }
        Settle();
        boxes->answerQuestionsYes(false);
        boxes->playNextDialog(nullptr);
        // A window of its own, in front of the main window.
        QWidget* front = QApplication::activeWindow();
        if (front && front != window.get() && !QApplication::activeModalWidget()) return front;
        QMdiSubWindow* now = window->mdiArea()->activeSubWindow();
        if (!now || now == before) return nullptr;
        RunEventsUntil([&] { return QApplication::activeWindow() == window.get(); }, 2000);
        return now->widget();
    }

    void sweep(QWidget* root, const QString& path) {
        SCOPED_TRACE(path.toStdString());
        WindowSweep keys(root, window.get(), boxes.get());
        const bool started = keys.startNewDocument();
        boxes->clear();
        if (!keys.firstBox()) {
            notes << path + QStringLiteral(": no box to type in, not walked");
            return;
        }
        QString note = path + QStringLiteral(": swept") +
                       (started ? QStringLiteral(" on a new document") : QString());
        keys.expectTabGoesRound(false);
        keys.expectTabGoesRound(true);
        if (QAbstractButton* ok = keys.okOrSave()) {
            keys.expectEnterReachesOk(ok);
            note += QStringLiteral(", Enter to \"") + PlainText(ok->text()) + '"';
        } else {
            note += QStringLiteral(", no Ok or Save for Enter to reach");
        }
        keys.expectLackingLettersTypeNothing();
        keys.expectAccessKeysPress();
        if (!keys.stoppedBy().isEmpty())
            note += QStringLiteral("; walks ended by the window's own rule: ") +
                    keys.stoppedBy().join(QStringLiteral(" / "));
        notes << note;
    }

    // A window that left the program without the keyboard fails; the main
    // window takes it again, so that the windows after it are swept.
    void keyboardBackToTheProgram() {
        RunEventsUntil([] { return QApplication::activeWindow() != nullptr; }, 1000);
        if (QApplication::activeWindow()) return;
        ADD_FAILURE() << "no window of the program has the keyboard";
        window->activateWindow();
        RunEventsUntil([this] { return QApplication::activeWindow() == window.get(); }, 3000);
    }

    void closeWindow(QWidget* screen) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget()))
            delete sub;
        else if (screen->isWindow())
            screen->close();
        Settle();
    }

    QStringList notes;
};

TEST_P(MenuSweep, EveryWindowOfTheMenusByKeys) {
    QStringList leftOut;
    const QList<MenuWindow> windows = menuWindows(window->menuBar(), &leftOut);
    ASSERT_GT(windows.size(), 100);
    QSet<QAction*> topMenusByKeys;
    for (int i = 0; i < windows.size(); ++i) {
        const MenuWindow& w = windows[i];
        const QList<int> keys = keysOf(w, &topMenusByKeys);
        if (i % kParts != GetParam()) continue;
        SCOPED_TRACE(w.path.toStdString());
        boxes->clear();
        keyboardBackToTheProgram();
        bool played = false;
        QWidget* screen = open(w, keys, &played);
        const QString how = keys.isEmpty() ? QStringLiteral(" [item]") : QStringLiteral(" [keys]");
        if (screen) {
            const QString path = w.path + how + QStringLiteral(" ") + screen->objectName();
            sweep(screen, path);
            closeWindow(screen);
        } else if (played) {
            notes.last() += how;
        } else {
            notes << w.path + how + QStringLiteral(": opened no window; its boxes: ") +
                         boxes->texts().join(QStringLiteral(" / "));
        }
    }
    for (const QString& note : notes) std::printf("window: %s\n", qPrintable(note));
    if (GetParam() == 0)
        for (const QString& item : leftOut) std::printf("left out: %s\n", qPrintable(item));
    boxes->clear();
}

INSTANTIATE_TEST_SUITE_P(Part, MenuSweep, ::testing::Range(0, kParts));

}  // namespace

}  // namespace road
