#pragma once
// A retail code typed or scanned into a return line: the length its code
// style asks, a code already on a line above (one more of it), and the line
// filled from the code's batch, its scheme discount and its tax. The
// look-ups are the counter's (sales/scan_lookup, sales/product_fill).

#include <QList>
#include <QString>

#include "sales/bill_document.h"
#include "sales/product_fill.h"
#include "sales/return_commits.h"

namespace sales::returns {

// Style "1" wants 14 characters, style "4" 7 (the text as typed).
Refusal CodeLengthRefusal(const QString& typed, const QString& codeStyle);

// The index of the first line before `before` whose code is the typed one
// (blanks around and letter case aside); -1 for none.
int EarlierLineWithCode(const QList<BillLine>& lines, int before, const QString& code);

// One more of a line: quantity + 1, the discount value at the rate held,
// the rate by the new quantity, then the amounts.
void AddOneReturned(BillLine& line, int taxSys);

// The code's batch and what fills a line from it, or why it is refused
// ("There is no product with bar code!", "This product is not of this
// firm.").
struct CodeLookUp {
    Refusal refusal;
    BatchFill fill;
};
// anyFirm: a batch whose product was renamed since is taken all the same.
CodeLookUp LookUpReturnCode(const QString& code, const LineRequest& request,
                            platform::db::Result* result, bool anyFirm = false);

// The line filled from a batch (the code as typed). A fresh line's tax under
// tax picking 1 or 2 is on the value before its scheme discount; the next
// commit of a cell recomputes it on the value after.
// A bill's line (taxOnDiscounted) takes its tax on the value after the
// discount at once.
void WriteReturnFill(BillLine& line, const BatchFill& fill, const QString& code, int taxSys,
                     bool taxOnDiscounted = false);
// The same for a product without a batch: from the masters (the name and
// product id are the caller's).
void WriteReturnMasterFill(BillLine& line, const MasterFill& fill, int taxSys,
                           bool taxOnDiscounted = false);

}  // namespace sales::returns
