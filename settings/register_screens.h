#pragma once
// Puts the company settings screens into the screen registry under their
// names; the program calls it once at start.

namespace settings {

void RegisterScreens();

}  // namespace settings
