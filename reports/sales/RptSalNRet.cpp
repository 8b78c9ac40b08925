/*
 * Offers a period, and in mode 2 a salesman as well, for one report with two modes. The mode given
 * to the constructor decides the dialog's height, whether the salesman choice is shown, and what
 * Ok passes to SalesNReturnRun.
 */
#include "reports/sales/RptSalNRet.h"

#include <QDateEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "reports/sales/NameSelection.h"
#include "reports/sales/salesman_sales_rules.h"

namespace reports::sales {

RptSalNRet::RptSalNRet(int decide, QWidget* parent)
    : SalesReportDialog(QStringLiteral("RptSalNRet"), QStringLiteral("Form1"),
                        {2500, 2500, 5340, decide == 2 ? 3540 : 2400}, parent),
      intDecide(decide) {
    HideFileDestination();
    frSalesMan =
        new NameSelection({QStringLiteral("Sales Man"), QStringLiteral("Party Name does not found"),
                           ReadSalesmen, AccountIdByName, true},
                          this);
    body()->addWidget(frSalesMan);
    // The selection is built in both modes, so frSalesMan is never null after construction; mode 1
    // merely hides it.
    if (intDecide != 2) frSalesMan->hide();
    FitDatesWhenLeft();
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
}

// "Selected" runs for the salesman found when the combo was left.
void RptSalNRet::cmdOk_Click() {
    if (!CheckPeriod(YearCheck::OutOfYearOwnPicker, common::OrderCheck::FromNotGreater)) return;
    // Left empty unless mode 2 has "Selected" chosen; empty means no single salesman.
    std::optional<qint32> salesman;
    if (intDecide == 2 && frSalesMan->IsSelected()) salesman = frSalesMan->FoundId();
    Run(SalesNReturnRun(intDecide, DTPFrDt->date(), DTPToDt->date(), salesman),
        QStringLiteral("Informative message"));
}

}  // namespace reports::sales
