#pragma once
// Whether an account may be deleted: no year of the company has a document,
// posting, stock movement or lending naming it, and no default account,
// purchase source or party rate of the masters names it.

#include <QString>

namespace account_masters {

struct PostingCheck {
    enum Verdict { Free, Posted, YearMissing, Unreadable };
    Verdict verdict = Free;
    QString dbName;  // the year file that is missing or could not be read
    bool mayDelete() const { return verdict == Free; }
};

// Looks through every year file of the company (OldMst.DbName), each on a
// connection of its own, then the masters. A table a year lacks counts as
// empty.
PostingCheck CheckAccountPostings(qint32 actId, qint16 newId);

}  // namespace account_masters
