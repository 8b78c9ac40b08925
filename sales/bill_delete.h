#pragma once
// Deleting a saved counter bill with everything saved with it: its lines,
// pack quantities, batch entries, stock movement, posting, link rows and
// salesman incentives, the sales return posted with it (its lines, pack
// quantities, stock movement, posting and links), and a credit party's
// bill-wise records, in one transaction of the year database. A failure
// anywhere leaves every table as it was.

#include <QDate>
#include <QString>

#include "platform/db.h"
#include "sales/bill_display.h"

namespace sales {

// The shown bill as the deletion needs it.
struct BillToDelete {
    qint32 spId = 0;
    qint16 docId = 0;
    QString docPref;
    qint64 docNo = 0;
    QDate docDate;
    QDate dueDate;
    qint32 partyActId = 0;     // the bill's party account
    double net = 0;            // the rounded net shown
    PostingIds own;            // the return's are read from its link
    bool incentives = true;    // the bill's salesman incentive rows go with it
    bool linkedReturn = true;  // the return posted with the bill goes with it
};

// Whether commission was entered for the bill (it may then not be deleted).
bool ChkCommGiven(qint32 spId, platform::db::Result* result = nullptr);

platform::db::Result DelDoc(const BillToDelete& bill);

// One saved document's rows: its lines, pack quantities, batch entries,
// stock movement, posting and link rows, inside the caller's transaction of
// the year database.
platform::db::Result DeleteDocumentRows(qint32 spId, const PostingIds& ids);

}  // namespace sales
