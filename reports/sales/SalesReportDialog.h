#pragma once
// The sales register family on the report dialog frame: the pickers named
// DTPFrDt and DTPToDt, "&Ok" and "&Close" (cmdClose), the design's place and
// size, the year checks at Ok in the ways the family's dialogs make them,
// pickers pulled into the year when left, and the run handed to the engine
// with the chosen destination. Each dialog of the family adds its controls
// and builds its run from its plain module.
#include <QDate>
#include <QString>
#include <array>

#include "platform/reports/report_run.h"
#include "reports/common/ReportDialogFrame.h"

namespace reports::sales {

// How a dialog checks its dates against the year at Ok.
enum class YearCheck {
    None,
    // "Out of financial year." for a date outside; a to-date before the
    // year puts the focus in the from-date picker.
    OutOfYear,
    // The same, the focus always in the failing picker.
    OutOfYearOwnPicker,
    // "Date is out of financial year" for each date in turn.
    InFinYear,
};

struct DialogPlace {
    int left, top, width, height;  // twips
};

class SalesReportDialog : public common::ReportDialogFrame {
    Q_OBJECT

  public:
    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    SalesReportDialog(const QString& name, const QString& caption, const DialogPlace& place,
                      QWidget* parent = nullptr);

    // Leaving a picker replaces its date by the nearest date of the year.
    void FitDatesWhenLeft();
    // Only the screen and the printer.
    void HideFileDestination();
    // The "Printng Mode" frame: optMode(0) the text template, optMode(1) the
    // window's (chosen).
    QGroupBox* AddModeFrame(std::array<QRadioButton*, 2>& optMode, const QString& textCaption,
                            const QString& windowCaption);

    // The year check, then the order check; false (the failing picker
    // focused where the check says) when the run must stop.
    bool CheckPeriod(YearCheck year, common::OrderCheck order);

    // Hands the run to the engine with the chosen destination; false when
    // nothing ran (the file name missing, or the engine failed and said so).
    bool Run(platform::reports::ReportRun run, const QString& errorTitle);
};

}  // namespace reports::sales
