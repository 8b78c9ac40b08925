#include "utilities/ui/folder_lock_refusal.h"

#include <QString>

#include "platform/files.h"
#include "platform/msgbox.h"

namespace utilities::ui {

bool RefusedWhileOthersWork() {
    if (!platform::files::OtherProgramHoldsFolder()) return false;
    platform::MsgBox(QStringLiteral("Someone else on network is working on same data. Close the "
                                    "program on every other computer and try again."),
                     platform::vbInformation, QStringLiteral("Informative message"));
    return true;
}

}  // namespace utilities::ui
