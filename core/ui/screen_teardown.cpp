/*
 * Cuts the signal and event-filter ties from a screen's descendants, nested ones included, to it.
 */
#include "core/ui/screen_teardown.h"

#include <QObject>

namespace core {

void DetachControls(QObject* screen) {
    for (QObject* child : screen->findChildren<QObject*>()) {
        child->disconnect(screen);
        child->removeEventFilter(screen);
    }
}

}  // namespace core
