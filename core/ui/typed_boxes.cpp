#include "core/ui/typed_boxes.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>

namespace core {

namespace {

constexpr char kChanged[] = "changedByUser";
constexpr char kRefused[] = "refusedOnLeaving";
constexpr char kShown[] = "shownText";
constexpr char kTracked[] = "userChangesTracked";

// A line edit's own modified flag is the user's change: typing and pasting
// set it, every text the screen writes clears it. A list's is kept beside
// it, for a list's completion rewrites its edit as the user types.
void markChanged(QComboBox* list) {
    list->setProperty(kChanged, true);
    list->setProperty(kRefused, false);
}

bool changeMarked(const QWidget* box) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(box)) return edit->isModified();
    return box->property(kChanged).toBool();
}

void clearChange(QWidget* box) {
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->setModified(false);
    else
        box->setProperty(kChanged, false);
    box->setProperty(kRefused, false);
}

// What the box holds, as compared with what it held when settled: a list's
// item with its text, so that another item reading alike is a change.
QString contentOf(const QWidget* box) {
    if (const auto* list = qobject_cast<const QComboBox*>(box))
        return list->currentText() + QChar(0x1f) + QString::number(list->currentIndex());
    if (const auto* edit = qobject_cast<const QLineEdit*>(box)) return edit->text();
    return {};
}

// A refusal noted as a press on a save button took the focus lasts until
// that press is over: the click it ends, if any, has taken it by then; a
// press released off the button leaves nothing for a later save. A press
// whose release its box took is over when the window system hands the
// program the next press: that press finds no refusal of its own.
class RefusalExpiry : public QObject {
  public:
    explicit RefusalExpiry(QWidget* box) : box_(box) { qApp->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress && !watched->isWidgetType()) {
            expire();
            return false;
        }
        // A shortcut's key may reach the widgets only as its override.
        if (type != QEvent::MouseButtonRelease && type != QEvent::KeyPress &&
            type != QEvent::ShortcutOverride)
            return false;
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { expire(); });
        return false;
    }

  private:
    void expire() {
        qApp->removeEventFilter(this);
        if (box_) box_->setProperty(kRefused, false);
        deleteLater();
    }

    QPointer<QWidget> box_;
};

}  // namespace

void TrackUserChanges(QLineEdit* box) {
    box->setProperty(kTracked, true);
    QObject::connect(box, &QLineEdit::textEdited, box,
                     [box] { box->setProperty(kRefused, false); });
    // A text the screen writes is what the box shows from then on.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (!box->isModified()) box->setProperty(kShown, box->text());
    });
}

void TrackUserChanges(QComboBox* list) {
    list->setProperty(kTracked, true);
    QObject::connect(list, &QComboBox::activated, list, [list] { markChanged(list); });
    if (QLineEdit* edit = list->lineEdit())
        QObject::connect(edit, &QLineEdit::textEdited, list, [list] { markChanged(list); });
}

bool ChangedByUser(const QWidget* box) {
    if (!box || !changeMarked(box)) return false;
    if (!box->property(kTracked).toBool()) return true;
    const QVariant shown = box->property(kShown);
    return !shown.isValid() || shown.toString() != contentOf(box);
}

void SettleBoxes(std::initializer_list<QWidget*> boxes) {
    for (QWidget* box : boxes)
        if (box) {
            clearChange(box);
            // What a figure box was settled with is read back as the screen
            // wrote it (TakeBoxFigure); a watched box also compares with it.
            box->setProperty(kShown, contentOf(box));
        }
}

void EmptyBox(QLineEdit* box) {
    box->setText(QString());
}

// Whether the box still holds the text the screen last settled in it.
static bool holdsSettledText(const QLineEdit* box) {
    const QVariant shown = box->property(kShown);
    return shown.isValid() && shown.toString() == box->text();
}

bool TakeBoxFigure(QLineEdit* box, FigureRule rule) {
    if (holdsSettledText(box) || TakeTypedFigure(box->text(), rule)) return true;
    box->setFocus();
    return false;
}

double BoxFigure(const QLineEdit* box) {
    return holdsSettledText(box) ? ReadNumberText(box->text()).value
                                 : ReadTypedNumber(box->text()).value;
}

void PassDeclined(QWidget* box) {
    if (box) clearChange(box);
}

void NoteRefusedOnLeaving(QWidget* box) {
    box->setProperty(kRefused, true);
    new RefusalExpiry(box);
}

bool TakeRefusalOnLeaving(QWidget* box) {
    const bool refused = box->property(kRefused).toBool();
    box->setProperty(kRefused, false);
    return refused;
}

}  // namespace core
