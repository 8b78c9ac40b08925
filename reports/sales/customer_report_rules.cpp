/*
 * Turns a customer report mode and a choice into a complete ReportRun. CustomerModeOf finds the
 * mode in a fixed table, and CustomerReportRun builds the run from that row: template path,
 * selection formula, named formulas and data files. The row's template name decides both the
 * report opened and the order of its databases. The ids and database names come from the shared
 * working context, so it must be filled before a run is built.
 */
#include "reports/sales/customer_report_rules.h"

#include <array>

#include "core/context.h"
#include "platform/files.h"
#include "reports/common/report_dialog_rules.h"
#include "reports/sales/register_rules.h"

namespace reports::sales {

namespace {

// CustomerModeOf hands out pointers into this table, so the rows must live as long as the program.
// A template name here must match its spelling in fileLayout, or the template gets the default
// layout.
const std::array<CustomerMode, 7> kModes{{
    {3, "RptRetlSMPrdSum.rpt", " Sales report - Customer wise Product Wise Summary - from "},
    {4, "RptRetlSMGrpSum.rpt", " Sales report - Group Wise Summary - from "},
    {5, "RptRetlSMSum.rpt", " Sales report - Customer wise total Summary - from "},
    {6, "RptRetlPrdSMSum.rpt", " Sales report - Product Wise Customer Wise Summary - from "},
    {7, "RptRetlPrdSMGrpSum.rpt", " Sales report -  Product Wise Group Wise Summary - from "},
    {8, "RptRetlSMWseSmpl.rpt", " Sales report - Customer Wise Detail Report - from "},
    {9, "RptRetlSMSales.rpt", "Customer sales report from "},
}};

// The files each template reads by index: Y the year, M the masters, C the
// contacts.
QString fileLayout(const QString& templateName) {
    if (templateName == QLatin1String("RptRetlSMPrdSum.rpt")) return QStringLiteral("YYMCC");
    if (templateName == QLatin1String("RptRetlSMWseSmpl.rpt") ||
        templateName == QLatin1String("RptRetlSMSales.rpt"))
        return QStringLiteral("YYMYCC");
    // Modes 4 to 7 end here. A new template with another table order needs its own line above.
    return QStringLiteral("YYMYYCC");
}

QMap<int, QString> dataFiles(const QString& templateName) {
    const core::WorkingContext& c = core::ctx();
    QMap<int, QString> files;
    const QString layout = fileLayout(templateName);
    // A letter's position is the file index: YYMCC puts the year at 0 and 1, the masters at 2 and
    // the contacts at 3 and 4.
    for (int i = 0; i < layout.size(); ++i)
        files.insert(i, layout[i] == 'Y' ? c.strYrDb : layout[i] == 'M' ? c.strMstDb : c.strCntDb);
    return files;
}

}  // namespace

const CustomerMode* CustomerModeOf(int intDecide) {
    for (const CustomerMode& mode : kModes)
        if (mode.intDecide == intDecide) return &mode;
    return nullptr;
}

// The chained arg calls bind to the last literal alone, so the date clauses are joined in
// untouched. Each id of 0 leaves its condition out, while an accountId of 12 adds " and
// {SP.Act2ID} = 12".
QString CustomerFormula(const CustomerChoice& choice) {
    const core::WorkingContext& c = core::ctx();
    QString formula = QStringLiteral("{Sp.DocDate} >= ") + common::DateClause(choice.from) +
                      QStringLiteral("and {Sp.DocDate} <= ") + common::DateClause(choice.to) +
                      QStringLiteral(
                          " and {SP.SPId} = {SPDet.SPId} and {SP.DocId} = %1 and "
                          "{SP.NewId} = %2 and {SP.OldId} = %3")
                          .arg(choice.docId)
                          .arg(c.intNewId)
                          .arg(c.intOldId);
    if (choice.accountId > 0)
        formula += QStringLiteral(" and {SP.Act2ID} = ") + QString::number(choice.accountId);
    if (choice.selected && choice.customerId > 0)
        formula += QStringLiteral(" and {CNTMst.CNTID} = ") + QString::number(choice.customerId);
    if (choice.typeId > 0)
        formula += QStringLiteral(" and {CNTTYPE.CNTTYPEID} = ") + QString::number(choice.typeId);
    return formula;
}

QString CustomerTitle(const CustomerMode& mode, const QDate& from, const QDate& to) {
    return QLatin1String(mode.titlePrefix) + TitleDate(from) + QStringLiteral("  to  ") +
           TitleDate(to);
}

platform::reports::ReportRun CustomerReportRun(const CustomerMode& mode,
                                               const CustomerChoice& choice) {
    platform::reports::ReportRun run;
    const QString name = QLatin1String(mode.templateName);
    run.templatePath = platform::files::inProgramFolder(name);
    run.selectionFormula = CustomerFormula(choice);
    run.formulas = SalesCompanyFormulas();
    // The account text goes into the title only; the rows are narrowed by accountId in the
    // formula.
    QString title = CustomerTitle(mode, choice.from, choice.to);
    if (!choice.accountText.isEmpty()) title += QLatin1Char(' ') + choice.accountText;
    run.formulas << common::FormulaText(QStringLiteral("RptTitle"), title);
    run.dataFiles = dataFiles(name);
    return run;
}

}  // namespace reports::sales
