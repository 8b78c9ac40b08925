#pragma once
// Registers the common-window billing screen by name, a new instance at each
// opening (its opener sets intDecide).

namespace sales::variants {

void RegisterCommonWindowScreens();

}  // namespace sales::variants
