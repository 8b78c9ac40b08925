// The line grid of the trade document screens: its columns, the editors a
// key lays over a cell, their commits, the cursor moves, the row check and
// the removal of a line. What a commit computes is trade_lines.h's.

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/ui/entry_grid_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/vb_format.h"
#include "sales/trade/TradeDocScreen.h"
#include "sales/trade/trade_grid_ui.h"
#include "sales/trade/trade_totals.h"

namespace sales::trade {

using platform::MsgBox;

namespace {

// Turns keys typed on the line grid into changes of doc_, which holds the lines; the grid itself
// is only redrawn from it. A key passes the refusals of Fg_KeyPress, which records the cell in
// editRow_ and editCol_ and opens a text editor or a list over it. Enter in that editor runs a
// commit that writes to doc_, redraws the lines and moves the cursor on, while a refused entry
// stays open. Separately, moving to another row or taking the focus out of the grid runs the row
// check, which restoring_ suspends during redraws.
const QString kValidation = QStringLiteral("Validation message");

}  // namespace

void TradeDocScreen::buildGrid() {
    const TradeProfile& p = profile();
    std::tie(Fg, txtGrid, cmbPrd, cmbUnit, cmbPrdTax) =
        MakeLineGrid(this, p, p.col[fUnit] >= 0, p.kind != TradeKind::Quotation);
    doc_.clearLines();
    ShowLines();
}

void TradeDocScreen::connectGrid() {
    ConnectLineGrid(this, {Fg, txtGrid, cmbPrd, cmbUnit, cmbPrdTax},
                    {[this](int row, int previousRow) { Fg_EnterCell(row, previousRow); },
                     [this] { txtGrid_Enter(); }, [this] { cmbPrd_Enter(); }});
    // The unit and tax lists may be null, so each is connected only when it exists.
    if (cmbUnit)
        connect(cmbUnit, &platform::GridComboEditor::enterPressed, this,
                [this] { cmbUnit_Enter(); });
    if (cmbPrdTax)
        connect(cmbPrdTax, &platform::GridComboEditor::enterPressed, this,
                [this] { cmbPrdTax_Enter(); });
}

// Only a key press can be swallowed here, by returning true. The focus-out branches do their work
// and still return false, so the widget handles its own event as well.
bool TradeDocScreen::gridEvent(QObject* watched, QEvent* event) {
    if (watched == Fg && event->type() == QEvent::KeyPress)
        return Fg_KeyPress(static_cast<QKeyEvent*>(event));
    if (watched == Fg && event->type() == QEvent::FocusOut &&
        core::FocusGoesAway(static_cast<QFocusEvent*>(event)))
        Fg_Leave();
    // cmbPrd_Enter raises blnKeyEnter before it commits and closes the list, so a focus loss on
    // that path does not commit the same name a second time.
    if (watched == cmbPrd && event->type() == QEvent::FocusOut && cmbPrd->isVisible() &&
        core::FocusGoesAway(static_cast<QFocusEvent*>(event)) && !blnKeyEnter)
        cmbPrd_Validate();
    return false;
}

// ---- Showing the lines ------------------------------------------------------------

void TradeDocScreen::ShowLines() {
    // Redrawing may move the grid's current cell; with restoring_ set, Fg_EnterCell returns at
    // once and no row check runs on a half-filled grid.
    restoring_ = true;
    ShowLineCells(Fg, doc_);
    restoring_ = false;
}

void TradeDocScreen::CalcTotals() {
    // The qualified name calls the free function that works on doc_; the unqualified one would be
    // this method. ShowTotals then writes the footer boxes under showingFooter_, which keeps
    // footerChanged from calling back into here.
    sales::trade::CalcTotals(doc_, core::ctx().intNewId);
    ShowTotals();
}

void TradeDocScreen::afterLineChange(int row) {
    Q_UNUSED(row);
    CalcTotals();
    ShowLines();
}

LineContext TradeDocScreen::lineContext() const {
    const core::WorkingContext& c = core::ctx();
    LineContext context;
    context.newId = c.intNewId;
    context.oldId = c.intOldId;
    context.docDate = DTPDate->date();
    // A return takes its rates as of the bill date, while its own date still goes in docDate.
    context.rateDate = profile().kind == TradeKind::Return ? DTPBillDate->date() : DTPDate->date();
    context.partyId = static_cast<qint32>(platform::vb::Val(platform::Tag(TxtParty)));
    context.lastQuotation = profile().kind == TradeKind::Challan && intDCRateMthd == 3;
    return context;
}

// ---- Cursor and row check --------------------------------------------------------------

void TradeDocScreen::moveTo(int row, int col) {
    // Row 0 and column 0 are kept out of reach, and callers may overshoot: with 5 rows, a request
    // for row 5 lands on row 4.
    Fg->setRow(qBound(1, row, Fg->Rows() - 1));
    Fg->setCol(qBound(1, col, profile().cols - 1));
}

void TradeDocScreen::Fg_EnterCell(int row, int previousRow) {
    if (restoring_) return;
    txtGrid->hide();
    lngPrevRow = previousRow;
    lngCurRow = row;
    // restoring_ is handed over by address so that the helper can suspend this handler while it
    // moves the cursor itself.
    core::CheckRowLeft(Fg, row, previousRow, &restoring_,
                       [this](int left) { return ChkGridRow(left); });
}

void TradeDocScreen::Fg_Leave() {
    QWidget* next = QApplication::focusWidget();
    // Cancel and Close must stay reachable from an unfinished line, so going to them skips the row
    // check.
    if (!next || next == CmdCancel || next == CmdClose) return;
    // An editor laid over a cell takes the focus from the grid, but the row is still being worked
    // on, so it is not checked yet.
    for (QWidget* editor : std::initializer_list<QWidget*>{txtGrid, cmbPrd, cmbUnit, cmbPrdTax})
        if (editor && (next == editor || editor->isAncestorOf(next))) return;
    lngPrevRow = Fg->Row();
    if (!ChkGridRow(lngPrevRow)) Fg->setFocus(Qt::OtherFocusReason);
}

bool TradeDocScreen::ChkGridRow(int row) {
    return LineRowPasses(doc_, row);
}

void TradeDocScreen::moveAfterEnter() {
    const TradeProfile& p = profile();
    const int row = Fg->Row();
    const int col = Fg->Col();
    // On the wrap column, Enter in row 3 goes to the code cell of row 3 or of row 4, as the
    // profile says. On an empty name cell it may leave the grid, which is how entry of lines ends.
    if (col == p.enterWrapCol) {
        moveTo(p.wrapToSameRow ? row : row + 1, colOf(fCode));
    } else if (col == colOf(fName) && !doc_.hasProduct(row) && p.enterLeavesOnEmptyName) {
        platform::FocusNextControl(Fg);
    } else {
        moveTo(row, col + 1);
    }
}

void TradeDocScreen::moveAfterCommit(int col) {
    // The target is counted from editRow_, the row that was edited, not from the grid's current
    // row. A challan goes from quantity straight to rate, and from amount to the next line's code.
    if (profile().kind == TradeKind::Challan && col == colOf(fAmount))
        moveTo(editRow_ + 1, colOf(fCode));
    else if (profile().kind == TradeKind::Challan && col == colOf(fQty))
        moveTo(editRow_, colOf(fRate));
    else
        moveTo(editRow_, col + 1);
}

// ---- Keys on the grid ----------------------------------------------------------------------

bool TradeDocScreen::guardsRefuse(int col) {
    return LineGuardRefuses(doc_, Fg->Row(), col);
}

bool TradeDocScreen::Fg_KeyPress(QKeyEvent* key) {
    if (!core::IsTypedKey(key) && !core::IsEnterKey(key)) return false;  // moves of the cursor
    // CmdEdit_Click disables CmdEdit, so an enabled button on a document that is not new means it
    // is not under Edit. Enter is swallowed here too.
    if (!blnNewDoc && CmdEdit->isEnabled()) return true;  // a saved document is only shown
    if (core::IsEnterKey(key)) {
        moveAfterEnter();
        return true;
    }
    const int row = Fg->Row();
    const int col = Fg->Col();
    if (col < 1 || profile().columns[col].kind == ckClosed) return true;
    // Code and name stay open on an empty line because they are the cells that give it its
    // product.
    if (col > colOf(fName) && !doc_.hasProduct(row)) {
        MsgBox(QStringLiteral("Please select the product first."), platform::vbInformation,
               kValidation);
        Fg->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (guardsRefuse(col)) {
        Fg->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (key->text() == QLatin1String("'")) return true;
    // Marks a line, not a footer box, as the last thing changed, before the totals are next worked
    // out.
    if (profile().footer != FooterKind::NetOnly) doc_.footer.editBox = core::kLineChanged;
    // Commits write to this remembered cell, so it must be set before either editor opens.
    editRow_ = row;
    editCol_ = col;
    if (profile().columns[col].kind == ckList)
        EditCellList(key);
    else
        EditCellText(key);
    return true;
}

void TradeDocScreen::EditCellText(QKeyEvent* key) {
    blnKeyEnter = false;
    const bool numeric = editCol_ != colOf(fCode);
    using platform::CellKeys;
    // The key set chosen here is in force while OpenFor takes the opening key; the narrower set
    // after it applies to what follows. A profile with signedOpening can thus start a figure with
    // a sign.
    txtGrid->setKeys(!numeric                  ? CellKeys::Any
                     : profile().signedOpening ? CellKeys::Signed
                                               : CellKeys::Amount);
    txtGrid->OpenFor(key);
    if (numeric) txtGrid->setKeys(CellKeys::Amount);  // inside: digits, "." and "/"
}

void TradeDocScreen::EditCellList(QKeyEvent* key) {
    blnKeyEnter = false;
    if (editCol_ == colOf(fTaxName)) {
        if (key->key() == Qt::Key_Backspace && Fg->Text().isEmpty()) return;
        const qint32 taxType = doc_.cell(editRow_, fTaxTypeId).toInt();
        // findData gives -1 for a type the list lacks; that case and a line without a type both
        // fall back to item 0.
        const int item = taxType > 0 ? cmbPrdTax->findData(taxType) : 0;
        cmbPrdTax->setCurrentIndex(item >= 0 ? item : 0);
        platform::PlaceOverCurrentCell(cmbPrdTax, Fg, false);
        cmbPrdTax->show();
        cmbPrdTax->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The list shows the row's product (unit) chosen when it has one.
    platform::GridComboEditor* combo = editCol_ == colOf(fName) ? cmbPrd : cmbUnit;
    OpenLineList(combo, doc_, editRow_, combo == cmbPrd ? fPrdId : fUnitId, key);
}

// ---- Commits ------------------------------------------------------------------------------

void TradeDocScreen::txtGrid_Enter() {
    blnKeyEnter = true;
    const QString text = txtGrid->text();
    const int col = editCol_;
    if (!text.isEmpty() && profile().footer == FooterKind::Charges)
        doc_.footer.editBox = core::kLineChanged;
    bool taken = false;
    if (col != colOf(fCode)) {
        taken = CommitTyped(doc_, editRow_, col, text, intRateDec);
    } else {
        taken = ChkPrdCode(text);
        if (taken && !text.isEmpty()) doc_.setCellAt(editRow_, col, text);  // as typed
    }
    // A refused text stays open for correction. An empty text closes the editor even when refused,
    // and leaves the cursor where it is.
    if (!taken && !text.isEmpty()) return;  // the editor keeps its text
    txtGrid->clear();
    txtGrid->Close();
    afterLineChange(editRow_);
    if (taken && !text.isEmpty()) moveAfterCommit(col);
}

// The product of the typed code fills the line; an emptied code takes the
// product away.
bool TradeDocScreen::ChkPrdCode(const QString& text) {
    const bool taken = CommitProductCode(doc_, editRow_, text, lineContext(), intRateDec);
    blnKeyEnter = false;
    return taken;
}

// The product chosen or typed by name; a name not in the master is
// refused (the challan and the quotation offer to add it, the quotation
// comparing its first 200 characters).
bool TradeDocScreen::commitProductName(const QString& typed) {
    const bool quotation = profile().kind == TradeKind::Quotation;
    const NameEntry entry{typed, quotation ? typed.left(200) : typed,
                          quotation || profile().kind == TradeKind::Challan};
    return CommitProductName(doc_, editRow_, entry, lineContext(), intRateDec);
}

void TradeDocScreen::cmbPrd_Enter() {
    blnKeyEnter = true;
    if (!commitProductName(cmbPrd->currentText())) return;  // the list stays open
    // An emptied name can be accepted too; the line then has no product and the cursor does not
    // move on.
    const bool filled = doc_.hasProduct(editRow_);
    cmbPrd->Close();
    afterLineChange(editRow_);
    if (!filled) return;
    if (profile().kind == TradeKind::Challan)
        moveTo(editRow_, colOf(fQty));
    else
        moveTo(editRow_, colOf(fName) + 1);
}

// The list left without Enter takes what it holds, as Enter would; a name
// not in the master keeps the list open.
void TradeDocScreen::cmbPrd_Validate() {
    if (!commitProductName(cmbPrd->currentText())) {
        cmbPrd->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Hidden before the focus moves, so that gridEvent, which asks for a visible list, does not
    // commit again.
    cmbPrd->hide();
    afterLineChange(editRow_);
    // On an invoice the focus stays where the user took it; the other kinds bring it back to the
    // grid.
    if (profile().kind != TradeKind::Invoice) Fg->setFocus(Qt::OtherFocusReason);
}

void TradeDocScreen::cmbUnit_Enter() {
    blnKeyEnter = true;
    const QString text = cmbUnit->currentText();
    if (!CommitUnitName(doc_, editRow_, text)) return;  // the list stays open
    cmbUnit->Close();
    ShowLines();
    if (!text.isEmpty()) moveTo(editRow_, editCol_ + 1);
}

// A tax type by its name; a text that names none is refused, so that no
// line keeps a tax name without its id.
void TradeDocScreen::cmbPrdTax_Enter() {
    blnKeyEnter = true;
    const QString text = cmbPrdTax->currentText().trimmed();
    if (text.isEmpty()) {
        doc_.setCell(editRow_, fTaxName, QString());
    } else {
        // MatchFixedString compares the whole text without regard to case, so "abc" finds an item
        // "ABC". The item's own spelling is what gets stored, together with its id.
        const int item = cmbPrdTax->findText(text, Qt::MatchFixedString);
        if (item < 0) return;  // the list stays open
        doc_.setCell(editRow_, fTaxName, cmbPrdTax->itemText(item));
        doc_.setCell(editRow_, fTaxTypeId, cmbPrdTax->itemData(item).toString());
        // Keeps an empty line below the last one that has a product, so there is a row to go on
        // to.
        doc_.appendRowIfLastHasProduct();
    }
    cmbPrdTax->hide();
    ShowLines();
    Fg->setFocus(Qt::OtherFocusReason);
    if (!text.isEmpty()) moveTo(editRow_, editCol_ + 1);
}

}  // namespace sales::trade
