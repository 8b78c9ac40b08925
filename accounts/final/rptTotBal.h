#pragma once
// "Trial Balance": the closing balances of every account at one date, to the
// list window, the printer as text ("TotBal.txt") or the report template in
// a preview window, or a text file.
#include <QStringList>
#include <QVector>

#include "accounts/final/trial_balance_build.h"
#include "accounts/final/trial_balance_print.h"
#include "accounts/ledgers/ReportScreenFrame.h"

class QGroupBox;
class QRadioButton;

namespace accounts::final_accounts {

class rptTotBal : public ledgers::ReportScreenFrame {
    Q_OBJECT

  public:
    explicit rptTotBal(QWidget* parent = nullptr);

    QGroupBox* Frame2 = nullptr;
    QRadioButton* OptA4 = nullptr;
    QRadioButton* Opt12 = nullptr;

    qint32 lngTBWrkId() const { return runId(); }

    // The company and date formulas 0 to 3 of the final accounts' templates.
    static QStringList AddressFormulas(const QString& onDate);

  protected:
    // A screen of the same build and print under its own name and caption.
    rptTotBal(const QString& name, const QString& caption, QWidget* parent);
    // What the build is asked for and the heading of the text print.
    virtual TrialBalanceRequest BuildRequest() const;
    virtual TrialBalanceHeading TextHeading() const;

    bool BuildRun() override;
    void ShowOnScreen() override;
    QString TextFileName() const override { return QStringLiteral("TotBal.txt"); }
    int PageCount() override { return pages_.size(); }
    void StartPrinting() override;
    void WriteTextPage(platform::TextPrintFile& file, int page, int pageCount) override;
    void DrawWindowPage(platform::WindowPrinter& printer, int page, int pageCount) override;
    QString TemplateName() const override { return QStringLiteral("RptTotBal.rpt"); }
    QStringList ReportFormulas() const override { return {}; }
    void AdjustTemplateRun(platform::reports::ReportRun& run) const override;
    int FileStartPage() const override;
    bool FileReadsStartPage() const override { return true; }

  private:
    void buildSettings();

    QVector<QStringList> pages_;
};

}  // namespace accounts::final_accounts
