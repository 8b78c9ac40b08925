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

// What a register hands the engine beside its selection: the template, the
// title's text before the account's name, and the report control's name.
struct RegisterReport {
    QString reportFile;
    QString title;
    const char* reportControl;
};

class AccountRegisterDialog : public reports::common::ReportDialogFrame {
    Q_OBJECT

  public:
    AccountRegisterDialog(const char* name, const QString& caption,
                          const RegisterGeometry& geometry, const RegisterReport& report,
                          QWidget* parent = nullptr);

    QDateEdit* dtpfrom = nullptr;
    QDateEdit* DTPTo = nullptr;
    QPushButton* CmdClose = nullptr;

    void cmdOk_Click();

  protected:
    virtual bool SelectionValid() const = 0;
    virtual QString SelectionFormula() const = 0;
    // The name the title shows after its text: "All" or the account's.
    virtual QString TitleAccount() const = 0;
    // The template; the report's own unless a sort option picks another.
    virtual QString ReportFile() const { return report_.reportFile; }
    // Data files 0 and 1 the year, 2 the masters; more where a template
    // reads more.
    virtual QMap<int, QString> DataFiles() const;

    // The file name selects its whole text when it gets the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void DestinationChanged();

    RegisterReport report_;
};

}  // namespace accounts::registers
