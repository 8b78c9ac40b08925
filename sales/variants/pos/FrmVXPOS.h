#pragma once
// "POS": the single-mode point-of-sale screen. One window makes one kind of
// document, chosen by intDecide before it is shown: a cash bill (1), a
// counter sales return (2), a stock transfer out (3) or in (4), a cash bill
// of the "R" series (6), a delivery challan (8) or a shortage of stock (9).
// Its party list holds the customers and the party accounts, it shows the
// goods returned with the bill against its net, and each line may name its
// own salesman.

#include "sales/return_opener.h"
#include "sales/returns/return_load.h"
#include "sales/variants/frame/PosScreen.h"

class QLabel;

namespace sales::variants {

class FrmVXPOS : public PosScreen, public ReturnOpener {
    Q_OBJECT
  public:
    explicit FrmVXPOS(int intDecide, QWidget* parent = nullptr);

    // ---- Its part of the contract ----
    qint32 lngRFSId = 0;
    bool IsVisitedChild = false;
    qint64 curMdlDefM1IdT = 0, curMdlDefM2IdT = 0;
    qint32 lngFile1IdT = 0, lngSF1IdT = 0;

    // The customer master from the New button: a customer saved there joins
    // the party list.
    void cmdNewCust_Click();
    // The salesman of the current grid line by the code typed in its cell
    // (column 14); false, told when the code is not empty, when no salesman
    // has it.
    bool FindGridSalesman(const QString& code);
    // The return window over the bill ("Sales Ret&urn"): the goods brought
    // back are recorded there and posted with the bill at its save.
    void cmdSReturn_Click();
    // Shows on the bill screen the bill's return: the scratch one of a new
    // bill, the one posted with a saved bill; with none, a new bill.
    void DispDocRFs();

    // ---- The return window's way back (ReturnOpener) ----
    QString returnPrefix() const override;
    qint32 returnScratchId() const override { return lngRFSId; }
    void setReturnedGoods(qint32 rfsId, const QString& amount) override;
    void clearReturnedGoods() override;
    void setReturnCustomer(qint32 cntId) override { lngCNTId = cntId; }
    qint16 newCustomerAdded() const override { return intNewCust; }
    QString newCustomerName() const override { return strNewCust; }
    void showCustomerMaster(const QString& name) override { AddCustomer(name); }

    QLabel* lblCustSav0 = nullptr;
    QLabel* labReturn = nullptr;
    QLabel* labDiffName = nullptr;
    QLabel* labDiff = nullptr;

  private:
    void buildOwnControls() override;
    void layOutOwnControls() override;
    ItemList partyItems(platform::db::Result* result) override;
    qint32 typedPartyId(const QString& text, platform::db::Result* result) override;
    QString nameForMaster(const QString& text) const override;
    QString customerItemText(const QString& name) const override;
    void ownLoadSteps() override;
    void ownNewBill() override;
    double returnedGoods() const override;
    QLabel* payableLabel() const override { return labDiff; }
    void showOwnTotals(const BillTotalsText& t) override;
    bool cursorToEmptyFirstRow() const override { return false; }
    void ownActivateSteps() override;
    void dropScratchRows(const QString& tag) override;
    void showOwnReturn(const SavedBillHead& head) override;
    void ownBillToSave(BillToSave& bill) const override;
    void clearReturnLabels() override;
    QString returnCaption() const override;
    void showReturnDiff(double roundNet);
    void DispRetHead(const returns::ReturnHeader& head);

    bool blnRetVisited_ = false;
};

}  // namespace sales::variants
