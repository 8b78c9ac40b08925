#pragma once
// Making a company with its first financial year: the NewMst and OldMst rows,
// the company's own files and the year's file copied from the templates the
// settings list names, and the copied master (and settings) rows stamped with
// the new ids. The rows are committed only when every copy and stamp
// succeeded; otherwise they are undone and the files already copied removed.

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "platform/db.h"

namespace login {

// What the user typed: each NewMst column with its text, and the period.
struct NewCompany {
    QList<QPair<QString, QString>> columns;
    QDate from;
    QDate to;
};

// Whether a financial year's period can be taken: at most one year, ending on
// or after its first date.
enum class PeriodCheck { Valid, LongerThanAYear, EndsBeforeItBegins };
PeriodCheck CheckPeriod(const QDate& from, const QDate& to);

// The year's file name: "T", the company id, the year id and ".sdb"; when
// that name is taken (by another year's DbName or a file of the folder, as
// "T" 1 234 and "T" 12 34 both give "T1234.sdb"), the first free name of the
// form "T<company>_<year>.sdb", "T<company>_<year>_2.sdb" ...
QString FreeYearFileName(qint16 newId, qint16 oldId);

struct CompanyCreation {
    enum Outcome { Created, Failed, NoTemplates, Refused };
    Outcome outcome = Failed;
    platform::db::Result error;  // why it failed
    qint16 newId = 0;
    qint16 oldId = 0;
    QString yearFile;  // the year's file name, as OldMst.DbName holds it
};

// Creates the company and its first year on cnSys from the templates listed
// in the settings list (Files rows of module 12). NoTemplates when the list
// names none, Refused for an empty name or a period CheckPeriod refuses:
// nothing is written. The first company (blnFirstCompany) keeps
// the ids its settings template came with.
CompanyCreation CreateCompany(const NewCompany& company, const QString& settingsList);

// The name of one of a company's own files ("M" and 3 give "M3.sdb").
QString CompanyFileName(const QString& prefix, qint16 newId);

// Copies the company's templates of the list into its files and the year's
// file, adding every file made to *copied.
platform::db::Result CopyCompanyTemplates(const QStringList& templates, qint16 newId,
                                          const QString& yearFile, QStringList* copied);

// Stamps the copied masters (and, for a company after the first, settings)
// with the new ids.
platform::db::Result StampCompanyFiles(qint16 newId, qint16 oldId);

// Removes database files made by a save that did not complete.
void RemoveMadeFiles(const QStringList& files);

}  // namespace login
