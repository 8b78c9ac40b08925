#pragma once
// The salesman incentive codes of the company: a list of amounts and codes
// with "&New", "&Edit", "&Delete", "&Save", "&Print" and "&Close", printed
// in text or window mode.

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace schemes::ui {

class FrmIncenMst : public QWidget {
    Q_OBJECT

  public:
    explicit FrmIncenMst(QWidget* parent = nullptr);

    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdSave_Click();
    void cmdPrint_Click();

    QTreeWidget* LvwInc = nullptr;
    QLineEdit* txtAmount = nullptr;
    QLineEdit* txtCode = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;
    QGroupBox* fraPrintMode = nullptr;  // "Print Mode"
    QRadioButton* optTxtMod = nullptr;
    QRadioButton* optWinMod = nullptr;

  private:
    void buildControls();
    void PopLvw();
    void SetFormDefault();
    void showRow(const QTreeWidgetItem* item);
    bool rowSelected();
    void enterBoxes();
    bool checkEntry();
    double typedAmount() const;
    void SaveData();
    void UpdataData();

    qint32 currentId_ = 0;
    bool editing_ = false;
    bool refresh_ = false;
    bool filling_ = false;
};

}  // namespace schemes::ui
