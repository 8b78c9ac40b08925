#pragma once
// The conversion's own label print: one row of the work database's label
// table per pack of each line (its product, MRP and retail code), printed
// through "RptPrdLbl.rpt". The window prints its labels through the label
// window instead; this routine is kept for a caller that wants every pack
// labelled without a choice.

#include "platform/db.h"

namespace stock::conversion {

// Empties TblPrintLbl, then adds a row for every pack of every line of the
// document (the line's Qty to the nearest whole number, a half to the even
// one; none for 0 or less), each in its own transaction of the work database.
platform::db::Result WriteConvLblRows(qint32 spId);

// Writes the rows and runs "RptPrdLbl.rpt" of the program folder on the
// company masters and the work database; a failure is shown.
bool FillConvLblRows(qint32 spId);

}  // namespace stock::conversion
