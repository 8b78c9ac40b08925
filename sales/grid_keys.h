#pragma once
// What a key typed on a cell of the counter line grid may do, decided from
// the line and the settings: open the cell's editor, open the pack dialog,
// ask the edit password, refuse with a message, or nothing.

#include <QString>

namespace sales {

struct CellContext {
    int col = 0;
    bool hasProduct = false;  // the line's product id is above 0
    double qty = 0;           // the line's quantity
    double amount = 0;        // the line's amount
    int taxSys = 0;           // 3: rates include tax
    bool packEntry = false;   // the Pack column opens the pack dialog
    int docId = 0;
    bool ratePass = false;  // rate columns need the edit/delete password
};

enum class CellAction { Nothing, Refuse, OpenPacks, AskPassword, OpenEditor };

struct CellVerdict {
    CellAction action = CellAction::Nothing;
    QString prompt;  // the refusal's message, title and style
    QString title;
    int style = 0;
};

// A character key (not Enter) typed on a cell.
CellVerdict TypedOnCell(const CellContext& cell);

// Whether the pack dialog opens on this cell (F5 in Pack or Qty, or a key
// typed in Pack): a cash bill's line with a product, with pack entry set.
bool OpensPacks(const CellContext& cell);

// A line may be left when it has no product or its amount is above 0.
bool RowAmountOk(bool hasProduct, double amount);

}  // namespace sales
