#pragma once
// The voucher register dialog: the journal vouchers, debit notes or credit
// notes of a period, one dialog in three settings. Ok writes the period's
// vouchers and their lines as one run of JVTempReg and prints it; Close (or
// the window's close box) deletes the run.
#include <QDate>
#include <QString>
#include <QStringList>

#include "accounts/registers/voucher_register.h"
#include "platform/db.h"
#include "reports/common/ReportDialogFrame.h"

namespace accounts::registers {

struct VoucherRegisterSettings {
    const char* name;  // the dialog's name
    QString caption;
    int top;                    // twips
    QStringList docIds;         // the voucher kinds listed
    QString reportFile;         // the template in the program folder
    QString title;              // the report title before "From"
    const char* reportControl;  // the name of the report control
};

VoucherRegisterSettings JournalRegisterSettings();
VoucherRegisterSettings DebitNoteRegisterSettings();
VoucherRegisterSettings CreditNoteRegisterSettings();

// "J  V  Register  From  01/04/2024 to 31/03/2025".
QString VoucherRegisterTitle(const QString& title, const QDate& from, const QDate& to);

class frmJVRegRpt : public reports::common::ReportDialogFrame {
    Q_OBJECT

  public:
    explicit frmJVRegRpt(const VoucherRegisterSettings& settings, QWidget* parent = nullptr);

    QDateEdit* dtpfrom = nullptr;
    QDateEdit* DTPTo = nullptr;
    QPushButton* CmdClose = nullptr;

    void cmdOk_Click();

  protected:
    // Reads the rows of the period; the registers read their voucher kinds.
    virtual platform::db::Result ReadRows(VoucherRegisterRows* rows);
    // The box for a voucher without lines.
    virtual QString MissingLinesText(qint32 file1Id) const;

    // Reads and writes the run; false when there is nothing to print.
    virtual bool Build();

  private:
    void ShowReport();

    VoucherRegisterSettings settings_;
};

}  // namespace accounts::registers
