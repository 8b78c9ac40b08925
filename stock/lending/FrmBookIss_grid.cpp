// The lines grid of the book issue screen: its columns, the editor a key
// lays over a cell (code and days in the text box, the title list, the due
// date picker), their commits, the cursor moves and the due-date rule when
// a row is left.

#include <QApplication>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/ui/entry_grid_helpers.h"
#include "masters/products/search/frmSrchPrd.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/named.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "stock/lending/FrmBookIss.h"
#include "stock/lending/book_lines.h"

#include <QDateEdit>

namespace stock::lending {

using platform::MsgBox;

namespace {

// Marks the grid and its editors, where Enter has a meaning of its own: it commits a cell or moves
// the cursor instead of acting as Tab.
const QString kNoEnter = QStringLiteral("NOENTER");

// Five headings with text are followed by three blank ones; buildGrid gives three columns no
// width.
QString gridFormat() {
    return QStringLiteral("Sr.|Book Code|") + QStringLiteral("Title").leftJustified(82) +
           QLatin1Char('|') + QStringLiteral(">Due Days").leftJustified(19) + QLatin1Char('|') +
           QStringLiteral("Due Date").leftJustified(19) + QStringLiteral("|   |   |   ");
}

}  // namespace

// The editors are made for Fg but have the window as parent. fgPend is styled here too, so it must
// already exist.
void FrmBookIss::buildGrid() {
    Fg = platform::Named(new platform::FlexGrid(this), "Fg");
    txtGrid = platform::Named(new platform::GridCellEditor(Fg, this), "txtGrid");
    cmbPrd = platform::Named(new platform::GridComboEditor(Fg, this), "cmbPrd");
    DTPDueDate = platform::Named(new platform::GridDateEditor(Fg, this), "DTPDueDate");
    Fg->setFormatString(gridFormat());
    Fg->setCols(kBookCols);
    // Columns without width stay out of sight but still exist, so ShowLines can copy each column
    // of the document without leaving any out.
    for (int c : {kColPrdId, kColRct, kColBook2Id}) Fg->setColWidth(c, 0);
    const QFont verdana(QStringLiteral("Verdana"));
    Fg->setFont(verdana);
    fgPend->setFont(verdana);
    txtGrid->setFont(verdana);
    // The rows are made as high as the title list wants to be, so that it fits over a cell. The
    // height is turned from pixels into twips for the grid.
    const int rowHeight = platform::PixelsToTwips(cmbPrd->sizeHint().height());
    Fg->setRowHeightMin(rowHeight);
    fgPend->setRowHeightMin(rowHeight);
    for (QWidget* w : std::initializer_list<QWidget*>{Fg, txtGrid, cmbPrd, DTPDueDate})
        platform::SetTag(w, kNoEnter);
    platform::MarkCurrentCell(Fg);
}

void FrmBookIss::connectGrid() {
    Fg->installEventFilter(this);
    cmbPrd->installEventFilter(this);
    connect(Fg, &platform::FlexGrid::currentCellChanged, this,
            [this](int row, int, int previousRow, int) {
                // The signal counts rows without the heading, the rest of the code with it: row 0
                // in the signal is row 1 here. A previous row of -1, meaning none, becomes 0,
                // which Fg_EnterCell does not take as a row left.
                const int heading = Fg->FixedRows() > 0 ? 1 : 0;
                Fg_EnterCell(row + heading, previousRow + heading);
            });
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this, [this] { txtGrid_Enter(); });
    connect(cmbPrd, &platform::GridComboEditor::enterPressed, this, [this] { cmbPrd_Enter(); });
    connect(DTPDueDate, &platform::GridDateEditor::enterPressed, this,
            [this] { DTPDueDate_Enter(); });
}

// Leaving the open title list commits it, as Enter does. blnCellDone holds this back while Enter's
// own commit runs, as closing the list also takes its focus away.
bool FrmBookIss::gridEvent(QObject* watched, QEvent* event) {
    if (watched == cmbPrd && cmbPrd->isVisible() && !blnCellDone && core::LosesFocusAway(event))
        cmbPrd_Validate();
    if (watched != Fg) return false;
    if (event->type() == QEvent::KeyPress) return Fg_KeyPress(static_cast<QKeyEvent*>(event));
    if (core::LosesFocusAway(event)) Fg_Leave();
    return false;
}

// Draws the whole grid from the document, the way a commit becomes visible. restoring_ is up
// meanwhile, so the cursor moves made here do not run the due-date rule.
void FrmBookIss::ShowLines() {
    restoring_ = true;
    const int row = Fg->Row();
    const int col = Fg->Col();
    Fg->setRows(doc_.Rows());
    for (int r = 1; r < doc_.Rows(); ++r)
        for (int c = 0; c < kBookCols; ++c) Fg->setTextMatrix(r, c, doc_.cell(r, c));
    // The cursor returns to its place within the rows that remain: from row 5 in a grid of 4 rows
    // it goes to row 3. The column stops at the due date, before the hidden ones.
    Fg->setRow(qBound(1, row, doc_.Rows() - 1));
    Fg->setCol(qBound(1, col, int(kColDueDate)));
    restoring_ = false;
    ShowIssCount();
}

void FrmBookIss::ShowIssCount() {
    lblQty->setText(QString::number(doc_.LineCount()));
}

// The editors are hidden without taking their text, which is why SaveBookIss takes open cells
// first.
void FrmBookIss::hideEditors() {
    txtGrid->hide();
    cmbPrd->hide();
    DTPDueDate->hide();
}

// Out-of-range targets are drawn back to the nearest cell, so callers may ask for the row after
// the last. restoring_ is not raised, so a move to another row runs the due-date rule on the one
// left.
void FrmBookIss::moveTo(int row, int col) {
    Fg->setRow(qBound(1, row, doc_.Rows() - 1));
    Fg->setCol(qBound(1, col, int(kColDueDate)));
}

// ---- The due-date rule as rows are left ---------------------------------------------

void FrmBookIss::Fg_EnterCell(int row, int previousRow) {
    // The title list is not hidden with the other two, as it is committed through its own loss of
    // focus in gridEvent.
    if (restoring_) return;
    txtGrid->hide();
    DTPDueDate->hide();
    if (previousRow >= 1 && row != previousRow) lngLastRow = previousRow;
    // The helper is handed the flag as well as the rule; while the flag is up this handler returns
    // at once.
    core::CheckRowLeft(Fg, row, previousRow, &restoring_,
                       [this](int left) { return ChkRowDueDate(doc_, left); });
}

void FrmBookIss::Fg_Leave() {
    // Nothing is checked when the focus goes to no widget, to Cancel or Close, or to an editor
    // laid over the grid. The ancestor test is for editors whose focus sits in a part inside them.
    QWidget* next = QApplication::focusWidget();
    if (!next || next == CmdCancel || next == CmdClose) return;
    for (QWidget* editor : std::initializer_list<QWidget*>{txtGrid, cmbPrd, DTPDueDate})
        if (next == editor || editor->isAncestorOf(next)) return;
    lngLastRow = Fg->Row();
    if (!ChkRowDueDate(doc_, lngLastRow)) Fg->setFocus(Qt::OtherFocusReason);
}

// ---- Keys on the grid --------------------------------------------------------------------

bool FrmBookIss::Fg_KeyPress(QKeyEvent* key) {
    if (!blnNewIss && CmdEdit->isEnabled()) return true;  // a shown issue is only looked at
    if (core::IsEnterKey(key)) {
        const int col = Fg->Col();
        // Enter goes one column to the right, and from the due date back to the code of the same
        // row.
        moveTo(Fg->Row(), col >= kColDueDate ? kColCode : col + 1);
        return true;
    }
    const bool f3 = key->key() == Qt::Key_F3;
    if (!core::IsTypedKey(key) && !f3) return false;  // moves of the cursor
    const int row = Fg->Row();
    const int col = Fg->Col();
    // This stands before the F3 branch, so the search cannot replace a received book either.
    if (doc_.isReceived(row)) {
        MsgBox(QStringLiteral("Can't Modify. This Book is Received"), platform::vbInformation,
               QStringLiteral("Validation Message"));
        Fg->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (f3) {
        if (col == kColTitle) searchBook();
        return true;
    }
    if (col < kColCode || col > kColDueDate) return true;
    if (col >= kColDays && !doc_.hasBook(row)) {
        MsgBox(QStringLiteral("Please select the product first."), platform::vbInformation,
               QStringLiteral("Validation message"));
        return true;
    }
    if (key->text() == QLatin1String("'")) return true;
    openEditor(key, row, col);
    return true;
}

// The editor of the column over the current cell, opened by the key.
void FrmBookIss::openEditor(QKeyEvent* key, int row, int col) {
    // The cell is remembered because the commits write to it by these fields and not by the grid's
    // cursor at that time.
    editRow_ = row;
    editCol_ = col;
    blnCellDone = false;
    if (col == kColTitle) {
        if (!cmbPrd->OpenFor(key)) return;
        // Setting the index overwrites the text of the list, so the text the key put there is kept
        // and written back. findData gives -1 for a book not in the list, which selects nothing.
        const QString text = cmbPrd->currentText();
        cmbPrd->setCurrentIndex(doc_.hasBook(row) ? cmbPrd->findData(doc_.prdId(row)) : -1);
        cmbPrd->setEditText(text);
    } else if (col == kColDueDate) {
        DTPDueDate->OpenFor(key, QStringLiteral("dd/MMM/yyyy"));
    } else {
        txtGrid->setKeys(col == kColDays ? platform::CellKeys::Amount : platform::CellKeys::Any);
        txtGrid->OpenFor(key);
    }
}

void FrmBookIss::searchBook() {
    // The row is noted before the search window opens and is the one that gets the book. A result
    // of 0 or less leaves the line alone.
    const int row = Fg->Row();
    const qint32 prdId = products::search::SearchProduct(this);
    if (prdId <= 0) return;
    SetBook(doc_, row, prdId);
    ShowLines();
    moveTo(row, kColTitle + 1);
}

// ---- Commits ---------------------------------------------------------------------------------

void FrmBookIss::txtGrid_Enter() {
    // Commits a code or a number of days through the line rules. A refusal leaves the editor open
    // on the same cell.
    blnCellDone = true;
    const QString text = txtGrid->text();
    const qint16 newId = core::ctx().intNewId;
    bool taken = true;
    if (editCol_ == kColCode)
        taken = ChkBookCode(doc_, editRow_, text, newId);
    else if (editCol_ == kColDays)
        taken = SetDueFromDays(doc_, editRow_, text, DTPDate->date());
    if (!taken) {
        blnCellDone = false;
        return;  // the editor keeps its text
    }
    txtGrid->clear();
    txtGrid->Close();
    // The grid is redrawn before the cursor moves, so that it has as many rows as moveTo reckons
    // with from the document.
    ShowLines();
    if (text.isEmpty()) return;
    // After a code the cursor goes down to the next code, so codes can be typed one after another;
    // after the days it goes right to the due date.
    if (editCol_ == kColCode)
        moveTo(editRow_ + 1, kColCode);
    else
        moveTo(editRow_, editCol_ + 1);
}

void FrmBookIss::cmbPrd_Enter() {
    // The flag goes up before the check, so a focus loss during the check or the closing does not
    // commit the title a second time through gridEvent.
    blnCellDone = true;
    const QString text = cmbPrd->currentText();
    if (!ChkBookTitle(doc_, editRow_, text, core::ctx().intNewId)) {
        blnCellDone = false;
        return;  // the list stays open
    }
    cmbPrd->Close();
    ShowLines();
    if (!text.isEmpty()) moveTo(editRow_, kColTitle + 1);
    Fg->setFocus(Qt::OtherFocusReason);
}

// The commit when the list is left without Enter. It does not move the cursor, as the user has
// already gone elsewhere; a title refused brings the focus back.
void FrmBookIss::cmbPrd_Validate() {
    if (!ChkBookTitle(doc_, editRow_, cmbPrd->currentText(), core::ctx().intNewId)) {
        cmbPrd->setFocus(Qt::OtherFocusReason);
        return;
    }
    cmbPrd->hide();
    ShowLines();
}

void FrmBookIss::DTPDueDate_Enter() {
    blnCellDone = true;
    // An editor left without a date changes nothing in the line; it is closed all the same.
    if (DTPDueDate->HoldsDate())
        SetDueFromDate(doc_, editRow_, DTPDueDate->date(), DTPDate->date());
    DTPDueDate->Close();
    ShowLines();
    moveTo(editRow_, kColCode);
    Fg->setFocus(Qt::OtherFocusReason);
}

}  // namespace stock::lending
