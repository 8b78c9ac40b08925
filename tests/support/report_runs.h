#pragma once
// The report runs an action hands the report engine, recorded while the
// action runs and no longer after it.

#include <QList>
#include <functional>

#include "platform/reports/report_engine.h"

namespace testing_support {

inline QList<platform::reports::ReportRecord> ReportRunsOf(const std::function<void()>& action) {
    QList<platform::reports::ReportRecord> runs;
    platform::reports::setReportWatcher(
        [&](const platform::reports::ReportRecord& record) { runs << record; });
    action();
    platform::reports::setReportWatcher({});
    return runs;
}

}  // namespace testing_support
