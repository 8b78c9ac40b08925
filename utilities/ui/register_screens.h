#pragma once
// Registers the screens of the maintenance utilities under the names the
// main menu opens them by.

namespace utilities::ui {

void RegisterScreens();

}  // namespace utilities::ui
