#pragma once
// Shows a screen of the registry modally, as a print or report window is
// shown over the screen that asked for it.

#include <QString>

class QWidget;

namespace sales::trade {

// False when no screen of that name is registered.
bool ShowScreenModal(const QString& name, QWidget* owner);

}  // namespace sales::trade
