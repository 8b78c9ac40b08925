/*
 * Turns a scratch return of the work database into a counter sales return in the year database.
 * PostRFS reads the scratch header, settles the return's SP row and number, fills the header,
 * renews the stock header, copies the lines, posts the accounts, then writes the link rows and the
 * cross references with the bill. PostedReturn gathers the keys on the way and later steps use
 * them, so the order is fixed. No transaction is opened here: the caller holds one on the year
 * connection and must undo it on failure.
 */
#include "sales/rfs_posting.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <cmath>

#include "core/clock.h"
#include "core/context.h"
#include "core/payment_accounts.h"
#include "core/query_helpers.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"
#include "sales/packed_texts.h"
#include "sales/save_sql.h"

namespace sales {

namespace db = platform::db;
using save_sql::Run;

namespace {

const QString kYear = QLatin1String(db::cnYear);
const QString kWork = QLatin1String(db::cnWork);

// The scratch header's columns the return takes as they stand.
const QStringList kCopiedColumns = {
    "DocDate",  "Grp1Id",    "Act1Id",  "CNTId",      "SManId",    "DiscRate",    "DiscVal",
    "STaxType", "STaxRate",  "STaxVal", "AddOthRate", "AddOthVal", "LessOthRate", "LessOthVal",
    "AmtRct",   "RoundUp",   "DocRmk",  "TPTName",    "SttsId",    "PayCash",     "PayCredit",
    "PayCard",  "PayCheque", "PayGV",   "CardName",   "CardNo"};

// The line writers pick values by position in this list: 0 SrNo, 1 PrdId, 2 Qty, 3 UnitId, 4 Rate,
// 6 RetlCode. A change here also touches those indexes, and the loop over 19 values and the
// placeholders in writeReturnLine.
const char* const kLineColumns =
    "SrNo, PrdId, Qty, UnitId, Rate, MRPRate, RetlCode, Disc1Rate, Disc1Val, Disc2Rate, "
    "Disc2Val, PrdExt5, Qty3, TaxType, STRate, STVal, LandRate, DetSManId, DRemark1";

double round2(double value) {
    return std::round(value * 100.0) / 100.0;
}

QString stored(const QDate& date) {
    return platform::vb::StoredDate(date);
}

// The whole record is kept so that the copied columns can be looked up by name. docDate is the
// scratch return's own date; the bill's date travels in ReturnToPost.
struct Scratch {
    QSqlRecord header;
    QString docPref;
    qint64 docNo = 0;
    QDate docDate;
    double returnAmt = 0;
};

db::Result readScratch(qint32 scratchId, Scratch* s) {
    QSqlQuery q;
    const db::Result r =
        db::select(kWork,
                   QStringLiteral("Select DocPref, DocNo, ReturnAmt, %1 from SPT where SPId = ?")
                       .arg(kCopiedColumns.join(QStringLiteral(", "))),
                   {scratchId}, &q);
    if (!r) return r;
    // A select without rows succeeds, so a missing header has to be made a failure here, or the
    // save would go on with a blank return.
    if (!q.next()) {
        db::DbError missing;
        missing.description = QStringLiteral("The goods returned with the bill are not found.");
        return missing;
    }
    s->header = q.record();
    s->docPref = q.value(0).toString();
    s->docNo = q.value(1).toLongLong();
    s->returnAmt = q.value(2).toDouble();
    s->docDate =
        platform::vb::ParseStoredDate(q.value(QStringLiteral("DocDate")).toString()).date();
    return r;
}

double number(const Scratch& s, const char* column) {
    return s.header.value(QLatin1String(column)).toDouble();
}

// Numbers run within NewId, OldId and prefix, and the prefix is compared without regard to case or
// outer spaces. With 17 as the highest the next is 18, and a prefix without returns starts at 1.
// NextKey does not fit, as it binds no values.
qint64 nextReturnNumber(const QString& pref, db::Result* r) {
    const core::WorkingContext& c = core::ctx();
    const QVariant max = save_sql::Scalar(
        kYear,
        QStringLiteral("Select Max(DocNo) from SP where NewId = ? and OldId = ? and DocId = 142 "
                       "and upper(trim(DocPref)) = upper(trim(?))"),
        {c.intNewId, c.intOldId, pref}, r);
    return max.isNull() ? 1 : max.toLongLong() + 1;
}

// A failed read gives false as well, so the caller has to look at *r before it uses the number.
bool returnNumberTaken(const QString& pref, qint64 number, db::Result* r) {
    const core::WorkingContext& c = core::ctx();
    return save_sql::Scalar(kYear,
                            QStringLiteral("Select SPId from SP where NewId = ? and OldId = ? and "
                                           "DocId = 142 and upper(trim(DocPref)) = upper(trim(?)) "
                                           "and DocNo = ? limit 1"),
                            {c.intNewId, c.intOldId, pref, number}, r)
        .isValid();
}

// The return a changed bill already has is rewritten in place with its
// keys; otherwise a new one takes the scratch prefix and a free number.
db::Result placeReturn(const ReturnToPost& in, const Scratch& s, PostedReturn* out) {
    db::Result r;
    if (!in.billNew && in.linkedReturnId > 0) {
        QVariantList row;
        r = db::selectFirstRow(kYear,
                               QStringLiteral("Select DocPref, DocNo from SP where SPId = ?"),
                               {in.linkedReturnId}, &row);
        if (!r) return r;
        // When the linked return is gone from SP, control falls through and a new return is made
        // below.
        if (!row.isEmpty()) {
            out->spId = in.linkedReturnId;
            out->docPref = row[0].toString();
            out->docNo = row[1].toLongLong();
            // A link that is not found gives ids of 0, which make the later steps add a stock
            // header or link row under a new key.
            const save_sql::Link stock = save_sql::FindLink(out->spId, 2, &r);
            if (!r) return r;
            const save_sql::Link accounts = save_sql::FindLink(out->spId, 1, &r);
            out->sf1Id = stock.target;
            out->mdl2Id = stock.id;
            out->file1Id = accounts.target;
            out->mdl1Id = accounts.id;
            return r;
        }
    }
    out->docPref = s.docPref;
    out->docNo = s.docNo;
    // A new bill's return keeps the number of the scratch, say 12, unless a saved return already
    // has it. For an edited bill that number is not tried and the next one is taken at once.
    if (!in.billNew || returnNumberTaken(s.docPref, s.docNo, &r))
        out->docNo = nextReturnNumber(s.docPref, &r);
    if (!r) return r;
    out->spId = static_cast<qint32>(
        save_sql::NextKey(kYear, QStringLiteral("Select Max(SPId) from SP"), &r));
    if (!r) return r;
    // Just the key and number are inserted; writeReturnHeader fills the rest by update, so new and
    // rewritten returns share one statement. That update leaves DocPref and DocNo alone, which is
    // how a rewritten return keeps its number.
    return Run(kYear, QStringLiteral("Insert into SP (SPId, DocPref, DocNo) values (?, ?, ?)"),
               {out->spId, out->docPref, out->docNo});
}

db::Result writeReturnHeader(const ReturnToPost& in, const Scratch& s, const PostedReturn& out) {
    const core::WorkingContext& c = core::ctx();
    const QString today = stored(core::Today());
    QString sets = QStringLiteral(
        "Update SP set NewId = ?, OldId = ?, DocId = 142, UserId = ?, Grp2Id = 6, Act2Id = 2, "
        "LocId = ?, ReturnAmt = ?, LinkId = ?, DueDays = '', DcNo = '', PONo = '', BillNo = '', "
        "DispThrough = '', DispDocNo = '', Destination = '', TermsDelevary = '', VehNo = '', LRNo "
        "= '', FreightType = '', DcDate = ?, PODate = ?, BillDate = ?, DispDocDate = ?, IssDate = "
        "?, RemvDate = ?, LRDate = ?, IssTime = '00:00', RemvTime = '00:00', SurRate = 0, SurVal "
        "= 0, TOTRate = 0, TOTVal = 0, File1Id = 0, FreightVal = 0, DCGRN = 0, UpStk = '1'");
    QVariantList values{c.intNewId,  c.intOldId, c.intUserId, c.intLocId, in.returnAmt,
                        in.billSpId, today,      today,       today,      today,
                        today,       today,      today};
    // Each pass adds a placeholder and its value together, after the thirteen fixed ones. The key
    // must follow last, for the where clause.
    for (const QString& column : kCopiedColumns) {
        sets += QStringLiteral(", %1 = ?").arg(column);
        values << s.header.value(column);
    }
    values << out.spId;
    return Run(kYear, sets + QStringLiteral(" where SPId = ?"), values);
}

// Finds or adds the SF1 row, then deletes the return's old lines, batch rows and stock lines, so
// that writeReturnLines can add them afresh without counting the goods twice. For a new return
// there is nothing to delete.
db::Result writeReturnStock(const ReturnToPost& in, PostedReturn* out) {
    db::Result r;
    if (!save_sql::RowExists(kYear, QStringLiteral("SF1"), QStringLiteral("SF1Id"), out->sf1Id,
                             &r)) {
        if (!r) return r;
        out->sf1Id = static_cast<qint32>(
            save_sql::NextKey(kYear, QStringLiteral("Select Max(SF1Id) from SF1"), &r));
        if (!r) return r;
        r = Run(kYear, QStringLiteral("Insert into SF1 (SF1Id, DocPrefix, DocNo) values (?, ?, ?)"),
                {out->sf1Id, out->docPref, out->docNo});
        if (!r) return r;
    }
    const core::WorkingContext& c = core::ctx();
    r = Run(kYear,
            QStringLiteral("Update SF1 set NewId = ?, OldId = ?, DocId = 142, DocDate = ?, PartyId "
                           "= 1, LinkId = ?, SttsId = ?, LocId = ? where SF1Id = ?"),
            {c.intNewId, c.intOldId, stored(in.billDate), in.billSpId, c.strSttsId.toInt(),
             c.intLocId, out->sf1Id});
    if (!r) return r;
    for (const char* sql :
         {"Delete from SPDet where SPId = ?", "Delete from PrdEntDet where SPId = ?"})
        if (r = Run(kYear, QLatin1String(sql), {out->spId}); !r) return r;
    return Run(kYear, QStringLiteral("Delete from SF2 where SF1Id = ?"), {out->sf1Id});
}

// The returned line's batch is found by its retail code, as a bill line's.
db::Result addReturnBatchRow(const QSqlQuery& l, const PostedReturn& out, const QDate& date,
                             qint32 spDetId) {
    db::Result r;
    // The code is bound twice, upper-cased once by the database and once by Qt, so a match with
    // either form counts.
    const qint32 batch =
        save_sql::Scalar(
            kYear,
            QStringLiteral(
                "Select PrdEntId from PrdEnt where upper(trim(RgEntNo)) in (upper(?), ?)"),
            {l.value(6).toString().trimmed(), l.value(6).toString().trimmed().toUpper()}, &r)
            .toInt();
    // A code without a batch is no failure: the line is saved without a batch row.
    if (!r || batch <= 0) return r;
    const qint64 key =
        save_sql::NextKey(kYear, QStringLiteral("Select Max(PrdEntDetId) from PrdEntDet"), &r);
    if (!r) return r;
    return Run(kYear,
               QStringLiteral("Insert into PrdEntDet (PrdEntDetId, PrdEntId, DocId, SPId, SPDetId, "
                              "SF1Id, SF2Id, DocDate, DocPref, DocNo, PrdQty, UnitId, PrdRate) "
                              "values (?, ?, 142, ?, ?, 0, 0, ?, ?, ?, ?, ?, ?)"),
               {key, batch, out.spId, spDetId, stored(date), out.docPref, out.docNo, l.value(2),
                l.value(3), l.value(4)});
}

// Writes the SPDet row, the batch row when codeStyle is "2", and the SF2 row for one scratch line.
// *stage moves on before each of them, so after a failure it names the row that could not be
// written.
db::Result writeReturnLine(const QSqlQuery& l, const ReturnToPost& in, const Scratch& s,
                           const PostedReturn& out, int* stage) {
    *stage = 3;
    db::Result r;
    const qint64 spDetId =
        save_sql::NextKey(kYear, QStringLiteral("Select Max(SPDetId) from SPDet"), &r);
    if (!r) return r;
    QVariantList values{spDetId, out.spId};
    // Two keys and these 19 values fill the 21 placeholders; the zeros and blanks in the statement
    // serve the other columns.
    for (int i = 0; i < 19; ++i) values << l.value(i);
    r = Run(
        kYear,
        QStringLiteral("Insert into SPDet (SPDetId, SPId, %1, ExRate, ExPUnit, Qty1, Qty2, Qty4, "
                       "RgEntNo, RgPgNo, PrdExt3, PrdExt4) values (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, '', '', '', '')")
            .arg(QLatin1String(kLineColumns)),
        values);
    if (!r) return r;
    if (in.codeStyle == QLatin1String("2")) {
        *stage = 4;
        if (r = addReturnBatchRow(l, out, s.docDate, static_cast<qint32>(spDetId)); !r) return r;
    }
    *stage = 5;
    const qint64 sf2Id = save_sql::NextKey(kYear, QStringLiteral("Select Max(SF2Id) from SF2"), &r);
    if (!r) return r;
    return Run(kYear,
               QStringLiteral("Insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty, UnitId, Rate) "
                              "values (?, ?, ?, ?, ?, ?, ?)"),
               {sf2Id, out.sf1Id, l.value(0), l.value(1), l.value(2), l.value(3), l.value(4)});
}

db::Result writeReturnLines(const ReturnToPost& in, const Scratch& s, const PostedReturn& out,
                            int* stage) {
    QSqlQuery l;
    // Sorting by key brings the lines back in the order the scratch return wrote them. The first
    // failure ends the loop with *stage still at the failed step.
    db::Result r =
        db::select(kWork,
                   QStringLiteral("Select %1 from SPDetT where SPId = ? order by SPDetId")
                       .arg(QLatin1String(kLineColumns)),
                   {in.scratchId}, &l);
    while (r && l.next()) r = writeReturnLine(l, in, s, out, stage);
    return r;
}

// The return posts its own figures; what its payments leave of its amount
// is paid in cash, set against the bill it came back with.
PostingInput returnPosting(const ReturnToPost& in, const Scratch& s, const PostedReturn& out) {
    PostingInput p;
    p.docId = 142;
    // An edited bill whose linked return was gone got a fresh spId in placeReturn, so that posting
    // counts as new too.
    p.newBill = in.billNew || in.linkedReturnId != out.spId;
    p.spId = out.spId;
    p.docPref = out.docPref;
    p.docNo = static_cast<qint32>(out.docNo);
    p.docDate = in.billDate;
    p.actId = s.header.value(QStringLiteral("Act1Id")).toInt();
    p.rfsId = in.billSpId;
    // The amount stored with the scratch return wins; the window's amount serves when the stored
    // one is not above 0.
    p.roundNet = s.returnAmt > 0 ? s.returnAmt : in.returnAmt;
    p.roundUp = number(s, "RoundUp");
    p.discVal = number(s, "DiscVal");
    p.addOthVal = number(s, "AddOthVal");
    const PackedAccounts accounts =
        ReadPackedAccounts(s.header.value(QStringLiteral("TPTName")).toString());
    p.discActId = accounts.discActId;
    p.addOthActId = accounts.addOthActId;
    p.cash = number(s, "PayCash");
    p.card = number(s, "PayCard");
    p.cheque = number(s, "PayCheque");
    p.giftVoucher = number(s, "PayGV");
    p.balance = number(s, "PayCredit");
    // Of an amount of 500 with 200 by card and 250 on credit, 50 is left and goes to cash.
    // Rounding keeps the tiny remainder of double arithmetic from being posted, and a negative
    // rest changes nothing.
    const double unpaid =
        round2(p.roundNet - p.cash - p.card - p.cheque - p.giftVoucher - p.balance);
    if (unpaid > 0) p.cash += unpaid;
    p.cardBankId = core::CardBankAccountAt(core::ctx().intNewId, in.billDate);
    p.giftVoucherActId = core::OtherPayAccount(core::ctx().intNewId);
    return p;
}

// The bill's SP, link and File1 rows must be in place before this runs: an update that matches no
// row still succeeds, so a missing one would stay unlinked without an error.
db::Result linkBothWays(const ReturnToPost& in, const PostedReturn& out) {
    db::Result r = Run(kYear, QStringLiteral("Update SP set LinkId = ? where SPId = ?"),
                       {out.spId, in.billSpId});
    if (!r) return r;
    r = Run(kYear, QStringLiteral("Update SP set LinkId = ? where SPId = ?"),
            {in.billSpId, out.spId});
    if (!r) return r;
    // The bill's stock and posting headers name the return it came with.
    r = Run(kYear,
            QStringLiteral("Update SF1 set LinkId = ? where SF1Id = (Select EngnFrTrnId from "
                           "MdlsDefM where MdlId = 2 and EngnId = 2 and MdlFrTrnId = ?)"),
            {out.spId, in.billSpId});
    if (!r) return r;
    // The condition on File1Id keeps a bill that has 0 there from touching a File1 row with that
    // key.
    return Run(kYear,
               QStringLiteral("Update File1 set LinkId = ? where File1Id = (Select File1Id from SP "
                              "where SPId = ?) and File1Id > 0"),
               {out.spId, in.billSpId});
}

}  // namespace

// *out must come in with its ids at 0. placeReturn sets the stock, posting and link ids just for a
// return it rewrites, and ids left from another document would have that document's rows
// rewritten. After a failure *out may be partly filled, and its keys must not be used.
db::Result PostRFS(const ReturnToPost& in, BillWiseStep& billWise, PostedReturn* out, int* stage) {
    *stage = 1;
    Scratch s;
    db::Result r = readScratch(in.scratchId, &s);
    if (r) r = placeReturn(in, s, out);
    if (r) r = writeReturnHeader(in, s, *out);
    if (!r) return r;
    *stage = 2;
    // Must run before the lines are copied: they carry sf1Id, and its deletes would otherwise
    // remove them again.
    if (r = writeReturnStock(in, out); !r) return r;
    if (r = writeReturnLines(in, s, *out, stage); !r) return r;
    *stage = 6;
    PostingInput posting = returnPosting(in, s, *out);
    posting.referLinked = false;
    PostingResult posted;
    // The posting settles file1Id, which the accounts link below stores as its target.
    if (r = PostCounterDocument(posting, out->file1Id, billWise, &posted); !r) return r;
    out->file1Id = posted.file1Id;
    *stage = 7;
    // This link leads from the return to the bill under the bill's date; the stock link below has
    // the return at both ends and the scratch return's date.
    if (r = save_sql::WriteLink({1, out->spId, in.billSpId, in.billDate, out->file1Id},
                                &out->mdl1Id);
        !r)
        return r;
    *stage = 9;
    if (r = save_sql::WriteLink({2, out->spId, out->spId, s.docDate, out->sf1Id}, &out->mdl2Id); !r)
        return r;
    return linkBothWays(in, *out);
}

}  // namespace sales
