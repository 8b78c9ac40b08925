#pragma once
// The report-template runs of the single-document print dialogs: which
// template prints each document kind, under which heading and caption, with
// which data files, company formulas (by slot) and selection. Plain values in
// and out; the working context gives the company, the data files and the
// print target.

#include <QString>
#include <optional>

#include "platform/reports/report_run.h"

namespace reports {

using platform::reports::ReportRun;

// ---- Purchase-type documents (RptBill) ----

// The caption of the purchase-type dialog for a kind; "Report View" for the
// kinds without one.
QString PurchaseTypeCaption(qint16 docId);
// The run of a purchase-type document; false for a kind without a report
// template (196, 197, 200, 203 ...), which prints nothing.
bool PurchaseTypeRun(qint16 docId, qint32 spId, ReportRun* run);

// ---- Sales invoices and counter bills (RptSales) ----

// The report template the company chose for the kind (PrnFrmt, window
// mode), as stored; empty when none is chosen.
QString ChosenWindowTemplate(qint16 docId);
// The run of a sales document through the chosen template.
ReportRun SalesInvoiceRun(const QString& templateName, qint32 spId);

// ---- Trade documents by their opener (RptsalesBill) ----

// The caption of the trade document dialog for a kind; "Report View" for
// another kind.
QString SalesBillCaption(qint16 docId);
// The run of the document that the kind's opener saved or showed last;
// false for another kind.
bool SalesBillRun(qint16 docId, ReportRun* run);

// ---- Quotations (RptQuotBill) ----

// The run of a quotation through the chosen template. net: the quotation's
// net amount as its screen knows it; without it the saved quotation's
// printed net amount is read.
ReportRun QuotationRun(const QString& templateName, qint32 spId, std::optional<double> net);

// ---- Stock documents (RptStock) ----

// The captions of the stock dialog for a kind, at load and at each
// activation; "Report View" for a kind without one.
QString StockCaptionAtLoad(qint16 docId);
QString StockCaptionActivated(qint16 docId);
// The run of a stock document; false for a kind without a template.
bool StockRun(qint16 docId, ReportRun* run);

// The names the openers register their last document under.
inline constexpr const char* kShortStkOpener = "FrmShortStk";
inline constexpr const char* kExcsStkOpener = "FrmExcsStk";

}  // namespace reports
