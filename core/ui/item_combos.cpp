#include "core/ui/item_combos.h"

#include <QComboBox>
#include <QStandardItemModel>

namespace core {

void FillComboItems(QComboBox* combo, const QStringList& texts, const QList<qint64>& ids) {
    auto* model = new QStandardItemModel(combo);
    QList<QStandardItem*> column;
    column.reserve(texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        auto* row = new QStandardItem(texts[i]);
        row->setData(ids.value(i), Qt::UserRole);
        column.append(row);
    }
    if (!column.isEmpty()) model->appendColumn(column);
    combo->setModel(model);  // the combo box drops the model it owned
    combo->setCurrentIndex(-1);
}

void SelectComboText(QComboBox* combo, const QString& text) {
    const QString wanted = text.trimmed().toUpper();
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).trimmed().toUpper() != wanted) continue;
        combo->setCurrentIndex(i);
        return;
    }
    combo->setCurrentIndex(-1);
    if (combo->isEditable()) combo->setEditText(text);
}

void SelectComboId(QComboBox* combo, qint64 id) {
    combo->setCurrentIndex(combo->findData(id));
}

}  // namespace core
