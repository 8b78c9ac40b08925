#pragma once
// The serial of a batch (SPDet.PrdExt4): one more than the largest serial of
// the year's opening stock and document lines, as digits; for code style 7
// six digits followed by the series text of the code (Series.LastNo of the
// year database), which steps "001", "002" ... "009", "00A" ... "00Z",
// "010" ... "ZZZ" and then starts again at "001".

#include <QString>

#include "platform/db.h"
#include "purchase/save/code_style.h"

namespace purchase {

// The next serials of a company and year. The year's largest serial is read
// once, at the first serial of a save, and counted on from there: the save
// holds the year's transaction, so no other station adds a serial meanwhile.
// Make one per save.
class BatchSerials {
  public:
    BatchSerials(qint16 newId, qint16 oldId) : newId_(newId), oldId_(oldId) {}
    // The next serial; 0 when neither the opening stock nor the lines could
    // be read (with the box; *result holds the failure).
    qint64 Next(platform::db::Result* result = nullptr);

  private:
    qint64 readLargest(platform::db::Result* result);

    qint16 newId_;
    qint16 oldId_;
    qint64 last_ = -1;  // the last serial given; -1 before the first read
};

// The largest serial of the document lines (SPDet) of a company and year, 0
// when none; -1 after a failed read (with the box; *result holds it).
qint64 LargestLineSerial(qint16 newId, qint16 oldId, platform::db::Result* result = nullptr);

// Whether a line needs a serial before its code is made: it has none (its
// first six characters read as a number are 0 or less) or its code cell is
// empty.
bool NeedsSerial(const QString& serial, const QString& codeCell);

// The series text after `last`; "001" after an empty or unreadable text and
// after "ZZZ".
QString NextCodeSeries(const QString& last);

// The serial to keep in PrdExt4. Style 7 keeps a current value of one to six
// characters, or one with a series after its sixth character; otherwise it
// takes the next series text from the year's Series row, in a savepoint of
// the caller's year transaction, after the line's six-digit serial (the
// current one when it has one). Every other style takes the next serial:
// its digits alone, or with a width padded with "0" on the left to that
// width and followed by what the current value held from its seventh
// character on. A failure shows "(Generating product code) " and is told in
// *result; the serial is then made of what could be read.
QString GetBatchSerial(const CodeStyle& style, BatchSerials& serials, const QString& current,
                       platform::db::Result* result = nullptr, int width = 0);

}  // namespace purchase

namespace purchase {

// The serials of a conversion's lines: one more than the largest serial of
// the year's document lines, as six digits with "0" in front, followed by
// what the line's serial held after its sixth character. Read once per
// save and counted on, as BatchSerials. Make one per save.
class YearSerials {
  public:
    explicit YearSerials(qint16 oldId) : oldId_(oldId) {}
    // The serial of a line: the current one unless the line was just added
    // or its serial reads 0 or less. A failed read is told in *result.
    QString Give(const QString& current, bool added, platform::db::Result* result);

  private:
    qint16 oldId_;
    qint64 last_ = -1;
};

}  // namespace purchase
