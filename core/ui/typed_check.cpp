#include "core/ui/typed_check.h"

#include <QComboBox>
#include <QLineEdit>

namespace core {

bool CheckTyped(const TypedBox& typed) {
    const bool waits = typed.pending ? typed.pending() : typed.box->isModified();
    if (!waits) return true;
    if (!typed.check()) return false;
    typed.box->setModified(false);
    return true;
}

bool SettleTypedBoxes(const QList<TypedBox>& boxes) {
    for (const TypedBox& typed : boxes) {
        const int copied = typed.copies ? typed.copies() : 0;
        const bool accepted = CheckTyped(typed);
        if (accepted && (!typed.copies || typed.copies() == copied)) continue;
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
