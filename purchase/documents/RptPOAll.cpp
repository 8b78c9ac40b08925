/*
 * Checks the period of the order print and then sends the request down one of two routes.
 * cmdOk_Click stops at the first check that fails, so neither route runs on a refused date. Text
 * on the printer goes to printText, and the other combinations go to RunOrders with a template and
 * a selection formula. Both routes take the designated order from lngCurTrnId in the shared
 * working context, so that must be set before OK is pressed.
 */
#include "purchase/documents/RptPOAll.h"

#include <QDateEdit>
#include <QRadioButton>

#include "core/context.h"
#include "core/fin_dates.h"
#include "platform/msgbox.h"
#include "printing/order_6x6.h"

namespace purchase::documents {

namespace {

PoReportSettings printSettings() {
    PoReportSettings s{"RptPOAll", QStringLiteral("DateWise PO Report"), 2500, 2500, 5340, 3540};
    s.outPut = true;
    return s;
}

}  // namespace

RptPOAll::RptPOAll(QWidget* parent) : PoReportDialog(printSettings(), parent) {}

void RptPOAll::cmdOk_Click() {
    const QDate from = DTPFrDt->date(), to = DTPToDt->date();
    if (!core::IsInFinYear(from)) {
        DTPFrDt->setFocus();
        return;
    }
    if (!core::IsInFinYear(to)) {
        DTPToDt->setFocus();
        return;
    }
    if (!reports::common::CheckDateOrder(reports::common::OrderCheck::FromNotGreater, from, to))
        return;
    const core::WorkingContext& c = core::ctx();
    if (optPrinter->isChecked() && optMode[0]->isChecked()) {
        printText(c.lngCurTrnId);
        return;
    }
    RunOrders(
        optMode[1]->isChecked() ? QStringLiteral("RptGenPO.rpt") : QStringLiteral("RptGenPOT.rpt"),
        po::OrderPrintFormula(from, to, c.intDocId, c.lngCurTrnId));
}

// The text print is of one order: without a designated one nothing is
// printed, and the user is told.
void RptPOAll::printText(qint32 trnId) {
    if (trnId <= 0) {
        platform::MsgBox(QStringLiteral("No purchase order is designated for printing in Text "
                                        "Mode. Nothing was printed."),
                         platform::vbInformation, QStringLiteral("Validation message"));
        return;
    }
    // No order id is passed on here; trnId serves only for the guard above.
    if (const platform::db::Result printed = printing::PrintPO6X6(); !printed)
        platform::ErrorBox(printed.error().description, platform::vbInformation);
}

}  // namespace purchase::documents
