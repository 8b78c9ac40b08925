#pragma once
// The printing screens the main window opens by name.

namespace printing::ui {

void RegisterScreens();

}  // namespace printing::ui
