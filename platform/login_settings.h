#pragma once
// Settings of the login: the password the built-in user "su" starts with.

#include <QString>

namespace platform::settings {

// "Login/InitialSuPassword": the password given to "su" when the
// installation's settings row is first made; the empty text when not set.
// Read once: afterwards only the stored hash counts.
QString initialSuPassword();

// Takes "Login/InitialSuPassword" out of the settings file, so that the
// password does not stay there in the clear once its hash is stored.
void forgetInitialSuPassword();

}  // namespace platform::settings
