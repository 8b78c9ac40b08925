#pragma once
// The window the product selection dialogs share ("Search Product"): five
// searches that each refill one list of products: a pattern on the name or
// the code, values of the five parts lists, values of the extra fields, or
// a source account. What a listed row carries and what the dialog returns
// belong to the dialog built on it.

#include <QDialog>
#include <QList>
#include <array>

#include "masters/products/search/product_search.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform {
class FlexGrid;
class GridCellEditor;
}  // namespace platform

namespace products::search {

class ProductSelectionDialog : public QDialog {
    Q_OBJECT

  public:
    QRadioButton* optPrdSel[2] = {};  // "Product &Name", "Product &Code"
    QLineEdit* txtPrdName = nullptr;
    QLineEdit* txtPrdCode = nullptr;
    QGroupBox* fr1 = nullptr;  // "Product Parts"
    QLabel* lbl[5] = {};
    QComboBox* cmbPrd[5] = {};
    QPushButton* cmdShow1 = nullptr;
    QGroupBox* fr2 = nullptr;  // "Extra Filelds"
    platform::FlexGrid* Fg = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;
    QPushButton* cmdShow2 = nullptr;
    QGroupBox* fr3 = nullptr;  // "Product Source"
    QLineEdit* txtPrdSrc = nullptr;
    QComboBox* cmbPrdSrc = nullptr;
    QTreeWidget* lvwPrd = nullptr;
    QCheckBox* ChSelAll = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* Label1 = nullptr;

    // Leaving a box, as Tab or a click away does. False when the focus
    // stays in the box.
    bool SearchBox(QLineEdit* box);  // txtPrdName or txtPrdCode
    bool ValidatePart(int n);        // 1 to 5
    bool ValidateSourceName();
    bool ValidateSourceCode();

  protected:
    explicit ProductSelectionDialog(QWidget* parent);

    // A listed row: its code, name and id are set; the dialog adds the rest.
    virtual void completeRow(QTreeWidgetItem* row, const SearchHit& hit) = 0;
    // The list was refilled.
    virtual void listFilled() {}
    // "&Select All" was clicked.
    virtual void selectAllClicked() {}
    // A double-click on a row, or Enter in the list.
    virtual void rowChosen() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    QWidget* buildFilters();
    void buildGrid();
    void fillLists();
    void setMode(bool byName);
    void fillList(const QList<SearchHit>& hits, bool keepSort);
    void tellSearchFailure(const platform::db::Result& result);
    bool leave(QWidget* control);
    bool Fg_KeyPress(QKeyEvent* key);
    void txtGrid_Enter();
    void Show1_Click();
    void Show2_Click();
    void showSource(qint32 actId);
    bool refuseSource(const QString& message, qint32 actId, QWidget* box);

    std::array<qint32, 5> partIds_ = {0, 0, 0, 0, 0};
    qint32 sourceActId_ = 0;
    bool emptyBoxTyped_ = true;
    int sortColumn_ = -1;
};

}  // namespace products::search
