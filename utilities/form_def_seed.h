#pragma once
// The default entry-form definitions of the counter billing screen and the
// purchase screen, written with their fixed ids into the company's settings
// (cnSet) from the rows the settings template ships. A row the user changed
// gets its names and caption back but keeps whether it is shown and its
// validation; a row of the id under another header is taken over.

#include <QtGlobal>

#include "platform/db.h"

namespace utilities {

// Header rows 2 and 1, then the control rows of header 2. One transaction.
platform::db::Result SeedCounterFormDef(qint16 newId);

// The control rows of header 1. One transaction.
platform::db::Result SeedPurFormDef();

}  // namespace utilities
