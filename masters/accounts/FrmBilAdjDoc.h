#pragma once
// The bill-wise adjustment dialog: the amount of one document on one party
// set against the party's open items of the opposite side. Billing,
// purchase and voucher screens and the database utilities drive its one
// shared instance inside their own transaction: PopGrid fills it (or removes
// the document's records), then they show it, or press its buttons, tick
// ChZero or call SaveNegative without showing it, and read lblTotal and
// lblAdjBy. Its save nests in the caller's transaction, whose commit or
// rollback decides.

#include <QDialog>
#include <QList>
#include <functional>

#include "masters/accounts/bill_adj_rows.h"
#include "masters/accounts/bill_wise.h"
#include "platform/db.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class FlexGrid;
class GridCellEditor;
}  // namespace platform

namespace account_masters {

class FrmBilAdjDoc : public QDialog {
    Q_OBJECT
  public:
    explicit FrmBilAdjDoc(QWidget* parent = nullptr);

    // The shared instance, loaded on first use; Unload() drops it, so that
    // the next use starts afresh.
    static FrmBilAdjDoc* Instance();
    static void Unload();
    static bool IsLoaded();
    // While kept loaded (a save with several parties, as a voucher's), a
    // save of the dialog hides it instead of unloading it, and the next
    // PopGrid starts from a new dialog's state; the caller unloads it at
    // the end.
    static void KeepLoaded(bool keep);

    // Keeps the document and, by Stts, loads it as a new document ("1"), as
    // an edited one ("2"), or removes its records ("3"); any other status
    // only keeps it. VXMst is accepted and not used. Failures of a new load
    // and of the removal come back unreported; an edit load reports its own.
    platform::db::Result PopGrid(const QString& VXMst, const BillAdjDocument& doc,
                                 const QString& Stts);
    // Cuts what other documents adjusted against the document (kept by the
    // last PopGrid "2") down to its amount. Failures come back unreported.
    platform::db::Result SaveNegative();
    // Shows rows a caller has loaded already, as PopGrid would have.
    void ShowRows(const BillAdjRows& rows);
    // Tells the user that an edited document's adjustments could not be
    // read.
    static void TellEditLoadFailed(const platform::db::Result& read);

    // Shows the dialog modally (or hands it to the installed responder).
    int ShowModal();
    // Whoever plays the user instead of the modal window (tests): it gets
    // the filled dialog and types, ticks or presses as a user would. An
    // empty function restores the window.
    using Responder = std::function<void(FrmBilAdjDoc&)>;
    static void setResponder(Responder responder);

    void CmdSaveClose_Click();
    void CmdAdjust_Click();
    void ChZero_Click();

    QLabel* lblAcc = nullptr;
    QLabel* lblAccount = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* lblAdjBy = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblAdjust = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblUnAdjust = nullptr;
    QLabel* lblPreAmt = nullptr;
    platform::FlexGrid* Fg = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;
    QPushButton* CmdAdjust = nullptr;
    QCheckBox* ChZero = nullptr;
    QPushButton* CmdSaveClose = nullptr;

    // Closing the window: nothing is written and the dialog unloads.
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();
    void ClearForNextDocument();
    void buildControls();
    void buildFrame();
    void showLoaded();
    void CalcAdjTotals();
    void SaveDocAdj();
    void txtGrid_Enter();
    bool Fg_KeyPress(QKeyEvent* key);
    void showRows(const QList<AdjRow>& rows);
    void showAdjusted();
    void focusGridRow(int row);
    void closeAfterSave();

    // What the grid and the totals show; every edit goes through it.
    BillAdjRows rows_;
};

}  // namespace account_masters
