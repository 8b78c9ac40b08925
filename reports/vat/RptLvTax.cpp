/*
 * Fills the standard VAT list in a fixed order: the heading, the columns from the switches, a
 * sub-heading row, one row per bill and the totals. Load starts the chain, DesignList sets
 * columns_ and calls Populate, and the rows then take their cells and bold columns from columns_,
 * so it must be set before the first row is added.
 */
#include "reports/vat/RptLvTax.h"

#include <QLabel>
#include <QTreeWidget>

#include "platform/msgbox.h"
#include "reports/vat/bill_selection.h"
#include "reports/vat/step_failure.h"
#include "reports/vat/tax_switches.h"

namespace reports::vat {

RptLvTax::RptLvTax(QWidget* parent) : VatListWindow("RptLvTax", 15300, 8955, parent) {}

void RptLvTax::Load() {
    lblHd->setText(StandardHeading(intOptType, FrDate, ToDate));
    DesignList();
}

void RptLvTax::DesignList() {
    TaxSwitches switches;
    if (const platform::db::Result read = ReadTaxSwitches(&switches); !read)
        StepFailureBox(QStringLiteral("(Designng) "), read.error());
    // Without a switch row the window keeps its heading but gets no columns or rows.
    if (!switches.hasRow) {
        platform::ErrorBox(QStringLiteral("You have not selected any coloumn options. Please "
                                          "select required coloumn option"),
                           platform::vbInformation, QStringLiteral("Information Message"));
        return;
    }
    columns_ = StandardColumns(switches, intOptType);
    // The serial number column stands before those in columns_, which moves each of them one place
    // to the right.
    QVector<ListColumn> list{{QStringLiteral("Sr.No."), 0, false}};
    QStringList subHeadings;
    for (const StandardColumn& column : columns_) {
        list.push_back({column.header, column.width, column.amount});
        subHeadings << column.subHeading;
    }
    SetColumns(list);
    AddListRow(QStringLiteral(" "), subHeadings, true, false);
    Populate();
}

void RptLvTax::Populate() {
    const BillSelection selection = PeriodSelection();
    StartProgress(selection);
    qint64 serial = 1;
    RunTaxTotals totals;
    const platform::db::Result run = ComputeStandard(
        selection,
        [&](const BillTaxValues& bill) {
            AddListRow(QString::number(serial++), StandardRowCells(bill, columns_), false, false);
        },
        &totals, [this] { StepProgress(); });
    if (!run) StepFailureBox(QStringLiteral("(Populating) "), run.error());
    // The totals row is added even after a failed run, and a period without bills passes a count
    // of 1 instead of 0.
    PageEnd(totals, qMax(totals.bills, 1));
}

void RptLvTax::PageEnd(const RunTaxTotals& totals, int billCount) {
    AddListRow(QStringLiteral("Total"), StandardTotalsCells(totals, billCount, columns_), true,
               true);
}

void RptLvTax::AddListRow(const QString& text, const QStringList& cells, bool boldAmounts,
                          bool boldText) {
    QVector<int> bold;
    if (boldText) bold << 0;
    // Column 0 is the row's own text, so an amount at columns_[2] is made bold in list column 3.
    if (boldAmounts)
        for (int i = 0; i < columns_.size(); ++i)
            if (columns_[i].amount) bold << i + 1;
    AddRow(QStringList(text) + cells, bold);
}

}  // namespace reports::vat
