#pragma once

namespace purchase::variants {

// The purchase with MRP screen, by name; no menu opens it.
void RegisterPurMRPScreen();

}  // namespace purchase::variants
