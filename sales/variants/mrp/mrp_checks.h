#pragma once
// The checks of an MRP bill before its save, in order, the first failure
// only: the customer, the accounts its payments post to, the number, the
// lines, the gross and net, the cheque's details and the payment panel's
// figures.

#include <QString>

#include "sales/variants/mrp/mrp_bill.h"

namespace sales::mrp {

// What the panel and the totals show beside the bill.
struct MrpSaveFigures {
    double gross = 0, net = 0, roundNet = 0;
    int carryMode = 0;
    double netPayable = 0, balance = 0, change = 0, returned = 0;
};

// Where a refusal sends the cursor.
enum class MrpFocus { None, Party, DocNo, Grid, ChequeNo, Card, Tender, AmtRet };

struct MrpRefusal {
    QString text, title;
    MrpFocus focus = MrpFocus::None;
    int line = -1;            // the refused line, from 0
    bool hidesPanel = false;  // a refusal of the lines or totals closes the panel
    bool refused() const { return !text.isEmpty(); }
};

// The first rule the bill breaks; none when it may be saved. The accounts
// are the company's at the bill date.
MrpRefusal CheckMrpBill(const MrpBill& bill, const MrpSaveFigures& figures, qint16 newId);

}  // namespace sales::mrp
