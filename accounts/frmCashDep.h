#pragma once
// The cash deposit (DocId 62): cash paid into a bank account, the bank
// debited and the cash account credited, with the notes counted kept in
// the denomination grid (optional; when counted they must make up the
// amount); a member of the voucher frame through the cash voucher screen.

#include <QList>

class QValidator;

#include "accounts/CashVoucherScreen.h"
#include "accounts/cash_voucher.h"

namespace accounts {

class frmCashDep : public CashVoucherScreen {
    Q_OBJECT
  public:
    explicit frmCashDep(QWidget* parent = nullptr);

    // The denomination grid and its count editor (the frame's line grid
    // stays hidden under another name).
    platform::FlexGrid* Fg = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;

    // The grid's rows as counted.
    QList<DenominationRow> gridRows() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    double countedTotal() const override;
    VoucherDocument completeDocument(VoucherDocument doc) const override;
    void voucherCleared() override;
    void voucherShown(const VoucherDocument& doc) override;
    void editStarted() override;

  private:
    void buildNotesGrid();
    void fillNotes();
    void showRows(const QList<DenominationRow>& rows);
    void showTotal();
    bool Fg_KeyPress(QKeyEvent* key);
    void txtGrid_Enter();
    bool coinsRow(int row) const;

    QValidator* wholeNotes_ = nullptr;
    int editRow_ = 0;
};

}  // namespace accounts
