#pragma once
// "Product Master Report": the company's product list, or its account list
// when the working context's intDocId is 1, to the screen, the printer or a
// file.

#include "platform/ui/report_window.h"

namespace reports {

class RptPrdMst : public platform::ui::ReportWindow {
    Q_OBJECT

  public:
    explicit RptPrdMst(QWidget* parent = nullptr);
};

}  // namespace reports
