#pragma once
// The cells behind the flex grid: texts addressed by the grid's own rows and
// columns, with the few per-cell settings the grid offers (alignment, back
// and fore colour). Row 0 is the heading when the grid shows one: it is the
// view's header then, and the view's rows begin at the grid's row 1.
//
// Texts are kept one list a row and filled only as far as written, so that
// adding thousands of rows or writing a whole row costs no more than the
// texts themselves; formatting is kept only for the cells that have any.

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

class FlexGridModel : public QAbstractTableModel {
  public:
    explicit FlexGridModel(QObject* parent = nullptr);

    // Rows and columns of the grid, the heading row included.
    int gridRows() const { return static_cast<int>(rows_.size()); }
    void setGridRows(int rows);
    int cols() const { return cols_; }
    void setCols(int cols);
    // 1 while row 0 is the header, else 0.
    int headerRows() const { return headerRows_; }
    void setHeaderRows(int rows);

    bool inGrid(int row, int col) const {
        return row >= 0 && row < gridRows() && col >= 0 && col < cols_;
    }

    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    // A whole row at once; texts beyond the columns are left out and the
    // cells beyond the texts given emptied.
    void setRowTexts(int row, const QStringList& texts);

    // The alignment of a column until one is set, and of the heading.
    static Qt::Alignment defaultAlignment() { return Qt::AlignLeft | Qt::AlignVCenter; }
    // A column's alignment shows in its cells that have none of their own.
    Qt::Alignment colAlignment(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);
    // Invalid when the cell has no alignment of its own.
    QVariant cellAlignment(int row, int col) const;
    void setCellAlignment(int row, int col, Qt::Alignment alignment);
    // Invalid colours mean the grid's own.
    QColor cellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor& color);
    QColor cellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& color);

    // Empties every cell and drops every cell's formatting.
    void clearCells();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    struct CellFormat {
        Qt::Alignment alignment;
        bool hasAlignment = false;
        QColor back;
        QColor fore;
        bool isEmpty() const { return !hasAlignment && !back.isValid() && !fore.isValid(); }
    };
    static quint64 keyOf(int row, int col) {
        return (static_cast<quint64>(static_cast<quint32>(row)) << 32) | static_cast<quint32>(col);
    }
    const CellFormat* formatOf(int row, int col) const;
    // The format of a cell in the grid, made when it has none.
    CellFormat* writableFormat(int row, int col);
    void dropEmptyFormat(int row, int col);
    QColor cellColor(int row, int col, QColor CellFormat::*which) const;
    void setCellColor(int row, int col, const QColor& color, QColor CellFormat::*which);
    void dropFormatsOutside(int rows, int cols);
    void cellChanged(int row, int col);
    void rowChanged(int row);
    QVariant cellData(int row, int col, int role) const;

    QList<QStringList> rows_;
    int cols_ = 0;
    int headerRows_ = 0;
    QList<Qt::Alignment> colAlignment_;
    QHash<quint64, CellFormat> formats_;
};

}  // namespace platform
