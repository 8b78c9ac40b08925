#include "core/ui/typed_boxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVariant>

namespace core {

namespace {

constexpr char kChanged[] = "changedByUser";
constexpr char kRefused[] = "refusedOnLeaving";

void markChanged(QWidget* box) {
    box->setProperty(kChanged, true);
    box->setProperty(kRefused, false);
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
            box->setProperty(kRefused, false);
        }
}

void NoteRefusedOnLeaving(QWidget* box) {
    box->setProperty(kRefused, true);
}

bool TakeRefusalOnLeaving(QWidget* box) {
    const bool refused = box->property(kRefused).toBool();
    box->setProperty(kRefused, false);
    return refused;
}

}  // namespace core
