// The purchase window's line grid: the gates a key meets on a cell, the
// editor each column lays over it, the values confirmed back into the cell
// and the cursor moves after them, the row checks when the cursor leaves a
// line or the grid, Delete and Undo. Moves are made directly on the grid,
// never by sending keys.

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "core/clock.h"
#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "purchase/doc_totals.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/entry/event_hook.h"
#include "purchase/line_rules.h"

namespace purchase {

using platform::MsgBox;

namespace {

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// A box shown over the window or a list dropped down takes the focus only
// for a while: nothing is left.
bool focusComesBack(const QFocusEvent* event) {
    return event->reason() == Qt::ActiveWindowFocusReason ||
           event->reason() == Qt::PopupFocusReason;
}

// The key as an editor opens with it; a quote opens it empty.
QKeyEvent withoutQuote(const QKeyEvent* key) {
    if (key->text() == QLatin1String("'"))
        return QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString());
    return QKeyEvent(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
}

// For editors that must not take the opening key as input: the tax list, the rate list and the
// date box. The rate list looks at the typed letter separately.
const QKeyEvent kNoKey(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString());

}  // namespace

void FrmPurRetl::connectLines() {
    // Made before the filter and the connections below, because their handlers use lines_ without
    // testing it.
    lines_ = std::make_unique<PurLineEntry>(doc_, calcOptions_);
    auto* hook = new EventHook(this, [this](QObject* watched, QEvent* event) {
        if (watched == Fg && event->type() == QEvent::KeyPress)
            return gridKey(static_cast<QKeyEvent*>(event));
        if (watched == Fg && event->type() == QEvent::FocusOut)
            return gridFocusLeaving(static_cast<QFocusEvent*>(event));
        if ((watched == cmbPrd || watched == cmbUnit) && event->type() == QEvent::FocusOut)
            return editorFocusLeaving(static_cast<QWidget*>(watched),
                                      static_cast<QFocusEvent*>(event));
        return false;
    });
    for (QObject* watched : std::initializer_list<QObject*>{Fg, cmbPrd, cmbUnit})
        watched->installEventFilter(hook);
    connect(Fg, &platform::FlexGrid::currentCellChanged, this,
            [this](int tableRow, int, int previousTableRow, int) {
                // The signal counts rows without the header and the rest of this code counts with
                // it. With a header row, table row 0 becomes grid row 1, and a previous row of -1,
                // meaning none, becomes 0, which Fg_EnterCell turns away.
                const int header = Fg->FixedRows() > 0 ? 1 : 0;
                Fg_EnterCell(tableRow + header, previousTableRow + header);
            });
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this, &FrmPurRetl::txtGrid_Enter);
    connect(cmbPrd, &platform::GridComboEditor::enterPressed, this, &FrmPurRetl::cmbPrd_Enter);
    connect(cmbUnit, &platform::GridComboEditor::enterPressed, this, &FrmPurRetl::cmbUnit_Enter);
    connect(CboRateType, &platform::GridComboEditor::enterPressed, this,
            &FrmPurRetl::CboRateType_Enter);
    connect(CboTaxType, &platform::GridComboEditor::enterPressed, this,
            &FrmPurRetl::CboTaxType_Enter);
    connect(DTPFgDate, &platform::GridDateEditor::enterPressed, this, &FrmPurRetl::DTPFgDate_Enter);
    connect(CmdUnDo, &QPushButton::clicked, this, &FrmPurRetl::CmdUnDo_Click);
    connectProductList();
    connectInputProduct();
}

// ---- The document on the grid ------------------------------------------------

// Shows the lines and totals again, the cursor on the cell given.
void FrmPurRetl::refreshLines(int row, int col) {
    // The old value is put back at the end instead of false, so a caller that is itself moving the
    // cursor stays protected after this returns.
    const bool moving = movingCursor_;
    // Without the flag, setRow below would raise currentCellChanged, and Fg_EnterCell would check
    // the row and refresh again from within the refresh.
    movingCursor_ = true;
    ShowLines();
    ShowTotals();
    // The row may be gone after a removal. In a grid of 6 rows, 0 to 5, asking for row 6 lands on
    // 5, and row 0 is the header, so 1 is the lowest.
    Fg->setRow(qBound(1, row, Fg->Rows() - 1));
    // col is a column of the document, not of the grid. If it has no place on the grid, the cursor
    // keeps its present column.
    if (const int gridCol = GridColOf(col); gridCol >= 0) Fg->setCol(gridCol);
    movingCursor_ = moving;
}

// Copies what the line rules need from the window. The date, party and document can change between
// two keys, so ChkRow, gridKey, removeLine and txtGrid_Enter call this before they use lines_.
void FrmPurRetl::syncLineContext() {
    LineContext& c = lines_->context;
    c.newId = core::ctx().intNewId;
    c.oldId = core::ctx().intOldId;
    c.docId = intCurDocId;
    c.intDecide = intDecide;
    c.docDate = DTPDate->date();
    c.partyId = party_.id();
    c.codeStyle = settings_.intCodeStyle;
    c.lastYearCn = LastYearConnection();
    c.spId = lngTrnId;
    c.tempLanId = intTempLanId;
}

// A saved document that is only shown takes no key on its lines.
bool FrmPurRetl::gridLocked() const {
    // There is no separate lock flag: the state of the Edit button is the lock. CmdEdit_Click
    // opens the lines by disabling its own button, so code that enables CmdEdit during an edit
    // would shut them again.
    return !blnNewDoc && CmdEdit->isEnabled();
}

// ---- Cursor moves --------------------------------------------------------------

// Right: the next column shown.
void FrmPurRetl::moveRight() {
    // A column of width 0 counts as hidden and is passed over: from column 3 with 4 hidden, the
    // cursor goes to 5. With no shown column to the right it stays where it is.
    for (int col = Fg->Col() + 1; col < Fg->Cols(); ++col)
        if (Fg->ColWidth(col) > 0) return Fg->setCol(col);
}

// Home and Down: the first column of the next row.
void FrmPurRetl::moveHomeDown() {
    // The column goes first because changing the row runs Fg_EnterCell, which notes the column it
    // finds. If the row being left fails its check, the cursor returns to that row's first column.
    // On the last row only the column changes.
    Fg->setCol(Fg->FixedCols());
    if (Fg->Row() + 1 < Fg->Rows()) Fg->setRow(Fg->Row() + 1);
}

// ---- Row checks ----------------------------------------------------------------

bool FrmPurRetl::ChkRow(int row) {
    syncLineContext();
    const RowCheck check = lines_->ChkRow(row);
    // The refresh comes whether or not the check passed, so the grid shows the line as the check
    // left it. It keeps the present cursor, which may already be on another row than the one
    // checked.
    refreshLines(Fg->Row(), curCol());
    if (check.duplicateRow > 0) {
        // The jump is made under the flag, or leaving the current row would start another check.
        movingCursor_ = true;
        Fg->setRow(check.duplicateRow);
        movingCursor_ = false;
        Fg->setFocus();
    }
    return check.ok;
}

// Runs on every change of cell, but checks a line only when the row changes during an entry or
// edit. A line that fails pulls the cursor back to it.
void FrmPurRetl::Fg_EnterCell(int row, int previousRow) {
    // Stands before the guards so that the text editor also goes away when the code itself moves
    // the cursor.
    if (txtGrid->isVisible()) txtGrid->hide();
    if (movingCursor_ || !(blnNewDoc || blnEditDoc) || row == previousRow) return;
    // Row 0 or below means the header or no earlier cell. A row past the end has been removed
    // since and has nothing left to check.
    if (previousRow < 1 || previousRow >= Fg->Rows()) return;
    // Read before ChkRow, which redraws the grid and may move the cursor.
    const int col = Fg->Col();
    if (ChkRow(previousRow)) return;
    movingCursor_ = true;
    Fg->setRow(previousRow);
    Fg->setCol(col);
    movingCursor_ = false;
    Fg->setFocus();
}

// The grid is left for another control: a line that fails its checks keeps
// the focus in the grid.
bool FrmPurRetl::gridFocusLeaving(QFocusEvent* event) {
    if (focusComesBack(event) || !(blnNewDoc || blnEditDoc) || validationSkipped()) return false;
    const QWidget* next = QApplication::focusWidget();
    // An editor over a cell, or a widget inside one such as a combo's edit field, still belongs to
    // the line, so moving there isn't leaving the grid.
    for (const QWidget* editor : std::initializer_list<const QWidget*>{
             txtGrid, cmbPrd, cmbUnit, CboRateType, CboTaxType, DTPFgDate})
        if (next == editor || (next && editor->isAncestorOf(next))) return false;
    // Kept because ChkRow can move the cursor to a duplicate line, and a failed check must return
    // to this one.
    const int row = Fg->Row();
    if (!ChkRow(row)) {
        Fg->setRow(row);
        Fg->setFocus();
    }
    return false;
}

// ---- Keys of the grid ------------------------------------------------------------

bool FrmPurRetl::gridKey(QKeyEvent* key) {
    // Combinations with Alt or Ctrl go on to the menus and shortcuts.
    if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
    // Enter, Escape, Tab and Delete can carry a control character as their text, so they are ruled
    // out by key code and not by an empty text.
    const bool typed = !key->text().isEmpty() && !isEnter(key) && key->key() != Qt::Key_Escape &&
                       key->key() != Qt::Key_Tab && key->key() != Qt::Key_Delete;
    const bool acts = typed || isEnter(key) || key->key() == Qt::Key_Delete ||
                      key->key() == Qt::Key_F3 || key->key() == Qt::Key_F5;
    if (!acts) return false;  // arrows, Home and the like move the cursor
    // True swallows the key, so a document that is only shown can't be changed, while the arrows
    // were let through above.
    if (gridLocked()) return true;
    syncLineContext();
    const int col = curCol();
    const bool hasProduct = CellNum(gridText(Fg->Row(), kPrdId)) > 0;
    switch (key->key()) {
        case Qt::Key_Delete:
            if ((col == kCode || col == kName) && hasProduct) gridDelete();
            Fg->setFocus();
            return true;
        case Qt::Key_F3:
            if (col == kName) gridSearch();
            return true;
        case Qt::Key_F5:
            return true;  // the line's extra fields come with their dialog
        default:
            break;
    }
    if (isEnter(key))
        gridEnter();
    else
        gridTyped(key);
    return true;
}

void FrmPurRetl::gridEnter() {
    // The cell is noted first because the moves below change it. Enter on the remark goes to the
    // start of the next row. Enter on a name without a product leaves the grid, which is how the
    // user ends the lines.
    const int row = Fg->Row();
    const int col = curCol();
    moveRight();
    if (col == kRemark) moveHomeDown();
    if (col == kName && CellNum(gridText(row, kPrdId)) <= 0) focusNextChild();
}

// The gates go from general to particular: the column takes input, the batch is unused, a product
// is chosen, a quantity is given, the amount isn't zero. They compare column numbers with >=, so
// the order of the column constants is part of the rule, and a column put in elsewhere falls under
// other gates.
void FrmPurRetl::gridTyped(QKeyEvent* key) {
    const int row = Fg->Row();
    const int col = curCol();
    const PurLine& line = doc_.line(row);
    if (KindOfColumn(col) == ckNone) return;
    // Under code style "2" a used batch closes the whole line. Otherwise it closes only the code
    // and the name.
    if ((col == kCode || col == kName || settings_.strCodeStyle == QLatin1String("2")) &&
        !lines_->ChkBatchUsed(static_cast<qint32>(line.num(kDetId)))) {
        Fg->setFocus();
        return;
    }
    if (col >= kBalStk && line.num(kPrdId) <= 0) {
        MsgBox(QStringLiteral("Please select the product first."), platform::vbInformation,
               QStringLiteral("Validation message"));
        return;
    }
    // The sum is what counts: quantity 0 with 5 free passes, 0 with 0 doesn't.
    if (col >= kLabel && line.num(kQty) + line.num(kFreeQty) <= 0) {
        MsgBox(QStringLiteral("You had not entered Quantity and free Quantity. Quantity and free "
                              "Quantity both should not be zero."),
               platform::vbExclamation, QStringLiteral("Control Message"));
        return;
    }
    // These four columns can be filled on a line whose amount is zero, such as one with free goods
    // only, where a discount is refused.
    const bool amountFree = col == kMRP || col == kSaleRate || col == kWsQty || col == kWsRate;
    if (col >= kDiscRate && !amountFree && line.num(kAmount) == 0) {
        MsgBox(QStringLiteral("Amount can not be zero."), platform::vbExclamation,
               QStringLiteral("Validation Message"));
        return;
    }
    doc_.footer.intHeadEdit = kGridEdit;
    QKeyEvent opening = withoutQuote(key);
    switch (col) {
        case kName:
        case kUnit:
        case kTaxType:
        case kSaleMethod:
        case kWsMethod:
            return ShowCboGrid(&opening);
        case kCode:
        case kRemark:
            return ShowTxtGrid(&opening, false);
        case kPackDate:
        case kExpDate:
            return ShowDTPGrid();
        default:
            return ShowTxtGrid(&opening, true);
    }
}

void FrmPurRetl::gridDelete() {
    const int row = Fg->Row();
    if (!lines_->ChkBatchUsed(static_cast<qint32>(doc_.line(row).num(kDetId)))) return;
    if (MsgBox(QStringLiteral("Are you sure to delete the product?"),
               platform::vbYesNo + platform::vbQuestion) != platform::vbYes)
        return;
    if (row < doc_.LineCount()) removeLine(row);
}

bool FrmPurRetl::removeLine(int row) {
    syncLineContext();
    // If the row can't be removed, the grid and the Undo button stay as they are.
    if (!lines_->RemoveRow(row)) return false;
    CmdUnDo->setEnabled(true);
    // The same row number now holds the line that followed. If the last one went, refreshLines
    // brings the cursor back inside the grid.
    refreshLines(row, curCol());
    return true;
}

void FrmPurRetl::CmdUnDo_Click() {
    if (!doc_.UndoRemove()) return;
    // The returned line changes the totals, so they are worked out before refreshLines shows them.
    CalTotal(doc_, calcOptions_, Fg->Row());
    refreshLines(Fg->Row(), curCol());
    // Undo goes back one step and stays off until another line is removed.
    CmdUnDo->setEnabled(false);
    Fg->setFocus();
}

// ---- Editors over a cell ----------------------------------------------------------

void FrmPurRetl::ShowTxtGrid(QKeyEvent* key, bool numeric) {
    lines_->state.blnEnterDone = false;
    // The key that opens the box is judged by the Signed rule and what is typed after it by
    // Amount, so the first setting has to come before OpenFor and the second after it.
    txtGrid->setKeys(numeric ? platform::CellKeys::Signed : platform::CellKeys::Any);
    if (!txtGrid->OpenFor(key)) return;
    if (numeric) txtGrid->setKeys(platform::CellKeys::Amount);
}

void FrmPurRetl::ShowCboGrid(QKeyEvent* key) {
    lines_->state.blnEnterDone = false;
    const int col = curCol();
    if (col == kName || col == kUnit) {
        (col == kName ? cmbPrd : cmbUnit)->OpenFor(key);
        return;
    }
    if (col == kTaxType) {
        // Saved before opening and put back after, so the list starts from the text it held
        // whatever OpenFor does to it.
        const QString held = CboTaxType->currentText();
        if (CboTaxType->OpenFor(&kNoKey)) CboTaxType->setEditText(held);
        return;
    }
    if (!CboRateType->OpenFor(&kNoKey)) return;
    const QString letter = key->text().toUpper();
    // The typed letter picks the entry: "d" becomes "D" and gives 2, "M" gives 1, and other keys
    // give 0. The entry is found by its data, so the order of the list doesn't matter.
    const int id = letter == QLatin1String("M") ? 1 : letter == QLatin1String("D") ? 2 : 0;
    CboRateType->setCurrentIndex(CboRateType->findData(id));
}

void FrmPurRetl::ShowDTPGrid() {
    const QDate held = MonthOfCell(Fg->Text());
    const QDate today = core::Today();
    DTPFgDate->OpenFor(&kNoKey, QStringLiteral("MMM-yyyy"));
    // A cell without a readable month starts at the first of the current one: on 17 May the box
    // shows 1 May.
    DTPFgDate->setDate(held.isValid() ? held : QDate(today.year(), today.month(), 1));
}

// Takes the typed text through the check, into the line, onto the grid and then moves on. The row
// and column are noted first and used throughout, since refreshing and moving act on the cursor.
void FrmPurRetl::txtGrid_Enter() {
    LineState& state = lines_->state;
    state.blnEnterDone = true;
    const int row = Fg->Row();
    const int col = curCol();
    const QString text = txtGrid->text();
    syncLineContext();
    const auto check = [&] {
        return col == kCode ? lines_->ChkCodeEntry(row, text)
                            : ChkGridCell(doc_, calcOptions_, row, col, text);
    };
    if (text.isEmpty()) {
        // An emptied cell is checked too, for what that does to the line, but the answer is
        // ignored: the editor closes and the cursor stays on the cell.
        check();
        txtGrid->Close();
        refreshLines(row, col);
        return;
    }
    doc_.footer.intHeadEdit = kGridEdit;
    // A refused value keeps the editor open with its text, so the user can correct it.
    if (!check()) {
        refreshLines(row, col);
        txtGrid->setFocus();
        return;
    }
    // Only the code and the remark are stored here as typed. The other columns are left to
    // ChkGridCell, which is given the document.
    if (col == kCode || col == kRemark) doc_.line(row).set(col, text);
    txtGrid->clear();
    txtGrid->Close();
    refreshLines(row, col);
    if (col == kRemark) {
        moveHomeDown();
    } else if (state.blnBatchFill) {
        if (Fg->Row() + 1 < Fg->Rows()) Fg->setRow(Fg->Row() + 1);
        Fg->setCol(Fg->FixedCols());
        // The flag serves one Enter only; left set, it would send the next one down a row as well.
        state.blnBatchFill = false;
    } else {
        moveRight();
    }
    Fg->setFocus();
}

void FrmPurRetl::DTPFgDate_Enter() {
    const int row = Fg->Row();
    const int col = curCol();
    // A box that holds no date passes an invalid QDate, so ChkGridDate decides whether an empty
    // month will do. A refusal keeps the box open.
    if (!ChkGridDate(doc_, row, col, DTPFgDate->HoldsDate() ? DTPFgDate->date() : QDate())) {
        refreshLines(row, col);
        DTPFgDate->setFocus();
        return;
    }
    DTPFgDate->Close();
    refreshLines(row, col);
    moveRight();
    Fg->setFocus();
}

void FrmPurRetl::CboRateType_Enter() {
    const int row = Fg->Row();
    const int col = curCol();
    // One list serves both method columns, and col tells RateMethodChosen which was meant. An
    // empty choice closes the list without touching the line or moving the cursor.
    if (!CboRateType->currentText().isEmpty()) {
        RateMethodChosen(doc_, row, col, CboRateType->currentText(), calcOptions_);
        refreshLines(row, col);
        moveRight();
    }
    CboRateType->Close();
    Fg->setFocus();
}

void FrmPurRetl::CboTaxType_Enter() {
    lines_->state.blnEnterDone = true;
    const int row = Fg->Row();
    const int col = curCol();
    QString text = CboTaxType->currentText();
    // A shown name stands for the window's own name of its tax type.
    for (const ListEntry& name : taxNames_)
        if (text.trimmed().compare(QLatin1String(name.text), Qt::CaseInsensitive) == 0)
            text = TaxTypeName(name.id);
    // A refused tax type leaves the list open and the cursor in place.
    if (!TaxTypeChosen(doc_, calcOptions_, row, text)) return;
    refreshLines(row, col);
    // An empty text is still passed to TaxTypeChosen above, but if it is accepted the cursor stays
    // on the cell.
    if (!text.trimmed().isEmpty()) moveRight();
    CboTaxType->Close();
    Fg->setFocus();
}

}  // namespace purchase
