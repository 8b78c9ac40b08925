/*
 * Serves a list held in memory to a combo box, one row per item, with the text for display and
 * editing and the id as user data.
 */
#include "sales/trade/trade_list_model.h"

namespace sales::trade {

TradeListModel::TradeListModel(QList<TradeListItem> items, QObject* parent)
    : QAbstractListModel(parent), items_(std::move(items)) {}

int TradeListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so an item has no child rows.
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant TradeListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= items_.size()) return {};
    const TradeListItem& item = items_[index.row()];
    if (role == Qt::DisplayRole || role == Qt::EditRole) return item.text;
    if (role == Qt::UserRole) return item.id;
    return {};
}

}  // namespace sales::trade
