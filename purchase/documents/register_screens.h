#pragma once
// Registers the purchase document screens with the screen registry.

namespace purchase::documents {

void RegisterScreens();

}  // namespace purchase::documents
