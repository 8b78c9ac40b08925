// The line grid of the purchase document screens: its columns, the editors
// a key lays over a cell, their commits, the cursor moves, the row check
// and the removal of a line. What a commit computes is the trade line
// rules' (sales/trade/trade_lines.h), by the member's grid profile.

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/formatting.h"
#include "core/ui/entry_grid_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/vb_format.h"
#include "purchase/documents/PurDocScreen.h"
#include "sales/trade/trade_grid_ui.h"
#include "sales/trade/trade_lines.h"
#include "sales/trade/trade_totals.h"

namespace purchase::documents {

using platform::MsgBox;
using namespace sales::trade;

namespace {

const QString kValidation = QStringLiteral("Validation message");

}  // namespace

void PurDocScreen::buildGrid() {
    const TradeProfile& p = profile_.grid;
    Fg = new platform::FlexGrid(this);
    Fg->setObjectName(QStringLiteral("Fg"));
    txtGrid = new platform::GridCellEditor(Fg, this);
    txtGrid->setObjectName(QStringLiteral("txtGrid"));
    cmbPrd = new platform::GridComboEditor(Fg, this);
    cmbPrd->setObjectName(QStringLiteral("cmbPrd"));
    if (p.col[fUnit] >= 0) {
        cmbUnit = new platform::GridComboEditor(Fg, this);
        cmbUnit->setObjectName(QStringLiteral("cmbUnit"));
    }
    SetUpLineGrid(p, Fg, txtGrid, cmbPrd, {cmbUnit}, true);
    doc_.clearLines();
    ShowLines();
}

void PurDocScreen::connectGrid() {
    Fg->installEventFilter(this);
    cmbPrd->installEventFilter(this);
    connect(Fg, &platform::FlexGrid::currentCellChanged, this,
            [this](int row, int, int previousRow, int) {
                const int heading = Fg->FixedRows() > 0 ? 1 : 0;
                Fg_EnterCell(row + heading, previousRow + heading);
            });
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this, [this] { txtGrid_Enter(); });
    connect(cmbPrd, &platform::GridComboEditor::enterPressed, this, [this] { cmbPrd_Enter(); });
    if (cmbUnit)
        connect(cmbUnit, &platform::GridComboEditor::enterPressed, this,
                [this] { cmbUnit_Enter(); });
}

bool PurDocScreen::gridEvent(QObject* watched, QEvent* event) {
    if (watched == Fg && event->type() == QEvent::KeyPress)
        return Fg_KeyPress(static_cast<QKeyEvent*>(event));
    if (watched == Fg && event->type() == QEvent::FocusOut &&
        core::FocusGoesAway(static_cast<QFocusEvent*>(event)))
        Fg_Leave();
    if (watched == cmbPrd && event->type() == QEvent::FocusOut && cmbPrd->isVisible() &&
        core::FocusGoesAway(static_cast<QFocusEvent*>(event)) && !blnKeyEnter)
        cmbPrd_Validate();
    return false;
}

// ---- Lines and totals --------------------------------------------------------------

void PurDocScreen::ShowLines() {
    restoring_ = true;
    ShowLineCells(Fg, doc_);
    restoring_ = false;
}

// The return's footer follows the box typed in last (a changed line makes
// every value follow its rate); the note's net is the sum of its amounts.
void PurDocScreen::CalcTotals() {
    if (profile_.returnFields) {
        sales::trade::CalcTotals(doc_, core::ctx().intNewId);
    } else {
        double net = 0;
        for (int row = 1; row <= doc_.rowCount(); ++row) net += doc_.num(row, fAmount);
        doc_.totals.net = core::FmtAmt(net, 0);
        doc_.totals.netValue = net;
    }
    ShowTotals();
}

void PurDocScreen::ShowTotals() {
    LblNet->setText(doc_.totals.net);
    if (!LblGross) return;
    LblGross->setText(doc_.totals.gross);
    showingFooter_ = true;
    for (int b = 0; b < core::kFooterBoxes; ++b)
        if (footerBox(b)) footerBox(b)->setText(doc_.footer.text[b]);
    showingFooter_ = false;
}

LineContext PurDocScreen::lineContext() const {
    const core::WorkingContext& c = core::ctx();
    LineContext context;
    context.newId = c.intNewId;
    context.oldId = c.intOldId;
    context.docDate = DTPDate->date();
    context.rateDate = DTPDate->date();
    context.partyId = party_.id();
    context.rateKind = 1;  // the purchase rate
    return context;
}

// ---- Cursor and row check --------------------------------------------------------------

// The column right of col, past hidden ones when a shown column follows.
int PurDocScreen::nextCol(int col) const {
    const TradeProfile& p = profile_.grid;
    for (int c = col + 1; c < p.cols; ++c)
        if (p.columns[c].width > 0) return c;
    return col + 1;
}

void PurDocScreen::moveTo(int row, int col) {
    Fg->setRow(qBound(1, row, Fg->Rows() - 1));
    Fg->setCol(qBound(1, col, profile_.grid.cols - 1));
}

void PurDocScreen::Fg_EnterCell(int row, int previousRow) {
    if (restoring_) return;
    txtGrid->hide();
    lngPrevRow = previousRow;
    lngCurRow = row;
    core::CheckRowLeft(Fg, row, previousRow, &restoring_,
                       [this](int left) { return ChkRow(left); });
}

void PurDocScreen::Fg_Leave() {
    QWidget* next = QApplication::focusWidget();
    if (!next || next == CmdCancel || next == CmdClose) return;
    for (QWidget* editor : std::initializer_list<QWidget*>{txtGrid, cmbPrd, cmbUnit})
        if (editor && (next == editor || editor->isAncestorOf(next))) return;
    lngPrevRow = Fg->Row();
    if (!ChkRow(lngPrevRow)) Fg->setFocus(Qt::OtherFocusReason);
}

bool PurDocScreen::ChkRow(int row) {
    return profile_.rowCheck == RowCheck::None || LineRowPasses(doc_, row);
}

// ---- Keys on the grid ----------------------------------------------------------------------

bool PurDocScreen::Fg_KeyPress(QKeyEvent* key) {
    if (!core::IsTypedKey(key) && !core::IsEnterKey(key)) return false;  // moves of the cursor
    if (!blnNewDoc && CmdEdit->isEnabled()) return true;  // a saved document is only shown
    if (state_ != State::New && state_ != State::Edit) return true;
    const TradeProfile& p = profile_.grid;
    const int row = Fg->Row();
    const int col = Fg->Col();
    if (core::IsEnterKey(key)) {
        moveTo(row, col == p.enterWrapCol ? colOf(fCode) : nextCol(col));
        return true;
    }
    if (col < 1 || p.columns[col].kind == ckClosed) return true;
    if (col > colOf(fName) && !doc_.hasProduct(row)) {
        MsgBox(QStringLiteral("Please select the product first."), platform::vbInformation,
               kValidation);
        Fg->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (LineGuardRefuses(doc_, row, col)) {
        Fg->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (key->text() == QLatin1String("'")) return true;
    doc_.footer.editBox = core::kLineChanged;
    editRow_ = row;
    editCol_ = col;
    openEditor(key);
    return true;
}

// The product and unit columns open their list, every other column the
// text editor (digits, "." and "/" on a number column).
void PurDocScreen::openEditor(QKeyEvent* key) {
    blnKeyEnter = false;
    using platform::CellKeys;
    if (profile_.grid.columns[editCol_].kind != ckList) {
        const bool numeric = editCol_ != colOf(fCode);
        txtGrid->setKeys(numeric ? CellKeys::Amount : CellKeys::Any);
        txtGrid->OpenFor(key);
        return;
    }
    // The list shows the row's product (unit) chosen when it has one.
    platform::GridComboEditor* combo = editCol_ == colOf(fName) ? cmbPrd : cmbUnit;
    OpenLineList(combo, doc_, editRow_, combo == cmbPrd ? fPrdId : fUnitId, key);
}

// ---- Commits ------------------------------------------------------------------------------

bool PurDocScreen::commitCell(int row, int col, const QString& text) {
    return CommitTyped(doc_, row, col, text, 0);
}

void PurDocScreen::txtGrid_Enter() {
    blnKeyEnter = true;
    const QString text = txtGrid->text();
    const int col = editCol_;
    doc_.footer.editBox = core::kLineChanged;
    bool taken = false;
    if (col != colOf(fCode)) {
        taken = commitCell(editRow_, col, text);
    } else {
        taken = CommitProductCode(doc_, editRow_, text, lineContext(), 0);
        if (taken && !text.isEmpty()) doc_.setCellAt(editRow_, col, text);  // as typed
        if (taken && doc_.hasProduct(editRow_)) productPut(editRow_);
    }
    if (!taken && !text.isEmpty()) return;  // the editor keeps its text
    txtGrid->clear();
    txtGrid->Close();
    CalcTotals();
    ShowLines();
    if (!taken || text.isEmpty()) return;
    if (col == profile_.grid.enterWrapCol && !profile_.returnFields)
        moveTo(editRow_, colOf(fCode));
    else
        moveTo(editRow_, nextCol(col));
}

// The product chosen or typed by name; a name not in the master is added
// on the note when the user agrees (its first 200 characters compared),
// refused on the return.
bool PurDocScreen::commitProductName(const QString& typed) {
    const bool adds = profile_.addsProduct;
    const QString text = typed.trimmed().isEmpty() ? QString() : typed;
    return CommitProductName(doc_, editRow_, {text, adds ? text.left(200) : text, adds},
                             lineContext(), 0);
}

void PurDocScreen::cmbPrd_Enter() {
    blnKeyEnter = true;
    if (!commitProductName(cmbPrd->currentText())) return;  // the list stays open
    const bool filled = doc_.hasProduct(editRow_);
    if (filled) productPut(editRow_);
    cmbPrd->Close();
    CalcTotals();
    ShowLines();
    if (filled) moveTo(editRow_, colOf(fName) + 1);
}

// The list left without Enter takes what it holds, as Enter would; a name
// not in the master keeps the list open.
void PurDocScreen::cmbPrd_Validate() {
    if (!commitProductName(cmbPrd->currentText())) {
        cmbPrd->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (doc_.hasProduct(editRow_)) productPut(editRow_);
    cmbPrd->hide();
    CalcTotals();
    ShowLines();
    if (profile_.addsProduct) Fg->setFocus(Qt::OtherFocusReason);
}

void PurDocScreen::cmbUnit_Enter() {
    blnKeyEnter = true;
    const QString text = cmbUnit->currentText();
    if (!CommitUnitName(doc_, editRow_, text)) return;  // the list stays open
    cmbUnit->Close();
    ShowLines();
    if (!text.isEmpty()) moveTo(editRow_, editCol_ + 1);
}

}  // namespace purchase::documents
