#pragma once
// Names a control as it is created, so tests and the form customisation find
// it by its object name: layout code stays one line per control.

#include <QString>

namespace platform {

template <typename Control>
Control* Named(const QString& name, Control* control) {
    control->setObjectName(name);
    return control;
}

template <typename Control>
Control* Named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

}  // namespace platform
