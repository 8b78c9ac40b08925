/*
 * Finds, reads back and deletes saved MRP bills. LoadMrpBill joins three reads, the counter's
 * document, its head row and the MRP columns, into one MrpShownBill, undoing the packing done when
 * the bill was saved. That MrpShownBill is then what CarryLocked and DeleteMrpBill work from: its
 * carryOn decides whether later bills matter, and its posting ids tell the deletion which linked
 * rows to remove.
 */
#include "sales/variants/mrp/mrp_saved.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/context.h"
#include "core/pending_writes.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"
#include "sales/bill_delete.h"
#include "sales/bill_store.h"
#include "sales/packed_texts.h"
#include "sales/save_sql.h"
#include "sales/variants/mrp/mrp_after_save.h"

namespace sales::mrp {

namespace db = platform::db;

namespace {

const QString kShownYear = QLatin1String(db::cnYear);

MrpLine mrpLineOf(const BillLine& l, double points, bool inclusive) {
    MrpLine m;
    m.code = l.text(colRetlCode).trimmed();
    m.name = l.text(colPrdName).trimmed().toUpper();
    m.qty = l.number(colQty);
    m.unit = l.text(colUnit);
    m.price = l.number(colRate);
    // The amount is worked out again from price and quantity. The stored tax value and total are
    // not copied.
    m.amount = m.price * m.qty;
    m.discRate = l.number(colDiscRate);
    m.discVal = l.number(colDiscVal);
    m.taxTypeId = l.text(colTaxType).toInt();
    m.taxName = MrpTaxTypeName(m.taxTypeId);
    m.taxRate = l.number(colTaxRate);
    m.unitId = l.text(colUnitId).toInt();
    m.prdId = l.text(colPrdId).toInt();
    m.mrp = l.number(colMRP);
    m.points = points;
    // Must come last, as it works on the line once its price, quantity, discount and tax rate are
    // filled in.
    ApplyTaxMode(m, inclusive);
    return m;
}

// The columns the counter's reading leaves out: the MRP panel's payments,
// the balances carried and each line's points.
db::Result readOwnColumns(qint32 spId, MrpShownBill* shown, QList<double>* points) {
    QVariantList row;
    db::Result r = db::selectFirstRow(
        kShownYear,
        QStringLiteral("Select coalesce(PayOther, 0), coalesce(SPPntsVal, 0), "
                       "coalesce(PayCarried, 0), coalesce(PayCarry, 0) from SP where SPId = ?"),
        {spId}, &row);
    // Without a full row the result goes back as it stands and the points list stays empty.
    if (!r || row.size() < 4) return r;
    shown->bill.payment.other = row[0].toDouble();
    shown->bill.payment.clp = row[1].toDouble();
    shown->bill.payment.carried = row[2].toDouble();
    shown->carryOn = row[3].toDouble();
    QSqlQuery q;
    // The order matters: LoadMrpBill pairs points with lines by position alone.
    r = db::select(kShownYear,
                   QStringLiteral("Select coalesce(Disc2Rate, 0) from SPDet where SPId = ? order "
                                  "by SrNo"),
                   {spId}, &q);
    while (r && q.next()) *points << q.value(0).toDouble();
    return r;
}

void fillFromHead(const SavedBillHead& h, MrpBill& b) {
    MrpFooter& f = b.footer;
    f.discRate = h.discRate;
    f.discVal = h.discVal;
    f.sTaxRate = h.sTaxRate;
    f.sTaxVal = h.sTaxVal;
    f.aoRate = h.addOthRate;
    f.aoVal = h.addOthVal;
    f.loRate = h.lessOthRate;
    f.loVal = h.lessOthVal;
    f.aoRemark = h.tptName;
    MrpPayment& p = b.payment;
    p.cash = h.payCash;
    p.card = h.payCard;
    p.cheque = h.payCheque;
    p.giftVoucher = h.payGV;
    p.cardName = h.cardName.trimmed();
    p.cardNo = h.cardNo.trimmed();
    const QString& terms = h.termsDelevary;
    // Takes apart what PackMrpTerms joined: 12 characters of cheque number, 5 of bank id, 10 of
    // reference, and the rest kept untouched for the next save. "00042" reads as 42, and a blank
    // or non-numeric bank part as 0.
    p.chequeNo = terms.left(12).trimmed();
    p.bankActId = terms.mid(12, 5).trimmed().toInt();
    p.rcnNo = terms.mid(17, 10).trimmed();
    b.termsTail = terms.mid(27);
}

}  // namespace

qint32 FindMrpBill(const QString& prefix, qint64 number, qint16 newId, qint16 oldId,
                   db::Result* result) {
    const std::optional<BillRef> found =
        FindBillByNumber({newId, oldId, kMrpDocId, prefix}, number, result);
    if (!found) return 0;
    // A valid value means at least one line row was found; a head row alone leaves the number
    // free.
    const bool hasLines =
        save_sql::Scalar(kShownYear,
                         QStringLiteral("Select SPId from SPDet where SPId = ? limit 1"),
                         {found->spId}, result)
            .isValid();
    return hasLines ? found->spId : 0;
}

bool LoadMrpBill(qint32 spId, bool inclusive, MrpShownBill* shown, db::Result* result) {
    BillDocument doc;
    SavedBillHead head;
    if (!LoadBill(spId, &doc, result) || !ReadSavedBillHead(spId, &head, result)) return false;
    // The bill is built in a local and copied out at the end, so a return of false leaves the
    // caller's bill as it was.
    MrpShownBill s;
    QList<double> points;
    const db::Result own = readOwnColumns(spId, &s, &points);
    db::passOn(result, own);
    if (!own) return false;
    MrpBill& b = s.bill;
    b.spId = spId;
    b.header.prefix = doc.header.docPref;
    b.header.docNo = doc.header.docNo;
    b.header.date = doc.header.docDate;
    fillFromHead(head, b);
    b.payment.remark = doc.header.docRmk;
    s.customer = CustomerById(doc.header.cntId);
    b.header.cntId = doc.header.cntId;
    b.header.partyCode = s.customer.code;
    b.header.partyActId = s.customer.actId;
    b.header.partyName = s.customer.listName.simplified();
    b.header.address = s.customer.address;
    // The index is the number of lines taken so far, so the first filled line gets the first
    // points value. Past the end of the list, value() gives 0.
    for (const BillLine& line : doc.lines)
        if (line.filled()) b.lines << mrpLineOf(line, points.value(b.lines.size()), inclusive);
    // Added after the loop, since the count of lines serves there as the index into the points.
    b.lines << MrpLine{};
    s.ids = ReadPostingIds(spId);
    *shown = s;
    return true;
}

bool CarryLocked(const MrpShownBill& shown, db::Result* result) {
    // Sets the result to success first, so the early return below does not leave an older failure
    // in it.
    db::passOn(result, {});
    // A bill that carried nothing on is free to change, and no query is made.
    if (shown.carryOn == 0) return false;
    const core::WorkingContext& c = core::ctx();
    // Both tests must hold: a bill saved later but dated earlier does not lock this one. Only the
    // first ten characters of DocDate are compared, which leaves out any time of day.
    return save_sql::Scalar(kShownYear,
                            QStringLiteral("Select SPId from SP where NewId = ? And OldId = ? And "
                                           "DocId = ? And CNTId = ? And substr(DocDate, 1, 10) >= "
                                           "? And SPId > ? limit 1"),
                            {c.intNewId, c.intOldId, kMrpDocId, shown.bill.header.cntId,
                             platform::vb::StoredDate(shown.bill.header.date), shown.bill.spId},
                            result)
        .isValid();
}

MrpDeleteOutcome DeleteMrpBill(const MrpShownBill& shown, qint16 newId, qint16 oldId) {
    MrpDeleteOutcome out;
    const qint32 spId = shown.bill.spId;
    out.rows = db::inTransaction(kShownYear, [&]() -> db::Result {
        db::Result r;
        // Checked inside the transaction, together with the deletion it guards. A locked bill
        // leaves here with a successful result and nothing deleted, so callers must look at
        // carryLocked too, as deleted() does.
        out.carryLocked = CarryLocked(shown, &r);
        if (!r || out.carryLocked) return r;
        if (r = DeleteDocumentRows(spId, shown.ids); !r) return r;
        if (r = SaveCustCategory(shown.bill.header.cntId, newId, oldId); !r) return r;
        core::pending::Pending pending;
        pending.docKey = core::pending::DocKey(spId);
        // A row with only the bill's id set stands for the removal of its points.
        MrpPointsRow none;
        none.spId = spId;
        if (r = RecordPoints(pending, none, newId, oldId); !r) return r;
        // Recorded in the same transaction, so the pending work stands or falls with the deletion.
        return core::pending::Record(pending);
    });
    // Run only after the commit, and finds the work by the same document key. Its failure does not
    // undo the deletion.
    if (out.deleted()) out.points = core::pending::Finish(core::pending::DocKey(spId));
    return out;
}

}  // namespace sales::mrp
