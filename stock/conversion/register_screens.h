#pragma once
// Registers the conversion window with the screen registry.

namespace stock::conversion {

void RegisterScreens();

}  // namespace stock::conversion
