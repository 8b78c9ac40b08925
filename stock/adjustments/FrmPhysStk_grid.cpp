// The grid of the physical stock taking screen: the key typed on a cell, the
// editor each column lays over it, the commits into the taking and the
// cursor moves after them. Moves are made on the grid directly.

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "core/clock.h"
#include "core/month_cells.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "stock/adjustments/FrmPhysStk.h"
#include "stock/adjustments/screen_keys.h"

namespace stock::adjustments {

using platform::MsgBox;

namespace {

// Keys that start an edit. Backspace is named because its text is a control character and fails
// the isPrint test.
bool typesOnCell(const QKeyEvent* key) {
    return key->key() == Qt::Key_Space || key->key() == Qt::Key_Backspace ||
           (!key->text().isEmpty() && key->text()[0].isPrint());
}

// Opens the month editor as a click does: with no key to type into it.
const QKeyEvent kNoMonthKey(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString());

}  // namespace

// Redraws the whole grid from the taking, which holds the real values; text set only in the grid
// is lost here. Row 0 is skipped because it holds the headings.
void FrmPhysStk::ShowLines() {
    Fg->setRows(doc_.Rows());
    for (int r = 1; r < doc_.Rows(); ++r)
        for (int c = 0; c < kPhysStkCols; ++c) Fg->setTextMatrix(r, c, doc_.cell(r, c));
    lblTotQty->setText(doc_.totQty);
    LblTotAmt->setText(doc_.totAmt);
}

bool FrmPhysStk::gridEvent(QObject* watched, QEvent* event) {
    if (watched == Fg && event->type() == QEvent::KeyPress)
        return Fg_KeyPress(static_cast<QKeyEvent*>(event));
    if (event->type() != QEvent::FocusOut || !FocusGoesAway(event)) return false;
    // Closing a list on Enter also takes its focus away. blnKeyEnter keeps that from committing
    // the same text a second time.
    if (watched == cmbPrd && cmbPrd->isVisible() && !blnKeyEnter) cmbPrd_Validate();
    if (watched == CmbUnit && CmbUnit->isVisible() && !blnKeyEnter) CmbUnit_Validate();
    return false;
}

// Holds the cursor inside the entry area. With 5 rows, a move to row 5 stays on row 4, and column
// 0 becomes column 1.
void FrmPhysStk::moveTo(int row, int col) {
    Fg->setRow(qBound(1, row, Fg->Rows() - 1));
    Fg->setCol(qBound(1, col, kPhysStkCols - 1));
}

int FrmPhysStk::lastEntryCol() const {
    return strCodeStyle == QLatin1String("5") ? psSaleRate : psAmount;
}

bool FrmPhysStk::Fg_KeyPress(QKeyEvent* key) {
    if (!typesOnCell(key) && !IsEnterKey(key)) return false;  // moves of the cursor
    const int row = Fg->Row();
    const int col = Fg->Col();
    const bool hasProduct = doc_.line(row).hasProduct();
    // Enter only moves the cursor: from the expiry date to the start of the next line, from a name
    // cell without a product out of the grid, otherwise one column on.
    if (IsEnterKey(key)) {
        if (col == psExpDate)
            moveTo(row + 1, 0);
        else if (col == psName && !hasProduct)
            platform::FocusNextControl(Fg);
        else
            moveTo(row, col + 1);
        return true;
    }
    // Id cells take no typing; the key is consumed so that nothing else acts on it.
    if (col == psPrdId || col == psUnitId || key->text() == QLatin1String("'")) return true;
    if (col > psName && !hasProduct) {
        MsgBox(QStringLiteral("Please select the product first."), platform::vbInformation,
               QStringLiteral("Validation message"));
        Fg->setFocus();
        return true;
    }
    // The commits use this remembered cell, not the grid's current one.
    editRow_ = row;
    editCol_ = col;
    blnKeyEnter = false;
    if (col == psName) {
        openList(cmbPrd, key, psPrdId);
    } else if (col == psUnit) {
        openList(CmbUnit, key, psUnitId);
    } else if (col == psExpDate) {
        const QDate held = core::MonthOfCell(doc_.cell(row, col));
        DTPFgDate->OpenFor(&kNoMonthKey, QStringLiteral("MMM-yyyy"));
        // Set after opening, so this date is the one shown: the month held in the cell, or the
        // first of the current month when there is none.
        const QDate today = core::Today();
        DTPFgDate->setDate(held.isValid() ? held : QDate(today.year(), today.month(), 1));
    } else {
        const bool numbers = IsPhysFigureColumn(col);
        txtGrid->setKeys(numbers ? platform::CellKeys::Amount : platform::CellKeys::Any);
        txtGrid->OpenFor(key);
    }
    return true;
}

// The list shows the line's product (unit) chosen when it has one.
void FrmPhysStk::openList(platform::GridComboEditor* list, const QKeyEvent* key, int idCol) {
    if (!list->OpenFor(key)) return;
    // Choosing an item overwrites the edit text, so what was typed is saved first and put back.
    // The cursor then goes to the end with nothing selected, and the next key adds to it.
    const QString text = list->currentText();
    const qint64 id = doc_.cell(editRow_, idCol).toLongLong();
    list->setCurrentIndex(id > 0 ? list->findData(id) : -1);
    list->setEditText(text);
    list->lineEdit()->end(false);
}

// Enter in the text editor: the column's commit decides.
void FrmPhysStk::txtGrid_Enter() {
    blnKeyEnter = true;
    const QString text = txtGrid->text();
    const int col = editCol_;
    doc_.date = DTPDate->date();
    bool accepted = true;
    if (col == psCode) {
        const PhysEntry entry = lines_->CommitCode(editRow_, text);
        accepted = entry == PhysEntry::Filled || entry == PhysEntry::Cleared;
        if (entry == PhysEntry::AddedElsewhere) txtGrid->clear();
        // These two outcomes leave no filled line here to move on from, so the grid and search
        // list are refreshed and the cursor stays.
        if (entry == PhysEntry::Cleared || entry == PhysEntry::AddedElsewhere) {
            txtGrid->Close();
            ShowLines();
            fillSearchList();
            blnKeyEnter = false;
            return;
        }
    } else {
        accepted = lines_->CommitCell(editRow_, col, text);
    }
    blnKeyEnter = false;
    if (!accepted) {
        // A refused empty text closes the editor, so the user is not held in it.
        if (text.isEmpty()) txtGrid->Close();
        return;  // the editor stays for a correction
    }
    txtGrid->clear();
    txtGrid->Close();
    ShowLines();
    if (col == psCode) fillSearchList();
    afterCommit(col);
}

// Moves down after a commit, so one column can be typed line after line: a quantity entered on row
// 3 leads to the quantity on row 4. After the last entry column the cursor goes to the next line's
// code.
void FrmPhysStk::afterCommit(int col) {
    const int row = editRow_;
    if (col == psCode && lines_->rtlCodeFlag())
        moveTo(row + 1, col);
    else if (col == lastEntryCol())
        moveTo(row + 1, psCode);
    else
        moveTo(row + 1, col);
}

void FrmPhysStk::cmbPrd_Enter() {
    blnKeyEnter = true;
    const QString text = cmbPrd->currentText();
    const PhysEntry entry = lines_->SetPrdByName(editRow_, text, true);
    if (entry == PhysEntry::Refused) return;  // the list stays open
    cmbPrd->Close();
    ShowLines();
    // Only a filled line moves the cursor on to the column after the name.
    if (entry == PhysEntry::Filled) moveTo(editRow_, psName + 1);
    blnKeyEnter = false;
}

// The list left without Enter takes what it holds; an empty one takes the
// line away.
void FrmPhysStk::cmbPrd_Validate() {
    const PhysEntry entry = lines_->SetPrdByName(editRow_, cmbPrd->currentText(), false);
    // A refused name keeps the list open and takes the focus back, so the user cannot leave it
    // half typed.
    if (entry == PhysEntry::Refused) {
        cmbPrd->setFocus();
        return;
    }
    cmbPrd->hide();
    ShowLines();
    fillSearchList();
    Fg->setFocus();
}

void FrmPhysStk::CmbUnit_Enter() {
    blnKeyEnter = true;
    const QString text = CmbUnit->currentText();
    if (!lines_->SetUnitByName(editRow_, text)) return;
    CmbUnit->Close();
    ShowLines();
    // An empty unit that is accepted leaves the cursor where it is.
    if (!text.isEmpty()) moveTo(editRow_, psUnit + 1);
    blnKeyEnter = false;
}

void FrmPhysStk::CmbUnit_Validate() {
    if (!lines_->SetUnitByName(editRow_, CmbUnit->currentText())) {
        CmbUnit->setFocus();
        return;
    }
    CmbUnit->hide();
    ShowLines();
    Fg->setFocus();
}

// Writes the month straight into the taking as text, which Fg_KeyPress reads back through
// MonthOfCell when the cell is opened again.
void FrmPhysStk::DTPFgDate_Enter() {
    doc_.setCell(editRow_, psExpDate, core::MonthText(DTPFgDate->date()));
    DTPFgDate->Close();
    ShowLines();
}

}  // namespace stock::adjustments
