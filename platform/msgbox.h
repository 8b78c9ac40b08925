#pragma once
// Message and input boxes, as the routines of every layer show them. Whoever
// answers them is installed from above: the program installs the Qt dialogs
// (platform/ui/message_dialogs.h) at start, a test installs a recorder that
// records every box and gives the answer it scripted.

#include <QString>
#include <functional>

namespace platform {

// Buttons and icons, combined by adding them.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
};

// Answers.
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

inline int buttonsOf(int style) {
    return style & 0x0f;
}
inline int iconOf(int style) {
    return style & 0x70;
}

struct BoxRequest {
    enum Kind { Message, Input };
    Kind kind = Message;
    QString prompt;
    QString title;
    int style = vbOKOnly;   // message boxes
    QString defaultText;    // input boxes
    bool password = false;  // input boxes that show '*'
};

struct BoxAnswer {
    int button = vbOK;  // message boxes
    QString text;       // input boxes; empty on cancel
};

// Whoever answers the boxes. With none installed a box is answered with its
// first button (an empty text for an input box) and only written to the log.
using BoxResponder = std::function<BoxAnswer(const BoxRequest&)>;
void setBoxResponder(BoxResponder responder);
BoxResponder boxResponder();

int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
// A box that reports a failure: shown as MsgBox shows it and also written to
// the failure log. (A critical box is always written there.)
int ErrorBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());
// An input box whose typed text is shown as '*'.
QString PasswordBox(const QString& prompt, const QString& title = QString());

// The standard title when none is given.
QString applicationTitle();

}  // namespace platform
