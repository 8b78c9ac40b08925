#include "accounts/ledgers/list_columns.h"

#include <QLayout>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVector>

namespace accounts::ledgers {

namespace {

// The width the list shows its columns in once its window stands at its
// opening size: the window less its layout's margins, the list's frame and
// a vertical scroll bar. Laid out or not, the window's own width counts.
int RoomOf(const QTreeWidget* list) {
    const QWidget* window = list->parentWidget();
    int room = window ? window->width() : list->width();
    if (window && window->layout()) {
        const QMargins m = window->layout()->contentsMargins();
        room -= m.left() + m.right();
    }
    return room - 2 * list->frameWidth() -
           list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
}

int WidthOfTexts(QTreeWidget* list, int column) {
    const int set = list->columnWidth(column);
    list->resizeColumnToContents(column);
    const int needed = list->columnWidth(column);
    list->setColumnWidth(column, set);
    return needed;
}

}  // namespace

void FitListColumns(QTreeWidget* list, int freeTextColumn) {
    // Each column's texts and its set width; the set widths stay where the
    // free text still gets all it needs, else the columns shrink to their texts.
    QVector<int> needed(list->columnCount()), set(list->columnCount());
    int atSet = 0, atNeed = 0;
    for (int c = 0; c < list->columnCount(); ++c) {
        if (list->isColumnHidden(c)) continue;
        set[c] = list->columnWidth(c);
        needed[c] = WidthOfTexts(list, c);
        if (c == freeTextColumn) continue;
        atSet += qMax(set[c], needed[c]);
        atNeed += needed[c];
    }
    const int room = RoomOf(list);
    const int wanted = qMax(set[freeTextColumn], needed[freeTextColumn]);
    const bool keepSet = room - atSet >= wanted;
    for (int c = 0; c < list->columnCount(); ++c)
        if (!list->isColumnHidden(c) && c != freeTextColumn)
            list->setColumnWidth(c, keepSet ? qMax(set[c], needed[c]) : needed[c]);
    const int others = keepSet ? atSet : atNeed;
    list->setColumnWidth(freeTextColumn,
                         qMax(needed[freeTextColumn] > 0 ? 1 : 0, qMin(wanted, room - others)));
}

}  // namespace accounts::ledgers
