#include "platform/ui/flexgrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include "platform/ui/twips.h"

namespace platform {

namespace {
const Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;
const int kFormatMargin = 8;  // pixels around a heading sized by the format text
}  // namespace

// Paints the column alignment and the fixed cells' colour for cells that have
// no text or formatting of their own yet.
class FlexGridDelegate : public QStyledItemDelegate {
  public:
    explicit FlexGridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!index.data(Qt::TextAlignmentRole).isValid()) {
            option->displayAlignment = grid_->ColAlignment(index.column());
        }
        const int row = index.row() + grid_->headerRows();
        if (grid_->isFixedCell(row, index.column()) && !index.data(Qt::BackgroundRole).isValid()) {
            option->backgroundBrush = grid_->palette().button();
        }
    }

  private:
    FlexGrid* grid_;
};

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(new FlexGridDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid for the next control, so that typing runs on.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(kDefaultAlignment);
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { onCurrentCellChanged(row, col); });
    setCols(2);
    setRows(2);
    setFixedRows(1);
    setFixedCols(1);
    setRow(1);
    setCol(1);
}

int FlexGrid::Rows() const {
    return rowCount() + headerRows();
}

void FlexGrid::setRows(int rows) {
    rows = qMax(0, rows);
    if (rows < fixedRows_) setFixedRows(rows);
    restructuring_ = true;
    setRowCount(rows - headerRows());
    restructuring_ = false;
    keepCurrentCellInGrid();
}

int FlexGrid::Cols() const {
    return columnCount();
}

void FlexGrid::setCols(int cols) {
    cols = qMax(0, cols);
    restructuring_ = true;
    setColumnCount(cols);
    restructuring_ = false;
    colAlignment_.resize(cols, kDefaultAlignment);
    fixedCols_ = qMin(fixedCols_, cols);
    ensureHeaderItems();
    keepCurrentCellInGrid();
}

void FlexGrid::setFixedRows(int rows) {
    rows = qBound(0, rows, Rows());
    if (rows == fixedRows_) return;
    restructuring_ = true;
    if (fixedRows_ == 0) moveFirstRowToHeader();
    if (rows == 0) moveHeaderToFirstRow();
    restructuring_ = false;
    fixedRows_ = rows;
    horizontalHeader()->setVisible(headerRows() > 0);
    ensureHeaderItems();
    keepCurrentCellInGrid();
    viewport()->update();
}

void FlexGrid::setFixedCols(int cols) {
    fixedCols_ = qBound(0, cols, Cols());
    viewport()->update();
}

void FlexGrid::moveFirstRowToHeader() {
    for (int c = 0; c < columnCount(); ++c) {
        QTableWidgetItem* item = takeItem(0, c);
        setHorizontalHeaderItem(c, item ? item : new QTableWidgetItem());
    }
    removeRow(0);
}

void FlexGrid::moveHeaderToFirstRow() {
    insertRow(0);
    for (int c = 0; c < columnCount(); ++c) {
        if (QTableWidgetItem* item = takeHorizontalHeaderItem(c)) setItem(0, c, item);
    }
}

void FlexGrid::ensureHeaderItems() {
    if (headerRows() == 0) return;
    for (int c = 0; c < columnCount(); ++c) {
        if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem());
    }
}

bool FlexGrid::inGrid(int row, int col) const {
    return row >= 0 && row < Rows() && col >= 0 && col < Cols();
}

QTableWidgetItem* FlexGrid::existingCell(int row, int col) const {
    if (!inGrid(row, col)) return nullptr;
    if (row < headerRows()) return horizontalHeaderItem(col);
    return item(row - headerRows(), col);
}

QTableWidgetItem* FlexGrid::cell(int row, int col) {
    if (!inGrid(row, col)) return nullptr;
    if (QTableWidgetItem* existing = existingCell(row, col)) return existing;
    auto* created = new QTableWidgetItem();
    if (row < headerRows()) {
        setHorizontalHeaderItem(col, created);
    } else {
        setItem(row - headerRows(), col, created);
    }
    return created;
}

QString FlexGrid::TextMatrix(int row, int col) const {
    const QTableWidgetItem* item = existingCell(row, col);
    return item ? item->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    if (QTableWidgetItem* item = cell(row, col)) item->setText(text);
}

int FlexGrid::ColWidth(int col) const {
    if (col < 0 || col >= Cols() || isColumnHidden(col)) return 0;
    return PixelsToTwips(columnWidth(col));
}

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
    if (verticalHeader()->defaultSectionSize() < pixels) {
        verticalHeader()->setDefaultSectionSize(pixels);
    }
}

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
    row_ = qBound(0, row_, qMax(0, Rows() - 1));
    col_ = qBound(0, col_, qMax(0, Cols() - 1));
    showCurrentCell();
}

// The heading row has no table cell; the view keeps its own current cell then.
void FlexGrid::showCurrentCell() {
    const int tableRow = row_ - headerRows();
    if (tableRow < 0 || tableRow >= rowCount() || col_ >= columnCount()) return;
    restructuring_ = true;
    setCurrentCell(tableRow, col_);
    restructuring_ = false;
}

void FlexGrid::onCurrentCellChanged(int tableRow, int col) {
    if (restructuring_ || tableRow < 0 || col < 0) return;
    row_ = tableRow + headerRows();
    col_ = col;
}

void FlexGrid::Clear() {
    clearContents();
    for (int c = 0; c < columnCount() && headerRows() > 0; ++c) {
        setHorizontalHeaderItem(c, new QTableWidgetItem());
    }
}

void FlexGrid::setFormatString(const QString& format) {
    const QStringList segments = format.section(QLatin1Char(';'), 0, 0).split(QLatin1Char('|'));
    setCols(segments.size());
    const QFontMetrics metrics(font());
    for (int c = 0; c < segments.size(); ++c) {
        QString heading = segments[c];
        Qt::Alignment alignment = kDefaultAlignment;
        if (heading.startsWith(QLatin1Char('>'))) alignment = Qt::AlignRight | Qt::AlignVCenter;
        if (heading.startsWith(QLatin1Char('^'))) alignment = Qt::AlignHCenter | Qt::AlignVCenter;
        const bool marked = heading.startsWith(QLatin1Char('<')) ||
                            heading.startsWith(QLatin1Char('>')) ||
                            heading.startsWith(QLatin1Char('^'));
        setColumnHidden(c, false);
        setColumnWidth(c, metrics.horizontalAdvance(heading) + kFormatMargin);
        if (marked) heading.remove(0, 1);
        setColAlignment(c, alignment);
        setTextMatrix(0, c, heading);
        setCellAlignment(0, c, alignment);
    }
}

Qt::Alignment FlexGrid::ColAlignment(int col) const {
    return col >= 0 && col < colAlignment_.size() ? colAlignment_[col] : kDefaultAlignment;
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment) {
    if (col < 0 || col >= colAlignment_.size()) return;
    colAlignment_[col] = alignment;
    viewport()->update();
}

Qt::Alignment FlexGrid::CellAlignment(int row, int col) const {
    const QTableWidgetItem* item = existingCell(row, col);
    const QVariant own = item ? item->data(Qt::TextAlignmentRole) : QVariant();
    return own.isValid() ? Qt::Alignment(own.toInt()) : ColAlignment(col);
}

void FlexGrid::setCellAlignment(int row, int col, Qt::Alignment alignment) {
    if (QTableWidgetItem* item = cell(row, col)) item->setTextAlignment(alignment);
}

QColor FlexGrid::CellBackColor(int row, int col) const {
    const QTableWidgetItem* item = existingCell(row, col);
    return item && item->data(Qt::BackgroundRole).isValid() ? item->background().color() : QColor();
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& color) {
    QTableWidgetItem* item = cell(row, col);
    if (item)
        item->setData(Qt::BackgroundRole, color.isValid() ? QVariant(QBrush(color)) : QVariant());
}

QColor FlexGrid::CellForeColor(int row, int col) const {
    const QTableWidgetItem* item = existingCell(row, col);
    return item && item->data(Qt::ForegroundRole).isValid() ? item->foreground().color() : QColor();
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& color) {
    QTableWidgetItem* item = cell(row, col);
    if (item)
        item->setData(Qt::ForegroundRole, color.isValid() ? QVariant(QBrush(color)) : QVariant());
}

// A click on a fixed cell does not make it current: headings are not data.
void FlexGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && isFixedCell(index.row() + headerRows(), index.column())) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

}  // namespace platform
