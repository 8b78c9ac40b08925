// The access keys of the entry windows inside the main window: Alt and the
// underlined letter of a button presses that button, although the main
// window's menu bar has a menu of the same letter (&Schemes against &Save,
// &Customer Reports against &Cancel ...): the active window's own keys act
// first, the menu bar takes a letter only where the window has none. Every
// button with an access key of its own in the window is tried, on the cash
// bill, the purchase, the quotation and the receipt voucher. What a button
// does is not the point here: the test takes the buttons' work away and
// counts their presses (New excepted, which starts the new document whose
// buttons are tried next).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "login/MDIOrvane24.h"
#include "road_shop.h"
#include "x_input.h"

namespace road {

namespace {

constexpr int kPressMs = 1000;  // a button flashes before it is pressed

// The letter a text underlines, or 0.
int accessKeyOf(const QString& text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    return key.isEmpty() ? 0 : key[0].key();
}

// The shown, enabled buttons of the screen whose access key no other shown
// control of the screen (a button, or a label's buddy) shares.
QList<QAbstractButton*> ownKeyButtons(QWidget* screen) {
    QMap<int, int> uses;
    QList<QAbstractButton*> buttons;
    for (auto* button : screen->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(screen) && int(accessKeyOf(button->text())) != 0) {
            ++uses[accessKeyOf(button->text())];
            if (button->isEnabled()) buttons << button;
        }
    for (auto* label : screen->findChildren<QLabel*>())
        if (label->isVisibleTo(screen) && label->buddy()) ++uses[accessKeyOf(label->text())];
    QList<QAbstractButton*> own;
    for (QAbstractButton* button : buttons)
        if (uses.value(accessKeyOf(button->text())) == 1) own << button;
    return own;
}

class AccessKeys : public RoadShop {
  protected:
    // Each button's key, pressed with Alt in the screen: the button is
    // pressed once, and no menu of the menu bar opens. A window that opens
    // on no document has its buttons tried there, then its New button by its
    // key (which starts a new document, its question answered Yes), then
    // the buttons a new document enables.
    void expectEachButtonPressedByItsKey(QWidget* screen, const char* newButton = nullptr) {
        ASSERT_NE(screen, nullptr);
        ASSERT_NO_FATAL_FAILURE(keyboardIntoWindow(screen));
        QList<QAbstractButton*> tried;
        auto* startNew =
            newButton ? screen->findChild<QAbstractButton*>(QLatin1String(newButton)) : nullptr;
        if (newButton) ASSERT_NE(startNew, nullptr);
        for (QAbstractButton* button : ownKeyButtons(screen))
            if (button != startNew) tried << button;
        for (QAbstractButton* button : tried) expectPressedByItsKey(screen, button, false);
        EXPECT_TRUE(boxes->seen().isEmpty()) << boxes->report();
        if (!startNew) return;
        expectPressedByItsKey(screen, startNew, true);
        boxes->clear();
        for (QAbstractButton* button : ownKeyButtons(screen))
            if (!tried.contains(button) && button != startNew)
                expectPressedByItsKey(screen, button, false);
        EXPECT_TRUE(boxes->seen().isEmpty()) << boxes->report();
    }

    // A window that opens with nothing to type in holds no control with the
    // keyboard: the cashier clicks into its first box.
    void keyboardIntoWindow(QWidget* screen) {
        if (screenOf(focusedControl()) == screen) return;
        QLineEdit* box = nullptr;
        for (auto* edit : screen->findChildren<QLineEdit*>())
            if (!box && edit->isVisibleTo(screen) && edit->isEnabled()) box = edit;
        ASSERT_NE(box, nullptr);
        Click(box);
    }

    // Alt and the button's letter; the button's work is taken away unless
    // kept, and its presses are counted.
    void expectPressedByItsKey(QWidget* screen, QAbstractButton* button, bool keepWork) {
        const int letter = accessKeyOf(button->text());
        if (!keepWork) QObject::disconnect(button, nullptr, nullptr, nullptr);
        int presses = 0;
        const QMetaObject::Connection counting =
            QObject::connect(button, &QAbstractButton::clicked, [&presses] { ++presses; });
        PressKey(Qt::Key(letter), Qt::AltModifier);
        RunEventsUntil([&presses] { return presses > 0; }, kPressMs);
        Settle();  // a box the press asked has closed: the window comes back
        QObject::disconnect(counting);
        const QString menu = openedMenu();
        EXPECT_TRUE(presses == 1 && menu.isEmpty())
            << "Alt+" << char(letter) << " pressed \"" << button->text().toStdString() << "\" "
            << presses << " times" << (menu.isEmpty() ? "" : ", and the menu bar took it: ")
            << menu.toStdString();
        closeMenus();
        EXPECT_EQ(screenOf(focusedControl()), screen)
            << "after Alt+" << char(letter) << " the keyboard went to " << nameOf(focusedControl())
            << " of " << nameOf(screenOf(focusedControl()));
    }

    // The menu the menu bar opened, or the bar itself holding the keyboard;
    // empty when neither.
    QString openedMenu() const {
        QMenuBar* bar = window->menuBar();
        if (QAction* item = bar->activeAction()) return item->text();
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            return menu->title();
        return bar->hasFocus() ? QStringLiteral("the bar") : QString();
    }

    // A menu the key opened is closed again, so that the next key reaches
    // the window.
    void closeMenus() {
        for (int i = 0; i < 3 && !openedMenu().isEmpty(); ++i) PressKey(Qt::Key_Escape);
    }
};

TEST_F(AccessKeys, EachButtonOfTheEntryWindowsIsPressedByItsKey) {
    const struct {
        const char* name;
        const char* item;
        const char* newButton;
    } windows[] = {{"cash bill", "mnuSalCntrBill2", nullptr},
                   {"purchase", "mnuPurch2", "CmdNew"},
                   {"quotation", "mnuQtn1", "CmdNew"},
                   {"receipt voucher", "mnuRctVoc2", "cmdVchr(0)"}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        QWidget* screen = openByMenu(w.item);
        expectEachButtonPressedByItsKey(screen, w.newButton);
        boxes->clear();
        closeScreen(screen);
    }
}

// A list dropped open holds the keyboard, but the window's keys act from it
// as from the closed box: the cashier on the customer list saves by Alt+S
// or F12 on the cash bill (keys the window watches itself) and by F11 on
// the point of sale (a shortcut of the window). The list closes, the button
// is pressed once, no menu opens and the keyboard stays in the window.
TEST_F(AccessKeys, TheWindowsKeysActFromADroppedList) {
    const struct {
        const char* window;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* button;
    } cases[] = {{"mnuSalCntrBill2", Qt::Key_S, Qt::AltModifier, "CmdSave"},
                 {"mnuSalCntrBill2", Qt::Key_F12, Qt::NoModifier, "CmdsavePrint"},
                 {"FrmVXPOS", Qt::Key_F11, Qt::NoModifier, "CmdSaveNext"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " +
                     QKeySequence(c.key | c.modifiers).toString().toStdString());
        QWidget* screen =
            QByteArray(c.window).startsWith("mnu") ? openByMenu(c.window) : openByName(c.window);
        ASSERT_NE(screen, nullptr);
        auto* list = screen->findChild<QComboBox*>(QStringLiteral("CmbParty"));
        auto* button = screen->findChild<QAbstractButton*>(QLatin1String(c.button));
        ASSERT_TRUE(list && button);
        Click(list, QPoint(list->width() - 6, list->height() / 2));
        ASSERT_TRUE(list->view()->isVisible()) << "the list did not drop open";
        QObject::disconnect(button, nullptr, nullptr, nullptr);
        int presses = 0;
        QObject::connect(button, &QAbstractButton::clicked, [&presses] { ++presses; });
        PressKey(c.key, c.modifiers);
        RunEventsUntil([&presses] { return presses > 0; }, kPressMs);
        Settle();
        EXPECT_EQ(presses, 1);
        EXPECT_FALSE(list->view()->isVisible()) << "the list stayed open";
        EXPECT_EQ(openedMenu(), QString());
        closeMenus();
        EXPECT_EQ(screenOf(focusedControl()), screen)
            << "the keyboard went to " << nameOf(focusedControl());
        EXPECT_TRUE(boxes->seen().isEmpty()) << boxes->report();
        boxes->clear();
        if (list->view()->isVisible()) PressKey(Qt::Key_Escape);
        closeScreen(screen);
        boxes->clear();
    }
}

}  // namespace

// A window opened from the menus by keys (Alt+E, A, J: the journal) comes
// in front with the keyboard on one of its boxes, with no window open before
// it and with the cash bill open behind: what is typed next goes into the
// window, not into the menu bar nor the window behind.
TEST_F(AccessKeys, AWindowOpenedFromTheMenusByKeysHasTheKeyboard) {
    for (const bool behind : {false, true}) {
        SCOPED_TRACE(behind ? "the cash bill behind" : "no window open");
        QWidget* bill = behind ? openByMenu("mnuSalCntrBill2") : nullptr;
        PressKey(Qt::Key_E, Qt::AltModifier);
        PressKey(Qt::Key_A);
        PressKey(Qt::Key_J);
        Settle();
        QWidget* screen = activeScreen();
        ASSERT_NE(screen, nullptr) << "no window opened";
        ASSERT_NE(screen, bill) << "the journal did not open";
        EXPECT_EQ(openedMenu(), QString());
        closeMenus();
        EXPECT_EQ(screenOf(focusedControl()), screen)
            << "the keyboard went to " << nameOf(focusedControl()) << " of "
            << nameOf(screenOf(focusedControl()));
        closeScreen(screen);
        if (bill) closeScreen(bill);
        boxes->clear();
    }
}

namespace {

// The keyboard's holder, told apart from the window's own frame: a window
// that only has its frame focused takes no typing.
std::string holderOf(QWidget* control) {
    if (!control) return "nothing";
    if (qobject_cast<QMdiSubWindow*>(control))
        return "the frame of " + RoadShop::nameOf(RoadShop::screenOf(control));
    return RoadShop::nameOf(control) + " of " + RoadShop::nameOf(RoadShop::screenOf(control));
}

class MenuKeyboard : public RoadShop {
  protected:
    // The first key with Alt (a menu of the bar), the others alone.
    void pressKeys(std::initializer_list<Qt::Key> keys) {
        bool first = true;
        for (Qt::Key key : keys) {
            PressKey(key, first ? Qt::AltModifier : Qt::NoModifier);
            first = false;
        }
        Settle();
    }
    // A menu or the bar left holding the keyboard lets it go.
    void escapeMenus() {
        for (int i = 0;
             i < 3 && (window->menuBar()->activeAction() || QApplication::activePopupWidget() ||
                       window->menuBar()->hasFocus());
             ++i)
            PressKey(Qt::Key_Escape);
    }
};

// Opened from the menus by keys the window has the keyboard on the control
// it has when chosen by the mouse.
TEST_F(MenuKeyboard, KeysAndMouseOpenOnTheSameControl) {
    const struct {
        const char* item;
        std::initializer_list<Qt::Key> keys;
    } cases[] = {{"mnuSalCntrBill2", {Qt::Key_E, Qt::Key_S, Qt::Key_Return}},
                 {"mnuQtn1", {Qt::Key_E, Qt::Key_Q}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        QWidget* byMouse = openByMenu(c.item);
        ASSERT_NE(byMouse, nullptr);
        const std::string mouseHolder = holderOf(focusedControl());
        const QString name = byMouse->objectName();
        closeScreen(byMouse);
        boxes->clear();
        pressKeys(c.keys);
        QWidget* byKeys = activeScreen();
        ASSERT_NE(byKeys, nullptr);
        EXPECT_EQ(byKeys->objectName(), name);
        escapeMenus();
        EXPECT_FALSE(window->menuBar()->hasFocus());
        EXPECT_EQ(holderOf(focusedControl()), mouseHolder);
        closeScreen(byKeys);
        boxes->clear();
    }
}

// A window already open, chosen again from the menus by keys, comes in
// front with the keyboard on the control the user left it in.
TEST_F(MenuKeyboard, AWindowChosenAgainKeepsItsControl) {
    QWidget* quote = openByMenu("mnuQtn1");
    ASSERT_NE(quote, nullptr);
    QLineEdit* second = nullptr;
    int seen = 0;
    for (auto* edit : quote->findChildren<QLineEdit*>())
        if (edit->isVisibleTo(quote) && edit->isEnabled() && !edit->isReadOnly() &&
            !qobject_cast<QComboBox*>(edit->parentWidget()) && ++seen == 2)
            second = edit;
    ASSERT_NE(second, nullptr);
    Click(second);
    Settle();
    QWidget* left = focusedControl();
    ASSERT_EQ(screenOf(left), quote);
    ASSERT_NE(openByMenu("mnuSalCntrBill2"), nullptr);
    for (const bool byKeys : {true, false}) {
        SCOPED_TRACE(byKeys ? "by keys" : "by the mouse");
        if (byKeys)
            pressKeys({Qt::Key_E, Qt::Key_Q});
        else
            openByMenu("mnuQtn1");
        Settle();
        escapeMenus();
        EXPECT_EQ(activeScreen(), quote);
        EXPECT_EQ(holderOf(focusedControl()), holderOf(left));
        openByMenu("mnuSalCntrBill2");
    }
    boxes->clear();
}

// A window whose item asks a question first (Data Management), chosen by
// keys with another window behind: once the question is answered and the
// window is open, it has the keyboard as when chosen by the mouse.
TEST_F(MenuKeyboard, AWindowOpenedAfterAQuestionHasTheKeyboard) {
    QWidget* quote = openByMenu("mnuQtn1");
    ASSERT_NE(quote, nullptr);
    boxes->answerBoxesWith(Qt::Key_Y);
    QWidget* byMouse = openByMenu("mnuDatMng1");
    ASSERT_NE(byMouse, nullptr);
    ASSERT_EQ(byMouse->objectName(), QStringLiteral("frmDataMng"));
    const std::string mouseHolder = holderOf(focusedControl());
    closeScreen(byMouse);
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        pressKeys({Qt::Key_U, Qt::Key_A, Qt::Key_Return});
        RunEventsUntil(
            [&] {
                return activeScreen() && activeScreen() != quote &&
                       QApplication::activeWindow() == window.get();
            },
            3000);
        Settle();
        escapeMenus();
        QWidget* byKeys = activeScreen();
        ASSERT_NE(byKeys, quote) << boxes->report();
        EXPECT_EQ(byKeys->objectName(), QStringLiteral("frmDataMng"));
        EXPECT_FALSE(window->menuBar()->hasFocus());
        EXPECT_EQ(holderOf(focusedControl()), mouseHolder);
        closeScreen(byKeys);
    }
    EXPECT_EQ(boxes->seen().size(), 3) << boxes->report();
    boxes->clear();
}

// The Window menu's list, used by keys, brings the window chosen in front
// with the keyboard in it.
TEST_F(MenuKeyboard, TheWindowListByKeysGivesTheKeyboard) {
    QWidget* bill = openByMenu("mnuSalCntrBill2");
    QWidget* quote = openByMenu("mnuQtn1");
    ASSERT_TRUE(bill && quote);
    pressKeys({Qt::Key_W, Qt::Key_1});
    escapeMenus();
    EXPECT_EQ(activeScreen(), bill);
    EXPECT_EQ(screenOf(focusedControl()), bill) << holderOf(focusedControl());
    EXPECT_FALSE(qobject_cast<QMdiSubWindow*>(focusedControl())) << holderOf(focusedControl());
    boxes->clear();
}

}  // namespace

}  // namespace road
