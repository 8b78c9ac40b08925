/*
 * Works out the periods of neighbouring years, checks them against the register OldMst, and makes
 * a new year: its register row and its database file copied from the template. GenerateYear has to
 * keep a database and a file in step, so the copy is first made under a pending name, the row is
 * added inside a transaction, the copy is renamed, and the commit comes last. CheckNewYear is not
 * called by GenerateYear, so callers run it beforehand.
 */
#include "login/year_generation.h"

#include <QFile>
#include <QFileInfo>

#include "core/query_helpers.h"
#include "login/company_creation.h"
#include "platform/files.h"
#include "platform/vb_format.h"

namespace login {

namespace db = platform::db;
namespace files = platform::files;

namespace {

const QString kYearTemplate = QStringLiteral("VXDATF.MDB");

// The next number is narrowed to 16 bits, so after 32767 it wraps to -32768; the test for 0 or
// less catches that and refuses the year.
db::Result nextYearId(qint16* oldId) {
    db::Result read;
    *oldId = static_cast<qint16>(
        core::GetNextId(db::cnSys, QStringLiteral("Select max(OldId) from OldMst"), {}, &read));
    if (read && *oldId <= 0)
        return db::DbError{6, QStringLiteral("No further year number is free.")};
    return read;
}

// The template copied beside the year's file first, so that a failed copy
// never touches a file of that name.
db::Result copyTemplate(const QString& pending) {
    const QString from = files::resolveCase(files::inProgramFolder(kYearTemplate));
    // Tested before the copy so that a missing template gets a message naming it.
    if (!QFileInfo::exists(from))
        return db::DbError{
            53, QStringLiteral("The empty year file %1 is missing from the program folder.")
                    .arg(kYearTemplate)};
    return files::copyDatabase(from, pending);
}

// QFile::rename does not replace an existing file, so the target is removed first. If the rename
// fails, the pending copy is left for GenerateYear to clear away.
db::Result putInPlace(const QString& pending, const QString& target) {
    RemoveMadeFiles({target});
    if (!QFile::rename(pending, target))
        return db::DbError{75, QStringLiteral("The year file %1 could not be put in place.")
                                   .arg(QFileInfo(target).fileName())};
    return {};
}

// Runs on cnSys inside GenerateYear's transaction, so a later failure takes the row back. DbName
// gets the bare file name; the program folder is added when the file is looked up.
db::Result addYearRow(qint16 newId, qint16 oldId, const YearPeriod& period,
                      const QString& yearFile) {
    return db::exec(db::cnSys,
                    QStringLiteral("Insert into OldMst (OldId, NewId, OldFrDt, OldToDt, DbName, "
                                   "OldRes1) values (?, ?, ?, ?, ?, '00')"),
                    {oldId, newId, platform::vb::StoredDate(period.from),
                     platform::vb::StoredDate(period.to), yearFile});
}

}  // namespace

// A valid closeDate overrides the usual length: after a year ending 31 March, the next runs from 1
// April to closeDate, or else to the following 31 March.
YearPeriod NextYearPeriod(const QDate& yrEnd, const QDate& closeDate) {
    return {yrEnd.addDays(1), closeDate.isValid() ? closeDate : yrEnd.addYears(1)};
}

YearPeriod PreviousYearShown(const QDate& yrStart) {
    return {yrStart.addYears(-1), yrStart.addDays(-1)};
}

// Moves both ends back a year, where PreviousYearShown ends the day before yrStart. For a short
// year from 1 April to 31 December, this one ends on 31 December and the other on 31 March.
YearPeriod PreviousYearGenerated(const QDate& yrStart, const QDate& yrEnd) {
    return {yrStart.addYears(-1), yrEnd.addYears(-1)};
}

// With overwrite the register is not read and *read is not set. Otherwise a year of the company
// that begins or ends within the period refuses it, and so does a failed read, as the period
// cannot then be known to be free.
PeriodRefusal CheckNewYear(qint16 newId, const YearPeriod& period, bool overwrite,
                           db::Result* read) {
    if (period.to < period.from) return PeriodRefusal::EndsBeforeItBegins;
    if (overwrite) return PeriodRefusal::None;
    const QString from = platform::vb::StoredDate(period.from);
    const QString to = platform::vb::StoredDate(period.to);
    db::Result result;
    const bool taken = core::IsRecExist(
        db::cnSys,
        QStringLiteral("Select OldId from OldMst where NewId = ? And ("
                       "(substr(OldFrDt, 1, 10) = ? And substr(OldToDt, 1, 10) = ?) Or "
                       "substr(OldFrDt, 1, 10) Between ? And ? Or "
                       "substr(OldToDt, 1, 10) Between ? And ?)"),
        {newId, from, to, from, to, from, to}, &result);
    db::passOn(read, result);
    return taken || !result ? PeriodRefusal::AlreadyGenerated : PeriodRefusal::None;
}

// The two numbers are joined without a separator, so company 3 with year 12 and company 31 with
// year 2 both give T312.sdb. A name already in the register, or a failed read, therefore goes to
// FreeYearFileName.
QString NewYearFileName(qint16 newId, qint16 oldId) {
    const QString name =
        QStringLiteral("T%1%2.sdb").arg(QString::number(newId), QString::number(oldId));
    db::Result read;
    const bool named = core::IsRecExist(
        db::cnSys, QStringLiteral("Select OldId from OldMst where Ucase(DbName) = ?"),
        {name.toUpper()}, &read);
    return named || !read ? FreeYearFileName(newId, oldId) : name;
}

bool YearFileExists(const QString& yearFile) {
    return QFileInfo::exists(files::resolveCase(files::inProgramFolder(yearFile)));
}

YearGeneration GenerateYear(qint16 newId, const YearPeriod& period, bool overwrite,
                            const std::function<ExistingFile()>& askExisting) {
    YearGeneration made;
    QString pending;
    // The one way out after a failure. pending is empty until a copy is begun, so an existing file
    // that is to be kept is not removed.
    auto fail = [&](const db::Result& failure) {
        made.error = failure;
        if (!pending.isEmpty()) RemoveMadeFiles({pending});
        return made;
    };
    db::Transaction transaction(db::cnSys);
    if (!transaction.begun()) return fail(transaction.begun());
    if (db::Result read = nextYearId(&made.oldId); !read) return fail(read);
    made.yearFile = NewYearFileName(newId, made.oldId);
    // The question is put only when overwrite is off and the file exists, so askExisting must be
    // callable then. Any answer but CopyTemplateOver registers the existing file as it is.
    const bool copy = overwrite || !YearFileExists(made.yearFile) ||
                      askExisting() == ExistingFile::CopyTemplateOver;
    const QString target = files::resolveCase(files::inProgramFolder(made.yearFile));
    if (copy) {
        pending = target + QStringLiteral(".new");
        if (db::Result copied = copyTemplate(pending); !copied) return fail(copied);
    }
    // Added before the file is replaced, because a refused row can still be rolled back while a
    // replaced file cannot.
    if (db::Result added = addYearRow(newId, made.oldId, period, made.yearFile); !added)
        return fail(added);
    if (copy) {
        if (db::Result placed = putInPlace(pending, target); !placed) return fail(placed);
        pending = target;  // the copy is now the year's file: removed if the commit fails
    }
    if (db::Result committed = transaction.commit(); !committed) return fail(committed);
    made.outcome = YearGeneration::Generated;
    return made;
}

}  // namespace login
