#pragma once
// Repairs of the company's retail-code table (cnCD) against the product
// masters (cnMst) and the bar-coded purchases of the open year (cnYear).
// Each runs in one transaction of the code file, set-wise; names and codes
// travel as bound values.

#include "core/row_progress.h"
#include "platform/db.h"

namespace utilities {

// Deletes the code rows whose name (trimmed, any case) names no product of
// the company; when the products cannot be read nothing is deleted.
platform::db::Result CleanCDMst(qint16 newId);

// Gives each code of the year's purchases with bar codes (kind 134) a row
// carrying its latest purchase line; a row dated after every purchase of its
// code keeps its data, a row without a date too.
platform::db::Result RebuildCDMst(qint16 newId, const core::RowProgress& progress = {});

// Of the company's purchase code rows that agree in document prefix and
// number, code, product, MRP and sale rate, the first (lowest id) remains.
platform::db::Result RemoveDupRetlCodes(qint16 newId, const core::RowProgress& progress = {});

// Codes lose their leading and trailing blanks, in the company's code rows
// and in every line of the year.
platform::db::Result TrimRetlCodes(qint16 newId, const core::RowProgress& progress = {});

}  // namespace utilities
