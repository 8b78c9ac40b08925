/*
 * Selection formulas are built here as text in the report engine's {Table.Field} syntax, and
 * OrderReportRun puts one, with a template, into a run copied from the standard order print. A
 * caller first resolves a typed party or product name to its id, then asks for the formula and the
 * template of the same OrderList value, then for the run. Nothing is kept between calls.
 */
#include "purchase/documents/po_reports.h"

#include "core/context.h"
#include "core/product_lookups.h"
#include "platform/files.h"
#include "purchase/party_lookup.h"
#include "reports/common/report_dialog_rules.h"
#include "reports/purchase_order_report.h"

namespace purchase::documents::po {

namespace {

using reports::common::DateClause;

// Starts with " and ", so it can only follow another condition.
QString companyYear() {
    const core::WorkingContext& c = core::ctx();
    return QStringLiteral(" and {SP.NewId} = %1 and {SP.OldId} = %2")
        .arg(c.intNewId)
        .arg(c.intOldId);
}

// The period as the print dialog and the date-wise report write it.
QString periodOfOrders(const QDate& from, const QDate& to, qint16 docId) {
    // The closing condition ties each order to its own lines; without it the two tables would not
    // be matched by this formula.
    return QStringLiteral("{Sp.docdate} >= ") + DateClause(from) +
           QStringLiteral(" and {Sp.docdate} <= ") + DateClause(to) + QStringLiteral(" ") +
           companyYear() + QStringLiteral(" and {SP.DocId} = ") + QString::number(docId) +
           QStringLiteral(" and {SP.SPId} = {SPDet.SPId}");
}

}  // namespace

// A designated order is picked by its key, so neither the dates nor the company and year
// conditions are added.
QString OrderPrintFormula(const QDate& from, const QDate& to, qint16 docId, qint32 trnId) {
    if (trnId > 0)
        return QStringLiteral("{SP.DocId} = ") + QString::number(docId) +
               QStringLiteral(" and {SP.SPId} = {SPDet.SPId} And {Sp.SpId} = ") +
               QString::number(trnId);
    return periodOfOrders(from, to, docId);
}

QString OrderListFormula(OrderList list, const QDate& from, const QDate& to, qint16 docId,
                         std::optional<qint32> selected) {
    // Returns before the selection is looked at, so a party or product passed for this report has
    // no effect.
    if (list == OrderList::DateWise) return periodOfOrders(from, to, docId);
    QString formula = QStringLiteral("{Sp.DocDate} >= ") + DateClause(from) +
                      QStringLiteral("and {Sp.DocDate} <= ") + DateClause(to) +
                      QStringLiteral(" and {SP.SPId} = {SPDet.SPId} and {SP.DocId} = ") +
                      QString::number(docId) + companyYear();
    // Tests whether an id was given, not its value: 12 for the party-wise report adds " and
    // {ActMst.ActId} = 12", and 0 is added as a condition in the same way. Only an absent value
    // leaves the report unlimited.
    if (selected)
        formula += (list == OrderList::PartyWise ? QStringLiteral(" and {ActMst.ActId} = ")
                                                 : QStringLiteral(" and {PrdMst.PrdId} = ")) +
                   QString::number(*selected);
    return formula;
}

QString OrderListTemplate(OrderList list) {
    switch (list) {
        case OrderList::PartyWise:
            return QStringLiteral("RptPOPrtyWise.rpt");
        case OrderList::ProductWise:
            return QStringLiteral("RptPOPrdWise.rpt");
        // Leaves the switch for the return below, which also serves as the fallback for a value
        // outside the enum.
        case OrderList::DateWise:
            break;
    }
    return QStringLiteral("RptPODtWise.rpt");
}

// The order print's company formulas and data files, under another template.
platform::reports::ReportRun OrderReportRun(const QString& templateName, const QString& formula) {
    // The template and formula are replaced after the standard run is filled, so its other
    // settings carry over unchanged.
    platform::reports::ReportRun run = reports::PurchaseOrderReport(true);
    run.templatePath = platform::files::inProgramFolder(templateName);
    run.selectionFormula = formula;
    return run;
}

qint32 ReportPartyByName(const QString& name, platform::db::Result* result) {
    return purchase::AccountByName(core::ctx().intNewId, name, result);
}

qint32 ReportProductByName(const QString& name, platform::db::Result* result) {
    return core::FindProductByName(core::ctx().intNewId, name, result);
}

}  // namespace purchase::documents::po
