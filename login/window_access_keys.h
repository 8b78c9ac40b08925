#pragma once
// The access keys (Alt and a letter) inside the main window. Qt gives the
// menu bar's letters and those of the window the user works in the same
// standing, so that a clash opens a menu, or only moves the focus to the
// button; a shop that saves by Alt+S all day needs the window's own key to
// act. Here the active window's access key acts first: a button is pressed as
// a click presses it (a check box toggles, a radio button is chosen), a label
// gives the focus to its buddy, a group box to its first control (a group box
// with a check box toggles), a tab is shown. Only the visible and enabled
// controls of the active window count: the screen of the active child window,
// or a window of its own in front (a dialog). Two controls of one window with
// the same letter share it as Qt shares it: each press moves the focus on to
// the next of them. The menu bar is reached by its letter only where the
// window has no control of that letter, and always by Alt alone or F10,
// which does what Alt alone does. A letter that neither the window nor a menu
// takes types nothing.

#include <QList>
#include <QObject>

class QKeyEvent;
class QMainWindow;
class QMdiArea;
class QWidget;

namespace login {

class WindowAccessKeys : public QObject {
  public:
    // Watches the application's keys for as long as it lives (a child of
    // the window).
    WindowAccessKeys(QMainWindow* window, QMdiArea* area);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The window whose access keys count: the screen of the active child
    // window, or another window in front; null while a menu or list is
    // open or the menu bar has the keys.
    QWidget* keyWindow() const;
    bool handleAccessKey(QKeyEvent* key);
    bool reachMenuBar();

    QMainWindow* window_;
    QMdiArea* area_;
    // The time stamps of the keys acted on by their override, whose press
    // is still to come.
    QList<quint64> actedPresses_;
    // The letter acted on while its key is held down.
    int heldLetter_ = 0;
};

}  // namespace login
