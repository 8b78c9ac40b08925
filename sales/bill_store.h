#pragma once
// The saved bills of a counter document kind as the window walks them: the
// last bill, the bills of a series in save order, a bill by its number, and
// the reading of a saved bill into a bill document. Every value is bound.

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "core/doc_numbering.h"
#include "core/series_walk.h"
#include "platform/db.h"
#include "sales/bill_document.h"

namespace sales {

struct BillRef {
    qint32 spId = 0;
    QString docPref;
    qint64 docNo = 0;
};

struct LastBill {
    bool found = false;
    BillRef bill;
    double amount = 0;  // cash, credit, card, gift voucher and cheque together
};

// The last bill of the kind dated up to today: the newest date's highest SPId.
LastBill ReadLastBill(qint16 newId, qint16 oldId, qint16 docId, const QDate& today,
                      platform::db::Result* result = nullptr);

// The bills of the kind in save order (SPId); an empty prefix takes every
// prefix, another only its series.
QList<BillRef> ReadSeriesBills(const core::DocSeries& series,
                               platform::db::Result* result = nullptr);

// The bill of the series with that number.
std::optional<BillRef> FindBillByNumber(const core::DocSeries& series, qint64 number,
                                        platform::db::Result* result = nullptr);

// Prefix and number of a saved bill; empty for 0 or a bill that is gone.
BillRef ReadBillRef(qint32 spId);

// A saved bill's header and lines as a document (the entry line last).
// False when the bill is gone or a read failed.
bool LoadBill(qint32 spId, BillDocument* doc, platform::db::Result* result = nullptr);

// ---- Walking the bills of a series -----------------------------------------

// Where the walk starts on the list just read: the first bill when the
// number box is empty or holds a number no bill has; otherwise the bill
// after the one with that number (up) or before it (down), or the first bill
// when that goes past either end.
int StartOfWalk(const QList<BillRef>& bills, const QString& numberText, bool up);

// The message names the bills: "Last Bill of the series", "First Bill of
// the series".
using core::WalkStep;
// One step of a walk under way: up to the next bill, down to the one before;
// past either end the walk stays and says so.
WalkStep StepOfWalk(int index, int count, bool up);

// The walk of a document screen's Up and Down buttons through the bills of
// its series: the first step reads the series (in save order) and starts at
// the number in the number box; later steps move on, and past either end
// stay and say so.
class SeriesWalk {
  public:
    struct Step {
        qint32 spId = 0;  // the bill to show; 0 when the series has none
        QString message;  // "Last Bill of the series", "First Bill of the series" or empty
    };
    bool isOpen() const { return open_; }
    void Close();
    Step Next(const core::DocSeries& series, const QString& numberText, bool up,
              platform::db::Result* read = nullptr);
    // After a delete: an open walk reads its series again, closed when empty.
    void Reread(const core::DocSeries& series);

  private:
    bool open_ = false;
    QList<BillRef> bills_;
    int index_ = 0;
};

}  // namespace sales
