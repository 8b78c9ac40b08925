#pragma once
// The fixed-width text prints of one saved accounts voucher: one layout per
// kind (receipt, payment, journal, debit and credit notes, cash deposit and
// withdrawal) under the company heading, and the receipt layout for
// pre-printed stationery with the kind's margins. Each print writes its file
// in the program folder anew and hands it to "LPT1"; a failed hand-over is
// told in a box and the file stays.

#include <QString>
#include <QStringList>

#include "platform/db.h"

namespace printing {

// The voucher kinds that have a text layout.
inline constexpr qint16 kCashDepositDoc = 62, kCashWithdrawalDoc = 63, kReceiptDoc = 67,
                        kPaymentDoc = 68, kJournalDoc = 69, kDebitNoteDoc = 70, kCreditNoteDoc = 71;

// The print file of a kind's text layout ("RptRVWP.txt" ...); empty for a
// kind without one.
QString VoucherTextFile(qint16 docId);

// The five lines of the company heading above every text layout.
QStringList VoucherTextHeading();
// A title line in double width with its leading blanks.
QString VoucherTitleLine(const QString& title);

// Prints the voucher in the layout of its kind. A voucher that is not there
// (or a deposit without counted notes) writes and sends nothing. printed
// tells whether the file reached the printer. A failed read or write comes
// back for the caller to report.
platform::db::Result PrintVoucherText(qint16 docId, qint32 file1Id, bool* printed);

// Prints the voucher in the receipt layout of pre-printed stationery with
// the given margins (blank lines above and below), from its first line only.
// A voucher without lines comes back as an error and nothing is sent.
platform::db::Result PrintReceiptStationery(qint32 file1Id, int topMargin, int bottomMargin,
                                            bool* printed);

}  // namespace printing
