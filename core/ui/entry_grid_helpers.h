#pragma once
// Small helpers of the entry grids: whether a column is the last one shown
// (Enter there moves to the next row), and the grids of extra document and
// voucher header fields (name in column 0, value typed in column 1, the
// field's id in the hidden column 2).

#include <QString>
#include <functional>

#include "platform/db.h"

class QEvent;
class QFocusEvent;
class QKeyEvent;

namespace platform {
class FlexGrid;
}

namespace core {

// The keys an entry grid tells apart: Enter (either key), and a key that
// types (a printable character or Backspace).
bool IsEnterKey(const QKeyEvent* key);
bool IsTypedKey(const QKeyEvent* key);
// Whether the focus leaves for another control of the window, not for a
// box or a dropped list (the window's focus, not the control's).
bool FocusGoesAway(const QFocusEvent* event);
// The same for any event: true for a focus-out to another control.
bool LosesFocusAway(const QEvent* event);

// The row check of an entry grid whose cursor moved from previousRow to
// row: a row left that fails `check` takes the cursor back (with
// *restoring set while the grid moves) and the grid keeps the focus.
void CheckRowLeft(platform::FlexGrid* grid, int row, int previousRow, bool* restoring,
                  const std::function<bool(int)>& check);

// True when no column to the right of the given one has a width above 0,
// also when the given column is the last.
bool IsLastVisCol(const platform::FlexGrid* grid, int col);

// Sets the grid up for the header fields of a document type of the company
// (SPFldMst on the connection) and lists them, one row each from row 0; no
// field, or a failed read (returned), leaves the grid without rows.
platform::db::Result LoadSPFldGrid(platform::FlexGrid* grid, qint32 docId, qint16 newId,
                                   const QString& cn);
// The same for the fields of a voucher type (File1FldMst), with wider
// columns.
platform::db::Result LoadFile1FldGrid(platform::FlexGrid* grid, qint32 docId, qint16 newId,
                                      const QString& cn);

// Empties column 1 of every row, row 0 included.
void ClearGridCol1(platform::FlexGrid* grid);

}  // namespace core
