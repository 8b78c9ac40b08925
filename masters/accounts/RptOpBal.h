#pragma once
// "Report of Opening Balance": the year's opening balances to the screen,
// the printer or a file.

#include "platform/ui/report_window.h"

namespace account_masters {

class RptOpBal : public platform::ui::ReportWindow {
    Q_OBJECT

  public:
    explicit RptOpBal(QWidget* parent = nullptr);
};

}  // namespace account_masters
