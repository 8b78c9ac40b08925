/*
 * Edits the commissions of one date in a grid whose last row is kept blank for the next bill,
 * while hidden columns carry the ids of each row. ShowCommDate fills the grid; its keys pass
 * through eventFilter to fg_KeyPress, which opens the cell editor, and Enter there runs
 * txtGrid_Enter, whose column checks decide what is written. SaveDoc turns the rows back into
 * records, stores them with the removed ids and reloads the date. Changes made by code need
 * showing_ or restoring_ set, or the date and row handlers take them for the user's.
 */
#include "sales/trade/frmCommEntry.h"

#include <QApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/typed_numbers.h"
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "platform/vb_format.h"
#include "printing/text_layout.h"
#include "sales/trade/modal_screen.h"

namespace sales::trade {

using platform::MsgBox;

namespace {

// The order must match kFormat and the cell list in ShowCommDate. The columns from kSpId on are
// hidden and hold ids as text; an empty one reads as 0 through toInt, which marks a row as without
// a bill or not yet saved.
enum Col : int {
    kSr = 0,
    kBillNo = 1,
    kBillDate = 2,
    kAmount = 3,
    kCommission = 4,
    kRemark = 5,
    kSpId = 6,
    kLinkId = 7,
    kFile1Id = 8,
    kCommEntId = 9
};

const char* const kFormat =
    "Sr.  |Bill No                 |Bill Date         |>Amount          |>Commission       "
    "|Remark                     |   |   |   |   ";
const QString kVoucherPrint = QStringLiteral("RptVoucherWP");
const QString kValidation = QStringLiteral("Validation Message");

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// A message box or popup also takes the focus from the grid, with one of these two reasons.
// Counting that as leaving would run the row check again while its own box is on the screen.
bool focusGoesAway(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

}  // namespace

frmCommEntry::frmCommEntry(QWidget* parent) : QWidget(parent) {
    buildControls();
    Form_Load();
}

void frmCommEntry::buildControls() {
    setObjectName(QStringLiteral("frmCommEntry"));
    setWindowTitle(QStringLiteral("Comission Entry"));
    dtpDate = new QDateEdit(this);
    dtpDate->setCalendarPopup(true);
    dtpDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    fg = new platform::FlexGrid(this);
    txtGrid = new platform::GridCellEditor(fg, this);
    lblTotComm = new QLabel(this);
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    mnuRpt = new QPushButton(QStringLiteral("&Report"), this);
    cmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    const QList<std::pair<QWidget*, const char*>> names{
        {dtpDate, "dtpDate"}, {fg, "fg"},
        {txtGrid, "txtGrid"}, {lblTotComm, "lblTotComm"},
        {cmdSave, "cmdSave"}, {cmdPrint, "cmdPrint"},
        {mnuRpt, "mnuRpt"},   {cmdClose, "cmdClose"}};
    for (const auto& [control, name] : names) control->setObjectName(QLatin1String(name));
    const QFont verdana(QStringLiteral("Verdana"));
    fg->setFont(verdana);
    txtGrid->setFont(verdana);
    platform::SetTag(fg, QStringLiteral("NOENTER"));
    lblTotComm->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Date :"), this));
    top->addWidget(dtpDate);
    top->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Total Commission :"), this));
    bottom->addWidget(lblTotComm);
    bottom->addStretch();
    for (QPushButton* button : {cmdSave, cmdPrint, mnuRpt, cmdClose}) {
        button->setAutoDefault(false);
        bottom->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fg, 1);
    layout->addLayout(bottom);
    platform::SetTwipsGeometry(this, 1000, 1000, 10500, 6000);

    platform::MarkCurrentCell(fg);
    fg->installEventFilter(this);
    txtGrid->installEventFilter(this);
    connect(fg, &platform::FlexGrid::currentCellChanged, this,
            [this](int row, int, int previousRow, int) {
                txtGrid->hide();
                // The signal counts rows without the heading, the handler with it: signal row 0 is
                // grid row 1. A previous row of -1 becomes 0, which fg_RowEntered ignores.
                const int heading = fg->FixedRows() > 0 ? 1 : 0;
                fg_RowEntered(row + heading, previousRow + heading);
            });
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this, [this] { txtGrid_Enter(); });
    connect(dtpDate, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        // A date picked by the user reloads the grid; one set while showing_ is on does not, which
        // also keeps ShowCommDate from calling itself.
        if (!showing_) ShowCommDate(date);
    });
    connect(cmdSave, &QPushButton::clicked, this, &frmCommEntry::SaveDoc);
    connect(cmdPrint, &QPushButton::clicked, this, &frmCommEntry::cmdPrint_Click);
    connect(mnuRpt, &QPushButton::clicked, this,
            [this] { ShowScreenModal(QStringLiteral("RptCommReport"), this); });
    connect(cmdClose, &QPushButton::clicked, this, &frmCommEntry::cmdClose_Click);
    platform::InstallEnterAsTab(this);
}

void frmCommEntry::Form_Load() {
    showing_ = true;
    dtpDate->setDate(core::Today());
    showing_ = false;
    fg->setRowHeightMin(platform::PixelsToTwips(txtGrid->sizeHint().height()));
    fg->setFormatString(QLatin1String(kFormat));
    fg->setCols(10);
    for (int col = kSpId; col <= kCommEntId; ++col) fg->setColWidth(col, 0);
    fg->setRows(2);
    fg->setTextMatrix(1, kSr, QStringLiteral("1"));
    txtGrid->hide();
    lblTotComm->setText(QStringLiteral("0.00"));
    arrDelCommIds.clear();
    QDate latest;
    if (const auto read = LatestCommDate(core::ctx().intNewId, core::ctx().intOldId, &latest);
        !read)
        core::ShowInfoError(QStringLiteral("(Loading) "), read.error());
    if (latest.isValid())
        ShowCommDate(latest);
    else
        cmdPrint->setEnabled(false);
}

// Replaces the whole grid with the stored entries of the date, so unsaved rows and pending
// removals are dropped. The first load, a changed date and a finished save all come through here.
void frmCommEntry::ShowCommDate(const QDate& date) {
    showing_ = true;
    dtpDate->setDate(date);
    showing_ = false;
    arrDelCommIds.clear();
    txtGrid->hide();
    QList<CommissionRow> rows;
    if (const auto read = LoadCommDay(date, core::ctx().intNewId, core::ctx().intOldId, &rows);
        !read)
        core::ShowInfoError(QStringLiteral("(Displaying ) "), read.error());
    restoring_ = true;
    // Heading, entries and one blank row: three entries give five rows, the blank one being row 4
    // with serial number 4.
    fg->setRows(rows.size() + 2);
    for (int i = 0; i < rows.size(); ++i) {
        const CommissionRow& entry = rows[i];
        const int row = i + 1;
        const QStringList cells{QString::number(row),
                                entry.billNo,
                                entry.billDate,
                                core::FmtAmt(entry.amount),
                                core::FmtAmt(entry.commission),
                                entry.remark,
                                QString::number(entry.spId),
                                QString::number(entry.linkId),
                                QString::number(entry.file1Id),
                                QString::number(entry.commEntId)};
        for (int col = 0; col < cells.size(); ++col) fg->setTextMatrix(row, col, cells[col]);
    }
    const int last = fg->Rows() - 1;
    // The last row may still hold an entry of the date shown before. A leftover kSpId would make
    // it count as filled, so every cell is emptied.
    for (int col = 0; col < fg->Cols(); ++col) fg->setTextMatrix(last, col, QString());
    fg->setTextMatrix(last, kSr, QString::number(last));
    fg->setRow(1);
    fg->setCol(kBillNo);
    restoring_ = false;
    ShowTotal();
    SetPrintEnabled();
}

// Runs only at the end of ShowCommDate, so the button reflects the entries as loaded: more than
// two rows means at least one entry besides heading and blank row. Bills typed later do not switch
// it on.
void frmCommEntry::SetPrintEnabled() {
    // Until the voucher print window exists the button stays off.
    cmdPrint->setEnabled(fg->Rows() > 2 && core::IsScreenRegistered(kVoucherPrint));
}

void frmCommEntry::ShowTotal() {
    double total = 0;
    for (int row = 1; row < fg->Rows() - 1; ++row)
        total += platform::vb::Val(fg->TextMatrix(row, kCommission));
    lblTotComm->setText(core::FmtAmt(total));
}

QList<CommissionRow> frmCommEntry::RowsOfGrid() const {
    QList<CommissionRow> rows;
    for (int row = 1; row < fg->Rows() - 1; ++row) {
        CommissionRow entry;
        entry.billNo = fg->TextMatrix(row, kBillNo);
        entry.commission = platform::vb::Val(fg->TextMatrix(row, kCommission));
        entry.remark = fg->TextMatrix(row, kRemark);
        entry.spId = fg->TextMatrix(row, kSpId).toInt();
        entry.linkId = fg->TextMatrix(row, kLinkId).toInt();
        entry.file1Id = fg->TextMatrix(row, kFile1Id).toInt();
        entry.commEntId = fg->TextMatrix(row, kCommEntId).toInt();
        rows.append(entry);
    }
    return rows;
}

// True lets the cursor leave the row. A row without a bill passes, so the blank last row can be
// left; a row with a bill needs a commission other than 0.
bool frmCommEntry::CheckRow(int row) {
    if (fg->TextMatrix(row, kSpId).toInt() <= 0 ||
        platform::vb::Val(fg->TextMatrix(row, kCommission)) != 0)
        return true;
    MsgBox(QStringLiteral("Enter Commission."), platform::vbInformation, kValidation);
    return false;
}

void frmCommEntry::fg_RowEntered(int row, int previousRow) {
    if (restoring_ || row == previousRow || previousRow < 1 || previousRow >= fg->Rows()) return;
    if (CheckRow(previousRow)) return;
    // Going back moves the current cell once more; without the flag that move would call this
    // handler again for the row just entered.
    restoring_ = true;
    fg->setRow(previousRow);
    restoring_ = false;
}

void frmCommEntry::fg_Leave() {
    // Qt has already set the new focus widget when the focus-out event arrives. The editor is part
    // of editing the grid, and Close must work even while a commission is missing.
    QWidget* next = QApplication::focusWidget();
    if (next == txtGrid || next == cmdClose) return;
    if (!CheckRow(fg->Row())) fg->setFocus(Qt::OtherFocusReason);
}

bool frmCommEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fg && event->type() == QEvent::KeyPress)
        return fg_KeyPress(static_cast<QKeyEvent*>(event));
    if (watched == fg && event->type() == QEvent::FocusOut &&
        focusGoesAway(static_cast<QFocusEvent*>(event)))
        fg_Leave();
    return QWidget::eventFilter(watched, event);
}

bool frmCommEntry::fg_KeyPress(QKeyEvent* key) {
    const int col = fg->Col();
    if (isEnter(key)) {
        // Enter walks along the row and wraps within it: columns 1, 2, 3, 4, 5, then 1 again. qMin
        // keeps the cursor out of the hidden id columns.
        fg->setCol(col == kRemark ? kBillNo : qMin(col + 1, int{kRemark}));
        return true;
    }
    const bool typed =
        !key->text().isEmpty() && (key->text()[0].isPrint() || key->key() == Qt::Key_Backspace);
    if (!typed) return false;  // the keys that move the current cell
    if (col != kBillNo && col != kCommission && col != kRemark) return true;  // closed
    if (col > kBillDate && fg->TextMatrix(fg->Row(), kSpId).isEmpty()) {
        MsgBox(QStringLiteral("Please enter bill no."), platform::vbInformation,
               QStringLiteral("Validation message"));
        fg->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (key->text() == QLatin1String("'")) return true;
    blnKeyEnter = false;
    txtGrid->setAmountOnly(col == kCommission);
    txtGrid->OpenFor(key);
    return true;
}

// Bill number and remark are written here as typed, after their check; the commission is written
// by CheckCommission, already formatted. A refusal leaves the editor open on the same cell.
void frmCommEntry::txtGrid_Enter() {
    blnKeyEnter = true;
    const int col = fg->Col();
    const QString text = txtGrid->text();
    if (text.isEmpty()) {
        // The result is not needed, as an empty text closes the editor either way; in the bill
        // column this call clears the bill through ClearBill.
        CheckColumn(col, text);
        txtGrid->Close();
        return;
    }
    if (!CheckColumn(col, text)) return;  // the editor stays open
    if (col != kCommission) fg->setTextMatrix(fg->Row(), col, text);
    txtGrid->clear();
    txtGrid->Close();
    fg->setCol(col == kRemark ? kBillNo : qMin(col + 1, int{kRemark}));
}

bool frmCommEntry::CheckColumn(int col, const QString& text) {
    if (col == kBillNo) {
        if (text.isEmpty()) {
            ClearBill();
            return true;
        }
        return CheckBill(text);
    }
    if (col == kCommission) return CheckCommission(text);
    return true;
}

// Checks first and writes last, so a refused number leaves the row as it was. The bill must be
// found for the selected date, must not be reported as paid and must not stand in another row.
bool frmCommEntry::CheckBill(const QString& text) {
    const core::WorkingContext& c = core::ctx();
    const int row = fg->Row();
    qint32 spId = 0;
    if (const auto read = FindCashBill(text, dtpDate->date(), c.intNewId, c.intOldId, &spId); !read)
        return false;  // the library has told the failure
    if (spId <= 0) {
        MsgBox(
            QStringLiteral("There is no Bill with this number prepared on or before the selected "
                           "date!"),
            platform::vbCritical, QStringLiteral("Validation message"));
        return false;
    }
    bool paid = false;
    if (const auto read = IsCommissionPaid(spId, fg->TextMatrix(row, kCommEntId).toInt(), &paid);
        !read)
        return false;
    if (paid) {
        MsgBox(QStringLiteral("Commission for this bill already paid."), platform::vbCritical,
               kValidation);
        return false;
    }
    for (int other = 1; other < fg->Rows(); ++other) {
        if (other != row && fg->TextMatrix(other, kSpId).toInt() == spId) {
            MsgBox(QStringLiteral("Bill No already entred."), platform::vbCritical, kValidation);
            return false;
        }
    }
    QString billDate;
    double net = 0;
    if (const auto read = ReadBill(spId, &billDate, &net); !read) {
        core::ShowInfoError(QStringLiteral("(Validating) "), read.error());
        return false;
    }
    blnKeyEnter = false;
    fg->setTextMatrix(row, kSpId, QString::number(spId));
    fg->setTextMatrix(row, kBillDate, billDate);
    fg->setTextMatrix(row, kAmount, core::FmtAmt(net));
    // Filling the blank last row uses it up, so a new one is added: the first bill on an empty
    // grid takes it from two rows to three. Changing the bill of an earlier row adds none.
    if (!fg->TextMatrix(fg->Rows() - 1, kSpId).isEmpty()) AddEntryRow();
    return true;
}

void frmCommEntry::AddEntryRow() {
    restoring_ = true;
    fg->setRows(fg->Rows() + 1);
    fg->setTextMatrix(fg->Rows() - 1, kSr, QString::number(fg->Rows() - 1));
    restoring_ = false;
}

// A cleared bill number removes the row; a saved entry's removal is kept
// for the next save.
void frmCommEntry::ClearBill() {
    const int row = fg->Row();
    fg->setTextMatrix(row, kBillNo, QString());
    const qint32 commEntId = fg->TextMatrix(row, kCommEntId).toInt();
    // Noted before RemoveRow overwrites the row with the one below. An entry never saved has no id
    // above 0 and leaves nothing to delete.
    if (commEntId > 0) arrDelCommIds.append(commEntId);
    // The last row stays, or there would be nowhere to type the next bill.
    if (row < fg->Rows() - 1) RemoveRow(row);
}

// Copies each later row up by one, ids included, and drops the last. Serial numbers are not
// copied, so they stay in sequence: after removing row 2 of 4, the old rows 3 and 4 are numbered 2
// and 3.
void frmCommEntry::RemoveRow(int row) {
    restoring_ = true;
    for (int r = row; r < fg->Rows() - 1; ++r)
        for (int col = kBillNo; col <= kCommEntId; ++col)
            fg->setTextMatrix(r, col, fg->TextMatrix(r + 1, col));
    fg->setRows(fg->Rows() - 1);
    restoring_ = false;
    if (fg->Rows() > 2)
        ShowTotal();
    else
        lblTotComm->setText(QStringLiteral("0"));
}

// A commission typed or pasted is read whole ("12abc" is no 12, a minus the
// keys cannot type none), or refused with the reader's box; it is posted.
bool frmCommEntry::CheckCommission(const QString& text) {
    double value = 0;
    if (!core::TakeTypedNumber(text, &value, core::Sign::NotBelowZero)) return false;
    if (value <= 0) return false;  // silently: the editor stays open
    // The cell gets the formatted amount, not the typed text, and must be set before ShowTotal,
    // which sums the cells.
    fg->setTextMatrix(fg->Row(), kCommission, core::FmtAmt(value));
    ShowTotal();
    return true;
}

void frmCommEntry::SaveDoc() {
    // A commission still open in its cell is taken as Enter takes it (a text
    // that is no figure refused with its box), or the save stops.
    if (!platform::TakeOpenCellTexts(this)) return;
    txtGrid->hide();
    // An empty list is not stopped here: when all entries have been removed, the save still has to
    // carry their ids.
    const QList<CommissionRow> rows = RowsOfGrid();
    if (const int missing = FirstRowWithoutCommission(rows); missing >= 0) {
        MsgBox(QStringLiteral("Enter Commission."), platform::vbInformation, kValidation);
        fg->setRow(missing + 1);
        fg->setCol(kCommission);
        fg->setFocus(Qt::OtherFocusReason);
        return;
    }
    const core::WorkingContext& c = core::ctx();
    const CommissionSave save{dtpDate->date(), rows,        arrDelCommIds, c.intNewId,
                              c.intOldId,      c.strSttsId, c.strEngnDat};
    if (const auto saved = SaveCommission(save); !saved) {
        // Rolled back: neither the removals nor the entries are stored.
        core::ShowInfoError(QStringLiteral("(Saving) "), saved.error());
        return;
    }
    MsgBox(QStringLiteral("Commission Entry Saved."), platform::vbInformation,
           QStringLiteral("Informative Message"));
    // The reload fetches the ids of the new entries and empties arrDelCommIds; without it a new
    // row would still carry commEntId 0 at the next save.
    ShowCommDate(dtpDate->date());
}

// The voucher of a saved entry only: a row not saved has none to print.
void frmCommEntry::cmdPrint_Click() {
    const int row = fg->Row();
    const qint32 file1Id = fg->TextMatrix(row, kFile1Id).toInt();
    if (file1Id <= 0) {
        MsgBox(QStringLiteral("Please save the entry before printing."), platform::vbInformation,
               kValidation);
        return;
    }
    core::WorkingContext& c = core::ctx();
    // The voucher screen is opened by name alone, so the entry travels in the shared context,
    // which must be filled before the screen opens.
    c.intDocId = 68;
    c.strAmtWords = printing::AmountInWords(platform::vb::Val(fg->TextMatrix(row, kCommission)), 0);
    c.lngCurTrnId = file1Id;
    ShowScreenModal(kVoucherPrint, this);
}

void frmCommEntry::cmdClose_Click() {
    if (MsgBox(QStringLiteral("Are you sure to exit?"), platform::vbYesNo + platform::vbQuestion) ==
        platform::vbYes)
        close();
}

}  // namespace sales::trade
