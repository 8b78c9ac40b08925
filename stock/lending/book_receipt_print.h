#pragma once
// The receipt note: the books marked received on a receipt, written as a
// condensed text note to "BookRec.txt" in the program folder and handed to
// "LPT1" (the default printer), with the margins and page-foot message of
// the lending notes' kind.

#include <QString>

#include "stock/lending/book_receipt.h"

namespace stock::lending {

QString BookRecFileName();

// Writes the note of the receipt's "Yes" books, each under its row number
// as listed. Without margin settings of the kind: "Please define settings
// of bill printing." and no file; false then, and when the file cannot be
// written.
bool PrintBookRec(const BookReceipt& doc);

}  // namespace stock::lending
