#pragma once

namespace accounts::registers {

// The registers and bill-wise reports, by the names the menu opens them.
void RegisterScreens();

}  // namespace accounts::registers
