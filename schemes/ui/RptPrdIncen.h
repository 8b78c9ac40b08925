#pragma once
// "Report View": the incentive rates of one sub group to the screen, the
// printer or a file, through "RptPrdIncen.rpt".

#include "platform/ui/report_window.h"

namespace schemes::ui {

class RptPrdIncen : public platform::ui::ReportWindow {
    Q_OBJECT

  public:
    explicit RptPrdIncen(QWidget* parent = nullptr);

    // The main group and the sub group to print.
    qint32 lngPrdGrpMnIdPub = 0;
    qint32 lngPrdGrpIdPub = 0;
};

}  // namespace schemes::ui
