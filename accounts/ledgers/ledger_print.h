#pragma once
// The printed ledger: a page of a ledger run as fixed-width text for a
// dot-matrix printer, and as drawn on a printer in window mode. Both show the
// company heading (page 1) or the short heading, the column header, one line
// per row with its narration and cheque, the page totals and, on the last
// page, the period and grand totals of the whole printing.
#include <QDate>
#include <QString>
#include <QVector>

#include "accounts/ledgers/ledger_rows.h"

namespace platform {
class TextPrintFile;
class WindowPrinter;
}  // namespace platform

namespace accounts::ledgers {

// What the heading names besides the company (taken from the working
// context).
struct LedgerHeading {
    QString accountName;
    QDate fromDate;
    QDate toDate;
};

// The totals of one printing: those of the page being printed and those of
// all pages printed so far. A printing starts from zero.
struct LedgerPrintTotals {
    LedgerTotals page;
    LedgerTotals run;
};

// A page of rows (nothing for a page without rows).
void WriteLedgerTextPage(platform::TextPrintFile& file, const LedgerHeading& heading,
                         const QVector<LedgerRow>& rows, int page, int pageCount,
                         LedgerPrintTotals& totals);
void DrawLedgerWindowPage(platform::WindowPrinter& printer, const LedgerHeading& heading,
                          const QVector<LedgerRow>& rows, int page, int pageCount,
                          LedgerPrintTotals& totals);

// The narration as it prints: line breaks as blanks, in pieces of 42.
QStringList NarrationPieces(QString narration);

}  // namespace accounts::ledgers
