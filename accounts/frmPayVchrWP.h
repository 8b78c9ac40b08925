#pragma once
// The payment voucher (DocId 68): money paid out of a cash or bank account
// to the accounts on its lines, each party line set against the party's
// pending bills, a cheque number issued once per bank account and the
// cheque printed through the voucher print dialog; a member of the voucher
// frame. A personal-account line names the account it is posted under in
// columns of its own (code, name through cmbUnderAct, balance).

#include "accounts/VoucherScreen.h"

namespace accounts {

// The under-account columns, after the frame's.
enum PaymentCol { pcUnderCode = vcCols, pcUnderName, pcUnderBalance, pcCols };

class frmPayVchrWP : public VoucherScreen {
    Q_OBJECT
  public:
    explicit frmPayVchrWP(QWidget* parent = nullptr);

    QPushButton* cmdChqPrint = nullptr;
    platform::GridComboEditor* cmbUnderAct = nullptr;

    // Prints the cheque of the voucher last shown or saved.
    void cmdChqPrint_Click();

  protected:
    VoucherRefusal refusalOf(const VoucherDocument& doc, bool ownIsBank) const override;
    void voucherCleared() override;
    bool lineKey(QKeyEvent* key, int row, int col) override;
    bool lineEditorEnter(int col) override;
    bool lineRowChecked(int row) override;
    void lineAccountChosen(int row) override;
    void lineShown(int row, const VoucherLine& line) override;

  private:
    void buildUnderColumns();
    bool personalRow(int row) const;
    void cmbUnderAct_Enter();
    bool commitUnder(const VoucherAccount& account, const QString& refusal);
    void clearUnder(int row);

    int underRow_ = 0;
};

}  // namespace accounts
