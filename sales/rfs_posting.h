#pragma once
// Goods a customer brought back with a bill: the return window records them
// as a scratch return (SPT, SPDetT of the work database); the bill's save
// posts them, inside the bill's own transaction, as a counter sales return
// (DocId 142) linked to the bill both ways, with its lines, stock movement,
// batch rows, accounts posting and link rows. A failure leaves neither the
// bill nor the return, and the scratch rows stay for another try.

#include <QDate>
#include <QString>

#include "platform/db.h"
#include "sales/bill_posting.h"

namespace sales {

struct ReturnToPost {
    qint32 scratchId = 0;       // SPT.SPId
    qint32 billSpId = 0;        // the bill just written
    bool billNew = true;        // a new bill gets a new return
    qint32 linkedReturnId = 0;  // the return an edited bill already has
    QDate billDate;
    double returnAmt = 0;  // the returned amount the window showed
    QString codeStyle;     // "2": batch rows are written
};

struct PostedReturn {
    qint32 spId = 0, sf1Id = 0, file1Id = 0;
    qint64 mdl1Id = 0, mdl2Id = 0;
    QString docPref;
    qint64 docNo = 0;
};

// Posts the scratch return in the year connection's open transaction; the
// stage reached goes to *stage (1 header, 2 stock header, 3 a line, 4 its
// batch row, 5 its stock line, 6 posting, 7 accounts link, 9 stock link and
// the links both ways).
platform::db::Result PostRFS(const ReturnToPost& in, BillWiseStep& billWise, PostedReturn* out,
                             int* stage);

}  // namespace sales
