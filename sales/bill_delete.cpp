#include "sales/bill_delete.h"

#include "core/context.h"
#include "core/pending_writes.h"
#include "core/query_helpers.h"
#include "core/shared_lookups.h"
#include "masters/accounts/bill_wise.h"

namespace sales {

namespace db = platform::db;

namespace {

// Runs the statements, each with its one id, in order; the first failure
// ends the run. An id of 0 deletes nothing.
db::Result deleteEach(std::initializer_list<std::pair<const char*, QVariant>> statements) {
    for (const auto& [sql, id] : statements)
        if (const db::Result done = db::exec(db::cnYear, QLatin1String(sql), {id}); !done)
            return done;
    return {};
}

}  // namespace

db::Result DeleteDocumentRows(qint32 spId, const PostingIds& ids) {
    return deleteEach({
        {"Delete from PrdEntDet where SPId = ?", spId},
        {"Delete from SPDetQty where SPId = ?", spId},
        {"Delete from SPDet where SPId = ?", spId},
        {"Delete from SP where SPId = ?", spId},
        {"Delete from SF2 where SF1Id = ?", ids.sf1Id},
        {"Delete from SF1 where SF1Id = ?", ids.sf1Id},
        {"Delete from File2 where File1Id = ?", ids.file1Id},
        {"Delete from File1 where File1Id = ?", ids.file1Id},
        {"Delete from MdlsDefM where MdlDefMId = ?", ids.mdlDefM1Id},
        {"Delete from MdlsDefM where MdlDefMId = ?", ids.mdlDefM2Id},
    });
}

namespace {

// The incentive rows of the bill, whatever date they carry: the save writes
// them under the bill's number, and a changed date must not leave them.
db::Result deleteIncentives(const BillToDelete& bill) {
    return db::exec(db::cnYear,
                    QStringLiteral("Delete from INCEN where NewId = ? And DocId = ? And "
                                   "upper(trim(DocPref)) in (upper(?), ?) And DocNo = ?"),
                    {core::ctx().intNewId, bill.docId, bill.docPref.trimmed(),
                     bill.docPref.trimmed().toUpper(), bill.docNo});
}

db::Result removeBillWise(const BillToDelete& bill) {
    if (core::IsActGrpType(db::cnMst, bill.partyActId,
                           QLatin1String(account_masters::kNotAdjustableTypes)))
        return {};
    const core::WorkingContext& c = core::ctx();
    account_masters::BillAdjDocument doc;
    doc.VXCon = QLatin1String(db::cnYear);
    doc.VXNewId = c.intNewId;
    doc.VXOldId = c.intOldId;
    doc.VXActId = bill.partyActId;
    doc.SvActEff = QStringLiteral("1");
    doc.LocId = c.intLocId;
    doc.VXDocId = bill.docId;
    doc.VXDocPref = bill.docPref;
    doc.VXDocNo = static_cast<qint32>(bill.docNo);
    doc.VXDocDate = bill.docDate;
    doc.VXDueDate = bill.dueDate;
    doc.VXActEff = QStringLiteral("2");
    doc.VXFile1Id = bill.own.file1Id;
    doc.VXAmt = bill.net;
    return account_masters::RemoveDocAdj(doc);
}

}  // namespace

bool ChkCommGiven(qint32 spId, db::Result* result) {
    return core::NumVal(core::GetScalar(
               db::cnYear, QStringLiteral("Select CommEntId from CommEnt where SpId = ?"), {spId},
               result)) > 0;
}

db::Result DelDoc(const BillToDelete& bill) {
    db::Transaction year(QLatin1String(db::cnYear));
    if (!year.begun()) return year.begun();
    db::Result read;
    const qint32 linkId = static_cast<qint32>(core::NumVal(core::GetScalar(
        db::cnYear, QStringLiteral("select LinkId from SP where SPId = ?"), {bill.spId}, &read)));
    if (!read) return read;
    if (const db::Result done = DeleteDocumentRows(bill.spId, bill.own); !done) return done;
    if (bill.incentives)
        if (const db::Result done = deleteIncentives(bill); !done) return done;
    // The return's batch rows go with it, so that no batch keeps an issue
    // of a document that is gone.
    if (bill.linkedReturn && linkId > 0)
        if (const db::Result done = DeleteDocumentRows(linkId, ReadPostingIds(linkId)); !done)
            return done;
    if (const db::Result done = removeBillWise(bill); !done) return done;
    // Writes the bill still owed other files (its codes' rates, the
    // prescription's link) go with it: a deleted bill sets nothing elsewhere.
    core::pending::Pending none;
    none.docKey = core::pending::DocKey(bill.spId);
    if (const db::Result done = core::pending::Record(none); !done) return done;
    return year.commit();
}

}  // namespace sales
