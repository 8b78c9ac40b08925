#include "reports/common/selected_name.h"

#include <QComboBox>

#include "core/ui/item_combos.h"
#include "platform/msgbox.h"
#include "platform/ui/tags.h"

namespace reports {

bool ValidateSelectedName(QComboBox* box, const NameLookUp& lookUp, const QString& notFound) {
    const QString name = box->currentText();
    if (name.trimmed().isEmpty()) {
        platform::SetTag(box, QString());
        return true;
    }
    // An entry chosen in the list is taken by its id (two names may read
    // alike); a name typed is looked up.
    platform::db::Result read;
    const qint32 id =
        core::ChosenItemId(box, [&](const QString& typed) { return lookUp(typed, &read); });
    if (!read) platform::ErrorBox(read.error().description, platform::vbInformation);
    platform::SetTag(box, QString::number(id));
    if (id != 0) return true;
    platform::MsgBox(notFound, platform::vbInformation, QStringLiteral("Validation Message"));
    return false;
}

}  // namespace reports
