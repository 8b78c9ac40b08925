/*
 * Copies the entry of each registered screen by value, then empties the registry on destruction
 * and registers the copies again, which undoes additions, removals and replacements alike.
 */
#include "support/screen_registrations.h"

namespace testing_support {

KeptScreenRegistrations::KeptScreenRegistrations() {
    for (const QString& name : core::RegisteredScreens())
        kept_.append({name, *core::FindScreen(name)});
}

KeptScreenRegistrations::~KeptScreenRegistrations() {
    for (const QString& name : core::RegisteredScreens()) core::UnregisterScreen(name);
    for (const auto& [name, entry] : kept_)
        core::RegisterScreen(name, entry.factory, entry.newInstanceEachTime);
}

}  // namespace testing_support
