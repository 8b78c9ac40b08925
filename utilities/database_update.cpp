/*
 * Brings the open database files up to the structure of their scripts, fills and seeds them, then
 * runs the repairs that need the finished files. RunDatabaseUpdate leads: it closes the shared
 * lists, passes the open files to UpdateFile with one temporary folder for the references, opens
 * the lists again and goes on to retail codes, locations and product groups. A failure is added to
 * a list and does not stop the later steps. That list goes to the log with the full errors, while
 * UpdateOutcomeText puts it in plainer words.
 */
#include "utilities/database_update.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/connections.h"
#include "core/context.h"
#include "platform/failure_log.h"
#include "platform/files.h"
#include "utilities/retail_code_repair.h"
#include "utilities/row_fills.h"
#include "utilities/update_fills.h"

namespace utilities {

namespace db = platform::db;

namespace {

// A connection without a file path is called by its own name, so that its failure still says where
// it happened.
QString fileNameOf(const QString& cn) {
    const QString path = db::filePath(cn);
    return path.isEmpty() ? cn : QFileInfo(path).fileName();
}

// What the outcome says of a file that failed (the error's own text is in
// the log).
QString updateFailureWords(const db::DbError& error) {
    if (error.busy)
        return QStringLiteral(
            "Another user is working on this file; run the update again once "
            "they have finished.");
    return QStringLiteral("This file could not be brought up to date; run the update again.");
}

// A success adds nothing, which is why UpdateOutcomeText can take an empty list for a complete
// update.
void note(QList<FileFailure>* failures, const QString& file, const db::Result& result) {
    if (result) return;
    failures->append({file, result.error()});
}

}  // namespace

db::Result UpdateFile(const ScriptedFile& file, const QString& referenceFolder) {
    // The reference is named after the script, so a second connection with the same script uses
    // the one already made in the folder.
    const QString reference = QDir(referenceFolder).filePath(file.script + QStringLiteral(".db"));
    if (!QFileInfo::exists(reference))
        if (const db::Result made =
                platform::files::createDatabaseFromScript(reference, file.script);
            !made)
            return made;
    // Declared outside the lambda, so the reference stays attached until the transaction below has
    // ended.
    const AttachedReference attached(file.connection, reference);
    if (!attached.attached()) return attached.attached();
    return db::inTransaction(file.connection, [&]() -> db::Result {
        StructureChanges changes;
        if (const db::Result added = AddMissingStructure(file.connection, &changes); !added)
            return added;
        // The structure comes first, since a fill may write to a column that has just been added.
        if (const db::Result filled = RunFills(file.connection); !filled) return filled;
        if (file.connection == QLatin1String(db::cnMst))
            return AddRoundingAccount(core::ctx().intNewId, core::ctx().intOldId);
        return {};
    });
}

QList<FileFailure> RunDatabaseUpdate(const core::RowProgress& progress) {
    QList<FileFailure> failures;
    QTemporaryDir references;
    // The shared lists read the masters file; none may stand open while its
    // tables change.
    core::lists().closeAll();
    for (const ScriptedFile& file : UpdatedFiles()) {
        // A file that is not open is passed over and not counted as a failure.
        if (!db::isOpen(file.connection)) continue;
        note(&failures, fileNameOf(file.connection), UpdateFile(file, references.path()));
    }
    core::OpenPubRec();
    const core::WorkingContext& c = core::ctx();
    const QString codes = fileNameOf(QString::fromLatin1(db::cnCD));
    note(&failures, codes, CleanCDMst(c.intNewId));
    note(&failures, codes, RebuildCDMst(c.intNewId, progress));
    note(&failures, codes, RemoveDupRetlCodes(c.intNewId, progress));
    note(&failures, codes, TrimRetlCodes(c.intNewId, progress));
    // This step gives a list of errors, not one result, so they are added directly instead of
    // through note.
    for (const db::DbError& error : StampEveryLocation(c.intLocId))
        failures.append({QStringLiteral("LocId"), error});
    note(&failures, fileNameOf(QString::fromLatin1(db::cnYear)), FillPrdGrpIds(progress));
    for (const FileFailure& failure : failures)
        platform::failure_log::logNote(QStringLiteral("Update database: ") + failure.file +
                                       QStringLiteral(": ") + failure.error.description);
    return failures;
}

QString UpdateOutcomeText(const QList<FileFailure>& failures) {
    if (failures.isEmpty()) return QStringLiteral("Database update is complete.");
    QString text = QStringLiteral("Database update is not complete.");
    for (const FileFailure& failure : failures)
        text += QStringLiteral("\n") + failure.file + QStringLiteral(": ") +
                updateFailureWords(failure.error);
    return text;
}

}  // namespace utilities
