/*
 * Carries out one merge from start to finish. RunMerge opens the session on the chosen source,
 * copies the user's choices into it, starts the log and then runs the master steps before the
 * transactions, all of them working on that one session. ReadSourceCaption stands apart: it reads
 * the source's system file over its own short-lived connection, without a session.
 */
#include "utilities/merge_run.h"
#include "core/clock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

#include "core/context.h"
#include "platform/files.h"
#include "platform/vb_format.h"
#include "utilities/merge_masters.h"
#include "utilities/merge_transactions.h"

namespace utilities {

namespace db = platform::db;

namespace {

QString LongDate(const QDate& date) {
    return platform::vb::FormatDate(date, QStringLiteral("dd-MMM-yyyy"));
}

QString StoredLongDate(const QVariant& stored) {
    return LongDate(platform::vb::ParseStoredDate(stored.toString()).date());
}

void WriteLogHead(MergeSession& s, const QString& sourceCaption) {
    // The date comes from core::Today and only the time from the system clock, so the log carries
    // the program's own date.
    const QDateTime now(core::Today(), QTime::currentTime());
    s.log.line(QStringLiteral("Import/Merge") + QString(16, QLatin1Char(' ')) +
               QStringLiteral("Date : ") + LongDate(now.date()) + QStringLiteral("  Time : ") +
               now.toString(QStringLiteral("HH:mm")));
    s.log.line(QStringLiteral("Merged From (Source) : ") + sourceCaption);
    s.log.line(QStringLiteral("Current Company (Destination) : ") + core::ctx().strCompName);
    s.log.line(QStringLiteral("Current Financial year : From ") + LongDate(s.yrStart) +
               QStringLiteral("  To ") + LongDate(s.yrEnd));
    s.log.line(QString());
}

}  // namespace

QString SourceSystemFile(const QString& folder) {
    // QDir takes an empty path as the current directory, so without this test a system file lying
    // there would be found.
    if (folder.isEmpty()) return QString();
    const QString path =
        platform::files::resolveCase(QDir(folder).filePath(QStringLiteral("VXSYSDB.mdb")));
    return QFileInfo::exists(path) ? path : QString();
}

bool ReadSourceCaption(const MergeSource& source, QString* caption) {
    const QString system = SourceSystemFile(source.folder);
    // Company 3 has its masters in "M3.sdb". The file is only checked for existence here; the
    // caption itself comes from the system file.
    const QString masters = platform::files::resolveCase(
        QDir(source.folder)
            .filePath(QStringLiteral("M") + QString::number(source.newId) +
                      QStringLiteral(".sdb")));
    if (system.isEmpty() || !QFileInfo::exists(masters)) return false;
    db::PrivateConnection sys(system, db::OpenMode::ReadOnly);
    QSqlQuery company, year;
    // Each condition relies on the ones before it, and the chain stops at the first that fails.
    // *caption is written only after all have passed.
    if (!sys.isOpen() ||
        !db::select(sys.name(), QStringLiteral("Select NewName from NewMst where NewId = ?"),
                    {source.newId}, &company) ||
        !company.next() ||
        !db::select(sys.name(),
                    QStringLiteral("Select OldFrDt, OldToDt from OldMst where OldId = ?"),
                    {source.oldId}, &year) ||
        !year.next())
        return false;
    *caption = company.value(0).toString() + QStringLiteral("  \n (From ") +
               StoredLongDate(year.value(0)) + QStringLiteral("  To ") +
               StoredLongDate(year.value(1)) + QLatin1Char(')');
    return true;
}

MergeOutcome RunMerge(const MergeChoices& choices, const MergeProgress& progress) {
    // Tested before anything is opened or written, so a refused run leaves the files and the old
    // log as they were.
    if (platform::files::OtherProgramHoldsFolder()) return MergeOutcome::FolderHeld;
    MergeSession s;
    if (!s.open(choices.source)) return MergeOutcome::SourceNotFound;
    s.progress = progress;
    s.oldVersion = choices.oldVersion;
    s.existing = choices.existing;
    // These replace the full financial year that the session's constructor set as the date range.
    s.fromDate = choices.fromDate;
    s.toDate = choices.toDate;
    // Opening the log deletes the previous one, so it waits until the databases are open; a source
    // that is not found leaves the last log in place.
    if (!s.log.open(platform::files::inProgramFolder(QStringLiteral("KMerge.log"))))
        return MergeOutcome::LogNotWritten;
    WriteLogHead(s, choices.sourceCaption);
    // Transactions bring in the masters even when those are not ticked. The masters go first, and
    // ImpTransactions is called in either case with the ticked kinds.
    if (choices.kinds.masters || choices.transactions) RunMasterSteps(s);
    ImpTransactions(s, choices.kinds);
    s.status(QStringLiteral("Merging Completed."));
    s.log.close();
    return MergeOutcome::Merged;
}

}  // namespace utilities
