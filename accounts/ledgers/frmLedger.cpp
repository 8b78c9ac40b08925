/*
 * Lists one ledger run in a tree, filled once while the window is being constructed. The
 * constructor hands its column layout to the base class and then calls fill, which sets the
 * heading, reads the run's rows from the work database and appends them in the order read. Each
 * row may be followed by note lines, and the totals gathered on the way close the list. ShowFor
 * goes through the shared-instance helper, and Create builds the window from the source pending
 * there.
 */
#include "accounts/ledgers/frmLedger.h"

#include <QBrush>
#include <QTreeWidget>

#include "accounts/ledgers/list_columns.h"
#include "platform/db.h"
#include "printing/text_layout.h"

namespace accounts::ledgers {

namespace {

// These follow the order of the headings given to the base class below. The balance column pushes
// the two ids one place further right than in frmLedgerCash, so a column added or moved there must
// be matched here.
constexpr int ColBal = ColCr + 1, ColTrnId = ColCr + 2, ColDocId = ColCr + 3;

}  // namespace

frmLedger::frmLedger(const LedgerSource& source, QWidget* parent)
    : LedgerListWindow(QStringLiteral("frmLedger"), QStringLiteral("Ledger"),
                       {{"Date", 1100, false},
                        {"Doc No", 900, false},
                        {"Type", 750, false},
                        {"Particulars", 2500, false},
                        {"Inner Col", 1300, true},
                        {"Debit Amt", 1400, true},
                        {"Credit Amt", 1400, true},
                        {"Balance Amt", 1600, true},
                        {"TrnId", 0, false},
                        {"DocId", 0, false},
                        {"MdlId", 0, false}},
                       ColTrnId, ColDocId, parent) {
    fill(source);
}

QWidget* frmLedger::Create() {
    return new frmLedger(Shared<frmLedger, LedgerSource>::pending());
}

frmLedger* frmLedger::Instance() {
    return Shared<frmLedger, LedgerSource>::instance();
}

frmLedger* frmLedger::ShowFor(const LedgerSource& source) {
    return ShowShared<frmLedger>(source, QStringLiteral("frmLedger"));
}

void frmLedger::fill(const LedgerSource& source) {
    SetHeading(source, QStringLiteral("dd-MM-yyyy"));
    LedgerTotals totals;
    // Every row goes into the totals, a voucher's detail rows included; LedgerTotals decides what
    // counts towards the period and what towards the grand total.
    for (const LedgerRow& row :
         ReadLedgerRun(QLatin1String(platform::db::cnWork), source.runId, nullptr, source.table)) {
        addRow(row);
        if (!row.narration.isEmpty()) {
            QString narration = row.narration;
            addDetailLine(printing::CrLfToSpace(narration));
        }
        // The bank name is shown only together with a cheque number; a row with a bank but no
        // number gets no line.
        if (!row.chNo.isEmpty()) addDetailLine(row.chBank + QStringLiteral("  Ch.No. ") + row.chNo);
        totals.add(row);
    }
    addTotalLine(QStringLiteral("Period Total"), totals.periodDr, totals.periodCr);
    addTotalLine(QStringLiteral("Grand Total"), totals.grandDr, totals.grandCr);
    FitListColumns(lvwLedger, ColParticulars);
}

void frmLedger::addRow(const LedgerRow& row) {
    auto* item = new QTreeWidgetItem(lvwLedger);
    // The detail rows under a voucher's head have no date, so their cell stays empty and only the
    // head shows the day.
    item->setText(ColDate, row.docDate.isValid()
                               ? row.docDate.toString(QStringLiteral("dd/MM/yyyy"))
                               : QString());
    item->setText(ColDocNo, row.docNo);
    item->setText(ColType, row.docType);
    item->setText(ColParticulars, row.particulars);
    item->setText(ColInner, PlainDrCr(row.innerCol));
    item->setText(ColDr, PlainOrBlank(row.drAmt));
    item->setText(ColCr, PlainOrBlank(row.crAmt));
    item->setText(ColBal, PlainDrCr(row.balAmt));
    // The running balance grows by debits and falls by credits, so below zero means a credit
    // balance: 500 debit followed by 800 credit leaves -300, shown in red.
    if (row.balAmt < 0) item->setForeground(ColBal, QBrush(Qt::red));
    item->setText(ColTrnId, QString::number(row.trnId));
    item->setText(ColDocId, QString::number(row.docId));
    for (int c : {ColInner, ColDr, ColCr, ColBal})
        item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

void frmLedger::addDetailLine(const QString& particulars) {
    QTreeWidgetItem* item = AddLine();
    item->setText(ColParticulars, particulars);
}

// The caption sits in the inner column, directly left of the two amounts it names.
void frmLedger::addTotalLine(const QString& caption, double dr, double cr) {
    QTreeWidgetItem* item = AddLine();
    item->setText(ColInner, caption);
    item->setText(ColDr, PlainAmt(dr));
    item->setText(ColCr, PlainAmt(cr));
    SetBold(item, {ColInner, ColDr, ColCr});
    for (int c : {ColInner, ColDr, ColCr})
        item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace accounts::ledgers
