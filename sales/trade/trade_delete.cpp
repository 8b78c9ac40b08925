/*
 * Removes a trade document from the year database with fixed delete statements, each bound to one
 * id of the request. DeleteTradeDoc opens the transaction, deleteRows picks the tables by the
 * document's kind, and the commit comes only after each step has succeeded. The ids of stock,
 * posting and link rows are taken as the request brings them, not read again. Two lookups that
 * change nothing stand beside this: ChallanUsedBy for the check before a challan is deleted or
 * changed, and DescribeDoc for naming a document in a message.
 */
#include "sales/trade/trade_delete.h"

#include <QVariant>
#include <utility>

#include "core/context.h"
#include "core/query_helpers.h"
#include "core/shared_lookups.h"
#include "masters/accounts/bill_wise.h"
#include "platform/statement_cache.h"

namespace sales::trade {

namespace db = platform::db;

namespace {

using Statements = std::initializer_list<std::pair<const char*, QVariant>>;

// Runs the statements, each with its one id, in order; the first failure
// ends the run. An id of 0 deletes nothing.
db::Result deleteEach(Statements statements) {
    for (const auto& [sql, id] : statements)
        if (const db::Result done = db::exec(db::cnYear, QLatin1String(sql), {id}); !done)
            return done;
    // An empty result counts as success, so the callers go on to their next step after it.
    return {};
}

// For a party whose account type is among the not adjustable ones there is nothing to take back,
// and the empty result lets the deletion go on. Otherwise the prefix, number, dates and net come
// from the request, not from the SP row.
db::Result removeBillWise(const TradeDeleteRequest& r) {
    if (core::IsActGrpType(QLatin1String(db::cnMst), r.partyId,
                           QLatin1String(account_masters::kNotAdjustableTypes)))
        return {};
    const core::WorkingContext& c = core::ctx();
    account_masters::BillAdjDocument doc;
    doc.VXCon = QLatin1String(db::cnYear);
    doc.VXNewId = c.intNewId;
    doc.VXOldId = c.intOldId;
    doc.VXActId = r.partyId;
    doc.SvActEff = QStringLiteral("1");
    doc.LocId = c.intLocId;
    // The invoice's document id, the same 7 as in its profile and in the query of ChallanUsedBy.
    doc.VXDocId = 7;
    doc.VXDocPref = r.docPref;
    doc.VXDocNo = static_cast<qint32>(r.docNo);
    doc.VXDocDate = r.docDate;
    doc.VXDueDate = r.dueDate;
    doc.VXActEff = QStringLiteral("2");
    doc.VXFile1Id = r.links.file1Id;
    doc.VXAmt = r.net;
    return account_masters::RemoveDocAdj(doc);
}

db::Result deleteInvoice(const TradeDeleteRequest& r) {
    // This runs while the File1 row whose id it is given still exists; a failure here stops before
    // any row of the invoice is deleted.
    if (const db::Result done = removeBillWise(r); !done) return done;
    return deleteEach({{"Delete from SPDet where SpId = ?", r.spId},
                       {"Delete from SP where SpId = ?", r.spId},
                       {"Delete from SF2 where SF1Id = ?", r.links.sf1Id},
                       {"Delete from SF1 where SF1Id = ?", r.links.sf1Id},
                       {"Delete from File2 where File1Id = ?", r.links.file1Id},
                       {"Delete from File1 where File1Id = ?", r.links.file1Id},
                       {"Delete from MdlsDefM where MdlDefMId = ?", r.links.actLinkId},
                       {"Delete from MdlsDefM where MdlDefMId = ?", r.links.stkLinkId}});
}

db::Result deleteReturn(const TradeDeleteRequest& r) {
    if (const db::Result done = deleteEach({{"Delete from SPDet where SPId = ?", r.spId},
                                            {"Delete from SP where SPId = ?", r.spId},
                                            {"Delete from SF2 where SF1Id = ?", r.links.sf1Id},
                                            {"Delete from SF1 where SF1Id = ?", r.links.sf1Id}});
        !done)
        return done;
    // A return can have up to five postings, each a File1 row with its File2 rows, so the pair of
    // statements runs once per id.
    for (qint32 file1Id : {r.links.file1Id, r.links.file1IdDisc, r.links.file1IdTax,
                           r.links.file1IdAO, r.links.file1IdLO})
        if (const db::Result done = deleteEach({{"Delete from File2 where File1Id = ?", file1Id},
                                                {"Delete from File1 where File1Id = ?", file1Id}});
            !done)
            return done;
    // These link rows are found by the return they came from, not by their own id, so one
    // statement takes however many there are. The two fixed values keep rows of another MdlId or
    // EngnId with the same number in place.
    return deleteEach(
        {{"Delete from MdlsDefM where MdlId = 2 And EngnId = 1 And MdlFrTrnId = ?", r.spId},
         {"Delete from MdlsDefM where MdlDefMId = ?", r.links.stkLinkId}});
}

// A challan has no File1 postings and no bill-wise records to remove. Whether an invoice was made
// from it is not asked here; the caller asks ChallanUsedBy first.
db::Result deleteChallan(const TradeDeleteRequest& r) {
    return deleteEach({{"Delete from SPDet where SPId = ?", r.spId},
                       {"Delete from SP where SPId = ?", r.spId},
                       {"Delete from SF1 where SF1Id = ?", r.links.sf1Id},
                       {"Delete from SF2 where SF1Id = ?", r.links.sf1Id},
                       {"Delete from MdlsDefM where MdlDefMId = ?", r.links.stkLinkId}});
}

db::Result deleteQuotation(const TradeDeleteRequest& r) {
    return deleteEach({{"Delete from SPDet where SPId = ?", r.spId},
                       {"Delete from SP where SPId = ?", r.spId},
                       {"Delete from SPTerm where SPId = ?", r.spId}});
}

db::Result deleteRows(const TradeDeleteRequest& r) {
    switch (r.kind) {
        case TradeKind::Invoice:
            return deleteInvoice(r);
        case TradeKind::Return:
            return deleteReturn(r);
        case TradeKind::Challan:
            return deleteChallan(r);
        case TradeKind::Quotation:
            return deleteQuotation(r);
    }
    return {};
}

// Gives 0 for a failed query as well as for no row; only `result` tells the two apart.
qint32 idOf(const QString& sql, qint32 id, db::Result* result) {
    QVariantList row;
    const db::Result run = db::selectFirstRow(QLatin1String(db::cnYear), sql, {id}, &row);
    db::passOn(result, run);
    return run && !row.isEmpty() ? static_cast<qint32>(core::NumVal(row.first())) : 0;
}

}  // namespace

db::Result DeleteTradeDoc(const TradeDeleteRequest& request) {
    db::Transaction year(QLatin1String(db::cnYear));
    if (!year.begun()) return year.begun();
    // Leaving here skips the commit, so the deletes already run are not kept.
    if (const db::Result done = deleteRows(request); !done) return done;
    return year.commit();
}

qint32 ChallanUsedBy(qint32 challanId, db::Result* result) {
    const qint32 invoice = idOf(
        QStringLiteral("Select SpId from SP where DocId = 7 And DCGRN = ? order by SpId limit 1"),
        challanId, result);
    // An invoice made from the challan wins over the challan's own LinkId, and of several the one
    // with the lowest SpId is named.
    if (invoice > 0) return invoice;
    return idOf(QStringLiteral("Select LinkId from SP where SpId = ?"), challanId, result);
}

QString DescribeDoc(qint32 spId) {
    QVariantList row;
    db::selectFirstRow(QLatin1String(db::cnYear),
                       QStringLiteral("Select DocPref, DocNo, DocDate from SP where SpId = ?"),
                       {spId}, &row);
    if (row.size() != 3) return {};
    // Only the date part is parsed: "2025-03-05 00:00:00" is cut to "2025-03-05" and shown as
    // 05-03-2025.
    const QDate date = QDate::fromString(row[2].toString().left(10), Qt::ISODate);
    return row[0].toString() + row[1].toString() + QStringLiteral(" Dated ") +
           date.toString(QStringLiteral("dd-MM-yyyy"));
}

}  // namespace sales::trade
