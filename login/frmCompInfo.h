#pragma once
// "Company Information": creates a company with its first financial year
// (login/company_creation.h) from what the user types.

#include <QStringList>
#include <QWidget>
#include <functional>

#include "login/company_boxes.h"
#include "login/company_creation.h"

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace login {

class frmCompInfo : public QWidget, public CompanyBoxes {
    Q_OBJECT

  public:
    explicit frmCompInfo(QWidget* parent = nullptr);
    ~frmCompInfo() override;

    QDateEdit* dtpFinDate = nullptr;
    QDateEdit* DTPToDt = nullptr;

    // The check made on leaving the "To" picker: false, after its message,
    // when the period is longer than one year.
    bool ValidateToDate();

    // What ends the program after the settings list proved unusable; tests
    // put their own. An empty function restores the real end.
    static void setEndProgram(std::function<void()> endProgram);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void Form_Load();
    void CmdSave_Click();
    // The company as typed: each box's NewMst column and the period.
    NewCompany typedCompany() const;
    void ReportSettingsError();
    void closeScreen();

    QString listPath_;  // the settings list, Settings.mdb
    bool validating_ = false;
};

}  // namespace login
