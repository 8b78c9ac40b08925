#pragma once
// "Update Rate & Source": brings the suppliers' purchase rates and the
// products' sources up to date from the purchases of the working year
// (rate_source_update.h).

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace stock_info {

class frmUDRateSource : public QWidget {
    Q_OBJECT

  public:
    explicit frmUDRateSource(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QProgressBar* PrgBar = nullptr;
    QPushButton* CmdUpdate = nullptr;
    QPushButton* CmdClose = nullptr;

  private:
    void buildControls();
    void CmdUpdate_Click();
    void closeScreen();
};

}  // namespace stock_info
