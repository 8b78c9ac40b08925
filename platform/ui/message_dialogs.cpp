#include "platform/ui/message_dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>

namespace platform {
namespace {

QMessageBox::Icon iconFor(int style) {
    switch (iconOf(style)) {
        case vbCritical:
            return QMessageBox::Critical;
        case vbQuestion:
            return QMessageBox::Question;
        case vbExclamation:
            return QMessageBox::Warning;
        case vbInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

struct ButtonMap {
    QMessageBox::StandardButton button;
    int answer;
};

QList<ButtonMap> buttonsFor(int style) {
    switch (buttonsOf(style)) {
        case vbOKCancel:
            return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
        case vbAbortRetryIgnore:
            return {{QMessageBox::Abort, vbAbort},
                    {QMessageBox::Retry, vbRetry},
                    {QMessageBox::Ignore, vbIgnore}};
        case vbYesNoCancel:
            return {{QMessageBox::Yes, vbYes},
                    {QMessageBox::No, vbNo},
                    {QMessageBox::Cancel, vbCancel}};
        case vbYesNo:
            return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
        case vbRetryCancel:
            return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
        default:
            return {{QMessageBox::Ok, vbOK}};
    }
}

// Messages break their lines with carriage returns, alone or before a line
// feed; the dialog breaks lines at line feeds only.
QString shownText(QString prompt) {
    return prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Where the keyboard was when a box was asked for: the window, its child
// window in front and the control with the focus. The box closed, they get
// it back, so that no other window takes the keys the user types next; what
// the asking code does after the box (a refusal putting the cursor back)
// comes later and still wins.
class KeyboardPlace {
  public:
    KeyboardPlace()
        : window_(QApplication::activeWindow()),
          control_(QApplication::focusWidget()),
          child_(childWindowInFront()) {}

    void giveBack() const {
        if (child_ && child_->isVisible() && child_->mdiArea() &&
            child_->mdiArea()->activeSubWindow() != child_)
            child_->mdiArea()->setActiveSubWindow(child_);
        if (window_ && window_->isVisible() && QApplication::activeWindow() != window_)
            window_->activateWindow();
        if (control_ && control_->isVisible() && control_->isEnabled() &&
            control_->window() == window_ && QApplication::focusWidget() != control_)
            control_->setFocus(Qt::ActiveWindowFocusReason);
    }

  private:
    QMdiSubWindow* childWindowInFront() const {
        for (QWidget* w = control_; w; w = w->parentWidget())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub;
        if (!window_) return nullptr;
        auto* area = window_->findChild<QMdiArea*>();
        return area ? area->activeSubWindow() : nullptr;
    }

    QPointer<QWidget> window_;
    QPointer<QWidget> control_;
    QPointer<QMdiSubWindow> child_;
};

}  // namespace

int TitleBarAllowance() {
    return 120;
}

std::unique_ptr<QMessageBox> MakeMessageBox(const BoxRequest& request, QWidget* parent) {
    auto box =
        std::make_unique<QMessageBox>(iconFor(request.style), request.title,
                                      shownText(request.prompt), QMessageBox::NoButton, parent);
    const auto buttons = buttonsFor(request.style);
    for (const auto& b : buttons) box->addButton(b.button);
    const int defaultIndex = (request.style & vbDefaultButton2) ? 1 : 0;
    if (defaultIndex < buttons.size()) box->setDefaultButton(buttons[defaultIndex].button);
    // A message box sizes itself by its text alone; a spacer across its grid
    // keeps it as wide as its title needs.
    const int titleWidth =
        QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(request.title) +
        TitleBarAllowance();
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

namespace {

BoxAnswer askInput(const BoxRequest& request, QWidget* parent) {
    bool ok = false;
    const QString text = QInputDialog::getText(
        parent, request.title, shownText(request.prompt),
        request.password ? QLineEdit::Password : QLineEdit::Normal, request.defaultText, &ok);
    return {ok ? vbOK : vbCancel, ok ? text : QString()};
}

BoxAnswer askMessage(const BoxRequest& request, QWidget* parent) {
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(request, parent);
    const auto buttons = buttonsFor(request.style);
    const auto clicked = static_cast<QMessageBox::StandardButton>(box->exec());
    for (const auto& b : buttons)
        if (b.button == clicked) return {b.answer, {}};
    return {buttons.size() > 1 ? vbCancel : vbOK, {}};
}

}  // namespace

BoxAnswer ShowBoxDialog(const BoxRequest& request) {
    const KeyboardPlace asked;
    QWidget* parent = QApplication::activeWindow();
    const BoxAnswer answer =
        request.kind == BoxRequest::Input ? askInput(request, parent) : askMessage(request, parent);
    asked.giveBack();
    return answer;
}

void InstallMessageDialogs() {
    setBoxResponder(ShowBoxDialog);
}

}  // namespace platform
