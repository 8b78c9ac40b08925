/*
 * Sets the cursor column first and scrolls last, so the view ends at the left edge.
 */
#include "purchase/entry/grid_start.h"

#include <QScrollBar>

#include "platform/ui/flexgrid.h"

namespace purchase {

void ShowGridFromStart(platform::FlexGrid* grid, int firstCol) {
    grid->setCol(firstCol);
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->minimum());
}

}  // namespace purchase
