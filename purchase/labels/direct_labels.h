#pragma once
// The direct label print of a purchase-type document, without the label
// window: every line gets one label per whole unit of its quantity, printed
// through "RptPrdLbl.rpt" of the program folder with the company's name.

#include "platform/db.h"

namespace purchase {

// The labels of a line of this quantity: the nearest whole number (a half to
// the even one), none for 0 or less, at most 32767.
int DirectLabelCount(double qty);

// Empties the work database's TblPrintLbl, then writes one row per label of
// each line of document spId (its product, MRP and retail code), numbered
// from 1; each step in its own transaction of the work database.
platform::db::Result WriteDirectLabels(qint32 spId);

// Runs "RptPrdLbl.rpt" on the company masters and the work database's
// label rows with the company's name; the engine's failure text, empty when
// it ran.
QString RunDirectLabelReport();

// Writes the rows and runs the report; a failure is shown and gives false.
bool PrintLabelsDirect(qint32 spId);

}  // namespace purchase
