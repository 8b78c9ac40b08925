/*
 * Answers two questions for a screen's event handling: whether the focused widget is among given
 * buttons, and whether a key was dealt with here, running the paging callbacks on the way.
 */
#include "core/ui/identity_row.h"

#include <QApplication>
#include <QKeyEvent>

namespace core {

bool FocusIsOnOneOf(std::initializer_list<const QWidget*> buttons) {
    // Null when no widget of the program has the focus; the test below then keeps a null button
    // from counting as a match.
    const QWidget* focus = QApplication::focusWidget();
    for (const QWidget* button : buttons)
        if (focus && focus == button) return true;
    return false;
}

bool PrefixBoxKey(const QKeyEvent* key, const std::function<void()>& up,
                  const std::function<void()>& down, bool dropsQuote) {
    if (key->key() == Qt::Key_PageUp) {
        up();
        return true;
    }
    if (key->key() == Qt::Key_PageDown) {
        down();
        return true;
    }
    return dropsQuote && key->text() == QLatin1String("'");
}

}  // namespace core
