/*
 * Prepares the salesman-wise report in two stages. FillSalesmanRun first stores the chosen
 * salesmen in RemLet under a new run id, through WriteSalesmanRows; SalesmanWiseRun then puts such
 * an id into its selection formula, so the rows must be written before the report is run. The id
 * is the only link between the two stages.
 */
#include "reports/sales/salesman_wise.h"

#include "accounts/registers/reminder_letters.h"
#include "core/context.h"
#include "platform/files.h"
#include "platform/statement_cache.h"
#include "reports/common/report_dialog_rules.h"
#include "reports/sales/register_rules.h"

namespace reports::sales {

namespace db = platform::db;
using accounts::registers::kRemLetTable;

// The first insert that fails ends the loop and its result goes back to the caller, whose
// transaction has to undo the rows already added.
db::Result WriteSalesmanRows(qint32 runId, const QList<CheckedEntry>& listed,
                             const core::RowProgress& progress) {
    core::ProgressSteps steps(progress, int(listed.size()));
    for (const CheckedEntry& row : listed) {
        if (row.ticked) {
            if (db::Result added = db::execCached(
                    QString::fromLatin1(db::cnWork),
                    QStringLiteral("Insert into RemLet (RemLetId, ActId, DrBal) values (?, ?, 0)"),
                    {runId, row.id});
                !added)
                return added;
        }
        steps.Step();
    }
    return {};
}

qint32 FillSalesmanRun(const QList<qint32>& ticked, qint32 oldRunId, db::Result* result) {
    QList<CheckedEntry> listed;
    for (qint32 id : ticked) listed.append({id, true});
    // The lambda holds the list by reference, so it is valid only while this function runs. An
    // empty choice inserts nothing and still counts as success.
    return core::ReplaceRun(
        QString::fromLatin1(db::cnWork), kRemLetTable, oldRunId,
        [&listed](qint32 runId) { return WriteSalesmanRows(runId, listed); }, result);
}

platform::reports::ReportRun SalesmanWiseRun(const SalesmanWiseChoice& choice) {
    const core::WorkingContext& c = core::ctx();
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(
        choice.withReturns ? QStringLiteral("RptSalSMRet.Rpt") : QStringLiteral("RptSalesSM.Rpt"));
    // With runId 7 the text ends in "{RemLet.RemLetId} = 7", which keeps the salesmen of other
    // runs out of the report.
    run.selectionFormula = QStringLiteral("{Sp.docdate} >= ") + common::DateClause(choice.from) +
                           QStringLiteral(" and {Sp.docdate} <= ") + common::DateClause(choice.to) +
                           QStringLiteral(" ") + SpCompanyYear() +
                           QStringLiteral(
                               " and ({SP.DocId} = 135 or {SP.DocId} = 141 ) and {SP.SPId} = "
                               "{SPDet.SPId} And {RemLet.RemLetId} = ") +
                           QString::number(choice.runId);
    run.formulas = SalesCompanyFormulas();
    run.formulas << common::FormulaText(
        QStringLiteral("RptTitle"), QStringLiteral("Salles exchange report salesman wise from ") +
                                        TitleDate(choice.from) + QStringLiteral("   To ") +
                                        TitleDate(choice.to));
    run.dataFiles = {
        {0, c.strYrDb}, {1, c.strYrDb}, {2, c.strMstDb}, {3, c.strMstDb}, {4, c.strWorkDb}};
    // Indexes 5 and 6 belong to the RptSalSMRet.Rpt template, chosen above by the same flag; the
    // two choices must change together.
    if (choice.withReturns) {
        run.dataFiles.insert(5, c.strYrDb);
        run.dataFiles.insert(6, c.strYrDb);
    }
    return run;
}

}  // namespace reports::sales
