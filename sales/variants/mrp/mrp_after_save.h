#pragma once
// What an MRP bill owes beside its own rows, inside its year transaction:
// the customer's current category by the sales of the year (a row of the
// year file, written there), and the bill's points row of the contacts
// database (points earned, and the points spent as its CLP payment taken
// from the balance), recorded as pending work that core/pending_writes does
// after the commit and finishes at the next open when the program stopped.

#include <QDate>
#include <QString>

#include "core/pending_writes.h"
#include "platform/db.h"

namespace sales::mrp {

struct MrpPointsRow {
    qint32 spId = 0, cntId = 0;
    QString docPref;
    qint64 docNo = 0;
    QDate date;
    double billAmt = 0;  // the rounded net
    double earned = 0;   // the bill's points
    double clp = 0;      // the payment by points, in rupees
};

// The points a CLP payment spends: the payment over the money value of one
// point under the points scheme of the date; 0 when no scheme values them.
double PointsSpent(double clp, const QDate& date, platform::db::Result* result = nullptr);

// The bill's row of SchmPnt added to the pending work: set for the bill's
// key when the bill earns or spends points, removed when it does neither; a
// saved bill keeps its row's key. Fails only when the points spent cannot
// be valued.
platform::db::Result RecordPoints(core::pending::Pending& pending, const MrpPointsRow& row,
                                  qint16 newId, qint16 oldId);

// The customer's row of CNTCatCur (year database), in the caller's year
// transaction: the category for the year's sales, the date of the
// customer's latest counter bill, credit invoice or counter return (today
// when none) and the sales.
platform::db::Result SaveCustCategory(qint32 cntId, qint16 newId, qint16 oldId);

}  // namespace sales::mrp
