#pragma once
// The receipt and payment registers, one dialog in two settings: the
// vouchers of a period, of all cash and bank accounts or one, and of all
// line accounts or one; the receipts by date or by number.
#include <QString>
#include <QStringList>

#include "accounts/registers/AccountChoice.h"
#include "accounts/registers/AccountRegisterDialog.h"

class QGroupBox;
class QRadioButton;

namespace accounts::registers {

struct ReceiptPaymentSettings {
    const char* name;
    QString caption;
    RegisterGeometry geometry;
    QStringList kinds;           // the voucher kinds, older and current
    AccountChoiceSetting lines;  // the line-account frame
    RegisterReport report;       // its template sorts by date
    QString reportByNumber;      // empty: one sort order only
};

ReceiptPaymentSettings ReceiptRegisterSettings();
ReceiptPaymentSettings PaymentRegisterSettings();

class frmRcptRegRpt : public AccountRegisterDialog {
    Q_OBJECT

  public:
    explicit frmRcptRegRpt(const ReceiptPaymentSettings& settings, QWidget* parent = nullptr);

    AccountChoice* cashBank = nullptr;  // "Cash / Bank Account"
    AccountChoice* lineAccount = nullptr;
    QGroupBox* sortOptions = nullptr;  // the receipts only
    QRadioButton* optSortDt = nullptr;
    QRadioButton* optSortNo = nullptr;

  protected:
    bool SelectionValid() const override;
    QString SelectionFormula() const override;
    QString TitleAccount() const override;
    QString ReportFile() const override;

  private:
    ReceiptPaymentSettings settings_;
};

}  // namespace accounts::registers
