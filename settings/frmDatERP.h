#pragma once
// "Data Manage ERP": marks groups of master tables to be sent to the central
// server again (settings/resend_marking.h).

#include <QWidget>

#include "settings/resend_marking.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace settings {

class frmDatERP : public QWidget {
    Q_OBJECT

  public:
    explicit frmDatERP(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* chkPrd = nullptr;
    QCheckBox* chkAct = nullptr;
    QCheckBox* chkUnit = nullptr;
    QPushButton* cmdMark = nullptr;
    QPushButton* cmdClose = nullptr;

  private:
    void buildControls();
    void cmdMark_Click();
    // Asks, marks and unticks one group; false when the marking failed.
    bool markGroup(QCheckBox* box, ResendGroup group, const QString& question, const QString& done);
};

}  // namespace settings
