// The opening stock grid: the key typed on a cell, the editor each column
// lays over it, the commits back into the document, the cursor moves after
// them and the duplicate-code warning when a row is left. Moves are made on
// the grid directly, never by sending keys.

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "core/clock.h"
#include "core/month_cells.h"
#include "core/ui/form_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "stock/opening/FrmOpStkTP.h"
#include "stock/opening/opening_rules.h"

namespace stock::opening {

using platform::MsgBox;

namespace {

// Qt gives the main Return key and the keypad's Enter separate codes, so both are tested.
bool IsEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Keys that type: Space, Backspace or a character. Others move the cursor.
bool Types(const QKeyEvent* key) {
    // Backspace is named because its text is a control character, which isPrint refuses. Ctrl
    // combinations that give control characters fail the test for the same reason and stay with
    // the grid.
    return key->key() == Qt::Key_Space || key->key() == Qt::Key_Backspace ||
           (!key->text().isEmpty() && key->text()[0].isPrint());
}

// Carries no text, for the editors that must open without taking the typed character: tax type,
// rate method and month.
const QKeyEvent kNoKey(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString());

// The key as an editor opens with it: an apostrophe counts as no character.
QKeyEvent WithoutQuote(const QKeyEvent* key) {
    if (key->text() == QLatin1String("'"))
        return QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString());
    return QKeyEvent(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
}

}  // namespace

// Grid keys go to Fg_KeyPress first, and its true answer keeps them from the grid. A focus loss
// caused by switching windows or opening a popup does not count as leaving, so a dropped-down list
// sets off no checks.
bool FrmOpStkTP::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Fg && event->type() == QEvent::KeyPress)
        return Fg_KeyPress(static_cast<QKeyEvent*>(event));
    if (watched == Fg && event->type() == QEvent::FocusOut) {
        const auto* focus = static_cast<QFocusEvent*>(event);
        if (focus->reason() != Qt::ActiveWindowFocusReason &&
            focus->reason() != Qt::PopupFocusReason)
            gridFocusLeaving();
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        const auto* focus = static_cast<QFocusEvent*>(event);
        const bool leaving = focus->reason() != Qt::ActiveWindowFocusReason &&
                             focus->reason() != Qt::PopupFocusReason;
        // A hidden unit list has nothing left to commit, so the unit is validated on leaving only
        // while the list is on screen.
        if (leaving && watched == CmbUnit && CmbUnit->isVisible()) CmbUnit_Validate();
        if (leaving && watched == CboSrchPrd) CboSrchPrd_Validate();
        if (leaving && watched == cmbBarCode) cmbBarCode_Validate();
        if (leaving && watched == cboMnGrp) cboMnGrp_Validate();
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Keys on the grid ----------------------------------------------------------

bool FrmOpStkTP::Fg_KeyPress(QKeyEvent* key) {
    // Returning true swallows the key, false hands it to the grid for its own cursor moves. Enter
    // walks the line to the right, wraps to the next row from the remark, and leaves the grid from
    // a name cell without a product.
    const int row = Fg->Row();
    const int col = Fg->Col();
    if (!doc_.IsRow(row)) return false;
    if (IsEnter(key)) {
        if (col == kName && !doc_.line(row).hasProduct())
            platform::FocusNextControl(Fg);
        else if (col == kRemark)
            moveHomeDown();
        else
            moveRight();
        return true;
    }
    if (!Types(key)) return false;
    const EditKind kind = KindOfColumn(col);
    // The key is swallowed here too, so typing on a cell that takes no entry does nothing at all.
    if (kind == ekReadOnly || kind == ekNoEdit) return true;
    QKeyEvent typed = WithoutQuote(key);
    // This relies on the column order: every column from kQty on needs a product, while the ones
    // before it can be filled on a line that has none.
    if (col >= kQty && !doc_.line(row).hasProduct()) {
        MsgBox(QStringLiteral("Please select the product first."), platform::vbInformation,
               QStringLiteral("Validation message"));
        Fg->setFocus();
        return true;
    }
    openEditor(&typed);
    return true;
}

// Lists and the month picker have their own openers; the remaining columns share txtGrid, which
// accepts amount keys in number columns and any key elsewhere.
void FrmOpStkTP::openEditor(QKeyEvent* key) {
    switch (Fg->Col()) {
        case kName:
            return openProductList(key);
        case kUnit:
            return openUnitList(key);
        case kTaxType:
            return openTaxTypeList();
        case kPackDate:
        case kExpDate:
            return openMonthPicker();
        case kSaleMethod:
        case kWSMethod:
            return openRateMethodList(key);
        default:
            break;
    }
    // Lowered at opening and raised by the Enter handlers, so that CmbUnit_Validate can tell a
    // list that was just left from one where Enter was pressed.
    committing_ = false;
    const bool number = KindOfColumn(Fg->Col()) == ekNumber;
    txtGrid->setKeys(number ? platform::CellKeys::Amount : platform::CellKeys::Any);
    txtGrid->OpenFor(key);
}

// The list opens on the line's item (by id), then takes the key's text.
void FrmOpStkTP::openProductList(QKeyEvent* key) {
    committing_ = false;
    const OpStkLine& l = doc_.line(Fg->Row());
    const int index = cmbPrd->findData(static_cast<int>(l.num(kPrdId)));
    // A line without a product, or with an id the list does not hold, opens with nothing selected
    // (-1) instead of the item picked last time.
    cmbPrd->setCurrentIndex(l.hasProduct() && index >= 0 ? index : -1);
    if (cmbPrd->OpenFor(key)) cmbPrd->showPopup();
}

void FrmOpStkTP::openUnitList(QKeyEvent* key) {
    committing_ = false;
    const int index = CmbUnit->findData(static_cast<int>(doc_.line(Fg->Row()).num(kUnitId)));
    CmbUnit->setCurrentIndex(index);
    CmbUnit->OpenFor(key);
}

void FrmOpStkTP::openTaxTypeList() {
    committing_ = false;
    core::SelCboItem(cmbTaxType, static_cast<qint64>(doc_.line(Fg->Row()).num(kTaxId)), QString());
    // The text is read before opening and put back after it, so the editor shows the line's tax
    // type whatever OpenFor does to the text.
    const QString held = cmbTaxType->currentText();
    if (cmbTaxType->OpenFor(&kNoKey)) cmbTaxType->setEditText(held);
}

void FrmOpStkTP::openRateMethodList(const QKeyEvent* key) {
    committing_ = false;
    if (!CboRateType->OpenFor(&kNoKey)) return;
    const QString letter = key->text().toUpper();
    // The typed letter picks the method in either case: m or M looks up id 1, d or D id 2, and any
    // other key id 0. An id missing from the list leaves nothing selected.
    const int id = letter == QLatin1String("M") ? 1 : letter == QLatin1String("D") ? 2 : 0;
    CboRateType->setCurrentIndex(CboRateType->findData(id));
}

// The picker starts at the first day of the cell's month, or of this month.
void FrmOpStkTP::openMonthPicker() {
    const QDate held = core::MonthOfCell(Fg->Text());
    const QDate today = core::Today();
    DTPFgDate->OpenFor(&kNoKey, QStringLiteral("MMM-yyyy"));
    // If the cell gives no valid month on 17 May, the picker starts at 1 May of that year.
    DTPFgDate->setDate(held.isValid() ? held : QDate(today.year(), today.month(), 1));
}

// gridFocusLeaving lists the same six editors, so a new editor has to be added in both places.
void FrmOpStkTP::hideEditors() {
    for (QWidget* editor : std::initializer_list<QWidget*>{txtGrid, cmbPrd, CmbUnit, CboRateType,
                                                           cmbTaxType, DTPFgDate})
        editor->hide();
}

// ---- Commits ----------------------------------------------------------------------

// Shows the document again with the cursor on the cell given.
void FrmOpStkTP::afterEdit(int row, int col) {
    // The document may have fewer lines after an edit, so the row is held within the grid: row 9
    // in a grid of 8 rows becomes 7. Raising checkingCodes_ keeps these cursor moves from setting
    // off the duplicate warning; the old value is put back, not false, so a check already running
    // stays guarded.
    ShowLines();
    const bool checking = checkingCodes_;
    checkingCodes_ = true;
    Fg->setRow(qBound(1, row, Fg->Rows() - 1));
    Fg->setCol(col);
    checkingCodes_ = checking;
}

// Order matters here: the entry is checked, then written to the line, then the grid is drawn again
// from the document, and only then does the cursor move. Drawing before the write would show the
// old value.
void FrmOpStkTP::txtGrid_Enter() {
    committing_ = true;
    const int row = Fg->Row();
    const int col = Fg->Col();
    const QString text = txtGrid->text();
    if (text.isEmpty()) {
        // A cleared cell still passes through the entry rules, but their answer is not used, and
        // the cursor stays on the cell.
        entry_.ValOpStkCell(row, col, text);
        txtGrid->Close();
        afterEdit(row, col);
        return;
    }
    // A refused text skips the write below, and the focus is asked back for the editor.
    if (!entry_.ValOpStkCell(row, col, text)) {
        afterEdit(row, col);
        txtGrid->setFocus();
        return;
    }
    // When the entered code merged lines, the text is not written to this row and the method ends
    // before any move to the right. Merged is asked for the code column alone.
    const bool merged = col == kCode && entry_.Merged();
    if (!merged && doc_.IsRow(row))
        doc_.line(row).set(col, col == kCode || col == kRemark ? text : Amt(CellNum(text)));
    txtGrid->clear();
    txtGrid->Close();
    afterEdit(row, col);
    if (merged) return;
    if (col == kRemark)
        moveHomeDown();
    else
        moveRight();
    Fg->setFocus();
}

void FrmOpStkTP::cmbPrd_Enter() {
    committing_ = true;
    const int row = Fg->Row();
    const int col = Fg->Col();
    // Only a filled line moves the cursor on. Any result other than Declined or Filled closes the
    // list and keeps the cursor on the name cell.
    switch (entry_.PrdNameEntered(row, cmbPrd->currentText())) {
        case OpStkEntry::NameResult::Declined:
            return;  // the list stays open with its text
        case OpStkEntry::NameResult::Filled:
            cmbPrd->Close();
            afterEdit(row, col);
            moveRight();
            break;
        default:
            cmbPrd->Close();
            afterEdit(row, col);
            break;
    }
    Fg->setFocus();
}

void FrmOpStkTP::CmbUnit_Enter() {
    committing_ = true;
    const int row = Fg->Row();
    const int col = Fg->Col();
    const QString text = CmbUnit->currentText();
    if (!entry_.UnitEntered(row, text)) return;  // the list stays open
    CmbUnit->Close();
    afterEdit(row, col);
    // An accepted empty unit closes the list but leaves the cursor where it is.
    if (!text.isEmpty()) moveRight();
    Fg->setFocus();
}

// Leaving the unit list commits the unit without moving the cursor.
void FrmOpStkTP::CmbUnit_Validate() {
    const int row = Fg->Row();
    const int col = Fg->Col();
    // The last argument is true when the focus left without Enter and false after Enter. A refused
    // unit takes the focus back, so the list cannot be left with it.
    if (!entry_.UnitEntered(row, CmbUnit->currentText(), !committing_)) {
        CmbUnit->setFocus();
        return;
    }
    CmbUnit->hide();
    afterEdit(row, col);
}

void FrmOpStkTP::cmbTaxType_Enter() {
    committing_ = true;
    const int row = Fg->Row();
    const int col = Fg->Col();
    QString text = cmbTaxType->currentText();
    text.remove(QLatin1Char('\''));
    const int index = cmbTaxType->findText(text);
    // Apostrophes are dropped before the lookup. A text that is not in the list is still passed
    // on, with id 0.
    TaxTypeChosen(doc_, row, text, index >= 0 ? cmbTaxType->itemData(index).toInt() : 0);
    cmbTaxType->Close();
    afterEdit(row, col);
    moveRight();
    Fg->setFocus();
}

void FrmOpStkTP::CboRateType_Enter() {
    committing_ = true;
    const int row = Fg->Row();
    const int col = Fg->Col();
    RateMethodChosen(doc_, row, col, CboRateType->currentText());
    CboRateType->Close();
    afterEdit(row, col);
    moveRight();
    Fg->setFocus();
}

void FrmOpStkTP::DTPFgDate_Enter() {
    const int row = Fg->Row();
    const int col = Fg->Col();
    // HoldsDate is tested first, so an empty picker never reaches the month check. This method
    // writes nothing to the line itself; ChkOpStkMonth is the only call given both the document
    // and the date.
    if (!DTPFgDate->HoldsDate() || !ChkOpStkMonth(doc_, row, col, DTPFgDate->date())) {
        DTPFgDate->setFocus();
        return;
    }
    DTPFgDate->Close();
    afterEdit(row, col);
    moveRight();
    Fg->setFocus();
}

// ---- Cursor moves and row checks ---------------------------------------------------

void FrmOpStkTP::moveRight() {
    // Columns of width 0 are hidden and skipped: from column 5, with 6 at width 0 and 7 visible,
    // the cursor lands on 7. With no visible column further right it stays put.
    for (int col = Fg->Col() + 1; col < Fg->Cols(); ++col)
        if (Fg->ColWidth(col) > 0) return Fg->setCol(col);
}

void FrmOpStkTP::moveHomeDown() {
    // Goes to the first column after the fixed ones; on the last row only the column changes.
    Fg->setCol(Fg->FixedCols());
    if (Fg->Row() + 1 < Fg->Rows()) Fg->setRow(Fg->Row() + 1);
}

void FrmOpStkTP::Fg_EnterCell(int row, int previousRow) {
    txtGrid->hide();
    // Moves within a row check nothing, and a previous row below 1 is no line.
    if (previousRow != row && previousRow >= 1) warnDuplicateCodes(previousRow);
}

void FrmOpStkTP::gridFocusLeaving() {
    // Qt has already set the new focus widget when FocusOut arrives. Focus going to an editor, or
    // to a child such as a combo's line edit, is still work in the grid; no focus widget at all
    // counts as leaving.
    QWidget* next = QApplication::focusWidget();
    for (QWidget* editor : std::initializer_list<QWidget*>{txtGrid, cmbPrd, CmbUnit, CboRateType,
                                                           cmbTaxType, DTPFgDate})
        if (next == editor || (next && editor->isAncestorOf(next))) return;
    warnDuplicateCodes(Fg->Row());
}

// Each other line with the same code is shown once; leaving is never
// blocked (the save refuses duplicate codes).
void FrmOpStkTP::warnDuplicateCodes(int row) {
    if (checkingCodes_ || !doc_.IsRow(row)) return;
    // Moving the cursor inside the loop enters other rows, which would start this check again; the
    // flag stops that.
    checkingCodes_ = true;
    for (int other : ChkRowCode(doc_, row)) {
        MsgBox(DuplicateCodeMessage(doc_, row, other), platform::vbInformation,
               QStringLiteral("Inforamtion Message"));
        // The cursor ends on the last line reported: if row 2 is left and rows 5 and 7 are listed,
        // two messages appear and it stops on 7.
        Fg->setRow(other);
        Fg->setFocus();
    }
    checkingCodes_ = false;
}

}  // namespace stock::opening
