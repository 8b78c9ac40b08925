#pragma once
// Registers the single-mode point-of-sale screen by name, a new instance at
// each opening (its opener sets intDecide).

namespace sales::variants {

void RegisterPosScreens();

}  // namespace sales::variants
