#pragma once
// Registers the lending screens with the screen registry.

namespace stock::lending {

void RegisterScreens();

}  // namespace stock::lending
