#pragma once
// Registers the screens of the trade sales folder with the screen registry.

namespace sales::trade {

void RegisterScreens();

}  // namespace sales::trade
