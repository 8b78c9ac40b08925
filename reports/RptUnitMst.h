#pragma once
// "Unit Master Report": the company's unit list to the screen, the printer
// or a file.

#include "platform/ui/report_window.h"

namespace reports {

class RptUnitMst : public platform::ui::ReportWindow {
    Q_OBJECT

  public:
    explicit RptUnitMst(QWidget* parent = nullptr);
};

}  // namespace reports
