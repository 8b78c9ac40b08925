#pragma once
// The two grids of the scheme explorer, edited in place: the product grid
// (a product picker over the "Product" cells, a number editor over the
// discount and points cells) and the slab grid (a number editor over its
// cells). Each grid keeps a blank entry row last, numbered one more than the
// rows above it, which are the rows a save reads. Removing a row keeps the
// running numbers where they are.

#include <QList>
#include <QObject>

#include "schemes/scheme_records.h"

class QKeyEvent;
class QWidget;

namespace platform {
class FlexGrid;
class GridCellEditor;
class GridComboEditor;
}  // namespace platform

namespace schemes::ui {

// Columns of the product grid.
enum ProductCol : int { kPrdSr = 0, kPrdName, kPrdRate, kPrdValue, kPrdQty, kPrdPoints, kPrdId };
// Columns of the slab grid.
enum SlabCol : int { kSlabSr = 0, kSlabFrom, kSlabTo, kSlabRate, kSlabValue };

// Cuts the grid to its heading and one blank row numbered 1.
void ResetEntryGrid(platform::FlexGrid* grid);
// Adds a blank row at the end numbered `number`.
void AddBlankRow(platform::FlexGrid* grid, int number);
// Moves the cells of the rows below `row` up one row (all but the numbers)
// and drops the last row.
void RemoveGridRow(platform::FlexGrid* grid, int row);

// A product row of the product grid as the save reads it.
struct ProductGridRow {
    qint32 prdId = 0;
    QString name;
    double rate = 0;
    double value = 0;
    double qty = 0;
    double points = 0;
};

class ProductGridEntry : public QObject {
    Q_OBJECT
  public:
    ProductGridEntry(platform::FlexGrid* grid, platform::GridCellEditor* editor,
                     platform::GridComboEditor* picker, QWidget* screen);

    // Headings, the "NOENTER" tags, row heights and hidden columns.
    void Setup();
    // Discount columns 1200 twips wide and points columns hidden, or the
    // reverse.
    void ShowDiscountColumns(bool discount);
    void Reset();
    // One row per product from row 1, then the blank row.
    void ShowRows(const QList<ProductGridRow>& rows);
    // The rows above the blank row.
    QList<ProductGridRow> Rows() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool gridKey(QKeyEvent* key);
    void editorEnter();
    void pickerEnter();
    void pickerLeft();
    bool productFound(const QString& text, qint32* prdId);
    void storeProduct(const QString& text, qint32 prdId);
    void moveToNextColumn();

    platform::FlexGrid* grid_;
    platform::GridCellEditor* editor_;
    platform::GridComboEditor* picker_;
    bool committed_ = false;
};

class SlabGridEntry : public QObject {
    Q_OBJECT
  public:
    SlabGridEntry(platform::FlexGrid* grid, platform::GridCellEditor* editor, QWidget* screen);

    void Setup();
    void Reset();
    void ShowSlabs(const QList<SchemeSlab>& slabs);
    // The rows above the blank row.
    QList<SchemeSlab> Slabs() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool gridKey(QKeyEvent* key);
    void editorEnter();
    void rowEntered();
    // The row check of a row left: false (after its box) when its "To" is
    // below its "From".
    bool rowIsSound(int row);

    platform::FlexGrid* grid_;
    platform::GridCellEditor* editor_;
    int lastRow_ = 1;
    bool busy_ = false;  // rows change under the screen's own hand
};

}  // namespace schemes::ui
