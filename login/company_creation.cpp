/*
 * Creates a company: its rows in the system database and its own set of database files, copied
 * from templates. CreateCompany checks the input, opens a transaction, adds the rows, copies the
 * templates under names built from the new ids, stamps those ids into the copies and commits last.
 * The ids and the year file's name travel in the CompanyCreation being filled. The copied paths
 * are listed beside it, since the transaction does not cover files and a failure has to delete
 * them one by one.
 */
#include "login/company_creation.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <algorithm>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/files.h"
#include "platform/vb_format.h"

namespace login {

namespace db = platform::db;
namespace files = platform::files;

namespace {

// Master tables whose shipped rows become the new company's, in the order
// they are stamped.
const char* const kStampedMasters[] = {
    "ActMst",     "ActGrpMst", "PrdCaption", "PrdFld",    "PrdMst",
    "PrdCaption", "PrdGrpMst", "PrdGrpMn",   "PrdMst1",   "PrdMst2",
    "PrdMst3",    "PrdMst4",   "PrdMst5",    "PrtyWRate", "MsgMst",
};

// A new company generates bar codes from the start, in the 14-digit style
// that the code style screen offers first (position 6); the other options
// stay unset until the settings are saved.
const QString kNewCompanyOptions = QStringLiteral("000001");

// The file of the new company that a template of the settings list becomes;
// the empty text for a template the list may name but company creation does
// not use.
QString targetOf(const QString& frFile, qint16 newId, const QString& yearFile) {
    // Case is ignored, so vxdats.mdb for company 3 becomes X3.sdb. The year file's name is passed
    // in instead of built here, because FreeYearFileName may have had to step around a taken one.
    if (frFile.compare(QLatin1String("VXDATF.MDB"), Qt::CaseInsensitive) == 0) return yearFile;
    static const struct {
        const char* templateFile;
        const char* prefix;
    } companyFiles[] = {
        {"VXDATM1.MDB", "M"},      {"VXDATFR.MDB", "F"},  {"VXDATS.MDB", "X"},
        {"VXDATChng.MDB", "Chng"}, {"VXDATSEC.MDB", "S"}, {"VXDATP.MDB", "P"},
    };
    for (const auto& file : companyFiles)
        if (frFile.compare(QLatin1String(file.templateFile), Qt::CaseInsensitive) == 0)
            return CompanyFileName(QLatin1String(file.prefix), newId);
    return {};
}

// A name that another year's DbName holds, or that a file of the folder
// bears (names compared without regard to case, as stored names are).
bool yearFileTaken(const QString& file) {
    // Both checks are needed: a file can lie in the folder without a row in OldMst, and a row can
    // name a file that is gone.
    if (QFileInfo::exists(files::resolveCase(files::inProgramFolder(file)))) return true;
    db::Result read;
    const bool stored = core::IsRecExist(
        db::cnSys, QStringLiteral("Select OldId from OldMst where Ucase(DbName) = ?"),
        {file.toUpper()}, &read);
    return stored || !read;
}

db::Result readTemplateList(const QString& settingsList, QStringList* templates) {
    db::PrivateConnection list(settingsList);
    if (!list.isOpen())
        return db::DbError{
            14,
            QStringLiteral("The list of settings files %1 could not be opened.").arg(settingsList)};
    // Declared after the connection and so destroyed before it, as Qt wants no query alive when
    // its connection is removed.
    QSqlQuery rows;
    const db::Result read = db::select(
        list.name(), QStringLiteral("select FrFile from Files where MdlId=12 and FileType = '1'"),
        {}, &rows);
    while (read && rows.next()) *templates << core::TextVal(rows.value(0));
    return read;
}

db::Result copyFile(const QString& from, const QString& to, QStringList* copied) {
    const QString target = files::inProgramFolder(to);
    // Noted before the copy starts, so that a half-written file is also removed when the copy
    // fails.
    copied->append(target);
    return files::copyDatabase(files::inProgramFolder(from), target);
}

db::Result nextId(const QString& sql, qint16* id) {
    db::Result read;
    *id = static_cast<qint16>(core::GetNextId(db::cnSys, sql, {}, &read));
    // The cast to qint16 turns 32768 into -32768, so stepping past the largest id shows as a
    // number below 1 and is refused.
    if (read && *id <= 0)
        return db::DbError{6, QStringLiteral("No further company number is free.")};
    return read;
}

// Adds the NewMst row, then the OldMst row of the first year, and leaves both ids and the year
// file's name in made for the later steps. It runs inside CreateCompany's transaction.
db::Result addCompanyRows(const NewCompany& company, CompanyCreation* made) {
    if (db::Result read = nextId(QStringLiteral("Select Max(NewId) from NewMst"), &made->newId);
        !read)
        return read;
    QStringList columns{QStringLiteral("NewId")};
    QVariantList values{made->newId};
    for (const auto& [column, text] : company.columns) {
        columns << column;
        values << text;
    }
    for (const char* blank : {"NewCoType", "NewBType", "NewRes2"}) {
        columns << QLatin1String(blank);
        values << QString(QLatin1String(""));
    }
    columns << QStringLiteral("NewRes1");
    values << kNewCompanyOptions;
    // One placeholder for each column: three columns give "?, ?, ?". Columns and values are
    // matched by position, so they must grow in step.
    const QString placeholders =
        QStringLiteral("?, ").repeated(columns.size() - 1) + QLatin1Char('?');
    if (db::Result added = db::exec(db::cnSys,
                                    QStringLiteral("Insert into NewMst (%1) values (%2)")
                                        .arg(columns.join(QStringLiteral(", ")), placeholders),
                                    values);
        !added)
        return added;
    if (db::Result read = nextId(QStringLiteral("Select Max(OldId) from OldMst"), &made->oldId);
        !read)
        return read;
    // Has to wait for both ids, which make up the name.
    made->yearFile = FreeYearFileName(made->newId, made->oldId);
    return db::exec(db::cnSys,
                    QStringLiteral("Insert into OldMst (OldId, NewId, OldFrDt, OldToDt, DbName, "
                                   "OldRes1) values (?, ?, ?, ?, ?, '')"),
                    {made->oldId, made->newId, platform::vb::StoredDate(company.from),
                     platform::vb::StoredDate(company.to), made->yearFile});
}

db::Result stampSettings(qint16 newId, qint16 oldId) {
    db::PrivateConnection settings(
        files::inProgramFolder(CompanyFileName(QStringLiteral("X"), newId)));
    if (!settings.isOpen()) return settings.opened();
    const QString cn = settings.name();
    // All four updates stand or fall together; after a failed one the rest are skipped and its
    // error is returned.
    return db::inTransaction(cn, [&] {
        db::Result stamped =
            db::exec(cn, QStringLiteral("Update FormDef set NewId = ?, OldId = ?"), {newId, oldId});
        if (stamped)
            stamped = db::exec(cn, QStringLiteral("Update PrnFrmt set NewId = ?"), {newId});
        if (stamped)
            stamped = db::exec(cn, QStringLiteral("Update EntFrmDef set NewId = ?"), {newId});
        if (stamped) stamped = db::exec(cn, QStringLiteral("Update CapSet set NewId = ?"), {newId});
        return stamped;
    });
}

}  // namespace

// Both end days belong to the period, so a single day is valid. From 1 April the last day allowed
// is 31 March; from 29 February it is 27 February, because addYears gives 28 February and one day
// is taken off.
PeriodCheck CheckPeriod(const QDate& from, const QDate& to) {
    if (to < from) return PeriodCheck::EndsBeforeItBegins;
    if (to > from.addYears(1).addDays(-1)) return PeriodCheck::LongerThanAYear;
    return PeriodCheck::Valid;
}

// Company 3 with year 12 tries T312.sdb, T3_12.sdb, T3_12_2.sdb, T3_12_3.sdb and so on. The plain
// form can clash, as company 1 with year 23 and company 12 with year 3 both give T123; the
// underscore keeps the ids apart.
QString FreeYearFileName(qint16 newId, qint16 oldId) {
    const QString company = QString::number(newId), year = QString::number(oldId);
    QStringList names{QStringLiteral("T") + company + year};
    names << QStringLiteral("T") + company + QLatin1Char('_') + year;
    for (int n = 2;; ++n) {
        for (const QString& name : names) {
            const QString file = name + QStringLiteral(".sdb");
            if (!yearFileTaken(file)) return file;
        }
        names = {QStringLiteral("T%1_%2_%3").arg(company, year).arg(n)};
    }
}

QString CompanyFileName(const QString& prefix, qint16 newId) {
    return prefix + QString::number(newId) + QStringLiteral(".sdb");
}

// Stops at the first failure; copied then names the files tried so far, for the caller to remove.
// yearFile must be the name stored in OldMst.
db::Result CopyCompanyTemplates(const QStringList& templates, qint16 newId, const QString& yearFile,
                                QStringList* copied) {
    for (const QString& frFile : templates) {
        const QString target = targetOf(frFile, newId, yearFile);
        if (target.isEmpty()) continue;  // not a template of a company
        if (db::Result made = copyFile(frFile, target, copied); !made) return made;
    }
    // The retail codes always come from their own template.
    return copyFile(QStringLiteral("VXDATCD.MDB"), CompanyFileName(QStringLiteral("C"), newId),
                    copied);
}

// Needs the copies in place, as it opens the M file and, except for the first company, the X file.
// The settings are committed before the masters, so after a failed masters commit the caller has
// to discard both files.
db::Result StampCompanyFiles(qint16 newId, qint16 oldId) {
    db::PrivateConnection masters(
        files::inProgramFolder(CompanyFileName(QStringLiteral("M"), newId)));
    if (!masters.isOpen()) return masters.opened();
    db::Transaction transaction(masters.name());
    if (!transaction.begun()) return transaction.begun();
    for (const char* table : kStampedMasters)
        if (db::Result stamped = db::exec(
                masters.name(), QStringLiteral("Update %1 set NewId = ?").arg(QLatin1String(table)),
                {newId});
            !stamped)
            return stamped;
    // The first company keeps the ids the settings template came with.
    if (!core::ctx().blnFirstCompany)
        if (db::Result stamped = stampSettings(newId, oldId); !stamped) return stamped;
    return transaction.commit();
}

// SQLite can keep -wal and -shm files beside a database, and they must go with it. Removing a file
// that is not there only returns false, which is ignored.
void RemoveMadeFiles(const QStringList& made) {
    for (const QString& file : made) {
        QFile::remove(file);
        QFile::remove(file + QStringLiteral("-wal"));
        QFile::remove(file + QStringLiteral("-shm"));
    }
}

CompanyCreation CreateCompany(const NewCompany& company, const QString& settingsList) {
    CompanyCreation made;
    const bool named = std::any_of(
        company.columns.begin(), company.columns.end(),
        [](const auto& c) { return c.first == QLatin1String("NewName") && !c.second.isEmpty(); });
    if (!named || CheckPeriod(company.from, company.to) != PeriodCheck::Valid) {
        made.outcome = CompanyCreation::Refused;
        return made;
    }
    QStringList copied;
    // Shared way out for a failed step: keeps the error, deletes the copies made so far and
    // returns before the commit.
    auto fail = [&](const db::Result& failure) {
        made.error = failure;
        RemoveMadeFiles(copied);
        return made;
    };
    db::Transaction transaction(db::cnSys);
    if (!transaction.begun()) return fail(transaction.begun());
    if (db::Result added = addCompanyRows(company, &made); !added) return fail(added);
    QStringList templates;
    if (db::Result read = readTemplateList(settingsList, &templates); !read) return fail(read);
    // No file has been copied at this point, so this return has nothing to delete.
    if (templates.isEmpty()) {
        made.outcome = CompanyCreation::NoTemplates;
        return made;
    }
    if (db::Result copiedAll = CopyCompanyTemplates(templates, made.newId, made.yearFile, &copied);
        !copiedAll)
        return fail(copiedAll);
    if (db::Result stamped = StampCompanyFiles(made.newId, made.oldId); !stamped)
        return fail(stamped);
    // The company exists only once its files are complete.
    if (db::Result committed = transaction.commit(); !committed) return fail(committed);
    made.outcome = CompanyCreation::Created;
    return made;
}

}  // namespace login
