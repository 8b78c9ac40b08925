#pragma once
// The bill lines a VAT computation walks: the lines of every bill of one
// report kind in a period of the working company and year, optionally only
// those of one tax percentage, in bill-date order, a bill's lines together
// in the order they were saved. The walk hands over each line with its bill's
// header and tells when a bill is complete, so every computation of the
// reports closes a bill on the header it was built from.

#include <QDate>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

#include "platform/db.h"

namespace reports::vat {

struct BillSelection {
    int optType = 1;  // report kind, 1 to 7
    QDate from;
    QDate to;
    qint16 newId = 0;
    qint16 oldId = 0;
    // Only the lines whose bill rate or own rate is this percentage.
    std::optional<double> taxPercent;
    // The percentage is compared with the line's STRate for every kind (the
    // custom computation), not with Disc2Rate for the purchase kinds.
    bool rateOnSTRate = false;
};

// The header columns of a selected bill (Null amounts stay empty).
struct BillHeader {
    qint32 SpId = 0;
    int DocId = 0;
    QString DocDate;  // as stored (ISO text)
    QString DocPref;
    QString DocNo;
    QString BillNo;
    QString BillDate;
    qint32 Act1Id = 0;
    qint32 Act2Id = 0;
    QString STaxType;
    std::optional<double> STaxRate, STaxVal;
    std::optional<double> AddOthVal, TOTVal, DiscVal, LessOthVal, RoundUp;
};

// The line columns of a selected bill line; a Null text is a null QString.
struct BillLine {
    qint32 SPDetId = 0;
    qint32 PrdId = 0;
    QString TaxType;
    std::optional<double> STRate, STVal, Qty, Rate, Disc1Val, Disc2Rate, Disc2Val;
    QString PrdExt5;
};

struct SelectionQuery {
    QString sql;
    QVariantList values;
};

// The statement of a selection with its bound values.
SelectionQuery BillSelectionQuery(const BillSelection& selection);

// The bill header's columns, first in a selection statement's row, and
// their reading from such a row (Null amounts stay empty).
extern const char* const kBillHeaderColumns;
inline constexpr int kBillHeaderColumnCount = 17;
void ReadBillHeader(const platform::db::RowStatement& row, BillHeader& h);

// The selection's lines as " FROM SP AS S JOIN SPDet AS D ... WHERE ...",
// with its values, for a statement that reads them its own way.
SelectionQuery SelectedLinesQuery(const BillSelection& selection);

struct SelectionWalk {
    std::function<void(const BillHeader&, const BillLine&)> onLine;
    // Called once per bill, after its last line, with its header.
    std::function<void(const BillHeader&)> onBillEnd;
};

// Walks the selection on the year connection; a failed statement is the
// result (the bills read before it were handed over).
platform::db::Result WalkBills(const BillSelection& selection, const SelectionWalk& walk);

// The number of lines a walk of the selection hands over (for progress).
platform::db::Result CountSelectedLines(const BillSelection& selection, qint64* count);

}  // namespace reports::vat
