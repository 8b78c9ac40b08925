#pragma once
// The last check of every accounts posting before its save commits: the
// header (File1) and its lines (File2) must give the same debit and credit
// to the paisa. A posting that does not is refused with its two sums, so
// the caller rolls the whole document back and the trial balance never
// moves off by what one document got wrong.

#include <QString>
#include <functional>

#include "platform/db.h"

namespace core {

// The two sides of a posting in whole paise.
struct PostingSides {
    qint64 debit = 0;
    qint64 credit = 0;
    bool balanced() const { return debit == credit; }
};

// The header's amount and every line's amount added on their sides ("1"
// debit, "2" credit), each rounded to the paisa first.
PostingSides ReadPostingSides(qint32 file1Id, platform::db::Result* result);

// Success when the posting of file1Id balances; otherwise a failure whose
// description is the box text ("The bill's accounts do not balance; it is
// not saved." with the two sums). Runs inside the caller's transaction.
platform::db::Result CheckPostingBalance(qint32 file1Id);

// Whether a save failed on the check above.
bool IsPostingOutOfBalance(const platform::db::DbError& error);

// The refusal's box.
void TellPostingOutOfBalance(const platform::db::DbError& error);

// Tests only: called with the posting's header just before each check, so
// that a test can put a posting out of balance on purpose. An empty
// function removes it.
using BeforePostingCheck = std::function<void(qint32 file1Id)>;
void SetBeforePostingCheck(BeforePostingCheck hook);

}  // namespace core
