#pragma once
// The boxes of every layer shown as Qt dialogs: QMessageBox for a message,
// QInputDialog for an input or password box, over the active window.

#include <memory>

#include "platform/msgbox.h"

class QMessageBox;
class QWidget;

namespace platform {

// The message box of a request, ready to be shown: its icon, buttons and
// default button, and wide enough for its whole title, which the title bar
// would otherwise cut to a few letters.
std::unique_ptr<QMessageBox> MakeMessageBox(const BoxRequest& request, QWidget* parent = nullptr);

// The room a window's title bar takes besides the title's text: its icon and
// its buttons.
int TitleBarAllowance();

// The responder that shows real dialogs; the program installs it at start.
BoxAnswer ShowBoxDialog(const BoxRequest& request);
void InstallMessageDialogs();

}  // namespace platform
