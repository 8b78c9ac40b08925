#pragma once
// Whether the user changed a box since the screen last put or accepted what
// it holds: the one tell of every screen (the checks of typed boxes in
// typed_check.h ask it). A box passed without a change changes nothing: its
// leave check, which looks its text up again or copies a document in, runs
// only on a change. Typing, pasting and choosing an item of a list (mouse,
// keys, wheel) are changes; the screen's own writes are not, and for a box
// watched with TrackUserChanges a text typed back to what the box held when
// settled (or, for a code box, last written by the screen) is none either.

#include <initializer_list>

#include "core/typed_numbers.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace core {

// Watches the box for the user's changes: a list's choices, and what each
// box held when settled, so that a text typed back to it is no change. A
// line edit not watched tells a change by its own modified flag alone.
void TrackUserChanges(QLineEdit* box);
void TrackUserChanges(QComboBox* list);

// Whether the user changed the box since it was last settled and it now
// holds something else.
bool ChangedByUser(const QWidget* box);

// What the boxes now hold is the screen's: shown, accepted or cleared.
void SettleBoxes(std::initializer_list<QWidget*> boxes);

// The screen empties the box, as a text it writes: no change of the user's
// (a line edit's clear() is one, as an edit the user could undo).
void EmptyBox(QLineEdit* box);

// A figure box whose text is no longer what the screen last settled in it
// (SettleBoxes; for a tracked box, also the screen's last write) is read
// whole and held to the rule: a text refused shows the reader's box and
// keeps the focus in the box. A figure the screen put there (a stored or
// worked-out value) is never refused as if typed.
bool TakeBoxFigure(QLineEdit* box, FigureRule rule);
// The figure of such a box: read whole when it holds another text than the
// one settled (0 when refused), else read back as the screen wrote it.
double BoxFigure(const QLineEdit* box);

// The box's check declined what the user typed: the change is passed, but
// what the box last settled stays what it is compared with, so the same
// text typed again is a change again.
void PassDeclined(QWidget* box);

// The box's check refused what it holds as the focus left it for a save
// button. The save that click starts takes the refusal as its own and says
// nothing more; anything typed in the box, and the press ending without a
// click, drop it.
void NoteRefusedOnLeaving(QWidget* box);
bool TakeRefusalOnLeaving(QWidget* box);

}  // namespace core
