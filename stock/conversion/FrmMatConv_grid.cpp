// The output-line grid of the conversion window: its 32 columns, the editors
// a key lays over a cell, their commits and the cursor moves, the row-leave
// check, the removal of a line and the product search. What a commit does to
// the lines is conv_document.h's and conv_entry.h's.

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/product_creation.h"
#include "core/ui/entry_grid_helpers.h"
#include "masters/products/search/frmSrchPrd.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "purchase/line_lookup.h"
#include "stock/conversion/FrmMatConv.h"
#include "stock/conversion/conv_store.h"

namespace stock::conversion {

using platform::MsgBox;

namespace {

using core::IsEnterKey;
using core::IsTypedKey;

// Builds the heading text: each bar starts the next column, and the two variants differ in the
// wording of the first ten columns, so 1 shows "Quantity" where a conversion shows "No of Packs".
// Both variants must keep the same number of bars, because the cc column numbers are shared by the
// two modes.
QString gridFormat(int decide) {
    const QString modeColumns =
        decide == 1 ? QStringLiteral(
                          "Sr.  |Prod.Code              |Product Name                         "
                          "                                 |>Qty In Pack |>Unit    |>Quantity "
                          "|>Free Qty|Unit     |>Pur Rate  |>Amount        ")
                    : QStringLiteral(
                          "Sr.  |Prod.Code              |Product Name                         "
                          "                                 |Qty In Pack |Unit    |>No of Packs "
                          "|>Free Qty|Unit     |>Pur Rate  |>Amount        ");
    return modeColumns +
           QStringLiteral(
               "|>Disc %age  |>Disc Val     |>Cash Disc %age|>Cash Disc Val|Tax Type "
               "|>Tax %age|>Tax Val|>Amount |>MRP      |>Landing Rate|Method  |>%age    "
               "|>Value   ") +
           QStringLiteral(
               "|>Sales Rate|WS Qty   |WS Rate     |Remarks                          | ");
}

const ConvNotice kLineInUse{
    QStringLiteral("Can't modify the product. Some transactions are using this entry."),
    QStringLiteral("Message")};

}  // namespace

// Makes the grid and its five editors. It must run before connectGrid, which uses these pointers,
// and after intDecide is set, since that picks the headings and the hidden columns.
void FrmMatConv::setUpGrid() {
    Fg = new platform::FlexGrid(this);
    Fg->setObjectName(QStringLiteral("Fg"));
    txtGrid = new platform::GridCellEditor(Fg, this);
    txtGrid->setObjectName(QStringLiteral("txtGrid"));
    const std::pair<platform::GridComboEditor**, const char*> lists[] = {
        {&cmbPrd, "cmbPrd"},
        {&cmbUnit, "cmbUnit"},
        {&CboRateType, "CboRateType"},
        {&CboTaxType, "CboTaxType"}};
    for (const auto& [list, name] : lists) {
        *list = new platform::GridComboEditor(Fg, this);
        (*list)->setObjectName(QLatin1String(name));
    }
    Fg->setCols(kConvCols);
    // Row 0 carries the headings, so the two rows are the heading and the first line, numbered 1
    // just below. Grid row r and doc_.line(r) therefore share one number everywhere in the window.
    Fg->setRows(2);
    Fg->setFormatString(gridFormat(intDecide));
    // The heading text has 28 segments, fewer than kConvCols, so the count is set again to be sure
    // that the columns past the headings exist whatever the format string did to it.
    Fg->setCols(kConvCols);
    Fg->setTextMatrix(1, ccSr, QStringLiteral("1"));
    const QFont verdana(QStringLiteral("Verdana"));
    Fg->setFont(verdana);
    txtGrid->setFont(verdana);
    // A width of 0 is more than looks: moveRight takes it as the sign of a column to jump over.
    // The ids stay in the cells for the commits and checks to read.
    for (int col : {ccUnitId, ccPrdId, ccDetId, ccTaxId}) Fg->setColWidth(col, 0);
    if (intDecide != 1)
        for (int col :
             {ccFree, ccDiscRate, ccDiscVal, ccCashRate, ccCashVal, ccMethod, ccPct, ccValue})
            Fg->setColWidth(col, 0);
    // The grid and its editors answer Enter with handlers of their own, Fg_KeyPress and the
    // methods connected to enterPressed, so they all carry this tag.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Fg, txtGrid, cmbPrd, cmbUnit, CboRateType, CboTaxType})
        platform::SetTag(w, QStringLiteral("NOENTER"));
    // A list laid over a cell needs its full height, so no row may be lower than a combo box; the
    // size hint is in pixels and the grid is given twips.
    Fg->setRowHeightMin(platform::PixelsToTwips(cmbPrd->sizeHint().height()));
    platform::MarkCurrentCell(Fg);
}

// The event filter goes on the grid and the four lists but not on txtGrid, whose commit comes
// through enterPressed alone.
void FrmMatConv::connectGrid() {
    Fg->installEventFilter(this);
    for (QWidget* list : std::initializer_list<QWidget*>{cmbPrd, cmbUnit, CboRateType, CboTaxType})
        list->installEventFilter(this);
    connect(Fg, &platform::FlexGrid::currentCellChanged, this,
            [this](int row, int, int previousRow, int) {
                // The signal counts rows without the heading, the rest of the class counts with
                // it. With one heading row, signalled row 0 becomes row 1, the first line of the
                // document.
                const int heading = Fg->FixedRows() > 0 ? 1 : 0;
                Fg_EnterCell(row + heading, previousRow + heading);
            });
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this, [this] { txtGrid_Enter(); });
    connect(cmbPrd, &platform::GridComboEditor::enterPressed, this, [this] { cmbPrd_Enter(); });
    connect(cmbUnit, &platform::GridComboEditor::enterPressed, this, [this] { cmbUnit_Enter(); });
    connect(CboTaxType, &platform::GridComboEditor::enterPressed, this,
            [this] { CboTaxType_Enter(); });
    connect(CboRateType, &platform::GridComboEditor::enterPressed, this,
            [this] { CboRateType_Enter(); });
}

// A key on the grid is offered to Fg_KeyDown first and to Fg_KeyPress only if that returns false;
// true from either keeps the key from the grid's own handling. A loss of focus is acted upon but
// still passed on.
bool FrmMatConv::gridEvent(QObject* watched, QEvent* event) {
    if (watched == Fg && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        return Fg_KeyDown(key) || Fg_KeyPress(key);
    }
    if (!core::LosesFocusAway(event)) return false;
    if (watched == Fg) Fg_Validate();
    // blnEnterKey is set while cmbPrd_Enter works, so a focus loss during that commit, for example
    // to its question box, does not commit the same text a second time.
    if (watched == cmbPrd && cmbPrd->isVisible() && !blnEnterKey) cmbPrd_Validate();
    return false;
}

// Copies the whole document to the screen and keeps the cursor where it was. Handlers change doc_
// first and then call this; nothing is read back from the cells.
void FrmMatConv::ShowLines() {
    // While the rows are rebuilt the current cell may change, and Fg_EnterCell returns at once on
    // this flag, so no row check runs against a half-filled grid.
    restoring_ = true;
    const int row = Fg->Row();
    const int col = Fg->Col();
    Fg->setRows(doc_.LineCount() + 1);
    for (int r = 1; r <= doc_.LineCount(); ++r)
        for (int c = 0; c < kConvCols; ++c) Fg->setTextMatrix(r, c, doc_.line(r).cell(c));
    // After a removal the old row may be gone: with the cursor on row 5 and three lines left it
    // lands on row 3. The bounds presume that the document holds at least one line.
    Fg->setRow(qBound(1, row, doc_.LineCount()));
    Fg->setCol(qBound(1, col, int(ccRemark)));
    restoring_ = false;
    LblGross->setText(doc_.totals.gross);
    LblNet->setText(doc_.totals.net);
    lblQty->setText(doc_.totals.qty);
    lblFrQty->setText(doc_.totals.freeQty);
    txtQtyIn->setText(doc_.input.qtyIn);
    lblwvalue->setText(doc_.input.wasteValue);
    // The charge boxes are written from doc_.boxes as well, which is why footerChanged has to
    // ignore the text changes this causes.
    if (purchaseMode()) showFooter();
    // The line removed last can be brought back while the entry goes on.
    CmdUnDo->setEnabled(entryState() && doc_.undoCopy.has_value());
}

// ---- Cursor ----------------------------------------------------------------------------

void FrmMatConv::moveTo(int row, int col) {
    if (row >= Fg->Rows()) row = Fg->Rows() - 1;
    Fg->setRow(qMax(1, row));
    Fg->setCol(qBound(1, col, int(ccRemark)));
}

// One column right, past the columns the mode hides.
void FrmMatConv::moveRight() {
    int col = Fg->Col() + 1;
    while (col < ccRemark && Fg->ColWidth(col) == 0) ++col;
    moveTo(Fg->Row(), col);
}

// On the last row the cursor stays in that row and goes to its code column, because moveTo does
// not go past the end.
void FrmMatConv::moveToNextRowStart() {
    moveTo(Fg->Row() + 1, ccCode);
}

// Where the cursor goes after a committed value.
void FrmMatConv::afterCommit(int col) {
    if (col == ccRemark || blnNextRow) {
        blnNextRow = false;
        moveToNextRowStart();
    } else {
        moveRight();
    }
}

// Entering another row checks the row left; a line without packs or free
// quantity takes the cursor back.
void FrmMatConv::Fg_EnterCell(int row, int previousRow) {
    if (restoring_) return;
    txtGrid->hide();
    // The flag is handed over by address, so the helper can use the same guard that makes this
    // method return early. The callback answers true when the row may be left, and tells the
    // reason when not.
    core::CheckRowLeft(Fg, row, previousRow, &restoring_, [this](int left) {
        const ConvNotice refusal = ChkConvLine(doc_, left);
        tell(refusal);
        return refusal.isEmpty();
    });
}

// The grid left for another control: a line without packs or free quantity
// keeps the focus in the grid.
void FrmMatConv::Fg_Validate() {
    // Qt has already moved the focus when the focus-out event arrives, so this is the control
    // being entered. It is null when no widget of the program has the focus, and then nothing is
    // checked.
    QWidget* next = QApplication::focusWidget();
    if (!entryState() || !next || next == CmdCancel || next == CmdClose) return;
    for (const QWidget* editor :
         std::initializer_list<const QWidget*>{txtGrid, cmbPrd, cmbUnit, CboRateType, CboTaxType})
        if (next == editor || editor->isAncestorOf(next)) return;
    const ConvNotice refusal = ChkConvLine(doc_, Fg->Row());
    if (refusal.isEmpty()) return;
    tell(refusal);
    Fg->setFocus(Qt::OtherFocusReason);
}

// Whether the saved line of the row has had its code sold; said when so.
bool FrmMatConv::lineInUse(int row) {
    if (!ConvLineInUse(static_cast<qint32>(doc_.line(row).num(ccDetId)))) return false;
    MsgBox(kLineInUse.text, platform::vbCritical, kLineInUse.title);
    Fg->setFocus(Qt::OtherFocusReason);
    return true;
}

// ---- Keys on the grid ------------------------------------------------------------------

// Delete and F3; every other key down recounts the input.
bool FrmMatConv::Fg_KeyDown(QKeyEvent* key) {
    if (key->key() != Qt::Key_Delete && key->key() != Qt::Key_F3) {
        // Keys that only move the cursor get the recount here and return false, so the grid still
        // carries out the move. Typed keys are recounted in Fg_KeyPress instead, just before their
        // gate.
        if (!IsTypedKey(key) && !IsEnterKey(key) && entryState()) {
            CalcConvQtyIn(doc_);
            ShowLines();
        }
        return false;
    }
    // Outside an entry Delete and F3 are swallowed without effect.
    if (!entryState()) return true;
    const int row = Fg->Row();
    const int col = Fg->Col();
    if (key->key() == Qt::Key_F3) {
        if (col == ccName && !lineInUse(row)) searchProduct();
        return true;
    }
    // The tests run from silent to speaking: column, then product, then lineInUse, so the refusal
    // shows only where a deletion was really possible.
    if ((col != ccCode && col != ccName) || !doc_.line(row).hasProduct() || lineInUse(row))
        return true;
    if (MsgBox(QStringLiteral("Are you sure to delete the product?"),
               platform::vbQuestion + platform::vbYesNo) == platform::vbYes &&
        !doc_.IsEntryRow(row)) {
        doc_.RemoveLine(row);
        ShowLines();
    }
    Fg->setFocus(Qt::OtherFocusReason);
    return true;
}

bool FrmMatConv::Fg_KeyPress(QKeyEvent* key) {
    if (!IsTypedKey(key) && !IsEnterKey(key)) return false;  // moves of the cursor
    if (!entryState()) return true;                          // a shown conversion is only read
    const int row = Fg->Row();
    const int col = Fg->Col();
    if (IsEnterKey(key)) {
        if (col == ccRemark)
            moveToNextRowStart();
        else if (col == ccName && !doc_.line(row).hasProduct())
            platform::FocusNextControl(Fg);
        else
            moveRight();
        return true;
    }
    // Columns of kind 3 take no typing: the key is swallowed and no editor opens.
    if (ConvColumnKind(col) == 3) return true;
    CalcConvQtyIn(doc_);
    // A line in use normally locks its code and name only; under code style 2 the lock covers
    // every column that can be typed in.
    const bool guarded = col == ccCode || col == ccName || intCodeStyle == 2;
    if (guarded && lineInUse(row)) return true;
    // The gate judges the line after the recount above, so the two must stay in this order.
    if (const ConvNotice gate = ConvKeyGate(doc_, row, col); !gate.isEmpty()) {
        tell(gate);
        Fg->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // An apostrophe cannot open an editor; the key is dropped without a message.
    if (key->text() == QLatin1String("'")) return true;
    openEditor(key, col);
    return true;
}

// Lays the editor that fits the column over the cell and passes it the key that opened it. Row and
// column are kept in editRow_ and editCol_, so the commit writes to the cell where typing began
// and not to wherever the cursor is by then.
void FrmMatConv::openEditor(QKeyEvent* key, int col) {
    blnEnterKey = false;
    editRow_ = Fg->Row();
    editCol_ = col;
    using platform::CellKeys;
    // The unit list is filled anew at each opening, before OpenFor shows it.
    if (col == ccPackUnit) fillUnitList(ConvUnits(0), cmbUnit);
    platform::GridComboEditor* list = col == ccName       ? cmbPrd
                                      : col == ccPackUnit ? cmbUnit
                                      : col == ccTaxType  ? CboTaxType
                                      : col == ccMethod   ? CboRateType
                                                          : nullptr;
    if (list) {
        if (!list->OpenFor(key)) return;
        if (col == ccTaxType) {
            // The line's tax id is looked for among the item data after opening; with no match the
            // list stays as OpenFor left it.
            const int index = list->findData(doc_.line(editRow_).num(ccTaxId));
            if (index >= 0) list->setCurrentIndex(index);
        }
        return;
    }
    const bool numeric = col != ccCode && col != ccRemark;
    // The opening key is judged by the wider Signed set and the following ones by Amount, so the
    // second setKeys must come after OpenFor. Code and remarks take any text throughout.
    txtGrid->setKeys(numeric ? CellKeys::Signed : CellKeys::Any);
    txtGrid->OpenFor(key);
    if (numeric) txtGrid->setKeys(CellKeys::Amount);  // inside: digits, "." and "/"
}

// ---- Commits ---------------------------------------------------------------------------

void FrmMatConv::txtGrid_Enter() {
    blnEnterKey = true;
    const QString text = txtGrid->text();
    const int col = editCol_;
    if (col == ccCode) {
        const CodeOutcome out = ApplyConvCode(doc_, editRow_, text, context());
        // After a removal editRow_ may name another line or none, so the code is written back only
        // if the line is still there.
        if (!out.removed) doc_.line(editRow_).set(ccCode, text);
        tell(out.notice);
        blnNextRow = out.nextRow;
    } else {
        const CellVerdict verdict = ApplyConvCell(doc_, editRow_, col, text);
        // Only a refused text that is not empty keeps the editor open. A refused empty one falls
        // through, closes the editor and leaves the cursor in place.
        if (!verdict.accepted && !text.isEmpty()) {
            tell(verdict.notice);
            txtGrid->setFocus();
            return;  // the editor stays open with its text
        }
    }
    txtGrid->clear();
    txtGrid->Close();
    ShowLines();
    if (!text.isEmpty()) afterCommit(col);
    blnEnterKey = false;
}

// Commits the product list on Enter. An empty text clears name and code but keeps the line, unlike
// cmbPrd_Validate, which removes it. A known name is put on the line, and an unknown one may be
// added to the master first.
void FrmMatConv::cmbPrd_Enter() {
    blnEnterKey = true;
    const QString text = cmbPrd->currentText().trimmed();
    ConvLine& l = doc_.line(editRow_);
    if (text.isEmpty()) {
        l.set(ccName, QString());
        l.set(ccCode, QString());
    } else {
        qint32 prdId = purchase::PrdIdByName(core::ctx().intNewId, text);
        if (prdId <= 0) {
            if (MsgBox(QStringLiteral("The following product not found in master.\n") + text +
                           QStringLiteral("\n\nDo you want to add in master?"),
                       platform::vbQuestion + platform::vbYesNo,
                       QStringLiteral("Confirmation question")) == platform::vbYes) {
                const core::WorkingContext& c = core::ctx();
                prdId = core::AddPrdQuick(text, c.intNewId, c.intOldId,
                                          QLatin1String(platform::db::cnMst));
                // A product just added is filled in at once; the id is not positive when the
                // adding failed, and then the line is left alone.
                if (prdId > 0) FillConvPrdLine(doc_, editRow_, prdId, context());
                ShowLines();
            }
            return;  // the list stays open; a second Enter completes the line
        }
        blnNextRow = PutConvPrdByName(doc_, editRow_, prdId, text, context());
    }
    cmbPrd->Close();
    ShowLines();
    if (!text.isEmpty()) afterCommit(ccName);
    blnEnterKey = false;
}

// The list left without Enter: an empty one takes the line away, a product
// named there is put on the line.
void FrmMatConv::cmbPrd_Validate() {
    const QString text = cmbPrd->currentText().trimmed();
    if (text.isEmpty()) {
        doc_.line(editRow_).set(ccName, QString());
        // The entry row is only emptied, since it must remain for the next product.
        if (!doc_.IsEntryRow(editRow_)) doc_.RemoveLine(editRow_);
    } else if (const qint32 prdId = purchase::PrdIdByName(core::ctx().intNewId, text); prdId > 0) {
        blnNextRow = PutConvPrdByName(doc_, editRow_, prdId, text, context());
    }
    // A name that no product has changes nothing in the document, so ShowLines puts the line's
    // former name back in the cell.
    cmbPrd->hide();
    ShowLines();
    Fg->setFocus(Qt::OtherFocusReason);
}

void FrmMatConv::cmbUnit_Enter() {
    blnEnterKey = true;
    const QString text = cmbUnit->currentText().trimmed();
    // A notice that is not empty means the unit was refused.
    if (const ConvNotice notice = SetConvPackUnit(doc_, editRow_, text); !notice.isEmpty()) {
        tell(notice);
        return;  // the list stays open
    }
    cmbUnit->Close();
    ShowLines();
    if (!text.isEmpty()) moveRight();
    blnEnterKey = false;
}

// Accepts only a text that matches an item exactly, apart from spaces at the ends, and stores its
// text and id together so the two cannot differ.
void FrmMatConv::CboTaxType_Enter() {
    ConvLine& l = doc_.line(editRow_);
    const int index = CboTaxType->findText(CboTaxType->currentText().trimmed());
    if (CboTaxType->currentText().trimmed().isEmpty()) {
        l.set(ccTaxId, QString());
        l.set(ccTaxType, QString());
    } else if (index < 0) {
        return;  // a text no item has: the list stays open
    } else {
        l.set(ccTaxType, CboTaxType->itemText(index));
        l.set(ccTaxId, CboTaxType->itemData(index).toString());
        // The net is rebuilt from the values on the line: an amount of 1000 less 50 discount and
        // 20 cash discount plus 93 tax gives 1023. The totals follow, as they depend on the lines.
        l.setAmt(ccNet, l.num(ccAmount) - l.num(ccDiscVal) - l.num(ccCashVal) + l.num(ccTaxVal));
        CalcConvTotals(doc_);
    }
    CboTaxType->Close();
    ShowLines();
    if (index >= 0) moveRight();
}

void FrmMatConv::CboRateType_Enter() {
    ConvLine& l = doc_.line(editRow_);
    l.set(ccMethod, CboRateType->currentText());
    // The rule reads the method from the line, so the new method has to be stored first.
    ApplyMethodRule(l);
    CboRateType->Close();
    ShowLines();
    moveRight();
}

// Runs the search from F3; Fg_KeyDown has already checked the column and that the line is not in
// use. An id of 0 or less means nothing was chosen, and then only the recount is done.
void FrmMatConv::searchProduct() {
    const qint32 prdId = products::search::SearchProduct(this);
    const int row = Fg->Row();
    if (prdId > 0) {
        PutConvPrdBySearch(doc_, row, prdId, context());
        // The lines are shown before the move because moveRight works on the grid's present rows;
        // the second ShowLines below keeps the cursor where that move put it.
        ShowLines();
        moveRight();
    }
    CalcConvQtyIn(doc_);
    ShowLines();
}

// ---- Undo --------------------------------------------------------------------------------

// The line removed last comes back where it stood, with its product's code
// and name as the master has them now (a typed bar code of code styles 5
// and 6 is the line's own and stays).
void FrmMatConv::CmdUnDo_Click() {
    if (!CmdUnDo->isEnabled() || !entryState() || !doc_.undoCopy) return;
    // The product id is taken while undoCopy is known to hold the line, before the restore can
    // change it.
    const auto prdId = static_cast<qint32>(doc_.undoCopy->num(ccPrdId));
    const int row = doc_.RestoreRemovedLine();
    const ConvProduct product = ReadConvProduct(prdId);
    // If the master no longer has the product, the line keeps the code and name it was removed
    // with.
    if (product.prdId > 0) {
        if (intCodeStyle != 5 && intCodeStyle != 6) doc_.line(row).set(ccCode, product.code);
        doc_.line(row).set(ccName, product.name);
    }
    ShowLines();
    moveTo(row, ccCode);
    Fg->setFocus(Qt::OtherFocusReason);
}

}  // namespace stock::conversion
