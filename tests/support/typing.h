#pragma once
// Typing as a bar-code scanner or a fast typist does: one real key press and
// release per character, each sent to whatever has the keyboard at that
// moment (an open list's popup before the focused control), and the events
// each key queued handled before the next key, without waiting.

#include <QString>
#include <Qt>

class QComboBox;

namespace testing_support {

// Types the characters one after the other.
void TypeAtScannerSpeed(const QString& text);

// Presses one key (Enter, Tab, a function key ...) the same way.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Chooses the entry at row of a list as a user does: the list entered and
// dropped open, then the entry clicked with the mouse, or reached with the
// arrow keys and taken with Enter, or the closed list turned to it with the
// mouse wheel.
enum class ChooseBy { Mouse, Keys, Wheel };
void ChooseInList(QComboBox* list, int row, ChooseBy by);

}  // namespace testing_support
