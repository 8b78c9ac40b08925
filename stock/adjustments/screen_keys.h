#pragma once
// Small helpers the stock adjustment screens share: the Enter key, a focus
// really leaving a control, and a named button.

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/ui/named.h"

namespace stock::adjustments {

inline bool IsEnterKey(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// A box or a dropped list takes the window's focus, not the control's.
inline bool FocusGoesAway(const QEvent* event) {
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

inline QPushButton* NamedButton(const char* name, const char* caption) {
    return platform::Named(new QPushButton(QLatin1String(caption)), name);
}

}  // namespace stock::adjustments
