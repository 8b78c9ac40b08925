#pragma once
// Registers the voucher screens with the screen registry.

namespace accounts {

void RegisterScreens();

}  // namespace accounts
