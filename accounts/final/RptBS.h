#pragma once
// "Balance Sheet": the balance sheet as on a date with the profit shared
// among the partners, to the list window, the printer as text ("BS.txt")
// or the report template ("RptBS.rpt"), or a text file.
#include "accounts/final/TwoColumnReportScreen.h"

namespace accounts::final_accounts {

class RptBS : public TwoColumnReportScreen {
    Q_OBJECT

  public:
    explicit RptBS(QWidget* parent = nullptr);

    QLineEdit* txtHidPNL = nullptr;  // the net profit of the last build

  protected:
    bool BuildRun() override;
    void ShowOnScreen() override;
    QString TextFileName() const override { return QStringLiteral("BS.txt"); }
    QString TemplateName() const override { return QStringLiteral("RptBS.rpt"); }
    QDate OpeningStockDate() const override;
    QDate ClosingStockDate() const override;
    QVector<QStringList> TextPages(const QVector<TwoColumnRow>& rows, int pageLines) const override;
    QString OnDate() const override;
    void AdjustTemplateRun(platform::reports::ReportRun& run) const override;
};

}  // namespace accounts::final_accounts
