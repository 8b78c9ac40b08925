#pragma once
// The accounts side of a return the window saves on its own: the party side
// of its header by how the goods are paid back, and the customer's ledger
// account that takes the part paid back by cheque or left on account. The
// posting itself is the counter document's (sales/bill_posting).

#include <QString>

#include "platform/db.h"
#include "sales/returns/return_scratch.h"

namespace sales::returns {

// The customer a return is for: the party text less its "(CUST)" ending,
// its code (TxtParty) and its contact.
struct ReturnParty {
    QString name;
    QString code;
    qint32 cntId = 0;
};

// The contact's ledger account; 0 when it has none.
qint32 ContactAccount(qint32 cntId, platform::db::Result* result);

// What EnsureReturnAct did, so that it can be undone.
struct EnsuredAccount {
    qint32 actId = 0;
    bool added = false;     // the account was made for the party
    qint32 contactHad = 0;  // the contact's account before
};

// The account of the party's name (trimmed, in capitals) of the company, or
// a new one of that name in group 4, type "3", carrying the party's code;
// the contact then points to it. Both are stored, each in a transaction of
// its own, before any document uses the account. A failed step leaves
// nothing and gives actId 0 with the error.
EnsuredAccount EnsureReturnAct(const ReturnParty& party, qint16 newId, qint16 oldId,
                               platform::db::Result* result);
// Takes back what EnsureReturnAct did for a return that did not stand.
platform::db::Result UndoReturnAct(const ReturnParty& party, const EnsuredAccount& ensured);

}  // namespace sales::returns
