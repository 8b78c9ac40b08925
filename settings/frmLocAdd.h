#pragma once
// "Location": this installation's own location, and its registration on the
// central server (settings/location_master.h, location_registration.h).

#include <QWidget>

#include "settings/location_master.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace settings {

class frmLocAdd : public QWidget {
    Q_OBJECT

  public:
    explicit frmLocAdd(QWidget* parent = nullptr);

    QLineEdit* txtCode = nullptr;
    QLineEdit* TxtName = nullptr;
    QLineEdit *TxtAddress1 = nullptr, *TxtAddress2 = nullptr, *TxtAddress3 = nullptr;
    QComboBox* CboCity = nullptr;
    QComboBox* CboState = nullptr;
    QComboBox* CboCountry = nullptr;
    QLineEdit* TxtPincode = nullptr;
    QLineEdit *TxtPhone1 = nullptr, *TxtPhone2 = nullptr;
    QLineEdit* TxtFax = nullptr;
    QLineEdit* TxtEmail = nullptr;
    QLineEdit *TxtHead1 = nullptr, *TxtHead2 = nullptr;
    QLineEdit* TxtRemarks = nullptr;
    QLabel* lblInfo = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdReg = nullptr;

    // The own location's id as the screen knows it (0: not registered).
    qint16 ownLocId() const { return ownLocId_; }

    // The checks run when the focus leaves a list.
    bool CboCity_Validate();
    bool CboState_Validate();
    bool CboCountry_Validate();

  private:
    void buildControls();
    void Form_Load();
    void fillList(QComboBox* combo, LookupList list);
    void showList(QComboBox* combo, LookupList list, qint64 id);
    bool validateList(QComboBox* combo, LookupList list, const QString& notFound);
    void readOwnRow();
    bool listsConfirmed();
    LocationRow typedRow() const;
    void cmdSave_Click();
    void cmdReg_Click();

    qint16 ownLocId_ = 0;
};

}  // namespace settings
