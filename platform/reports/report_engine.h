#pragma once
// The data half of a report run: the template read, its SQL run over the
// data files (index 0 opened, the others attached), the selection formula
// bound as its WHERE condition, the named formulas and the rows rendered
// into the template's HTML body. Printing, preview and files are in
// platform/ui/report_output.

#include <QMap>
#include <QString>
#include <QVariantMap>
#include <functional>

#include "platform/reports/report_run.h"

namespace platform::reports {

struct RenderedReport {
    QString html;
    QList<QVariantMap> rows;
    QMap<QString, QString> formulas;
    QMap<QString, QString> subreports;  // each subreport's rendered body by name
};

// A named formula "Name= 'value'" or "Name= 12" as name and value; false
// when it has no name. The value between the outer quotes is taken whole, so
// an apostrophe inside a name stays.
bool ParseFormula(const QString& formula, QString* name, QString* value);

ReportError Render(const ReportRun& run, RenderedReport* out);

// What tests read of each run: what it was handed and what it made. While
// a watcher is installed no window is shown and nothing goes to a printer;
// files are still written.
struct ReportRecord {
    ReportRun run;
    RenderedReport rendered;
    ReportError error;
};
using ReportWatcher = std::function<void(const ReportRecord&)>;
void setReportWatcher(ReportWatcher watcher);
bool isWatched();
void notifyWatcher(const ReportRecord& record);

}  // namespace platform::reports
