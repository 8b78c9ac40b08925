#pragma once

namespace purchase::pelor {

// FrmPurRetlPelor: a new screen at each opening, in the opener's mode. No
// menu item opens it.
void RegisterScreens();

}  // namespace purchase::pelor
