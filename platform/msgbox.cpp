#include "platform/msgbox.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace platform {
namespace {

BoxResponder g_responder;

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

BoxAnswer showDialog(const BoxRequest& request) {
    QWidget* parent = QApplication::activeWindow();
    if (request.kind == BoxRequest::Input) {
        bool ok = false;
        const QString text = QInputDialog::getText(
            parent, request.title, shownText(request.prompt),
            request.password ? QLineEdit::Password : QLineEdit::Normal, request.defaultText, &ok);
        return {ok ? vbOK : vbCancel, ok ? text : QString()};
    }
    QMessageBox box(iconFor(request.style), request.title, shownText(request.prompt),
                    QMessageBox::NoButton, parent);
    const auto buttons = buttonsFor(request.style);
    for (const auto& b : buttons) box.addButton(b.button);
    const int defaultIndex = (request.style & vbDefaultButton2) ? 1 : 0;
    if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex].button);
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& b : buttons)
        if (b.button == clicked) return {b.answer, {}};
    return {buttons.size() > 1 ? vbCancel : vbOK, {}};
}

BoxAnswer respond(const BoxRequest& request) {
    return g_responder ? g_responder(request) : showDialog(request);
}

}  // namespace

void setBoxResponder(BoxResponder responder) {
    g_responder = std::move(responder);
}

BoxResponder boxResponder() {
    return g_responder;
}

QString applicationTitle() {
    return QStringLiteral("Orvane24");
}

int MsgBox(const QString& prompt, int style, const QString& title) {
    BoxRequest request;
    request.prompt = prompt;
    request.style = style;
    request.title = title.isEmpty() ? applicationTitle() : title;
    return respond(request).button;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    BoxRequest request;
    request.kind = BoxRequest::Input;
    request.prompt = prompt;
    request.title = title.isEmpty() ? applicationTitle() : title;
    request.defaultText = defaultText;
    return respond(request).text;
}

QString PasswordBox(const QString& prompt, const QString& title) {
    BoxRequest request;
    request.kind = BoxRequest::Input;
    request.prompt = prompt;
    request.title = title.isEmpty() ? applicationTitle() : title;
    request.password = true;
    return respond(request).text;
}

}  // namespace platform
