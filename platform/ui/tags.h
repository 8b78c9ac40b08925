#pragma once
// A control's tag: a free text that screens give a control and shared routines
// read ("NOENTER", "VAL" ...). Kept as the dynamic property "tag".

#include <QString>

class QWidget;

namespace platform {

// The control's tag; the empty text when it has none (or for no control).
QString Tag(const QWidget* control);
void SetTag(QWidget* control, const QString& tag);

}  // namespace platform
