#pragma once
// A new shop as its staff meet it: the company made on the Company
// Information screen the program opens with, its first year chosen and the
// built-in user logged in, twenty products with bar codes bought in one
// purchase, and the main window shown maximized on the test's own display,
// holding the keyboard.
// Windows open from its menus; the program's boxes are real and answered by
// keys (boxes), every key goes through the X server.

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <string>

#include "box_watch.h"
#include "support/program_folder.h"

#include <ostream>

class QMdiSubWindow;
class QWidget;

// Texts in a failure's message as they read.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace login {
class MDIOrvane24;
}

namespace platform {
class FlexGrid;
}

namespace road {

class RoadShop : public ::testing::Test {
  public:
    // Closes the screen's child window, as its close box does.
    static void closeScreen(QWidget* screen);

    // The active child window's screen.
    QWidget* activeScreen() const;
    // The control that has the keyboard: the combo box for its own inner
    // edit and its dropped list, the date picker for its inner edit.
    static QWidget* focusedControl();
    // A name to tell a control by in a failure.
    static std::string nameOf(const QWidget* control);
    // The screen whose child window holds the widget, else null.
    static QWidget* screenOf(QWidget* widget);

    // A click on the grid's cell, as the cashier puts the cursor there.
    static void clickCell(platform::FlexGrid* grid, int row, int col);

  protected:
    static constexpr int kCodes = 20;

    void SetUp() override;
    void TearDown() override;

    // The screen the menu item opens, once its window is shown, active and
    // holding the keyboard; null (and the test failed) otherwise.
    QWidget* openByMenu(const char* item);
    template <typename Screen>
    Screen* openByMenu(const char* item) {
        return qobject_cast<Screen*>(openByMenu(item));
    }
    // The same for a screen no menu item opens, opened by name as the main
    // window opens its screens.
    QWidget* openByName(const QString& name);

    // The company's cursor movement after a code ("", "0" or "1") and the
    // counter's commission column shown or hidden, as the settings windows
    // store them; windows opened afterwards read them.
    static void setCursorOption(const QString& option);
    static void showCommissionColumn(bool shown);
    // The product code style of the company's purchases.
    static void setCodeStyle(int style);

    testing_support::ProgramFolder folder{true};
    std::unique_ptr<login::MDIOrvane24> window;
    std::unique_ptr<BoxWatch> boxes;

  private:
    QWidget* shownScreen(QWidget* screen);
};

}  // namespace road
