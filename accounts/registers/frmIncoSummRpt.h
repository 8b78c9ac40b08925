#pragma once
// The income and expense summaries, one dialog in two settings: the
// voucher register dialog whose run holds a row per income (or expense)
// account with its opening amounts, debits and credits of the period.
#include <QString>

#include "accounts/registers/frmJVRegRpt.h"

namespace accounts::registers {

struct SummarySettings {
    VoucherRegisterSettings dialog;
    QString groupType;
};

SummarySettings IncomeSummarySettings();
SummarySettings ExpenseSummarySettings();

class frmIncoSummRpt : public frmJVRegRpt {
    Q_OBJECT

  public:
    explicit frmIncoSummRpt(const SummarySettings& settings, QWidget* parent = nullptr);

  protected:
    bool Build() override;

  private:
    SummarySettings settings_;
};

}  // namespace accounts::registers
