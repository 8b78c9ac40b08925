#pragma once
// The trial balance as fixed-width text for a dot-matrix printer: a company
// heading on the first page and a short one on the others, one heading line
// per group, its accounts and its total, the grand totals, and a footer with
// the page number under every page. Every page, the last included, has the
// page length's lines and the three lines of the footer.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include "accounts/final/text_pages.h"
#include "accounts/final/trial_balance_rows.h"

namespace accounts::final_accounts {

using TrialBalanceHeading = PrintHeading;

// The pages of the print, each a list of lines (footer included); none for a
// run without lines.
QVector<QStringList> TrialBalanceTextPages(const QVector<TrialBalanceLine>& lines,
                                           const TrialBalanceHeading& heading, int pageLines);

}  // namespace accounts::final_accounts
