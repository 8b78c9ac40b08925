/*
 * Shows prepared list lines in a tree widget used as a flat table. SetUpTotalsList fixes the
 * columns and the behaviour first, then FillTotalsList turns each line into an item, styles it by
 * its kind and finally fits the column widths. The lines arrive with their text finished; no
 * amount is calculated here.
 */
#include "accounts/final/totals_list_view.h"

#include <QBrush>
#include <QTreeWidget>

#include "accounts/ledgers/list_columns.h"
#include "platform/ui/twips.h"

namespace accounts::final_accounts {

namespace {

void StyleLine(QTreeWidgetItem* item, const ListLine& line) {
    // The item's own font is the base, so bold is the one property that changes.
    QFont font = item->font(ColText);
    font.setBold(line.bold);
    for (int c : {ColText, ColDr, ColCr}) item->setFont(c, font);
    const bool total =
        line.kind == ListLineKind::GroupTotal || line.kind == ListLineKind::GrandTotal;
    if (total) {
        item->setForeground(ColDr, QBrush(Qt::blue));
        item->setForeground(ColCr, QBrush(Qt::red));
    }
    // This comes on top of the blue and red amounts; a group total keeps a plain label.
    if (line.kind == ListLineKind::GrandTotal) item->setForeground(ColText, QBrush(Qt::magenta));
}

}  // namespace

void SetUpTotalsList(QTreeWidget* list, const QStringList& headers) {
    list->setColumnCount(TotalsColumnCount);
    list->setHeaderLabels(headers);
    // Widths in twips; the 0 marks the key column, which is hidden but still carries the line's
    // key.
    const int widths[] = {6000, 2000, 2000, 0};
    for (int c = 0; c < TotalsColumnCount; ++c) {
        list->setColumnWidth(c, platform::TwipsToPixels(widths[c]));
        list->setColumnHidden(c, widths[c] == 0);
    }
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void FillTotalsList(QTreeWidget* list, const QVector<ListLine>& lines) {
    for (const ListLine& line : lines) {
        // The constructor appends the item to the list, which then owns it. Earlier items stay, so
        // a refill needs a cleared list.
        auto* item = new QTreeWidgetItem(list);
        item->setText(ColText, line.text);
        item->setText(ColDr, line.debit);
        item->setText(ColCr, line.credit);
        item->setText(ColKey, line.key);
        item->setTextAlignment(ColDr, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(ColCr, Qt::AlignRight | Qt::AlignVCenter);
        StyleLine(item, line);
    }
    // The grand total's label stands far to the right: the text column takes
    // the room the amounts leave it.
    ledgers::FitListColumns(list, ColText);
}

}  // namespace accounts::final_accounts
