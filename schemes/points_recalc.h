#pragma once
// The points recalculation of the scheme explorer's "ReCalculate Points ..."
// button: the loyalty points of the counter cash bills (135) of
// the working company and year dated within a range, rebuilt under every
// points scheme active on each bill's date.

#include <QDate>
#include <functional>

#include "platform/db.h"

namespace schemes {

// Told before each bill: the bill's number in the run (from 1) and the
// number of bills, for the explorer's progress bar. A range without bills
// never calls it.
using PointsProgress = std::function<void(int value, int maximum)>;

// Rebuilds the points of the cash bills dated from the first to the last
// day, both inclusive: each line's points (GetLinePoints of its Rate x Qty -
// Disc1Val, rounded to two decimals) go into its SPDet.Disc2Rate; the bill's
// points (GetBillPoints of its posted amount plus its lines' points, rounded
// to two decimals) into its one SchmPnt row, made when missing and deleted
// when the points come to 0. Runs in one transaction of cnYear and one of
// cnCnt (committed in that order: contacts first), reading the schemes on
// cnSet and the products on cnMst. A failed statement rolls both back and
// is reported ("(ReCalculate Points): " with the error, "Informative
// message"); the result is that error, or success.
platform::db::Result ReCalculatePoints(const QDate& firstDay, const QDate& lastDay,
                                       const PointsProgress& progress = {});

}  // namespace schemes
