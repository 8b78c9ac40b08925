#pragma once
// The scheme and incentive screens the main window opens by name.

namespace schemes::ui {

void RegisterScreens();

}  // namespace schemes::ui
