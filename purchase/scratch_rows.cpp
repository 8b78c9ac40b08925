/*
 * Ties the rows of SPDetExt to a reserved key. The key is reserved first, then passed to each
 * clearing, and released last; with key 0 or a closed work database, clearing and releasing do
 * nothing.
 */
#include "purchase/scratch_rows.h"

#include "core/query_helpers.h"
#include "core/temp_lane.h"
#include "platform/db.h"

namespace purchase {

namespace db = platform::db;

qint16 ReserveScratchKey() {
    const qint16 key =
        core::ReserveTempLanId(QLatin1String(db::cnWork), QStringLiteral("FrmPurRetl"));
    if (key > 0) ClearScratchRows(key);
    return key;
}

bool ClearScratchRows(qint16 tempLanId) {
    if (tempLanId == 0 || !db::isOpen(QLatin1String(db::cnWork))) return true;
    const db::Result cleared = db::exec(
        db::cnWork, QStringLiteral("Delete from SPDetExt where TempLanId = ?"), {tempLanId});
    if (!cleared) core::ShowInfoError(QStringLiteral("(Clearing) "), cleared.error());
    return cleared.ok();
}

void ReleaseScratchKey(qint16 tempLanId) {
    if (tempLanId == 0 || !db::isOpen(QLatin1String(db::cnWork))) return;
    // The rows go first: once the key is given back, another holder's rows could stand under it.
    ClearScratchRows(tempLanId);
    core::ReleaseTempLanId(QLatin1String(db::cnWork), tempLanId);
}

}  // namespace purchase
