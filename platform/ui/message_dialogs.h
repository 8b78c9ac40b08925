#pragma once
// The boxes of every layer shown as Qt dialogs: QMessageBox for a message,
// QInputDialog for an input or password box, over the active window.

#include "platform/msgbox.h"

namespace platform {

// The responder that shows real dialogs; the program installs it at start.
BoxAnswer ShowBoxDialog(const BoxRequest& request);
void InstallMessageDialogs();

}  // namespace platform
