/*
 * A flat list of names with check boxes, where each row carries its id as text in a hidden second
 * column. Fill builds the rows unticked, TickAll sets them all at once, and Rows reads ids and
 * ticks back from the items, so the widget itself is the only store.
 */
#include "reports/sales/CheckedNameList.h"

#include <QHeaderView>

namespace reports::sales {

namespace {

constexpr int kName = 0;
constexpr int kId = 1;

}  // namespace

CheckedNameList::CheckedNameList(const char* name, const QString& heading, const QString& idHeading,
                                 QWidget* parent)
    : QTreeWidget(parent) {
    setObjectName(QLatin1String(name));
    setHeaderLabels({heading, idHeading});
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setColumnHidden(kId, true);
}

void CheckedNameList::Fill(const EntryList& entries, const core::RowProgress& progress) {
    clear();
    // The step count is the number of entries, and each row added reports one step.
    core::ProgressSteps steps(progress, int(entries.size()));
    for (const core::ListEntry& entry : entries) {
        auto* item = new QTreeWidgetItem(this, {entry.text, QString::number(entry.id)});
        item->setCheckState(kName, Qt::Unchecked);
        steps.Step();
    }
    if (entries.isEmpty()) setEnabled(false);
}

void CheckedNameList::TickAll(bool ticked) {
    for (int i = 0; i < topLevelItemCount(); ++i)
        topLevelItem(i)->setCheckState(kName, ticked ? Qt::Checked : Qt::Unchecked);
}

// Filters Rows, so the ids come in display order and the list is empty when nothing is ticked.
QList<qint32> CheckedNameList::TickedIds() const {
    QList<qint32> ids;
    for (const CheckedEntry& row : Rows())
        if (row.ticked) ids << row.id;
    return ids;
}

QList<CheckedEntry> CheckedNameList::Rows() const {
    QList<CheckedEntry> rows;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = topLevelItem(i);
        // The id is parsed back from the text that Fill wrote.
        rows.append({item->text(kId).toInt(), item->checkState(kName) == Qt::Checked});
    }
    return rows;
}

}  // namespace reports::sales
