/*
 * Shows one message in a dialog and stores the edited text. The constructor builds the text box
 * and then loads the message, if an id was given; the frame's save hook leads to SaveMsg, which
 * closes the dialog only after a successful save.
 */
#include "sales/trade/frmMsgEntry.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/context.h"
#include "sales/trade/message_records.h"

namespace sales::trade {

frmMsgEntry::frmMsgEntry(const QString& msgId, QWidget* parent)
    : EntryDialogFrame({.objectName = "frmMsgEntry",
                        .title = "Add/Edit Message Entry",
                        .idLabelName = "lblCardId",
                        .geometry = QRect(3200, 3500, 6000, 2800),
                        .enterAsTab = false},
                       parent) {
    lblCardId = idLabel();
    txtCrd = new QPlainTextEdit(this);
    txtCrd->setObjectName(QStringLiteral("txtCrd"));
    // Without this, Tab would type a tab character into the text instead of moving to the next
    // control.
    txtCrd->setTabChangesFocus(true);
    addRow(QStringLiteral("Message :"), txtCrd);
    setFirstBox(txtCrd);
    Form_Load(msgId);
}

void frmMsgEntry::Form_Load(const QString& msgId) {
    lblCardId->setText(msgId);
    if (msgId.isEmpty()) return;
    MessageRow row;
    bool found = false;
    if (const auto read = ReadMessage(msgId.toInt(), &row, &found); !read) {
        showFailure(QStringLiteral("(Reading) "), read.error());
        return;
    }
    // An id with no record leaves the box empty, with no message.
    if (found) txtCrd->setPlainText(row.msg);
}

void frmMsgEntry::SaveMsg() {
    if (txtCrd->toPlainText().isEmpty()) {
        refuse(QStringLiteral("Enter Message."), txtCrd);
        return;
    }
    // Not const, as its id is read again after the save for the message to the user.
    MessageRow row{editedId(), 0, txtCrd->toPlainText()};
    if (const auto saved = SaveMessage(row, core::ctx().intNewId); !saved) {
        showFailure(QStringLiteral("(Saving) "), saved.error());
        return;
    }
    tellSaved(row.msgMstId, QStringLiteral("Message Entry Saved."));
    Command1[0]->setEnabled(false);
    accept();
}

}  // namespace sales::trade
