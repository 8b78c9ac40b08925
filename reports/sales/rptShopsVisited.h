#pragma once
// The shops-visited dialog: an account group (the shops), all salesmen or
// one, and a period; Ok shows the result window, or brings the open one
// forward unchanged.
#include <QPointer>

#include "reports/sales/SalesReportDialog.h"
#include "reports/sales/shops_visited.h"

class QComboBox;
class QLabel;
class QProgressBar;

namespace reports::sales {

class frmShopsVisited;

class rptShopsVisited : public SalesReportDialog {
    Q_OBJECT

  public:
    explicit rptShopsVisited(QWidget* parent = nullptr);

    QComboBox* cmbGrpName = nullptr;
    QRadioButton* optAll = nullptr;
    QRadioButton* optSelected = nullptr;
    QLabel* lblsalesman = nullptr;
    QComboBox* cmbSalesman = nullptr;
    QProgressBar* PgbPro = nullptr;

    // The result window while it is open.
    frmShopsVisited* ShownWindow() const { return window_; }

    void cmdOk_Click();

  private:
    void buildChoices();
    void showSalesman(bool shown);

    QPointer<frmShopsVisited> window_;
};

}  // namespace reports::sales
