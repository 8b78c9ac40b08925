/*
 * Puts a scripted responder in place of the platform's own for as long as the object lives. Every
 * request goes through respond, either straight to answerNext or there by way of a real
 * QMessageBox, so both ways share one queue of answers and one list of requests. Message and input
 * boxes draw on that same queue, so a test scripts them in the order they will come up.
 */
#include "support/box_recorder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <utility>

namespace testing_support {

// The old responder is read before the body replaces it. The lambda holds this, so the object must
// stay where it is.
BoxRecorder::BoxRecorder() : previous_(platform::boxResponder()) {
    platform::setBoxResponder([this](const platform::BoxRequest& r) { return respond(r); });
}

// Recorders that overlap must end in reverse order, or an older responder is put back too early.
BoxRecorder::~BoxRecorder() {
    platform::setBoxResponder(previous_);
    EXPECT_TRUE(answers_.isEmpty()) << answers_.size() << " scripted box answer(s) were not used";
}

BoxRecorder& BoxRecorder::answer(int button) {
    answers_.append(platform::BoxAnswer{button, {}});
    return *this;
}

BoxRecorder& BoxRecorder::type(const QString& text) {
    // Empty text becomes vbCancel, so an OK with nothing typed cannot be scripted here.
    answers_.append(
        platform::BoxAnswer{text.isEmpty() ? platform::vbCancel : platform::vbOK, text});
    return *this;
}

BoxRecorder& BoxRecorder::whileNextBoxIsOpen(std::function<void()> action) {
    whileOpen_ = std::move(action);
    return *this;
}

BoxRecorder& BoxRecorder::asWindows() {
    asWindows_ = true;
    return *this;
}

const platform::BoxRequest& BoxRecorder::last() const {
    static const platform::BoxRequest none;
    EXPECT_FALSE(boxes_.isEmpty()) << "no box was shown";
    return boxes_.isEmpty() ? none : boxes_.last();
}

// Unused answers are dropped without failing the test; a waiting action and the window mode stay.
void BoxRecorder::clear() {
    answers_.clear();
    boxes_.clear();
}

platform::BoxAnswer BoxRecorder::respond(const platform::BoxRequest& request) {
    return asWindows_ ? answerAsWindow(request) : answerNext(request);
}

platform::BoxAnswer BoxRecorder::answerAsWindow(const platform::BoxRequest& request) {
    const QPointer<QWidget> asking = QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, request.title, request.prompt);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QApplication::setActiveWindow(&box);
    const platform::BoxAnswer answer = answerNext(request);
    box.hide();
    // The timer is bound to the asking window, so it does not fire once that window is destroyed.
    if (asking)
        QTimer::singleShot(0, asking, [asking] {
            // The box's own going comes first.
            QCoreApplication::processEvents();
            if (asking && asking->isVisible()) QApplication::setActiveWindow(asking);
        });
    return answer;
}

platform::BoxAnswer BoxRecorder::answerNext(const platform::BoxRequest& request) {
    boxes_.append(request);
    // The action is taken out before it runs, so a box it opens does not run it again. Such an
    // inner box also takes its answer before the outer one.
    if (whileOpen_) std::exchange(whileOpen_, nullptr)();
    if (answers_.isEmpty()) {
        ADD_FAILURE() << "unexpected box \"" << request.prompt.toStdString() << "\" titled \""
                      << request.title.toStdString() << "\"";
        // The failure does not stop the test, so the asking code still needs an answer to go on
        // with.
        return {platform::vbCancel, {}};
    }
    return answers_.takeFirst();
}

}  // namespace testing_support
