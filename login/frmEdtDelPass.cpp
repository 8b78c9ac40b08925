/*
 * Builds a small modal password prompt and hands its text to the caller. AskPassword either runs
 * the dialog or passes it to an installed responder, and in both cases goes by the dialog's result
 * afterwards. The responder is shared by all prompts in the program.
 */
#include "login/frmEdtDelPass.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace login {

namespace {

// Kept inside a function so that it is constructed on first use, whatever the order in which other
// static objects start. It begins empty, which means the real dialog is shown.
frmEdtDelPass::Responder& responder() {
    static frmEdtDelPass::Responder answer;
    return answer;
}

}  // namespace

frmEdtDelPass::frmEdtDelPass(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmEdtDelPass"));
    setWindowTitle(QStringLiteral("Edit / Delete Passward"));
    setModal(true);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    lblLabels1 = new QLabel(QStringLiteral("&Password for edit / delete?"), this);
    lblLabels1->setObjectName(QStringLiteral("lblLabels(1)"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    lblLabels1->setBuddy(txtPassword);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);

    auto* entry = new QHBoxLayout;
    entry->addWidget(lblLabels1);
    entry->addWidget(txtPassword, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Picture1);
    layout->addLayout(entry);
    layout->addLayout(buttons);

    platform::InstallEnterAsTab(this);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    platform::SetTwipsGeometry(this, 3000, 3000, 5325, 2505);
}

QString frmEdtDelPass::AskPassword() {
    if (responder())
        responder()(*this);
    else
        exec();
    // A responder has to accept the dialog, for instance by clicking cmdOK; text typed without
    // that is dropped. The caller cannot tell a closed prompt from OK pressed on an empty box, as
    // both give the empty text.
    return result() == QDialog::Accepted ? txtPassword->text() : QString();
}

// Replaces the earlier responder for every later AskPassword call, so it stays in force until it
// is set again.
void frmEdtDelPass::setResponder(Responder answer) {
    responder() = std::move(answer);
}

}  // namespace login
