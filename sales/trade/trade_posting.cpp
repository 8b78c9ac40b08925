/*
 * Writes the account postings of invoices and returns to the year database: headers in File1,
 * lines in File2. FindComponentAccounts comes first, because a discount, tax or other charge is
 * posted on its own only when it has both a value and an account. An invoice then gets one sales
 * line and a tagged line per posted component through PostFile2; a return gets one party line, and
 * PostReturnJV gives each component its own voucher. Existing rows are rewritten, so a document
 * can be saved again. A failed step returns at once with earlier statements already run, so
 * undoing them rests with the caller.
 */
#include "sales/trade/trade_posting.h"

#include <QList>
#include <QSet>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>

#include "core/clock.h"
#include "core/context.h"
#include "core/posting_balance.h"
#include "masters/accounts/bill_wise_step.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"
#include "sales/save_sql.h"

namespace sales::trade {

namespace db = platform::db;
namespace vb = platform::vb;
using save_sql::Run;
using save_sql::Scalar;

namespace {

const QString kYear = QLatin1String(db::cnYear);

// Value types of the definition's accounts.
constexpr int kDiscValue = 1, kTaxValue = 2, kAddValue = 5, kLessValue = 6;

// Rounds to two decimals, halves away from zero. Amounts pass through it before they are stored or
// compared, so a stored net and a new one match when they agree to the cent.
double cents(double value) {
    return std::round(value * 100.0) / 100.0;
}

QString today() {
    return vb::StoredDate(core::Today());
}

// Finds the account a tax definition names for one kind of value. Only the tax itself also depends
// on the tax type, which is compared as text. Of several matching rows the lowest TaxSet2Id
// counts, and no row gives 0.
qint32 definitionAccount(qint32 taxSet1Id, int valType, int taxType, db::Result* result) {
    QString sql =
        QStringLiteral("Select ValActId from TaxSet2 where TaxSet1Id = ? And ValType = ?");
    QVariantList values{taxSet1Id, valType};
    if (valType == kTaxValue) {
        sql += QStringLiteral(" And STaxType = ?");
        values << QString::number(taxType);
    }
    return Scalar(QLatin1String(db::cnSet), sql + QStringLiteral(" order by TaxSet2Id limit 1"),
                  values, result)
        .toInt();
}

// One component as a posting line: its tag, value, account and the side the
// account takes on an invoice.
struct Component {
    // Marks what the posting is for: it is kept as ChqNo on an invoice line and as LinkId on a
    // return's voucher header. PostFile2 finds stored lines by it, so a changed tag would no
    // longer match them.
    int tag;
    double value;
    qint32 actId;
    const char* invoiceSide;
    // InvoiceSalesAmount applies the same test to each component; if the two differed, the
    // invoice's lines would no longer add up to its net.
    bool posted() const { return actId > 0 && value > 0; }
};

// PostReturnJV pairs these entries with its voucher ids by position, so the order here and there
// must stay the same.
QList<Component> componentsOf(const TradeComponents& c) {
    return {{6, c.disc, c.discActId, "1"},
            {7, c.tax, c.taxActId, "2"},
            {8, c.addOth, c.addOthActId, "2"},
            {9, c.lessOth, c.lessOthActId, "1"}};
}

const char* otherSide(const char* side) {
    // Compared through QByteArray because == on two char pointers would compare addresses, not
    // text.
    return QByteArray(side) == "1" ? "2" : "1";
}

qint32 firstLineOf(qint32 file1Id, db::Result* result) {
    return Scalar(kYear,
                  QStringLiteral("Select File2Id from File2 where File1Id = ? order by File2Id "
                                 "limit 1"),
                  {file1Id}, result)
        .toInt();
}

// ---- The invoice's lines ------------------------------------------------------------

struct StoredLine {
    qint32 file2Id = 0;
    QString tag;  // the first two characters of ChqNo, trimmed
};

// All lines are collected before PostFile2 starts to rewrite and delete them, so it does not
// change rows it is still reading.
db::Result readLines(qint32 file1Id, QList<StoredLine>* lines) {
    QSqlQuery query;
    const db::Result read = db::select(
        kYear,
        QStringLiteral("Select File2Id, ChqNo from File2 where File1Id = ? order by File2Id"),
        {file1Id}, &query);
    if (!read) return read;
    while (query.next())
        lines->append({query.value(0).toInt(), query.value(1).toString().left(2).trimmed()});
    return {};
}

// The tag and side of the line stay as stored. The group is looked up again because the account
// may have changed.
db::Result rewriteLine(qint32 file2Id, qint32 actId, double amount) {
    db::Result r;
    const qint32 group = save_sql::GroupOfAccount(actId, &r);
    if (!r) return r;
    return Run(kYear,
               QStringLiteral("Update File2 set GrpId = ?, ActId = ?, Amt = ? where File2Id = ?"),
               {group, actId, cents(amount), file2Id});
}

db::Result deleteLine(qint32 file2Id) {
    return Run(kYear, QStringLiteral("Delete from File2 where File2Id = ?"), {file2Id});
}

db::Result addLine(qint32 file1Id, qint32 actId, const char* side, double amount,
                   const QString& tag, qint32* file2Id = nullptr) {
    db::Result r;
    const qint32 group = save_sql::GroupOfAccount(actId, &r);
    // Stops here on a failed group lookup, so no line is stored with a group that was not read.
    if (!r) return r;
    const qint64 key =
        save_sql::NextKey(kYear, QStringLiteral("Select max(File2Id) from File2"), &r);
    if (!r) return r;
    if (file2Id) *file2Id = static_cast<qint32>(key);
    return Run(kYear,
               QStringLiteral("Insert into File2 (File2Id, File1Id, GrpId, ActId, ActEffect, Amt, "
                              "ChqNo, ChqDate, DrawnBank, DocRmk) values (?, ?, ?, ?, ?, ?, ?, ?, "
                              "0, '')"),
               {key, file1Id, group, actId, QLatin1String(side), cents(amount), tag, today()});
}

// The one line of a header that has one: its first line rewritten, or added.
db::Result writeOnlyLine(qint32 file1Id, qint32 actId, const char* side, double amount) {
    // Used for a return's own posting and for its vouchers. Unlike rewriteLine it also sets the
    // side and resets the tag, date and remark. Only the line with the lowest id is touched.
    db::Result r;
    const qint32 file2Id = firstLineOf(file1Id, &r);
    if (!r) return r;
    if (file2Id == 0) return addLine(file1Id, actId, side, amount, QString(""));
    const qint32 group = save_sql::GroupOfAccount(actId, &r);
    if (!r) return r;
    return Run(kYear,
               QStringLiteral("Update File2 set GrpId = ?, ActId = ?, ActEffect = ?, Amt = ?, "
                              "ChqNo = '', ChqDate = ?, DrawnBank = 0, DocRmk = '' where "
                              "File2Id = ?"),
               {group, actId, QLatin1String(side), cents(amount), today(), file2Id});
}

// ---- The return's vouchers -----------------------------------------------------------

qint64 nextVoucherNo(db::Result* result) {
    // Vouchers without a prefix have their own number run within the context's NewId and OldId:
    // after 41 comes 42, and the first one gets 1.
    const core::WorkingContext& c = core::ctx();
    const QVariant max = Scalar(kYear,
                                QStringLiteral("Select Max(DocNo) from File1 where NewId = ? And "
                                               "OldId = ? And DocId = '69' And "
                                               "trim(IFNULL(DocPref, '')) = ''"),
                                {c.intNewId, c.intOldId}, result);
    return max.isNull() ? 1 : max.toLongLong() + 1;
}

// *file1Id goes in as the voucher's known id, or 0, and comes out as the id in use. A new header
// is first inserted with just its id, prefix and number; the update below fills the rest for new
// and existing headers alike.
db::Result voucherHeader(const ReturnVoucherDoc& doc, const Component& part, qint32* file1Id) {
    db::Result r;
    if (!save_sql::RowExists(kYear, QStringLiteral("File1"), QStringLiteral("File1Id"), *file1Id,
                             &r)) {
        // A false answer may also mean that the lookup failed, and then no second header may be
        // inserted.
        if (!r) return r;
        *file1Id = static_cast<qint32>(
            save_sql::NextKey(kYear, QStringLiteral("Select max(File1Id) from File1"), &r));
        if (!r) return r;
        // Only a new voucher draws a number, so one saved again keeps the number it has.
        const qint64 number = nextVoucherNo(&r);
        if (!r) return r;
        r = Run(kYear,
                QStringLiteral("Insert into File1 (File1Id, DocPref, DocNo) values (?, '', ?)"),
                {*file1Id, number});
        if (!r) return r;
    }
    const qint32 group = save_sql::GroupOfAccount(part.actId, &r);
    if (!r) return r;
    const core::WorkingContext& c = core::ctx();
    // The header takes the component's account on the side opposite to the invoice's, as a return
    // reverses the sale. A tax of 180, on side 2 in an invoice, stands here on side 1.
    return Run(kYear,
               QStringLiteral("Update File1 set NewId = ?, OldId = ?, SttsId = ?, SManId = 0, "
                              "DocDate = ?, DocTime = '00:00', DocId = '69', GrpId = ?, ActId = ?, "
                              "ActEffect = ?, DocAmt = ?, DocRmk = ?, ChqNo = '', ChqDate = ?, "
                              "DrawnBank = 0, LnId = 0, LinkId = ? where File1Id = ?"),
               {c.intNewId, c.intOldId, c.strSttsId, vb::StoredDate(doc.docDate), group, part.actId,
                QLatin1String(otherSide(part.invoiceSide)), cents(part.value),
                ReturnVoucherNarration(doc), today(), part.tag, *file1Id});
}

// The voucher's one line: the sales account on the component account's
// other side.
db::Result voucherLine(const ReturnVoucherDoc& doc, const Component& part, qint32 file1Id) {
    // For the tax of 180 in the example above, the sales account takes 180 on side 2, so the
    // voucher balances by itself.
    return writeOnlyLine(file1Id, doc.salesActId, part.invoiceSide, part.value);
}

db::Result voucherLink(const ReturnVoucherDoc& doc, qint32 file1Id) {
    db::Result r;
    // Looks for the link that already joins this return and voucher, so that its id can be handed
    // to WriteLink. 0 means none was found.
    qint64 linkId = Scalar(kYear,
                           QStringLiteral("Select MdlDefMId from MdlsDefM where MdlId = 2 And "
                                          "EngnId = 1 And MdlFrTrnId = ? And EngnFrTrnId = ?"),
                           {doc.spId, file1Id}, &r)
                        .toLongLong();
    if (!r) return r;
    return save_sql::WriteLink({1, doc.spId, doc.spId, doc.docDate, file1Id}, &linkId);
}

db::Result removeVoucher(const ReturnVoucherDoc& doc, qint32* file1Id) {
    // The component had no voucher, so there is nothing to delete.
    if (*file1Id <= 0) return {};
    if (db::Result r =
            Run(kYear, QStringLiteral("Delete from File1 where File1Id = ?"), {*file1Id});
        !r)
        return r;
    if (db::Result r =
            Run(kYear, QStringLiteral("Delete from File2 where File1Id = ?"), {*file1Id});
        !r)
        return r;
    if (db::Result r = Run(kYear,
                           QStringLiteral("Delete from MdlsDefM where MdlId = 2 And EngnId = 1 "
                                          "And MdlFrTrnId = ? And EngnFrTrnId = ?"),
                           {doc.spId, *file1Id});
        !r)
        return r;
    *file1Id = 0;
    // The caller's id is emptied only once the header, lines and link are all deleted; after a
    // failure it still names the voucher.
    return {};
}

}  // namespace

qint32 TradeTaxSetAt(qint16 docId, const QDate& date, db::Result* result) {
    // Picks the latest definition dated on or before the document. With definitions of 1 April and
    // 1 July, a document of 15 June takes April's. Only the first ten characters, the date, are
    // compared, and of two on the same day the higher id wins.
    const core::WorkingContext& c = core::ctx();
    return Scalar(QLatin1String(db::cnSet),
                  QStringLiteral("Select TaxSet1Id from TaxSet1 where NewId = ? And OldId = ? And "
                                 "DocId = ? And substr(TaxDt, 1, 10) <= ? order by "
                                 "substr(TaxDt, 1, 10) desc, TaxSet1Id desc limit 1"),
                  {c.intNewId, c.intOldId, docId, vb::StoredDate(date)}, result)
        .toInt();
}

db::Result FindComponentAccounts(qint16 docId, const QDate& date, int taxType, TradeComponents* c) {
    // Cleared first, so accounts from an earlier lookup cannot be posted when a value is gone or
    // no definition applies.
    c->discActId = c->taxActId = c->addOthActId = c->lessOthActId = 0;
    c->taxSet1Id = 0;
    if (c->disc <= 0 && c->tax <= 0 && c->addOth <= 0 && c->lessOth <= 0) return {};
    db::Result r;
    c->taxSet1Id = TradeTaxSetAt(docId, date, &r);
    // Having no definition is not an error: the accounts stay 0, and the amounts remain within the
    // sales figure.
    if (!r || c->taxSet1Id <= 0) return r;
    const struct {
        double value;
        int valType;
        qint32* actId;
    } wanted[] = {{c->disc, kDiscValue, &c->discActId},
                  {c->tax, kTaxValue, &c->taxActId},
                  {c->addOth, kAddValue, &c->addOthActId},
                  {c->lessOth, kLessValue, &c->lessOthActId}};
    for (const auto& w : wanted) {
        // A component without a value needs no account, so its lookup is skipped.
        if (w.value <= 0) continue;
        *w.actId = qMax(definitionAccount(c->taxSet1Id, w.valType, taxType, &r), 0);
        if (!r) return r;
    }
    return {};
}

db::Result WritePostingHeader(const PostingHeader& h, qint32* file1Id) {
    db::Result r;
    // An id not found in File1, such as 0 for a new document, gets a new row. The prefix and
    // number are written only then; the update below does not touch them.
    if (!save_sql::RowExists(kYear, QStringLiteral("File1"), QStringLiteral("File1Id"), *file1Id,
                             &r)) {
        if (!r) return r;
        *file1Id = static_cast<qint32>(
            save_sql::NextKey(kYear, QStringLiteral("Select max(File1Id) from File1"), &r));
        if (!r) return r;
        r = Run(kYear,
                QStringLiteral("Insert into File1 (File1Id, DocPref, DocNo) values (?, ?, ?)"),
                {*file1Id, h.docPref, h.docNo});
        if (!r) return r;
    }
    const core::WorkingContext& c = core::ctx();
    return Run(
        kYear,
        QStringLiteral("Update File1 set NewId = ?, OldId = ?, SttsId = ?, SManId = 0, "
                       "DocDate = ?, DocTime = '00:00', DocId = ?, GrpId = ?, ActId = ?, "
                       "ActEffect = ?, DocAmt = ?, DocRmk = '', ChqNo = '', ChqDate = ?, "
                       "DrawnBank = 0, LnId = 0, LinkId = 0 where File1Id = ?"),
        {c.intNewId, c.intOldId, c.strSttsId, vb::StoredDate(h.docDate), QString::number(h.docId),
         h.grpId, h.actId, h.side, cents(h.net), today(), *file1Id});
}

// The party's line carries the whole net on side 2. The balance check comes after the write, since
// it works from the header's id.
db::Result PostReturnLine(qint32 file1Id, qint32 partyId, double net) {
    if (db::Result r = writeOnlyLine(file1Id, partyId, "2", net); !r) return r;
    return core::CheckPostingBalance(file1Id);
}

// Undoes each posted component to find what is left for the sales account. Net 1130 with discount
// 100, tax 180 and other charges 50 gives 1130 + 100 - 180 - 50 = 1000. The lines then hold 1230
// on side 2 and 100 on side 1, which differ by the net. A component without an account is not
// undone and stays in the sales amount.
double InvoiceSalesAmount(double net, const TradeComponents& c) {
    double amount = net;
    if (c.discActId > 0 && c.disc > 0) amount += c.disc;
    if (c.taxActId > 0 && c.tax > 0) amount -= c.tax;
    if (c.addOthActId > 0 && c.addOth > 0) amount -= c.addOth;
    if (c.lessOthActId > 0 && c.lessOth > 0) amount += c.lessOth;
    return cents(amount);
}

// Brings the stored lines into step with the new figures in two passes: the first rewrites or
// deletes what is there, the second adds what is missing. Lines whose tag is neither empty nor one
// of the components' are left alone. salesAmt must come from InvoiceSalesAmount with the same
// components, or the balance is lost.
db::Result PostFile2(qint32 file1Id, qint32 salesActId, double salesAmt,
                     const TradeComponents& components) {
    QList<StoredLine> stored;
    if (db::Result r = readLines(file1Id, &stored); !r) return r;
    const QList<Component> parts = componentsOf(components);
    bool salesFound = false;
    // Tags met among the stored lines; the second pass skips them so that no component is added
    // twice.
    QSet<QString> found;
    for (const StoredLine& line : stored) {
        const auto part = std::find_if(parts.begin(), parts.end(), [&](const Component& p) {
            return QString::number(p.tag) == line.tag;
        });
        db::Result r;
        // The sales line is the one without a tag.
        if (line.tag.isEmpty()) {
            // A second sales line would count the sales twice.
            r = salesFound ? deleteLine(line.file2Id)
                           : rewriteLine(line.file2Id, salesActId, salesAmt);
            salesFound = true;
        } else if (part != parts.end()) {
            // Only the first line of a tag is kept. Repeats go, and so does the first when its
            // component is no longer posted, for instance after the discount was set to 0.
            const bool first = !found.contains(line.tag);
            found.insert(line.tag);
            r = first && part->posted() ? rewriteLine(line.file2Id, part->actId, part->value)
                                        : deleteLine(line.file2Id);
        }
        if (!r) return r;
    }
    if (!salesFound)
        if (db::Result r = addLine(file1Id, salesActId, "2", salesAmt, QString("")); !r) return r;
    for (const Component& part : parts) {
        if (!part.posted() || found.contains(QString::number(part.tag))) continue;
        if (db::Result r = addLine(file1Id, part.actId, part.invoiceSide, part.value,
                                   QString::number(part.tag));
            !r)
            return r;
    }
    // Checked last, because the lines may be out of balance while they are being changed one by
    // one.
    return core::CheckPostingBalance(file1Id);
}

// Posts an existing invoice again after its figures changed. The party comes from the stored
// header, not from the input, and only the header's amount is updated.
db::Result RepostTradeInvoice(const InvoiceRepost& in, qint32 file1Id,
                              sales::BillWiseStep& billWise) {
    QVariantList header;
    db::Result r = db::selectFirstRow(
        kYear, QStringLiteral("Select ActId, DocAmt from File1 where File1Id = ?"), {file1Id},
        &header);
    if (!r) return r;
    // Without a header the new lines would belong to nothing, so this is reported as an error
    // although the read itself succeeded.
    if (header.isEmpty()) {
        db::DbError missing;
        missing.description = QStringLiteral("The posting of the invoice is missing.");
        return missing;
    }
    const qint32 actId = header[0].toInt();
    const double net = cents(in.net);
    // Both sides are rounded, so the header is written only when the net differs by a cent or
    // more.
    if (cents(header[1].toDouble()) != net)
        r = Run(kYear, QStringLiteral("Update File1 set DocAmt = ? where File1Id = ?"),
                {net, file1Id});
    if (!r) return r;
    // A copy, as the account lookup fills in the ids and the input is const.
    TradeComponents parts = in.components;
    if (r = FindComponentAccounts(in.docId, in.docDate, in.taxType, &parts); !r) return r;
    if (r = PostFile2(file1Id, in.salesActId, InvoiceSalesAmount(net, parts), parts); !r) return r;
    // Accounts not kept bill by bill are finished here; for the others the bill's amount is
    // adjusted to the new net.
    if (!account_masters::TakesBillWise(actId)) return {};
    const sales::BillWiseDoc doc{
        actId,    QStringLiteral("1"), QStringLiteral("2"), in.docId, in.docPref,
        in.docNo, in.docDate,          in.dueDate,          file1Id,  net};
    return billWise.adjustChanged(doc);
}

// Prefix "SR" and number 12 on 5 April 2024 give "JV Passed from Sales Return No SR12 dated on
// 05-Apr-2024".
QString ReturnVoucherNarration(const ReturnVoucherDoc& doc) {
    return QStringLiteral("JV Passed from Sales Return No ") + doc.docPref +
           QString::number(doc.docNo) + QStringLiteral(" dated on ") +
           vb::FormatDate(doc.docDate, QStringLiteral("dd-MMM-yyyy"));
}

// Keeps one voucher for each posted component. The ids in `links` are read and changed in place: a
// new voucher's id is filled in, and a removed one's becomes 0, so the caller has to keep them
// with the return.
db::Result PostReturnJV(const ReturnVoucherDoc& doc, const TradeComponents& components,
                        TradeLinks* links) {
    // In the order of componentsOf: discount, tax, other additions, other deductions.
    qint32* ids[] = {&links->file1IdDisc, &links->file1IdTax, &links->file1IdAO, &links->file1IdLO};
    const QList<Component> parts = componentsOf(components);
    for (int i = 0; i < parts.size(); ++i) {
        const Component& part = parts[i];
        // A component that lost its value or account since the last save takes its old voucher
        // with it.
        if (!part.posted()) {
            if (db::Result r = removeVoucher(doc, ids[i]); !r) return r;
            continue;
        }
        // The header comes first because it settles the id that the line, the balance check and
        // the link all use.
        if (db::Result r = voucherHeader(doc, part, ids[i]); !r) return r;
        if (db::Result r = voucherLine(doc, part, *ids[i]); !r) return r;
        if (db::Result r = core::CheckPostingBalance(*ids[i]); !r) return r;
        if (db::Result r = voucherLink(doc, *ids[i]); !r) return r;
    }
    return {};
}

}  // namespace sales::trade
