/*
 * Decides whether a kind of bill checks its stock and whether one quantity may go out, asking the
 * user when the option is 2.
 */
#include "sales/stock_issue.h"

#include "platform/msgbox.h"
#include "sales/line_amount.h"

namespace sales {

using platform::MsgBox;

bool IssueChecksStock(int negStk, int docId) {
    if (negStk <= 0) return false;
    for (int issuing : {135, 141, 196, 10, 82})
        if (docId == issuing) return true;
    return false;
}

bool StockAllowsIssue(double qty, double stock, int negStk, const QString& title) {
    // A quantity equal to the stock passes: 5 against 5 shows no box, 6 against 5 does under
    // options 1 and 2.
    if (qty <= stock) return true;
    const QString text =
        QStringLiteral("The quantity you are saling is more than the balance quantity ") +
        PlainNumber(stock);
    if (negStk == 1) {
        MsgBox(text, platform::vbExclamation, title);
        return false;
    }
    if (negStk == 2)
        return MsgBox(text + QStringLiteral("\r\rDo you want to issue."),
                      platform::vbQuestion + platform::vbYesNo, title) == platform::vbYes;
    return true;
}

}  // namespace sales
