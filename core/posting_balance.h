#pragma once
// The last check of every accounts posting before its save commits: the
// header (File1) and its lines (File2) must give the same debit and credit
// to the paisa, and every amount must stand on an account that the masters
// still hold (one deleted while a document was on a screen). A posting that
// does not is refused with its box text, so the caller rolls the whole
// document back: the trial balance never moves off by what one document got
// wrong, and no amount is posted where no ledger or outstanding shows it.

#include <QMap>
#include <QString>
#include <functional>

#include "platform/db.h"

namespace core {

// The two sides of a posting in whole paise, what of them stands on no
// account (an account id of 0 or none), and what each account of it takes.
struct PostingSides {
    qint64 debit = 0;
    qint64 credit = 0;
    qint64 withoutAccount = 0;
    QMap<qint32, qint64> byAccount;  // account id -> paise on either side
    // An amount that is not finite or passes core::kLargestFigure: the sides
    // leave it out and the posting is refused.
    bool tooLarge = false;
    bool balanced() const { return debit == credit; }
};

// The header's amount and every line's amount added on their sides ("1"
// debit, "2" credit), each rounded to the paisa first.
PostingSides ReadPostingSides(qint32 file1Id, platform::db::Result* result);

// Success when every amount of the posting of file1Id is one a document may
// keep, it balances, and it posts nothing to no account nor to an account
// that has no ActMst row; otherwise a failure whose description is the box
// text ("The bill's accounts do not balance; it is not saved." with the two
// sums, or the amount that has no account, or stands on an account that no
// longer exists, and "Please select the party's account."). `document` names
// the posting as its screen does ("bill", "voucher"). Runs inside the
// caller's transaction.
platform::db::Result CheckPostingBalance(qint32 file1Id,
                                         const QString& document = QStringLiteral("bill"));

// Whether a save failed on the check above.
bool IsPostingRefused(const platform::db::DbError& error);
// Whether it failed because an amount stands on no account (a document whose
// party account was never chosen, or was deleted since), not because the
// sides differ.
bool IsPostingWithoutAccount(const platform::db::DbError& error);

// The refusal's box.
void TellPostingRefused(const platform::db::DbError& error);

// Tests only: called with the posting's header just before each check, so
// that a test can put a posting out of balance on purpose. An empty
// function removes it.
using BeforePostingCheck = std::function<void(qint32 file1Id)>;
void SetBeforePostingCheck(BeforePostingCheck hook);

}  // namespace core
