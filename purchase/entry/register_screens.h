#pragma once

namespace purchase {

// Registers the purchase screens with the screen registry.
void RegisterScreens();

}  // namespace purchase
