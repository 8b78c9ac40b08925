/*
 * Writes the accounts posting of a counter bill or return: a File1 header and its File2 lines,
 * each known by a short tag in ChqNo. Both entry points first set a linked return off against the
 * payments. PostDocLines then brings the stored lines to the wanted ones, checks the balance and
 * settles the party's bill-wise records. PostCounterDocument also writes the full header and
 * refers the SP rows to it, while RepostCounterDocument corrects just the header's account and
 * amount. A failure returns at once and no transaction is opened here, so the caller has to hold
 * one around the whole.
 */
#include "sales/bill_posting.h"

#include <QSet>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/clock.h"
#include "core/context.h"
#include "core/posting_balance.h"
#include "core/shared_lookups.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"
#include "sales/packed_texts.h"
#include "sales/save_sql.h"

namespace sales {

namespace db = platform::db;
using save_sql::Run;

namespace {

const QString kYear = QLatin1String(db::cnYear);

// Cheque-and-credit amounts settle against the party's items unless the
// party is a cash, bank, income, expense, sales or purchase ledger.
const char* const kNotAdjustable = "'CASH', 'BANK', 'INCO', 'EXPN', 'SALE', 'PURC'";

double round2(double value) {
    return std::round(value * 100.0) / 100.0;
}

bool isReturn(const PostingInput& in) {
    return in.docId == 142;
}

// A discount without an account or an amount above 0 gets no line. PostedDocAmount asks the same
// question, so header and lines leave it out together.
bool discLineStands(const PostingInput& in) {
    return in.discActId > 0 && in.discVal > 0;
}

bool addOthLineStands(const PostingInput& in) {
    return in.addOthActId > 0 && in.addOthVal > 0;
}

// The round-off gets a line only beside a discount or other-charges line. Without either, the
// header carries the rounded net itself and no difference is left to post.
bool roundLineStands(const PostingInput& in) {
    return (discLineStands(in) || addOthLineStands(in)) && round2(in.roundUp) != 0;
}

// A posted line: its tag, account, side and amount.
struct LineSpec {
    // Stored in File2.ChqNo, by which a later save finds the line again.
    QString tag;
    qint32 actId = 0;
    // The ActEffect value: "1" for debit, "2" for credit.
    QString side;
    double amount = 0;
    bool wanted = false;  // it must stand after the posting
};

// The payment side of the document: debit on a bill, credit on a return.
QString paySide(const PostingInput& in) {
    return isReturn(in) ? QStringLiteral("2") : QStringLiteral("1");
}

QString chargeSide(const PostingInput& in) {
    return isReturn(in) ? QStringLiteral("1") : QStringLiteral("2");
}

// A credit invoice, or a return with a party, puts its cash line on the party's account unless
// cashFromCashAccount is set. A cash bill and a return without a party use the cash account.
qint32 cashLineAccount(const PostingInput& in) {
    if (in.cashFromCashAccount) return kCashAccount;
    if (in.docId == 135) return kCashAccount;
    if (in.docId == 142 && in.actId < 1) return kCashAccount;
    return in.actId;
}

bool chequeOnBank(const PostingInput& in) {
    return in.chequeBankActId > 0;
}

// What the customer's line carries: the balance, with the cheque unless the
// cheque has a line of its own.
double partyAmount(const PostingInput& in) {
    // With a cheque of 300 and a balance of 200 the party line carries 500, or 200 when the cheque
    // has a bank account and stands on line "15".
    return chequeOnBank(in) ? in.balance : in.cheque + in.balance;
}

// A payment line; one of an amount that may fall below 0 stands on the
// other side then.
LineSpec paymentLine(const QString& tag, qint32 actId, const PostingInput& in, double amount) {
    // Without linesBySign an amount of 0 or less gets no line. With it, -50 on a bill becomes 50
    // on the credit side, and an amount that rounds to 0.00 gets none.
    if (!in.linesBySign) return {tag, actId, paySide(in), amount, amount > 0};
    return {tag, actId, amount < 0 ? chargeSide(in) : paySide(in), std::fabs(amount),
            round2(amount) != 0};
}

// The lines of the document in the order missing ones are added.
std::vector<LineSpec> linesOf(const PostingInput& in) {
    const QString pay = paySide(in);
    // Unwanted lines are listed too, with wanted false; PostDocLines relies on finding tag "14"
    // here in every case. The round-off line, tag "17", is missing on purpose, as it is handled
    // apart.
    return {
        paymentLine(QStringLiteral("12"), cashLineAccount(in), in, in.cash),
        {QStringLiteral("13"), in.cardBankId, pay, in.card, in.card > 0},
        {QStringLiteral("15"), in.chequeBankActId, pay, in.cheque,
         chequeOnBank(in) && in.cheque > 0},
        paymentLine(QStringLiteral("14"), in.actId, in, partyAmount(in)),
        {QStringLiteral("6"), in.discActId, pay, in.discVal, discLineStands(in)},
        {QStringLiteral("8"), in.addOthActId, chargeSide(in), in.addOthVal, addOthLineStands(in)},
        {QStringLiteral("16"), in.giftVoucherActId, pay, in.giftVoucher, in.giftVoucher > 0},
    };
}

// The pointer leads into specs, so it holds only while the vector is not changed. A tag that
// linesOf does not know gives null.
LineSpec* specOfTag(std::vector<LineSpec>& specs, const QString& tag) {
    for (LineSpec& s : specs)
        if (s.tag == tag) return &s;
    return nullptr;
}

qint32 groupOf(qint32 actId, db::Result* result) {
    // The group of the cash account is a constant and needs no lookup.
    if (actId == kCashAccount) return kCashGroup;
    return save_sql::GroupOfAccount(actId, result);
}

db::Result addLine(qint32 file1Id, const LineSpec& s) {
    db::Result r;
    const qint32 group = groupOf(s.actId, &r);
    if (!r) return r;
    const qint64 key =
        save_sql::NextKey(kYear, QStringLiteral("Select Max(File2Id) from File2"), &r);
    if (!r) return r;
    // The tag goes into ChqNo, and ChqDate takes the current day, not the document's date.
    return Run(kYear,
               QStringLiteral("Insert into File2 (File2Id, File1Id, GrpId, ActId, ActEffect, Amt, "
                              "ChqNo, ChqDate, DrawnBank, DocRmk) values (?, ?, ?, ?, ?, ?, ?, ?, "
                              "0, '')"),
               {key, file1Id, group, s.actId, s.side, round2(s.amount), s.tag,
                platform::vb::StoredDate(core::Today())});
}

struct ExistingLine {
    qint64 id = 0;
    QString tag;
    qint32 actId = 0;
    qint32 grpId = 0;
    double amt = 0;
    QString side;
};

// A line already as wanted is left unwritten.
db::Result updateLine(const ExistingLine& line, const LineSpec& s) {
    db::Result r;
    const qint32 group = groupOf(s.actId, &r);
    if (!r) return r;
    // The group is compared as well, so a line is rewritten when its account has moved to another
    // group, even if account and amount are the same.
    if (line.actId == s.actId && line.grpId == group && round2(line.amt) == round2(s.amount) &&
        line.side == s.side)
        return r;
    return Run(kYear,
               QStringLiteral("Update File2 set Amt = ?, GrpId = ?, ActId = ?, ActEffect = ? "
                              "where File2Id = ?"),
               {round2(s.amount), group, s.actId, s.side, line.id});
}

db::Result deleteLine(qint64 file2Id) {
    return Run(kYear, QStringLiteral("Delete from File2 where File2Id = ?"), {file2Id});
}

db::Result readLines(qint32 file1Id, QList<ExistingLine>* lines) {
    db::Result r;
    // The order by File2Id matters: of several lines with one tag, PostDocLines keeps the first it
    // meets, which is the oldest.
    QSqlQuery* q = db::cachedStatement(
        kYear,
        QStringLiteral("Select File2Id, ChqNo, ActId, GrpId, Amt, ActEffect from File2 where "
                       "File1Id = ? order by File2Id"),
        &r);
    if (!q) return r;
    if (r = db::exec(*q, {file1Id}); !r) return r;
    while (q->next())
        lines->append({q->value(0).toLongLong(), q->value(1).toString().trimmed().left(2),
                       q->value(2).toInt(), q->value(3).toInt(), q->value(4).toDouble(),
                       q->value(5).toString().trimmed()});
    // The cached statement outlives this call; finishing it releases its rows before the next use.
    q->finish();
    return r;
}

bool adjustable(qint32 actId) {
    // An account id of 0 or less is refused before its group type is looked up.
    return actId > 0 &&
           !core::IsActGrpType(QLatin1String(db::cnMst), actId, QLatin1String(kNotAdjustable));
}

// The party is passed apart from the input, because a removal may concern the party the bill had
// before. Amount, sides and document fields come from the input in either case.
BillWiseDoc billWiseDoc(const PostingInput& in, qint32 file1Id, qint32 actId) {
    BillWiseDoc doc;
    doc.actId = actId;
    doc.ownSide = isReturn(in) ? QStringLiteral("2") : QStringLiteral("1");
    doc.otherSide = isReturn(in) ? QStringLiteral("1") : QStringLiteral("2");
    doc.docId = in.docId;
    doc.docPref = in.docPref;
    doc.docNo = in.docNo;
    doc.docDate = in.docDate;
    doc.dueDate = in.dueDate;
    doc.file1Id = file1Id;
    doc.amount = round2(partyAmount(in));
    return doc;
}

// The party's bill-wise records follow its cheque-and-credit line: settled
// when the line stands, removed when a changed bill lost it.
db::Result settleBillWise(const PostingInput& in, qint32 file1Id, bool creditLine, qint32 oldParty,
                          BillWiseStep& step) {
    if (!in.settlesBillWise) return {};
    if (!creditLine) {
        // A new bill has no earlier records, and without an old party line there is no account to
        // remove them from.
        if (in.newBill || oldParty <= 0 || !adjustable(oldParty)) return {};
        return step.remove(billWiseDoc(in, file1Id, oldParty));
    }
    if (in.newBill) {
        if (!adjustable(in.actId)) return {};
        return step.adjustNew(billWiseDoc(in, file1Id, in.actId));
    }
    // When the party changed, the old party's records go before the new one's are written, so that
    // the document does not stand against both.
    if (oldParty > 0 && oldParty != in.actId && adjustable(oldParty)) {
        if (db::Result r = step.remove(billWiseDoc(in, file1Id, oldParty)); !r) return r;
    }
    if (!adjustable(in.actId)) return {};
    return step.adjustChanged(billWiseDoc(in, file1Id, in.actId));
}

LineSpec roundOffSpec(const PostingInput& in) {
    // A round-up of 0.40 on a bill is credited and a round-down debited; on a return the sides are
    // exchanged. The amount itself is stored without its sign.
    const bool credit = (in.roundUp > 0) != isReturn(in);
    return {QStringLiteral("17"), kRoundOffAccount,
            credit ? QStringLiteral("2") : QStringLiteral("1"), std::fabs(round2(in.roundUp)),
            true};
}

// A round-off line that stands keeps its row: only its amount and side follow.
db::Result updateRoundOff(const PostingInput& in, qint64 file2Id) {
    const LineSpec s = roundOffSpec(in);
    return Run(kYear,
               QStringLiteral("Update File2 set Amt = ?, GrpId = ?, ActId = ?, ActEffect = ? "
                              "where File2Id = ?"),
               {s.amount, kRoundOffGroup, s.actId, s.side, file2Id});
}

db::Result addRoundOff(const PostingInput& in, qint32 file1Id) {
    // Group and account are constants here, so unlike addLine no group is looked up.
    const LineSpec s = roundOffSpec(in);
    db::Result r;
    const qint64 key =
        save_sql::NextKey(kYear, QStringLiteral("Select Max(File2Id) from File2"), &r);
    if (!r) return r;
    return Run(kYear,
               QStringLiteral("Insert into File2 (File2Id, File1Id, GrpId, ActId, ActEffect, Amt, "
                              "ChqNo, ChqDate, DrawnBank, DocRmk) values (?, ?, ?, ?, ?, ?, ?, ?, "
                              "0, '')"),
               {key, file1Id, kRoundOffGroup, s.actId, s.side, s.amount, s.tag,
                platform::vb::StoredDate(core::Today())});
}

// Existing lines are updated in place or removed by their tag, the missing
// ones added, the round-off line kept and updated while it stands; a posting that does not
// balance is refused before the party is settled.
db::Result PostDocLines(const PostingInput& in, qint32 file1Id, BillWiseStep& step) {
    QList<ExistingLine> existing;
    if (db::Result r = readLines(file1Id, &existing); !r) return r;
    std::vector<LineSpec> specs = linesOf(in);
    QSet<QString> found;
    qint32 oldParty = 0;
    const QString roundTag = QStringLiteral("17");
    for (const ExistingLine& line : existing) {
        LineSpec* s = specOfTag(specs, line.tag);
        // Noted before the line is deleted or given the new account, since settleBillWise needs
        // the party that was posted until now.
        if (line.tag == QLatin1String("14")) oldParty = line.actId;
        // A second stored line with a tag already kept is deleted, as is one whose amount is no
        // longer wanted or whose tag is unknown.
        const bool keep = s && s->wanted && !found.contains(line.tag);
        // A line tagged "17" on another account than kRoundOffAccount is not kept; it is deleted
        // and, if the round-off stands, added anew below.
        const bool keepRound = line.tag == roundTag && roundLineStands(in) &&
                               line.actId == kRoundOffAccount && !found.contains(roundTag);
        db::Result r = keep        ? updateLine(line, *s)
                       : keepRound ? updateRoundOff(in, line.id)
                                   : deleteLine(line.id);
        if (!r) return r;
        if (keep || keepRound) found.insert(line.tag);
    }
    for (const LineSpec& s : specs) {
        // Tags in found were updated in place by the loop above; adding them again would double
        // the line.
        if (!s.wanted || found.contains(s.tag)) continue;
        if (db::Result r = addLine(file1Id, s); !r) return r;
    }
    if (roundLineStands(in) && !found.contains(roundTag))
        if (db::Result r = addRoundOff(in, file1Id); !r) return r;
    if (db::Result r = core::CheckPostingBalance(file1Id); !r) return r;
    // The entry for tag "14" is always in specs, so the pointer is not null; its wanted flag tells
    // whether the party line stands.
    return settleBillWise(in, file1Id, specOfTag(specs, QStringLiteral("14"))->wanted, oldParty,
                          step);
}

// An id of 0, or one without a File1 row, is replaced by a new key through file1Id, and the caller
// must go on with that id.
db::Result writeHeader(const PostingInput& in, qint32* file1Id) {
    db::Result r;
    const bool exists =
        *file1Id > 0 &&
        save_sql::Scalar(kYear, QStringLiteral("Select File1Id from File1 where File1Id = ?"),
                         {*file1Id}, &r)
            .isValid();
    // A failed lookup also reads as a missing header, so the error is tested before a new one is
    // made.
    if (!r) return r;
    if (!exists) {
        *file1Id = static_cast<qint32>(
            save_sql::NextKey(kYear, QStringLiteral("Select Max(File1Id) from File1"), &r));
        if (!r) return r;
        // Inserts just the key and the number; the update below fills the rest for new and
        // existing headers alike. An existing header keeps its DocPref and DocNo.
        r = Run(kYear,
                QStringLiteral("Insert into File1 (File1Id, DocPref, DocNo) values (?, ?, ?)"),
                {*file1Id, in.docPref, in.docNo});
        if (!r) return r;
    }
    const core::WorkingContext& c = core::ctx();
    r = Run(kYear,
            QStringLiteral("Update File1 set NewId = ?, OldId = ?, SttsId = ?, SManId = 0, DocDate "
                           "= ?, DocTime = '00:00', DocId = ?, GrpId = ?, ActId = ?, ActEffect = "
                           "?, DocAmt = ?, DocRmk = '', ChqNo = '', ChqDate = ?, DrawnBank = 0, "
                           "LnId = 0, LinkId = ?, LocId = ? where File1Id = ?"),
            {c.intNewId, c.intOldId, c.strSttsId, platform::vb::StoredDate(in.docDate),
             QString::number(in.docId), kSalesGroup, kSalesAccount,
             isReturn(in) ? QStringLiteral("1") : QStringLiteral("2"), PostedDocAmount(in),
             platform::vb::StoredDate(core::Today()), in.rfsId, c.intLocId, *file1Id});
    // The update has just emptied ChqNo. On the header this field carries the discount account,
    // and it stays empty without one.
    if (!r || in.discActId <= 0) return r;
    return Run(kYear, QStringLiteral("Update File1 set ChqNo = ? where File1Id = ?"),
               {QString::number(in.discActId), *file1Id});
}

// The bill and the return linked to it carry the posting and its accounts.
db::Result referToPosting(const PostingInput& in, qint32 file1Id, const QString& packed) {
    // In this case TPTName keeps its text and the linked return is left alone.
    if (!in.writesAccountCode)
        return Run(kYear, QStringLiteral("Update SP set File1Id = ? where SPId = ?"),
                   {file1Id, in.spId});
    db::Result r =
        Run(kYear, QStringLiteral("Update SP set File1Id = ?, TPTName = ? where SPId = ?"),
            {file1Id, packed, in.spId});
    if (!r || !in.referLinked) return r;
    const qint32 linked =
        save_sql::Scalar(kYear, QStringLiteral("Select LinkId from SP where SPId = ?"), {in.spId},
                         &r)
            .toInt();
    if (!r || linked <= 0) return r;
    // Sets the return's LinkId to the bill, so that the two SP rows point at each other.
    return Run(kYear,
               QStringLiteral("Update SP set File1Id = ?, TPTName = ?, LinkId = ? where SPId = ?"),
               {file1Id, packed, in.spId, linked});
}

// The returned amount set against the party's amount where the payments
// and the return together pay more than the net; the rest on the line of the
// account the return refunds on.
PostingInput withReturnSettled(PostingInput in) {
    // Net 1000, returned 300, all 1000 on credit: over is 300, the balance falls to 700, and the
    // refund of 300 goes on a payment line, so the lines again make 1000. With 700 paid in cash
    // and no balance, over is 0 and the refund brings the payments to 1000. With 1000 paid in cash
    // there is no party amount to reduce, over stays 300 and the refund is 0.
    if (in.returned <= 0) return in;
    const double paid = in.cash + in.card + in.cheque + in.giftVoucher + in.balance;
    double over = std::max(0.0, round2(paid + in.returned - in.roundNet));
    for (double* party : {&in.balance, &in.cheque}) {
        // A balance below 0 is smaller than over, so it is brought to 0 and its size is added to
        // over.
        const double settled = std::min(over, *party);
        *party = round2(*party - settled);
        over = round2(over - settled);
    }
    const double refund = round2(in.returned - over);
    // The refund follows the account the return was paid on: the party's, the card's bank, or cash
    // for any other and for none. The cash account goes to the cash line even when it is the
    // party's.
    if (in.returnActId > 0 && in.returnActId != kCashAccount && in.returnActId == in.actId) {
        in.balance = round2(in.balance + refund);
    } else if (in.returnActId > 0 && in.returnActId == in.cardBankId) {
        in.card = round2(in.card + refund);
    } else {
        in.cash = round2(in.cash + refund);
    }
    // The cash line now includes what the return paid, so it must stand on the cash account for
    // every kind of document.
    in.cashFromCashAccount = true;
    return in;
}

}  // namespace

bool DocumentPosts(int docId) {
    // Cash bill, credit invoice and sales return; other kinds make no posting.
    return docId == 135 || docId == 141 || docId == 142;
}

// Takes the net back to the figure for the sales account, so that header and lines balance. A
// rounded net of 971 with discount 50, other charges 20 and round-up 0.40, all with lines, gives
// 971 + 50 - 20 - 0.40 = 1000.60.
double PostedDocAmount(const PostingInput& in) {
    double amount = in.roundNet;
    if (discLineStands(in)) amount += in.discVal;
    if (addOthLineStands(in)) amount -= in.addOthVal;
    if (roundLineStands(in)) amount -= in.roundUp;
    return round2(amount);
}

db::Result RepostCounterDocument(const PostingInput& shown, qint32 file1Id,
                                 BillWiseStep& billWise) {
    PostingInput in = withReturnSettled(shown);
    // Whatever the caller's flag says, the posting exists already, so settleBillWise must take the
    // way of a changed bill.
    in.newBill = false;
    const double amount = PostedDocAmount(in);
    QVariantList header;
    db::Result r = db::selectFirstRow(
        kYear, QStringLiteral("Select GrpId, ActId, DocAmt from File1 where File1Id = ?"),
        {file1Id}, &header);
    if (!r) return r;
    // A header already as wanted is left unwritten.
    const bool same = header.size() == 3 && header[0].toInt() == kSalesGroup &&
                      header[1].toInt() == kSalesAccount && round2(header[2].toDouble()) == amount;
    if (!same)
        r = Run(
            kYear,
            QStringLiteral("Update File1 set GrpId = ?, ActId = ?, DocAmt = ? where File1Id = ?"),
            {kSalesGroup, kSalesAccount, amount, file1Id});
    if (!r) return r;
    return PostDocLines(in, file1Id, billWise);
}

db::Result PostCounterDocument(const PostingInput& shown, qint32 file1Id, BillWiseStep& billWise,
                               PostingResult* out) {
    const PostingInput in = withReturnSettled(shown);
    // Runs first because it may replace file1Id with a new key, which the SP rows and the lines
    // then refer to.
    if (db::Result r = writeHeader(in, &file1Id); !r) return r;
    const QString packed = PackAccounts({in.discActId, in.addOthActId});
    if (db::Result r = referToPosting(in, file1Id, packed); !r) return r;
    if (db::Result r = PostDocLines(in, file1Id, billWise); !r) return r;
    // Filled after the last step that can fail, so on an error *out is as the caller left it.
    out->file1Id = file1Id;
    out->packedAct = packed;
    out->discLine = discLineStands(in);
    out->addOthLine = addOthLineStands(in);
    return {};
}

}  // namespace sales
