#include "box_watch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMap>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "platform/ui/message_dialogs.h"
#include "x_input.h"

namespace road {

namespace {

constexpr int kLookMs = 20;
constexpr int kAgainMs = 500;
constexpr int kStuckMs = 3000;

BoxWatch::Seen describe(QWidget* modal) {
    BoxWatch::Seen seen;
    seen.key = KeysOfTest();
    seen.kind = QString::fromLatin1(modal->metaObject()->className());
    seen.title = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        seen.text = box->text();
    else if (auto* input = qobject_cast<QInputDialog*>(modal))
        seen.text = input->labelText();
    return seen;
}

// What closing the box by its close button answers.
platform::BoxAnswer closedAnswer(const platform::BoxRequest& request) {
    if (request.kind == platform::BoxRequest::Input) return {platform::vbCancel, {}};
    switch (platform::buttonsOf(request.style)) {
        case platform::vbOKOnly:
            return {platform::vbOK, {}};
        case platform::vbYesNo:
            return {platform::vbNo, {}};
        default:
            return {platform::vbCancel, {}};
    }
}

}  // namespace

BoxWatch::BoxWatch() {
    previous_ = platform::boxResponder();
    platform::setBoxResponder([this](const platform::BoxRequest& request) { return ask(request); });
    timer_ = new QTimer(this);
    timer_->setInterval(kLookMs);
    connect(timer_, &QTimer::timeout, this, &BoxWatch::look);
    timer_->start();
}

BoxWatch::~BoxWatch() {
    platform::setBoxResponder(previous_);
}

platform::BoxAnswer BoxWatch::ask(const platform::BoxRequest& request) {
    if (++asked_ <= kLimit) return platform::ShowBoxDialog(request);
    ++unshown_;
    seen_.append({request.prompt, request.title, QStringLiteral("unshown"), KeysOfTest()});
    return closedAnswer(request);
}

void BoxWatch::look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    // The dialog the test plays in is the test's while it plays.
    if (modal == played_) {
        open_ = modal;
        return;
    }
    if (modal != open_) {
        open_ = modal;
        answered_ = false;
        openFor_.start();
        seen_.append(describe(modal));
    }
    if (play(modal)) return;
    // The answer, once the box has the keyboard; again after a while, as a
    // cashier presses a key again that did not take.
    if (modal->isActiveWindow() && (!answered_ || answeredFor_.elapsed() > kAgainMs)) {
        answered_ = true;
        answeredFor_.start();
        auto* box = qobject_cast<QMessageBox*>(modal);
        SendKey(!box                                    ? Qt::Key_Escape
                : yes_ && box->button(QMessageBox::Yes) ? Qt::Key_Y
                                                        : boxKey_);
        return;
    }
    if (openFor_.elapsed() < kStuckMs) return;
    seen_.last().stuck = true;
    ADD_FAILURE() << "a box its key did not close, closed by force: "
                  << seen_.last().kind.toStdString() << " \"" << seen_.last().title.toStdString()
                  << "\": " << seen_.last().text.toStdString();
    open_ = nullptr;
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

// Hands the dialog to the test's player once it has the keyboard; true
// once handed. The player runs from a timer of its own, so that the watch
// goes on answering the boxes opened meanwhile.
bool BoxWatch::play(QWidget* modal) {
    if (!player_ || qobject_cast<QMessageBox*>(modal) || !modal->isActiveWindow()) return false;
    played_ = modal;
    QTimer::singleShot(0, this, [this, player = std::move(player_), dialog = QPointer(modal)] {
        if (dialog) player(dialog);
        played_ = nullptr;
        // A dialog left open is answered from now on, as any other.
        open_ = dialog;
        answered_ = false;
        openFor_.start();
    });
    player_ = nullptr;
    return true;
}

QStringList BoxWatch::texts() const {
    QStringList texts;
    for (const Seen& s : seen_)
        if (s.kind == QLatin1String("QMessageBox") || s.kind == QLatin1String("unshown"))
            texts << s.text;
    return texts;
}

int BoxWatch::mostForOneKey() const {
    QMap<int, int> perKey;
    int most = 0;
    for (const Seen& s : seen_) most = qMax(most, ++perKey[s.key]);
    return most;
}

bool BoxWatch::anyStuck() const {
    for (const Seen& s : seen_)
        if (s.stuck) return true;
    return false;
}

void BoxWatch::clear() {
    seen_.clear();
    asked_ = 0;
    unshown_ = 0;
}

std::string BoxWatch::report() const {
    constexpr int kShown = 12;
    QString lines;
    for (const Seen& s : seen_.mid(0, kShown))
        lines += QStringLiteral("\n  after key %1: %2 \"%3\": %4%5")
                     .arg(QString::number(s.key), s.kind, s.title,
                          QString(s.text).replace(QLatin1Char('\n'), QLatin1String(" / ")),
                          s.stuck ? QStringLiteral(" (stuck)") : QString());
    if (seen_.size() > kShown)
        lines += QStringLiteral("\n  and %1 more").arg(seen_.size() - kShown);
    return lines.toStdString();
}

}  // namespace road
