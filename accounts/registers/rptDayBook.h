#pragma once
// The day book dialog: one date and a destination. Ok writes the day as one
// run of DayBook and prints it with the cash account's balances; the run is
// deleted when the dialog closes.
#include "accounts/registers/day_book.h"
#include "reports/common/ReportDialogFrame.h"

class QLabel;
class QProgressBar;

namespace accounts::registers {

class rptDayBook : public reports::common::ReportDialogFrame {
    Q_OBJECT

  public:
    explicit rptDayBook(QWidget* parent = nullptr);

    QDateEdit* dtpDate = nullptr;
    QPushButton* cmdCancel = nullptr;
    QProgressBar* PrgBar1 = nullptr;
    QLabel* PicPrg = nullptr;

    void cmdOk_Click();

  private:
    DayBookProgress StageProgress();
    void ShowReport();
};

}  // namespace accounts::registers
