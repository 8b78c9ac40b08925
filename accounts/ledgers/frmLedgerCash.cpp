/*
 * Shows a cash-book run in a tree, broken into days or months. The constructor sets up the columns
 * and calls DispCash, which reads the rows, has CashBookLines put the carry lines between them,
 * and turns each resulting line into one or more list lines. Postings also feed the totals that
 * end the list. The window is filled only then, so the period chosen in the source holds for as
 * long as the window lives.
 */
#include "accounts/ledgers/frmLedgerCash.h"

#include <QBrush>
#include <QTreeWidget>

#include "accounts/ledgers/book_print.h"
#include "accounts/ledgers/list_columns.h"
#include "platform/db.h"

namespace accounts::ledgers {

// There is no balance column here, so the id columns start right after the credit column. The
// order of these headings must agree with ColTrnId, ColDocId and ColMdlId in the class.
frmLedgerCash::frmLedgerCash(const CashBookSource& source, QWidget* parent)
    : LedgerListWindow(QStringLiteral("frmLedgerCash"), QStringLiteral("Cash Ledger"),
                       {{"Date", 1100, false},
                        {"DocNo", 900, false},
                        {"Type", 750, false},
                        {"Particulars", 4300, false},
                        {"InnerCol", 1300, true},
                        {"DebitAmt", 1300, true},
                        {"Credit Amt", 1300, true},
                        {"TrnId", 0, false},
                        {"DocId", 0, false},
                        {"MdlId", 0, false}},
                       ColTrnId, ColDocId, parent) {
    lvwLedger->setAlternatingRowColors(true);
    // Lets Qt skip measuring each item, which helps with long runs but holds only while all lines
    // have the same height.
    lvwLedger->setUniformRowHeights(true);
    DispCash(source);
}

QWidget* frmLedgerCash::Create() {
    return new frmLedgerCash(Shared<frmLedgerCash, CashBookSource>::pending());
}

frmLedgerCash* frmLedgerCash::Instance() {
    return Shared<frmLedgerCash, CashBookSource>::instance();
}

frmLedgerCash* frmLedgerCash::ShowFor(const CashBookSource& source) {
    return ShowShared<frmLedgerCash>(source, QStringLiteral("frmLedgerCash"));
}

void frmLedgerCash::DispCash(const CashBookSource& source) {
    SetHeading(source, QStringLiteral("dd/MM/yyyy"));
    // The rows need a named variable that lives through the loop: the lines point into this
    // vector, and a temporary passed straight to CashBookLines would leave line.row dangling.
    const QVector<LedgerRow> rows =
        ReadLedgerRun(QLatin1String(platform::db::cnWork), source.runId, nullptr, source.table);
    LedgerTotals totals;
    bool first = true;
    for (const CashBookLine& line : CashBookLines(rows, source.period)) {
        const CarriedBalance& b = line.balance;
        switch (line.kind) {
            case CashBookLine::Row:
                addRow(*line.row, first);
                first = false;
                // Only postings and the opening row are totalled. The carried lines repeat
                // balances already contained in those rows and would count them again at every
                // period change.
                totals.add(*line.row);
                break;
            case CashBookLine::Closing:
            case CashBookLine::FinalClosing:
                // The parts are crossed over so that the closing line evens out the two columns. A
                // debit balance of 500 has drPart 500 and crPart 0, so the debit cell stays blank
                // and the credit cell shows 500 with the mark Cr; the opening line after it shows
                // 500 with Dr in the debit cell.
                addCarried(QStringLiteral("Closing Balance C/F"), QStringLiteral(" "),
                           CarriedText(b.crPart, QStringLiteral(" Dr"), PlainAmt),
                           CarriedText(b.drPart, QStringLiteral(" Cr"), PlainAmt));
                break;
            case CashBookLine::Blank:
                AddLine()->setText(ColDate, QStringLiteral(" "));
                break;
            case CashBookLine::Opening:
                addCarried(QStringLiteral("Opening Balance B/F"), QString(),
                           CarriedText(b.drPart, QStringLiteral(" Dr"), PlainAmt),
                           CarriedText(b.crPart, QStringLiteral(" Cr"), PlainAmt));
                break;
        }
    }
    addTotal(totals);
    FitListColumns(lvwLedger, ColParticulars);
}

void frmLedgerCash::addRow(const LedgerRow& row, bool first) {
    auto* item = new QTreeWidgetItem(lvwLedger);
    item->setText(ColDate, row.docDate.isValid()
                               ? row.docDate.toString(QStringLiteral("dd/MM/yyyy"))
                               : QString());
    item->setText(ColDocNo, BlankOr(row.docNo));
    item->setText(ColType, BlankOr(row.docType));
    item->setText(ColParticulars, BlankOr(row.particulars));
    item->setText(ColInner, PlainDrCr(row.innerCol));
    item->setText(ColDr, PlainOrBlank(row.drAmt));
    item->setText(ColCr, PlainOrBlank(row.crAmt));
    item->setText(ColTrnId, QString::number(row.trnId));
    item->setText(ColDocId, QString::number(row.docId));
    item->setText(ColMdlId, QString::number(row.mdlId));
    for (int c : {ColInner, ColDr, ColCr})
        item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    // The first row of a cash-book run is its opening balance, set off in bold like the carried
    // lines.
    if (first) SetBold(item, {ColParticulars, ColInner, ColDr, ColCr});
    if (!row.narration.isEmpty()) addNote(row.narration);
    if (!row.chNo.isEmpty()) addNote(row.chBank + QStringLiteral("  Ch.No. ") + row.chNo);
}

void frmLedgerCash::addNote(const QString& particulars) {
    QTreeWidgetItem* item = AddLine();
    item->setText(ColDate, QStringLiteral(" "));
    item->setText(ColParticulars, particulars);
}

// Serves closing and opening lines alike. A zero part arrives as an empty text, so a carried
// balance of zero leaves both amounts blank. Red belongs to the credit column here, whichever kind
// of line it is.
void frmLedgerCash::addCarried(const QString& label, const QString& dateText, const QString& drText,
                               const QString& crText) {
    QTreeWidgetItem* item = AddLine();
    item->setText(ColDate, dateText);
    item->setText(ColParticulars, label);
    item->setText(ColDr, BlankOr(drText));
    item->setText(ColCr, BlankOr(crText));
    item->setForeground(ColCr, QBrush(Qt::red));
    SetBold(item, {ColParticulars, ColDr, ColCr});
    for (int c : {ColDr, ColCr}) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

// Shows the period totals alone; the grand totals that LedgerTotals also keeps are not listed in
// this window.
void frmLedgerCash::addTotal(const LedgerTotals& totals) {
    QTreeWidgetItem* item = AddLine();
    item->setText(ColInner, QStringLiteral("Period Total"));
    item->setText(ColDr, PlainAmt(totals.periodDr));
    item->setText(ColCr, PlainAmt(totals.periodCr));
    SetBold(item, {ColInner, ColDr, ColCr});
    for (int c : {ColInner, ColDr, ColCr})
        item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace accounts::ledgers
