#pragma once

namespace stock::opening {

// Registers the opening stock window with the screen registry.
void RegisterScreens();

}  // namespace stock::opening
