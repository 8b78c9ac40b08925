#pragma once
// A list view of names with a check box each and the id in a hidden second
// column, as the report dialogs that write the ticked rows into a work table
// show their salesmen, groups or accounts.
#include <QList>
#include <QString>
#include <QTreeWidget>

#include "core/row_progress.h"
#include "reports/sales/report_lookups.h"

namespace reports::sales {

class CheckedNameList : public QTreeWidget {
    Q_OBJECT

  public:
    CheckedNameList(const char* name, const QString& heading, const QString& idHeading,
                    QWidget* parent);

    // Replaces the rows, each unticked, one step of the progress per row;
    // an empty list disables the view.
    void Fill(const EntryList& entries, const core::RowProgress& progress = {});
    void TickAll(bool ticked);
    // The ids of the ticked rows in the list's order.
    QList<qint32> TickedIds() const;
    // Every row in the list's order, ticked or not.
    QList<CheckedEntry> Rows() const;
};

}  // namespace reports::sales
