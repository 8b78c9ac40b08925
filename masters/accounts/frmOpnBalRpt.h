#pragma once
// "Opening Balance Report": the year's opening balances under a report
// title. The file name is typed only when the output goes to a file.

#include "platform/ui/report_window.h"

class QLabel;

namespace account_masters {

class frmOpnBalRpt : public platform::ui::ReportWindow {
    Q_OBJECT

  public:
    explicit frmOpnBalRpt(QWidget* parent = nullptr);

    QLabel* lblFileName = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void destinationChosen();
};

}  // namespace account_masters
