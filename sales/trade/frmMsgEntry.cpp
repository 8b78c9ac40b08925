#include "sales/trade/frmMsgEntry.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/twips.h"
#include "sales/trade/message_records.h"

namespace sales::trade {

using platform::MsgBox;

frmMsgEntry::frmMsgEntry(const QString& msgId, QWidget* parent) : QDialog(parent) {
    buildControls();
    Form_Load(msgId);
}

void frmMsgEntry::buildControls() {
    setObjectName(QStringLiteral("frmMsgEntry"));
    setWindowTitle(QStringLiteral("Add/Edit Message Entry"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    txtCrd = new QPlainTextEdit(this);
    txtCrd->setObjectName(QStringLiteral("txtCrd"));
    txtCrd->setTabChangesFocus(true);
    lblCardId = new QLabel(this);
    lblCardId->setObjectName(QStringLiteral("lblCardId"));
    lblCardId->hide();
    const char* captions[] = {"&Save", "&Cancel"};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        Command1[i]->setAutoDefault(false);
    }
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Message :"), txtCrd);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(Command1[0], &QPushButton::clicked, this, &frmMsgEntry::SaveMsg);
    connect(Command1[1], &QPushButton::clicked, this, &QDialog::reject);
    platform::SetTwipsGeometry(this, 3200, 3500, 6000, 2800);
}

void frmMsgEntry::Form_Load(const QString& msgId) {
    lblCardId->setText(msgId);
    if (msgId.isEmpty()) return;
    MessageRow row;
    bool found = false;
    if (const auto read = ReadMessage(msgId.toInt(), &row, &found); !read) {
        core::ShowInfoError(QStringLiteral("(Reading) "), read.error());
        return;
    }
    if (found) txtCrd->setPlainText(row.msg);
}

void frmMsgEntry::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    txtCrd->setFocus();
}

void frmMsgEntry::SaveMsg() {
    if (txtCrd->toPlainText().isEmpty()) {
        MsgBox(QStringLiteral("Enter Message."), platform::vbInformation,
               QStringLiteral("Validation Message"));
        txtCrd->setFocus();
        return;
    }
    MessageRow row{lblCardId->text().toInt(), 0, txtCrd->toPlainText()};
    if (const auto saved = SaveMessage(row, core::ctx().intNewId); !saved) {
        core::ShowInfoError(QStringLiteral("(Saving) "), saved.error());
        return;
    }
    lblCardId->setText(QString::number(row.msgMstId));
    MsgBox(QStringLiteral("Message Entry Saved."), platform::vbInformation);
    Command1[0]->setEnabled(false);
    accept();
}

}  // namespace sales::trade
