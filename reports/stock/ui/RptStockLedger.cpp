/*
 * Fills in the steps of a ProductLedgerWindow for one product's ledger over a period. IsValidInput
 * checks the product and the dates, Build writes the run, and Output hands that run to the report.
 * The steps share lSLID_, the id of the run last written: Build sets it, Output reads it and the
 * destructor deletes by it.
 */
#include "reports/stock/ui/RptStockLedger.h"

#include <QDateEdit>
#include <QLineEdit>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/twips.h"
#include "reports/stock/product_ledger.h"

namespace reports::stock {

RptStockLedger::RptStockLedger(QWidget* parent)
    : ProductLedgerWindow({"RptStockLedger", QStringLiteral("Stock Ledger Report"),
                           QStringLiteral("&Advance Search"), QStringLiteral("Printer")},
                          parent) {
    platform::SetTwipsGeometry(this, 3000, 1500, 7530, 3480);
}

RptStockLedger::~RptStockLedger() {
    DeleteStkLdgRun(lSLID_);
}

bool RptStockLedger::IsValidInput() {
    // The checks stop at the first one that fails, so a later one cannot run on top of it.
    return IsValidProduct() && IsValidLedgerInput() && IsValidPeriod(true);
}

bool RptStockLedger::IsValidLedgerInput() {
    // Compared as dates: the year's bounds are whole days.
    const QDate first = core::ctx().dtYrStart, last = core::ctx().dtYrEnd;
    const QDate start = dtpStartDate->date(), end = dtpEndDate->date();
    QDateEdit* atFault = nullptr;
    // The start date is tested first, so when both dates lie past the year's end the focus goes to
    // the start picker.
    if (start < first || start > last)
        atFault = dtpStartDate;
    else if (end > last)
        atFault = dtpEndDate;
    else if (end < first)
        atFault = dtpStartDate;
    if (!atFault) return true;
    platform::MsgBox(QStringLiteral("Out of financial year."), platform::vbInformation,
                     QStringLiteral("Validation Message"));
    atFault->setFocus();
    return false;
}

bool RptStockLedger::Build(const core::RowProgress& progress, platform::db::Result* result) {
    const qint32 runId = RunPrdLdg(
        {dtpStartDate->date(), dtpEndDate->date(), ChosenProduct(), txtPrdId->text(), progress},
        lSLID_, result);
    // A return of 0 leaves lSLID_ as it was, so an earlier run's id is not lost to the destructor.
    if (runId == 0) return false;
    lSLID_ = runId;
    return true;
}

void RptStockLedger::Output() {
    ShowReport(PrdLdgReportRun(lSLID_, dtpStartDate->date(), dtpEndDate->date(), Destination()),
               QStringLiteral("Populating "));
}

}  // namespace reports::stock
