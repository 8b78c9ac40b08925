// The line grid of the retail bill screens: the editors a key lays over a
// cell, their commits (by the trade documents' line rules), a product by
// its retail code, name or search, the cursor moves, the deletion of a line
// and the row check.

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/ui/entry_grid_helpers.h"
#include "masters/products/search/frmSrchPrd.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/vb_format.h"
#include "sales/trade/trade_grid_ui.h"
#include "sales/trade/trade_lines.h"
#include "sales/variants/retail/RetailBillScreen.h"
#include "sales/variants/retail/retail_store.h"
#include "sales/variants/retail/retail_tax.h"

namespace sales::retail {

using namespace sales::trade;
using platform::MsgBox;

// The grid and its editors come from one call. The unit list can be null, so code that uses it
// checks first. doc_ is cleared before ShowLines() so that the new grid is drawn from an empty
// document.
void RetailBillScreen::buildGrid() {
    const RetailProfile& p = *profile_;
    std::tie(Fg, txtGrid, cmbPrd, cmbUnit, cmbPrdTax) =
        MakeLineGrid(this, p.lines, p.unitList, p.verdana);
    doc_.clearLines();
    ShowLines();
}

// The grid reports cursor moves, and the text editor and product list report Enter; the handlers
// then work on doc_ and redraw the grid from it.
void RetailBillScreen::connectGrid() {
    ConnectLineGrid(this, {Fg, txtGrid, cmbPrd, cmbUnit, cmbPrdTax},
                    {[this](int row, int previousRow) { Fg_EnterCell(row, previousRow); },
                     [this] { txtGrid_Enter(); }, [this] { cmbPrd_Enter(); }});
}

// Fg_KeyDown() sees a key first, and Fg_KeyPress() gets it only if the former returns false. True
// means the key is used up and the grid does nothing with it.
bool RetailBillScreen::gridEvent(QObject* watched, QEvent* event) {
    if (watched == Fg && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        return Fg_KeyDown(key) || Fg_KeyPress(key);
    }
    if (watched == Fg && event->type() == QEvent::FocusOut &&
        core::FocusGoesAway(static_cast<QFocusEvent*>(event)))
        Fg_Leave();
    // Leaving the list by mouse or Tab commits it here. After Enter, blnCellDone is already set,
    // so the focus lost when the list closes does not commit the same name twice.
    if (watched == cmbPrd && event->type() == QEvent::FocusOut && cmbPrd->isVisible() &&
        core::FocusGoesAway(static_cast<QFocusEvent*>(event)) && !blnCellDone)
        cmbPrd_Validate();
    return taxListEvent(watched, event);
}

// restoring_ makes Fg_EnterCell() ignore cursor signals during the redraw; without it a redraw
// could hide the editor and start a row check.
void RetailBillScreen::ShowLines() {
    restoring_ = true;
    ShowLineCells(Fg, doc_);
    restoring_ = false;
}

// Built afresh for each fill, so a product gets the party and dates now on the screen. Without a
// bill date box the rate date is the document's own date.
RetailLineContext RetailBillScreen::lineContext() const {
    const core::WorkingContext& c = core::ctx();
    RetailLineContext context;
    context.newId = c.intNewId;
    context.oldId = c.intOldId;
    context.billDate = DTPDate->date();
    context.rateDate = DTPBillDate ? DTPBillDate->date() : DTPDate->date();
    // The tag holds an account id on account screens and a contact id on the others. For a
    // contact, the account is the one ensureAccount() left in lngPartyActId, or is looked up from
    // the contact.
    const qint32 tag = static_cast<qint32>(platform::vb::Val(platform::Tag(TxtParty)));
    if (profile_->party == PartyKind::Account)
        context.partyAct = tag;
    else
        context.partyAct = profile_->alwaysNewBill ? lngPartyActId : CustomerAccount(tag);
    context.codeStyle = strCodeStyle;
    return context;
}

// A shown bill that is not being edited takes no key.
bool RetailBillScreen::gridTakesKeys() const {
    return blnNewBill || !CmdEdit->isEnabled();
}

// ---- Cursor and row check -----------------------------------------------------------

void RetailBillScreen::moveTo(int row, int col) {
    // Row 0 and column 0 are never reached, and a move past the end stays on the last cell: with
    // 20 rows, a move to row 20 lands on row 19. Callers can therefore pass row + 1 or col + 1
    // unchecked.
    Fg->setRow(qBound(1, row, Fg->Rows() - 1));
    Fg->setCol(qBound(1, col, profile_->lines.cols - 1));
}

// The editor is hidden on every real cursor move, and the row left behind is then put to
// LineRowPasses().
void RetailBillScreen::Fg_EnterCell(int row, int previousRow) {
    if (restoring_) return;
    txtGrid->hide();
    lngLeftRow = previousRow;
    core::CheckRowLeft(Fg, row, previousRow, &restoring_,
                       [this](int left) { return LineRowPasses(doc_, left); });
}

// Runs the row check when the focus leaves the grid altogether. Cancel and Close are let through,
// so an unfinished row cannot hold the user on the screen.
void RetailBillScreen::Fg_Leave() {
    QWidget* next = QApplication::focusWidget();
    if (!next || next == CmdCancel || next == CmdClose) return;
    // The editors belong to the grid's own entry, so moving into one is not a leave. The ancestor
    // test covers focus on a child widget, such as the line edit inside a list.
    for (QWidget* editor : std::initializer_list<QWidget*>{txtGrid, cmbPrd, cmbUnit, cmbPrdTax})
        if (editor && (next == editor || editor->isAncestorOf(next))) return;
    lngLeftRow = Fg->Row();
    if (!LineRowPasses(doc_, lngLeftRow)) Fg->setFocus(Qt::OtherFocusReason);
}

// The wrap column is tested first and returns to the code of the same row. Enter on an empty name
// can end line entry and go on to the footer or the next control; otherwise the cursor goes one
// column right.
void RetailBillScreen::moveAfterEnter() {
    const int row = Fg->Row();
    const int col = Fg->Col();
    if (col == profile_->lines.enterWrapCol) {
        moveTo(row, colOf(fCode));
    } else if (col == colOf(fName) && !doc_.hasProduct(row) &&
               profile_->lines.enterLeavesOnEmptyName) {
        if (profile_->alwaysNewBill)
            TxtDiscRate->setFocus(Qt::OtherFocusReason);
        else
            platform::FocusNextControl(Fg);
    } else {
        moveTo(row, col + 1);
    }
}

// Works from editRow_, the row the editor was opened on, not from the grid's cursor. The first
// matching rule wins: with codeCommitGoesDown, a code committed on row 3 moves to the code of row
// 4. A quantity with qtyCommitStays matches no rule, and the cursor stays.
void RetailBillScreen::moveAfterCommit(int col) {
    const RetailProfile& p = *profile_;
    if (col == colOf(fCode) && p.codeCommitGoesDown)
        moveTo(editRow_ + 1, colOf(fCode));
    else if (col == p.commitWrapCol)
        moveTo(editRow_, colOf(fCode));
    else if (col == colOf(fRate) && p.rateCommitGoesDown)
        moveTo(editRow_ + 1, colOf(fCode));
    else if (col != colOf(fQty) || !p.qtyCommitStays)
        moveTo(editRow_, col + 1);
}

// ---- Keys on the grid ---------------------------------------------------------------

// Delete on the code or name of a line with a product asks before the line
// goes; F3 on the name takes a product from the search.
bool RetailBillScreen::Fg_KeyDown(QKeyEvent* key) {
    if (key->key() != Qt::Key_Delete && key->key() != Qt::Key_F3) return false;
    // On a shown bill the key is swallowed, so neither Delete nor F3 can change its lines.
    if (!gridTakesKeys()) return true;
    const int row = Fg->Row();
    const int col = Fg->Col();
    if (key->key() == Qt::Key_F3) {
        if (col == colOf(fName)) searchProduct();
        return true;
    }
    if ((col != colOf(fCode) && col != colOf(fName)) || doc_.num(row, fPrdId) <= 0) return true;
    if (MsgBox(QStringLiteral("Are you sure to delete the product?"), platform::vbYesNo) ==
        platform::vbYes) {
        // Removing the line changes the sums, so the totals are worked out again as well as the
        // grid redrawn.
        doc_.removeRow(row);
        CalcTotals();
        ShowLines();
    }
    Fg->setFocus(Qt::OtherFocusReason);
    return true;
}

// Turns a typed key into an open editor. The checks run in order (bill open for entry, column
// open, product present, line guard, tax type), and nothing in doc_ or the edit state changes
// until all have passed.
bool RetailBillScreen::Fg_KeyPress(QKeyEvent* key) {
    if (!core::IsTypedKey(key) && !core::IsEnterKey(key)) return false;  // moves of the cursor
    if (!gridTakesKeys()) return true;
    if (core::IsEnterKey(key)) {
        moveAfterEnter();
        return true;
    }
    const int row = Fg->Row();
    const int col = Fg->Col();
    const trade::ColKind kind = profile_->lines.columns[col].kind;
    if (col < 1 || kind == trade::ckClosed) return true;
    // Columns right of the name need a product on the line; code and name are exempt because they
    // are how one is chosen.
    if (col > colOf(fName) && !doc_.hasProduct(row)) {
        MsgBox(QStringLiteral("Please select the product first."), platform::vbInformation,
               QStringLiteral("Validation message"));
        Fg->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (LineGuardRefuses(doc_, row, col)) {
        Fg->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (LineTaxTypeMissing(doc_, intTaxPos, row, col)) {
        TellSelectTaxType();
        Fg->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (key->text() == QLatin1String("'")) return true;
    // From here the line, not a footer box, counts as the last thing changed, which the footer's
    // state carries into the next totals.
    doc_.footer.editBox = core::kLineChanged;
    // The commits write to this remembered cell, so it must be set before any editor opens.
    // Clearing blnCellDone lets a later focus loss commit the product list.
    editRow_ = row;
    editCol_ = col;
    blnCellDone = false;
    if (col == colOf(fName)) {
        OpenLineList(cmbPrd, doc_, row, fPrdId, key);
        return true;
    }
    if (kind == trade::ckList) {
        cmbPrdTax_Open();
        return true;
    }
    const bool numeric = col != colOf(fCode);
    using platform::CellKeys;
    // The key set must be in place before OpenFor() receives the opening key. Numeric cells open
    // with the signed set and are narrowed afterwards, while a code cell takes any key.
    txtGrid->setKeys(numeric ? CellKeys::Signed : CellKeys::Any);
    txtGrid->OpenFor(key);
    if (numeric) txtGrid->setKeys(CellKeys::Amount);  // inside: digits, "." and "/"
    return true;
}

// ---- Commits ------------------------------------------------------------------------

void RetailBillScreen::txtGrid_Enter() {
    blnCellDone = true;
    const QString text = txtGrid->text();
    const int col = editCol_;
    if (!text.isEmpty()) doc_.footer.editBox = core::kLineChanged;
    bool taken = false;
    // The tax type is tested again at the commit, before the text reaches the line.
    if (LineTaxTypeMissing(doc_, intTaxPos, editRow_, col)) {
        TellSelectTaxType();
        return;  // the editor keeps its text
    }
    if (col == colOf(fCode)) {
        // A code fills the whole line from the product it finds; other columns store only their
        // own value.
        taken = FillByRetailCode(doc_, *profile_, editRow_, text, lineContext());
        blnCellDone = false;
        if (taken && !text.isEmpty()) doc_.setCellAt(editRow_, col, text);  // as typed
    } else {
        taken = CommitTyped(doc_, editRow_, col, text, 0);
    }
    // A refused text stays in the editor for correction. An empty one goes on even if not taken:
    // the editor closes and the lines are redrawn, but the cursor does not move.
    if (!taken && !text.isEmpty()) return;  // the editor keeps its text
    txtGrid->clear();
    txtGrid->Close();
    CalcTotals();
    ShowLines();
    // The move comes after the redraw, when restoring_ is off again, so Fg_EnterCell() sees it as
    // a real move.
    if (taken && !text.isEmpty()) moveAfterCommit(col);
}

// The product of the typed name fills the line; an empty name takes the
// product away; a name not in the master keeps the list open.
bool RetailBillScreen::productByName(const QString& typed) {
    if (typed.isEmpty()) {
        ClearProduct(doc_, editRow_);
        return true;
    }
    // The search goes by name within the current company context, and an id of 0 or less means not
    // found. The line is untouched in that case, so the old product remains.
    const qint32 prdId = FindProductByName(core::ctx().intNewId, typed);
    if (prdId <= 0) {
        MsgBox(QStringLiteral("The following product not found in master.") + QLatin1Char('\n') +
                   typed,
               platform::vbInformation, QStringLiteral("Informative message"));
        return false;
    }
    FillRetailProduct(doc_, *profile_, editRow_, prdId, FillFrom::List, typed, lineContext());
    return true;
}

void RetailBillScreen::cmbPrd_Enter() {
    // Set before Close(), whose loss of focus would otherwise run cmbPrd_Validate() on the same
    // name.
    blnCellDone = true;
    const QString typed = cmbPrd->currentText();
    if (!productByName(typed)) return;  // the list stays open
    cmbPrd->Close();
    CalcTotals();
    ShowLines();
    Fg->setFocus(Qt::OtherFocusReason);
    if (typed.isEmpty()) return;
    // With listEnterGoesOn, a product that brought a rate needs no more typing, so a rate of 12.5
    // on row 2 goes to the code of row 3. A rate of 0 puts the cursor on the rate of row 2.
    if (!profile_->listEnterGoesOn)
        moveTo(editRow_, colOf(fName) + 1);
    else if (doc_.num(editRow_, fRate) != 0)
        moveTo(editRow_ + 1, colOf(fCode));
    else
        moveTo(editRow_, colOf(fRate));
}

// Commits as Enter does but leaves the cursor alone, since the user has already gone elsewhere. An
// unknown name brings the focus back to the list.
bool RetailBillScreen::cmbPrd_Validate() {
    if (!productByName(cmbPrd->currentText())) {
        cmbPrd->setFocus(Qt::OtherFocusReason);
        return false;
    }
    cmbPrd->hide();
    CalcTotals();
    ShowLines();
    return true;
}

// Fills the cursor's row directly, without opening an editor or using editRow_. A search that
// returns no product leaves the line and totals unchanged.
void RetailBillScreen::searchProduct() {
    const qint32 prdId = products::search::SearchProduct(this);
    if (prdId <= 0) return;
    const int row = Fg->Row();
    FillRetailProduct(doc_, *profile_, row, prdId, FillFrom::Search, QString(), lineContext());
    CalcTotals();
    ShowLines();
    // F3 is taken on the name column, so the cursor goes to the column after the name.
    moveTo(row, Fg->Col() + 1);
}

}  // namespace sales::retail
