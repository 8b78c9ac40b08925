#pragma once
// The product tree of the stock report windows: main groups and their sub
// groups (and, where a window asks for them, their products) with a tick
// box on each node, "Select All", and the product-source combo that narrows
// a run to one supplier's products. The owning window reads the ticked sub
// groups and the chosen supplier when a run starts.
//
// Node keys: "M" and the main group's id, "S" and the sub group's, "P" and
// the product's. A click on a main group ticks or unticks its sub groups
// (and with products, a node carries its state to every node below it); the
// states the program sets do not spread further.

#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace reports::stock {

class ProductTreePanel : public QWidget {
    Q_OBJECT

  public:
    explicit ProductTreePanel(bool withProducts = false, QWidget* parent = nullptr);

    QTreeWidget* TvwPrd = nullptr;
    QCheckBox* chSel = nullptr;
    QLabel* lblSource = nullptr;
    QComboBox* cmbSource = nullptr;

    // Clears the tree and fills it, one query per level.
    void PopPrdTree();
    // Fills the list of suppliers.
    void PopSourceList();

    // The ids of the ticked sub groups, in tree order.
    std::vector<qint32> TickedSubGroupIds() const;
    // The ids of the ticked products (the product level only).
    std::vector<qint32> TickedProductIds() const;
    // The chosen supplier's account id (the combo's tag); 0 for none.
    qint32 SourceActId() const;
    QString SourceName() const;

    // Leaving the combo: an empty text drops the filter; a known supplier
    // (any letter case, outer blanks) is taken and shown as stored; any
    // other text says "Product Source not found.", keeps the focus and
    // gives false.
    bool ValidateSource();

  signals:
    // The user ticked a node by hand (not "Select All", not the program).
    void nodeTicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void nodeChecked(QTreeWidgetItem* item, int column);
    void selectAllClicked(bool ticked);
    void setTreeState(QTreeWidgetItem* item, Qt::CheckState state);

    bool withProducts_;
    bool programChange_ = false;
};

}  // namespace reports::stock
