#pragma once
// A combo list filled in one step from a list read at load (twenty thousand
// products open as fast as ten), shared by every combo box of a window that
// offers the same list: display text, item data the id.

#include <QAbstractListModel>
#include <QList>

#include "core/list_entry.h"

namespace core {

class ListEntryModel : public QAbstractListModel {
  public:
    explicit ListEntryModel(QList<ListEntry> items, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const QList<ListEntry>& items() const { return items_; }
    // One more item at the end (a product added during entry).
    void append(const ListEntry& item);

  private:
    QList<ListEntry> items_;
};

}  // namespace core
