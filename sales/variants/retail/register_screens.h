#pragma once
// Registers the four retail bill screens by name; no menu opens them.

namespace sales::retail {

void RegisterRetailScreens();

}  // namespace sales::retail
