/*
 * Writes one row per logged action to the ActivityLog table and describes the report that prints
 * it. SaveActivityLog passes its values to writeRow, which numbers the row, looks up the user's
 * name and inserts it, adding the amount columns to an older table when the insert shows they are
 * missing. The helpers hand errors upward as a db::Result, so a failed write ends in a single box.
 * Company and user come from the working context, and the log needs cnChg open, plus cnSec when a
 * user is logged in.
 */
#include "login/activity_log.h"

#include <QSqlQuery>
#include <QTime>
#include <QVariant>

#include "core/clock.h"
#include "core/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"

namespace login {

namespace {

namespace db = platform::db;

// Dates go into the log as text, day first: 5 April 2024 becomes 05-04-2024. An invalid date
// becomes an empty text.
const QString kDateForm = QStringLiteral("dd-MM-yyyy");

// The first value of a query (Null when there is no row); a failure is the
// log's own to report, in its one box.
QVariant firstValue(const QString& cn, const QString& sql, const QVariantList& values,
                    db::Result* result) {
    QSqlQuery query;
    *result = db::select(cn, sql, values, &query);
    // A failed read and an empty table both give an empty value, so the caller has to test the
    // result to tell them apart.
    if (!*result || !query.next()) return {};
    return query.value(0);
}

// The logged-in user's name; "su" and nobody log an empty name.
QString userName(db::Result* result) {
    // Returns without touching the result, so the success of the caller's earlier read still
    // stands.
    const qint16 userId = core::ctx().intUserId;
    if (userId <= 0) return {};
    return firstValue(db::cnSec, QStringLiteral("Select UserName from UserMst where UserId = ?"),
                      {userId}, result)
        .toString();
}

// Called only after a failed insert. Column 1 of the table_info rows is the column name. When the
// table cannot be examined the answer is true, so no alteration is tried and the insert's own
// error is the one reported.
bool hasAmountColumns() {
    QSqlQuery query;
    if (!db::select(db::cnChg, QStringLiteral("PRAGMA table_info(ActivityLog)"), {}, &query))
        return true;
    while (query.next())
        if (query.value(1).toString().compare(QLatin1String("AmtOld"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A change log made before the amounts were logged lacks their columns.
db::Result addAmountColumns() {
    db::Result added =
        db::exec(db::cnChg, QStringLiteral("Alter table ActivityLog add column AmtOld double"));
    // The second column is added only after the first. New columns go to the end of the table in
    // this order, which matches the last two values of the row.
    if (added)
        added =
            db::exec(db::cnChg, QStringLiteral("Alter table ActivityLog add column AmtNew double"));
    return added;
}

// The row goes in by position; every value is bound, so a party or company
// named with an apostrophe is logged as it is.
db::Result insertRow(const QVariantList& row) {
    return db::exec(db::cnChg,
                    QStringLiteral("Insert Into ActivityLog values(?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                    row);
}

db::Result writeRow(const QString& docType, const QString& action, const QString& prefix,
                    qint32 docNo, const QString& party, const QDate& docDate, double amtOld,
                    double amtNew) {
    db::Result result;
    // The next number is the highest one plus 1: after 41 comes 42. An empty table gives Null,
    // which converts to 0, so the first row gets 1.
    const qint64 activityId =
        firstValue(db::cnChg, QStringLiteral("Select Max(ActivityId) from ActivityLog"), {},
                   &result)
            .toLongLong() +
        1;
    if (!result) return result;
    const QString user = userName(&result);
    if (!result) return result;
    const core::WorkingContext& c = core::ctx();
    // The order here is the order of the table's columns, as the insert names none. A value added
    // or moved must be matched in the table and in the count of question marks.
    const QVariantList row{activityId,
                           c.intNewId,
                           c.strCompName,
                           docType,
                           action,
                           prefix,
                           docNo,
                           docDate.toString(kDateForm),
                           party,
                           core::Today().toString(kDateForm),
                           QTime::currentTime().toString(QStringLiteral("HH:mm")),
                           user,
                           amtOld,
                           amtNew};
    db::Result inserted = insertRow(row);
    // The table is examined only when an insert has failed, which spares each normal write the
    // extra query. The insert is repeated once, after both columns were added; a second failure is
    // returned as it is.
    if (!inserted && !hasAmountColumns()) {
        inserted = addAmountColumns();
        if (inserted) inserted = insertRow(row);
    }
    return inserted;
}

}  // namespace

// Returns nothing: a failed log entry is shown in a box, and the caller carries on with no sign of
// it.
void SaveActivityLog(const QString& docType, const QString& action, const QString& prefix,
                     qint32 docNo, const QString& party, const QDate& docDate, double amtOld,
                     double amtNew) {
    const db::Result written =
        writeRow(docType, action, prefix, docNo, party, docDate, amtOld, amtNew);
    if (written) return;
    platform::ErrorBox(QStringLiteral("(SaveActivityLog) ") +
                           QString::number(written.error().number) + QLatin1Char('-') +
                           written.error().description,
                       platform::vbInformation, QStringLiteral("Information"));
}

// Only describes the run; nothing is read or printed here. The company details are copied from the
// context at the moment of the call.
platform::reports::ReportRun ActivityLogReport() {
    const core::WorkingContext& c = core::ctx();
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(QStringLiteral("RptActivityLog.rpt"));
    // Limits the report to the current company, as the table holds the rows of all companies: with
    // id 3 the text is {ActivityLog.NewId} = 3.
    run.selectionFormula = QStringLiteral("{ActivityLog.NewId} = ") + QString::number(c.intNewId);
    run.formulas = {QStringLiteral("CompName= '") + c.strCompName + QLatin1Char('\''),
                    QStringLiteral("CompAdd1= '") + c.strCompAdd1 + QLatin1Char('\''),
                    QStringLiteral("CompAdd2= '") + c.strCompAdd2 + QLatin1Char('\''),
                    QStringLiteral("CompCity= '") + c.strCompCity + QLatin1Char('\''),
                    QStringLiteral("CompPin= '") + c.strCompZip + QLatin1Char('\''),
                    QStringLiteral("CompState= '") + c.strCompState + QLatin1Char('\''),
                    QStringLiteral("CompPhone='") + c.strCompPhone + QLatin1Char('\'')};
    run.dataFiles = {{0, platform::files::inProgramFolder(QStringLiteral("Changes.mdb"))}};
    return run;
}

}  // namespace login
