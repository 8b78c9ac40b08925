#pragma once
// Registers the screens of the trade sales folder with the screen registry.

namespace sales_trade {

void RegisterScreens();

}  // namespace sales_trade
