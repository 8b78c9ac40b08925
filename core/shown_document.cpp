/*
 * Turns a flag worked out by the caller into a message box and a stop-or-go answer, keeping no
 * state itself.
 */
#include "core/shown_document.h"

#include <QString>

#include "platform/msgbox.h"

namespace core {

bool RefuseSaveOfShownDocument(bool shownNotEdited) {
    if (!shownNotEdited) return false;
    platform::MsgBox(QStringLiteral("This bill is already saved. Press Edit to change it."),
                     platform::vbInformation, QStringLiteral("Informative message"));
    return true;
}

}  // namespace core
