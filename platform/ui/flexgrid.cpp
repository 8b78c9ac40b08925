/*
 * Shows a table with fixed heading cells, built on QTableView and a FlexGridModel that holds
 * texts, colours and alignments. Grid rows count from the top heading, while the view and its
 * indexes count table rows below the header, so headerRows() is added or subtracted where the two
 * meet. The cursor is held twice, in row_ and col_ and as the view's current index: setRow and
 * setCol push it to the view, and currentCellChanged brings the user's moves back. restructuring_
 * shuts that way back while the grid itself changes the model or the cursor.
 */
#include "platform/ui/flexgrid.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include "platform/ui/flexgrid_model.h"
#include "platform/ui/twips.h"

namespace platform {

namespace {
const int kFormatMargin = 8;  // pixels around a heading sized by the format text
}  // namespace

// Paints the fixed cells' colour for cells that have no colour of their own.
class FlexGridDelegate : public QStyledItemDelegate {
  public:
    explicit FlexGridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        // Must run first: it fills the option from the model and would overwrite a brush set
        // before it.
        QStyledItemDelegate::initStyleOption(option, index);
        const int row = index.row() + grid_->headerRows();
        if (grid_->isFixedCell(row, index.column()) && !index.data(Qt::BackgroundRole).isValid()) {
            option->backgroundBrush = grid_->palette().button();
        }
    }

  private:
    FlexGrid* grid_;
};

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), cells_(new FlexGridModel(this)) {
    setModel(cells_);
    setItemDelegate(new FlexGridDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid for the next control, so that typing runs on.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(FlexGridModel::defaultAlignment());
    // Connected after setModel, which gives the view a new selection model; replacing the model
    // later would lose this connection. An invalid index arrives as row and column -1.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                emit currentCellChanged(current.row(), current.column(), previous.row(),
                                        previous.column());
            });
    // Connected before any outside listener can be, so row_ and col_ are up to date when later
    // listeners run. The signal carries table rows and is also sent while restructuring_ is set.
    connect(this, &FlexGrid::currentCellChanged, this,
            [this](int row, int col, int, int) { onCurrentCellChanged(row, col); });
    installEventFilter(this);
    // The counts come before the fixed counts, which are clamped to them, and the cursor comes
    // last because setRow and setCol ignore a position outside the grid.
    setCols(2);
    setRows(2);
    setFixedRows(1);
    setFixedCols(1);
    setRow(1);
    setCol(1);
}

int FlexGrid::Rows() const {
    return cells_->gridRows();
}

void FlexGrid::setRows(int rows) {
    rows = qMax(0, rows);
    // Lowered before the rows go, so that the fixed rows do not outnumber the rows: setRows(0) on
    // a grid with one fixed row first sets the fixed rows to 0.
    if (rows < fixedRows_) setFixedRows(rows);
    // Removing rows can make the view move its current cell. The flag keeps row_ and col_ from
    // following, and the cursor is clamped afterwards: row 5 in a grid cut to 3 rows becomes row
    // 2.
    restructuring_ = true;
    cells_->setGridRows(rows);
    restructuring_ = false;
    keepCurrentCellInGrid();
}

int FlexGrid::Cols() const {
    return cells_->cols();
}

void FlexGrid::setCols(int cols) {
    cols = qMax(0, cols);
    restructuring_ = true;
    cells_->setCols(cols);
    restructuring_ = false;
    fixedCols_ = qMin(fixedCols_, cols);
    keepCurrentCellInGrid();
}

void FlexGrid::setFixedRows(int rows) {
    rows = qBound(0, rows, Rows());
    if (rows == fixedRows_) return;
    restructuring_ = true;
    cells_->setHeaderRows(rows);
    restructuring_ = false;
    fixedRows_ = rows;
    horizontalHeader()->setVisible(headerRows() > 0);
    // A different header size shifts the table row that the same row_ stands for, so the view's
    // current cell has to be set again.
    keepCurrentCellInGrid();
    viewport()->update();
}

void FlexGrid::setFixedCols(int cols) {
    fixedCols_ = qBound(0, cols, Cols());
    viewport()->update();
}

int FlexGrid::rowCount() const {
    return cells_->rowCount();
}

int FlexGrid::columnCount() const {
    return cells_->columnCount();
}

// Takes a table row, not the grid row setRow takes. Called from outside, it moves row_ and col_
// too, through the signal.
void FlexGrid::setCurrentCell(int tableRow, int col) {
    setCurrentIndex(cells_->index(tableRow, col));
}

QString FlexGrid::TextMatrix(int row, int col) const {
    return cells_->text(row, col);
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    cells_->setText(row, col, text);
}

void FlexGrid::setRowTexts(int row, const QStringList& texts) {
    cells_->setRowTexts(row, texts);
}

int FlexGrid::ColWidth(int col) const {
    if (col < 0 || col >= Cols() || isColumnHidden(col)) return 0;
    return PixelsToTwips(columnWidth(col));
}

// Zero hides the column, a negative width restores the default, and a small positive one is held
// to at least one pixel so that rounding cannot make it vanish. Widths are kept in pixels, so
// ColWidth may read back a slightly different number of twips.
void FlexGrid::setColWidth(int col, int twips) {
    if (col < 0 || col >= Cols()) return;
    if (twips == 0) {
        setColumnHidden(col, true);
        return;
    }
    setColumnHidden(col, false);
    const int pixels =
        twips < 0 ? horizontalHeader()->defaultSectionSize() : qMax(1, TwipsToPixels(twips));
    setColumnWidth(col, pixels);
}

void FlexGrid::setRowHeightMin(int twips) {
    const int pixels = qMax(1, TwipsToPixels(twips));
    verticalHeader()->setMinimumSectionSize(pixels);
    // The default height is raised but not lowered: a smaller minimum set later leaves it as it
    // was.
    if (verticalHeader()->defaultSectionSize() < pixels) {
        verticalHeader()->setDefaultSectionSize(pixels);
    }
}

// A row outside the grid is ignored, not clamped, and the cursor stays where it is.
void FlexGrid::setRow(int row) {
    if (row < 0 || row >= Rows()) return;
    row_ = row;
    showCurrentCell();
}

void FlexGrid::setCol(int col) {
    if (col < 0 || col >= Cols()) return;
    col_ = col;
    showCurrentCell();
}

void FlexGrid::keepCurrentCellInGrid() {
    // The inner qMax keeps the upper bound from falling to -1 in an empty grid; the cursor then
    // rests at 0 although no such cell exists.
    row_ = qBound(0, row_, qMax(0, Rows() - 1));
    col_ = qBound(0, col_, qMax(0, Cols() - 1));
    showCurrentCell();
}

// The heading row has no table cell; the view keeps its own current cell then.
void FlexGrid::showCurrentCell() {
    // With one header row, grid row 3 is table row 2, and grid row 0 gives -1, which leaves the
    // view untouched.
    const int tableRow = row_ - headerRows();
    if (tableRow < 0 || tableRow >= rowCount() || col_ >= columnCount()) return;
    restructuring_ = true;
    setCurrentCell(tableRow, col_);
    restructuring_ = false;
}

// Takes over moves made in the view. When the view loses its current cell it reports -1, and row_
// and col_ keep their last position.
void FlexGrid::onCurrentCellChanged(int tableRow, int col) {
    if (restructuring_ || tableRow < 0 || col < 0) return;
    row_ = tableRow + headerRows();
    col_ = col;
}

void FlexGrid::Clear() {
    cells_->clearCells();
}

void FlexGrid::setFormatString(const QString& format) {
    // Text from the first semicolon on is dropped. ">Amount|^Unit" gives two columns, "Amount" to
    // the right and "Unit" centred; an empty format still gives one column, as splitting it yields
    // one empty segment.
    const QStringList segments = format.section(QLatin1Char(';'), 0, 0).split(QLatin1Char('|'));
    setCols(segments.size());
    const QFontMetrics metrics(font());
    for (int c = 0; c < segments.size(); ++c) {
        QString heading = segments[c];
        Qt::Alignment alignment = FlexGridModel::defaultAlignment();
        if (heading.startsWith(QLatin1Char('>'))) alignment = Qt::AlignRight | Qt::AlignVCenter;
        if (heading.startsWith(QLatin1Char('^'))) alignment = Qt::AlignHCenter | Qt::AlignVCenter;
        const bool marked = heading.startsWith(QLatin1Char('<')) ||
                            heading.startsWith(QLatin1Char('>')) ||
                            heading.startsWith(QLatin1Char('^'));
        setColumnHidden(c, false);
        // Measured with the alignment mark still in place, so the mark counts towards the width,
        // as do blanks used as padding.
        setColumnWidth(c, metrics.horizontalAdvance(heading) + kFormatMargin);
        if (marked) heading.remove(0, 1);
        setColAlignment(c, alignment);
        setTextMatrix(0, c, heading);
        // The heading gets an alignment of its own, which CellAlignment prefers to the column's.
        setCellAlignment(0, c, alignment);
    }
}

Qt::Alignment FlexGrid::ColAlignment(int col) const {
    return cells_->colAlignment(col);
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment) {
    cells_->setColAlignment(col, alignment);
}

Qt::Alignment FlexGrid::CellAlignment(int row, int col) const {
    const QVariant own = cells_->cellAlignment(row, col);
    // An invalid value means the cell has no alignment of its own, which a plain number could not
    // tell apart from an alignment of 0.
    return own.isValid() ? Qt::Alignment(own.toInt()) : ColAlignment(col);
}

void FlexGrid::setCellAlignment(int row, int col, Qt::Alignment alignment) {
    cells_->setCellAlignment(row, col, alignment);
}

QColor FlexGrid::CellBackColor(int row, int col) const {
    return cells_->cellBackColor(row, col);
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& color) {
    cells_->setCellBackColor(row, col, color);
}

QColor FlexGrid::CellForeColor(int row, int col) const {
    return cells_->cellForeColor(row, col);
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& color) {
    cells_->setCellForeColor(row, col, color);
}

// Tab combined with Ctrl or Alt is not counted, so such shortcuts pass through the filter
// untouched.
bool FlexGrid::LeavesGrid(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// The screen's own filters on the grid were installed after the grid's:
// entering the grid puts its Tab in front of them again.
void FlexGrid::focusInEvent(QFocusEvent* event) {
    installEventFilter(this);
    leaveHeading(event->reason());
    QTableView::focusInEvent(event);
}

// The cursor never rests on a heading for the user: a grid cleared down to
// its heading and its empty line, entered by a key, starts on its first
// line, where typing goes. A click picks its own cell; the focus coming back
// from a list or another window leaves the cursor where it was.
void FlexGrid::leaveHeading(Qt::FocusReason reason) {
    if (reason == Qt::MouseFocusReason || reason == Qt::PopupFocusReason ||
        reason == Qt::ActiveWindowFocusReason)
        return;
    // Nothing to do when the cursor is already below the headings or when no row follows them.
    // With one fixed row and two rows in all, a cursor on row 0 moves to row 1; the column changes
    // only if it is a fixed one.
    if (row_ >= fixedRows_ || Rows() <= fixedRows_) return;
    setRow(fixedRows_);
    if (col_ < fixedCols_ && Cols() > fixedCols_) setCol(fixedCols_);
}

// Catches Tab before the view's own key handling. The key is consumed even if no other control
// takes the focus. Shift+Tab may come as Backtab or as Tab with Shift held, and both go backwards.
bool FlexGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched != this || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!LeavesGrid(key)) return false;
    const bool backwards = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    focusNextPrevChild(!backwards);
    return true;
}

// A click on a fixed cell does not make it current: headings are not data.
void FlexGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // The index counts table rows, hence the added header rows. Accepting the event here keeps it
    // from the parent and leaves the current cell and the selection as they were; a click beside
    // the cells goes on to the view.
    if (index.isValid() && isFixedCell(index.row() + headerRows(), index.column())) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

}  // namespace platform
