#include "reports/sales/salesman_wise.h"

#include <QStringList>

#include "accounts/registers/reminder_letters.h"
#include "core/context.h"
#include "platform/files.h"
#include "reports/common/report_dialog_rules.h"
#include "reports/sales/register_rules.h"

namespace reports::sales {

namespace db = platform::db;
using accounts::registers::kRemLetTable;

db::Result WriteSalesmanRows(qint32 runId, const QList<qint32>& ticked) {
    QStringList ids;
    for (qint32 id : ticked) ids << QString::number(id);
    return db::exec(QString::fromLatin1(db::cnWork),
                    QStringLiteral("Insert into RemLet (RemLetId, ActId, DrBal) Select ?, value, 0 "
                                   "from json_each(?) order by key"),
                    {runId, QLatin1Char('[') + ids.join(QLatin1Char(',')) + QLatin1Char(']')});
}

qint32 FillSalesmanRun(const QList<qint32>& ticked, qint32 oldRunId, db::Result* result) {
    return core::ReplaceRun(
        QString::fromLatin1(db::cnWork), kRemLetTable, oldRunId,
        [&ticked](qint32 runId) { return WriteSalesmanRows(runId, ticked); }, result);
}

platform::reports::ReportRun SalesmanWiseRun(const SalesmanWiseChoice& choice) {
    const core::WorkingContext& c = core::ctx();
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(
        choice.withReturns ? QStringLiteral("RptSalSMRet.Rpt") : QStringLiteral("RptSalesSM.Rpt"));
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
    if (choice.withReturns) {
        run.dataFiles.insert(5, c.strYrDb);
        run.dataFiles.insert(6, c.strYrDb);
    }
    return run;
}

}  // namespace reports::sales
