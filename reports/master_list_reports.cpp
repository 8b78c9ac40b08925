/*
 * Builds the runs of the term, account and product lists from the working context alone. Both
 * functions fill the template path, the company formulas and the masters database;
 * ProductMasterReport also restricts the rows to the working company and picks its list by
 * intDocId, which must therefore be set before the call.
 */
#include "reports/master_list_reports.h"

#include "core/context.h"
#include "platform/files.h"

namespace reports {

namespace {

// Takes the bare name and adds the equals sign and both quotes: CompPin and 1234 give CompPin=
// '1234'.
QString formula(const QString& name, const QString& value) {
    return name + QStringLiteral("= '") + value + QLatin1Char('\'');
}

}  // namespace

platform::reports::ReportRun TermMasterReport() {
    const core::WorkingContext& c = core::ctx();
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(QStringLiteral("RptTermMst.rpt"));
    // No selection formula is set in this run, so the rows are left to the template.
    run.formulas = {formula(QStringLiteral("CompName"), c.strCompName),
                    formula(QStringLiteral("CompAdd1"), c.strCompAdd1),
                    formula(QStringLiteral("CompAdd2"), c.strCompAdd2),
                    formula(QStringLiteral("CompCity"), c.strCompCity),
                    formula(QStringLiteral("CompPin"), c.strCompZip)};
    run.dataFiles = {{0, c.strMstDb}};
    return run;
}

platform::reports::ReportRun ProductMasterReport() {
    const core::WorkingContext& c = core::ctx();
    // The company id as text, for joining into the selection formulas below.
    const QString company = QString::number(c.intNewId);
    platform::reports::ReportRun run;
    run.formulas = {
        formula(QStringLiteral("CompName"), c.strCompName),
        formula(QStringLiteral("Address"), c.strCompAdd1 + QStringLiteral(", ") + c.strCompAdd2),
        formula(QStringLiteral("City"), c.strCompCity + QStringLiteral(" - ") + c.strCompZip)};
    if (c.intDocId == 1) {
        run.templatePath = platform::files::inProgramFolder(QStringLiteral("RptActMst.rpt"));
        // The group table and the account table are both held to the same company; the product
        // list below does this for its three tables.
        run.selectionFormula = QStringLiteral("{ActGrpMst.NewId} = ") + company +
                               QStringLiteral(" And {ActMst.NewId} = ") + company;
        run.dataFiles = {{0, c.strMstDb}, {1, c.strMstDb}, {2, QString()}};
        return run;
    }
    run.templatePath = platform::files::inProgramFolder(QStringLiteral("RptPrdMst.rpt"));
    run.selectionFormula = QStringLiteral("{PrdGrpMn.NewId} = ") + company +
                           QStringLiteral(" And {PrdGrpMst.NewId} = ") + company +
                           QStringLiteral(" And {PrdMst.NewId} = ") + company;
    run.dataFiles = {{0, c.strMstDb}, {1, c.strMstDb}, {2, c.strMstDb}};
    return run;
}

}  // namespace reports
