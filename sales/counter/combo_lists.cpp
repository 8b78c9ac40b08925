#include "sales/counter/combo_lists.h"

#include <QComboBox>
#include <QStandardItemModel>

#include "core/ui/form_helpers.h"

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

void SelectItemByText(QComboBox* combo, const QString& text) {
    const QString wanted = text.trimmed().toUpper();
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).trimmed().toUpper() != wanted) continue;
        combo->setCurrentIndex(i);
        return;
    }
    core::SelCboItem(combo, 0, text);
}

}  // namespace sales::counter
