#pragma once
// The accounts posting of a purchase: one File1 header crediting the party
// (the cash account 1 for a cash purchase) with the net, and its File2 lines
// on the other side: the purchase account, and on their own accounts the
// discount, tax, add-other and less-other amounts and the rounding. A line
// carries its role in ChqNo ("" purchase, "6" discount, "7" tax, "8"
// add-other, "9" less-other, "17" rounding), so that a later save of the
// same purchase finds and rewrites it. Written inside the caller's year
// transaction; a failure is returned without a box, for the save to end on.

#include <QDate>
#include <QString>

#include "platform/db.h"

namespace purchase {

// What the purchase hands to its posting.
struct PurPostingInput {
    qint32 spId = 0;
    QString docPref;
    qint32 docNo = 0;
    QDate docDate;
    qint32 partyId = 0;   // the cash account 1 for a cash purchase
    double net = 0;       // the document's net, rounding included
    double rounding = 0;  // the rounding difference of the net
    double discVal = 0;   // the document's own discount, tax and charges
    double taxVal = 0;
    double addOthVal = 0;
    double lessOthVal = 0;
    double lineDiscSum = 0;  // the sums of the lines' discount and tax values
    double lineTaxSum = 0;
    qint32 addOthActId = 0;   // the account chosen under "Add Other", 0 for none
    qint32 lessOthActId = 0;  // the account chosen under "Less Other", 0 for none
    qint16 docId = 134;       // the document type the header and the tax-account definition name
    // The purchase voucher's posting: each footer amount (discount, tax, add
    // other, less other) goes to the account the document type's tax-account
    // definition gives it; the lines' own discounts and taxes stay in the
    // gross.
    bool footerAccounts = false;
    bool zeroChargeCode = false;  // see ChargeAccountsCode
};

// The lines of a posting: an account of 0 is not set, and its amount stays
// inside the purchase line.
struct PurPostingLines {
    double purchase = 0;
    double disc = 0, tax = 0, addOth = 0, lessOth = 0;
    double rounding = 0;  // signed
    qint32 discActId = 0, taxActId = 0, addOthActId = 0, lessOthActId = 0;

    bool anyAccount() const {
        return discActId > 0 || taxActId > 0 || addOthActId > 0 || lessOthActId > 0;
    }
};

// The tax-account definition of the company, year and document kind in force
// at the date (its latest TaxSet1 row on or before it); 0 when none.
qint32 TaxSettingsId(qint16 newId, qint16 oldId, qint16 docId, const QDate& date,
                     platform::db::Result* result = nullptr);

// The accounts and amounts of the purchase's lines: the discount and tax go
// to the accounts of the tax settings in force at the document date, the
// charges to the accounts chosen for them, each only when its amount is
// above 0. The purchase line takes the net less what went to an account of
// its own, and gives up the rounding exactly when a rounding line is
// written, so that the posting always balances.
platform::db::Result PurPostingLinesOf(const PurPostingInput& input, PurPostingLines* lines);

// The code of the two charge accounts kept in SP.TPTName: the less-other
// account in five digits, then the add-other account in five digits, "00000"
// for a side without one; when neither is chosen the empty text, or with
// `zerosForNone` ten zeros. An account whose id has more than five digits
// cannot be kept in the code and is written as "00000", never cut into
// another account's id.
QString ChargeAccountsCode(qint32 lessOthActId, qint32 addOthActId, bool zerosForNone = false);

// Writes the File2 lines of a header: each line found by its tag is
// rewritten while its account is set and deleted when not; a line whose
// account is set and that is missing is added; the purchase line always.
platform::db::Result PostPurFile2(qint32 file1Id, const PurPostingLines& lines);

// The whole posting: the header found by *file1Id (added when 0 or missing,
// with the document's prefix and number; an edit keeps those of the first
// save), its lines, and the header's id and the charge-account code on the
// purchase's SP row. *file1Id is the header's id afterwards. A posting
// whose two sides differ is refused (core::CheckPostingBalance).
platform::db::Result PostPurchase(const PurPostingInput& input, qint32* file1Id);

}  // namespace purchase
