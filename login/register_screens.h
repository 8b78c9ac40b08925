#pragma once
// Puts the login and company screens into the screen registry under their
// names; the program calls it once at start.

namespace login {

void RegisterScreens();

}  // namespace login
