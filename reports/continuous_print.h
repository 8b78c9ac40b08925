#pragma once
// Printing a run of saved counter cash bills again, one after the other:
// the bills of the year with a prefix and numbers in a range, each through
// the company's text format for cash bills or through its report template,
// as the company's option for cash-bill printing says. Plain values in and
// out; the report run itself and the progress are handed in by the screen.

#include <QList>
#include <QString>
#include <functional>

#include "platform/db.h"
#include "platform/reports/report_run.h"

namespace reports {

using platform::reports::ReportError;
using platform::reports::ReportRun;

inline constexpr qint16 kCounterCashBill = 135;

// How the company prints its counter cash bills, from its option string:
// the print mode (0 a text layout, 1 a report template to the printer, any
// other digit the report viewer) and the number of copies (one digit).
struct CashBillPrintSettings {
    int mode = 0;
    int copies = 0;
};
CashBillPrintSettings ReadCashBillPrintSettings();

// The counter cash bills of the open year whose prefix is the one given
// (bound, as typed: empty selects bills with an empty prefix) and whose
// number lies from `from` to `to`, in number order.
platform::db::Result CashBillsInRange(const QString& prefix, double from, double to,
                                      QList<qint32>* bills);

// Whether the bill was paid at least partly on credit or by cheque; a bill
// without lines counts as not.
bool PaidOnCreditOrCheque(qint32 spId);

// Where a bill's report template is: in the print folder, else in the
// program folder where the templates are installed (names compared without
// regard to case); the print folder's path when neither holds it, so that
// the failure names the place it was looked for first.
QString CashBillTemplatePath(const QString& templateName);

// The run of one bill through a report template: the template the company
// chose, or the credit template for a bill paid on credit or by cheque.
// mode and copies as the settings give them.
ReportRun CashBillRun(const QString& chosenTemplate, qint32 spId, bool credit,
                      const CashBillPrintSettings& settings);

// Hands a text print file of the print folder to the company's printer
// again, for copies 2 to `copies`; nothing when it is not there.
void PrintFileCopies(const QString& fileName, int copies);

// What the screen gives a run: how a report is run (to the viewer, the
// printer or the test's recorder) and how the progress is shown (the bill
// about to print or just printed, of the total).
struct ContinuousPrintHooks {
    std::function<ReportError(const ReportRun&)> runReport;
    std::function<void(int done, int total)> progress;
};

// Prints the range. The settings and the format are read once for the run;
// a text format the run cannot print is reported once and the remaining
// bills are passed over. Failures are reported in boxes and the run goes on.
void PrintCashBills(const QString& prefix, double from, double to,
                    const ContinuousPrintHooks& hooks);

}  // namespace reports
