#pragma once
// "Multiple ledger printing": the ledgers of every account of one account
// group over a period, one account after another in name order, each built
// as a run of its own and sent to the destination before the next: a report
// window per account, the text print on continuous stationery (paper size,
// margins, every account's pages numbered from 1, optionally from a chosen
// account and page on), the window print, or one file holding every
// account's pages. Accounts without an opening balance and without postings
// in the year are left out.
#include <QString>

#include "accounts/ledgers/ReportScreenFrame.h"
#include "accounts/ledgers/account_lookup.h"
#include "accounts/ledgers/ledger_build.h"
#include "accounts/ledgers/ledger_pages.h"
#include "accounts/ledgers/ledger_print.h"
#include "platform/text_print.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace accounts::ledgers {

class rptLedgMulti : public ReportScreenFrame {
    Q_OBJECT

  public:
    explicit rptLedgMulti(QWidget* parent = nullptr);

    QLineEdit* txtActCode = nullptr;  // the group's code; its tag the group id
    QComboBox* cmbActName = nullptr;  // the group's name; its tag the group id
    QLabel* lblAct = nullptr;
    QComboBox* cmbAct = nullptr;  // the account the run starts at; its tag its id
    QGroupBox* Frame2 = nullptr;
    QRadioButton* optA4 = nullptr;
    QRadioButton* opt12 = nullptr;
    QLabel* labPrnName = nullptr;
    QLabel* labPage = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* labTop = nullptr;
    QLineEdit* txtTop = nullptr;
    QLabel* labBotm = nullptr;
    QLineEdit* txtBottom = nullptr;
    QLabel* lblHlp = nullptr;

    qint32 lngActLedgId() const { return runId(); }

    // Leaving the boxes; false keeps the focus there.
    bool txtActCode_Validate();
    bool cmbActName_Validate();
    bool cmbAct_Validate();
    bool txtTop_Validate();
    bool txtBottom_Validate();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void RunReport() override;
    bool BuildRun() override;
    void ShowOnScreen() override { ShowPreview(); }
    QString TextFileName() const override { return QStringLiteral("Ledger.txt"); }
    QString TemplateName() const override { return QStringLiteral("RptLedger.rpt"); }
    QStringList ReportFormulas() const override { return {}; }
    void AdjustTemplateRun(platform::reports::ReportRun& run) const override;

  private:
    void buildFields();
    void buildPrintFields();
    void connectChoices();
    void textModeChosen();
    void windowModeChosen();
    void showHelp();
    void chooseGroup(qint32 grpId);
    // The accounts of the group from the chosen starting account on; none
    // when that account is not in the group.
    QList<AccountEntry> accountsToPrint() const;
    PageLayout pageLayout() const;
    LedgerHeading heading() const;
    // Sends the account just built; false stops the run.
    bool sendAccount();
    void printText(const QString& path, int fromPage);
    bool writeToFile();
    void printWindow();

    LedgerBuilder builder_;
    AccountEntry account_;          // the account being printed
    int endLines_ = 0;              // the lines counted after its last row
    platform::TextPrintFile file_;  // the "&File" destination of the whole run
};

// The help texts of the two print modes.
QString TextModeHelp();
QString WindowModeHelp();

}  // namespace accounts::ledgers
