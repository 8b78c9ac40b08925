// The line grid of the stock adjustment screens: its columns, the editors a
// key lays over a cell, their commits, the cursor moves and the row check.
// What a commit does to the lines is stock_adj_lines.h's.

#include <QApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "stock/adjustments/StkAdjScreen.h"
#include "stock/adjustments/screen_keys.h"

namespace stock::adjustments {

using platform::MsgBox;

namespace {

// Backspace has a control character as its text, so it is named on its own; arrow keys have no
// text and are left to the grid.
bool isTyped(const QKeyEvent* key) {
    return !key->text().isEmpty() && (key->text()[0].isPrint() || key->key() == Qt::Key_Backspace);
}

QString gridFormat() {
    return QStringLiteral("Sr.|Prod.Code|Prod Name") + QString(67, QLatin1Char(' ')) +
           QStringLiteral("|>Qty") + QString(8, QLatin1Char(' ')) + QStringLiteral("|>Unit") +
           QString(9, QLatin1Char(' ')) + QStringLiteral("|>Rate") + QString(12, QLatin1Char(' ')) +
           QStringLiteral("|>Amount") + QString(8, QLatin1Char(' '));
}

}  // namespace

void StkAdjScreen::setUpGrid() {
    Fg = new platform::FlexGrid(this);
    Fg->setObjectName(QStringLiteral("Fg"));
    txtGrid = new platform::GridCellEditor(Fg, this);
    txtGrid->setObjectName(QStringLiteral("txtGrid"));
    cmbPrd = new platform::GridComboEditor(Fg, this);
    cmbPrd->setObjectName(QStringLiteral("cmbPrd"));
    CmbUnit = new platform::GridComboEditor(Fg, this);
    CmbUnit->setObjectName(QStringLiteral("CmbUnit"));
    Fg->setRows(2);
    Fg->setFormatString(gridFormat());
    // After the format string, which names seven columns, so that kStkAdjCols decides the count;
    // the two id columns then get no width.
    Fg->setCols(kStkAdjCols);
    Fg->setColWidth(cPrdId, 0);
    Fg->setColWidth(cUnitId, 0);
    const QFont verdana(QStringLiteral("Verdana"));
    Fg->setFont(verdana);
    txtGrid->setFont(verdana);
    // The lists are laid over a cell, so no row may be lower than a list's preferred height, which
    // comes in pixels while the grid takes twips.
    Fg->setRowHeightMin(platform::PixelsToTwips(cmbPrd->sizeHint().height()));
    if (kind_.gridTakesEnter) platform::SetTag(Fg, QStringLiteral("NOENTER"));
    platform::MarkCurrentCell(Fg);
    ShowLines();
}

void StkAdjScreen::connectGrid() {
    Fg->installEventFilter(this);
    cmbPrd->installEventFilter(this);
    CmbUnit->installEventFilter(this);
    connect(Fg, &platform::FlexGrid::currentCellChanged, this,
            [this](int row, int, int previousRow, int) {
                // The signal counts rows without the heading, while Row() and the document count
                // the heading as row 0. The first line arrives as 0 and becomes 1; a previous row
                // of -1 becomes 0, which Fg_EnterCell passes over.
                const int heading = Fg->FixedRows() > 0 ? 1 : 0;
                Fg_EnterCell(row + heading, previousRow + heading);
            });
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this, [this] { txtGrid_Enter(); });
    connect(cmbPrd, &platform::GridComboEditor::enterPressed, this, [this] { cmbPrd_Enter(); });
    connect(CmbUnit, &platform::GridComboEditor::enterPressed, this, [this] { CmbUnit_Enter(); });
}

bool StkAdjScreen::gridEvent(QObject* watched, QEvent* event) {
    if (watched == Fg && event->type() == QEvent::KeyPress)
        return Fg_KeyPress(static_cast<QKeyEvent*>(event));
    if (event->type() != QEvent::FocusOut || !FocusGoesAway(event)) return false;
    if (watched == Fg) Fg_Leave();
    // During a commit by Enter the list loses focus as it closes; blnKeyEnter keeps that from
    // committing the same cell a second time.
    if (watched == cmbPrd && cmbPrd->isVisible() && !blnKeyEnter) cmbPrd_Validate();
    if (watched == CmbUnit && CmbUnit->isVisible() && !blnKeyEnter) CmbUnit_Validate();
    return false;
}

void StkAdjScreen::ShowLines() {
    // Resizing and moving the cursor would otherwise reach Fg_EnterCell, which would run the row
    // check in the middle of the refresh.
    restoring_ = true;
    const int row = Fg->Row();
    const int col = Fg->Col();
    Fg->setRows(doc_.Rows());
    for (int r = 1; r < doc_.Rows(); ++r)
        for (int c = 0; c < kStkAdjCols; ++c) Fg->setTextMatrix(r, c, doc_.cell(r, c));
    // The cursor stays where it was as far as the lines allow: with LastRow at 3, row 5 becomes 3,
    // and column 0 becomes 1.
    Fg->setRow(qBound(1, row, doc_.LastRow()));
    Fg->setCol(qBound(1, col, int(cAmount)));
    restoring_ = false;
}

// ---- Cursor and row check --------------------------------------------------------------

void StkAdjScreen::moveTo(int row, int col) {
    Fg->setRow(qBound(1, row, Fg->Rows() - 1));
    Fg->setCol(qBound(1, col, int(cAmount)));
}

// A row left with a product and no quantity brings the cursor back.
void StkAdjScreen::Fg_EnterCell(int row, int previousRow) {
    if (restoring_) return;
    txtGrid->hide();
    lngEnteredRow = row;
    lngLeftRow = previousRow;
    // Nothing to check when just the column changed, when there was no previous line, or when that
    // line has gone from the grid.
    if (row == previousRow || previousRow < 1 || previousRow >= Fg->Rows()) return;
    if (lines_->ChkRowQty(previousRow)) return;
    restoring_ = true;
    Fg->setRow(previousRow);
    restoring_ = false;
    Fg->setFocus(Qt::OtherFocusReason);
}

bool StkAdjScreen::isEditor(const QWidget* widget) const {
    for (const QWidget* editor : std::initializer_list<const QWidget*>{txtGrid, cmbPrd, CmbUnit})
        if (widget == editor || editor->isAncestorOf(widget)) return true;
    return false;
}

void StkAdjScreen::Fg_Leave() {
    QWidget* next = QApplication::focusWidget();
    // No check when the focus leaves the application, when the user gives up through Cancel or
    // Close, or when an editor opens over the grid.
    if (!next || next == CmdCancel || next == CmdClose || isEditor(next)) return;
    lngLeftRow = Fg->Row();
    if (!lines_->ChkRowQty(lngLeftRow)) Fg->setFocus(Qt::OtherFocusReason);
}

// Enter moves right; from the amount to the first column (of the next row on
// the excess screen); on an empty name cell of the excess screen it leaves
// the grid.
void StkAdjScreen::moveAfterEnter() {
    const int row = Fg->Row();
    const int col = Fg->Col();
    if (col == cAmount)
        moveTo(kind_.enterFromAmountGoesDown ? row + 1 : row, cCode);
    else if (col == cName && !doc_.hasProduct(row) && kind_.enterOnEmptyNameLeaves)
        platform::FocusNextControl(Fg);
    else
        moveTo(row, col + 1);
}

// ---- Keys on the grid -----------------------------------------------------------------

bool StkAdjScreen::Fg_KeyPress(QKeyEvent* key) {
    if (!isTyped(key) && !IsEnterKey(key)) return false;    // moves of the cursor
    // CmdEdit_Click disables its own button, and that is what opens a saved document to typing;
    // enabling CmdEdit during an edit would shut the grid.
    if (!blnNewEntry && CmdEdit->isEnabled()) return true;  // a saved document is only shown
    if (IsEnterKey(key)) {
        moveAfterEnter();
        return kind_.gridTakesEnter;  // else Enter also leaves the grid as Tab
    }
    const int row = Fg->Row();
    const int col = Fg->Col();
    if (col < cCode || col >= cPrdId || key->text() == QLatin1String("'")) return true;
    if (const QString refusal = lines_->KeyRefusal(row, col); !refusal.isEmpty()) {
        MsgBox(refusal, platform::vbInformation, QStringLiteral("Validation message"));
        Fg->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // A refused Enter returns with this flag still set, so it is cleared before the next editor
    // opens.
    blnKeyEnter = false;
    // The commits use this cell rather than the grid's cursor, which may have moved on by the time
    // a list is left.
    editRow_ = row;
    editCol_ = col;
    using platform::CellKeys;
    if (col == cName || col == cUnit) {
        platform::GridComboEditor* list = col == cName ? cmbPrd : CmbUnit;
        if (!list->OpenFor(key)) return true;
        // The list shows the row's product (unit) chosen when it has one.
        const QString text = list->currentText();
        // Choosing an entry overwrites the edit text, so the text left by OpenFor is kept aside
        // and put back. With product id 12 in the row, findData(12) selects that product and the
        // typed text still shows; an id of 0 selects none.
        const qint64 id = doc_.cell(row, col == cName ? cPrdId : cUnitId).toLongLong();
        list->setCurrentIndex(id > 0 ? list->findData(id) : -1);
        list->setEditText(text);
        list->lineEdit()->end(false);
        return true;
    }
    const bool numeric = col != cCode;
    // The first key is judged under one set and the later ones under another, so OpenFor has to
    // stand between the two setKeys calls.
    txtGrid->setKeys(numeric ? CellKeys::Signed : CellKeys::Any);
    txtGrid->OpenFor(key);
    if (numeric) txtGrid->setKeys(CellKeys::Amount);  // inside: digits, "." and "/"
    return true;
}

// ---- Commits ---------------------------------------------------------------------------

void StkAdjScreen::txtGrid_Enter() {
    blnKeyEnter = true;
    const QString text = txtGrid->text();
    const int col = editCol_;
    // An emptied cell closes the editor whatever CommitCell returns, and the cursor stays on it.
    if (text.isEmpty()) {
        lines_->CommitCell(editRow_, col, text, DTPDate->date());
        txtGrid->Close();
        ShowLines();
        blnKeyEnter = false;
        return;
    }
    if (!lines_->CommitCell(editRow_, col, text, DTPDate->date())) return;  // editor stays open
    lines_->WriteCommitted(editRow_, col, text);
    txtGrid->clear();
    txtGrid->Close();
    ShowLines();
    // After ShowLines, so the clamp in moveTo works on the current number of rows. From the amount
    // it returns to the code of the same line, whatever enterFromAmountGoesDown says.
    moveTo(editRow_, col == cAmount ? cCode : col + 1);
    blnKeyEnter = false;
}

void StkAdjScreen::cmbPrd_Enter() {
    blnKeyEnter = true;
    const QString text = cmbPrd->currentText();
    if (!lines_->SetPrdByName(editRow_, text, DTPDate->date())) return;  // the list stays open
    cmbPrd->Close();
    ShowLines();
    if (!text.isEmpty()) moveTo(editRow_, cName + 1);
    blnKeyEnter = false;
}

// The list left without Enter takes what it holds; an empty one takes the
// line away.
void StkAdjScreen::cmbPrd_Validate() {
    const QString text = cmbPrd->currentText();
    if (text.isEmpty()) {
        lines_->SetPrdByName(editRow_, text, DTPDate->date());
        if (editRow_ != doc_.LastRow()) lines_->ShiftGridRows(editRow_);
    } else if (!lines_->SetPrdByName(editRow_, text, DTPDate->date())) {
        cmbPrd->setFocus(Qt::OtherFocusReason);
        return;
    }
    cmbPrd->hide();
    ShowLines();
    // The grid gets the focus even when the user was heading for another control.
    Fg->setFocus(Qt::OtherFocusReason);
}

void StkAdjScreen::CmbUnit_Enter() {
    blnKeyEnter = true;
    const QString text = CmbUnit->currentText();
    if (!lines_->SetUnitByName(editRow_, text)) return;
    CmbUnit->Close();
    ShowLines();
    if (!text.isEmpty()) moveTo(editRow_, cUnit + 1);
    blnKeyEnter = false;
}

// Unlike the product list, an empty unit takes the same path as a filled one, and no line is taken
// away here.
void StkAdjScreen::CmbUnit_Validate() {
    if (!lines_->SetUnitByName(editRow_, CmbUnit->currentText())) {
        CmbUnit->setFocus(Qt::OtherFocusReason);
        return;
    }
    CmbUnit->hide();
    ShowLines();
    Fg->setFocus(Qt::OtherFocusReason);
}

}  // namespace stock::adjustments
