#pragma once
// The keys every window of the program owes a cashier who never takes the
// mouse, tried on one window (a screen inside the main window or a dialog
// of its own), every key sent through the X server:
// - Tab and Shift+Tab from its first box go round every shown, enabled
//   control and come back to it;
// - Enter from its first box reaches its Ok or Save within as many presses
//   as it has boxes and buttons, opening no other window on the way;
// - Alt and each letter the window underlines presses that control (a
//   label's letter takes the keyboard to its box); a letter it lacks opens
//   a menu or does nothing, and never types the letter into the box.
// A failure names the window and the path the keys took.

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>
#include <string>

class QAbstractButton;
class QWidget;

namespace road {

class BoxWatch;

class WindowSweep {
  public:
    // root: the screen or dialog; mainWindow: the program's main window,
    // whose menu bar's letters count; boxes: the test's watch.
    WindowSweep(QWidget* root, QWidget* mainWindow, BoxWatch* boxes);

    // The controls keys must reach, in the window's Tab order.
    QList<QWidget*> keyControls() const;
    // The first box (not a push button) in Tab order; null when none.
    QWidget* firstBox() const;
    // The Ok or Save that ends the window's Enter walk; null when it has
    // none.
    QAbstractButton* okOrSave() const;

    // Each check puts the keyboard on the first box first.
    void expectTabGoesRound(bool backwards);
    // ok: the button the walk must reach (okOrSave() when null).
    void expectEnterReachesOk(QAbstractButton* ok = nullptr);
    // Takes the work away from the window's buttons: the last check.
    void expectAccessKeysPress();
    void expectLackingLettersTypeNothing();

    // The keyboard onto the first box, as the user's click puts it there.
    bool keyboardToFirstBox();
    // A window that opens on no document starts a new one by its New
    // button; false when it has none enabled.
    bool startNewDocument();
    // What ended a walk before its end, by the window's own rule: the
    // texts of the boxes its checks asked, the lines that keep Enter.
    QStringList stoppedBy() const { return stoppedBy_; }

    static std::string namesOf(const QList<QWidget*>& controls);

  private:
    bool walkStarts();
    int openWindows() const;
    void escapeMenus();

    QWidget* root_;
    QWidget* main_;
    QStringList stoppedBy_;
    QList<QWidget*> passedOver_;
    BoxWatch* boxes_;
};

// Whether a walk's path reached the control: Tab reaches one option button
// of a group, the chosen one, and the arrow keys choose among them.
bool ReachedByTab(QWidget* control, const QList<QWidget*>& path);

// The caption as the user reads it: no access key marks.
QString PlainText(const QString& caption);

}  // namespace road
