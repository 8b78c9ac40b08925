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
class WindowPrinter;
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

// The window print of one account: every row of its run drawn from the top
// margin down, a new sheet when the next lines would reach the bottom margin
// (more room kept on the text print's last page), each sheet with its
// heading, column header and page totals, the last with the period total
// and the closing balance. Margins in twips.
struct MultiLedgerWindow {
    LedgerHeading heading;
    double topMargin = 360;
    double bottomMargin = 360;
    int highestPage = 1;  // of the text print
    double closingBalance = 0;
};
void DrawMultiLedgerWindow(platform::WindowPrinter& printer, const MultiLedgerWindow& print,
                           const QVector<LedgerRow>& rows);

}  // namespace accounts::ledgers
