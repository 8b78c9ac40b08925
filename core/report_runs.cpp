/*
 * Swaps one report run for another in a single transaction: the old rows go, the next id is taken
 * and the caller's writer fills it, and the first step that fails becomes the result.
 */
#include "core/report_runs.h"

#include <QSqlQuery>

namespace core {

namespace db = platform::db;

namespace {

QString deleteRunSql(const WorkTable& table) {
    return QStringLiteral("Delete from %1 where %2 = ?")
        .arg(QLatin1String(table.table), QLatin1String(table.runColumn));
}

}  // namespace

qint32 TakeRunId(const QString& cn, const WorkTable& table, db::Result* result) {
    QSqlQuery query;
    const db::Result read =
        db::select(cn,
                   QStringLiteral("Select coalesce(Max(%1), 0) + 1 from %2")
                       .arg(QLatin1String(table.runColumn), QLatin1String(table.table)),
                   {}, &query);
    db::passOn(result, read);
    if (!read || !query.next()) return 0;
    return query.value(0).toInt();
}

db::Result DeleteRun(const QString& cn, const WorkTable& table, qint32 runId) {
    if (runId <= 0) return {};
    return db::inTransaction(cn, [&] { return db::exec(cn, deleteRunSql(table), {runId}); });
}

qint32 ReplaceRun(const QString& cn, const WorkTable& table, qint32 oldRunId,
                  const RunRowsWriter& writeRows, db::Result* result) {
    qint32 runId = 0;
    const db::Result written = db::inTransaction(cn, [&]() -> db::Result {
        if (oldRunId > 0) {
            if (db::Result removed = db::exec(cn, deleteRunSql(table), {oldRunId}); !removed)
                return removed;
        }
        db::Result taken;
        // Taken after the delete, so the highest run gets its own number back: with runs 4 and 5,
        // replacing 5 gives 5 again, while replacing 4 gives 6.
        runId = TakeRunId(cn, table, &taken);
        if (!taken) return taken;
        return writeRows(runId);
    });
    db::passOn(result, written);
    // runId is already set when writeRows or the commit fails, so the result decides, not the
    // variable.
    return written ? runId : 0;
}

}  // namespace core
