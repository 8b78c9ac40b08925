#pragma once
// "User Master": the company's users with New, Edit, Delete, Print and
// Close; New and Edit open "Add/Edit User Entry" (login/frmUserEntry.h).

#include "core/ui/master_list_of.h"

namespace login {

class frmUserEntry;

class frmUserMaster : public core::MasterListOf<frmUserEntry> {
    Q_OBJECT

  public:
    explicit frmUserMaster(QWidget* parent = nullptr);

    QTreeWidget* lvwTermMst = nullptr;
    QLabel* lblTermId = nullptr;

    // Fills the list again from UserMst; tellEmpty: an empty register is
    // told in a box.
    void FillList(bool tellEmpty = true) { reload(tellEmpty); }

  private:
    platform::db::Result readRows(QList<QStringList>* rows) override;
    platform::db::Result deleteRecord(qint32 userId) override;
    void print() override;
};

}  // namespace login
