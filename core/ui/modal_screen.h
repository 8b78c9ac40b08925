#pragma once
// Shows a screen of the registry modally, as a print or report window is
// shown over the screen that asked for it.

#include <QString>
#include <functional>

class QWidget;

namespace core {

// False when no screen of that name is registered. `prepare`, when given,
// sets the screen's public members before it is shown.
bool ShowScreenModal(const QString& name, QWidget* owner,
                     const std::function<void(QWidget*)>& prepare = {});

}  // namespace core
