// Printing a return the window has just saved: by the company's choice for
// the kind, through a report template (the counter's template print) or a
// text format of the return window's dispatch, format "4" being the
// window's own 80-column bill of what it shows.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/report_output.h"
#include "printing/format_catalogue.h"
#include "sales/bill_print.h"
#include "sales/return_lines.h"
#include "sales/returns/FrmRFS.h"
#include "sales/text_bill.h"

namespace sales::returns {

using core::ctx;

namespace {

constexpr QChar kReturnDispatcher = QLatin1Char('B');

}  // namespace

// Print runs the dispatch for the return shown; mode 10 hides it.
void FrmRFS::CmdPrint_Click() {
    if (!CmdPrint->isEnabled() || lngTrnId <= 0) return;
    ctx().lngCurTrnId = lngTrnId;
    ctx().intDocId = intRFSDocId_;
    printSavedReturn();
}

void FrmRFS::printSavedReturn() {
    ctx().intDocId = intRFSDocId_;
    if (settings_.intPrnMode != 0) {
        printTemplate(PrnFrmtName(intRFSDocId_, 1));
        return;
    }
    printing::PrintRequest request;
    request.taxInvoice = chkTaxInvoice->isChecked();
    request.printButton = false;
    request.tendered = NumberIn(txtTenderAmt);
    request.change = NumberIn(txtChange);
    request.savings = NumberIn(lblCustSave);
    request.ownBill = [this] { PrintSalesBill99(); };
    const printing::PrintResult printed =
        printing::PrintTextFormat(kReturnDispatcher, PrnFrmtName(intRFSDocId_, 2), request);
    if (printed.outcome == printing::PrintOutcome::WindowTemplate)
        printTemplate(printed.windowTemplate);
}

bool FrmRFS::PrintSalesBill99() {
    return PrintBill99(textBillOnScreen(intRFSDocId_, partyName()));
}

// One copy, the credit template for a return paid back by credit or cheque.
void FrmRFS::printTemplate(const QString& name) {
    BillPrintScreen screen;
    screen.docId = intRFSDocId_;
    screen.trnId = lngTrnId;
    screen.intPrnMode = settings_.intPrnMode;
    screen.templateByCredit = true;
    for (int row = 1; row <= Fg->Rows() - 2; ++row)
        if (const qint32 prdId = Fg->TextMatrix(row, rcPrdId).toInt(); prdId > 0)
            screen.products.append(prdId);
    screen.billDate = DTPDate->date();
    screen.cntId = lngCNTId;
    screen.amtRec = txtAmtRec->text();
    screen.change = txtChange->text();
    PrintBillRpt(name, screen, platform::ui::RunReport);
}

}  // namespace sales::returns
