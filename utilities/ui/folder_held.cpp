/*
 * Shows one fixed information box asking the user to close the program on the other computers; it
 * tests nothing and returns nothing.
 */
#include "utilities/ui/folder_held.h"

#include <QString>

#include "platform/msgbox.h"

namespace utilities::ui {

void ShowFolderHeldBox() {
    platform::MsgBox(QStringLiteral("Someone else on network is working on same data. Close the "
                                    "program on every other computer and try again."),
                     platform::vbInformation, QStringLiteral("Informative message"));
}

}  // namespace utilities::ui
