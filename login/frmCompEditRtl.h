#pragma once
// "Company Information" for editing: the selected company's register row
// with the boxes of company creation and without the period
// (login/company_editing.h).

#include <QWidget>

#include "login/company_boxes.h"

class QPushButton;

namespace login {

class frmCompEditRtl : public QWidget, public CompanyBoxes {
    Q_OBJECT

  public:
    explicit frmCompEditRtl(QWidget* parent = nullptr);

    // Loads the selected company; false (after its message, the screen
    // closing) when no company is selected or it has no row.
    bool Form_Load();

  private:
    void buildControls();
    void CmdSave_Click();
    void closeScreen();
};

}  // namespace login
