#pragma once
// "Term Master": the company's terms with New, Edit, Delete, Print and
// Close; New and Edit open "Add/Edit Term Entry" (frmTermEntry.h).

#include "core/ui/master_list_of.h"

namespace sales::trade {

class frmTermEntry;

class frmTermMaster : public core::MasterListOf<frmTermEntry> {
    Q_OBJECT

  public:
    explicit frmTermMaster(QWidget* parent = nullptr);

    QTreeWidget* lvwTermMst = nullptr;
    QLabel* lblTermId = nullptr;

    // Reads the terms again; an empty table is told in a box.
    void PopTermList() { reload(); }
    void DelTerm() { deleteChosen(); }

  private:
    platform::db::Result readRows(QList<QStringList>* rows) override;
    bool mayDelete(qint32 termId) override;
    platform::db::Result deleteRecord(qint32 termId) override;
};

}  // namespace sales::trade
