#include "reports/common/selected_name.h"

#include <QComboBox>

#include "platform/msgbox.h"
#include "platform/ui/tags.h"

namespace reports {

bool ValidateSelectedName(QComboBox* box, const NameLookUp& lookUp, const QString& notFound) {
    const QString name = box->currentText();
    if (name.trimmed().isEmpty()) {
        platform::SetTag(box, QString());
        return true;
    }
    platform::db::Result read;
    const qint32 id = lookUp(name, &read);
    if (!read) platform::ErrorBox(read.error().description, platform::vbInformation);
    platform::SetTag(box, QString::number(id));
    if (id != 0) return true;
    platform::MsgBox(notFound, platform::vbInformation, QStringLiteral("Validation Message"));
    return false;
}

}  // namespace reports
