/*
 * Serves a list of entries to combo boxes through Qt's model interface, the text for display and
 * editing and the id as user data; append is its one way to change the list.
 */
#include "core/ui/list_entry_model.h"

namespace core {

ListEntryModel::ListEntryModel(QList<ListEntry> items, QObject* parent)
    : QAbstractListModel(parent), items_(std::move(items)) {}

int ListEntryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant ListEntryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= items_.size()) return {};
    const ListEntry& item = items_[index.row()];
    if (role == Qt::DisplayRole || role == Qt::EditRole) return item.text;
    if (role == Qt::UserRole) return item.id;
    return {};
}

void ListEntryModel::append(const ListEntry& item) {
    const int row = static_cast<int>(items_.size());
    // Views must be told before the list grows. The new row's number is the old size: with 3
    // items, row 3 is announced and then filled.
    beginInsertRows(QModelIndex(), row, row);
    items_.append(item);
    endInsertRows();
}

}  // namespace core
