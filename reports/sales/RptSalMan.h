#pragma once
// The salesman-wise sales report: the counter bills of a period of the
// salesmen ticked, with or without the sales returns, always to a preview.
// The ticked salesmen are a run of RemLet that the dialog keeps until it
// closes.
#include "reports/sales/SalesReportDialog.h"

class QCheckBox;
class QProgressBar;

namespace reports::sales {

class CheckedNameList;

class RptSalMan : public SalesReportDialog {
    Q_OBJECT

  public:
    explicit RptSalMan(QWidget* parent = nullptr);

    CheckedNameList* LVWSalMan = nullptr;
    QCheckBox* ChkSelAll = nullptr;
    QCheckBox* chkSalRet = nullptr;
    QProgressBar* PrgBar = nullptr;  // the run's rows written; hidden when idle

    void cmdOk_Click();
};

}  // namespace reports::sales
