#include "support/typing.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

namespace testing_support {

namespace {

// Where a key goes: an open popup takes the keyboard from the window.
QWidget* keyboardOwner() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

}  // namespace

void TypeAtScannerSpeed(const QString& text) {
    for (const QChar ch : text) {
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

}  // namespace testing_support
