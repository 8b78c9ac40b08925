#pragma once
// "Transfer stock next year with bar codes.": carries every code of the
// year still in stock into the next year's carried document.

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace stock::opening {

class frmStkNxtYr : public QWidget {
    Q_OBJECT

  public:
    explicit frmStkNxtYr(QWidget* parent = nullptr);

    // Finds the next year, then carries the stock into it.
    void cmdUpdate_Click();

    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdClose = nullptr;
    QProgressBar* PrgBar = nullptr;
    QLabel* lblUpBal = nullptr;
};

}  // namespace stock::opening
