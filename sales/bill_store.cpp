/*
 * Reads saved bills back from the year connection, as short references or as a whole document, and
 * steps through a series of them. The queries for references begin with the same three columns, so
 * one helper turns a row into a reference. Loading a bill reads its header, then its lines, then
 * the product and unit names from the masters, and fills the caller's document last. A walk reads
 * its series once and then moves an index over that list, so bills saved meanwhile appear after it
 * is closed or reread. Read errors go out through the optional result, while the return value
 * shows just that nothing was found.
 */
#include "sales/bill_store.h"

#include <QSqlQuery>
#include <QVariant>
#include <cmath>

#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/vb_format.h"
#include "sales/line_amount.h"

namespace sales {

namespace db = platform::db;

namespace {

// The placeholders bind in the order new id, old id, document kind, prefix. An empty prefix is
// still compared here, whereas ReadSeriesBills drops the condition for one.
const char* const kSeriesCondition =
    "NewId = ? and OldId = ? and DocId = ? and upper(trim(DocPref)) = upper(trim(?))";

// Reads by position: the select must start with SPId, DocPref, DocNo. Further columns may follow,
// as the amount does in ReadLastBill.
BillRef refOfRow(const QSqlQuery& q) {
    return {q.value(0).toInt(), q.value(1).toString(), q.value(2).toLongLong()};
}

QDate dateOf(const QVariant& stored) {
    return platform::vb::ParseStoredDate(stored.toString()).date();
}

QString amountText(const QVariant& v) {
    return core::FmtAmt(core::NumVal(v));
}

// A saved quantity in whole paise' figures as an amount is shown; one with
// finer decimals (packs of an eighth) to every decimal, so that the bill
// shown and saved again keeps the quantity it was saved with.
QString quantityText(const QVariant& v) {
    const double qty = core::NumVal(v);
    // The tolerance absorbs binary error: 0.29 * 100 falls just short of 29 and still counts as
    // whole. 2.5 gives 250 and is shown as an amount; 0.125 gives 12.5, half away from a whole
    // number, and keeps its three decimals.
    const double hundredths = qty * 100;
    if (std::abs(hundredths - std::round(hundredths)) < 1e-6) return core::FmtAmt(qty);
    return PlainNumber(qty);
}

// The cells of a saved line as the grid shows them.
BillLine lineOfRow(const QSqlQuery& q) {
    // The positions follow the column order of the line select in LoadBill, so a column added or
    // moved there must be matched here. TaxType fills two cells, its code and its name.
    BillLine line;
    line.set(colSrNo, q.value(0).toString());
    line.set(colPrdId, q.value(1).toString());
    line.set(colQty, quantityText(q.value(2)));
    line.set(colUnitId, q.value(3).toString());
    line.set(colRate, amountText(q.value(4)));
    line.set(colMRP, amountText(q.value(5)));
    line.set(colRetlCode, q.value(6).toString());
    line.set(colDiscRate, amountText(q.value(7)));
    line.set(colDiscVal, amountText(q.value(8)));
    line.set(colFreeQty, amountText(q.value(9)));
    line.set(colPack, amountText(q.value(10)));
    line.set(colTaxType, q.value(11).toString());
    line.set(colTaxName, TaxTypeName(q.value(11).toInt()));
    line.set(colTaxRate, amountText(q.value(12)));
    line.set(colTaxVal, amountText(q.value(13)));
    line.set(colLandRate, q.value(14).toString());
    line.set(colSManId, q.value(15).toString());
    line.set(colRemark, q.value(16).toString());
    line.set(colCommAmt, q.value(17).toString());
    return line;
}

// The product names and unit short names of the lines, from the masters.
void nameLines(QList<BillLine>& lines) {
    // Both statements are prepared once and run again for every line. A name that is not found or
    // cannot be read leaves its cell unset and does not fail the load.
    QSqlQuery product =
        db::prepare(db::cnMst, QStringLiteral("select PrdName from PrdMst where PrdId = ?"));
    QSqlQuery unit =
        db::prepare(db::cnMst, QStringLiteral("select UnitSName from UnitMst where UnitId = ?"));
    for (BillLine& line : lines) {
        if (db::exec(product, {line.text(colPrdId).toInt()}) && product.next())
            line.set(colPrdName, product.value(0).toString());
        if (db::exec(unit, {line.text(colUnitId).toInt()}) && unit.next())
            line.set(colUnit, unit.value(0).toString());
    }
}

}  // namespace

LastBill ReadLastBill(qint16 newId, qint16 oldId, qint16 docId, const QDate& today,
                      db::Result* result) {
    LastBill last;
    QSqlQuery q;
    // The bound is the start of tomorrow, exclusive, so a bill of today counts even when its
    // stored date carries a time. Each payment column is coalesced because one null would make the
    // whole sum null.
    const db::Result run = db::select(
        db::cnYear,
        QStringLiteral("Select SPId, DocPref, DocNo, coalesce(PayCash, 0) + coalesce(PayCredit, 0) "
                       "+ coalesce(PayCard, 0) + coalesce(PayGV, 0) + coalesce(PayCheque, 0) from "
                       "SP where NewId = ? and OldId = ? and DocId = ? and DocDate < ? order by "
                       "DocDate desc, SPId desc limit 1"),
        {newId, oldId, docId, platform::vb::StoredDate(today.addDays(1))}, &q);
    db::passOn(result, run);
    if (!run || !q.next()) return last;
    last.found = true;
    last.bill = refOfRow(q);
    last.amount = q.value(3).toDouble();
    return last;
}

QList<BillRef> ReadSeriesBills(const core::DocSeries& series, db::Result* result) {
    QList<BillRef> bills;
    QString sql = QStringLiteral(
        "Select SPId, DocPref, DocNo from SP where NewId = ? and OldId = ? and "
        "DocId = ?");
    QVariantList values{series.newId, series.oldId, series.docId};
    // The prefix value is added together with its condition, which keeps the bound values in step
    // with the placeholders.
    if (!series.prefix.isEmpty()) {
        sql += QStringLiteral(" and upper(trim(DocPref)) = upper(trim(?))");
        values << series.prefix;
    }
    QSqlQuery q;
    const db::Result run =
        db::select(db::cnYear, sql + QStringLiteral(" order by SPId"), values, &q);
    db::passOn(result, run);
    if (!run) return bills;
    while (q.next()) bills << refOfRow(q);
    return bills;
}

std::optional<BillRef> FindBillByNumber(const core::DocSeries& series, qint64 number,
                                        db::Result* result) {
    QSqlQuery q;
    // Should two bills of the series share a number, the one with the lowest SPId is taken.
    const db::Result run =
        db::select(db::cnYear,
                   QStringLiteral("Select SPId, DocPref, DocNo from SP where ") +
                       QLatin1String(kSeriesCondition) +
                       QStringLiteral(" and DocNo = ? order by SPId limit 1"),
                   {series.newId, series.oldId, series.docId, series.prefix, number}, &q);
    db::passOn(result, run);
    if (!run || !q.next()) return std::nullopt;
    return refOfRow(q);
}

BillRef ReadBillRef(qint32 spId) {
    QSqlQuery q;
    // A key of 0 or below is answered without a query. A failed read gives the same empty
    // reference as a missing bill, since there is no result to tell them apart.
    if (spId <= 0 ||
        !db::select(db::cnYear,
                    QStringLiteral("Select SPId, DocPref, DocNo from SP where SPId = ?"), {spId},
                    &q) ||
        !q.next())
        return {};
    return refOfRow(q);
}

bool LoadBill(qint32 spId, BillDocument* doc, db::Result* result) {
    QSqlQuery h;
    db::Result run = db::select(
        db::cnYear,
        QStringLiteral("Select DocId, DocPref, DocNo, DocDate, DueDays, CNTId, SManId, DocRmk, "
                       "LinkId, ReturnAmt, Act1Id from SP where SPId = ?"),
        {spId}, &h);
    db::passOn(result, run);
    if (!run || !h.next()) return false;
    // The bill is built in a local document and copied out at the end, so a failure at either read
    // leaves the caller's document as it was.
    BillDocument loaded = NewBillDocument(static_cast<qint16>(h.value(0).toInt()));
    loaded.spId = spId;
    BillHeader& head = loaded.header;
    head.docPref = h.value(1).toString();
    head.docNo = h.value(2).toLongLong();
    head.docDate = dateOf(h.value(3));
    head.dueDays = h.value(4).toString();
    head.cntId = h.value(5).toInt();
    head.sManId = h.value(6).toInt();
    head.docRmk = h.value(7).toString();
    head.linkId = h.value(8).toInt();
    head.returnAmt = h.value(9).toDouble();
    head.actId = h.value(10).toInt();

    QSqlQuery l;
    run =
        db::select(db::cnYear,
                   QStringLiteral("Select SrNo, PrdId, Qty, UnitId, Rate, MRPRate, RetlCode, "
                                  "Disc1Rate, Disc1Val, Qty3, Qty4, TaxType, STRate, STVal, "
                                  "LandRate, DetSManId, DRemark1, ExPUnit from SPDet where SPId = "
                                  "? order by SrNo"),
                   {spId}, &l);
    db::passOn(result, run);
    if (!run) return false;
    QList<BillLine> lines;
    while (l.next()) lines << lineOfRow(l);
    nameLines(lines);
    // The entry line is added after the names are looked up, and before renumbering so that it is
    // covered too. A bill without lines loads with this line alone.
    lines << BillLine{};
    loaded.lines = lines;
    loaded.renumber();
    *doc = loaded;
    return true;
}

int StartOfWalk(const QList<BillRef>& bills, const QString& numberText, bool up) {
    // The numbers keep the order of the bills, so the index found among them is also the index of
    // the bill.
    QList<qint64> numbers;
    for (const BillRef& bill : bills) numbers << bill.docNo;
    return core::StartOfWalk(numbers, numberText, up);
}

WalkStep StepOfWalk(int index, int count, bool up) {
    return core::StepOfWalk(index, count, up, QStringLiteral("Bill"));
}

void SeriesWalk::Close() {
    open_ = false;
    bills_.clear();
    index_ = 0;
}

SeriesWalk::Step SeriesWalk::Next(const core::DocSeries& series, const QString& numberText, bool up,
                                  db::Result* read) {
    Step step;
    // An open walk ignores the series and number passed in and leaves the read result untouched. A
    // caller that changes series must call Close first, or the old list goes on.
    if (open_) {
        const WalkStep moved = StepOfWalk(index_, static_cast<int>(bills_.size()), up);
        index_ = moved.index;
        step.message = moved.message;
    } else {
        db::Result run;
        bills_ = ReadSeriesBills(series, &run);
        db::passOn(read, run);
        // Closing here makes the next step read the series afresh, and the step returned keeps
        // bill 0. It also guarantees that an open walk has at least one bill, which the indexing
        // below relies on.
        if (!run || bills_.isEmpty()) {
            Close();
            return step;
        }
        open_ = true;
        index_ = StartOfWalk(bills_, numberText, up);
    }
    step.spId = bills_[index_].spId;
    return step;
}

void SeriesWalk::Reread(const core::DocSeries& series) {
    if (!open_) return;
    // The position returns to the first bill, as the old index may lie beyond the shortened list.
    // A failed read gives an empty list and so closes the walk as well.
    bills_ = ReadSeriesBills(series);
    index_ = 0;
    open_ = !bills_.isEmpty();
}

}  // namespace sales
