#pragma once
// "Ledger Group Wise": the ledger of one account for the auditor, each entry
// with the other side's account and the group stored on its posting, so that
// the report template can arrange the entries by that group. Without an
// opening row: the opening and closing balances go to the template as
// formulas. Otherwise the account ledger, opening on the preview in window
// mode; its print always starts on the first page.
#include "accounts/ledgers/rptLedger.h"

class QCheckBox;

namespace accounts::ledgers {

class rptLedgGrp : public rptLedger {
    Q_OBJECT

  public:
    explicit rptLedgGrp(QWidget* parent = nullptr);

    QCheckBox* chk3Inch = nullptr;  // the narrow template of the preview

  protected:
    QString TemplateName() const override;
    QStringList ReportFormulas() const override;
    void AdjustTemplateRun(platform::reports::ReportRun& run) const override;
};

// A balance as the template's balance formulas carry it: the absolute value
// without fixed decimals, then " Dr" (0 included) or " Cr".
QString BalanceWithSide(double balance);

}  // namespace accounts::ledgers
