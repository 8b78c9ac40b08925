#include "core/ui/item_combos.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QHash>
#include <QVariant>

namespace core {

namespace {

// The items of a filled combo box: a text and an id each, kept as plain
// values rather than one item object apiece, so that twenty thousand cost
// little more than their texts. Items added, changed or removed later
// (addItem, setItemData, removeItem) work as in any combo box.
class ComboItemsModel : public QAbstractListModel {
  public:
    ComboItemsModel(const QStringList& texts, const QList<qint64>& ids, QObject* parent)
        : QAbstractListModel(parent) {
        fill(texts, ids);
    }

    // The items replaced in one reset of the model.
    void replaceItems(const QStringList& texts, const QList<qint64>& ids) {
        beginResetModel();
        items_.clear();
        fill(texts, ids);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(items_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= items_.size()) return QVariant();
        const Item& item = items_[index.row()];
        if (role == Qt::DisplayRole || role == Qt::EditRole) return item.text;
        if (role == Qt::UserRole && item.hasId) return QVariant(item.id);
        return item.other.value(role);
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid() || index.row() >= items_.size()) return false;
        Item& item = items_[index.row()];
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            item.text = value.toString();
        } else if (role == Qt::UserRole) {
            // A number id stays a number; any other value is kept as given.
            item.hasId = value.typeId() == QMetaType::LongLong;
            item.id = item.hasId ? value.toLongLong() : 0;
            if (item.hasId)
                item.other.remove(role);
            else
                item.other.insert(role, value);
        } else {
            item.other.insert(role, value);
        }
        emit dataChanged(index, index, {role});
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    bool insertRows(int row, int count, const QModelIndex& parent) override {
        if (parent.isValid() || row < 0 || row > items_.size() || count <= 0) return false;
        beginInsertRows(parent, row, row + count - 1);
        items_.insert(row, count, Item{});
        endInsertRows();
        return true;
    }

    bool removeRows(int row, int count, const QModelIndex& parent) override {
        if (parent.isValid() || row < 0 || count <= 0 || row + count > items_.size()) return false;
        beginRemoveRows(parent, row, row + count - 1);
        items_.remove(row, count);
        endRemoveRows();
        return true;
    }

  private:
    void fill(const QStringList& texts, const QList<qint64>& ids) {
        items_.reserve(texts.size());
        for (qsizetype i = 0; i < texts.size(); ++i)
            items_.append({texts[i], ids.value(i), true, {}});
    }

    // The id is kept as a number while it is one, as the fill gives it.
    struct Item {
        QString text;
        qint64 id = 0;
        bool hasId = false;
        QHash<int, QVariant> other;  // any other role an item is given later
    };
    QList<Item> items_;
};

}  // namespace

// A combo filled before keeps its model, which takes the new items: a new
// model would be set up again in the combo, its list and its completer, each
// time a window refills a list of thousands.
void FillComboItems(QComboBox* combo, const QStringList& texts, const QList<qint64>& ids) {
    auto* filled = dynamic_cast<ComboItemsModel*>(combo->model());
    if (filled && filled->QObject::parent() == combo)
        filled->replaceItems(texts, ids);
    else
        combo->setModel(new ComboItemsModel(texts, ids, combo));  // drops the model it owned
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

void ShowComboId(QComboBox* combo, qint64 id, const QString& text) {
    SelectComboId(combo, id);
    if (combo->currentIndex() < 0 && combo->isEditable()) combo->setEditText(text);
}

qint64 ShownItemId(const QComboBox* combo) {
    const int index = combo->currentIndex();
    if (index < 0 || combo->itemText(index) != combo->currentText()) return 0;
    return combo->itemData(index).toLongLong();
}

}  // namespace core
