#pragma once
// A combo list filled in one step from a list read at load (twenty thousand
// products open as fast as ten): display text, item data the id.

#include <QAbstractListModel>
#include <QList>

#include "sales/trade/trade_store.h"

namespace sales::trade {

class TradeListModel : public QAbstractListModel {
  public:
    explicit TradeListModel(QList<TradeListItem> items, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    QList<TradeListItem> items_;
};

}  // namespace sales::trade
