#pragma once
// "Report View": the activity log of the company, to the screen, the
// printer or a file.

#include "platform/ui/report_window.h"

namespace login {

class RptActivityLog : public platform::ui::ReportWindow {
    Q_OBJECT

  public:
    explicit RptActivityLog(QWidget* parent = nullptr);
};

}  // namespace login
