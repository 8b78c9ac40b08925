#pragma once

namespace opening {

// Registers the opening stock window with the screen registry.
void RegisterScreens();

}  // namespace opening
