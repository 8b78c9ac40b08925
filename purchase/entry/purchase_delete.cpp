/*
 * Reads a purchase's retail codes while its lines still exist, then removes the bill-wise records
 * and the rows in one year transaction. The codes to drop are recorded as pending work in that
 * same transaction, and Finish carries the work out only after the commit. A failure up to the
 * commit is the function's result; a later one goes to codesRemoved, because the document is
 * already gone.
 */
#include "purchase/entry/purchase_delete.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/context.h"
#include "core/pending_writers.h"
#include "masters/accounts/bill_wise.h"
#include "masters/accounts/bill_wise_step.h"

namespace purchase {

namespace db = platform::db;

namespace {

constexpr int kPurchaseMode = 1;
constexpr qint32 kCashAccount = 1;

// Removes the bill-wise records of a credit purchase (a cash purchase has
// none) inside the open year transaction.
db::Result removeBillWise(qint32 spId) {
    QSqlQuery q;
    const db::Result read = db::select(
        QLatin1String(db::cnYear),
        QStringLiteral("Select NewId, OldId, DocId, DocPref, DocNo, Act1Id from SP where SPId = ?"),
        {spId}, &q);
    if (!read) return read;
    // No SP row, or account 1 in Act1Id, counts as success with nothing to remove.
    if (!q.next() || q.value(5).toInt() == kCashAccount) return {};
    account_masters::BillAdjDocument doc;
    doc.VXCon = QLatin1String(db::cnYear);
    doc.VXNewId = static_cast<qint16>(q.value(0).toInt());
    doc.VXOldId = static_cast<qint16>(q.value(1).toInt());
    doc.VXDocId = static_cast<qint16>(q.value(2).toInt());
    doc.VXDocPref = q.value(3).toString();
    doc.VXDocNo = q.value(4).toInt();
    doc.VXActId = q.value(5).toInt();
    doc.LocId = core::ctx().intLocId;
    return account_masters::RemoveLineRecords(doc);
}

}  // namespace

db::Result DeletePurchaseDoc(int mode, const DocLinks& links, db::Result* codesRemoved,
                             bool dropsCodes) {
    QStringList codes;
    if (mode == kPurchaseMode && dropsCodes)
        if (const db::Result read =
                [&] {
                    db::Result r;
                    codes = DocRetailCodes(links.trnId, &r);
                    return r;
                }();
            !read)
            return read;
    db::Transaction year(QLatin1String(db::cnYear));
    if (!year.begun()) return year.begun();
    // Has to run before DeleteDocRows: removeBillWise looks up the document's number and account
    // in its SP row, and with that row gone it would quietly remove nothing.
    if (mode == kPurchaseMode)
        if (const db::Result billWise = removeBillWise(links.trnId); !billWise) return billWise;
    if (const db::Result rows = DeleteDocRows(mode, links); !rows) return rows;
    // The codes go once the document is gone; writes an earlier save still
    // owed the document give way to that.
    core::pending::Pending pending;
    pending.docKey = core::pending::DocKey(links.trnId);
    for (const QString& code : codes)
        core::pending::AddCodeDrop(pending, core::ctx().intNewId, code);
    if (const db::Result recorded = core::pending::Record(pending); !recorded) return recorded;
    if (const db::Result committed = year.commit(); !committed) return committed;
    const db::Result removed = core::pending::Finish(pending.docKey);
    if (codesRemoved) *codesRemoved = removed;
    return {};
}

}  // namespace purchase
