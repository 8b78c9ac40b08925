// The return window's footer: quantity, gross, the customer's saving, the
// four charges as rate and value, net, rounded net and the money to give
// back or still due. The arithmetic is the counter bill's (sales::CalTotal),
// without goods returned against it.

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "sales/bill_totals.h"
#include "sales/returns/FrmRFS.h"

namespace sales::returns {

void FrmRFS::CalcTotalRFs() {
    TotalsInput in;
    in.lines = doc_.lines;
    readFooterInto(in);
    in.docId = kReturnDocId;
    in.newId = core::ctx().intNewId;

    const BillTotalsText t = sales::CalTotal(in);
    dblTotal_ = core::NumVal(t.gross);
    showTotals(t);
}

}  // namespace sales::returns
