#pragma once
// Runs of the report work tables: every report writes its rows into a table
// of the work database under a run id of its own, so that the runs of several
// screens, and of several programs working on one program folder, stand side
// by side in one table.
//
// A run id is the largest id of the table plus one, taken inside the
// IMMEDIATE transaction of the work connection that also writes the run's
// rows: a second program taking an id at the same moment waits for the
// commit and then sees the new rows, so two programs never share an id nor
// delete each other's rows.
#include <QString>
#include <functional>

#include "platform/db.h"

namespace core {

// A work table and the column that holds its run id. Both are names of the
// program's own tables, never text from outside.
struct WorkTable {
    const char* table;
    const char* runColumn;
};
inline constexpr WorkTable kActLedgTable{"ActLedg", "ActLedgId"};
inline constexpr WorkTable kActLedgGrpTable{"ActLedgGrp", "ActLedgId"};
inline constexpr WorkTable kTBStdTable{"TBStd", "TBStdId"};
inline constexpr WorkTable kPLStdTable{"PLStd", "PLStdId"};
inline constexpr WorkTable kPLStdDiffTable{"PLStdDiff", "PLStdId"};
inline constexpr WorkTable kStkMntTable{"StkMnt", "StkId"};
inline constexpr WorkTable kStkLdgrTable{"StkLdgr", "SLId"};
inline constexpr WorkTable kJVTempRegTable{"JVTempReg", "TempId"};
inline constexpr WorkTable kDayBookTable{"DayBook", "DBId"};

// The next run id of the table (1 for an empty table); 0 after a failure,
// whose reason goes to *result. Call it inside the open transaction in which
// the run's rows are written.
qint32 TakeRunId(const QString& cn, const WorkTable& table, platform::db::Result* result = nullptr);

// Deletes the rows of one run, in a transaction of its own; a run id of 0 or
// less deletes nothing.
platform::db::Result DeleteRun(const QString& cn, const WorkTable& table, qint32 runId);

// Writes a new run in place of an old one, in one IMMEDIATE transaction:
// deletes the old run (none for 0), takes the new id and hands it to
// writeRows. Gives the new id, or 0 when anything failed and nothing was
// changed; the failure goes to *result.
using RunRowsWriter = std::function<platform::db::Result(qint32 runId)>;
qint32 ReplaceRun(const QString& cn, const WorkTable& table, qint32 oldRunId,
                  const RunRowsWriter& writeRows, platform::db::Result* result = nullptr);

}  // namespace core
