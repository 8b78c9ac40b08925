#pragma once
// A caller of the adjustment dialog as the billing, purchase and voucher
// screens and the database utilities call it: each sequence runs inside a
// transaction of its own on the year connection, which it commits when the
// sequence succeeded and rolls back otherwise.

#include "masters/accounts/bill_wise.h"
#include "platform/db.h"

namespace bill_wise_testing {

class BillAdjCaller {
  public:
    // A new document: when the party is adjustable, PopGrid "1" and the
    // dialog shown.
    platform::db::Result NewDocument(const account_masters::BillAdjDocument& doc);
    // An edited document: the old party's records removed when the party
    // changed; then PopGrid "2" and either the trimming (its amount is now
    // below what others adjusted against it) or the dialog shown.
    platform::db::Result EditedDocument(const account_masters::BillAdjDocument& before,
                                        const account_masters::BillAdjDocument& now);
    // A deleted document: PopGrid "3".
    platform::db::Result DeletedDocument(const account_masters::BillAdjDocument& doc);
    // An opening balance carried into the year (debit above 0), kept on
    // account without the window.
    platform::db::Result OpeningBalance(qint32 actId, double balance);
    // A saved document recalculated without the window: trimmed, or
    // adjusted from the top and saved.
    platform::db::Result Recalculate(const account_masters::BillAdjDocument& doc);

    // Whether the dialog was shown in the last sequence.
    bool shown = false;
};

}  // namespace bill_wise_testing
