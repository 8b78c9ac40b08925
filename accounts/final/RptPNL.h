#pragma once
// "Profit & Loss Report": the profit and loss account of a period with the
// typed or calculated stock values, to the list window, the printer as text
// ("PNL.txt") or the report template ("RptPNL.rpt"), or a text file.
#include "accounts/final/TwoColumnReportScreen.h"

namespace accounts::final_accounts {

class RptPNL : public TwoColumnReportScreen {
    Q_OBJECT

  public:
    explicit RptPNL(QWidget* parent = nullptr);

  protected:
    bool BuildRun() override;
    void ShowOnScreen() override;
    QString TextFileName() const override { return QStringLiteral("PNL.txt"); }
    QString TemplateName() const override { return QStringLiteral("RptPNL.rpt"); }
    QDate OpeningStockDate() const override;
    QDate ClosingStockDate() const override;
    QVector<QStringList> TextPages(const QVector<TwoColumnRow>& rows, int pageLines) const override;
    QString OnDate() const override;
};

}  // namespace accounts::final_accounts
