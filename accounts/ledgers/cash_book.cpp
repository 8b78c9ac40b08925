/*
 * Lays a run out in one forward pass whose state is a period key and a carried balance, both taken
 * from dated rows only.
 */
#include "accounts/ledgers/cash_book.h"

#include <QString>
#include <cmath>

namespace accounts::ledgers {

namespace {

QString PeriodKey(const LedgerRow& row, CashPeriod period) {
    return row.docDate.toString(period == CashPeriod::Daily ? QStringLiteral("yyyyMMdd")
                                                            : QStringLiteral("yyyyMM"));
}

// A balance of -250 becomes {0, 250}; zero gives two zero parts.
CarriedBalance Carried(double balance) {
    if (balance < 0) return {0, std::fabs(balance)};
    return {balance, 0};
}

}  // namespace

QVector<CashBookLine> CashBookLines(const QVector<LedgerRow>& rows, CashPeriod period) {
    QVector<CashBookLine> lines;
    QString key;
    CarriedBalance carried;
    for (int i = 0; i < rows.size(); ++i) {
        const LedgerRow& row = rows[i];
        const bool dated = row.docDate.isValid();
        // Row 0 leaves the key empty, so without i >= 2 a dated row 1 would look like a new
        // period.
        if (dated && i >= 2 && PeriodKey(row, period) != key) {
            lines.append({CashBookLine::Closing, nullptr, carried});
            lines.append({CashBookLine::Blank, nullptr, {}});
            lines.append({CashBookLine::Opening, nullptr, carried});
        }
        lines.append({CashBookLine::Row, &row, {}});
        // A voucher's detail rows are built without a date or running balance; taking theirs would
        // reset the carried balance to zero.
        if (!dated) continue;
        carried = Carried(row.balAmt);
        if (i > 0) key = PeriodKey(row, period);
    }
    lines.append({CashBookLine::FinalClosing, nullptr, carried});
    return lines;
}

}  // namespace accounts::ledgers
