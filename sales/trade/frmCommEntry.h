#pragma once
// "Comission Entry": the commission paid on counter cash bills on one date,
// one grid row per bill; Save posts each entry as a cash payment voucher
// (commission.h), Print prints the voucher of the current row, Report
// shows the commission report of a period.

#include <QList>
#include <QWidget>

#include "sales/trade/commission.h"

class QDateEdit;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace platform {
class FlexGrid;
class GridCellEditor;
}  // namespace platform

namespace sales::trade {

class frmCommEntry : public QWidget {
    Q_OBJECT

  public:
    explicit frmCommEntry(QWidget* parent = nullptr);

    QDateEdit* dtpDate = nullptr;
    platform::FlexGrid* fg = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;
    QLabel* lblTotComm = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* mnuRpt = nullptr;
    QPushButton* cmdClose = nullptr;

    void ShowCommDate(const QDate& date);
    void SaveDoc();
    void cmdPrint_Click();
    // The CommEntIds of saved entries removed from the grid, deleted at the
    // next save.
    const QList<qint32>& RemovedIds() const { return arrDelCommIds; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void Form_Load();
    bool fg_KeyPress(QKeyEvent* key);
    void fg_RowEntered(int row, int previousRow);
    void fg_Leave();
    void txtGrid_Enter();
    bool CheckColumn(int col, const QString& text);
    bool CheckBill(const QString& text);
    void ClearBill();
    bool CheckCommission(const QString& text);
    bool CheckRow(int row);
    void RemoveRow(int row);
    void AddEntryRow();
    void ShowTotal();
    void SetPrintEnabled();
    QList<CommissionRow> RowsOfGrid() const;
    void cmdClose_Click();

    QList<qint32> arrDelCommIds;
    bool blnKeyEnter = false;  // Enter committed the open editor
    bool restoring_ = false;   // the cursor is put back or rows are moved
    bool showing_ = false;     // the date is set by ShowCommDate
};

}  // namespace sales::trade
