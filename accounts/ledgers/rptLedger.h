#pragma once
// "Ledger": the ledger of one account over a period, with an optional
// interest at a rate and a filter on the contra account, to the list window,
// the printer (text or window mode), the report template or a file.
#include <QString>
#include <QVector>

#include "accounts/ledgers/AccountReportScreen.h"
#include "accounts/ledgers/ledger_build.h"
#include "accounts/ledgers/ledger_print.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace accounts::ledgers {

class rptLedger : public AccountReportScreen {
    Q_OBJECT

  public:
    explicit rptLedger(QWidget* parent = nullptr);

    QCheckBox* chkInt = nullptr;
    QLineEdit* txtIntRate = nullptr;
    QCheckBox* chkActFilt = nullptr;
    QComboBox* cmbActFilt = nullptr;

  protected:
    // A ledger of the kind into its work table.
    rptLedger(const QString& name, const QString& caption, const core::WorkTable& table,
              LedgerKind kind, QWidget* parent);

    const LedgerBuilder& builder() const { return builder_; }
    // "RptTitle = '", the title, the account and the period.
    QString TitleFormula(const QString& title) const;

    bool CheckFields() override;
    bool BuildRun() override;
    void ShowOnScreen() override;
    QString TextFileName() const override { return QStringLiteral("Ledger.txt"); }
    void StartPrinting() override;
    void WriteTextPage(platform::TextPrintFile& file, int page, int pageCount) override;
    void DrawWindowPage(platform::WindowPrinter& printer, int page, int pageCount) override;
    QString TemplateName() const override { return QStringLiteral("rptLedger.rpt"); }
    QStringList ReportFormulas() const override;

  private:
    void buildFields();
    bool interestRateTaken();
    LedgerHeading heading() const;

    LedgerKind kind_;
    LedgerBuilder builder_;
    LedgerPrintTotals printTotals_;
};

}  // namespace accounts::ledgers
