#pragma once
// A box's check runs on what the user typed in it, never on a text the
// screen wrote: a box passed with Tab or Enter as it was changes nothing
// (no party looked up again by its name, no source document copied again
// over the lines typed since). A text counts as typed until its check
// accepts it, so that a refused one is checked again when the box is left
// again or the document is saved.

#include <QList>
#include <QPointer>
#include <QtGlobal>
#include <functional>
#include <initializer_list>
#include <optional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace core {

// The mouse press under way: its time stamp (0 until its press event is
// seen) and the window it was made in (a widget's or the system's).
struct MousePress {
    bool down = false;
    quint64 stamp = 0;
    QPointer<QObject> window;
};

// The copies a screen's source boxes (an order, a note, a challan) make of
// another document's lines. A copy made by a mouse press stops the save
// that follows with no key or mouse press of the user between: a click on
// Save leaves the source box, whose check copies, and the save would go on
// at once with lines the user never saw.
class SourceCopies {
  public:
    SourceCopies();
    // Runs a source box's check: a copy it makes is unseen when a mouse
    // press started the check, whatever the user answered on the way.
    bool runCheck(const std::function<bool()>& check);
    void made();
    int count() const { return count_; }
    // Whether the last copy, made by a mouse press, has had no key or mouse
    // press of the user since; asked once, so that the next save goes on.
    bool takeUnseen();

  private:
    int count_ = 0;
    bool unseen_ = false;
    quint64 pressesAtCopy_ = 0;
    MousePress started_;
    std::optional<bool> startedByMouse_;
};

// A box of a screen whose check runs on what the user typed.
struct TypedBox {
    QLineEdit* box;  // the line typed in (a list's edit, or none when pending tells it)
    QWidget* field;  // the control that keeps the focus while the box is refused
    std::function<bool()> check;
    // Whether a text waits for the check; without it, whether the user
    // changed the box (ChangedByUser). (A list's completion rewrites its
    // edit as the user types, so a list tells it by its text against the
    // item the document holds, ListShowsItem, or by ChangedByUser of the
    // list watched with TrackUserChanges.)
    std::function<bool()> pending = {};
    // For a box that copies another document's lines in: the screen's
    // copies. A copy its check makes at a save, or one the user has not
    // acted on since, stops the save, so that he sees the lines before they
    // are saved.
    SourceCopies* copies = nullptr;
};

// Runs the check when a text waits for it; true when none waits or the
// check accepted it, which settles the box (SettleBoxes).
bool CheckTyped(const TypedBox& typed);

// Runs the check of a box being left whatever it holds, for a screen
// whose boxes check every leaving; an accepted text waits for no further
// check (a save settling the boxes passes it).
bool CheckBoxLeft(const TypedBox& typed);

// As CheckBoxLeft; a refusal as a click on one of the save buttons takes
// the focus is the save's own, as in CheckLeftTyped.
bool CheckBoxLeft(const TypedBox& typed, std::initializer_list<const QWidget*> saveButtons);

// Runs the check of a box being left; a refusal as a click on one of the
// save buttons takes the focus is the save's own, which that click starts
// without asking again.
bool CheckLeftTyped(const TypedBox& typed, std::initializer_list<const QWidget*> saveButtons);

// Before a save: a text typed and not yet checked (the focus still in its
// box when the save is asked by a key) is checked as leaving the box would
// check it, so that the document saved is the one the boxes show; false,
// with the focus in the box, when one was refused or copied lines in, or
// its copy is still unseen. A box refused as a click on Save left it
// stops the save that click starts without asking again. refused, when
// given, tells whether a box refused its text (it has said why), rather
// than a copy stopping the save.
bool SettleTypedBoxes(const QList<TypedBox>& boxes, bool* refused = nullptr);

// Whether the list's text is that of an item carrying the id (for 0: a
// blank list).
bool ListShowsItem(const QComboBox* list, qint64 id);

// An item chosen in an editable list (the mouse, the keys, the wheel) is
// checked at once, as the list left would be, so that the document holds
// it whichever control has the focus when it is saved; a refused one
// keeps the focus in the list.
void CheckChosenItem(QComboBox* list, const std::function<bool()>& check);

}  // namespace core
