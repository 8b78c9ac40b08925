#pragma once
// "Unit Master": the company's units with New, Edit, Delete, Print and
// Close; New and Edit open "Add/Edit Unit Entry" (frmUnitEntry.h).

#include <functional>

#include "core/ui/master_list_frame.h"

namespace products {

class frmUnitEntry;

class frmUnitMaster : public core::MasterListFrame {
    Q_OBJECT

  public:
    explicit frmUnitMaster(QWidget* parent = nullptr);

    QTreeWidget* lvwUnitMst = nullptr;
    QLabel* lblUnitId = nullptr;

    // Reads the units again; an empty table is told in a box.
    void FillList() { reload(); }

    // Whoever handles the entry dialog instead of the user (tests).
    using EntryResponder = std::function<void(frmUnitEntry&)>;
    static void setEntryResponder(EntryResponder responder);

  private:
    platform::db::Result readRows(QList<QStringList>* rows) override;
    void openEntry(const QString& id) override;
    bool mayDelete(qint32 unitId) override;
    platform::db::Result deleteRecord(qint32 unitId) override;
};

}  // namespace products
