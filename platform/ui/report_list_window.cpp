/*
 * Builds a read-only list window whose column descriptions steer the rows added later. SetColumns
 * keeps the descriptions and AppendRow reads them back for alignment, so the columns must be set
 * before the first row. The constructor and the filling methods are protected: a derived window
 * supplies the columns and rows.
 */
#include "platform/ui/report_list_window.h"

#include <QBrush>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include "platform/ui/named.h"
#include "platform/ui/twips.h"

namespace platform::ui {

ReportListWindow::ReportListWindow(const QString& name, const QString& caption, int widthTwips,
                                   int heightTwips, QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    resize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
    auto* layout = new QVBoxLayout(this);
    lblHdng = Named(new QLabel(this), "lblHdng");
    QFont heading = lblHdng->font();
    heading.setBold(true);
    lblHdng->setFont(heading);
    lvwLedger = Named(new QTreeWidget(this), "lvwLedger");
    lvwLedger->setRootIsDecorated(false);
    lvwLedger->setAllColumnsShowFocus(true);
    lvwLedger->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwLedger->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwLedger->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets the view measure one row and use its height for all, which keeps long lists quick; a
    // taller cell would get no extra room.
    lvwLedger->setUniformRowHeights(true);
    // A tree view draws no grid of its own, so item borders stand in for the lines.
    lvwLedger->setStyleSheet(QStringLiteral("QTreeView::item { border: 1px solid #d0d0d0; }"));
    cmdClose = Named(new QPushButton(QStringLiteral("C&lose"), this), "cmdClose");
    layout->addWidget(lblHdng);
    layout->addWidget(lvwLedger, 1);
    layout->addWidget(cmdClose, 0, Qt::AlignRight);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void ReportListWindow::SetColumns(const std::vector<ListColumn>& columns) {
    columns_ = columns;
    QStringList captions;
    for (const ListColumn& c : columns) captions << c.caption;
    lvwLedger->setColumnCount(static_cast<int>(columns.size()));
    lvwLedger->setHeaderLabels(captions);
    for (int c = 0; c < static_cast<int>(columns.size()); ++c)
        SetColumnWidth(c, columns[static_cast<std::size_t>(c)].widthTwips);
}

// A width of 2400 twips gives 160 pixels. Width 0 hides the column, and a later call with another
// width shows it again.
void ReportListWindow::SetColumnWidth(int column, int widthTwips) {
    lvwLedger->setColumnWidth(column, TwipsToPixels(widthTwips));
    lvwLedger->setColumnHidden(column, widthTwips == 0);
}

void ReportListWindow::AppendRow(const QStringList& cells, const std::vector<CellStyle>& styles) {
    // Given the tree as parent, the item becomes its last row and is owned by it.
    auto* item = new QTreeWidgetItem(lvwLedger);
    for (int c = 0; c < cells.size(); ++c) {
        item->setText(c, cells[c]);
        // Cells beyond the described columns keep their text but skip the alignment lookup, which
        // would read past the end of columns_.
        if (c < static_cast<int>(columns_.size()) &&
            columns_[static_cast<std::size_t>(c)].rightAligned)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Styles apply in order: for a column named twice the later one decides bold, while an invalid
    // colour leaves an earlier colour standing.
    for (const CellStyle& style : styles) {
        for (int c : style.columns) {
            QFont font = item->font(c);
            font.setBold(style.bold);
            item->setFont(c, font);
            if (style.color.isValid()) item->setForeground(c, QBrush(style.color));
        }
    }
}

void ReportListWindow::ClearRows() {
    // Only the rows go; header and columns_ stay, so new rows can follow without another
    // SetColumns.
    lvwLedger->clear();
}

void ReportListWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace platform::ui
