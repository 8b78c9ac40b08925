#include "core/ui/typed_boxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVariant>

namespace core {

namespace {

constexpr char kChanged[] = "changedByUser";
constexpr char kRefused[] = "refusedText";

QVariant textOf(const QWidget* box) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(box)) return edit->text();
    if (const auto* list = qobject_cast<const QComboBox*>(box)) return list->currentText();
    return {};
}

void markChanged(QWidget* box) {
    box->setProperty(kChanged, true);
}

}  // namespace

void TrackUserChanges(QLineEdit* box) {
    QObject::connect(box, &QLineEdit::textEdited, box, [box] { markChanged(box); });
}

void TrackUserChanges(QComboBox* list) {
    QObject::connect(list, &QComboBox::activated, list, [list] { markChanged(list); });
    if (QLineEdit* edit = list->lineEdit())
        QObject::connect(edit, &QLineEdit::textEdited, list, [list] { markChanged(list); });
}

bool ChangedByUser(const QWidget* box) {
    return box && box->property(kChanged).toBool();
}

void SettleBoxes(std::initializer_list<QWidget*> boxes) {
    for (QWidget* box : boxes)
        if (box) {
            box->setProperty(kChanged, false);
            box->setProperty(kRefused, QVariant());
        }
}

void NoteRefused(QWidget* box) {
    box->setProperty(kRefused, textOf(box));
}

bool StillRefused(const QWidget* box) {
    const QVariant refused = box->property(kRefused);
    return ChangedByUser(box) && refused.isValid() && refused == textOf(box);
}

}  // namespace core
