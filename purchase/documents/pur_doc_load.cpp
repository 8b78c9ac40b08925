/*
 * Reads a saved purchase document back from the year file and adds the texts its screen shows from
 * the masters. LoadPurDoc goes through the header row, the lines and the link rows in that order:
 * the lines' stock needs the header's date, and the return's net needs the posting id its link
 * gives. A caller must test found, since a partly filled result comes back when the header or the
 * lines can't be read. The remaining functions list the purchase accounts and tell whether a goods
 * received note already led to a purchase.
 */
#include "purchase/documents/pur_doc_load.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariant>

#include "core/context.h"
#include "core/stock_engine.h"
#include "platform/statement_cache.h"
#include "sales/save_sql.h"
#include "sales/trade/trade_delete.h"
#include "sales/trade/trade_store.h"

namespace purchase::documents {

namespace db = platform::db;

namespace {

QVariant firstValue(const char* cn, const QString& sql, const QVariantList& values,
                    db::Result* result = nullptr) {
    QVariantList row;
    const db::Result run = db::selectFirstRow(QLatin1String(cn), sql, values, &row);
    db::passOn(result, run);
    return run && !row.isEmpty() ? row.first() : QVariant();
}

// Only the first ten characters count, so a date stored with a time behind it reads like one
// without. Text that is no ISO date gives a null QDate.
QDate dateOf(const QVariant& stored) {
    return QDate::fromString(stored.toString().left(10), Qt::ISODate);
}

QString text(const QSqlRecord& r, const char* column) {
    return r.value(QLatin1String(column)).toString();
}
double num(const QSqlRecord& r, const char* column) {
    return r.value(QLatin1String(column)).toDouble();
}

void readHeader(const QSqlRecord& sp, PurDocument* doc) {
    PurDocHeader& h = doc->header;
    h.docPrefix = text(sp, "DocPref");
    h.docNo = sp.value(QStringLiteral("DocNo")).toLongLong();
    h.docDate = dateOf(sp.value(QStringLiteral("DocDate")));
    h.partyId = sp.value(QStringLiteral("Act1Id")).toInt();
    h.dueDays = text(sp, "DueDays");
    // The due date is worked out, not read, so docDate must be set first: a document of the 5th
    // with "10" falls due on the 15th. Empty or non-numeric text counts as 0 days.
    h.dueDate = h.docDate.addDays(h.dueDays.toInt());
    h.orderNo = text(sp, "PONo");
    h.orderDate = dateOf(sp.value(QStringLiteral("PODate")));
    h.narration = text(sp, "DocRmk");
    h.purActId = sp.value(QStringLiteral("Act2Id")).toInt();
    h.dcNo = text(sp, "DcNo");
    h.dcDate = dateOf(sp.value(QStringLiteral("DcDate")));
    h.dispThrough = text(sp, "DispThrough");
    h.dispDocNo = text(sp, "DispDocNo");
    h.dispDocDate = dateOf(sp.value(QStringLiteral("DispDocDate")));
    h.destination = text(sp, "Destination");
    h.termsDelevary = text(sp, "TermsDelevary");
    const int freight = sp.value(QStringLiteral("FreightType")).toInt();
    // 1 and 2 are the numbers returnColumns saves for these texts; the blank a note stores
    // converts to 0 and shows nothing.
    h.freightType = freight == 1   ? QStringLiteral("To Pay")
                    : freight == 2 ? QStringLiteral("Paid")
                                   : QString();
    h.freightVal = num(sp, "FreightVal");
    h.taxType = sp.value(QStringLiteral("STaxType")).toInt();
    // The net is not among these columns; LoadPurDoc takes it from the posting header for a kind
    // that posts.
    PurDocFigures& f = doc->figures;
    f.discRate = num(sp, "DiscRate");
    f.discVal = num(sp, "DiscVal");
    f.taxRate = num(sp, "STaxRate");
    f.taxVal = num(sp, "STaxVal");
    f.aoRate = num(sp, "AddOthRate");
    f.aoVal = num(sp, "AddOthVal");
    f.loRate = num(sp, "LessOthRate");
    f.loVal = num(sp, "LessOthVal");
}

db::Result readLines(qint32 spId, SavedPurDoc* saved) {
    QSqlQuery q;
    const db::Result run = db::select(
        db::cnYear,
        QStringLiteral("Select PrdId, Qty, UnitId, Rate, Disc1Rate, Disc1Val from SPDet where "
                       "SPId = ? order by SrNo"),
        {spId}, &q);
    if (!run) return run;
    // readHeader must have run by now, because each line's stock is asked for at this date.
    const QDate date = saved->doc.header.docDate;
    const core::WorkingContext& c = core::ctx();
    while (q.next()) {
        SavedPurLine s;
        // The values go in by position, so the select's columns and the fields of PurDocLine must
        // keep the same order.
        s.line = {q.value(0).toInt(),    q.value(1).toDouble(), q.value(2).toInt(),
                  q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toDouble()};
        // The master lookups pass no result: a product or unit that isn't found leaves its text
        // blank and the line is still loaded.
        s.prdCode =
            firstValue(db::cnMst, QStringLiteral("Select PrdCode from PrdMst where PrdId = ?"),
                       {s.line.prdId})
                .toString();
        s.prdName =
            firstValue(db::cnMst, QStringLiteral("Select PrdName from PrdMst where PrdId = ?"),
                       {s.line.prdId})
                .toString();
        s.unitName =
            firstValue(db::cnMst, QStringLiteral("Select UnitSName from UnitMst where UnitId = ?"),
                       {s.line.unitId})
                .toString();
        s.stock = core::GetPrdStk(date, date, s.line.prdId, QLatin1String(db::cnYear),
                                  QStringLiteral("CL"), c.intNewId, c.intOldId);
        // Both lists get the line at the same index, once with its texts and once as plain values.
        saved->lines.append(s);
        saved->doc.lines.append(s.line);
    }
    return {};
}

}  // namespace

SavedPurDoc LoadPurDoc(PurDocKind kind, qint32 spId, db::Result* result) {
    SavedPurDoc saved;
    saved.doc.kind = kind;
    QSqlQuery q;
    // The DocId is part of the search, so the id of a document of another kind counts as not
    // found.
    db::Result run =
        db::select(db::cnYear, QStringLiteral("Select * from SP where SPId = ? And DocId = ?"),
                   {spId, ProfileOf(kind).docId}, &q);
    db::passOn(result, run);
    if (!run || !q.next()) return saved;
    saved.sp = q.record();
    readHeader(saved.sp, &saved.doc);
    saved.storedTaxType = text(saved.sp, "STaxType");
    run = readLines(spId, &saved);
    db::passOn(result, run);
    if (!run) return saved;
    // Set only after the lines are in, so found never stands for a header without them.
    saved.found = true;
    // Link number 2 leads to the stock movement and 1 to the posting, the same numbers PurDocSaver
    // writes.
    const sales::save_sql::Link stock = sales::save_sql::FindLink(spId, 2, nullptr);
    saved.links.stkLinkId = stock.id;
    saved.links.sf1Id = stock.target;
    if (ProfileOf(kind).postsAccounts) {
        const sales::save_sql::Link posting = sales::save_sql::FindLink(spId, 1, nullptr);
        saved.links.actLinkId = posting.id;
        saved.links.file1Id = posting.target;
        saved.doc.figures.net =
            firstValue(db::cnYear, QStringLiteral("Select DocAmt from File1 where File1Id = ?"),
                       {saved.links.file1Id})
                .toDouble();
    }
    const sales::trade::AccountText party = sales::trade::AccountOf(saved.doc.header.partyId);
    saved.partyCode = party.code;
    saved.partyName = party.name;
    const sales::trade::AccountText purchase = sales::trade::AccountOf(saved.doc.header.purActId);
    saved.purActCode = purchase.code;
    saved.purActName = purchase.name;
    return saved;
}

db::Result ReadPurchaseAccountList(qint16 newId, QList<core::ListEntry>* items) {
    items->clear();
    QSqlQuery q;
    // The group type is compared in upper case, so its spelling in the masters may vary in case.
    // The list is cleared beforehand and stays empty when the read fails.
    const db::Result run = db::select(
        db::cnMst,
        QStringLiteral("Select ActName, ActId from ActMst where NewId = ? and ActGrpId in (Select "
                       "ActGrpId from ActGrpMst where upper(ActGrpType) = 'PURC') order by "
                       "ActName"),
        {newId}, &q);
    while (run && q.next()) items->append({q.value(0).toString(), q.value(1).toLongLong()});
    return run;
}

qint32 PurchaseMadeFromGrn(qint32 grnId, db::Result* result) {
    // When several purchases name the note, the one with the lowest SPId is given.
    const qint32 purchase =
        firstValue(db::cnYear,
                   QStringLiteral("Select SPId from SP where DocId in (8, 134) And DCGRN = ? "
                                  "order by SPId limit 1"),
                   {grnId}, result)
            .toInt();
    if (purchase > 0) return purchase;
    return firstValue(db::cnYear, QStringLiteral("Select LinkId from SP where SPId = ?"), {grnId},
                      result)
        .toInt();
}

QString GrnLinkRefusal(qint32 grnId, bool deleting) {
    const qint32 purchase = PurchaseMadeFromGrn(grnId);
    if (purchase <= 0) return {};
    return (deleting ? QStringLiteral("Can't Delete. Purchase Voucher '")
                     : QStringLiteral("Can't Edit/Update. Purchase Voucher '")) +
           sales::trade::DescribeDoc(purchase) + QStringLiteral("' is prepared using this GRN.");
}

}  // namespace purchase::documents
