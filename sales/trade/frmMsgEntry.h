#pragma once
// "Add/Edit Message Entry": adds a message or changes the text of one
// (message_records.h). Enter types a new line here.

#include "core/ui/entry_dialog_frame.h"

class QPlainTextEdit;

namespace sales::trade {

class frmMsgEntry : public core::EntryDialogFrame {
    Q_OBJECT

  public:
    // msgId: the MsgMstId to edit as text, empty for a new message.
    explicit frmMsgEntry(const QString& msgId, QWidget* parent = nullptr);

    QPlainTextEdit* txtCrd = nullptr;
    QLabel* lblCardId = nullptr;

    void SaveMsg();

  private:
    void save() override { SaveMsg(); }
    void Form_Load(const QString& msgId);
};

}  // namespace sales::trade
