#pragma once
// A voucher screen whose personal-account lines name the account they are
// posted under, in columns of their own after the frame's (code, name
// through cmbUnderAct, balance), kept out of sight as the grid's other
// working columns: the payment, the journal and the notes.

#include "accounts/VoucherScreen.h"

namespace accounts {

// The under-account columns, after the frame's.
enum UnderCol { ucUnderCode = vcCols, ucUnderName, ucUnderBalance, ucCols };

class UnderAccountScreen : public VoucherScreen {
    Q_OBJECT
  public:
    UnderAccountScreen(const VoucherProfile& profile, QWidget* parent = nullptr);

    platform::GridComboEditor* cmbUnderAct = nullptr;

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
