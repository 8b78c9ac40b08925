#pragma once
// Registers the report screens by name with the screen registry.

namespace reports {

void RegisterScreens();

}  // namespace reports
