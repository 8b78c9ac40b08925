#pragma once
// Start-up: the paths, constants and connections the program starts with.

namespace login {

// Sets the working context, makes missing databases, shows the main window.
// False when the program cannot start (the reason has been shown).
bool Main();

}  // namespace login
