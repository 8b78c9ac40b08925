#pragma once
// "Cash Ledger": a cash-book run listed on screen by day or month, each
// period closed by "Closing Balance C/F" and the next opened by "Opening
// Balance B/F", ending with the final closing line and the period total. A
// click, or Enter, on a posting opens its document. One shared instance,
// which keeps the rows it read when it opened.
#include "accounts/ledgers/LedgerListWindow.h"
#include "accounts/ledgers/cash_book.h"

namespace accounts::ledgers {

struct CashBookSource : LedgerSource {
    CashPeriod period = CashPeriod::Daily;
};

class frmLedgerCash : public LedgerListWindow {
    Q_OBJECT

  public:
    explicit frmLedgerCash(const CashBookSource& source, QWidget* parent = nullptr);

    // Shows the run of the source; an open window is only brought forward.
    static frmLedgerCash* ShowFor(const CashBookSource& source);
    static frmLedgerCash* Instance();
    // The window for the screen registry: the source ShowFor is opening.
    static QWidget* Create();

  private:
    static constexpr int ColTrnId = ColCr + 1, ColDocId = ColCr + 2, ColMdlId = ColCr + 3;

    void DispCash(const CashBookSource& source);
    void addRow(const LedgerRow& row, bool first);
    void addNote(const QString& particulars);
    void addCarried(const QString& label, const QString& dateText, const QString& drText,
                    const QString& crText);
    void addTotal(const LedgerTotals& totals);
};

}  // namespace accounts::ledgers
