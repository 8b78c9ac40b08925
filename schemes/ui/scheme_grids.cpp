/*
 * Runs keyboard entry in two grids, one of products with their figures and one of bill-amount
 * slabs. Each entry object filters the keys of its grid, opens an editor over the current cell and
 * writes the accepted text back on Enter. Both grids end in a blank row for the next entry: it is
 * added when the last row gets its product or From value, and is left out when the rows are read.
 * committed_ and busy_ keep focus and row changes caused by the code itself from running the same
 * checks again.
 */
#include "schemes/ui/scheme_grids.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "core/formatting.h"
#include "core/typed_numbers.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "schemes/product_lists.h"

namespace schemes::ui {

using platform::FlexGrid;
using platform::MsgBox;

namespace {

const QString kValidation = QStringLiteral("Validation Message");
constexpr int kShownWidth = 1200;

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// A key that types into a cell (a character or Backspace); the other keys
// move the current cell and are the grid's own.
bool typesIntoCell(const QKeyEvent* key) {
    return key->key() == Qt::Key_Backspace || (!key->text().isEmpty() && key->text()[0].isPrint());
}

bool isApostrophe(const QKeyEvent* key) {
    return key->text() == QLatin1String("'");
}

void refuse(FlexGrid* grid, const QString& message) {
    MsgBox(message, platform::vbInformation, kValidation);
    grid->setFocus(Qt::OtherFocusReason);
}

// Goes through the cell's text, so a figure has the precision it is shown with. The checks below
// treat 0 as no figure entered.
double cellNumber(const FlexGrid* grid, int row, int col) {
    return core::ReadTypedNumber(grid->TextMatrix(row, col)).value;
}

// A figure typed or pasted into a cell: read whole, of 0 or more (neither a
// discount nor a bill amount is below zero), or refused with its box while
// the editor stays open on the text.
bool takeCellFigure(platform::GridCellEditor* editor, double* value) {
    if (core::TakeTypedFigure(editor->text(), core::FigureRule::NotNegative, value)) return true;
    editor->setFocus(Qt::OtherFocusReason);
    return false;
}

void tagNoEnter(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) platform::SetTag(control, QStringLiteral("NOENTER"));
}

}  // namespace

// Cutting the grid to its header first makes the new blank row row 1, which must exist before it
// can be made current.
void ResetEntryGrid(FlexGrid* grid) {
    grid->setRows(1);
    AddBlankRow(grid, 1);
    grid->setRow(1);
    grid->setCol(1);
}

// The row always goes to the end; number is only the text of column 0. Callers pass the index of
// the new row, which keeps serial and index equal.
void AddBlankRow(FlexGrid* grid, int number) {
    const int row = grid->Rows();
    grid->setRows(row + 1);
    for (int col = 0; col < grid->Cols(); ++col) grid->setTextMatrix(row, col, QString());
    grid->setTextMatrix(row, 0, QString::number(number));
}

// Text moves up from column 1 on, so the serials in column 0 stay unbroken. With 5 rows and row 2
// removed, rows 3 and 4 are copied to 2 and 3 and the grid is cut to 4. The header and rows out of
// range are ignored.
void RemoveGridRow(FlexGrid* grid, int row) {
    const int last = grid->Rows() - 1;
    if (row < grid->FixedRows() || row > last) return;
    for (int r = row; r < last; ++r)
        for (int col = 1; col < grid->Cols(); ++col)
            grid->setTextMatrix(r, col, grid->TextMatrix(r + 1, col));
    grid->setRows(last);
}

// --- the product grid -------------------------------------------------------

ProductGridEntry::ProductGridEntry(FlexGrid* grid, platform::GridCellEditor* editor,
                                   platform::GridComboEditor* picker, QWidget* screen)
    : QObject(screen), grid_(grid), editor_(editor), picker_(picker) {
    grid_->installEventFilter(this);
    // The picker is watched for loss of focus, which pickerLeft treats as leaving the cell.
    picker_->installEventFilter(this);
    editor_->setKeys(platform::CellKeys::Amount);
    picker_->setKeys(platform::CellKeys::Any);
    platform::MarkCurrentCell(grid_);
    connect(editor_, &platform::GridCellEditor::enterPressed, this, [this] { editorEnter(); });
    connect(picker_, &platform::GridComboEditor::enterPressed, this, [this] { pickerEnter(); });
    connect(grid_, &platform::FlexGrid::currentCellChanged, editor_, [this] { editor_->hide(); });
}

void ProductGridEntry::Setup() {
    grid_->setFormatString(
        QStringLiteral("SrNo |Product                                                        "
                       "|>Disc %    |>Disc Value|>Qty      |>Points   | PrdId"));
    // Rows are made tall enough for the combo box laid over a cell; its size hint is in pixels and
    // the grid takes twips.
    grid_->setRowHeightMin(platform::PixelsToTwips(picker_->sizeHint().height()));
    editor_->setAlignment(Qt::AlignRight);
    tagNoEnter({grid_, editor_, picker_});
    ShowDiscountColumns(true);
    grid_->setColWidth(kPrdId, 0);
    Reset();
}

// The widths do more than hide columns: moveToNextColumn skips a column of width 0, and gridKey
// opens no editor in it.
void ProductGridEntry::ShowDiscountColumns(bool discount) {
    grid_->setColWidth(kPrdRate, discount ? kShownWidth : 0);
    grid_->setColWidth(kPrdValue, discount ? kShownWidth : 0);
    grid_->setColWidth(kPrdQty, discount ? 0 : kShownWidth);
    grid_->setColWidth(kPrdPoints, discount ? 0 : kShownWidth);
}

void ProductGridEntry::Reset() {
    editor_->hide();
    picker_->hide();
    ResetEntryGrid(grid_);
}

void ProductGridEntry::ShowRows(const QList<ProductGridRow>& rows) {
    grid_->setRows(1);
    for (const ProductGridRow& p : rows) {
        const int row = grid_->Rows();
        AddBlankRow(grid_, row);
        grid_->setTextMatrix(row, kPrdName, p.name);
        grid_->setTextMatrix(row, kPrdRate, core::FmtAmt(p.rate));
        grid_->setTextMatrix(row, kPrdValue, core::FmtAmt(p.value));
        grid_->setTextMatrix(row, kPrdId, QString::number(p.prdId));
    }
    // The blank row for the next product. Rows() counts on it being last, and with an empty list
    // it is the row that setRow(1) selects.
    AddBlankRow(grid_, grid_->Rows());
    grid_->setRow(1);
    grid_->setCol(1);
}

// Stops before the last row, which is the blank one. With two products the grid has 4 rows, and
// rows 1 and 2 are read.
QList<ProductGridRow> ProductGridEntry::Rows() const {
    QList<ProductGridRow> rows;
    for (int row = 1; row < grid_->Rows() - 1; ++row)
        rows.append({grid_->TextMatrix(row, kPrdId).toInt(), grid_->TextMatrix(row, kPrdName),
                     cellNumber(grid_, row, kPrdRate), cellNumber(grid_, row, kPrdValue),
                     cellNumber(grid_, row, kPrdQty), cellNumber(grid_, row, kPrdPoints)});
    return rows;
}

bool ProductGridEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress)
        return gridKey(static_cast<QKeyEvent*>(event));
    if (watched == picker_ && event->type() == QEvent::FocusOut && picker_->isVisible()) {
        const auto* focus = static_cast<QFocusEvent*>(event);
        // Opening the drop-down list or switching to another window also takes the focus away, but
        // the user has not left the cell then.
        if (focus->reason() != Qt::PopupFocusReason &&
            focus->reason() != Qt::ActiveWindowFocusReason)
            pickerLeft();
    }
    return QObject::eventFilter(watched, event);
}

// Stays in the same row. With discounts shown, Enter goes Product, Disc %, Disc Value and back to
// Product; with points shown, the discount columns have no width and it goes Product, Qty, Points,
// Product.
void ProductGridEntry::moveToNextColumn() {
    const int col = grid_->Col();
    for (int next = col + 1; next < kPrdId && col != kPrdValue; ++next)
        if (grid_->ColWidth(next) > 0) {
            grid_->setCol(next);
            return;
        }
    grid_->setCol(kPrdName);
}

bool ProductGridEntry::gridKey(QKeyEvent* key) {
    const int row = grid_->Row();
    const int col = grid_->Col();
    if (isEnter(key)) {
        moveToNextColumn();
        return true;
    }
    if (!typesIntoCell(key)) return false;
    if (col == kPrdId || col == kPrdSr || row < 1) return true;
    // The product id is tested and not the name, so figures can be typed only after a product has
    // been found.
    if (col > kPrdName && grid_->TextMatrix(row, kPrdId).isEmpty()) {
        refuse(grid_, QStringLiteral("Select product."));
        return true;
    }
    // To change from one to the other, the first must be set to 0: while Disc % holds 5, keys in
    // Disc Value are dropped.
    if ((col == kPrdRate && cellNumber(grid_, row, kPrdValue) > 0) ||
        (col == kPrdValue && cellNumber(grid_, row, kPrdRate) > 0))
        return true;  // a row has a percentage or a value, not both
    if (isApostrophe(key)) return true;
    // Marks the entry about to open as not stored yet, so that pickerLeft acts if the picker loses
    // the focus without Enter.
    committed_ = false;
    if (col == kPrdName) {
        if (picker_->OpenFor(key)) picker_->showPopup();
    } else if (grid_->ColWidth(col) > 0) {
        editor_->OpenFor(key);
    }
    return true;
}

// With empty text the cell keeps its figure and the column does not change. Otherwise the cell is
// written before the move, because setText acts on the current cell.
void ProductGridEntry::editorEnter() {
    committed_ = true;
    const QString text = editor_->text();
    double value = 0;
    if (!takeCellFigure(editor_, &value)) return;
    if (!text.isEmpty()) grid_->setText(core::FmtAmt(value));
    editor_->clear();
    editor_->Close();
    if (!text.isEmpty()) moveToNextColumn();
}

// An id of 0 from the look-up means that no product has this name; the user is told so and the
// caller decides where the focus goes.
bool ProductGridEntry::productFound(const QString& text, qint32* prdId) {
    *prdId = ProductIdByName(text);
    if (*prdId != 0) return true;
    MsgBox(QStringLiteral("The following product not found in master.\n") + text,
           platform::vbInformation, QStringLiteral("Informative message"));
    return false;
}

void ProductGridEntry::storeProduct(const QString& text, qint32 prdId) {
    const int row = grid_->Row();
    grid_->setTextMatrix(row, kPrdName, text);
    grid_->setTextMatrix(row, kPrdId, QString::number(prdId));
    const int last = grid_->Rows() - 1;
    // Adds a row only if the last one has just been filled: a product stored in row 3 of 3 brings
    // blank row 4, while a change in row 1 adds nothing.
    if (!grid_->TextMatrix(last, kPrdId).isEmpty()) AddBlankRow(grid_, last + 1);
}

void ProductGridEntry::pickerEnter() {
    // Set before anything that can move the focus, such as the message box or Close, so that
    // pickerLeft does not look the product up a second time.
    committed_ = true;
    const QString text = picker_->currentText();
    const int row = grid_->Row();
    if (!text.trimmed().isEmpty()) {
        qint32 prdId = 0;
        if (!productFound(text, &prdId)) {
            picker_->setFocus(Qt::OtherFocusReason);
            return;
        }
        storeProduct(text, prdId);
        moveToNextColumn();
    } else {
        grid_->setTextMatrix(row, kPrdName, QString());
        grid_->setTextMatrix(row, kPrdId, QString());
    }
    picker_->Close();
}

// Stores the product when the picker is left without Enter, and does not move to another column. A
// name that is not found brings the focus back to the picker.
void ProductGridEntry::pickerLeft() {
    if (committed_) return;
    const QString text = picker_->currentText();
    const int row = grid_->Row();
    if (!text.trimmed().isEmpty()) {
        qint32 prdId = 0;
        if (!productFound(text, &prdId)) {
            picker_->setFocus(Qt::OtherFocusReason);
            return;
        }
        storeProduct(text, prdId);
    } else {
        grid_->setTextMatrix(row, kPrdName, QString());
        grid_->setTextMatrix(row, kPrdId, QString());
        // Emptying a product removes its row, except for the last one, which has to stay as the
        // entry row.
        if (row != grid_->Rows() - 1) RemoveGridRow(grid_, row);
    }
    // Set before hiding, so that a focus change caused by hide() cannot run this again.
    committed_ = true;
    picker_->hide();
}

// --- the slab grid ----------------------------------------------------------

SlabGridEntry::SlabGridEntry(FlexGrid* grid, platform::GridCellEditor* editor, QWidget* screen)
    : QObject(screen), grid_(grid), editor_(editor) {
    grid_->installEventFilter(this);
    editor_->setKeys(platform::CellKeys::Amount);
    platform::MarkCurrentCell(grid_);
    connect(editor_, &platform::GridCellEditor::enterPressed, this, [this] { editorEnter(); });
    // The signal also comes when only the column changes; rowEntered sorts that out by comparing
    // rows.
    connect(grid_, &platform::FlexGrid::currentCellChanged, this, [this] {
        editor_->hide();
        rowEntered();
    });
}

void SlabGridEntry::Setup() {
    grid_->setFormatString(
        QStringLiteral("SrNo |From             |To              |Disc %         "
                       "|Disc Value         "));
    editor_->setAlignment(Qt::AlignRight);
    tagNoEnter({grid_, editor_});
    Reset();
}

// While busy_ is set, row changes are not checked. lastRow_ is brought in line with the new
// current row before checking resumes, so the next move does not judge a row that is gone.
void SlabGridEntry::Reset() {
    busy_ = true;
    editor_->hide();
    ResetEntryGrid(grid_);
    lastRow_ = grid_->Row();
    busy_ = false;
}

void SlabGridEntry::ShowSlabs(const QList<SchemeSlab>& slabs) {
    // Rebuilding can change the current row while slabs are half written, and that must not raise
    // the From and To message.
    busy_ = true;
    grid_->setRows(1);
    for (const SchemeSlab& s : slabs) {
        const int row = grid_->Rows();
        AddBlankRow(grid_, row);
        grid_->setTextMatrix(row, kSlabFrom, core::FmtAmt(s.frVal));
        grid_->setTextMatrix(row, kSlabTo, core::FmtAmt(s.toVal));
        grid_->setTextMatrix(row, kSlabRate, core::FmtAmt(s.discRate));
        grid_->setTextMatrix(row, kSlabValue, core::FmtAmt(s.discVal));
    }
    AddBlankRow(grid_, grid_->Rows());
    grid_->setRow(1);
    grid_->setCol(1);
    lastRow_ = 1;
    busy_ = false;
}

QList<SchemeSlab> SlabGridEntry::Slabs() const {
    QList<SchemeSlab> slabs;
    for (int row = 1; row < grid_->Rows() - 1; ++row)
        slabs.append({cellNumber(grid_, row, kSlabFrom), cellNumber(grid_, row, kSlabTo),
                      cellNumber(grid_, row, kSlabRate), cellNumber(grid_, row, kSlabValue)});
    return slabs;
}

bool SlabGridEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched != grid_) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) return gridKey(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusOut && !busy_) {
        const auto* focus = static_cast<QFocusEvent*>(event);
        // Opening the cell editor takes the focus from the grid, but the row is still being
        // edited, so it is not checked yet.
        const bool toEditor = grid_->window()->focusWidget() == editor_;
        if (!toEditor && focus->reason() != Qt::ActiveWindowFocusReason &&
            focus->reason() != Qt::PopupFocusReason && !rowIsSound(grid_->Row()))
            grid_->setFocus(Qt::OtherFocusReason);
    }
    return QObject::eventFilter(watched, event);
}

// A row without From, or with To at 0, counts as sound. From 1000 with To 500 is refused; To 1000
// passes. A row number outside the grid passes too, since there is nothing to check.
bool SlabGridEntry::rowIsSound(int row) {
    if (row < 1 || row >= grid_->Rows()) return true;
    const double to = cellNumber(grid_, row, kSlabTo);
    if (grid_->TextMatrix(row, kSlabFrom).isEmpty() || to == 0 ||
        to >= cellNumber(grid_, row, kSlabFrom))
        return true;
    // The message box takes the focus from the grid, and without the flag that FocusOut would
    // check the same row again.
    busy_ = true;
    MsgBox(QStringLiteral("To value can not be less than From Value."), platform::vbInformation,
           QStringLiteral("validation Message"));
    busy_ = false;
    return false;
}

void SlabGridEntry::rowEntered() {
    if (busy_) return;
    const int row = grid_->Row();
    if (row == lastRow_) return;
    const int left = lastRow_;
    // Recorded before the check and put back on failure. Going from row 2 to 3 sets it to 3; if
    // row 2 is unsound, the grid returns to row 2 and lastRow_ to 2, under busy_ so that this move
    // is not checked in turn.
    lastRow_ = row;
    if (rowIsSound(left)) return;
    busy_ = true;
    grid_->setRow(left);
    lastRow_ = left;
    busy_ = false;
}

bool SlabGridEntry::gridKey(QKeyEvent* key) {
    const int row = grid_->Row();
    const int col = grid_->Col();
    if (isEnter(key)) {
        // Enter goes From, To, Disc %, Disc Value and back to From in the same row.
        grid_->setCol(col >= kSlabValue ? kSlabFrom : col + 1);
        return true;
    }
    if (!typesIntoCell(key)) return false;
    if (col == kSlabSr || row < 1) return true;
    if (col > kSlabFrom && grid_->TextMatrix(row, kSlabFrom).isEmpty()) {
        refuse(grid_, QStringLiteral("Enter From Value."));
        return true;
    }
    // A new slab can start only once the one above has an end: with From 0 and To 0 in row 1,
    // typing From in row 2 is refused.
    if (col == kSlabFrom && row > 1 && cellNumber(grid_, row - 1, kSlabTo) == 0) {
        refuse(grid_, QStringLiteral("To Value of Previous row is zero.\nTo enter From value, "
                                     "make To Value of previous row Non-Zero."));
        return true;
    }
    if ((col == kSlabRate && cellNumber(grid_, row, kSlabValue) > 0) ||
        (col == kSlabValue && cellNumber(grid_, row, kSlabRate) > 0))
        return true;
    if (isApostrophe(key) || grid_->ColWidth(col) <= 0) return true;
    // The first character may also be a sign; the editor then takes amounts.
    editor_->setKeys(platform::CellKeys::Signed);
    editor_->OpenFor(key);
    editor_->setKeys(platform::CellKeys::Amount);
    return true;
}

void SlabGridEntry::editorEnter() {
    const int row = grid_->Row();
    const int col = grid_->Col();
    const QString text = editor_->text();
    // Emptying From gives up the slab. Its row is removed unless it is the last, which stays for
    // entry. The removal runs under busy_, and lastRow_ is read again because the rows have
    // shifted.
    if (col == kSlabFrom && text.isEmpty()) {
        grid_->setTextMatrix(row, kSlabFrom, QString());
        busy_ = true;
        editor_->Close();
        if (row != grid_->Rows() - 1) RemoveGridRow(grid_, row);
        lastRow_ = grid_->Row();
        busy_ = false;
        return;
    }
    double value = 0;
    if (!takeCellFigure(editor_, &value)) return;
    // Refuses a low To before it reaches the cell. rowIsSound is still needed, because From can be
    // raised later: with 100 to 500 stored, changing From to 600 passes here and is caught on
    // leaving the row.
    if (col == kSlabTo && !text.isEmpty() && value != 0 &&
        value < cellNumber(grid_, row, kSlabFrom)) {
        MsgBox(QStringLiteral("To Value can not be less than From Value."), platform::vbInformation,
               kValidation);
        editor_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (text.isEmpty()) {
        editor_->Close();
        return;
    }
    grid_->setText(core::FmtAmt(value));
    // The last row's From is blank until it is filled here, so if it has text now, row is the last
    // row and row + 1 is the index of the new one.
    if (col == kSlabFrom && !grid_->TextMatrix(grid_->Rows() - 1, kSlabFrom).isEmpty())
        AddBlankRow(grid_, row + 1);
    editor_->clear();
    editor_->Close();
    grid_->setCol(col >= kSlabValue ? kSlabFrom : col + 1);
}

}  // namespace schemes::ui
