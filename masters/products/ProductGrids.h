#pragma once
// The extra-field grid Fg and the supplier grid fgSource that the product
// forms share, with their editors laid over the current cell. The controls
// are children of the form and keep their names; what they read, check and
// write is in product_grids.h.

#include <QList>
#include <QObject>

#include "masters/products/product_grids.h"
#include "platform/db.h"

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace platform {
class FlexGrid;
class GridCellEditor;
class GridComboEditor;
class GridDateEditor;
}  // namespace platform

namespace products {

class ProductGrids : public QObject {
    Q_OBJECT
  public:
    // Builds the grids and editors on the form, lays them out and fills the
    // account list.
    explicit ProductGrids(QWidget* form);

    platform::FlexGrid* Fg = nullptr;
    platform::FlexGrid* fgSource = nullptr;
    platform::GridComboEditor* cmbVal = nullptr;
    platform::GridDateEditor* dtpDate = nullptr;
    platform::GridCellEditor* txtSGrid = nullptr;
    platform::GridComboEditor* cmbAct = nullptr;
    QLineEdit* txtGrid = nullptr;

    // The company's extra fields without values.
    void LoadExtraFields();
    // The product's values of the extra fields and its suppliers.
    void LoadProduct(qint32 prdId);
    // Empty values, one empty supplier row, today in the date picker.
    void PrepareNewProduct();
    // True when every row passes; else the refusal's box, the failing row
    // made current and the focus in its grid.
    bool ValidatePrdGrids();
    // Writes the rows of the product inside the form's save transaction.
    platform::db::Result WriteRows(qint32 prdId) const;

    QList<ExtraFieldRow> ExtraRows() const;
    // The suppliers: every row of fgSource but the empty entry row.
    QList<SupplierRow> SupplierRows() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls(QWidget* form);
    void layOut();
    void fillAccounts();
    void setSupplierRows(const QList<SupplierRow>& rows);
    void numberSupplierRow(int row);

    bool Fg_KeyPress(QKeyEvent* key);
    void openValueList(QKeyEvent* key);
    void cmbVal_Enter();

    bool fgSource_KeyPress(QKeyEvent* key);
    void dtpDate_Done();
    void txtSGrid_Enter();
    void cmbAct_Enter();
    void putAccount(const SupplierAccount& account);
    bool rowIncomplete(int row) const;
    void fgSource_RowChanged(int previousRow);
    bool refuseLeavingIncompleteRow();

    QWidget* form_ = nullptr;
    bool dateWritten_ = false;  // the picker's date went into the cell
    bool returningToRow_ = false;
};

}  // namespace products
