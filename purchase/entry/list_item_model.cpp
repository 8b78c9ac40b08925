/*
 * Serves a flat list to combo boxes: the text for display and editing, the id under the user role.
 */
#include "purchase/entry/list_item_model.h"

namespace purchase {

ListItemModel::ListItemModel(QList<ListItem> items, QObject* parent)
    : QAbstractListModel(parent), items_(std::move(items)) {}

int ListItemModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children, so a valid parent counts 0.
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant ListItemModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= items_.size()) return {};
    const ListItem& item = items_[index.row()];
    if (role == Qt::DisplayRole || role == Qt::EditRole) return item.text;
    if (role == Qt::UserRole) return item.id;
    return {};
}

void ListItemModel::append(const ListItem& item) {
    const int row = static_cast<int>(items_.size());
    // The new row's index is the old size; without this pair attached views would miss it.
    beginInsertRows(QModelIndex(), row, row);
    items_.append(item);
    endInsertRows();
}

}  // namespace purchase
