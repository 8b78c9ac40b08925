// The counter window's line grid: keys on a cell act on the line (delete,
// pack quantities) or open the cell's editor over it; moves are made
// directly on the grid, never by sending keys.

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/ui/entry_grid_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/counter/FrmPackQty.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/grid_keys.h"

namespace sales::counter {

using platform::MsgBox;

namespace {

constexpr int kCashBill = 135;

}  // namespace

const BillGridRules FrmSalCounterTP::kGridRules = {
    {colRetlCode, colPrdName, colPrdId, colQty, colRate, colMRP, colAmount, colUnit}, true, true};

// A line whose amount is not above 0 cannot be left for another row: the
// cursor goes back to its Rate.
void FrmSalCounterTP::Fg_EnterCell(int row, int previousRow) {
    gridKeys_.enterCell(row, previousRow);
}

// A saved bill shown and not under edit takes no key on its lines.
bool FrmSalCounterTP::gridLocked() const {
    return !blnNew && CmdEdit->isEnabled();
}

bool FrmSalCounterTP::gridRowHasProduct(int row) const {
    return core::NumVal(Fg->TextMatrix(row, colPrdId)) > 0;
}

void FrmSalCounterTP::gridWorked() {
    blnNoActivate_ = false;
}

// F5 on the pack or quantity of a cash bill's line opens its pack
// quantities when the company enters packs.
bool FrmSalCounterTP::gridOwnKey(QKeyEvent* key, bool run) {
    if (key->key() != Qt::Key_F5) return false;
    if (run && (Fg->Col() == colPack || Fg->Col() == colQty) && gridRowHasProduct(Fg->Row()) &&
        settings_.intPackEntry == 1 && intCurDocId_ == kCashBill)
        openPackDialog();
    return true;
}

void FrmSalCounterTP::gridEnter() {
    const int row = Fg->Row();
    const int col = Fg->Col();
    // Enter on an empty line's name leaves the lines for what follows them:
    // the salesman row under the lines, else the bill discount.
    if (col == colPrdName && core::NumVal(Fg->TextMatrix(row, colPrdId)) == 0) {
        if (salesmanBelowLines_ && txtSalCode->isVisible() && txtSalCode->isEnabled())
            txtSalCode->setFocus();
        else if (TxtDiscRate->isVisible())
            TxtDiscRate->setFocus();
        return;
    }
    if (core::IsLastVisCol(Fg, col)) {
        if (row + 1 < Fg->Rows()) Fg->setRow(row + 1);
        Fg->setCol(colRetlCode);
    } else {
        Fg->setCol(col + 1);
    }
}

void FrmSalCounterTP::gridTyped(QKeyEvent* key) {
    const int row = Fg->Row();
    CellContext cell;
    cell.col = Fg->Col();
    cell.hasProduct = core::NumVal(Fg->TextMatrix(row, colPrdId)) > 0;
    cell.qty = core::NumVal(Fg->TextMatrix(row, colQty));
    cell.amount = core::NumVal(Fg->TextMatrix(row, colAmount));
    cell.taxSys = settings_.intTaxSys;
    cell.packEntry = settings_.intPackEntry == 1;
    cell.docId = intCurDocId_;
    cell.ratePass = settings_.intRatePass == 1;
    const CellVerdict verdict = TypedOnCell(cell);
    switch (verdict.action) {
        case CellAction::Nothing:
            return;
        case CellAction::Refuse:
            MsgBox(verdict.prompt, verdict.style, verdict.title);
            Fg->setFocus();
            return;
        case CellAction::OpenPacks:
            openPackDialog();
            Fg->setFocus();
            return;
        case CellAction::AskPassword:
            if (!ratePasswordGiven()) return;
            break;
        case CellAction::OpenEditor:
            break;
    }
    footer_.editBox = core::kLineChanged;
    switch (cell.col) {
        case colPrdName:
            cmbPrd->OpenFor(key);
            return;
        case colTaxName:
            if (cmbPrdTax->OpenFor(key)) cmbPrdTax->setCurrentIndex(cmbPrdTax->findData(1));
            return;
        case colCommCode:
            if (cmbComm->OpenFor(key)) cmbComm_GotFocus();
            return;
        default:
            txtGrid->OpenFor(key);
    }
}

// The packs go into the Pack column; their quantity is taken as a quantity
// typed into the Qty cell is (its stock, its rate, the amount from that same
// quantity, the totals), to every decimal the packs give. The line is asked
// before the dialog writes the packs: a break-up it refuses stays in the
// dialog, so the saved packs always come to the line's quantity. An empty
// break-up removes the line's packs and leaves its quantity.
void FrmSalCounterTP::openPackDialog() {
    const int row = Fg->Row();
    FrmPackQty dialog(this);
    dialog.lngPrdIdPub = core::NumVal(Fg->TextMatrix(row, colPrdId));
    dialog.lngSpIdPub = lngTrnId;
    dialog.intSrNo = static_cast<qint16>(core::NumVal(Fg->TextMatrix(row, 0)));
    dialog.frmParent = this;
    dialog.intLocTempId = blnNew ? intNewTempId_ : 0;
    dialog.intLocTempLanId = intTempLanId_;
    dialog.strFrmCap = Fg->TextMatrix(row, colPrdName);
    std::optional<BillLine> taken;
    dialog.lineTakes = [&](const QList<PackRow>& rows) { return packsFit(row, rows, &taken); };
    dialog.Load();
    const bool saved = dialog.ShowModal() == QDialog::Accepted;
    const double packs = lngTotQty1Pub;
    lngTotQty1Pub = lngTotQty2Pub = 0;
    if (!saved) return;
    footer_.editBox = core::kLineChanged;
    BillLine line = taken.value_or(gridLine(row));
    line.set(colPack, taken ? core::FmtAmt(packs, 2) : QString());
    putQtyLine(row, line);
}

// Whether the line takes the break-up: none at all, or a quantity above 0
// that the line takes as a typed one (*line is then the line with it).
bool FrmSalCounterTP::packsFit(int row, const QList<PackRow>& rows, std::optional<BillLine>* line) {
    line->reset();
    if (rows.isEmpty()) return true;
    const double qty = TotalsOf(rows).quantity;
    if (qty <= 0) {
        MsgBox(QStringLiteral("Quantity can not be zero."), platform::vbExclamation,
               QStringLiteral("Validation Message"));
        return false;
    }
    BillLine withQty;
    if (!lineWithQty(row, qty, &withQty)) return false;
    *line = withQty;
    return true;
}

}  // namespace sales::counter
