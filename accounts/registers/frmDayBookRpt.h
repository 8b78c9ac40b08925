#pragma once
// The standard day book dialog: every posting of a period, optionally of one
// number prefix ("Filter on Prefix"), written as one run of JVTempReg and
// printed; Close deletes the run. It is the voucher register dialog reading
// all postings rather than some voucher kinds.
#include <QString>

#include "accounts/registers/frmJVRegRpt.h"

class QCheckBox;
class QLineEdit;

namespace accounts::registers {

VoucherRegisterSettings StandardDayBookSettings();

class frmDayBookRpt : public frmJVRegRpt {
    Q_OBJECT

  public:
    explicit frmDayBookRpt(QWidget* parent = nullptr);

    QCheckBox* ChkPref = nullptr;
    QLineEdit* TxtPref = nullptr;

    void ChkPref_Click();

  protected:
    platform::db::Result ReadRows(VoucherRegisterRows* rows) override;
    QString MissingLinesText(qint32 file1Id) const override;
};

}  // namespace accounts::registers
