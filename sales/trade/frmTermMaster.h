#pragma once
// "Term Master": the company's terms with New, Edit, Delete, Print and
// Close; New and Edit open "Add/Edit Term Entry" (frmTermEntry.h).

#include <functional>

#include "core/ui/master_list_frame.h"

namespace sales::trade {

class frmTermEntry;

class frmTermMaster : public core::MasterListFrame {
    Q_OBJECT

  public:
    explicit frmTermMaster(QWidget* parent = nullptr);

    QTreeWidget* lvwTermMst = nullptr;
    QLabel* lblTermId = nullptr;

    // Reads the terms again; an empty table is told in a box.
    void PopTermList() { reload(); }
    void DelTerm() { deleteChosen(); }

    // Whoever handles the entry window instead of the user (tests).
    using EntryResponder = std::function<void(frmTermEntry&)>;
    static void setEntryResponder(EntryResponder responder);

  private:
    platform::db::Result readRows(QList<QStringList>* rows) override;
    void openEntry(const QString& id) override;
    bool mayDelete(qint32 termId) override;
    platform::db::Result deleteRecord(qint32 termId) override;
};

}  // namespace sales::trade
