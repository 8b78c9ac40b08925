#pragma once
// A shop's start in the program as its owner meets it: the program started
// on an empty program folder, the company saved on the Company Information
// screen it opens with, then its first year chosen and the built-in user
// logged in through the main window's menu. Make a ProgramFolder (without
// databases) first; the boxes on the way are answered here.

#include <QString>
#include <memory>

class QWidget;

namespace login {
class MDIOrvane24;
}

namespace testing_support {

// The program started and the company of that name saved; window holds the
// main window (1366 pixels wide, as the shops' screens are).
void StartWithNewCompany(std::unique_ptr<login::MDIOrvane24>& window, const QString& name);

// The company's first year chosen and the user logged in.
void LogInFirstYear(login::MDIOrvane24& window);

// The main window's visible child screen of that name, or nullptr.
QWidget* ShownScreen(const login::MDIOrvane24& window, const QString& name);

}  // namespace testing_support
