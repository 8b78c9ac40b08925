#pragma once
// "Ledger": a ledger run listed on screen, one line per row with its
// narration and cheque on lines of their own, then the period and grand
// totals. A click, or Enter, on a line opens the document behind it. The
// window keeps the rows it read when it opened, also after its report screen
// has made a new run; it is one shared instance.
#include "accounts/ledgers/LedgerListWindow.h"

namespace accounts::ledgers {

class frmLedger : public LedgerListWindow {
    Q_OBJECT

  public:
    explicit frmLedger(const LedgerSource& source, QWidget* parent = nullptr);

    // Shows the run of the source; an open window is only brought forward.
    static frmLedger* ShowFor(const LedgerSource& source);
    static frmLedger* Instance();
    // The window for the screen registry: the source ShowFor is opening.
    static QWidget* Create();

  private:
    void fill(const LedgerSource& source);
    void addRow(const LedgerRow& row);
    void addDetailLine(const QString& particulars);
    void addTotalLine(const QString& caption, double dr, double cr);
};

}  // namespace accounts::ledgers
