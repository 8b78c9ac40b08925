#pragma once
// How every reader lays a cash-book run out in days or months: the rows in
// the order written, and before a dated row of a new day (or month) the
// closing line "Closing Balance C/F", an empty line and the opening line
// "Opening Balance B/F" of the balance carried; after the last row a final
// closing line. The first posting after the opening row never opens a
// period. The list window and both prints read a run through this one rule.
#include <QVector>

#include "accounts/ledgers/ledger_rows.h"

namespace accounts::ledgers {

enum class CashPeriod { Daily, Monthly };

// A balance carried from one period to the next, split by its side.
struct CarriedBalance {
    double drPart = 0;
    double crPart = 0;
};

struct CashBookLine {
    enum Kind { Row, Closing, Blank, Opening, FinalClosing };
    Kind kind = Row;
    const LedgerRow* row = nullptr;  // the row of a Row line
    CarriedBalance balance;          // the balance of a closing or opening line
};

// The lines of the run's rows; the rows must outlive the lines.
QVector<CashBookLine> CashBookLines(const QVector<LedgerRow>& rows, CashPeriod period);

}  // namespace accounts::ledgers
