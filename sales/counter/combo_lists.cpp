#include "sales/counter/combo_lists.h"

#include <QComboBox>
#include <QStandardItemModel>

namespace sales::counter {

void FillCombo(QComboBox* combo, const ItemList& items) {
    auto* model = new QStandardItemModel(combo);
    QList<QStandardItem*> column;
    column.reserve(items.size());
    for (const ListItem& item : items) {
        auto* row = new QStandardItem(item.text);
        row->setData(item.id, Qt::UserRole);
        column.append(row);
    }
    if (!column.isEmpty()) model->appendColumn(column);
    combo->setModel(model);  // the combo box drops the model it owned
    combo->setCurrentIndex(-1);
}

}  // namespace sales::counter
