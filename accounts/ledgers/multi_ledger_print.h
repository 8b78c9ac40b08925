#pragma once
// The text print of one account of the multiple ledgers, for continuous
// stationery: the pages the build numbered, each with the top margin, its
// heading, the rows, the page totals and the bottom margin; the account's
// last page ends with the period and grand totals and is filled with empty
// lines up to the page length the build counted against.
#include <QVector>

#include "accounts/ledgers/ledger_pages.h"
#include "accounts/ledgers/ledger_print.h"
#include "accounts/ledgers/ledger_rows.h"

namespace platform {
class TextPrintFile;
}  // namespace platform

namespace accounts::ledgers {

struct MultiLedgerText {
    LedgerHeading heading;
    PageLayout layout;
    int endLines = 0;  // the lines the build had counted after the last row
};

// The highest page of the rows (0 for none).
int HighestPage(const QVector<LedgerRow>& rows);

// Writes the pages of the account's rows (its whole run) from fromPage on; a
// page without rows prints nothing. The totals of the last page sum the
// pages printed.
void WriteMultiLedgerText(platform::TextPrintFile& file, const MultiLedgerText& print,
                          const QVector<LedgerRow>& rows, int fromPage);

}  // namespace accounts::ledgers
