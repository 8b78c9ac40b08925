#pragma once
// The frame of the profit and loss and balance sheet screens: the report
// screen frame with the two stock values (typed, or calculated from the
// stock), "With detail", the step messages of the build, the paper size of
// the text print in the company's print folder, and the report template
// in the window mode. One run per opening: "&Ok" stays disabled after it,
// and closing the screen deletes the run from PLStd and PLStdDiff.
#include <QStringList>
#include <QVector>

#include "accounts/final/paper_settings.h"
#include "accounts/final/profit_loss_build.h"
#include "accounts/final/stock_settings.h"
#include "accounts/final/two_column_run.h"
#include "accounts/ledgers/ReportScreenFrame.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace accounts::final_accounts {

class TwoColumnReportScreen : public ledgers::ReportScreenFrame {
    Q_OBJECT

  public:
    ~TwoColumnReportScreen() override;

    QLineEdit* TxtOpStk = nullptr;
    QLineEdit* TxtClStk = nullptr;
    QPushButton* cmdCal = nullptr;
    QCheckBox* chkDet = nullptr;
    QPlainTextEdit* picMsg = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* OptA4 = nullptr;
    QRadioButton* Opt12 = nullptr;

    qint32 lngPLStdId() const { return runId(); }
    // "C&alculate Stock Values": both boxes from the stock, nothing stored.
    // A period has one closing stock, so both final accounts value it alike,
    // at the landed rate the stock valuation report also uses: their net
    // profits then agree on the same books.
    void cmdCal_Click();

  protected:
    TwoColumnReportScreen(const QString& name, const QString& caption, const QString& detail,
                          QWidget* parent);

    // The stock values in the boxes: one the user changed read whole
    // (CheckFields refuses a text that is no figure), one the screen showed
    // as it wrote it.
    StockValues TypedStock() const;
    void ShowStock(const StockValues& values);
    // Told each step's message and its progress.
    StepProgress BuildProgress();
    // Shows a failed build; false for the caller to return.
    bool BuildFailed(const FinalAccountsOutcome& outcome, const QString& tag);

    // The dates of the calculated stock values.
    virtual QDate OpeningStockDate() const = 0;
    virtual QDate ClosingStockDate() const = 0;
    virtual QVector<QStringList> TextPages(const QVector<TwoColumnRow>& rows,
                                           int pageLines) const = 0;
    virtual QString OnDate() const = 0;

    void TellDatesOutOfOrder() override;
    bool CheckFields() override;
    int PageCount() override { return pages_.size(); }
    void StartPrinting() override;
    void WriteTextPage(platform::TextPrintFile& file, int page, int pageCount) override;
    void DrawWindowPage(platform::WindowPrinter& printer, int page, int pageCount) override;
    QStringList ReportFormulas() const override { return {}; }
    void AdjustTemplateRun(platform::reports::ReportRun& run) const override;
    QString TextFilePath() const override;
    void HandTextToPrinter(const QString& path) override;
    void RunSent() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildFields(const QString& detail);

    QVector<QStringList> pages_;
};

}  // namespace accounts::final_accounts
