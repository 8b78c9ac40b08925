/*
 * Hands out small numbers by keeping one row per holder in TempLanRes. Reserving takes three steps
 * in one transaction: drop the rows of ended local processes, find the lowest number without a
 * row, insert a row for it. Cleaning comes first so that the search can reuse the freed numbers,
 * and sharing the transaction keeps another program from taking the same number between search and
 * insert.
 */
#include "core/temp_lane.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlQuery>
#include <QSysInfo>
#include <QVariant>

#include "core/query_helpers.h"
#include "platform/db.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

namespace core {

namespace db = platform::db;

namespace {

const QString kLibTitle = QStringLiteral("Vornix internal error (LibFun01/01)");

QString thisComputer() {
    return QSysInfo::machineHostName();
}

// Whether a process of this computer still runs. Where that cannot be told,
// it counts as running, so that a live window never loses its key.
bool processRuns(qint64 pid) {
#ifdef Q_OS_UNIX
    // For kill, 0 and negative values address process groups, so they must not reach it; such a
    // row counts as ended.
    if (pid <= 0) return false;
    // Signal 0 delivers nothing and only tests for the process. A refusal for lack of permission
    // still proves that it exists, so only ESRCH means it has ended.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
#else
    Q_UNUSED(pid);
    return true;
#endif
}

// Removes the reservations of this computer's programs that have ended.
db::Result releaseAbandoned(const QString& cn) {
    QSqlQuery rows;
    if (db::Result read = db::select(
            cn, QStringLiteral("Select TempLanId, ProcessId from TempLanRes where HostName = ?"),
            {thisComputer()}, &rows);
        !read)
        return read;
    QList<qint16> ended;
    const qint64 self = QCoreApplication::applicationPid();
    while (rows.next()) {
        const qint64 pid = rows.value(1).toLongLong();
        if (pid != self && !processRuns(pid)) ended << static_cast<qint16>(rows.value(0).toInt());
    }
    // The ids are collected first and the read is closed here, so no delete runs while the table
    // is still being read.
    rows.finish();
    for (qint16 id : ended)
        if (db::Result removed =
                db::exec(cn, QStringLiteral("Delete from TempLanRes where TempLanId = ?"), {id});
            !removed)
            return removed;
    return {};
}

// The lowest key that no reservation holds.
db::Result lowestFreeKey(const QString& cn, qint16* key) {
    // With 1, 2 and 4 taken, the candidates are 3 (after 2) and 5 (after 4), and Min gives 3. The
    // added 0 row makes 1 a candidate, also when the table is empty.
    QSqlQuery query;
    if (db::Result read = db::select(
            cn,
            QStringLiteral("Select Min(T.TempLanId) + 1 from (Select 0 as TempLanId union all "
                           "Select TempLanId from TempLanRes) T where T.TempLanId + 1 not in "
                           "(Select TempLanId from TempLanRes)"),
            {}, &query);
        !read)
        return read;
    *key = query.next() ? static_cast<qint16>(query.value(0).toInt()) : 0;
    return {};
}

}  // namespace

qint16 ReserveTempLanId(const QString& cn, const QString& windowName) {
    qint16 key = 0;
    const db::Result reserved = db::inTransaction(cn, [&]() -> db::Result {
        if (db::Result cleaned = releaseAbandoned(cn); !cleaned) return cleaned;
        if (db::Result found = lowestFreeKey(cn, &key); !found) return found;
        return db::exec(cn,
                        QStringLiteral("Insert into TempLanRes (TempLanId, WindowName, HostName, "
                                       "ProcessId, TakenAt) values (?, ?, ?, ?, ?)"),
                        {key, windowName, thisComputer(), QCoreApplication::applicationPid(),
                         QDateTime::currentDateTime().toString(Qt::ISODate)});
    });
    if (reserved) return key;
    ShowLibError(kLibTitle, reserved.error());
    // The key may already have been set when the insert failed, so 0 is returned instead of it.
    return 0;
}

void ReleaseTempLanId(const QString& cn, qint16 tempLanId) {
    // A failed reservation gives 0, so a window can release whatever it was given.
    if (tempLanId == 0) return;
    if (const db::Result released =
            db::exec(cn, QStringLiteral("Delete from TempLanRes where TempLanId = ?"), {tempLanId});
        !released)
        ShowLibError(kLibTitle, released.error());
}

}  // namespace core
