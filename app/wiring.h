#pragma once
// Wiring at the top: every folder's screens go into the screen registry and
// the shared dialogs are installed, once, before the program starts.

namespace app {

void WireProgram();

}  // namespace app
