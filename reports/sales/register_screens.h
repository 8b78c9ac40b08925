#pragma once
// Registers the sales analysis report screens with the screen registry.

namespace reports::sales {

void RegisterScreens();

}  // namespace reports::sales
