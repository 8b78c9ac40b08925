#pragma once
// What the purchase order print dialog and the three order reports hand the
// report engine: the selection formulas of a period (or of one designated
// order), the templates, and the company's formulas and data files as the
// order print has them; and the party or product a report is limited to,
// found by its name with the name bound.

#include <QDate>
#include <QString>
#include <optional>

#include "platform/db.h"
#include "platform/reports/report_run.h"

namespace purchase::documents::po {

// The print dialog's formula: the orders of the kind between the dates of
// the working company and year, or the designated order alone (trnId above
// 0), whatever the dates.
QString OrderPrintFormula(const QDate& from, const QDate& to, qint16 docId, qint32 trnId);

// The three order reports.
enum class OrderList { PartyWise, ProductWise, DateWise };

// The report's formula: the period's orders of the kind of the working
// company and year, limited to one party or product when one is selected
// (its id, 0 for a combo left empty). The date-wise report selects as the
// print dialog does.
QString OrderListFormula(OrderList list, const QDate& from, const QDate& to, qint16 docId,
                         std::optional<qint32> selected = std::nullopt);

// "RptPOPrtyWise.rpt", "RptPOPrdWise.rpt" or "RptPODtWise.rpt".
QString OrderListTemplate(OrderList list);

// The run of a report or of the print dialog's template: data files 0 to 2
// the company's masters, 3 and 4 the year, the formulas CompName, Address
// and City.
platform::reports::ReportRun OrderReportRun(const QString& templateName, const QString& formula);

// The company's account or product of that name (blanks around and letter
// case aside); 0 when none.
qint32 ReportPartyByName(const QString& name, platform::db::Result* result = nullptr);
qint32 ReportProductByName(const QString& name, platform::db::Result* result = nullptr);

}  // namespace purchase::documents::po
