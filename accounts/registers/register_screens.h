#pragma once

namespace accounts::registers {

// Registers the register dialogs by the names the menu uses.
void RegisterScreens();

}  // namespace accounts::registers
