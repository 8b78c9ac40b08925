#pragma once
// Document numbering aids beside the maximum-plus-one keys: the alphanumeric
// series (A001 ... A999, B001 ... Z999, AA001 ...), and bill-number runs: a
// run of numbers per transaction code starts at a date (TblNo on the masters
// connection) and its numbers are kept in Trn1 on the year connection.

#include <QDate>
#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include "platform/db.h"

namespace core {

// The count of characters of the text that are not the digits 0 to 9.
int CountNonDigits(const QString& text);

// The series number after the last one issued. An empty lastNo is first set
// to "A000"; a last number with a serial of 1 to 999 after its letters is
// written back in normal form (A5 becomes A005). A serial of 0 or no digits
// gives "A001".
QString GetNewNoNew(QString& lastNo);

// The prefix followed by serial + 1, zero-padded to as many digits as the
// limit has; past the limit the serial starts again at 1 under the next
// prefix.
QString NextSeriesNo(int serial, const QString& prefix, int limit = 999);

// The prefix after this one: the last letter advances ("A" -> "B"); a "Z"
// becomes "A" and carries into the letter before it, so that "Z" gives "AA",
// "AZ" gives "BA" and "ZZ" gives "AAA" and no number is issued twice. An
// empty prefix gives "A".
QString NextSeriesPrefix(const QString& prefix);

// Creates the table Series (LastNo) on the connection in a transaction of its
// own; a failure (the table exists already) is ignored.
void CreateSeriesTbl(const QString& cn);

// The numbering run (BillNoId) of a transaction code in force at the date:
// the run of the latest TblNo row starting on or before it. With no such row
// the "Validation message" box asks the user to define where bill numbers
// start, and 0 comes back. A failed read gives 0 without a box, sets *ok to
// false when ok is given and leaves the error in platform::db::lastError().
qint32 GetBillNoId(int trnCode, const QDate& date, platform::db::Result* ok = nullptr);

// The next number of the run in force at the date: the highest DocNo of the
// run in Trn1 plus 1, 1 when the run has no number yet; 0 when no run is
// defined (with the box of GetBillNoId) or a read failed. Call it inside the
// save transaction of the year connection.
qint64 GetNextBillNo(int trnCode, const QDate& date);

// True when Trn1 on the connection holds the document number under the
// transaction code (in any run). A failed read gives false and *ok false.
bool IsTrnDocNoUsed(int trnCode, qint64 docNo, const QString& cn,
                    platform::db::Result* ok = nullptr);

// ---- Numbers of a document series -------------------------------------------
//
// Goods documents (SP) are numbered per company, year, document kind and
// prefix; prefixes compare without the blanks around them and without regard
// to letter case, so "a" and " A" number one series with "A".

struct DocSeries {
    qint16 newId = 0;
    qint16 oldId = 0;
    qint16 docId = 0;
    QString prefix;
};

struct SeriesNumber {
    qint64 next = 0;     // the highest number of the series plus 1; 1 for none
    bool taken = false;  // the number asked about is already a document's
    qint64 key = 0;      // the key of the document holding that number, 0 when free
    platform::db::Result result;
};

// A numbered table: its name, key column and prefix column (fixed texts of
// the program, never typed ones). The series columns are NewId, OldId, DocId,
// the prefix and DocNo; the prefix compares trimmed and in capitals.
struct NumberedTable {
    const char* table;
    const char* key;
    const char* prefix = "DocPref";
};

// The next number of the series (company, year, kind, prefix: the values in
// that order, the kind bound as the table stores it) and whether `number`
// (when above 0) is taken in it, read on the connection. The reads are
// cached statements; a failed read gives next 0 and the error in result.
SeriesNumber NextSeriesNumber(const NumberedTable& numbered, const QVariantList& series,
                              qint64 number, const QString& cn);

// The next number of the series and whether `number` (when above 0) is
// already taken in it, read on the connection (inside a save's transaction,
// so that it sees the transaction's own rows). Every value is bound. A failed
// read gives next 0 and the error in result, without a box.
SeriesNumber NextDocNo(const DocSeries& series, qint64 number = 0,
                       const QString& cn = QLatin1String(platform::db::cnYear));
// The same for the stock movement documents (SF1) numbered by the screens
// themselves: excess and shortage of stock.
SeriesNumber NextStockDocNo(const DocSeries& series, qint64 number = 0,
                            const QString& cn = QLatin1String(platform::db::cnYear));

}  // namespace core
