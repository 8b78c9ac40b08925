/*
 * Turns a layout, a period and an optional user into a finished report run. UserSalesRun gathers
 * the parts from the other functions: the layout decides template, data files and subreport, while
 * the dates and the user decide the selection. The working context supplies the company texts and
 * the file paths.
 */
#include "reports/sales/user_sales_rules.h"

#include "core/context.h"
#include "platform/files.h"
#include "reports/common/report_dialog_rules.h"

namespace reports::sales {

namespace {

// Month and day are written without leading zeros: 5 April 2024 becomes DateTime(2024,4,5).
QString dateTime(const QDate& date) {
    return QStringLiteral("DateTime(%1,%2,%3)").arg(date.year()).arg(date.month()).arg(date.day());
}

// "Name = 'value'": these formulas carry a blank before "=".
QString spacedFormula(const char* name, const QString& value) {
    return common::FormulaText(QLatin1String(name) + QLatin1Char(' '), value);
}

bool hasSubreport(UserLayout layout) {
    return layout == UserLayout::Combined || layout == UserLayout::DateWise;
}

// Detail gets key 0 alone, Summary and DateWise get 0 and 1, and Combined gets 0 to 3.
QMap<int, QString> dataFiles(UserLayout layout) {
    const core::WorkingContext& c = core::ctx();
    QMap<int, QString> files{{0, c.strYrDb}};
    if (layout != UserLayout::Detail) files.insert(1, c.strSecDb);
    if (layout == UserLayout::Combined) {
        files.insert(2, c.strMstDb);
        files.insert(3, c.strCntDb);
    }
    return files;
}

}  // namespace

QString UserSalesFormula(const QDate& from, const QDate& to, const std::optional<SalesUser>& user) {
    QString formula = QStringLiteral("{SP.DocDate} >= ") + dateTime(from) +
                      QStringLiteral(" and {SP.DocDate} <= ") + dateTime(to) +
                      QStringLiteral(" and ({SP.DocId} = 135 or {SP.DocId} = 141)");
    if (user) formula += QStringLiteral(" and {SP.UserId} =") + QString::number(user->userId);
    return formula;
}

QString UserSalesTemplate(UserLayout layout) {
    // With no default label a compiler can warn when a new layout is not handled. DateWise leaves
    // the switch so that the function ends in a return on every path.
    switch (layout) {
        case UserLayout::Detail:
            return QStringLiteral("RptSalUser.rpt");
        case UserLayout::Summary:
            return QStringLiteral("RptSalUserSum.rpt");
        case UserLayout::Combined:
            return QStringLiteral("RptSalUserComb.rpt");
        case UserLayout::DateWise:
            break;
    }
    return QStringLiteral("rptSalDateWise.rpt");
}

platform::reports::ReportRun UserSalesRun(UserLayout layout, const QDate& from, const QDate& to,
                                          const std::optional<SalesUser>& user) {
    const core::WorkingContext& c = core::ctx();
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(UserSalesTemplate(layout));
    run.formulas = {
        spacedFormula("CompName", c.strCompName), spacedFormula("CompAdd1", c.strCompAdd1),
        spacedFormula("CompAdd2", c.strCompAdd2), spacedFormula("CompCity", c.strCompCity),
        spacedFormula("CompPin", c.strCompZip)};
    // The user formula goes last, so the five company formulas keep indexes 0 to 4 whether or not
    // it is there.
    if (user)
        run.formulas << spacedFormula(
            "UserName", QStringLiteral(" User: ") + user->userName + QLatin1Char(' '));
    run.selectionFormula = UserSalesFormula(from, to, user);
    run.dataFiles = dataFiles(layout);
    // This has to follow the selection formula, which the subreport copies. The subreport numbers
    // its files the other way round from the main report: 0 is strSecDb and 1 is strYrDb.
    if (hasSubreport(layout))
        run.subreports.append({QStringLiteral("UsrSum"),
                               run.selectionFormula,
                               {{0, c.strSecDb}, {1, c.strYrDb}},
                               {}});
    return run;
}

}  // namespace reports::sales
