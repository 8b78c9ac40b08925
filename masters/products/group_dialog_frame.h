#pragma once
// The frame of the product-group dialogs: Name, Code and Remarks with Save
// and Cancel, a member's own row between Code and Remarks, the boxes that
// tell a rule the group breaks (the focus put on the field to correct) or a
// save that failed, and blnAddOk once the group was saved. A member gives
// its rows, its reading and its save.

#include <QDialog>
#include <QRect>

#include "masters/products/group_records.h"
#include "platform/db.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace products {

struct GroupDialogLayout {
    const char* objectName = "";
    const char* title = "";
    QRect geometry;  // twips
    int nameLength = 32767;
    bool selectRemarkOnEntry = false;
};

class GroupDialogFrame : public QDialog {
    Q_OBJECT

  public:
    QLabel* lblName = nullptr;
    QLineEdit* TxtName = nullptr;
    QLabel* lblCode = nullptr;
    QLineEdit* txtCode = nullptr;
    QLabel* lblRmk = nullptr;
    QPlainTextEdit* TxtRemark = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdCancel = nullptr;

    // True once the group was saved.
    bool blnAddOk = false;

  protected:
    GroupDialogFrame(const GroupDialogLayout& layout, bool blnAdd, qint32 intId, QWidget* parent);

    // The member's own row between Code and Remarks, after Code in tab order.
    QLabel* addMiddleRow(const QString& caption, const char* labelName, QWidget* box);

    virtual void save() = 0;
    // Tells the fault the group's checks found at its field; false when
    // there is none. noMainGroup: the field of the missing main group.
    bool refuseFault(GroupFault fault, const QString& emptyName, const QString& codeUsed,
                     QWidget* noMainGroup = nullptr);
    // After the save: its failure told, or the dialog closed as saved.
    void finishSave(const platform::db::Result& saved);

    bool blnAdd_;
    qint32 intId_;

  private:
    QLabel* newLabel(const QString& caption, const char* name);
    QLineEdit* newLine(const char* name);
    QGridLayout* fields_ = nullptr;
};

}  // namespace products
