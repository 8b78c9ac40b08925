#pragma once
// A combo list filled in one step: the texts and ids of a list read at load
// (twenty thousand products open as fast as ten), shared by every combo box
// of the window that offers the same list. Item data is the id.

#include <QAbstractListModel>
#include <QList>

#include "purchase/entry/purchase_load.h"

namespace purchase {

class ListItemModel : public QAbstractListModel {
  public:
    explicit ListItemModel(QList<ListItem> items, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    const QList<ListItem>& items() const { return items_; }
    // One more item at the end (a product added during entry).
    void append(const ListItem& item);

  private:
    QList<ListItem> items_;
};

}  // namespace purchase
