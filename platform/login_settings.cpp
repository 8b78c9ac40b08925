/*
 * Reads one password entry from the settings and removes it; both go through one key, so they
 * cannot diverge.
 */
#include "platform/login_settings.h"

#include "platform/settings.h"

namespace platform::settings {
namespace {

const QString kInitialSuPassword = QStringLiteral("Login/InitialSuPassword");

}  // namespace

QString initialSuPassword() {
    return value(kInitialSuPassword, QString()).toString();
}

void forgetInitialSuPassword() {
    remove(kInitialSuPassword);
}

}  // namespace platform::settings
