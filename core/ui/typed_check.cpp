#include "core/ui/typed_check.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

namespace core {

namespace {

// Counts the user's presses: keys, the wheel and mouse buttons. One mouse
// press counts once, though it may reach the filter more than once (its
// window, then the widget), and starts where it moves the focus: the box
// it leaves is told before the widget pressed gets the press.
class PressCounter : public QObject {
  public:
    quint64 presses = 0;
    bool mouseDown() const { return mouseDown_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Wheel:
                ++presses;
                break;
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride:
                ++presses;
                mouseDown_ = false;  // a release lost to a closed window ends here
                break;
            case QEvent::FocusOut:
                if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
                    mousePressed();
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                mousePressed();
                break;
            case QEvent::MouseButtonRelease:
                mouseDown_ = false;
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool mouseDown_ = false;
    void mousePressed() {
        if (!mouseDown_) ++presses;
        mouseDown_ = true;
    }
};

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

void SourceCopies::made() {
    ++count_;
    // Only a press of the mouse leaves a box and asks for the save at once
    // (its release clicks the button pressed); a key that leaves a box is
    // followed by another to save.
    unseen_ = Presses().mouseDown();
    pressesAtCopy_ = Presses().presses;
}

bool SourceCopies::takeUnseen() {
    const bool unseen = unseen_ && Presses().presses == pressesAtCopy_;
    unseen_ = false;
    return unseen;
}

bool CheckTyped(const TypedBox& typed) {
    const bool waits = typed.pending ? typed.pending() : typed.box->isModified();
    if (!waits) return true;
    if (!typed.check()) return false;
    typed.box->setModified(false);
    return true;
}

bool SettleTypedBoxes(const QList<TypedBox>& boxes) {
    for (const TypedBox& typed : boxes) {
        const int copied = typed.copies ? typed.copies->count() : 0;
        const bool accepted = CheckTyped(typed);
        const bool copiedNow = typed.copies && typed.copies->count() != copied;
        const bool unseen = typed.copies && typed.copies->takeUnseen();
        if (accepted && !copiedNow && !unseen) continue;
        typed.field->setFocus();
        return false;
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
        list->lineEdit()->setModified(false);
    else
        list->setFocus();
}

}  // namespace core
