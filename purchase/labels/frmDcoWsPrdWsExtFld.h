#pragma once
// The extra fields of document lines per document type: "S&how" lists a
// type's fields, "&New", "&Edit", "&Delete" and "&Save" keep them, "&Print"
// prints the list in text or window mode.

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace purchase {

class frmDcoWsPrdWsExtFld : public QWidget {
    Q_OBJECT

  public:
    explicit frmDcoWsPrdWsExtFld(QWidget* parent = nullptr);

    void cmdShow_Click();
    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdSave_Click();
    void cmdPrint_Click();

    QComboBox* cmbDoc = nullptr;
    QTreeWidget* LvwFld = nullptr;
    QLineEdit* txtFld = nullptr;
    QGroupBox* fraPrintMode = nullptr;  // "Print Mode"
    QRadioButton* optTxtMod = nullptr;
    QRadioButton* optWinMod = nullptr;
    QPushButton* cmdShow = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void LvwFld_KeyDown(int key);
    void PopCombo();
    void SetFormDefault();
    void PopLvw();
    void SaveData();
    void UpdataData();
    void showRow(const QTreeWidgetItem* item);
    void enableRowButtons(bool rowShown);
    int chosenDoc() const;
    qint32 shownId() const;

    bool editing_ = false;
    bool saved_ = false;
    bool filling_ = false;
};

}  // namespace purchase
