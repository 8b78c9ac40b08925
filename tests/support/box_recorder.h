#pragma once
// Answers message and input boxes in tests: each box takes the next scripted
// answer and is recorded; a box with no answer left fails the test, and so
// does an answer that no box took.

#include <QList>
#include <QString>
#include <functional>

#include "platform/msgbox.h"

namespace testing_support {

class BoxRecorder {
  public:
    BoxRecorder();
    ~BoxRecorder();
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    // The answer to the next message box (vbOK, vbYes, vbNo ...).
    BoxRecorder& answer(int button);
    // The text typed into the next input box (empty for cancel).
    BoxRecorder& type(const QString& text);
    // Runs the action while the next box is open, before it is answered, as
    // a timer of the program would run while the user reads the box.
    BoxRecorder& whileNextBoxIsOpen(std::function<void()> action);
    // From now on each box is also a window, as on a desktop: it takes the
    // activation from the window it was asked from, and once answered gives
    // it back when the events are next processed, after the asking code has
    // gone on, as a window manager activates the window below a closed box.
    BoxRecorder& asWindows();

    const QList<platform::BoxRequest>& boxes() const { return boxes_; }
    // The last box shown; fails the test when none was.
    const platform::BoxRequest& last() const;
    int remaining() const { return answers_.size(); }
    void clear();

  private:
    platform::BoxAnswer respond(const platform::BoxRequest& request);
    platform::BoxAnswer answerNext(const platform::BoxRequest& request);
    platform::BoxAnswer answerAsWindow(const platform::BoxRequest& request);
    platform::BoxResponder previous_;
    QList<platform::BoxAnswer> answers_;
    std::function<void()> whileOpen_;
    bool asWindows_ = false;
    QList<platform::BoxRequest> boxes_;
};

}  // namespace testing_support
