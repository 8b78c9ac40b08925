#pragma once
// Registers the rate utilities and the stock inquiries by name with the
// screen registry.

namespace stock_info {

void RegisterScreens();

}  // namespace stock_info
