/*
 * Supplies the fixed texts of the screen to its base class and, given a folder, copies the
 * databases there under a wait notice.
 */
#include "utilities/ui/frmBackUp.h"

#include "platform/files.h"
#include "platform/msgbox.h"
#include "utilities/backup_restore.h"

namespace utilities::ui {

frmBackUp::frmBackUp(QWidget* parent)
    : DatabaseFolderScreen(QStringLiteral("frmBackUp"), QStringLiteral("BackUp Data"),
                           QStringLiteral("BackUp Data To :"), QStringLiteral("&BackUp"), parent) {}

void frmBackUp::run(const QString& folder) {
    // Filled by reference inside the lambda, which must have run by the time whileWaiting returns.
    QList<CopyFailure> failures;
    whileWaiting(QStringLiteral("Please wait, now taking back up of data..."),
                 [&] { failures = BackUpDatabases(platform::files::programFolder(), folder); });
    platform::MsgBox(BackupOutcomeText(failures), platform::vbInformation,
                     QStringLiteral("Informative message"));
}

}  // namespace utilities::ui
