/*
 * Assembles the report run for bill-wise profit without reading any bill itself.
 * BillProfitReportRun picks the template by the detail flag, and the same flag decides the product
 * join in the selection and the fourth data file, so these three must change together. The year
 * and company ids and the database paths come from the working context at the time of the call.
 */
#include "reports/stock/bill_wise_profit.h"

#include <QLocale>

#include "core/context.h"
#include "platform/files.h"
#include "reports/stock/company_formulas.h"

namespace reports::stock {

using core::ctx;

namespace {

// date(2024,04,01): month and day with two digits.
QString FormulaDate(const QDate& d) {
    return QStringLiteral("date(%1,%2,%3)")
        .arg(d.year())
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

// The table joins are part of the formula, next to the period and document filters. The two dates
// go in through one arg call, then the ids fill %3 and %4 in turn, so the order of the calls
// matters.
QString Selection(const BillProfitReport& r) {
    QString selection =
        QStringLiteral(
            "{Sp.DocDate} >= %1 and {Sp.DocDate} <= %2 and {SP.SPId} = {SPDet.SPId} "
            "and ({SP.DocId} = 135 or {SP.DocId} = 141) and {SP.NewId} = %3 and "
            "{SP.OldId} = %4 and {SP.Act1Id} = {ActMst.ActId}")
            .arg(FormulaDate(r.from), FormulaDate(r.to))
            .arg(ctx().intNewId)
            .arg(ctx().intOldId);
    // Only the detail run supplies a data file for the product table, so only there may the
    // formula refer to it.
    if (r.detail) selection += QStringLiteral(" and {SPDet.PrdId} = {PrdMst.PrdId}");
    return selection;
}

QString Heading(const BillProfitReport& r) {
    // The C locale keeps the month names English whatever the system language is, as in
    // 01/Apr/2024.
    const QString format = QStringLiteral("dd/MMM/yyyy");
    return QStringLiteral("RptHead='Bill Wise Profit Report - %1 From %2To %3'")
        .arg(r.detail ? QStringLiteral("Detail") : QStringLiteral("Short"),
             QLocale::c().toString(r.from, format), QLocale::c().toString(r.to, format));
}

}  // namespace

platform::reports::ReportRun BillProfitReportRun(const BillProfitReport& r) {
    const core::WorkingContext& c = ctx();
    platform::reports::ReportRun run;
    run.templatePath =
        platform::files::inProgramFolder(r.detail ? QStringLiteral("RptBillWseProfitDetail.rpt")
                                                  : QStringLiteral("RptBillWseProfitShort.rpt"));
    run.selectionFormula = Selection(r);
    run.formulas = CompanyFormulas() + QStringList{Heading(r)};
    run.dataFiles.insert(0, c.strYrDb);
    run.dataFiles.insert(1, c.strYrDb);
    run.dataFiles.insert(2, c.strMstDb);
    if (r.detail) run.dataFiles.insert(3, c.strMstDb);
    run.windowTitle = QStringLiteral("Bill Wise Profit Report");
    run.destination = r.destination;
    // The typed name counts only when the output goes to a file; for other destinations
    // printFileName keeps its default.
    if (r.destination == platform::reports::Destination::File)
        run.printFileName = BillProfitFilePath(r.fileName);
    return run;
}

QString BillProfitFilePath(const QString& fileName) {
    return platform::files::inProgramFolder(fileName + QStringLiteral(".Txt"));
}

}  // namespace reports::stock
