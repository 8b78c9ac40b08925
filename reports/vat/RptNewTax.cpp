/*
 * Fills the custom VAT list from one tax type and, if set, one rate. Load sets the heading and
 * columns, then Populate adds a row per bill and the totals. Both derive the excise layout from
 * intDecideCol being 0, so headers and cells agree.
 */
#include "reports/vat/RptNewTax.h"

#include <QLabel>

#include "platform/ui/enter_tab.h"
#include "reports/vat/bill_selection.h"
#include "reports/vat/custom_list.h"
#include "reports/vat/step_failure.h"

namespace reports::vat {

RptNewTax::RptNewTax(QWidget* parent) : VatListWindow("RptNewTax", 14130, 7620, parent) {
    // Enter moves on to the next control, as on the entry screens.
    platform::InstallEnterAsTab(this);
}

void RptNewTax::Load() {
    lblHd->setText(CustomHeading(intOptType, FrDate, ToDate, strTaxTypeText, strTaxPerText));
    SetColumns(CustomColumns(intOptType, intDecideCol == 0));
    Populate();
}

void RptNewTax::Populate() {
    BillSelection selection = PeriodSelection();
    // Only a negative value means every rate; 0 filters on a rate of 0.
    if (dblTaxPer >= 0) selection.taxPercent = dblTaxPer;
    selection = CustomSelection(selection);
    // Started after the selection is final, so the bar and ComputeCustom work from the same bills.
    StartProgress(selection);
    const bool excise = intDecideCol == 0;
    qint64 rowNo = 1;
    CustomAmounts totals;
    const platform::db::Result run = ComputeCustom(
        selection, {strTaxType, excise},
        [&](const CustomBill& bill) { AddRow(CustomRowTexts(bill, rowNo++, excise)); }, &totals,
        [this] { StepProgress(); });
    if (!run) StepFailureBox(QStringLiteral("(Populating) "), run.error());
    QVector<int> bold;
    const QStringList texts = CustomTotalsTexts(totals, excise, &bold);
    AddRow(texts, bold);
}

}  // namespace reports::vat
