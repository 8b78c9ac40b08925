#pragma once
// "Ledger": the ledger of one account over a period, with an optional
// interest at a rate and a filter on the contra account, to the list window,
// the printer (text or window mode), the report template or a file.
#include <QString>
#include <QVector>

#include "accounts/ledgers/ReportScreenFrame.h"
#include "accounts/ledgers/ledger_build.h"
#include "accounts/ledgers/ledger_print.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace accounts::ledgers {

class rptLedger : public ReportScreenFrame {
    Q_OBJECT

  public:
    explicit rptLedger(QWidget* parent = nullptr);

    QLineEdit* txtActCode = nullptr;  // its tag holds the chosen account id
    QComboBox* cmbActName = nullptr;
    QCheckBox* chkInt = nullptr;
    QLineEdit* txtIntRate = nullptr;
    QCheckBox* chkActFilt = nullptr;
    QComboBox* cmbActFilt = nullptr;

    qint32 lngActLedgId() const { return runId(); }
    // The chosen account; 0 when none is chosen.
    qint32 ChosenActId() const;

    // Leaving the code and the name boxes; false keeps the focus there.
    bool txtActCode_Validate();
    bool cmbActName_Validate();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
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
    void fillAccountLists();
    void chooseAccount(qint32 actId);
    LedgerHeading heading() const;
    QVector<LedgerRow> pageRows(int page) const;

    LedgerBuilder builder_;
    LedgerPrintTotals printTotals_;
};

}  // namespace accounts::ledgers
