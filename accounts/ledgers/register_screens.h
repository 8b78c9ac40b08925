#pragma once
// Registers the ledger screens with the screen registry.

namespace accounts::ledgers {

void RegisterScreens();

}  // namespace accounts::ledgers
