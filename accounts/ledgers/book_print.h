#pragma once
// The printed cash and bank books. The cash book lays its rows out by day or
// month (cash_book.h) with its own columns, in text for a dot-matrix printer
// and drawn in window mode; the bank book prints in text as the account
// ledger does and in window mode with its own columns and foot. Window-mode
// pages break where the next line would pass the sheet and repeat the
// column header there.
#include <QVector>

#include "accounts/ledgers/cash_book.h"
#include "accounts/ledgers/ledger_print.h"
#include "accounts/ledgers/ledger_rows.h"

namespace accounts::ledgers {

// One page of a book run and how it is laid out.
struct BookPage {
    LedgerHeading heading;
    const QVector<LedgerRow>& rows;
    int page = 1;
    int pageCount = 1;
};

// The cash book's page: heading, columns, the lines of the reading rule and
// the foot (nothing for a page without rows).
void PrintCashText(platform::TextPrintFile& file, const BookPage& page, CashPeriod period,
                   LedgerPrintTotals& totals);
void PrintCashWin(platform::WindowPrinter& printer, const BookPage& page, CashPeriod period,
                  LedgerPrintTotals& totals);

// The bank book's window-mode page: the ledger's heading, then the column
// header and rows, then the foot.
void PrintBankWin(platform::WindowPrinter& printer, const BookPage& page,
                  LedgerPrintTotals& totals);
void PrintBankWinRows(platform::WindowPrinter& printer, const QVector<LedgerRow>& rows,
                      LedgerTotals& pageTotals);
// The page totals, and on the last page the period and grand totals; the
// page's totals are added to the run's.
void PrintBankWinFoot(platform::WindowPrinter& printer, LedgerPrintTotals& totals, bool lastPage);

// The texts of a carried balance: the closing line shows each part on the
// other side, the opening line on its own. Each is empty for a zero part.
QString CarriedText(double part, const QString& mark, const std::function<QString(double)>& format);

}  // namespace accounts::ledgers
