/*
 * Keeps a control's tag in a Qt dynamic property; without a control, reading gives empty text and
 * writing does nothing.
 */
#include "platform/ui/tags.h"

#include <QVariant>
#include <QWidget>

namespace platform {

namespace {
const char* const kTagProperty = "tag";
}

QString Tag(const QWidget* control) {
    return control ? control->property(kTagProperty).toString() : QString();
}

void SetTag(QWidget* control, const QString& tag) {
    if (control) control->setProperty(kTagProperty, tag);
}

}  // namespace platform
