#pragma once
// The cash deposit and the cash withdrawal on the voucher frame: a bank
// account in the header (the frame's own account boxes, named txtBnkCode
// and cmbBnkName here), the amount box txtAmt, and the cash account on the
// one line the save writes. The frame's line grid and drawn-on bank stay
// hidden; the members add the notes counted or the cheque.

#include "accounts/VoucherScreen.h"

class QLabel;

namespace accounts {

class CashVoucherScreen : public VoucherScreen {
    Q_OBJECT
  public:
    CashVoucherScreen(const VoucherProfile& profile, QWidget* parent = nullptr);

    // The bank account's code and name: the frame's own account boxes.
    QLineEdit* txtBnkCode = nullptr;
    QComboBox* cmbBnkName = nullptr;
    QLineEdit* txtAmt = nullptr;

  protected:
    // The notes counted, for the check before a save; 0 when none are kept.
    virtual double countedTotal() const { return 0; }
    // The label standing in front of a box, by its caption.
    QLabel* captionLabel(const QString& caption) const;
    // A row of the page below the header: a caption and its widget, which
    // Tab and Enter reach after the header and the rows added before it.
    void addRowBelowHeader(int index, const QString& caption, QWidget* widget);
    // Shows a voucher again once the member's own controls exist (a
    // drill-down opened the screen while the frame was being built).
    void showAgainWhenOpenedOnVoucher();

    VoucherDocument completeDocument(VoucherDocument doc) const override;
    VoucherRefusal refusalOf(const VoucherDocument& doc, bool ownIsBank) const override;
    bool focusRefused(const VoucherRefusal& refusal) override;
    void voucherShown(const VoucherDocument& doc) override;

  private:
    void hideFrameLines();
    void buildAmount();

    // The control the next row below the header follows in Tab order.
    QWidget* rowsEnd_ = nullptr;
};

}  // namespace accounts
