/*
 * Saves and deletes a voucher as one unit on the year connection, so that its posting rows,
 * bill-wise records and linked document change together. A save works on its own copy of the
 * document: a new one gets its key and number, then header, bill-wise records, lines and linked
 * document are written in that order. The order matters on an edit, since the bill-wise step finds
 * dropped parties from the rows still stored. The posting balance is checked last, just before the
 * commit. A deletion likewise clears the bill-wise records before the rows that name their
 * parties.
 */
#include "accounts/voucher_save.h"

#include <QSet>

#include "accounts/journal_steps.h"
#include "accounts/voucher_store.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/posting_balance.h"
#include "core/voucher_numbering.h"
#include "masters/accounts/bill_wise_step.h"

namespace accounts {

namespace db = platform::db;
using account_masters::BillAdjDocument;

namespace {

// The voucher on one party, as the bill-wise records name it.
BillAdjDocument billWiseDoc(const VoucherProfile& profile, const VoucherDocument& doc, qint32 party,
                            double amt) {
    return BillWiseDocument(profile, doc, party, amt, profile.lineSide);
}

// The records of stored parties that are on no line any more go first.
db::Result removeDroppedParties(const VoucherProfile& profile, const VoucherDocument& doc,
                                bool keepLineParties) {
    // The parties come from the rows still in the database, so this has to run before the
    // voucher's old lines are deleted.
    QList<StoredParty> stored;
    if (const db::Result read = ReadLineParties(doc.file1Id, &stored); !read) return read;
    // Without keepLineParties the set starts empty, so every stored party that takes bill-wise
    // counts as dropped; a deletion works this way.
    QSet<qint32> onLines;
    if (keepLineParties)
        for (const VoucherLine& line : doc.lines) onLines.insert(line.actId);
    for (const StoredParty& party : stored) {
        if (onLines.contains(party.actId) || !account_masters::TakesBillWise(party.actId)) continue;
        onLines.insert(party.actId);  // a party on two stored lines is removed once
        if (const db::Result removed = account_masters::RemoveLineRecords(
                billWiseDoc(profile, doc, party.actId, party.amt));
            !removed)
            return removed;
    }
    return {};
}

// On an edit the dropped parties are cleared first; then each line on a bill-wise party is
// adjusted in document order. The first failure ends the step, and the caller's transaction undoes
// what was done.
db::Result adjustLines(const VoucherProfile& profile, const VoucherDocument& doc, bool newDoc) {
    if (!profile.billWise) return {};
    // Both objects live until the function returns, so they span the removal as well as the
    // adjusting of the lines.
    const account_masters::UnloadBillWiseDialog unload;
    const account_masters::KeepPartyMasters masters;
    if (!newDoc)
        if (const db::Result removed = removeDroppedParties(profile, doc, true); !removed)
            return removed;
    QList<qint32> parties;
    for (const VoucherLine& line : doc.lines)
        if (account_masters::TakesBillWise(line.actId)) parties << line.actId;
    // Built after the removal and before the first adjustment, for the voucher as a whole: party
    // and amount are 0, and the parties go in as a list, where one on two lines appears twice.
    const account_masters::KeepOpenItems openItems(billWiseDoc(profile, doc, 0, 0), parties);
    for (const VoucherLine& line : doc.lines) {
        if (!account_masters::TakesBillWise(line.actId)) continue;
        const BillAdjDocument d = billWiseDoc(profile, doc, line.actId, line.amt);
        if (const db::Result done =
                newDoc ? account_masters::AdjustNewLine(d) : account_masters::AdjustEditedLine(d);
            !done)
            return done;
    }
    return {};
}

bool linksDocuments(const VoucherProfile& profile) {
    return profile.billLinked || profile.commissionLinked || profile.surchargeLinked;
}

// A new voucher takes its key, and the next free number when its own was
// taken meanwhile.
db::Result numberNew(const VoucherProfile& profile, VoucherDocument* doc) {
    // The key is the largest File1Id plus one, which stays free only while the caller's
    // transaction keeps other writers out.
    db::Result read;
    doc->file1Id = static_cast<qint32>(NextKey("File1", "File1Id", &read));
    if (!read) return read;
    const core::WorkingContext& c = core::ctx();
    const core::SeriesNumber number =
        core::NextVoucherNo({c.intNewId, c.intOldId, profile.docIdText, doc->prefix}, doc->docNo);
    if (!number.result) return number.result;
    // A number that is positive and free is kept. If 12 is asked for but taken and the series
    // gives 15 as next, the voucher is saved as 15; a number of 0 or less takes the next one too.
    if (doc->docNo <= 0 || number.taken) doc->docNo = number.next;
    return {};
}

// `step` names the part being written, so that a failure can be told by it.
db::Result writeVoucher(const VoucherSaveRequest& request, VoucherDocument* doc,
                        bool* deletedElsewhere, QString* step) {
    const VoucherProfile& profile = *request.profile;
    VoucherDocument stored;
    *step = QStringLiteral("header");
    if (request.newDoc) {
        if (const db::Result numbered = numberNew(profile, doc); !numbered) return numbered;
        if (const db::Result written = InsertHeader(*doc, profile); !written) return written;
    } else {
        bool exists = false;
        // An update that matches no row is no error in SQL, so without this test the lines of a
        // voucher deleted meanwhile would be written under a header that is gone.
        if (const db::Result read = VoucherExists(doc->file1Id, &exists); !read) return read;
        if (!exists) {
            *deletedElsewhere = true;
            return {};
        }
        // A journal keeps what it is to a sales bill; its parties' records
        // follow the header and side it had.
        if (profile.headerBillWise || profile.surchargeLinked) {
            // Read before UpdateHeader overwrites the row: the journal step needs the old header,
            // and the stored LinkId must be copied into the document because the update writes
            // that column too.
            if (const db::Result read = ReadVoucherRows(doc->file1Id, &stored); !read) return read;
            doc->linkId = stored.linkId;
        }
        if (const db::Result written = UpdateHeader(*doc, profile); !written) return written;
    }
    *step = QStringLiteral("bill-wise");
    // Must come before the lines are replaced, because adjustLines looks for dropped parties in
    // the stored File2 rows.
    if (const db::Result adjusted =
            profile.headerBillWise
                ? AdjustJournalParties(profile, *doc, request.newDoc ? nullptr : &stored)
                : adjustLines(profile, *doc, request.newDoc);
        !adjusted)
        return adjusted;
    *step = QStringLiteral("lines");
    // New lines go in above every existing key, and the old ones are then deleted by key. If File2
    // ends at 57, the new lines start at 58 and this voucher's rows below 58 go. A document
    // without lines still clears the old ones.
    qint64 firstNew = 0;
    if (const db::Result written = InsertLines(*doc, profile, &firstNew); !written) return written;
    if (!request.newDoc)
        if (const db::Result deleted = DeleteLinesBelow(doc->file1Id, firstNew); !deleted)
            return deleted;
    if (profile.denominations)
        if (const db::Result written = ReplaceDenominations(*doc); !written) return written;
    if (!linksDocuments(profile) || request.newDoc) return {};
    *step = QStringLiteral("linked document");
    VoucherLink link;
    if (const db::Result read = ReadVoucherLink(doc->file1Id, &link); !read) return read;
    if (profile.surchargeLinked) return KeepBillInStep(*doc, link.spId);
    // ReadVoucherLink fills no spId for a commission, so such a link ends here and does not reach
    // the bill update below.
    if (link.commission())
        return profile.commissionLinked ? SetCommission(link.commEntId, doc->Total())
                                        : db::Result();
    return link.spId > 0 && profile.billLinked ? SetBillAmtRct(link.spId, doc->Total())
                                               : db::Result();
}

}  // namespace

// Busy has a flag of its own and is tested first; an ended transaction is recognised only by the
// database's message, so the wording here matters.
SaveFailure KindOfFailure(const db::Result& result) {
    if (result.ok()) return SaveFailure::None;
    if (result.error().busy) return SaveFailure::Busy;
    if (result.error().providerSays(QLatin1StringView("no transaction is active")))
        return SaveFailure::Ended;
    return SaveFailure::Other;
}

VoucherSaveOutcome SaveVoucher(const VoucherSaveRequest& request) {
    VoucherSaveOutcome out;
    // A copy, so that the key and number given during the save do not alter the caller's document;
    // they come back in the outcome.
    VoucherDocument doc = request.doc;
    if (request.newDoc) doc.file1Id = 0;
    db::Transaction year(QLatin1String(db::cnYear));
    if (!year.begun()) {
        out.result = year.begun();
        out.step = QStringLiteral("begin");
        return out;
    }
    // A journal posts its header on the side chosen for it.
    const VoucherProfile sided = SidedProfile(*request.profile, doc.headerSide);
    // The request is copied to point at the sided profile, a local that has to outlive the call to
    // writeVoucher.
    VoucherSaveRequest onSide = request;
    onSide.profile = &sided;
    QString step;
    out.result = writeVoucher(onSide, &doc, &out.deletedElsewhere, &step);
    // The check runs while the rows can still be rolled back, so a failure here keeps the voucher
    // from being committed.
    if (out.result && !out.deletedElsewhere) {
        step = QStringLiteral("posting check");
        out.result = core::CheckPostingBalance(doc.file1Id, QStringLiteral("voucher"));
    }
    if (out.result && !out.deletedElsewhere) {
        step = QStringLiteral("commit");
        out.result = year.commit();
    }
    if (!out.result) out.step = step;
    if (!out.result || out.deletedElsewhere) return out;  // rolled back on leaving
    // Set only after the commit, so key and number stay 0 in an outcome that saved nothing.
    out.file1Id = doc.file1Id;
    out.docNo = doc.docNo;
    return out;
}

db::Result DeleteVoucher(const VoucherProfile& kind, const VoucherDocument& shown) {
    return db::inTransaction(QLatin1String(db::cnYear), [&]() -> db::Result {
        // A journal's records and bill follow the voucher as stored.
        VoucherDocument stored;
        if (kind.headerBillWise || kind.surchargeLinked)
            if (const db::Result read = ReadVoucherRows(shown.file1Id, &stored); !read) return read;
        const VoucherProfile profile = SidedProfile(kind, stored.headerSide);
        if (profile.billWise) {
            const account_masters::UnloadBillWiseDialog unload;
            if (profile.headerBillWise)
                if (const db::Result removed = RemoveHeaderRecords(profile, shown, stored.actId);
                    !removed)
                    return removed;
            // With false, all stored bill-wise parties are removed. They are read from File2, so
            // this has to precede DeleteVoucherRows.
            if (const db::Result removed = removeDroppedParties(profile, shown, false); !removed)
                return removed;
        }
        VoucherLink link;
        if (linksDocuments(profile))
            if (const db::Result read = ReadVoucherLink(shown.file1Id, &link); !read) return read;
        if (const db::Result deleted = DeleteVoucherRows(shown.file1Id); !deleted) return deleted;
        if (link.mdlDefMId != 0)
            if (const db::Result deleted = DeleteLinkRow(link.mdlDefMId); !deleted) return deleted;
        // The bill is taken from the LinkId as stored, which was read before the header row was
        // deleted above.
        if (profile.surchargeLinked) return ReleaseBill(stored.linkId, link.spId);
        if (link.commission())
            return profile.commissionLinked ? DeleteCommissionEntry(link.commEntId) : db::Result();
        return link.spId > 0 && profile.billLinked ? SetBillAmtRct(link.spId, 0) : db::Result();
    });
}

}  // namespace accounts
