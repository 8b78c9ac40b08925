#pragma once
// Puts the account screens into the screen registry under their names; the
// program calls it once at start.

namespace account_masters {

void RegisterScreens();

}  // namespace account_masters
