/*
 * Sorts the keys pressed on a bill's line grid into commands, Enter and typing, and guards the
 * move from one line to the next. keyPress decides and the host does the work; the controller
 * keeps no bill data of its own and reads the grid's texts afresh. connectGrid must run before the
 * host hears of cell changes. A host that passes them on to enterCell gets the editor hidden, the
 * line being left checked and the entered one shown.
 */
#include "sales/counter/bill_grid_controller.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/counter/bill_screen_parts.h"
#include "sales/grid_keys.h"

namespace sales {

namespace {

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

BillGridController::BillGridController(BillScreenParts& parts, BillGridHost& host,
                                       BillGridRules rules)
    : parts_(parts), host_(host), rules_(rules) {}

void BillGridController::connectGrid(QObject* context) {
    platform::FlexGrid* grid = parts_.Fg;
    // The grid's rows are those of its table below the heading row.
    QObject::connect(grid, &platform::FlexGrid::currentCellChanged, context,
                     [this, grid](int tableRow, int, int previousTableRow, int) {
                         // Qt reports -1 for a side without a current cell, and such moves are
                         // passed over. With one heading row, table row 0 reaches the host as grid
                         // row 1.
                         if (tableRow < 0 || previousTableRow < 0) return;
                         host_.Fg_EnterCell(tableRow + grid->FixedRows(),
                                            previousTableRow + grid->FixedRows());
                     });
}

bool BillGridController::isTyping(const QKeyEvent* key) const {
    if (key->text().isEmpty() || isEnter(key)) return false;
    if (rules_.controlKeysType) return true;
    // Delete can carry the character 127, which would pass the test for 32 and above, so it is
    // excluded by key. Backspace is character 8 and has to be let in by key.
    return key->key() != Qt::Key_Delete &&
           (key->text().at(0).unicode() >= 32 || key->key() == Qt::Key_Backspace);
}

bool BillGridController::keyPress(QKeyEvent* key) {
    // Alt keys are the window's; Tab and Shift+Tab leave the grid.
    if ((key->modifiers() & Qt::AltModifier) || platform::FlexGrid::LeavesGrid(key)) return false;
    // The screen's own key is only recognised here, with run false, so that a locked bill can
    // swallow it before anything happens; it is run further down.
    const bool command =
        key->key() == Qt::Key_Delete || key->key() == Qt::Key_F3 || host_.gridOwnKey(key, false);
    if (!isEnter(key) && !isTyping(key) && !command) return false;
    if (host_.gridLocked()) return true;
    if (rules_.commandsAreWork) host_.gridWorked();
    platform::FlexGrid* grid = parts_.Fg;
    const int col = grid->Col();
    if (key->key() == Qt::Key_Delete) {
        if ((col == rules_.cols.code || col == rules_.cols.name) &&
            host_.gridRowHasProduct(grid->Row()))
            deleteLine();
        grid->setFocus();
        return true;
    }
    if (key->key() == Qt::Key_F3) {
        if (col == rules_.cols.name) host_.gridSearchProduct();
        return true;
    }
    if (host_.gridOwnKey(key, true)) return true;
    // With commandsAreWork off, a command that ran has already returned, so only a key that goes
    // on to gridEnter or gridTyped is counted.
    if (!rules_.commandsAreWork) host_.gridWorked();
    if (isEnter(key))
        host_.gridEnter();
    else
        host_.gridTyped(key);
    return true;
}

void BillGridController::deleteLine() {
    if (platform::MsgBox(QStringLiteral("Are you sure to delete the product?"),
                         platform::vbQuestion + platform::vbYesNo) != platform::vbYes)
        return;
    platform::FlexGrid* grid = parts_.Fg;
    // The last grid row is the blank entry row. With Rows() at 5 the lines are rows 1 to 3 and
    // lastRow is 3, so the blank row 4 can still move up into row 3.
    host_.DelGridRow(grid->Row(), grid->Rows() - 2, grid->Cols() - 1);
}

bool BillGridController::rowAmountOk(int row) {
    platform::FlexGrid* grid = parts_.Fg;
    const bool hasProduct = !grid->TextMatrix(row, rules_.cols.prdId).trimmed().isEmpty();
    if (RowAmountOk(hasProduct, core::NumVal(grid->TextMatrix(row, rules_.cols.amount))))
        return true;
    platform::MsgBox(QStringLiteral("Amount should not be less than or zero."),
                     platform::vbInformation, QStringLiteral("Validation message"));
    return false;
}

bool BillGridController::enterCell(int row, int previousRow) {
    platform::FlexGrid* grid = parts_.Fg;
    if (parts_.txtGrid->isVisible()) parts_.txtGrid->hide();
    // After a deletion the previous row can lie past the end of the grid; there is then no line to
    // check.
    if (row == previousRow || previousRow < grid->FixedRows() || previousRow >= grid->Rows())
        return true;
    if (!rowAmountOk(previousRow)) {
        grid->setRow(previousRow);
        grid->setCol(rules_.cols.rate);
        grid->setFocus();
        return false;
    }
    if (!grid->TextMatrix(row, rules_.cols.name).isEmpty()) showInStrip(row);
    return true;
}

void BillGridController::showInStrip(int row) {
    platform::FlexGrid* grid = parts_.Fg;
    parts_.txtBarCode->setText(grid->TextMatrix(row, rules_.cols.code));
    parts_.lblPrdQty->setText(grid->TextMatrix(row, rules_.cols.qty));
    parts_.lblRate->setText(grid->TextMatrix(row, rules_.cols.rate));
    parts_.lblMRP->setText(grid->TextMatrix(row, rules_.cols.mrp));
    parts_.lblPrdName->setText(grid->TextMatrix(row, rules_.cols.name));
}

}  // namespace sales
