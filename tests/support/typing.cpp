/*
 * Drives widgets with simulated keys, mouse and wheel as a user would. Keys go to whatever
 * keyboardOwner finds at that moment, and pending events are processed after an action so that the
 * next one meets its effects. With no owner, typing ends quietly.
 */
#include "support/typing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

namespace testing_support {

namespace {

// Where a key goes: an open popup takes the keyboard from the window.
QWidget* keyboardOwner() {
    // A popup with no focused child takes the key itself.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

}  // namespace

void TypeAtScannerSpeed(const QString& text) {
    for (const QChar ch : text) {
        // Looked up again for each character, because the one before may have moved the focus or
        // opened a popup.
        QWidget* owner = keyboardOwner();
        if (!owner) return;
        QTest::keyClick(owner, ch.toLatin1());
        QCoreApplication::processEvents();
    }
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* owner = keyboardOwner();
    if (!owner) return;
    QTest::keyClick(owner, key, modifiers);
    QCoreApplication::processEvents();
}

void ChooseInList(QComboBox* list, int row, ChooseBy by) {
    list->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    if (by == ChooseBy::Wheel) {
        // A list that dropped open as it took the focus is closed first; the
        // wheel then turns the closed list item by item.
        list->hidePopup();
        // At most as many turns as the list has items, so a list that does not react cannot loop
        // forever.
        for (int steps = list->count(); steps > 0 && list->currentIndex() != row; --steps) {
            // One wheel notch is 120; a negative turn moves down the list.
            const QPoint delta(0, list->currentIndex() < row ? -120 : 120);
            const QPointF at(list->rect().center());
            QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), delta, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(list, &wheel);
            QCoreApplication::processEvents();
        }
        return;
    }
    // The focus may already have dropped the list open.
    if (!list->view()->isVisible()) list->showPopup();
    QAbstractItemView* view = list->view();
    if (by == ChooseBy::Mouse) {
        const QRect item = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    } else {
        for (int steps = list->count(); steps > 0 && view->currentIndex().row() != row; --steps)
            QTest::keyClick(view, view->currentIndex().row() < row ? Qt::Key_Down : Qt::Key_Up);
        // The arrow keys move the highlight in the open list; Return makes that row the choice.
        QTest::keyClick(view, Qt::Key_Return);
    }
    QCoreApplication::processEvents();
}

}  // namespace testing_support
