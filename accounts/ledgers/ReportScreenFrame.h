#pragma once
// The frame every account report screen shares: the dates of the period, the
// destination (screen, printer, preview, file), the print mode with an
// optional start page, the file name, the progress bar, "&Ok" and "&Close".
// "&Ok" fits and orders the dates, runs the report's own checks, builds the
// run into the report's work table and sends it to the destination; closing
// the screen deletes its last run. A report screen is a thin layer that
// gives its fields, checks, build and page layouts.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "core/report_runs.h"
#include "core/row_progress.h"
#include "platform/reports/report_run.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace platform {
class TextPrintFile;
class WindowPrinter;
}  // namespace platform

namespace accounts::ledgers {

class ReportScreenFrame : public QWidget {
    Q_OBJECT

  public:
    ReportScreenFrame(const QString& name, const QString& caption, const core::WorkTable& table,
                      QWidget* parent = nullptr);
    ~ReportScreenFrame() override;

    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QGroupBox* frDest = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optPreview = nullptr;
    QRadioButton* optFile = nullptr;
    QGroupBox* frPrMode = nullptr;
    QRadioButton* optTextMode = nullptr;
    QRadioButton* optWinMode = nullptr;
    QCheckBox* chSelPg = nullptr;
    QLineEdit* txtPgNo = nullptr;
    QLabel* lblPgNo = nullptr;
    QLineEdit* txtFileName = nullptr;
    QProgressBar* pg = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

    // The run this screen made last; 0 before the first.
    qint32 runId() const { return runId_; }
    void cmdOk_Click();

    // The company block that every account report hands its template as
    // formulas 0 to 5.
    static QStringList CompanyFormulas();
    // A template formula: the name, " = '", the value and "'".
    static QString Formula(const QString& name, const QString& value);

  protected:
    // A box checked when the focus leaves it (or its own line edit); a box
    // that fails the check keeps the focus.
    struct LeaveCheck {
        QWidget* box;
        std::function<bool()> validate;
    };
    // For an event filter: runs the check of the box the focus leaves, not
    // when a popup or another window takes the focus.
    void ValidateOnLeave(QObject* watched, QEvent* event, const QList<LeaveCheck>& checks);

    // Moves the progress bar as a build goes, done out of total, and paints
    // it while the build runs inside the click.
    core::RowProgress progressBar();
    // Where the report's own fields go, above the frame.
    QVBoxLayout* fieldsLayout() const { return fields_; }
    void setRunId(qint32 runId) { runId_ = runId; }
    const core::WorkTable& workTable() const { return table_; }
    // A report of one date: the from-date picker alone, labelled "As On
    // Date" and set to today.
    void UseAsOnDate();
    // One destination "&Print / Preview": the text mode prints, the window
    // mode previews the report template.
    void JoinPrintAndPreview();
    // A book of one run per opening: both dates today and used as picked,
    // the page and file checks before the build, "&Ok" disabled from the
    // build on, no preview.
    void OneRunPerOpening();

    // Tells that the from-date is later than the to-date.
    virtual void TellDatesOutOfOrder();
    // The report's own checks, each showing its box and placing the focus.
    virtual bool CheckFields() { return true; }
    // Builds the run (replacing the last one); false after a failure, shown.
    virtual bool BuildRun() = 0;
    virtual void ShowOnScreen() = 0;
    // The text print file of the printer destination, in the program folder.
    virtual QString TextFileName() const = 0;
    // The pages of the run; each printing starts with StartPrinting.
    virtual int PageCount();
    virtual void StartPrinting() {}
    // A report that prints in its own loop (RunReport) gives no pages here.
    virtual void WriteTextPage(platform::TextPrintFile& /*file*/, int /*page*/, int /*pageCount*/) {
    }
    virtual void DrawWindowPage(platform::WindowPrinter& /*printer*/, int /*page*/,
                                int /*pageCount*/) {}
    // The template file name and the formulas from 6 on.
    virtual QString TemplateName() const = 0;
    virtual QStringList ReportFormulas() const = 0;
    // Last changes to what the report template receives.
    virtual void AdjustTemplateRun(platform::reports::ReportRun& /*run*/) const {}
    // The page the "&File" destination starts from, and whether it reads
    // the page box for it.
    virtual int FileStartPage() const { return 1; }
    virtual bool FileReadsStartPage() const { return false; }
    // Where the printer destination's text print is written: the program
    // folder unless a report says otherwise.
    virtual QString TextFilePath() const;
    // Copies the finished text print to the company's printer; a failing copy
    // passes silently unless a report says otherwise.
    virtual void HandTextToPrinter(const QString& path);
    // Told when the run has gone to its destination (not after a check that
    // stopped it).
    virtual void RunSent() {}
    // After the checks of "&Ok": builds the run and sends it; a report of
    // several runs gives its own loop.
    virtual void RunReport();
    // Sends the run built to the chosen destination.
    void SendRun();
    // Hands the run to the report template in a window.
    void ShowPreview();

  private:
    void buildControls(const QString& caption);
    void destinationChosen();
    bool fitDates();
    bool destinationReady();
    bool sendToPrinter();
    void printTextFile(const QString& path, int startPage, bool toPrinter);
    void printWindow(int startPage);
    bool sendToFile();

    core::WorkTable table_;
    qint32 runId_ = 0;
    bool asOnDate_ = false;
    bool windowModePreviews_ = false;
    bool oneRun_ = false;
    QLabel* lblFrDt_ = nullptr;
    QLabel* lblToDt_ = nullptr;
    QVBoxLayout* fields_ = nullptr;
};

}  // namespace accounts::ledgers
