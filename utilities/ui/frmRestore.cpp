/*
 * Swaps the program folder's databases for those of the chosen folder while the program is
 * running. run() gives up if others are at work, notes which connections are open, and hands
 * RestoreDatabases one callback that closes them and one that opens them again from that note. The
 * outcome is then told in a message box.
 */
#include "utilities/ui/frmRestore.h"

#include <QHash>

#include "core/clock.h"
#include "core/connections.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "utilities/backup_restore.h"
#include "utilities/ui/folder_lock_refusal.h"

namespace utilities::ui {

namespace db = platform::db;

namespace {

// The program-wide connections open now, with their files.
QHash<QString, QString> openConnections() {
    QHash<QString, QString> open;
    for (const char* name : {db::cnSys, db::cnDef, db::cnMst, db::cnYear, db::cnSet, db::cnSec,
                             db::cnCnt, db::cnWork, db::cnFrmt, db::cnCD, db::cnChg})
        if (db::isOpen(QLatin1String(name)))
            open.insert(QLatin1String(name), db::filePath(QLatin1String(name)));
    return open;
}

// The program-wide databases opened again, and the company's connections
// and lists when a year was open.
void reopen(const QHash<QString, QString>& connections) {
    // Only these two are opened by name here. The company's connections come back through
    // core::OpenPubRec(), after these two and only if the year was open before.
    for (const char* name : {db::cnSys, db::cnDef})
        if (connections.contains(QLatin1String(name)))
            db::open(QLatin1String(name), connections.value(QLatin1String(name)));
    if (connections.contains(QLatin1String(db::cnYear))) core::OpenPubRec();
}

}  // namespace

frmRestore::frmRestore(QWidget* parent)
    : DatabaseFolderScreen(QStringLiteral("frmRestore"), QStringLiteral("Restore Data"),
                           QStringLiteral("Restore Data From :"), QStringLiteral("&Restore"),
                           parent) {}

void frmRestore::run(const QString& folder) {
    if (RefusedWhileOthersWork()) return;
    // Taken before the close callback can run: once the connections are closed, isOpen() no longer
    // tells which ones reopen() has to bring back.
    const QHash<QString, QString> connections = openConnections();
    RestoreOutcome outcome;
    whileWaiting(QStringLiteral("Please wait, now restoring data..."), [&] {
        outcome = RestoreDatabases(
            platform::files::programFolder(), folder, core::Today(), [] { core::CloseAll(); },
            [&connections] { reopen(connections); });
    });
    platform::MsgBox(RestoreOutcomeText(outcome), platform::vbInformation,
                     QStringLiteral("Informative message"));
}

}  // namespace utilities::ui
