// Every text box of every window inside the main window meets Alt as a shop
// types it: Alt and a letter that neither the window nor a menu takes, Alt
// and a digit, and Alt, Shift and a letter type nothing; a menu opened by
// its letter from the box, with a code nobody has typed in it, is no leaving
// of the box: the box is told nothing, no check asks anything, and the box
// has the keyboard again once the menu is closed.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTabBar>
#include <QTest>

#include "login/MDIOrvane24.h"
#include "support/box_recorder.h"
#include "support/every_screen.h"
#include "support/marked_letter.h"

// Named: the road tests are built as one unit.
namespace every_box_alt_keys {
namespace {

using testing_support::MarkedLetter;

// Every letter a control of the window marks, shown or not.
QSet<QChar> lettersOfWindow(QWidget* screen) {
    QSet<QChar> letters;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            letters << MarkedLetter(button->text());
        if (auto* label = qobject_cast<QLabel*>(w)) letters << MarkedLetter(label->text());
        if (auto* box = qobject_cast<QGroupBox*>(w)) letters << MarkedLetter(box->title());
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i) letters << MarkedLetter(tabs->tabText(i));
    }
    return letters;
}

// The first of the keys whose letter nobody marks.
QChar freeOf(const QString& keys, const QSet<QChar>& taken) {
    for (QChar c : keys)
        if (!taken.contains(c)) return c;
    return {};
}

// The control that holds the focus for a text box: the box, or the list or
// spin box it is the edit of.
QWidget* holderOf(QLineEdit* edit) {
    if (auto* combo = qobject_cast<QComboBox*>(edit->parentWidget())) return combo;
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(edit->parentWidget())) return spin;
    return edit;
}

bool holdsFocus(QWidget* holder) {
    QWidget* focused = QApplication::focusWidget();
    return focused && (focused == holder || holder->isAncestorOf(focused));
}

class EveryBoxAltKeys : public testing_support::EveryScreenTest {
  protected:
    void settleAll() {
        settle();
        // A menu closes by Escape; a box's list dropped open on entry is
        // closed as a click elsewhere closes it (its Escape may close the
        // window).
        if (QWidget* popup = QApplication::activePopupWidget()) {
            if (qobject_cast<QMenu*>(popup))
                QTest::keyClick(popup, Qt::Key_Escape);
            else
                popup->close();
        }
        QMenuBar* bar = window->menuBar();
        if (bar->activeAction() || bar->hasFocus()) QTest::keyClick(bar, Qt::Key_Escape);
        settle();
        QApplication::setActiveWindow(window);
        settle();
    }
    void pressAlt(QChar key, Qt::KeyboardModifiers more = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key.unicode()),
                        Qt::AltModifier | more);
    }
    void checkBox(QLineEdit* edit, const QString& where);

    QChar letter_, digit_, menuLetter_;
    QAction* menu_ = nullptr;
};

void EveryBoxAltKeys::checkBox(QLineEdit* edit, const QString& where) {
    QWidget* holder = holderOf(edit);
    holder->setFocus(Qt::TabFocusReason);
    settleAll();
    // A box that passes the focus on as it gets it is not typed in.
    if (!holdsFocus(holder)) return;
    const QString text = edit->text();
    pressAlt(letter_);
    pressAlt(letter_, Qt::ShiftModifier);
    pressAlt(digit_);
    settle();
    EXPECT_EQ(edit->text(), text) << where.toStdString() << " Alt+" << letter_.toLatin1()
                                  << ", Alt+Shift+" << letter_.toLatin1() << ", Alt+"
                                  << digit_.toLatin1();
    settleAll();
    if (!holdsFocus(holder)) return;

    // A code nobody has, typed: leaving the box would check it.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("zz"));
    settle();
    if (!holdsFocus(holder) || QApplication::activePopupWidget()) {
        edit->setText(text);
        return;
    }
    int finished = 0;
    const QMetaObject::Connection counting =
        QObject::connect(edit, &QLineEdit::editingFinished, [&finished] { ++finished; });
    testing_support::BoxRecorder noBox;
    pressAlt(menuLetter_);
    settle();
    EXPECT_EQ(QApplication::activePopupWidget(), menu_->menu()) << where.toStdString();
    EXPECT_EQ(finished, 0) << where.toStdString() << " told it was left";
    EXPECT_TRUE(noBox.boxes().isEmpty()) << where.toStdString();
    settleAll();
    EXPECT_TRUE(holdsFocus(holder)) << where.toStdString() << " lost the keyboard";
    QObject::disconnect(counting);
    edit->setText(text);
}

TEST_F(EveryBoxAltKeys, TypeNothingAndAMenuOpenedIsNoLeaving) {
    QSet<QChar> menuLetters;
    for (QAction* top : window->menuBar()->actions()) menuLetters << MarkedLetter(top->text());
    int boxes = 0;
    forEachScreen([&](QWidget* screen, const QString& what) {
        QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
        if (!sub) return;  // a window of its own: the menus are not in reach
        window->mdiArea()->setActiveSubWindow(sub);
        const QSet<QChar> taken = lettersOfWindow(screen);
        letter_ = freeOf(QStringLiteral("QZJXKYVGBHFDPNWTROLCMAISEU"), taken + menuLetters);
        digit_ = freeOf(QStringLiteral("0123456789"), taken);
        menu_ = nullptr;
        for (QAction* top : window->menuBar()->actions())
            if (top->menu() && top->isVisible() && top->isEnabled() &&
                !taken.contains(MarkedLetter(top->text()))) {
                menu_ = top;
                break;
            }
        ASSERT_FALSE(letter_.isNull()) << what.toStdString();
        ASSERT_FALSE(digit_.isNull()) << what.toStdString();
        ASSERT_NE(menu_, nullptr) << what.toStdString();
        menuLetter_ = MarkedLetter(menu_->text());
        const QPointer<QWidget> kept(screen);
        for (QLineEdit* edit : screen->findChildren<QLineEdit*>()) {
            if (!kept || !sub || !sub->isVisible()) {
                ADD_FAILURE() << what.toStdString() << " closed by Alt";
                break;
            }
            if (edit->window() != screen->window() || !edit->isVisible() || !edit->isEnabled() ||
                edit->isReadOnly())
                continue;
            checkBox(edit, what + " " + holderOf(edit)->objectName());
            ++boxes;
        }
    });
    EXPECT_GT(boxes, 500);
}

}  // namespace
}  // namespace every_box_alt_keys
