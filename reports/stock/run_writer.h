#pragma once
// How every stock report writes a run: its rows computed first, then, in one
// IMMEDIATE transaction of the work connection, the old run deleted, the new
// id taken and the rows inserted, so that a failure anywhere keeps the old
// run and changes nothing.

#include <QString>
#include <functional>
#include <vector>

#include "core/report_runs.h"
#include "platform/db.h"

namespace reports::stock {

// The largest TempId of a ledger-shaped work table (0 when empty), from
// which a run's rows are numbered on.
platform::db::Result LastTempId(const QString& table, qint32* tempId);

// The new run's id, or 0 after a failure, whose reason goes to *result.
template <typename Row>
qint32 WriteRun(const core::WorkTable& table, qint32 oldRunId,
                const std::function<platform::db::Result(std::vector<Row>*)>& compute,
                const std::function<platform::db::Result(qint32, const std::vector<Row>&)>& insert,
                platform::db::Result* result) {
    std::vector<Row> rows;
    if (platform::db::Result computed = compute(&rows); !computed) {
        platform::db::passOn(result, computed);
        return 0;
    }
    return core::ReplaceRun(
        platform::db::cnWork, table, oldRunId, [&](qint32 runId) { return insert(runId, rows); },
        result);
}

}  // namespace reports::stock
