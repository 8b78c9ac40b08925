/*
 * Turns a bill selection into SQL over SP and SPDet and walks the result bill by bill.
 * SelectedLines builds the shared FROM and WHERE with its values; BillSelectionQuery adds the
 * columns and order for WalkBills, and CountSelectedLines counts the same rows. The joined rows
 * repeat the bill's header on each line, so the walk spots a new bill by its changed SPId.
 */
#include "reports/vat/bill_selection.h"

#include <QStringList>

#include "reports/vat/report_kinds.h"

namespace reports::vat {

namespace db = platform::db;

namespace {

// The line columns, after the header's (kBillHeaderColumns).
const char* const kLineColumns =
    "D.SPDetId, D.PrdId, D.TaxType, D.STRate, D.STVal, D.Qty, D.Rate, D.Disc1Val, D.Disc2Rate, "
    "D.Disc2Val, D.PrdExt5";

// Positions in the joined select: the 17 columns of kBillHeaderColumns are 0 to 16, and
// kLineColumns follows from cSPDetId at 17. A column added, removed or moved in either list must
// change here too, or values land in the wrong fields.
enum Column {
    cSpId,
    cDocId,
    cDocDate,
    cDocPref,
    cDocNo,
    cBillNo,
    cBillDate,
    cAct1Id,
    cAct2Id,
    cSTaxType,
    cSTaxRate,
    cSTaxVal,
    cAddOthVal,
    cTOTVal,
    cDiscVal,
    cLessOthVal,
    cRoundUp,
    cSPDetId,
    cPrdId,
    cTaxType,
    cSTRate,
    cSTVal,
    cQty,
    cRate,
    cDisc1Val,
    cDisc2Rate,
    cDisc2Val,
    cPrdExt5
};

// Keeps a database null apart from a stored 0, which number() alone would not show the caller.
std::optional<double> Amount(const db::RowStatement& row, int col) {
    if (row.isNull(col)) return std::nullopt;
    return row.number(col);
}

}  // namespace

const char* const kBillHeaderColumns =
    "S.SPId, S.DocId, S.DocDate, S.DocPref, S.DocNo, S.BillNo, S.BillDate, S.Act1Id, S.Act2Id, "
    "S.STaxType, S.STaxRate, S.STaxVal, S.AddOthVal, S.TOTVal, S.DiscVal, S.LessOthVal, "
    "S.RoundUp";

// Reads by fixed position, so the row's select must begin with kBillHeaderColumns in its own
// order.
void ReadBillHeader(const db::RowStatement& row, BillHeader& h) {
    h.SpId = static_cast<qint32>(row.number(cSpId));
    h.DocId = static_cast<int>(row.number(cDocId));
    h.DocDate = row.text(cDocDate);
    h.DocPref = row.text(cDocPref);
    h.DocNo = row.text(cDocNo);
    h.BillNo = row.text(cBillNo);
    h.BillDate = row.text(cBillDate);
    h.Act1Id = static_cast<qint32>(row.number(cAct1Id));
    h.Act2Id = static_cast<qint32>(row.number(cAct2Id));
    h.STaxType = row.text(cSTaxType);
    h.STaxRate = Amount(row, cSTaxRate);
    h.STaxVal = Amount(row, cSTaxVal);
    h.AddOthVal = Amount(row, cAddOthVal);
    h.TOTVal = Amount(row, cTOTVal);
    h.DiscVal = Amount(row, cDiscVal);
    h.LessOthVal = Amount(row, cLessOthVal);
    h.RoundUp = Amount(row, cRoundUp);
}

namespace {

void ReadLine(const db::RowStatement& row, BillLine& l) {
    l.SPDetId = static_cast<qint32>(row.number(cSPDetId));
    l.PrdId = static_cast<qint32>(row.number(cPrdId));
    l.TaxType = row.text(cTaxType);
    l.STRate = Amount(row, cSTRate);
    l.STVal = Amount(row, cSTVal);
    l.Qty = Amount(row, cQty);
    l.Rate = Amount(row, cRate);
    l.Disc1Val = Amount(row, cDisc1Val);
    l.Disc2Rate = Amount(row, cDisc2Rate);
    l.Disc2Val = Amount(row, cDisc2Val);
    l.PrdExt5 = row.text(cPrdExt5);
}

QString Iso(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

}  // namespace

namespace {

// The selection's lines: " FROM ... WHERE ...", with its values.
SelectionQuery SelectedLines(const BillSelection& selection) {
    SelectionQuery q;
    // Dates are stored as ISO text, perhaps with a time of day: the whole
    // last day is in when the text is below the next day's.
    q.sql = QStringLiteral(
        " FROM SP AS S JOIN SPDet AS D ON D.SPId = S.SPId "
        "WHERE S.NewId = ? AND S.OldId = ? AND S.DocDate >= ? AND S.DocDate < ?");
    // With a last day of 2024-03-31 the bound is "2024-04-01", so "2024-03-31 18:30" is still in.
    // The values must be appended in the order of the question marks.
    q.values << selection.newId << selection.oldId << Iso(selection.from)
             << Iso(selection.to.addDays(1));
    // One mark per kind; an option without kinds gets a condition that matches nothing instead of
    // an empty IN list.
    QStringList marks;
    for (int kind : DocKindsOf(selection.optType)) {
        marks << QStringLiteral("?");
        q.values << kind;
    }
    // The kinds are tested on each bill of the period ("+" keeps the kind out
    // of the index choice): the walk along the date index then delivers the
    // bills, and each bill's lines, in their order without a sort.
    q.sql += marks.isEmpty() ? QStringLiteral(" AND 0 = 1")
                             : QStringLiteral(" AND +S.DocId IN (%1)").arg(marks.join(u','));
    // A bill whose header has the rate brings in all its lines; otherwise only its lines at that
    // rate come. At 5 percent, a bill with header rate 12 and lines at 5 and 12 gives just the
    // first line.
    if (selection.taxPercent) {
        q.sql += FiltersOnDisc2Rate(selection.optType) && !selection.rateOnSTRate
                     ? QStringLiteral(" AND (S.STaxRate = ? OR D.Disc2Rate = ?)")
                     : QStringLiteral(" AND (S.STaxRate = ? OR D.STRate = ?)");
        // Bound twice, once for the header's mark and once for the line's.
        q.values << *selection.taxPercent << *selection.taxPercent;
    }
    return q;
}

}  // namespace

SelectionQuery SelectedLinesQuery(const BillSelection& selection) {
    return SelectedLines(selection);
}

// The order keeps a bill's lines together, which WalkBills needs to call onBillEnd once per bill.
SelectionQuery BillSelectionQuery(const BillSelection& selection) {
    SelectionQuery q = SelectedLines(selection);
    q.sql = QStringLiteral("SELECT %1, %2")
                .arg(QLatin1String(kBillHeaderColumns), QLatin1String(kLineColumns)) +
            q.sql + QStringLiteral(" ORDER BY S.DocDate, S.SPId, D.SPDetId");
    return q;
}

// Calls onLine for each row and onBillEnd after a bill's last one; either may be unset. Header and
// line are reused from row to row, so a callback must copy what it wants to keep.
db::Result WalkBills(const BillSelection& selection, const SelectionWalk& walk) {
    const SelectionQuery q = BillSelectionQuery(selection);
    db::RowStatement row(QString::fromLatin1(db::cnYear), q.sql);
    if (!row.prepared()) return row.prepared();
    if (db::Result run = row.run(q.values); !run) return run;
    BillHeader header;
    BillLine line;
    bool inBill = false;
    for (; row.hasRow(); row.next()) {
        const auto spId = static_cast<qint32>(row.number(cSpId));
        if (!inBill || spId != header.SpId) {
            // The finished bill is reported before its header is overwritten. For rows of bills 7,
            // 7, 9, the end of 7 comes when 9 is met.
            if (inBill && walk.onBillEnd) walk.onBillEnd(header);
            ReadBillHeader(row, header);
            inBill = true;
        }
        ReadLine(row, line);
        if (walk.onLine) walk.onLine(header, line);
    }
    // No later row closes the last bill, so it is closed here; an empty selection has none and
    // calls nothing.
    if (inBill && walk.onBillEnd) walk.onBillEnd(header);
    // The loop also stops when a step fails, so callers must check this result even though they
    // were given bills.
    return row.stepped();
}

// Counts lines, not bills: a bill with three selected lines adds 3. On failure the count stays 0.
db::Result CountSelectedLines(const BillSelection& selection, qint64* count) {
    *count = 0;
    // The lines alone, unsorted: the count comes from the indexes, before
    // the walk's bar can move.
    const SelectionQuery q = SelectedLines(selection);
    db::RowStatement row(QString::fromLatin1(db::cnYear),
                         QStringLiteral("SELECT count(*)") + q.sql);
    if (!row.prepared()) return row.prepared();
    if (db::Result run = row.run(q.values); !run) return run;
    if (row.hasRow()) *count = static_cast<qint64>(row.number(0));
    return row.stepped();
}

}  // namespace reports::vat
