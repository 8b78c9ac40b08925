#pragma once
// The program's main window, for what must act on it or open a window over
// it (the login's menu rights, dialogs, screens opened from below).

class QMainWindow;

namespace core {

// The main window of the moment; null before start-up shows it and after it
// is gone.
QMainWindow* MainWindow();
void SetMainWindow(QMainWindow* window);

}  // namespace core
