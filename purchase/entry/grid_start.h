#pragma once
// A purchase grid made ready for the next document: the cursor in its first
// column and the view scrolled back to the left, so that a grid left
// scrolled to the far columns of the last document does not put the next
// click into one of them.

namespace platform {
class FlexGrid;
}

namespace purchase {

// The cursor to column `firstCol` of its row, the view to its left edge.
void ShowGridFromStart(platform::FlexGrid* grid, int firstCol);

}  // namespace purchase
