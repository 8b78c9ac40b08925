#pragma once
// Registers the product masters' screens by name with the screen registry.

namespace products {

void RegisterScreens();

}  // namespace products
