#include "core/ui/typed_check.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

#include "core/ui/identity_row.h"
#include "core/ui/typed_boxes.h"
#include "platform/ui/focus_frame.h"

namespace core {

namespace {

bool Shown(const QObject* window) {
    if (const auto* widget = qobject_cast<const QWidget*>(window)) return widget->isVisible();
    const auto* system = qobject_cast<const QWindow*>(window);
    return system && system->isVisible();
}

// Counts the user's presses: keys, the wheel and mouse buttons. One mouse
// press counts once, though it may reach the filter more than once (its
// window, then the widget, with one time stamp), and starts where it moves
// the focus: the box it leaves is told before the widget pressed gets the
// press. A press whose release was lost with its window is over.
class PressCounter : public QObject {
  public:
    quint64 presses = 0;
    MousePress mouse() const { return mouse_; }
    bool mouseDown() const { return mouse_.down && Shown(mouse_.window); }
    void resume(const MousePress& press) { mouse_ = press; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Wheel:
                ++presses;
                break;
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride:
                ++presses;
                mouse_.down = false;  // a release lost to a closed window ends here
                break;
            case QEvent::FocusOut:
                if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason &&
                    !mouseDown())
                    pressed(watched, 0);
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                mousePressed(watched, static_cast<QMouseEvent*>(event)->timestamp());
                break;
            case QEvent::MouseButtonRelease:
                mouse_.down = false;
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    MousePress mouse_;
    // A press begun by the focus it moved has no stamp yet: the first press
    // event is its own.
    void mousePressed(QObject* watched, quint64 stamp) {
        if (mouseDown() && (mouse_.stamp == 0 || mouse_.stamp == stamp))
            mouse_.stamp = stamp;
        else
            pressed(watched, stamp);
    }
    void pressed(QObject* watched, quint64 stamp) {
        ++presses;
        auto* widget = qobject_cast<QWidget*>(watched);
        mouse_ = {true, stamp, widget ? widget->window() : watched};
    }
};

// A text the check accepted and left as typed is the box's from then on; a
// check that wrote the box, or passed a declined copy, has settled it.
void settleAccepted(QWidget* box) {
    if (ChangedByUser(box)) SettleBoxes({box});
}

// Made with the first screen that copies, it lives as long as the program.
PressCounter& Presses() {
    static QPointer<PressCounter> counter;
    if (!counter) {
        counter = new PressCounter;
        counter->setParent(qApp);
        qApp->installEventFilter(counter);
    }
    return *counter;
}

}  // namespace

SourceCopies::SourceCopies() {
    Presses();
}

bool SourceCopies::runCheck(const std::function<bool()>& check) {
    started_ = Presses().mouse();
    startedByMouse_ = Presses().mouseDown();
    const bool accepted = check();
    startedByMouse_.reset();
    return accepted;
}

void SourceCopies::made() {
    ++count_;
    // Only a press of the mouse leaves a box and asks for the save at once
    // (its release clicks the button pressed); a key that leaves a box is
    // followed by another to save. A question the check asked, answered,
    // is not the user seeing the lines: the press that started the check
    // goes on to click Save.
    unseen_ = startedByMouse_.value_or(Presses().mouseDown());
    if (startedByMouse_.value_or(false)) Presses().resume(started_);
    pressesAtCopy_ = Presses().presses;
}

bool SourceCopies::takeUnseen() {
    const bool unseen = unseen_ && Presses().presses == pressesAtCopy_;
    unseen_ = false;
    return unseen;
}

bool CheckTyped(const TypedBox& typed) {
    const bool waits = typed.pending ? typed.pending() : ChangedByUser(typed.box);
    if (!waits) return true;
    const bool accepted = typed.copies ? typed.copies->runCheck(typed.check) : typed.check();
    if (!accepted) return false;
    settleAccepted(typed.box);
    return true;
}

bool CheckBoxLeft(const TypedBox& typed) {
    if (!typed.check()) return false;
    settleAccepted(typed.box);
    return true;
}

namespace {

// A box's check as it is left; a refusal met as the focus goes to one of
// the save buttons is noted as that save's own.
bool checkLeftFor(const TypedBox& typed, std::initializer_list<const QWidget*> saveButtons,
                  bool (*check)(const TypedBox&)) {
    const bool toSave = FocusIsOnOneOf(saveButtons);
    if (check(typed)) return true;
    if (toSave) NoteRefusedOnLeaving(typed.field);
    return false;
}

}  // namespace

bool CheckBoxLeft(const TypedBox& typed, std::initializer_list<const QWidget*> saveButtons) {
    return checkLeftFor(typed, saveButtons, [](const TypedBox& t) { return CheckBoxLeft(t); });
}

bool CheckLeftTyped(const TypedBox& typed, std::initializer_list<const QWidget*> saveButtons) {
    return checkLeftFor(typed, saveButtons, &CheckTyped);
}

namespace {

// The save stops at the box, which takes the keyboard, unless its check
// gave the keyboard to another window (a master opened to add what was
// typed): pulling it back would put the document over that window.
bool stopAt(const TypedBox& typed, bool* refused, bool byRefusal) {
    if (refused) *refused = byRefusal;
    if (!platform::FocusGoesToOtherWindow(typed.field)) typed.field->setFocus();
    return false;
}

}  // namespace

bool SettleTypedBoxes(const QList<TypedBox>& boxes, bool* refused) {
    if (refused) *refused = false;
    for (const TypedBox& typed : boxes) {
        if (TakeRefusalOnLeaving(typed.field)) return stopAt(typed, refused, true);
        const int copied = typed.copies ? typed.copies->count() : 0;
        const bool accepted = CheckTyped(typed);
        const bool copiedNow = typed.copies && typed.copies->count() != copied;
        const bool unseen = typed.copies && typed.copies->takeUnseen();
        if (accepted && !copiedNow && !unseen) continue;
        return stopAt(typed, refused, !accepted);
    }
    return true;
}

bool ListShowsItem(const QComboBox* list, qint64 id) {
    const QString text = list->currentText();
    if (id <= 0) return text.isEmpty();
    for (int i = 0; i < list->count(); ++i)
        if (list->itemData(i).toLongLong() == id && list->itemText(i) == text) return true;
    return false;
}

void CheckChosenItem(QComboBox* list, const std::function<bool()>& check) {
    if (check())
        settleAccepted(list->lineEdit());
    else
        list->setFocus();
}

}  // namespace core
