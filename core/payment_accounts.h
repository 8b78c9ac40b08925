#pragma once
// The accounts that bills post card, cheque and other payments to: the bank
// accounts of ActDef2, kept per date from which they apply, and the account
// of ActDef3 kind 1 for gift vouchers, CLP and other payments. Readers on
// cnMst for the billing screens; 0 when nothing is set.

#include <QDate>

namespace core {

// The bank account for card payments (CrdActId1) and for cheques
// (CrdActId2) of a bill dated on the date: the row with the latest CrdDate
// on or before it (of equal dates the last added).
qint32 CardBankAccountAt(qint16 newId, const QDate& billDate);
qint32 ChequeBankAccountAt(qint16 newId, const QDate& billDate);

// The account for gift-voucher, CLP and other payments.
qint32 OtherPayAccount(qint16 newId);

}  // namespace core
