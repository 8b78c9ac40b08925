#pragma once
// "Products not purchased": "&Ok" lists the products without a purchase in
// the year into TempTbl and previews them through "RptNoPur.rpt".

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace reports::stock {

class frmNoPur : public QWidget {
    Q_OBJECT

  public:
    explicit frmNoPur(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QProgressBar* pg = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

    void cmdOk_Click();
};

}  // namespace reports::stock
