#pragma once
// What the two point-of-sale screens hand the counter's save: the rules of
// their bills (sales::SaveBill writes them; there is no second save), the
// checks before it, and the customer a bill is saved for.

#include <QString>

#include "platform/db.h"
#include "sales/bill_save.h"
#include "sales/counter_settings.h"
#include "sales/variants/pos_modes.h"

namespace sales::variants {

// The rules of a window's bills: the point-of-sale accounts, stock party
// and posting; batch rows under code style "2"; general rate rows by the
// company's option on the POS screen, never on the common window, whose
// cheque goes to the cheque bank account without a bill-wise record.
SaveRules PosSaveRules(PosWindow window, const CounterSettings& settings);

// The bill's LinkId, which its screen writes as 0 (no return is linked to
// the bill) and the counter's save leaves unwritten. Run inside the bill's
// transaction.
platform::db::Result ZeroUnwrittenColumns(qint32 spId);

// The checks of a point-of-sale bill: the party when Credit is chosen, the
// receipt accounts, the number, at least one line, each line's amount, the
// gross and the net.
BillChecks PosBillChecks(bool creditChosen, qint32 partyTagId);

// The customer's name in the party box: the text without the "(CUST)" that
// ends a customer's item, trimmed.
QString PosCustomerName(const QString& partyText);

// The contact a bill is saved for: the one the party box was set to (by its
// code or its item) while it still exists; else the company's contact whose
// name, as the customer master stores it (first, middle and last names
// between single blanks), is the party's name; 0 when none.
qint32 FindCustomerContact(qint32 chosenCntId, const QString& partyText,
                           platform::db::Result* result = nullptr);

// The customer's ledger account for the customer's line of the posting
// (SetCustAct): the company's account of the name, else a new one of group
// 4 (id 31 or more, its own transaction of the masters connection) with the
// customer's code; the contact is linked to it in one transaction of the
// contacts connection. The POS screen names accounts in capitals, the common
// window as typed. A failed write gives 0 with the error.
struct CustomerAccount {
    qint32 cntId = 0;
    QString name;
    QString code;
    bool capitals = true;
};
qint32 SetCustAct(const CustomerAccount& customer, platform::db::Result* result = nullptr);

}  // namespace sales::variants
