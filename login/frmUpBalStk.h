#pragma once
// "Update Next Year Balances": brings the next year's opening balances and
// opening stock up to date with the selected year's closing figures, as often
// as those change (login/year_carry.h).

#include <QWidget>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace login {

struct NextYear;

class frmUpBalStk : public QWidget {
    Q_OBJECT

  public:
    explicit frmUpBalStk(QWidget* parent = nullptr);

    QCheckBox* chActBal = nullptr;
    QCheckBox* chPrdStk = nullptr;
    QRadioButton* OptVal[5] = {};
    QProgressBar* PrgBar = nullptr;
    QLabel* lblMessage = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdClose = nullptr;

  private:
    void buildControls();
    void cmdUpdate_Click();
    void updateAccountBalances(const NextYear& next);
    void updateProductStock(const NextYear& next);
    void closeScreen();
};

}  // namespace login
