#pragma once
// The line grid of the document screens that keep their lines as a trade
// document (the trade documents, and the purchase documents by their own
// profiles): its set-up, the lines shown in it, the row check and the
// guards of its keys, the list editors opened over a cell, and the commits
// of a product by code or name and of a unit. The screens keep their
// controls and moves; what is the same for all of them stands here once.

#include <QString>
#include <functional>
#include <initializer_list>
#include <tuple>

#include "sales/trade/trade_document.h"
#include "sales/trade/trade_store.h"

class QKeyEvent;
class QObject;
class QWidget;

namespace platform {
class FlexGrid;
class GridCellEditor;
class GridComboEditor;
}  // namespace platform

namespace sales::trade {

// Columns, hidden columns, the font (Verdana when asked), the row height
// that fits the product list, the "NOENTER" tag on the grid and its editors,
// and the current cell's colour.
void SetUpLineGrid(const TradeProfile& profile, platform::FlexGrid* grid,
                   platform::GridCellEditor* editor, platform::GridComboEditor* productList,
                   std::initializer_list<QWidget*> otherEditors, bool verdana);

// The grid of the screen with its editors, each named as its control: the
// text editor, the product list, and the unit and line tax lists where the
// screen has them (null where not); set up as above.
using LineGridControls =
    std::tuple<platform::FlexGrid*, platform::GridCellEditor*, platform::GridComboEditor*,
               platform::GridComboEditor*, platform::GridComboEditor*>;
LineGridControls MakeLineGrid(QWidget* screen, const TradeProfile& profile, bool unitList,
                              bool verdana);

// The screen watches the grid and the product list (its event filter), is
// told of each cell made current (rows counted from the first line) and of
// Enter in the text editor and the product list.
struct LineGridHandlers {
    std::function<void(int row, int previousRow)> enterCell;
    std::function<void()> editorEnter;
    std::function<void()> listEnter;
};
void ConnectLineGrid(QObject* screen, const LineGridControls& controls,
                     const LineGridHandlers& handlers);

// The document's lines written into the grid, the cursor kept inside it.
void ShowLineCells(platform::FlexGrid* grid, const TradeDocument& doc);

// The row check on leaving a row: a line whose checked figure is not above
// 0 is refused with its profile's message. True when the row may be left.
bool LineRowPasses(const TradeDocument& doc, int row);

// The guards of a key on a column: a quantity or an amount of 0 refused
// with its box. True when the key is refused.
bool LineGuardRefuses(const TradeDocument& doc, int row, int col);

// A product or unit list opened over the cell with the typed key, the row's
// own item chosen in it. False when the key opens nothing.
bool OpenLineList(platform::GridComboEditor* list, const TradeDocument& doc, int row, Fig idFig,
                  const QKeyEvent* key);

// The product of the typed code fills the line (an empty code takes the
// product away); a code not in the master is refused with its box.
bool CommitProductCode(TradeDocument& doc, int row, const QString& code, const LineContext& context,
                       int rateDecimals);

// The product named fills the line, the name as typed: it is looked up by
// lookupName (the typed name, or its first characters where the screen
// compares only those); one not in the master is offered for adding when
// offersToAdd, else refused with its box.
struct NameEntry {
    QString typed;
    QString lookupName;
    bool offersToAdd = false;
};
bool CommitProductName(TradeDocument& doc, int row, const NameEntry& entry,
                       const LineContext& context, int rateDecimals);

// The unit of the typed name on the line (an empty name takes it away); a
// name not in the master is refused with its box.
bool CommitUnitName(TradeDocument& doc, int row, const QString& typed);

}  // namespace sales::trade
