#pragma once
// The printed ledger: a page of a ledger run as fixed-width text for a
// dot-matrix printer, and as drawn on a printer in window mode. Both show the
// company heading (page 1) or the short heading, the column header, one line
// per row with its narration and cheque, the page totals and, on the last
// page, the period and grand totals of the whole printing.
#include <QDate>
#include <QString>
#include <QVector>
#include <functional>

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
    QString title = QStringLiteral("Ledger of ");  // stands before the account's name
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

// The pieces every ledger print shares.
// The company heading (with its address on page 1), the title and the period.
void WriteLedgerTextHeading(platform::TextPrintFile& file, const LedgerHeading& heading, int page,
                            int pageCount);
void DrawLedgerWindowHeading(platform::WindowPrinter& printer, const LedgerHeading& heading,
                             int page, int pageCount);
// A row's date as the prints show it ("dd/MM/yy" unless told; empty for a
// voucher's lines).
QString ShortDate(const LedgerRow& row, const QString& format = QStringLiteral("dd/MM/yy"));
// The text column header: the rules, and the date, number, type and
// particulars columns followed by the print's amount columns.
void WriteTextColumnHeader(platform::TextPrintFile& file, const QString& amountColumns);
// The date, number, type and particulars of a row's text line.
QString TextRowLead(const LedgerRow& row, const QString& dateFormat = QStringLiteral("dd/MM/yy"));
// The narration in pieces of 42 and the cheque, each on a line of its own.
void WriteTextNotes(platform::TextPrintFile& file, const LedgerRow& row);
// The page totals (labels right in pageLabelWidth) and on the last page the
// period and grand totals (labels right in runLabelWidth); the page's
// totals are added to the run's.
// runDebitWidth: the width of the run's debit totals.
void WriteLedgerTextFoot(platform::TextPrintFile& file, LedgerPrintTotals& totals, bool lastPage,
                         int pageLabelWidth, int runLabelWidth, int runDebitWidth = 13);
// The ledger's text column header, and a row's line with its notes, the
// date written in dateFormat.
void WriteLedgerColumnHeader(platform::TextPrintFile& file);
void WriteLedgerTextRow(platform::TextPrintFile& file, const LedgerRow& row,
                        const QString& dateFormat = QStringLiteral("dd/MM/yy"));
// Draws the text at x on the line starting at y; the current point goes to
// the start of the next line.
void PrintAt(platform::WindowPrinter& printer, double x, double y, const QString& text);
// A new sheet with the column header when the next lines would not fit.
void KeepRoomForLines(platform::WindowPrinter& printer, int lines,
                      const std::function<void(platform::WindowPrinter&)>& columnHeader);
// The window-mode column header: the headings in bold between two rules.
void DrawWindowColumnHeader(platform::WindowPrinter& printer, const QString& headings);
// The ledger's window-mode column header, and a row's line with its notes,
// each note line and the row followed by the page-break test.
void DrawLedgerColumnHeader(platform::WindowPrinter& printer);
void DrawLedgerWindowRow(platform::WindowPrinter& printer, const LedgerRow& row,
                         const std::function<void()>& pageBreakTest);
// An amount as the prints show it: nothing for 0, else with two decimals.
QString PrintAmount(double value);

// The narration as it prints: line breaks as blanks, in pieces of 42.
QStringList NarrationPieces(QString narration);

}  // namespace accounts::ledgers
