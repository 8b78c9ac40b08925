#pragma once
// The salesman-wise sales report: the counter bills of a period of the
// salesmen ticked, with or without the sales returns, always to a preview.
// The ticked salesmen are a run of RemLet that the dialog keeps until it
// closes.
#include "reports/sales/SalesReportDialog.h"

class QCheckBox;

namespace reports::sales {

class CheckedNameList;

class RptSalMan : public SalesReportDialog {
    Q_OBJECT

  public:
    explicit RptSalMan(QWidget* parent = nullptr);

    CheckedNameList* LVWSalMan = nullptr;
    QCheckBox* ChkSelAll = nullptr;
    QCheckBox* chkSalRet = nullptr;

    void cmdOk_Click();
};

}  // namespace reports::sales
