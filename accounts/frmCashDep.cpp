/*
 * Adds a grid of counted notes and coins to the cash voucher screen. The grid's cells are the
 * store of the counts: gridRows reads them back whenever the total is shown, the document is
 * completed or an edit starts. A key typed in a count cell passes from eventFilter to Fg_KeyPress,
 * which opens txtGrid and remembers the row in editRow_; Enter in the editor then checks the
 * figure and writes it to that row. Clearing, showing and editing a voucher each refill the grid
 * through showRows.
 */
#include "accounts/frmCashDep.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "accounts/voucher_store.h"
#include "core/formatting.h"
#include "core/typed_numbers.h"
#include "core/ui/entry_grid_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/named.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"

namespace accounts {

namespace {

// These numbers must follow the column order of the profile's gridFormat, which sets up the grid's
// columns.
enum NoteCol { ncSr = 0, ncNote = 1, ncNos = 2, ncAmount = 3 };

const QString kCoins = QStringLiteral("Coins");

// A count as typed: notes as a plain number, coins in rupees. (Stored counts
// show as plain numbers.)
QString countText(const DenominationRow& row) {
    return row.coins() ? core::FmtAmt(row.nos) : QString::number(row.nos, 'f', 0);
}

void tellReadFailure(const platform::db::Result& read) {
    platform::ErrorBox(QStringLiteral("(Showing) ") + read.error().description,
                       platform::vbInformation, QStringLiteral("Information message"));
}

}  // namespace

frmCashDep::frmCashDep(QWidget* parent) : CashVoucherScreen(CashDepositProfile(), parent) {
    setObjectName(QStringLiteral("frmCashDep"));
    for (QWidget* cheque : std::initializer_list<QWidget*>{
             txtChqNo, dtpCheque, captionLabel(QStringLiteral("Cheque No. :"))})
        if (cheque) cheque->hide();
    // The grid must exist before voucherCleared fills it. Virtual calls made while the base class
    // is being constructed do not reach the overrides here, so a voucher opened at that time has
    // to be shown again at the end.
    buildNotesGrid();
    voucherCleared();
    showAgainWhenOpenedOnVoucher();
}

void frmCashDep::buildNotesGrid() {
    Fg = platform::Named(new platform::FlexGrid(this), "Fg");
    txtGrid = platform::Named(new platform::GridCellEditor(Fg, this), "txtGrid");
    Fg->setFormatString(profile().gridFormat);
    Fg->setFixedRows(1);
    Fg->setFixedCols(1);
    Fg->setRowHeightMin(platform::PixelsToTwips(txtGrid->sizeHint().height()));
    txtGrid->setAlignment(Qt::AlignRight);
    txtGrid->setAmountOnly(true);
    // Accepts digits alone, or nothing. It is built once and then attached or taken off by
    // Fg_KeyPress, according to the row being counted.
    wholeNotes_ =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtGrid);
    for (QWidget* w : std::initializer_list<QWidget*>{Fg, txtGrid})
        platform::SetTag(w, QStringLiteral("NOENTER"));
    platform::MarkCurrentCell(Fg);
    Fg->installEventFilter(this);
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this, [this] { txtGrid_Enter(); });
    addRowBelowHeader(3, QStringLiteral("Denominations :"), Fg);
}

QList<DenominationRow> frmCashDep::gridRows() const {
    QList<DenominationRow> rows;
    // Row 0 is the header, so the entry at index i belongs to grid row i + 1. The text "Coins" is
    // turned back into the note value -1 that stands for coins in the row data.
    for (int row = 1; row < Fg->Rows(); ++row) {
        const QString note = Fg->TextMatrix(row, ncNote).trimmed();
        rows.append({note.compare(kCoins, Qt::CaseInsensitive) == 0 ? QStringLiteral("-1") : note,
                     core::ReadTypedNumber(Fg->TextMatrix(row, ncNos)).value});
    }
    return rows;
}

double frmCashDep::countedTotal() const {
    return CountedTotal(gridRows());
}

VoucherDocument frmCashDep::completeDocument(VoucherDocument doc) const {
    doc = CashVoucherScreen::completeDocument(doc);
    // Cleared after the base class has completed the document, so that no cheque number from the
    // hidden box is kept with a deposit.
    doc.chqNo.clear();
    doc.notes = DenominationsToKeep(gridRows());
    return doc;
}

void frmCashDep::showRows(const QList<DenominationRow>& rows) {
    // The editor is put away first, since the row it was opened over may be replaced or gone.
    txtGrid->hide();
    Fg->setRows(static_cast<int>(rows.size()) + 1);
    for (int i = 0; i < rows.size(); ++i) {
        const int row = i + 1;
        Fg->setTextMatrix(row, ncSr, QString::number(row));
        Fg->setTextMatrix(row, ncNote, rows[i].noteText());
        Fg->setTextMatrix(row, ncNos, QString::number(rows[i].nos));
        Fg->setTextMatrix(row, ncAmount, core::FmtAmt(rows[i].amount()));
    }
    showTotal();
}

void frmCashDep::showTotal() {
    lblTotal->setText(core::FmtAmt(countedTotal()));
}

void frmCashDep::fillNotes() {
    QList<DenominationRow> notes;
    if (const platform::db::Result read = ReadNoteList(&notes); !read) tellReadFailure(read);
    showRows(notes);
}

void frmCashDep::voucherCleared() {
    fillNotes();
    // Filling the grid also writes a total, so the label is blanked afterwards; the other order
    // would leave a figure standing on an empty voucher.
    lblTotal->clear();
}

void frmCashDep::voucherShown(const VoucherDocument& doc) {
    CashVoucherScreen::voucherShown(doc);
    QList<Denomination> stored;
    if (const platform::db::Result read = ReadDenominations(LngFile1Id, &stored); !read)
        tellReadFailure(read);
    showRows(RowsOfStored(stored));
    // The grid stays enabled while a voucher is merely shown; Fg_KeyPress is what keeps its counts
    // from being typed over outside New and Editing.
    Fg->setEnabled(true);
}

// An edit lists the counted notes first, then those the voucher lacks.
void frmCashDep::editStarted() {
    QList<DenominationRow> master;
    if (const platform::db::Result read = ReadNoteMaster(&master); !read) tellReadFailure(read);
    // The counts are taken from the cells as they stand, so the stored voucher must already be on
    // show when the edit starts.
    showRows(WithMissingNotes(gridRows(), master));
}

bool frmCashDep::coinsRow(int row) const {
    return Fg->TextMatrix(row, ncNote).compare(kCoins, Qt::CaseInsensitive) == 0;
}

bool frmCashDep::eventFilter(QObject* watched, QEvent* event) {
    // The result is returned directly, so the base class filter does not see key presses of the
    // grid, even those left to the grid itself.
    if (watched == Fg && event->type() == QEvent::KeyPress)
        return Fg_KeyPress(static_cast<QKeyEvent*>(event));
    return CashVoucherScreen::eventFilter(watched, event);
}

bool frmCashDep::Fg_KeyPress(QKeyEvent* key) {
    if (state() != State::New && state() != State::Editing) return true;
    const int row = Fg->Row();
    const int col = Fg->Col();
    // Enter walks from note to count to amount, then to the note cell of the next row; from the
    // amount of the last row it leaves the grid.
    if (core::IsEnterKey(key)) {
        if (col < ncAmount) {
            Fg->setCol(col + 1);
        } else if (row < Fg->Rows() - 1) {
            Fg->setRow(row + 1);
            Fg->setCol(ncNote);
        } else {
            platform::FocusNextControl(Fg);
        }
        return true;
    }
    // Keys that type nothing are left to the grid. Typed keys are swallowed outside the count
    // column, because the other columns are filled by the program.
    if (!core::IsTypedKey(key)) return false;
    if (col != ncNos) return true;
    // Notes are counted in whole numbers; only the coins take a fraction.
    const bool coins = coinsRow(row);
    if (!coins && (key->text() == QLatin1String(".") || key->text() == QLatin1String("/")))
        return true;
    txtGrid->setValidator(coins ? nullptr : wholeNotes_);
    // Kept apart from the grid's current row, so that the figure goes to the row the editor was
    // opened for.
    editRow_ = row;
    txtGrid->OpenFor(key);
    return true;
}

// The count is read whole: notes a whole number, coins rupees and paise,
// neither below zero, so that the rows kept always make up the total shown.
void frmCashDep::txtGrid_Enter() {
    DenominationRow counted = gridRows().value(editRow_ - 1);
    const core::FigureRule rule =
        counted.coins() ? core::FigureRule::NotNegative : core::FigureRule::WholeCount;
    double typed = 0;
    // A refused figure leaves the editor open and the cells as they were; nothing is written until
    // both checks have passed.
    if (!core::TakeTypedFigure(txtGrid->text(), rule, &typed)) return;
    // Coins are kept to the paisa, as the cell shows them.
    counted.nos = counted.coins() ? core::ReadTypedNumber(core::FmtAmt(typed)).value : typed;
    // The limit is tested on the row's amount, since a count that fits can still make an amount
    // that does not.
    if (!core::FigureFits(counted.amount())) {
        core::TellFigureTooLarge();
        return;
    }
    Fg->setTextMatrix(editRow_, ncNos, countText(counted));
    Fg->setTextMatrix(editRow_, ncAmount, core::FmtAmt(counted.amount()));
    // The total is read from the cells, so this must follow the writing of the count.
    showTotal();
    txtGrid->clear();
    txtGrid->Close();
    // Moves down for the next count but not past the end: with 6 grid rows, an entry in row 5
    // stays on row 5.
    Fg->setRow(qMin(editRow_ + 1, Fg->Rows() - 1));
}

}  // namespace accounts
