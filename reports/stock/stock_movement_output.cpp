/*
 * Builds the ReportRun that prints a stock movement run through a template. The user's choices
 * pick the template file, the run id and the supplier become the selection formula, and the dates,
 * company details and source name become named formulas. No rows are read here: the template gets
 * them from the data files listed in the run.
 */
#include "reports/stock/stock_movement_output.h"

#include "core/context.h"
#include "platform/files.h"

namespace reports::stock {

namespace reports_ = platform::reports;
using core::ctx;

// The order of the tests settles overlapping choices: simple and salesQuantity together, without a
// rate, give rptStkMntSmpl.rpt.
QString StkMntTemplateName(const StkMntPrintChoice& c) {
    if (c.groupOnParts) return QStringLiteral("rptStkMntPrdParts.rpt");
    if (c.simple)
        return c.withRate ? QStringLiteral("rptStkMntSmplVal.rpt")
                          : QStringLiteral("rptStkMntSmpl.rpt");
    if (c.salesQuantity) return QStringLiteral("rptStkMntSalQty.rpt");
    return c.withRate ? QStringLiteral("rptStkMntValue.rpt") : QStringLiteral("rptStkMnt.rpt");
}

namespace {

// Both texts go in through one arg call, so a %1 inside the value stays as it is.
QString Formula(const char* name, const QString& value) {
    return QStringLiteral("%1= '%2'").arg(QLatin1String(name), value);
}

}  // namespace

reports_::ReportRun StkMntReportRun(const StkMntPrintRun& print) {
    reports_::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(StkMntTemplateName(print.choice));
    run.selectionFormula = QStringLiteral("{StkMnt.StkId} = ") + QString::number(print.runId);
    // The supplier narrows only what the template selects; the rows stored under the run id stay
    // as they are.
    if (print.sourceActId > 0)
        run.selectionFormula +=
            QStringLiteral(" And {PrdSource.ActId} = ") + QString::number(print.sourceActId);
    const int files = print.choice.groupOnParts ? 10 : 5;
    // The position in dataFiles matters: index 3 is the work database, which holds StkMnt, and the
    // others are the master database. Grouping on parts fills 0 to 9, otherwise 0 to 4.
    for (int i = 0; i < files; ++i)
        run.dataFiles.insert(i, i == 3 ? ctx().strWorkDb : ctx().strMstDb);
    const QString format = QStringLiteral("dd/MM/yyyy");
    run.formulas = {
        QStringLiteral("DateValues = 'From date : %1    To Date : %2'")
            .arg(print.startDate.toString(format), print.endDate.toString(format)),
        Formula("CompName", ctx().strCompName),
        Formula("CompAdd1", ctx().strCompAdd1),
        Formula("CompAdd2", ctx().strCompAdd2),
        Formula("CompCity", ctx().strCompCity),
        Formula("CompPin", ctx().strCompZip),
        Formula("PrdSource",
                QStringLiteral("Source of the Product/Supplier : ") +
                    (print.sourceActId > 0 ? print.sourceName : QStringLiteral("All"))),
    };
    run.windowTitle = QStringLiteral("Stock Movement");
    if (print.toFile) {
        run.destination = reports_::Destination::File;
        run.printFileName = platform::files::inProgramFolder(QLatin1String(kStkMntFileName));
    }
    return run;
}

}  // namespace reports::stock
