#pragma once
// The stock check of the bill screens that issue goods: by the company's
// option (NewRes1 position 8: 1 refuse, 2 ask, else allow) a quantity going
// out beyond the balance is refused or asked about. Returns and transfers
// in take goods and check nothing.

#include <QString>

namespace sales {

inline const QString kStockShortTitle = QStringLiteral("Saling quantity is more than stock");

// Whether a bill of the kind checks its stock under the option.
bool IssueChecksStock(int negStk, int docId);

// A quantity beyond the stock: "The quantity you are saling is more than the
// balance quantity " and the stock, refused (option 1) or asked (2) in a box
// of the title; true when it may go out.
bool StockAllowsIssue(double qty, double stock, int negStk, const QString& title);

}  // namespace sales
