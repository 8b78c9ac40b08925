#pragma once
// The final accounts' screens in the screen registry.

namespace accounts::final_accounts {

void RegisterScreens();

}  // namespace accounts::final_accounts
