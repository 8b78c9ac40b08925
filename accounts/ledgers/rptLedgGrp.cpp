/*
 * Adapts the account ledger to a group-wise report by giving the base class its own work table and
 * ledger kind, then overriding what the template receives. The balances come from the base's
 * builder, so a run must be built before the formulas are asked for.
 */
#include "accounts/ledgers/rptLedgGrp.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

#include "core/context.h"
#include "platform/ui/named.h"

namespace accounts::ledgers {

rptLedgGrp::rptLedgGrp(QWidget* parent)
    : rptLedger(QStringLiteral("rptLedgGrp"), QStringLiteral("Ledger Group Wise"),
                core::kActLedgGrpTable, LedgerKind::GroupWise, parent) {
    chk3Inch =
        platform::Named(new QCheckBox(QStringLiteral("3 Inch report"), frPrMode), "chk3Inch");
    frPrMode->layout()->addWidget(chk3Inch);
    // The cast gives the three different widget types one common type for the list.
    for (QWidget* pages : {static_cast<QWidget*>(chSelPg), static_cast<QWidget*>(lblPgNo),
                           static_cast<QWidget*>(txtPgNo)})
        pages->hide();
    optPreview->setChecked(true);
    optWinMode->setChecked(true);
    // Comes last, so the frame ends up enabled whatever the two choices above set off.
    frPrMode->setEnabled(true);
}

QString rptLedgGrp::TemplateName() const {
    return chk3Inch->isChecked() ? QStringLiteral("rptLedgGrp3In.rpt")
                                 : QStringLiteral("rptLedgGrp.rpt");
}

QString BalanceWithSide(double balance) {
    // -1500.5 gives "1500.5 Cr".
    return PlainAmt(std::fabs(balance)) +
           (balance < 0 ? QStringLiteral(" Cr") : QStringLiteral(" Dr"));
}

QStringList rptLedgGrp::ReportFormulas() const {
    return {
        TitleFormula(QStringLiteral("Group wise ledger of ")),
        QStringLiteral("OpBal= '") + BalanceWithSide(builder().openingBalance) + QLatin1Char('\''),
        QStringLiteral("ClBal= '") + BalanceWithSide(builder().closingBalance) + QLatin1Char('\'')};
}

// The masters give the template its group names; voucher heads and rows
// without a group stay out.
void rptLedgGrp::AdjustTemplateRun(platform::reports::ReportRun& run) const {
    // Inserting at 0 and then 1 puts the masters first and the work database second, ahead of
    // files already listed.
    run.dataFiles.insert(0, core::ctx().strMstDb);
    run.dataFiles.insert(1, core::ctx().strWorkDb);
    // Starts with "and", so it needs a selection already in the run.
    run.selectionFormula += QStringLiteral(" and {ActLedgGrp.GrpId} <> 0");
}

}  // namespace accounts::ledgers
