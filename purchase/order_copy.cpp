/*
 * Reads a saved document of the year database as material for a new purchase and writes nothing. A
 * caller gets the SPId from the printed number through FindOrderByText or FindDocByText, can ask
 * OrderAlreadyUsed whether another document already refers to it, and then reads header and lines
 * separately. Names and codes come from the master database as they are now, while quantities,
 * discounts and taxes come from the saved rows.
 */
#include "purchase/order_copy.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "core/context.h"
#include "core/document_rates.h"
#include "core/query_helpers.h"
#include "core/rate_lookups.h"
#include "platform/vb_format.h"

namespace purchase {

namespace db = platform::db;

namespace {

const QString kYear = QLatin1String(db::cnYear);
const QString kMst = QLatin1String(db::cnMst);

// Reads one value per call, so each copied line costs three master reads: code, name and unit.
QString masterText(const QString& sql, const QVariant& id) {
    return core::TextVal(core::GetScalar(kMst, sql, {id}));
}

// Takes the first rate that is not 0: the saved one, the last one of this document type, the one
// from the rate history, and finally 1. With a saved rate of 0, no last rate and a history rate of
// 45, the line gets 45. The result is therefore not 0, a rate the grid would refuse.
double lineRate(const QSqlRecord& det, qint16 docId, const QDate& docDate, qint32 partyId) {
    const double rate = det.value(QStringLiteral("Rate")).toDouble();
    if (rate != 0) return rate;
    const core::WorkingContext& c = core::ctx();
    const qint32 prdId = det.value(QStringLiteral("PrdId")).toInt();
    const double last =
        core::GetLastDocRate(kYear, c.intNewId, c.intOldId, QString::number(docId), prdId, docDate);
    if (last != 0) return last;
    const double history = core::GetDefaultRate(docDate, prdId, partyId, 1, 0, 0);
    return history != 0 ? history : 1.0;
}

PurLine lineOf(const QSqlRecord& det, int srNo, qint16 docId, const QDate& docDate,
               qint32 partyId) {
    // A NULL column reads as 0.
    const auto num = [&det](const char* column) {
        return det.value(QLatin1String(column)).toDouble();
    };
    PurLine line;
    const QVariant prdId = det.value(QStringLiteral("PrdId"));
    const QVariant unitId = det.value(QStringLiteral("UnitId"));
    const double rate = lineRate(det, docId, docDate, partyId);
    line.set(kSr, QString::number(srNo));
    line.set(kCode,
             masterText(QStringLiteral("Select PrdCode from PrdMst where PrdId = ?"), prdId));
    line.set(kName,
             masterText(QStringLiteral("Select PrdName from PrdMst where PrdId = ?"), prdId));
    line.setAmt(kQty, num("Qty"));
    // The numbering does not follow the grid: Qty3 is the free quantity and Qty2 the wastage.
    line.setAmt(kFreeQty, num("Qty3"));
    line.setAmt(kWasteQty, num("Qty2"));
    line.set(kUnit,
             masterText(QStringLiteral("Select UnitsName from UnitMst where UnitId = ?"), unitId));
    line.set(kUnitId, unitId.toString());
    line.setAmt(kRate, rate);
    // Worked out from the rate chosen above, since that may differ from the saved one: a quantity
    // of 10 at a fallback rate of 45 gives 450.00. The discount and tax values below are copied as
    // saved.
    line.setAmt(kAmount, rate * num("Qty"));
    line.setAmt(kMRP, num("MRPRate"));
    line.setAmt(kDiscRate, num("Disc1Rate"));
    line.setAmt(kDiscVal, num("Disc1Val"));
    line.setAmt(kCashRate, num("Disc2Rate"));
    line.setAmt(kCashVal, num("Disc2Val"));
    line.setAmt(kTaxRate, num("STRate"));
    line.setAmt(kTaxVal, num("STVal"));
    // Val reads the leading number of the text, so an empty tax type becomes 0.
    const int taxId = static_cast<int>(platform::vb::Val(det.value("TaxType").toString()));
    line.set(kTaxId, QString::number(taxId));
    line.set(kTaxType, TaxTypeName(taxId));
    line.setAmt(kSaleRate, num("SalesRate"));
    line.setAmt(kSalePct, num("LessRate1"));
    line.setAmt(kSaleVal, num("LessVal1"));
    // Only the first character decides: "1" means mark-up, and anything else, an empty text
    // included, means discount on MRP.
    line.set(kSaleMethod,
             det.value("PrdExt5").toString().left(1) == QLatin1String("1") ? kMarkUp : kDiscOnMRP);
    line.set(kRemark, det.value(QStringLiteral("DRemark")).toString());
    // Starts from the amount as the cell holds it: 100 less 10 and 4.50 plus 4.28 gives 89.78.
    line.setAmt(kNet, line.num(kAmount) - num("Disc1Val") - num("Disc2Val") + num("STVal"));
    line.set(kPrdId, prdId.toString());
    // Zero marks the line as not yet saved, so it is not taken for the order's own line.
    line.set(kDetId, QStringLiteral("0"));
    return line;
}

}  // namespace

qint32 FindOrderByText(qint16 newId, qint16 oldId, const QString& text, db::Result* result) {
    return FindDocByText(newId, oldId, kPurchaseOrderDocId, text, result);
}

// Prefix and number are compared as one text, so prefix "PO" with number 15 is found by "po15" but
// not by "PO 15". IfNull is needed because joining NULL to the number gives NULL, and a document
// without a prefix would not be found.
qint32 FindDocByText(qint16 newId, qint16 oldId, qint16 docId, const QString& text,
                     db::Result* result) {
    return static_cast<qint32>(core::NumVal(core::GetScalar(
        kYear,
        QStringLiteral("Select SPId from SP where NewId = ? and OldId = ? and DocId = ? and "
                       "upper(trim(IfNull(DocPref, ''))) || DocNo in (upper(?), ?)"),
        {newId, oldId, docId, text.trimmed(), text.trimmed().toUpper()}, result)));
}

// DCGRN holds the SPId of the order a document was made from. exceptSpId leaves out the document
// being edited, which would otherwise count as a use of its own order.
bool OrderAlreadyUsed(qint16 newId, qint16 oldId, qint16 docId, qint32 orderSpId, qint32 exceptSpId,
                      db::Result* result) {
    return core::IsRecExist(kYear,
                            QStringLiteral("Select SPId from SP where NewId = ? and OldId = ? and "
                                           "DocId = ? and DCGRN = ? and SPId <> ?"),
                            {newId, oldId, docId, orderSpId, exceptSpId}, result);
}

OrderCopy ReadOrderHeader(qint32 orderSpId, db::Result* result) {
    OrderCopy copy;
    QSqlQuery sp;
    const db::Result read =
        db::select(kYear, QStringLiteral("Select * from SP where SPId = ?"), {orderSpId}, &sp);
    db::passOn(result, read);
    // found stays false for a failed read as well as for a missing order; only *result tells them
    // apart.
    if (!read || !sp.next()) return copy;
    const QSqlRecord order = sp.record();
    copy.found = true;
    copy.act1Id = order.value(QStringLiteral("Act1Id")).toInt();
    copy.partyName =
        masterText(QStringLiteral("Select ActName from ActMst where ActId = ?"), copy.act1Id);
    copy.partyCode =
        masterText(QStringLiteral("Select ActUsrCode1 from ActMst where ActId = ?"), copy.act1Id);
    copy.docDate = platform::vb::ParseStoredDate(order.value("DocDate").toString()).date();
    copy.orderText = order.value(QStringLiteral("DocPref")).toString() +
                     order.value(QStringLiteral("DocNo")).toString();
    copy.aoRate = Amt(order.value(QStringLiteral("AddOthRate")).toDouble());
    copy.aoVal = Amt(order.value(QStringLiteral("AddOthVal")).toDouble());
    copy.loRate = Amt(order.value(QStringLiteral("LessOthRate")).toDouble());
    copy.loVal = Amt(order.value(QStringLiteral("LessOthVal")).toDouble());
    return copy;
}

// docId, docDate and partyId serve only the search for a rate when the saved one is 0.
QList<PurLine> ReadOrderLines(qint32 orderSpId, qint16 docId, const QDate& docDate, qint32 partyId,
                              db::Result* result) {
    QList<PurLine> lines;
    QSqlQuery det;
    const db::Result read =
        db::select(kYear, QStringLiteral("Select * from SPDet where SPId = ? order by SPDetId"),
                   {orderSpId}, &det);
    db::passOn(result, read);
    // Testing read first keeps a failed query from being stepped through. Serial numbers come from
    // the list's size, so they run from 1 without gaps whatever the SPDetIds are.
    while (read && det.next())
        lines << lineOf(det.record(), static_cast<int>(lines.size()) + 1, docId, docDate, partyId);
    return lines;
}

}  // namespace purchase
