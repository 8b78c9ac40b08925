#pragma once
// The steps of a journal voucher's save and delete beyond the rows every
// voucher writes: the bill-wise records of its header party and of its line
// parties as they follow an edit (a changed side or account first removes
// what the voucher kept on the parties it no longer posts that way), and the
// sales bill the voucher is tied to, whose surcharge or link follows the
// voucher. Each runs inside the save's or the delete's open transaction.

#include <QtGlobal>

#include "accounts/voucher_document.h"
#include "accounts/voucher_profile.h"
#include "masters/accounts/bill_wise.h"
#include "platform/db.h"

namespace accounts {

// The voucher on one party, posted on ownSide, as the bill-wise records
// name it.
account_masters::BillAdjDocument BillWiseDocument(const VoucherProfile& profile,
                                                  const VoucherDocument& doc, qint32 party,
                                                  double amt, const QString& ownSide);

// The header and line parties of a journal through the adjustment dialog;
// `stored` is the voucher as it stood before an edit (nullptr for a new one).
// The profile is the one sided as the voucher is saved now.
platform::db::Result AdjustJournalParties(const VoucherProfile& profile, const VoucherDocument& doc,
                                          const VoucherDocument* stored);
// The records of the stored header party go with the voucher.
platform::db::Result RemoveHeaderRecords(const VoucherProfile& profile,
                                         const VoucherDocument& shown, qint32 storedActId);

// The tied bill's surcharge follows the voucher's total: link kind 3 its rate
// (the total as a percentage of the bill's base), 4 its value. A bill whose
// base is not above 0 keeps what it has.
platform::db::Result KeepBillInStep(const VoucherDocument& doc, qint32 spId);
// The voucher goes: the bill's surcharge (kinds 3, 4) or its link (5) is
// cleared.
platform::db::Result ReleaseBill(qint32 linkKind, qint32 spId);

// The link kinds of a journal tied to a sales bill.
inline constexpr qint32 kSurchargeRate = 3;
inline constexpr qint32 kSurchargeValue = 4;
inline constexpr qint32 kBillLink = 5;

}  // namespace accounts
