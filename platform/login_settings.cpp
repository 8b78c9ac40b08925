#include "platform/login_settings.h"

#include "platform/settings.h"

namespace platform::settings {

QString initialSuPassword() {
    return value(QStringLiteral("Login/InitialSuPassword"), QString()).toString();
}

}  // namespace platform::settings
