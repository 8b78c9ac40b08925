/*
 * Serves a grid's texts and its sparse cell formats to a Qt view while translating between two row
 * countings. The setters and getters take grid rows; rowCount(), data() and the signals count view
 * rows, which are lower by headerRows_. Writers of one cell or one row change the store first,
 * then go through cellChanged() or rowChanged(), which pick the header's signal or the body's.
 * Changes of shape happen between Qt's begin and end calls, so that attached views can follow the
 * counts. Body and header reads meet in cellData().
 */
#include "platform/ui/flexgrid_model.h"

#include <QBrush>

namespace platform {

FlexGridModel::FlexGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void FlexGridModel::setGridRows(int rows) {
    // While row 0 is the header it cannot be dropped: asking for 0 rows then leaves 1. Negative
    // counts are raised to the same floor.
    rows = qMax(rows, headerRows_);
    const int viewBefore = rowCount();
    const int viewAfter = rows - headerRows_;
    if (viewAfter > viewBefore) {
        // Qt wants the first and last new view row. With a header, growing from 3 to 5 grid rows
        // takes the view from 2 to 4, so rows 2 to 3 are announced.
        beginInsertRows(QModelIndex(), viewBefore, viewAfter - 1);
        rows_.resize(rows);
        endInsertRows();
    } else if (viewAfter < viewBefore) {
        beginRemoveRows(QModelIndex(), viewAfter, viewBefore - 1);
        rows_.resize(rows);
        // Formats are keyed by position, so those left behind would show up again on rows added
        // later.
        dropFormatsOutside(rows, cols_);
        endRemoveRows();
    } else {
        rows_.resize(rows);
    }
}

void FlexGridModel::setCols(int cols) {
    cols = qMax(0, cols);
    if (cols > cols_) {
        beginInsertColumns(QModelIndex(), cols_, cols - 1);
        cols_ = cols;
        colAlignment_.resize(cols, defaultAlignment());
        endInsertColumns();
    } else if (cols < cols_) {
        beginRemoveColumns(QModelIndex(), cols, cols_ - 1);
        cols_ = cols;
        colAlignment_.resize(cols);
        // Rows may be shorter than the column count, so only the longer ones are cut; otherwise
        // their hidden texts would return when columns are added again.
        for (QStringList& row : rows_)
            if (row.size() > cols) row.resize(cols);
        dropFormatsOutside(gridRows(), cols);
        endRemoveColumns();
    }
}

// Row 0 moves between the view's first row and its header; its texts stay.
void FlexGridModel::setHeaderRows(int rows) {
    // Any positive count becomes 1, and an empty grid gets no header, since row 0 must exist to
    // serve as one.
    rows = rows > 0 && gridRows() > 0 ? 1 : 0;
    if (rows == headerRows_) return;
    if (rows == 1) {
        // For the view this is a removal although rows_ is untouched: with 3 grid rows, rowCount()
        // falls from 3 to 2 and old view row 1 becomes row 0.
        beginRemoveRows(QModelIndex(), 0, 0);
        headerRows_ = 1;
        endRemoveRows();
        if (cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    } else {
        beginInsertRows(QModelIndex(), 0, 0);
        headerRows_ = 0;
        endInsertRows();
    }
}

QString FlexGridModel::text(int row, int col) const {
    if (!inGrid(row, col)) return QString();
    const QStringList& texts = rows_[row];
    return col < texts.size() ? texts[col] : QString();
}

void FlexGridModel::setText(int row, int col, const QString& text) {
    if (!inGrid(row, col)) return;
    QStringList& texts = rows_[row];
    if (col >= texts.size()) {
        // A cell past the end of its list already reads as empty, so neither storage nor a signal
        // is needed.
        if (text.isEmpty()) return;
        texts.resize(cols_);
    }
    texts[col] = text;
    cellChanged(row, col);
}

void FlexGridModel::setRowTexts(int row, const QStringList& texts) {
    if (row < 0 || row >= gridRows()) return;
    QStringList& own = rows_[row];
    own = texts;
    // A short list is not padded, because text() reads the missing tail as empty.
    if (own.size() > cols_) own.resize(cols_);
    rowChanged(row);
}

Qt::Alignment FlexGridModel::colAlignment(int col) const {
    return col >= 0 && col < colAlignment_.size() ? colAlignment_[col] : defaultAlignment();
}

void FlexGridModel::setColAlignment(int col, Qt::Alignment alignment) {
    if (col < 0 || col >= colAlignment_.size()) return;
    colAlignment_[col] = alignment;
    // Only body cells are announced, as headerData() never consults the column alignment.
    if (rowCount() > 0) emit dataChanged(index(0, col), index(rowCount() - 1, col));
}

QVariant FlexGridModel::cellAlignment(int row, int col) const {
    const CellFormat* format = formatOf(row, col);
    return format && format->hasAlignment ? QVariant(int(format->alignment)) : QVariant();
}

void FlexGridModel::setCellAlignment(int row, int col, Qt::Alignment alignment) {
    CellFormat* format = writableFormat(row, col);
    if (!format) return;
    format->alignment = alignment;
    format->hasAlignment = true;
    cellChanged(row, col);
}

QColor FlexGridModel::cellBackColor(int row, int col) const {
    return cellColor(row, col, &CellFormat::back);
}

void FlexGridModel::setCellBackColor(int row, int col, const QColor& color) {
    setCellColor(row, col, color, &CellFormat::back);
}

QColor FlexGridModel::cellForeColor(int row, int col) const {
    return cellColor(row, col, &CellFormat::fore);
}

void FlexGridModel::setCellForeColor(int row, int col, const QColor& color) {
    setCellColor(row, col, color, &CellFormat::fore);
}

QColor FlexGridModel::cellColor(int row, int col, QColor CellFormat::*which) const {
    const CellFormat* format = formatOf(row, col);
    return format ? format->*which : QColor();
}

void FlexGridModel::setCellColor(int row, int col, const QColor& color, QColor CellFormat::*which) {
    CellFormat* format = writableFormat(row, col);
    if (!format) return;
    format->*which = color;
    // An invalid colour clears the setting. On a cell without a format, writableFormat() has just
    // made an entry, which goes again here, keeping formats_ sparse.
    dropEmptyFormat(row, col);
    cellChanged(row, col);
}

void FlexGridModel::clearCells() {
    for (QStringList& row : rows_) row.clear();
    formats_.clear();
    if (rowCount() > 0 && cols_ > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, cols_ - 1));
    if (headerRows_ > 0 && cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
}

const FlexGridModel::CellFormat* FlexGridModel::formatOf(int row, int col) const {
    if (formats_.isEmpty()) return nullptr;
    const auto found = formats_.constFind(keyOf(row, col));
    // The pointer leads into the hash itself, so use it before formats_ is next changed.
    return found == formats_.cend() ? nullptr : &*found;
}

FlexGridModel::CellFormat* FlexGridModel::writableFormat(int row, int col) {
    if (!inGrid(row, col)) return nullptr;
    // The lookup inserts a blank format when there is none; the caller has to fill it or drop it.
    return &formats_[keyOf(row, col)];
}

void FlexGridModel::dropEmptyFormat(int row, int col) {
    const auto found = formats_.find(keyOf(row, col));
    if (found != formats_.end() && found->isEmpty()) formats_.erase(found);
}

void FlexGridModel::dropFormatsOutside(int rows, int cols) {
    for (auto it = formats_.begin(); it != formats_.end();) {
        // Undoes keyOf(): row 2, column 3 is stored as 0x200000003, whose upper 32 bits give 2 and
        // lower 32 bits 3.
        const int row = static_cast<int>(it.key() >> 32);
        const int col = static_cast<int>(it.key() & 0xffffffffu);
        it = row >= rows || col >= cols ? formats_.erase(it) : std::next(it);
    }
}

void FlexGridModel::cellChanged(int row, int col) {
    if (row < headerRows_) {
        emit headerDataChanged(Qt::Horizontal, col, col);
        return;
    }
    const QModelIndex cell = index(row - headerRows_, col);
    emit dataChanged(cell, cell);
}

void FlexGridModel::rowChanged(int row) {
    if (cols_ == 0) return;
    if (row < headerRows_) {
        emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
        return;
    }
    emit dataChanged(index(row - headerRows_, 0), index(row - headerRows_, cols_ - 1));
}

QVariant FlexGridModel::cellData(int row, int col, int role) const {
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return text(row, col);
        case Qt::TextAlignmentRole:
            return cellAlignment(row, col);
        case Qt::BackgroundRole: {
            const QColor back = cellBackColor(row, col);
            return back.isValid() ? QVariant(QBrush(back)) : QVariant();
        }
        case Qt::ForegroundRole: {
            const QColor fore = cellForeColor(row, col);
            return fore.isValid() ? QVariant(QBrush(fore)) : QVariant();
        }
        default:
            return QVariant();
    }
}

int FlexGridModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : gridRows() - headerRows_;
}

int FlexGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

// Cells without an alignment of their own take their column's; the heading
// takes the header's own.
QVariant FlexGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return QVariant();
    // With a header, view row 0 reads grid row 1; without one the two numbers agree.
    const int row = index.row() + headerRows_;
    if (role == Qt::TextAlignmentRole) {
        const QVariant own = cellAlignment(row, index.column());
        return own.isValid() ? own : QVariant(int(colAlignment(index.column())));
    }
    return cellData(row, index.column(), role);
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Without a header row, columns get no label at all, and vertical headers never get one.
    if (orientation != Qt::Horizontal || headerRows_ == 0) return QVariant();
    return cellData(0, section, role);
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

}  // namespace platform
