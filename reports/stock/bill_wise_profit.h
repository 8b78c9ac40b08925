#pragma once
// The bill-wise profit report: the counter cash bills (135) and counter
// credit invoices (141) of a period, in short (one line a bill) or with
// their lines. Nothing is computed here: the templates value each line from
// the year's purchases and opening stock; the run hands them the selection
// of the bills, the company texts, the heading and the data files.

#include <QDate>
#include <QString>

#include "platform/reports/report_run.h"

namespace reports::stock {

struct BillProfitReport {
    QDate from, to;
    bool detail = true;
    platform::reports::Destination destination = platform::reports::Destination::Window;
    QString fileName;  // "&File": the name typed, without folder or extension
};

platform::reports::ReportRun BillProfitReportRun(const BillProfitReport& report);

// The file "&File" writes: the name typed with ".Txt" in the program folder.
QString BillProfitFilePath(const QString& fileName);

}  // namespace reports::stock
