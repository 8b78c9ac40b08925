#pragma once
// "Edit / Delete Passward": the prompt in which a user types the company's
// edit/delete password before a saved document is changed or deleted. OK
// hides it so that the caller can read the typed text; closed otherwise, it
// hands over the empty text.

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace login {

class frmEdtDelPass : public QDialog {
    Q_OBJECT

  public:
    explicit frmEdtDelPass(QWidget* parent = nullptr);

    QLineEdit* txtPassword = nullptr;
    QLabel* lblLabels1 = nullptr;  // "lblLabels(1)"
    QPushButton* cmdOK = nullptr;
    QLabel* Picture1 = nullptr;

    // Shows the prompt modally and returns the typed password: the text of
    // txtPassword after OK, the empty text when it was closed without OK.
    QString AskPassword();

    // Whoever answers the prompt instead of the user (tests): it gets the
    // prompt, may type into txtPassword and press cmdOK or close it; the
    // prompt is then not shown. An empty function restores the real prompt.
    using Responder = std::function<void(frmEdtDelPass&)>;
    static void setResponder(Responder responder);
};

}  // namespace login
