#pragma once
// Runs a report to its destination: the preview window, the printer or a
// file (".pdf" a PDF document, ".htm"/".html" the HTML, any other name the
// plain text). While tests watch the runs (platform/reports/report_engine.h)
// no window is shown and nothing is printed.

#include "platform/reports/report_run.h"

namespace platform::ui {

reports::ReportError RunReport(const reports::ReportRun& run);

}  // namespace platform::ui
