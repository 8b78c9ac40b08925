#pragma once

namespace purchase::variants {

// The basic purchase screens, by name; no menu opens them.
void RegisterBasicPurchaseScreens();

}  // namespace purchase::variants
