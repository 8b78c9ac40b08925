#pragma once
// Registers the excess and shortage and physical stock screens with the screen
// registry.

namespace stock::adjustments {

void RegisterScreens();

}  // namespace stock::adjustments
