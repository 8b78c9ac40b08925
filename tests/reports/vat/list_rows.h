#pragma once
// The headers and cell texts of a result window's list.

#include <QStringList>
#include <QTreeWidget>

namespace vat_tests {

inline QStringList Headers(QTreeWidget* list) {
    QStringList headers;
    for (int i = 0; i < list->columnCount(); ++i) headers << list->headerItem()->text(i);
    return headers;
}

inline QStringList Cells(QTreeWidgetItem* item) {
    QStringList cells;
    for (int i = 0; item && i < item->columnCount(); ++i) cells << item->text(i);
    return cells;
}

}  // namespace vat_tests
