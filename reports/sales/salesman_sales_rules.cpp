/*
 * Builds the selection formula, the title and the complete run for the sales and return report.
 * SalesNReturnRun is the entry point: it calls the formula and title builders with the same mode
 * and dates, so that template, selection and heading agree. Company ids and data file paths come
 * from the working context as it stands at the call.
 */
#include "reports/sales/salesman_sales_rules.h"

#include "core/context.h"
#include "platform/files.h"
#include "reports/common/report_dialog_rules.h"
#include "reports/sales/register_rules.h"

namespace reports::sales {

namespace {

QString period(const QDate& from, const QDate& to) {
    return QStringLiteral("{Sp.DocDate} >= ") + common::DateClause(from) +
           QStringLiteral(" and {Sp.DocDate} <= ") + common::DateClause(to);
}

// The brackets list two single kinds, 135 and 142, not the range between them. The outer blanks
// keep the text apart from what is joined on either side.
const char* kKinds = " and {SP.DOCID}in[135,142] ";

}  // namespace

QString SalesNReturnFormula(int mode, const QDate& from, const QDate& to,
                            std::optional<qint32> salesman) {
    if (mode != 2) {
        const core::WorkingContext& c = core::ctx();
        // The .arg calls bind to the second literal alone, so the date text is not searched for
        // placeholders.
        return period(from, to) +
               QStringLiteral(" and {SP.NewId} = %1 and {SP.OldId} = %2 ")
                   .arg(c.intNewId)
                   .arg(c.intOldId) +
               QLatin1String(kKinds);
    }
    // With no id the condition only links each bill to its salesman's account. With an id, say 12,
    // both SMANID and ActId must equal 12, which links the two tables through the constant.
    if (!salesman)
        return period(from, to) + QLatin1String(kKinds) +
               QStringLiteral(" and{actmst.actid}={SP.SMANID}");
    const QString id = QString::number(*salesman);
    return period(from, to) + QLatin1String(kKinds) + QStringLiteral(" and{SP.SMANID}=") + id +
           QStringLiteral(" and {ActMst.ActId}=") + id;
}

QString SalesNReturnTitle(int mode, const QDate& from, const QDate& to) {
    return (mode == 2 ? QStringLiteral(" Sales and Return SalesMan Wise Report - from ")
                      : QStringLiteral(" Sales and Return report- from ")) +
           TitleDate(from) + QStringLiteral("  to  ") + TitleDate(to);
}

platform::reports::ReportRun SalesNReturnRun(int mode, const QDate& from, const QDate& to,
                                             std::optional<qint32> salesman) {
    const core::WorkingContext& c = core::ctx();
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(
        mode == 2 ? QStringLiteral("RptSalNRetSM.rpt") : QStringLiteral("RptSalNRet.rpt"));
    run.selectionFormula = SalesNReturnFormula(mode, from, to, salesman);
    // Formulas 1 to 5 of the company, 6 the title written "RptTitle='".
    run.formulas = SalesCompanyFormulas().mid(0, 6);
    run.formulas << QStringLiteral("RptTitle='") + SalesNReturnTitle(mode, from, to) +
                        QLatin1Char('\'');
    run.dataFiles = {{0, c.strYrDb}, {1, c.strYrDb}, {2, c.strMstDb}};
    return run;
}

}  // namespace reports::sales
