/*
 * Reads a saved bill back from the year database and rebuilds what the window shows of it.
 * ReadSavedBillHead takes the SP row and then follows the link rows to the postings and stock
 * movements of the bill and of its return; the deletion of a bill uses ReadPostingIds too.
 * CompleteSavedLines works on lines already loaded and fills their derived cells, with the figures
 * of LineTaxAndAmount.
 */
#include "sales/bill_display.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/stock_engine.h"
#include "platform/vb_format.h"

namespace sales {

namespace db = platform::db;

namespace {

// An amount as the grid holds it: through the two-decimal text.
double asShown(double value) {
    return core::NumVal(core::FmtAmt(value));
}

// A null column gives an invalid date, which stands for no date in SavedBillHead.
QDate dateOf(const QVariant& stored) {
    return stored.isNull() ? QDate() : platform::vb::ParseStoredDate(stored.toString()).date();
}

qint64 linkRow(qint32 spId, int engineId) {
    return qint64(core::NumVal(core::GetScalar(
        db::cnYear,
        QStringLiteral("Select MdlDefMId from MdlsDefM where MdlId = 2 And EngnId = ? And "
                       "MdlFrTrnId = ?"),
        {engineId, spId})));
}

// Follows a link row to the id on the engine's side: a File1Id for engine 1, an SF1Id for engine
// 2.
qint32 engineTrnOf(qint64 mdlDefMId) {
    return qint32(core::NumVal(core::GetScalar(
        db::cnYear, QStringLiteral("Select EngnFrTrnId from MdlsDefM where MdlDefMId = ?"),
        {mdlDefMId})));
}

QString mstText(const char* sql, const QVariant& id) {
    return core::TextVal(core::GetScalar(db::cnMst, QLatin1String(sql), {id}));
}

}  // namespace

PostingIds ReadPostingIds(qint32 spId) {
    PostingIds ids;
    if (spId <= 0) return ids;
    // Each link row is read before the id it names, because engineTrnOf searches by the link row's
    // own key.
    ids.mdlDefM1Id = linkRow(spId, 1);
    ids.file1Id = engineTrnOf(ids.mdlDefM1Id);
    ids.mdlDefM2Id = linkRow(spId, 2);
    ids.sf1Id = engineTrnOf(ids.mdlDefM2Id);
    return ids;
}

QString AccountNameOf(qint32 actId) {
    return mstText("Select ActName from ActMst where ActId = ?", actId);
}

bool ReadSavedBillHead(qint32 spId, SavedBillHead* head, db::Result* result) {
    QSqlQuery q;
    const db::Result read = db::select(
        db::cnYear,
        QStringLiteral(
            "Select CNTId, Act1Id, SManId, RemvDate, Destination, DiscRate, DiscVal, STaxRate, "
            "STaxVal, AddOthRate, AddOthVal, LessOthRate, LessOthVal, AmtRct, RoundUp, TPTName, "
            "TermsDelevary, SPExt1, PayCash, PayCard, PayCheque, PayGV, PayCredit, CardName, "
            "CardNo, DcNo, DcDate, PONo, PODate, DispThrough, DispDocNo, DispDocDate, LinkId, "
            "ReturnAmt, DocId from SP where SPId = ?"),
        {spId}, &q);
    // A failed query and a bill that does not exist both return false and leave *head as it was;
    // the result passed on here tells them apart.
    db::passOn(result, read);
    if (!read || !q.next()) return false;
    SavedBillHead h;
    // Values are read by position, so the indexes must follow the select list, from CNTId at 0 to
    // DocId at 34. A column added in the middle shifts all that come after it.
    const auto num = [&](int i) { return core::NumVal(q.value(i)); };
    const auto text = [&](int i) { return core::TextVal(q.value(i)); };
    h.cntId = q.value(0).toInt();
    h.act1Id = q.value(1).toInt();
    h.sManId = q.value(2).toInt();
    h.remvDate = dateOf(q.value(3));
    h.destination = text(4);
    h.discRate = num(5);
    h.discVal = num(6);
    h.sTaxRate = num(7);
    h.sTaxVal = num(8);
    h.addOthRate = num(9);
    h.addOthVal = num(10);
    h.lessOthRate = num(11);
    h.lessOthVal = num(12);
    h.amtRct = num(13);
    h.roundUp = num(14);
    h.tptName = text(15);
    h.termsDelevary = text(16);
    h.spExt1 = text(17);
    h.payCash = num(18);
    h.payCard = num(19);
    h.payCheque = num(20);
    h.payGV = num(21);
    h.payCredit = num(22);
    h.cardName = text(23);
    h.cardNo = text(24);
    h.dcNo = text(25);
    h.dcDate = dateOf(q.value(26));
    h.poNo = text(27);
    h.poDate = dateOf(q.value(28));
    h.dispThrough = text(29);
    h.dispDocNo = text(30);
    h.dispDocDate = dateOf(q.value(31));
    h.linkId = q.value(32).toInt();
    h.returnAmt = num(33);
    // Read before finish, after which the query no longer holds the row.
    const bool creditInvoice = q.value(34).toInt() == 141;
    q.finish();
    h.own = ReadPostingIds(spId);
    if (h.linkId > 0) h.linked = ReadPostingIds(h.linkId);
    // Needs h.own, as the cheque line is searched within the bill's own posting.
    h.chequeAct = qint32(core::NumVal(core::GetScalar(
        db::cnYear,
        QStringLiteral("Select File2.ActId from File2 where File1Id = ? and ChqNo = '14'"),
        {h.own.file1Id})));
    if (h.chequeAct <= 0 && creditInvoice) h.chequeAct = h.act1Id;
    *head = h;
    return true;
}

PackedTerms UnpackTerms(const QString& terms) {
    // A text shorter than 28 characters is no error: mid gives what there is, so the missing parts
    // come out empty and the mark false.
    return {terms.mid(0, 12).trimmed(), terms.mid(12, 5).trimmed(), terms.mid(17, 10).trimmed(),
            terms.mid(27, 1) == QLatin1String("1")};
}

// With rate 100, quantity 2, discount 10 and tax rate 5 the base is 190. Options 1 and 2 give tax
// 9.50 and amount 199.50. Option 3 finds a taxable value of 180.95 within the base, so the tax is
// 9.05 and the amount stays 190.
LineFigures LineTaxAndAmount(double rate, double qty, double discVal, double taxRate, int taxSys) {
    const double base = asShown(asShown(rate * qty) - discVal);
    if (taxSys == 1 || taxSys == 2) {
        const double tax = asShown(base * taxRate / 100);
        return {core::FmtAmt(tax), core::FmtAmt(base + tax)};
    }
    if (taxSys == 3) {
        const double taxable = asShown(base / (1 + taxRate / 100));
        // The tax is what remains of the base, not a product of the rate, so that taxable value
        // and tax add up to the amount shown.
        return {core::FmtAmt(base - taxable), core::FmtAmt(base)};
    }
    return {QString(), core::FmtAmt(base)};
}

void CompleteSavedLines(QList<BillLine>& lines, const QDate& billDate, int taxSys) {
    const core::WorkingContext& c = core::ctx();
    for (BillLine& line : lines) {
        if (!line.filled()) continue;
        // Computed from the texts in the cells, so rate, quantity, discount value and tax rate
        // must be loaded before.
        const LineFigures figures =
            LineTaxAndAmount(line.number(colRate), line.number(colQty), line.number(colDiscVal),
                             line.number(colTaxRate), taxSys);
        line.set(colTaxVal, figures.taxVal);
        line.set(colAmount, figures.amount);
        line.set(colBalStk, core::FmtAmt(core::GetPrdStk(
                                billDate, billDate, line.text(colPrdId).toInt(), db::cnYear,
                                QStringLiteral("Cl"), c.intNewId, c.intOldId)));
        // The codes are looked up by the ids and amounts in the hidden columns, which must be
        // loaded as well.
        line.set(colSManCode,
                 mstText("Select ActUsrCode1 from ActMst where ActId = ?", line.text(colSManId)));
        line.set(colCommCode,
                 mstText("Select CommCode from ComMst where CommAmt = ?", line.text(colCommAmt)));
    }
}

}  // namespace sales
