#pragma once
// "Select Company" for a second company and year: a company and one of its
// years from the system database of any folder, for a screen that reads
// another company's data. It changes nothing but intNewId2 and intOldId2,
// which only OK on a year sets.

#include <QDialog>
#include <QString>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace login {

class frmSelCompFur : public QDialog {
    Q_OBJECT

  public:
    explicit frmSelCompFur(QWidget* parent = nullptr);

    // The folder whose "VXSYSDB.mdb" is read; set before showing.
    QString strSelPath;

    QTreeWidget* TvwNewOld = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Fills the tree from the folder's system database (at every activation).
    void Form_Activate();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void cmdOk_Click();

    QString key_;  // the node last clicked or collapsed
};

}  // namespace login
