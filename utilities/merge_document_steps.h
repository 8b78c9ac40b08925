#pragma once
// The document steps of a merge. Each reads its source documents with their
// lines in one ordered query and writes them, under new keys but with their
// own numbers, prefixes and dates, in one transaction of the destination
// year; a failing statement shows the step's box, undoes the step and the
// step counts 0. A document the open year already holds (same kind, number
// and prefix) is skipped whole; one whose party or product has no
// destination namesake is not merged and the log names it.

#include <QtGlobal>

#include "utilities/merge_transactions.h"

namespace utilities {

// Sales, purchases and their returns: header, lines, stock movement,
// posting, the party's bill-wise item, two link rows; their codes are
// registered after the commit.
qint64 ImpTradeDocs(MergeSession& s, const DocStepInput& input);
// Delivery challans and goods received notes: header, lines, stock movement
// and one link row.
qint64 ImpStockDocs(MergeSession& s, const DocStepInput& input);
// Quotations: header, lines and terms.
qint64 ImpQuotations(MergeSession& s, const DocStepInput& input);

// Receipts, payments, journals and notes: the posting with its lines,
// personal-account rows and bill-wise items.
qint64 ImpVouchers(MergeSession& s, const DocStepInput& input);
// Cash deposits and withdrawals: the posting with its lines on the cash
// account; a deposit's denominations.
qint64 ImpCashDeposits(MergeSession& s, const DocStepInput& input);
qint64 ImpCashWithdrawals(MergeSession& s, const DocStepInput& input);

}  // namespace utilities
