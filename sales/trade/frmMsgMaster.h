#pragma once
// "Message Master": the company's document messages with New, Edit,
// Delete, Print and Close; New and Edit open "Add/Edit Message Entry"
// (frmMsgEntry.h). Edit and Delete ask the edit/delete password first.

#include "core/ui/master_list_of.h"

namespace sales::trade {

class frmMsgEntry;

class frmMsgMaster : public core::MasterListOf<frmMsgEntry> {
    Q_OBJECT

  public:
    explicit frmMsgMaster(QWidget* parent = nullptr);

    QTreeWidget* lvwCrdMst = nullptr;
    QLabel* lblCrdId = nullptr;

    void PopMsgList() { reload(); }
    void DelMsg() { deleteChosen(); }

  private:
    platform::db::Result readRows(QList<QStringList>* rows) override;
    bool mayEdit(qint32 msgId) override;
    bool mayDelete(qint32 msgId) override;
    platform::db::Result deleteRecord(qint32 msgId) override;
};

}  // namespace sales::trade
