#pragma once
// Adding a financial year to a company: the period proposed before or after
// the selected year, the test that the period is free, and the OldMst row
// with its database copied from the year template. The row is committed only
// with its file in place; a failure leaves neither.

#include <QDate>
#include <QString>
#include <functional>

#include "platform/db.h"

namespace login {

struct YearPeriod {
    QDate from;
    QDate to;
};

// The year after the selected one: from the day after its end to a year
// later, or to the close date when one is given (an invalid date: none).
YearPeriod NextYearPeriod(const QDate& yrEnd, const QDate& closeDate = QDate());
// The year before the selected one as the screen shows it: a year back from
// its first date, ending the day before it.
YearPeriod PreviousYearShown(const QDate& yrStart);
// The year before the selected one as it is generated: both dates a year
// back, so a short year gives a short year.
YearPeriod PreviousYearGenerated(const QDate& yrStart, const QDate& yrEnd);

enum class PeriodRefusal { None, EndsBeforeItBegins, AlreadyGenerated };

// Whether the period can be added to the company: it must not end before it
// begins and, unless existing data is to be overwritten, no year of the
// company may have the same dates or begin or end inside it. A failed read
// refuses as already generated, with its error in *read.
PeriodRefusal CheckNewYear(qint16 newId, const YearPeriod& period, bool overwrite,
                           platform::db::Result* read = nullptr);

// The file the new year is given: "T", the company id, the year id and
// ".sdb"; a name that another year's row holds is never reused, a free name
// is taken instead.
QString NewYearFileName(qint16 newId, qint16 oldId);

// Whether the program folder holds a file of that name (of any case).
bool YearFileExists(const QString& yearFile);

struct YearGeneration {
    enum Outcome { Generated, Failed };
    Outcome outcome = Failed;
    platform::db::Result error;  // why it failed
    qint16 oldId = 0;
    QString yearFile;  // as OldMst.DbName holds it
};

// How an existing file of the new year's name is treated.
enum class ExistingFile { CopyTemplateOver, KeepIt };

// Adds the company's year on cnSys: the OldMst row (OldRes1 "00") and, unless
// an existing file of its name is kept, the year template "VXDATF.MDB" copied
// to it. askExisting is called (only) when the file exists and overwrite is
// false. The period is not checked here (CheckNewYear).
YearGeneration GenerateYear(qint16 newId, const YearPeriod& period, bool overwrite,
                            const std::function<ExistingFile()>& askExisting);

}  // namespace login
