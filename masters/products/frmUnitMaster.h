#pragma once
// "Unit Master": the company's units with New, Edit, Delete, Print and
// Close; New and Edit open "Add/Edit Unit Entry" (frmUnitEntry.h).

#include "core/ui/master_list_of.h"

namespace products {

class frmUnitEntry;

class frmUnitMaster : public core::MasterListOf<frmUnitEntry> {
    Q_OBJECT

  public:
    explicit frmUnitMaster(QWidget* parent = nullptr);

    QTreeWidget* lvwUnitMst = nullptr;
    QLabel* lblUnitId = nullptr;

    // Reads the units again; an empty table is told in a box.
    void FillList() { reload(); }

  private:
    platform::db::Result readRows(QList<QStringList>* rows) override;
    bool mayDelete(qint32 unitId) override;
    platform::db::Result deleteRecord(qint32 unitId) override;
};

}  // namespace products
