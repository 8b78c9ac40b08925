#pragma once
// "Products Cleanup": lists the company's products that nothing uses and
// removes the ticked ones, each with a row in the change log.

#include <QWidget>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace products {

class frmPrdClean : public QWidget {
    Q_OBJECT

  public:
    explicit frmPrdClean(QWidget* parent = nullptr);

    QTreeWidget* lvwPrd = nullptr;  // name, then hidden PrdId and PrdId1 .. PrdId5
    QPushButton* cmdStart = nullptr;
    QCheckBox* chkSelAll = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdClose = nullptr;
    QProgressBar* PG = nullptr;
    QLabel* Label1 = nullptr;  // "Total Products :"
    QLabel* lblTotPrd = nullptr;
    QLabel* Label2 = nullptr;  // "Selected Products :"
    QLabel* lblSelPrd = nullptr;

  private:
    void buildControls();
    void cmdStart_Click();
    void chkSelAll_Click();
    void cmdDelete_Click();
    void countSelected();
    int checkedCount() const;

    bool filling_ = false;
};

}  // namespace products
