#pragma once
// "Term Master Report": the company's term list to the screen, the printer
// or a file.

#include "platform/ui/report_window.h"

namespace reports {

class RptTermMst : public platform::ui::ReportWindow {
    Q_OBJECT

  public:
    explicit RptTermMst(QWidget* parent = nullptr);
};

}  // namespace reports
