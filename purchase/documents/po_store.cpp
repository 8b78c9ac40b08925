/*
 * Orders move between the PoHeader and PoLine values of the screen and the SP and SPDet tables of
 * the year. A save runs as one transaction: create or reopen the header row, fill its columns,
 * then write the lines, with the key and number passed along in the outcome. Loading goes the
 * other way, fetching names from the masters connection and rebuilding the figures that are not
 * stored. Saving and loading share the same codes for rate type and tax type, so a change to one
 * side needs the other.
 */
#include "purchase/documents/po_store.h"

#include <QSqlQuery>
#include <QVariant>
#include <QVariantList>

#include "core/clock.h"
#include "core/context.h"
#include "core/doc_numbering.h"
#include "core/formatting.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"
#include "sales/save_sql.h"
#include "sales/trade/trade_save_rows.h"

namespace purchase::documents::po {

namespace db = platform::db;
using sales::save_sql::Run;

namespace {

// The transactions are opened on this connection, so the statements that belong to them must name
// it as well.
const QString kYear = QLatin1String(db::cnYear);
// Every order names the same fixed second account; it posts nothing.
constexpr qint32 kOrderGroup2 = 6, kOrderAccount2 = 2;

QString stored(const QDate& date) {
    return platform::vb::StoredDate(date);
}

// Gives a refusal found by this code the same form as a database error, so writeAll stops on it in
// the same way.
db::DbError failure(const QString& text) {
    db::DbError error;
    error.description = text;
    return error;
}

}  // namespace

// The key, prefix and number are absent because addHeader or openHeader has already written them.
// New and edited orders both get this full set, so the fixed values below are written again at
// each edit.
sales::trade::RowColumns OrderHeaderColumns(const PoHeader& h, qint32 group1) {
    const core::WorkingContext& c = core::ctx();
    const QString today = stored(core::Today());
    sales::trade::RowColumns columns = {
        {"NewId", c.intNewId},          {"OldId", c.intOldId},      {"DocId", kOrderDocId},
        {"DocDate", stored(h.docDate)}, {"Grp1Id", group1},         {"Act1Id", h.partyId},
        {"Grp2Id", kOrderGroup2},       {"Act2Id", kOrderAccount2}, {"AddOthRate", h.aoRate},
        {"AddOthVal", h.aoVal},         {"LessOthRate", h.loRate},  {"LessOthVal", h.loVal},
        {"DocRmk", h.narration},        {"SttsId", c.strSttsId},    {"UpStk", "1"},
        {"LocId", c.intLocId},          {"IssTime", "00:00"},       {"RemvTime", "00:00"}};
    // QString("") is empty but not null; Qt would bind a null QString as SQL NULL.
    for (const char* empty : {"DueDays", "DcNo", "PONo", "DispThrough", "DispDocNo", "Destination",
                              "TermsDelevary", "BillNo", "VehNo", "LRNo", "FreightType", "TPTName"})
        columns << qMakePair(QString::fromLatin1(empty), QVariant(QString("")));
    // These dates have no counterpart in the order header, so they take the day of the save, not
    // the order's date.
    for (const char* date :
         {"DcDate", "PODate", "DispDocDate", "BillDate", "IssDate", "RemvDate", "LRDate"})
        columns << qMakePair(QString::fromLatin1(date), QVariant(today));
    for (const char* zero : {"DiscRate", "DiscVal", "STaxRate", "STaxVal", "SurRate", "SurVal",
                             "TOTRate", "TOTVal", "RoundUp", "File1Id", "FreightVal", "DCGRN"})
        columns << qMakePair(QString::fromLatin1(zero), QVariant(0));
    return columns;
}

namespace {

// Serves one save. It holds the request by reference, so the request must outlive it, and out_
// carries the key from the header step to the line step.
class OrderSaver {
  public:
    explicit OrderSaver(const PoSaveRequest& request) : req_(request) {}
    PoSaveOutcome run() {
        out_.result = db::inTransaction(kYear, [this] { return writeAll(); });
        // A failed new order has no row to point to, so its key goes back to 0; a failed edit
        // still reports the order it was asked to change.
        if (!out_.result) out_.spId = req_.newDoc ? 0 : req_.spId;
        return out_;
    }

  private:
    // The order is fixed: UpdateRow needs the header row to exist and out_.spId to be set, and
    // writeLines uses the same key. The first failure ends the sequence and is what the
    // transaction returns.
    db::Result writeAll() {
        db::Result r = req_.newDoc ? addHeader() : openHeader();
        if (!r) return r;
        qint32 group1 = sales::save_sql::GroupOfAccount(req_.order.header.partyId, &r);
        if (!r) return r;
        r = sales::trade::UpdateRow(QStringLiteral("SP"), QStringLiteral("SPId"), out_.spId,
                                    OrderHeaderColumns(req_.order.header, group1));
        if (!r) return r;
        return writeLines();
    }

    // A new header under the next key and the typed number, or the next
    // free one when another order took it meanwhile.
    db::Result addHeader() {
        db::Result r;
        out_.spId = static_cast<qint32>(
            sales::save_sql::NextKey(kYear, QStringLiteral("Select Max(SPId) from SP"), &r));
        if (!r) return r;
        const core::WorkingContext& c = core::ctx();
        const PoHeader& h = req_.order.header;
        // A null prefix is turned into an empty one so that the column gets text, not NULL.
        const QString prefix = h.docPrefix.isNull() ? QString("") : h.docPrefix;
        // The series is looked up under the trimmed, upper-case prefix, while the row below stores
        // the prefix as given.
        const core::SeriesNumber number = core::NextDocNo(
            {c.intNewId, c.intOldId, kOrderDocId, prefix.trimmed().toUpper()}, h.docNo);
        if (!number.result) return number.result;
        // If 57 was typed but is taken and 61 is the next number, the order is written as 61; the
        // outcome hands that number back to the caller.
        out_.docNo = number.taken ? number.next : h.docNo;
        // Only the identifying columns go in here; writeAll fills the others by an update, so new
        // and edited orders share one column list.
        return Run(kYear, QStringLiteral("Insert into SP (SPId, DocPref, DocNo) values (?, ?, ?)"),
                   {out_.spId, prefix, out_.docNo});
    }

    // The edited order keeps its number and must still be there; its lines
    // are written again whole.
    db::Result openHeader() {
        QVariantList row;
        const db::Result read = db::selectFirstRow(
            kYear, QStringLiteral("Select DocNo from SP where SPId = ?"), {req_.spId}, &row);
        // A failed read and a missing row are told apart: only the second sets deletedElsewhere.
        if (!read) return read;
        if (row.isEmpty()) {
            out_.deletedElsewhere = true;
            return failure(QStringLiteral("Can't save. Somebody else has deleted this record."));
        }
        out_.spId = req_.spId;
        out_.docNo = row[0].toLongLong();
        // The number typed on the screen is ignored for an edit; only the prefix may change.
        return Run(
            kYear, QStringLiteral("Update SP set DocPref = ? where SPId = ?"),
            {req_.order.header.docPrefix.isNull() ? QString("") : req_.order.header.docPrefix,
             out_.spId});
    }

    db::Result writeLines() {
        db::Result r;
        // The keys are taken before the old lines go, so no line reuses one.
        qint64 detId =
            sales::save_sql::NextKey(kYear, QStringLiteral("Select Max(SPDetId) from SPDet"), &r);
        if (!r) return r;
        // A new order has no old lines. For an edit they are removed and inserted afresh, which
        // spares matching changed, added and dropped lines.
        if (!req_.newDoc) {
            r = Run(kYear, QStringLiteral("Delete from SPDet where SPId = ?"), {out_.spId});
            if (!r) return r;
        }
        // The 21 placeholders are bound by position from the list below, and the 12 columns after
        // them take fixed literals. Adding a column means changing the names, the placeholders and
        // the bound list together.
        const QString add = QStringLiteral(
            "Insert into SPDet (SPDetId, SPId, SrNo, PrdId, Qty, Qty3, UnitId, Rate, MRPRate, "
            "Disc1Rate, Disc1Val, Disc2Rate, Disc2Val, STRate, STVal, TaxType, PrdExt5, "
            "LessRate1, LessVal1, SalesRate, DRemark, RetlCode, RgEntNo, RgPgNo, PrdExt3, "
            "PrdExt4, ExRate, ExPUnit, Qty1, Qty2, Qty4, AddRate1, AddVal1) values (?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '', '', '', '', 0, 0, 0, 0, "
            "0, 0, 0)");
        for (const PoLine& l : req_.order.lines) {
            // Keys run on from the first one: starting at 501, three lines get 501, 502 and 503.
            // An id cell without a number is written as 0. The quantity-times-rate amount and the
            // line amount are not stored, since shownLine can derive them. PrdExt5 holds "1" for
            // mark-up and "2" for any other rate type.
            r = Run(kYear, add,
                    {detId++,
                     out_.spId,
                     static_cast<int>(l.num(cSr)),
                     static_cast<qint32>(l.num(cPrdId)),
                     l.num(cQty),
                     l.num(cFrQty),
                     static_cast<qint32>(l.num(cUnitId)),
                     l.num(cRate),
                     l.num(cMRP),
                     l.num(cDiscRate),
                     l.num(cDiscVal),
                     l.num(cCashDiscRate),
                     l.num(cCashDiscVal),
                     l.num(cTaxRate),
                     l.num(cTaxVal),
                     QString::number(static_cast<int>(l.num(cTaxTypeId))),
                     QString(l.markUp() ? "1" : "2"),
                     l.num(cMarkRate),
                     l.num(cMarkVal),
                     l.num(cSalesRate),
                     l.cells[cRemark]});
            if (!r) return r;
        }
        return {};
    }

    const PoSaveRequest& req_;
    PoSaveOutcome out_;
};

// A missing row and a failed read both give an empty text. The failure is recorded only while the
// result is still good, so the first error survives the many look-ups of one load.
QString masterText(const QString& sql, const QVariant& id, db::Result* result) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(QLatin1String(db::cnMst), sql, {id}, &row);
    if (result && result->ok() && !read) *result = read;
    return read && !row.isEmpty() ? row.first().toString() : QString();
}

// The field numbers follow the column order of the line query in LoadOrder; inserting a column
// there shifts them. Names come through separate look-ups because the masters are on another
// connection.
PoLine shownLine(const QSqlQuery& q, db::Result* result) {
    PoLine l;
    auto money = [&](int col, int field) { l.setMoney(col, q.value(field).toDouble()); };
    l.cells[cSr] = q.value(0).toString();
    const QVariant prdId = q.value(1);
    l.cells[cCode] =
        masterText(QStringLiteral("Select PrdCode from PrdMst where PrdId = ?"), prdId, result);
    l.cells[cName] =
        masterText(QStringLiteral("Select PrdName from PrdMst where PrdId = ?"), prdId, result);
    const qint32 unitId = q.value(4).toInt();
    // A line saved without a unit has id 0; its unit name stays empty and no look-up is made.
    if (unitId > 0)
        l.cells[cUnit] = masterText(
            QStringLiteral("Select UnitSName from UnitMst where UnitId = ?"), unitId, result);
    l.cells[cQty] = q.value(2).toString();
    l.cells[cFrQty] = q.value(3).toString();
    money(cRate, 5);
    // Rebuilt because it is not stored: rate 12.50 and quantity 4 give 50.00. It has to be in
    // place before ComputeLine reads it.
    l.setMoney(cAmount, q.value(5).toDouble() * q.value(2).toDouble());
    money(cMRP, 6);
    money(cDiscRate, 7);
    money(cDiscVal, 8);
    money(cCashDiscRate, 9);
    money(cCashDiscVal, 10);
    money(cTaxRate, 11);
    money(cTaxVal, 12);
    money(cSalesRate, 16);
    money(cMarkRate, 14);
    money(cMarkVal, 15);
    // The reverse of the code written by the save; anything not starting with 1, an empty value
    // included, reads as down from the MRP.
    l.cells[cRateType] = q.value(13).toString().startsWith(u'1') ? kMarkUp : kDownFromMrp;
    const int taxType = static_cast<int>(platform::vb::Val(q.value(17).toString()));
    l.cells[cTaxTypeId] = QString::number(taxType);
    l.cells[cTaxType] = TaxTypeNameOf(taxType);
    l.cells[cRemark] = q.value(18).toString();
    l.cells[cPrdId] = prdId.toString();
    l.cells[cUnitId] = QString::number(unitId);
    // Starting at the last step keeps the stored discounts and tax as saved and only adds up the
    // line amount; an earlier step would derive them again from rounded percentages.
    ComputeLine(l, LineStep::LineAmount);
    return l;
}

}  // namespace

// Ids count from 1, so 2 gives "CST"; 0, as read from an empty cell, and other ids out of range
// give an empty name. The upper bound must match the length of the table.
QString TaxTypeNameOf(int id) {
    static const char* const names[] = {"VATE", "CST", "LST", "RST"};
    return id >= 1 && id <= 4 ? QLatin1String(names[id - 1]) : QString();
}

PoSaveOutcome SaveOrder(const PoSaveRequest& request) {
    return OrderSaver(request).run();
}

// Lines and header go in one transaction, so a failure at the header does not leave an order
// stripped of its lines.
db::Result DeleteOrder(qint32 spId) {
    return db::inTransaction(kYear, [spId]() -> db::Result {
        if (db::Result r = Run(kYear, QStringLiteral("Delete from SPDet where SPId = ?"), {spId});
            !r)
            return r;
        return Run(kYear, QStringLiteral("Delete from SP where SPId = ? and DocId = ?"),
                   {spId, kOrderDocId});
    });
}

// An id belonging to another kind of document is treated as not found. Since found is also false
// after a failed read, the result is needed to tell the two cases apart.
SavedOrder LoadOrder(qint32 spId, db::Result* result) {
    SavedOrder saved;
    QVariantList head;
    db::Result read = db::selectFirstRow(
        kYear,
        QStringLiteral("Select DocPref, DocNo, DocDate, Act1Id, AddOthRate, AddOthVal, "
                       "LessOthRate, LessOthVal, DocRmk from SP where SPId = ? and DocId = ?"),
        {spId, kOrderDocId}, &head);
    // Replaces whatever the caller's result held; the later reads only add a failure while it is
    // still good.
    if (result) *result = read;
    if (!read || head.isEmpty()) return saved;
    saved.found = true;
    PoHeader& h = saved.header;
    h.docPrefix = head[0].toString();
    h.docNo = head[1].toLongLong();
    h.docDate = QDate::fromString(head[2].toString().left(10), Qt::ISODate);
    h.partyId = head[3].toInt();
    h.aoRate = head[4].toDouble();
    h.aoVal = head[5].toDouble();
    h.loRate = head[6].toDouble();
    h.loVal = head[7].toDouble();
    h.narration = head[8].toString();
    saved.partyCode = masterText(QStringLiteral("Select ActUsrCode1 from ActMst where ActId = ?"),
                                 h.partyId, result);
    saved.partyName =
        masterText(QStringLiteral("Select ActName from ActMst where ActId = ?"), h.partyId, result);
    QSqlQuery q;
    read = db::select(
        kYear,
        QStringLiteral("Select SrNo, PrdId, Qty, Qty3, UnitId, Rate, MRPRate, Disc1Rate, "
                       "Disc1Val, Disc2Rate, Disc2Val, STRate, STVal, PrdExt5, LessRate1, "
                       "LessVal1, SalesRate, TaxType, DRemark from SPDet where SPId = ? "
                       "order by SrNo"),
        {spId}, &q);
    // When the line query fails, found is already true and the lines are empty, so the result must
    // be checked before the order is taken as complete.
    if (result && result->ok() && !read) *result = read;
    while (read && q.next()) saved.lines << shownLine(q, result);
    return saved;
}

// The reason goes on a second line when there is one, such as the refusal text from openHeader;
// without a description the bare sentence is returned.
QString OrderFailureText(bool deleting, const db::Result& result) {
    QString text = deleting ? QStringLiteral("The purchase order is not deleted")
                            : QStringLiteral("The purchase order is not saved");
    if (!result.error().description.isEmpty())
        text += QStringLiteral(":\n") + result.error().description;
    return text;
}

}  // namespace purchase::documents::po
