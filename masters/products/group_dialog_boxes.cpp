#include "masters/products/group_dialog_boxes.h"

#include <QWidget>

#include "platform/msgbox.h"

namespace products {

void TellGroupFault(const QString& text, QWidget* field) {
    platform::MsgBox(text, platform::vbInformation, QStringLiteral("Validation message"));
    if (field) field->setFocus();
}

// Nothing of the group was stored: the save's transaction was rolled back.
void TellGroupSaveFailure(const platform::db::DbError& error) {
    platform::ErrorBox(QStringLiteral("(Saving) ") + error.description + QLatin1Char(' ') +
                           QString::number(error.number) + QLatin1Char(' ') + error.source,
                       platform::vbExclamation, QStringLiteral("Informative message"));
}

}  // namespace products
