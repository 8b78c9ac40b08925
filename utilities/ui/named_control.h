#pragma once
// A control made with its object name, the name tests find it by.

#include <QLatin1String>

namespace utilities::ui {

template <typename W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

}  // namespace utilities::ui
