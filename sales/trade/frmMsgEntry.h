#pragma once
// "Add/Edit Message Entry": adds a message or changes the text of one
// (message_records.h). Enter types a new line here.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace sales::trade {

class frmMsgEntry : public QDialog {
    Q_OBJECT

  public:
    // msgId: the MsgMstId to edit as text, empty for a new message.
    explicit frmMsgEntry(const QString& msgId, QWidget* parent = nullptr);

    QPlainTextEdit* txtCrd = nullptr;
    QLabel* lblCardId = nullptr;
    QPushButton* Command1[2] = {};  // (0) Save, (1) Cancel

    void SaveMsg();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    void Form_Load(const QString& msgId);
};

}  // namespace sales::trade
