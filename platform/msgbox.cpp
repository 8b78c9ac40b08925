/*
 * Turns each box call into a BoxRequest and hands it to one process-wide responder, whose answer
 * supplies the button or text returned. Failures are logged before the responder runs, so the log
 * entry exists while the box is still open. The responder must be installed before the first box
 * that needs a real answer.
 */
#include "platform/msgbox.h"

#include "platform/failure_log.h"

namespace platform {
namespace {

BoxResponder g_responder;

// Style 260 (vbYesNo + vbDefaultButton2) still yields vbYes: the mask leaves 4, so the
// default-button flag has no say here.
int firstButtonOf(int style) {
    switch (buttonsOf(style)) {
        case vbAbortRetryIgnore:
            return vbAbort;
        case vbYesNoCancel:
        case vbYesNo:
            return vbYes;
        case vbRetryCancel:
            return vbRetry;
        default:
            return vbOK;
    }
}

BoxAnswer respond(const BoxRequest& request) {
    if (g_responder) return g_responder(request);
    return {request.kind == BoxRequest::Message ? firstButtonOf(request.style) : vbCancel, {}};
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
    if (iconOf(style) == vbCritical) failure_log::logBox(request.title, request.prompt);
    return respond(request).button;
}

int ErrorBox(const QString& prompt, int style, const QString& title) {
    // MsgBox logs critical boxes itself, so only other icons are logged here: style 48 is written
    // here, style 16 there, each once.
    if (iconOf(style) != vbCritical)
        failure_log::logBox(title.isEmpty() ? applicationTitle() : title, prompt);
    return MsgBox(prompt, style, title);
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
