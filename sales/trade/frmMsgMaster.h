#pragma once
// "Message Master": the company's document messages with New, Edit,
// Delete, Print and Close; New and Edit open "Add/Edit Message Entry"
// (frmMsgEntry.h). Edit and Delete ask the edit/delete password first.

#include <functional>

#include "core/ui/master_list_frame.h"

namespace sales::trade {

class frmMsgEntry;

class frmMsgMaster : public core::MasterListFrame {
    Q_OBJECT

  public:
    explicit frmMsgMaster(QWidget* parent = nullptr);

    QTreeWidget* lvwCrdMst = nullptr;
    QLabel* lblCrdId = nullptr;

    void PopMsgList() { reload(); }
    void DelMsg() { deleteChosen(); }

    // Whoever handles the entry window instead of the user (tests).
    using EntryResponder = std::function<void(frmMsgEntry&)>;
    static void setEntryResponder(EntryResponder responder);

  private:
    platform::db::Result readRows(QList<QStringList>* rows) override;
    void openEntry(const QString& id) override;
    bool mayEdit(qint32 msgId) override;
    bool mayDelete(qint32 msgId) override;
    platform::db::Result deleteRecord(qint32 msgId) override;
};

}  // namespace sales::trade
