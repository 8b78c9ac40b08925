#pragma once
// "Library Daily Transaction Report": the books issued and received on one
// day, to the screen, the printer or a file.

#include "platform/ui/report_window.h"

class QDateEdit;

namespace stock::lending {

class RptLibDly : public platform::ui::ReportWindow {
    Q_OBJECT
  public:
    explicit RptLibDly(QWidget* parent = nullptr);

    QDateEdit* DTPFrDt = nullptr;
};

}  // namespace stock::lending
