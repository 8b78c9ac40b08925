#pragma once
// The program's main window, for what must act on it or open a window over
// it (the login's menu rights, dialogs, screens opened from below).

#include <QString>

class QMainWindow;

namespace core {

// The main window of the moment; null before start-up shows it and after it
// is gone.
QMainWindow* MainWindow();
void SetMainWindow(QMainWindow* window);

// The name of the screen the user works in: a dialog or window of its own
// in front, else the active child window of the main window; empty when
// there is none.
QString ActiveScreenName();

}  // namespace core
