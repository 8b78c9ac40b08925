#pragma once
// "Search for Voucher": every document of the type intDocId of the company
// and year, without dates or amounts; "&Ok" hands the chosen one to the
// screen of that type as its lngTrnId. Registered; nothing opens it.

#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace sales::trade {

class frmSearchBillDoc : public QDialog {
    Q_OBJECT

  public:
    explicit frmSearchBillDoc(QWidget* parent = nullptr);

    QTreeWidget* lvwDoc = nullptr;
    QPushButton* cmdDoc[2] = {};  // (0) Ok, (1) Cancel

    void Form_Activate();
    void Ok_Click();
    qint32 CurrentId() const { return currentId_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    qint32 currentId_ = 0;
    bool activated_ = false;
};

}  // namespace sales::trade
