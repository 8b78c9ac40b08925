/*
 * Guards a run: the folder is asked about first, and only when another program holds it does the
 * box appear and the caller get true, meaning stop.
 */
#include "utilities/ui/folder_lock_refusal.h"

#include <QString>

#include "platform/files.h"
#include "platform/msgbox.h"

namespace utilities::ui {

void ShowFolderHeldBox() {
    platform::MsgBox(QStringLiteral("Someone else on network is working on same data. Close the "
                                    "program on every other computer and try again."),
                     platform::vbInformation, QStringLiteral("Informative message"));
}

bool RefusedWhileOthersWork() {
    if (!platform::files::OtherProgramHoldsFolder()) return false;
    ShowFolderHeldBox();
    return true;
}

}  // namespace utilities::ui
