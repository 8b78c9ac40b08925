#pragma once
// The character a key brings to a box's own check of typed characters (a
// box that takes figures only): none for a key without text, and none for
// Tab and Shift+Tab, which leave the box and never type into it.

#include <QKeyEvent>
#include <QString>

namespace core {

inline QString TypedCharacter(const QKeyEvent* key) {
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return {};
    return key->text();
}

}  // namespace core
