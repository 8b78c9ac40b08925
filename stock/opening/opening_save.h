#pragma once
// The save of the opening stock: the lines of the window written as the
// company's OpStk rows of the year in one transaction of the year, each
// batch with its serial and retail code; the removed stored lines deleted.
// What the lines owe the other files (their codes in CDMst, the products'
// general rates, the codes the user typed in RtlCd, the codes of removed
// lines) is recorded inside that transaction and written after its commit,
// so that a failed save leaves none of it behind.

#include <QString>
#include <utility>

#include "core/row_progress.h"
#include "platform/db.h"
#include "purchase/save/code_style.h"
#include "stock/opening/opening_document.h"
#include "stock/opening/opening_settings.h"

namespace stock::opening {

// The retail code of a batch by the company's code style: style 1 from the
// product code, the year digit and the line id; styles 3 and 6 from the
// company (when its number goes into codes), the year digit and the serial;
// style 4 from the year digit and six digits of the serial; the empty text
// for every other style. No bar-code prefix is put in front.
QString GenRetlCode(const purchase::CodeStyle& style, qint32 prdId, qint64 lineId, qint64 serial,
                    platform::db::Result* result = nullptr);

// The serial text of a new batch: at least four digits.
QString SerialText(qint64 serial);

// The sale and wholesale rate methods of a line as PrdExt2 keeps them:
// empty when both method cells are; else method digit and percentage in
// five characters, twice.
QString RateMethodsText(const OpStkLine& line);

// The first pair of lines with the same code (column 1, exactly as typed):
// the earlier and the later line; {0, 0} when every code is unique.
std::pair<int, int> FindDuplicateCode(const OpStkDocument& doc);

struct OpStkSaveResult {
    bool saved = false;
    int duplicateRow = 0;               // the later line of a duplicate code
    int duplicateOf = 0;                // the earlier one
    platform::db::Result failure;       // the year's writes, rolled back
    platform::db::Result laterFailure;  // the writes to the other files
    QString waiting;                    // what of them waits, told with the save
};

// Saves the document whole: every line and the deletion of the removed
// stored lines, or nothing. A stored line keeps its key, serial and code.
// One step of the progress per line written.
OpStkSaveResult SaveOpStk(const OpStkSettings& settings, const OpStkDocument& doc,
                          const core::RowProgress& progress = {});

// The boxes of a save that did not happen (the duplicate's box aside).
void ReportOpStkSaveFailure(const OpStkSaveResult& result);

}  // namespace stock::opening
