#pragma once
// "Brevant Retail - Billing (Common Window)": the common-window billing
// screen, the leaner point-of-sale screen for cash bills (1), sales returns
// (2) and stock transfers out (3) and in (4). Its party list holds the
// contacts only, a new bill starts on the empty-prefix series, and it has
// no returned goods, charge accounts, rate type or line tax and salesman.

#include "sales/variants/frame/PosScreen.h"

class QLabel;

namespace sales::variants {

class FrmSalCW : public PosScreen {
    Q_OBJECT
  public:
    explicit FrmSalCW(int intDecide, QWidget* parent = nullptr);

    QLabel* Label12_7 = nullptr;  // "&Amount Received :"
    QLabel* Label12_6 = nullptr;  // "Amount Returned :"
    QLabel* Label12_4 = nullptr;  // "Balance :"

  private:
    void buildOwnControls() override;
    void layOutOwnControls() override;
    ItemList partyItems(platform::db::Result* result) override;
    qint32 typedPartyId(const QString& text, platform::db::Result* result) override;
    QString nameForMaster(const QString& text) const override { return text; }
    QString customerItemText(const QString& name) const override { return name; }
    bool customerKeptWithoutMaster() override;
    // Its party list passes the focus on as the salesman list does.
    bool passesOnAfterCode(const QWidget* control) const override;
    void hideForTransferOut() override;
    bool cursorToEmptyFirstRow() const override { return true; }
};

}  // namespace sales::variants
