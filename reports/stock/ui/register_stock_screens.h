#pragma once
// Registers the stock report windows with the screen registry.

namespace reports::stock {

void RegisterStockScreens();

}  // namespace reports::stock
