#pragma once
// The registers that hand the report engine the year itself under a
// selection formula (receipts, payments, cash deposits and withdrawals,
// income and expenses): the register family's frame with its course of Ok.
// Ok checks the dialog's selection ("Invalid selection"), is disabled, checks
// the dates' order and the file name (either gives Ok back), and runs the
// template with the company formulas and the title; a started report keeps
// Ok disabled.
#include <QMap>
#include <QString>

#include "reports/common/ReportDialogFrame.h"

namespace accounts::registers {

struct RegisterGeometry {
    int left, top, width, height;  // twips
};

class AccountRegisterDialog : public reports::common::ReportDialogFrame {
    Q_OBJECT

  public:
    AccountRegisterDialog(const char* name, const QString& caption,
                          const RegisterGeometry& geometry, QWidget* parent = nullptr);

    QDateEdit* dtpfrom = nullptr;
    QDateEdit* DTPTo = nullptr;
    QPushButton* CmdClose = nullptr;

    void cmdOk_Click();

  protected:
    virtual bool SelectionValid() const = 0;
    virtual QString SelectionFormula() const = 0;
    virtual QString ReportFile() const = 0;
    virtual QString Title() const = 0;
    // Data files 0 and 1 the year, 2 the masters; more where a template
    // reads more.
    virtual QMap<int, QString> DataFiles() const;
    virtual QString ReportControl() const = 0;

  private:
    void DestinationChanged();
};

}  // namespace accounts::registers
