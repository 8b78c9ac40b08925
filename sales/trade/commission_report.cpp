/*
 * Describes a report run without opening the report or its data. Company, year and database come
 * from the working context, which must be set before the call; only the dates are passed in.
 */
#include "sales/trade/commission_report.h"

#include "core/context.h"
#include "platform/files.h"

namespace sales::trade {

namespace {

// CompCity with the value Pune becomes CompCity= 'Pune'.
QString formula(const QString& name, const QString& value) {
    return name + QStringLiteral("= '") + value + QLatin1Char('\'');
}

// date(y,m,d) with the month and day in two digits.
QString reportDate(const QDate& date) {
    // 5 March 2024 becomes date(2024,03,05).
    return QStringLiteral("date(%1,%2,%3)")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

}  // namespace

platform::reports::ReportRun CommissionReportRun(const QDate& from, const QDate& to) {
    const core::WorkingContext& c = core::ctx();
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(QStringLiteral("RptCommission.rpt"));
    // Both dates are included, and the company and year limits match the filter the entry screen
    // loads by.
    run.selectionFormula = QStringLiteral("{CommEnt.CommDate} >= ") + reportDate(from) +
                           QStringLiteral(" and {CommEnt.CommDate} <= ") + reportDate(to) +
                           QStringLiteral("  and {CommEnt.NewId} = ") +
                           QString::number(c.intNewId) + QStringLiteral(" and {CommEnt.OldId} = ") +
                           QString::number(c.intOldId);
    run.formulas = {formula(QStringLiteral("CompName"), c.strCompName),
                    formula(QStringLiteral("CompAdd1"), c.strCompAdd1),
                    formula(QStringLiteral("CompAdd2"), c.strCompAdd2),
                    formula(QStringLiteral("CompCity"), c.strCompCity),
                    formula(QStringLiteral("CompPin"), c.strCompZip),
                    formula(QStringLiteral("CompPhone1"), c.strCompPhone)};
    // Tables 0, 1 and 2 all point at the year database, where the entries are stored.
    run.dataFiles = {{0, c.strYrDb}, {1, c.strYrDb}, {2, c.strYrDb}};
    return run;
}

}  // namespace sales::trade
