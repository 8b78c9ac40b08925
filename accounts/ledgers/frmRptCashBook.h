#pragma once
// "Cash Book": the period's cash book through its report template, to the
// report window or the printer. Nothing opens this screen.
#include <QWidget>

class QDateEdit;
class QPushButton;
class QRadioButton;

namespace accounts::ledgers {

class frmRptCashBook : public QWidget {
    Q_OBJECT

  public:
    explicit frmRptCashBook(QWidget* parent = nullptr);

    QDateEdit* dtpFrDt = nullptr;
    QDateEdit* dtpToDt = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrint = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;  // does nothing

    void cmdOk_Click();
};

}  // namespace accounts::ledgers
