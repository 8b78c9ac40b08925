#pragma once
// What the voucher print dialog hands over: the caption of a voucher kind,
// the report run of its template (or of the cheque), and the voucher's text
// prints on the dot-matrix printer.

#include <QString>

#include "platform/reports/report_run.h"

namespace accounts {

// The dialog's caption for a voucher kind; empty for a kind it does not know.
QString VoucherReportCaption(qint16 docId);

// The template of a kind: for receipts and payments the window format chosen
// in the print-format settings (empty when none is set or its file is
// missing), or the cheque when chequePrint is set.
QString VoucherTemplateName(qint16 docId, bool chequePrint);

// The run of the voucher's template: the template in the program folder, the
// selection of the voucher, the company formulas and the data files.
platform::reports::ReportRun VoucherReportRun(qint16 docId, qint32 file1Id, bool chequePrint);

// The voucher in its kind's text layout. Failures are told in their box.
void PrintVoucherTextMode(qint16 docId, qint32 file1Id);
// The voucher in the receipt layout of pre-printed stationery with the
// receipt's margins; without margin settings it says so and prints nothing.
void PrintVoucherTextMode2(qint32 file1Id);

// The box of a failure while printing: its description, number and source.
void SayPrintFailure(const QString& description, int number, const QString& source);

}  // namespace accounts
