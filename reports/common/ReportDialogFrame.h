#pragma once
// The frame of the report dialogs: the two period pickers with the dialog's
// format and default dates, the destination frame ("Destination": screen,
// printer, file) with the file name, "&Ok" and the close button. Enter
// moves the focus on (or presses the default button where a dialog has
// one), Esc presses the close button. A dialog that keeps a work table
// names it: its previous run is deleted before the next takes its id, and
// its last run when the dialog closes, by its button, by Esc or by the
// window's close box alike. A report dialog is a thin layer that adds its
// own controls and its Ok.
#include <QDate>
#include <QString>
#include <QWidget>
#include <optional>

#include "core/report_runs.h"
#include "platform/reports/report_run.h"
#include "reports/common/report_dialog_rules.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace reports::common {

struct FrameNames {
    const char* from = "DTPFrDt";
    const char* to = "DTPToDt";
    const char* close = "CmdClose";
    bool ampersandCaptions = true;  // "&Screen" rather than "Screen"
    // A dialog of one date shows the from picker alone, with this label;
    // the to picker is kept, hidden.
    const char* singleDateLabel = nullptr;
    const char* fromLabel = "From Date";
    const char* toLabel = "To Date";
    bool fileDestination = true;  // false: the screen or the printer only
};

class ReportDialogFrame : public QWidget {
    Q_OBJECT

  public:
    ReportDialogFrame(const QString& name, const QString& caption, const FrameNames& names,
                      QWidget* parent = nullptr);
    ~ReportDialogFrame() override;

    QDateEdit* fromPicker = nullptr;
    QDateEdit* toPicker = nullptr;
    QGroupBox* frDest = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optFile = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* closeButton = nullptr;

    // The run this dialog made last; 0 before the first.
    qint32 runId() const { return runId_; }

  protected:
    // The layout the dialog's own controls go into, above the destination.
    QVBoxLayout* body() const { return body_; }

    // Gives the pickers the format and default dates of the dialog's row.
    void SetUpDates(const QString& dialog);

    // One date only: the from-picker is hidden and the to-picker gets the label.
    void UseOneDate(const QString& label);

    // Makes "&Ok" the default button: Enter presses it.
    void MakeOkDefault();

    // The work table whose runs this dialog keeps.
    void KeepRunsIn(const core::WorkTable& table) { table_ = table; }

    // Deletes the previous run, takes a new id and writes the rows, in one
    // transaction of the work connection; 0 when it failed, with the reason
    // in *result.
    qint32 WriteRun(const core::RunRowsWriter& writeRows, platform::db::Result* result = nullptr);
    // WriteRun for a dialog with no box of its own for a failed write: the
    // failure is said ("(Populating) " and its words), never a silent Ok.
    qint32 WriteRunOrSay(const core::RunRowsWriter& writeRows);

    // The destination step at Ok: the chosen option, or none after the
    // empty-name box (the focus is then in the file name and Ok enabled).
    std::optional<platform::reports::Destination> Destination();

    // The order and year checks at Ok, focusing the failing picker.
    bool CheckDates(OrderCheck order, bool withinYear);

    // Runs the report; a failure is shown in the dialog's error box.
    bool RunReport(const platform::reports::ReportRun& run, const QString& tag,
                   const QString& title);

    void closeEvent(QCloseEvent* event) override;

  private:
    void DeleteLastRun();

    QVBoxLayout* body_ = nullptr;
    QLabel* fromLabel_ = nullptr;
    QLabel* toLabel_ = nullptr;
    std::optional<core::WorkTable> table_;
    qint32 runId_ = 0;
};

}  // namespace reports::common
