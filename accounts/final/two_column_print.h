#pragma once
// The profit and loss account ("PNL.txt") and the balance sheet ("BS.txt")
// as fixed-width text in 134 condensed columns: two halves of 67 columns
// per line, each a text of 50 and an amount of 15. The profit and loss
// account closes its trading part with the gross block and ends with the
// net block; the balance sheet ends with its column totals.
#include <QStringList>
#include <QVector>

#include "accounts/final/text_pages.h"
#include "accounts/final/two_column_run.h"

namespace accounts::final_accounts {

// The pages of the print, footers included; none for a run without rows.
// The heading's fromDate and asOn are the period.
QVector<QStringList> ProfitLossTextPages(const QVector<TwoColumnRow>& rows,
                                         const PrintHeading& heading, int pageLines);

// The heading's asOn is the sheet's date.
QVector<QStringList> BalanceSheetTextPages(const QVector<TwoColumnRow>& rows,
                                           const PrintHeading& heading, int pageLines);

}  // namespace accounts::final_accounts
