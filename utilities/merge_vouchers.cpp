// The voucher steps of a merge: receipts, payments, journals and notes, and
// cash deposits and withdrawals. A voucher is its posting header with its
// lines; the postings of trade documents come with their documents and are
// not read here. Vouchers of the open year are read, whatever the screen's
// dates say.

#include <QSqlQuery>
#include <QStringList>
#include <memory>

#include "core/clock.h"
#include "platform/vb_format.h"
#include "utilities/merge_accounts.h"
#include "utilities/merge_doc_rows.h"
#include "utilities/merge_document_steps.h"

namespace utilities {

namespace db = platform::db;

namespace {

// What sets the members of the family apart.
struct VoucherKind {
    bool cash;           // lines on the cash account, no bank, no items, no File3
    bool denominations;  // a cash deposit's File4 rows
};

// Account 1 in group 2 is the cash account every company is made with.
constexpr qint64 kCashAct = 1, kCashGrp = 2;

QString OwnSide(const QString& actEffect) {
    return actEffect.trimmed() == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
}

// Merges the vouchers of one step inside the transaction that RunVouchers() opens. run() first
// calls prepare(), which loads the names, next ids and statements the other methods need, then has
// each source document passed to merge(). That writes the File1 header and, through writeLine(),
// the File2 lines with their open items and File3 rows. An object serves a single run, as its
// count is never reset.
class VoucherMerge {
  public:
    VoucherMerge(MergeSession& s, VoucherKind kind) : s_(s), kind_(kind) {}
    db::Result run(const QString& docIds);
    qint64 count() const { return count_; }

  private:
    db::Result prepare();
    db::Result merge(const SourceDocument& doc);
    bool translates(const SourceDocument& doc);
    // Translates by name: source id 57, "Freight", becomes the destination id whose name matches
    // "freight" without regard to case. 0 means that the name has no namesake in the destination
    // company.
    qint64 account(qint64 srcId) const { return dstActs_.find(srcActs_.name(srcId)); }
    qint64 bank(qint64 srcId) const { return kind_.cash ? 0 : account(srcId); }
    db::Result writeLine(const SourceDocument& doc, const SourceRecord& line);
    db::Result writeItem(const SourceRecord& h, qint64 actId, const QString& actEffect,
                         double amount);
    db::Result copyPersonal(qint64 srcFile1Id, qint64 srcFile2Id, qint64 file2Id);
    db::Result copyDenominations(qint64 srcFile1Id);

    MergeSession& s_;
    VoucherKind kind_;
    NameIndex srcActs_, dstActs_;
    AccountGroups groups_;
    qint64 nextFile1_ = 1, nextFile2_ = 1, nextFile3_ = 1, nextFile4_ = 1;
    // Destination id of the header being written; merge() sets it before the lines, open items,
    // File3 and File4 rows that refer to it.
    qint64 file1Id_ = 0;
    // Prepared once and run again for each row. The first five work on the destination year, the
    // two src ones on the source year.
    std::unique_ptr<db::RowStatement> exists_, insFile1_, insFile2_, insFile3_, insFile4_,
        srcFile3_, srcFile4_;
    qint64 count_ = 0;
};

// Each load assigns r and the && goes on only while it holds success, so r ends as the first
// failure or as success. Source accounts are loaded for the whole masters file, destination
// accounts only for the open company, so a name held only by another company there does not match.
db::Result VoucherMerge::prepare() {
    const QString act = QStringLiteral("ActMst"), actId = QStringLiteral("ActId"),
                  actName = QStringLiteral("ActName");
    const QString y = s_.dstYear();
    db::Result r;
    (r = srcActs_.load(s_.srcMst(), act, actId, actName)) &&
        (r = dstActs_.load(s_.dstMst(), act, actId, actName, QStringLiteral("NewId"), s_.newId)) &&
        (r = NextKey(y, QStringLiteral("File1"), QStringLiteral("File1Id"), 1, &nextFile1_)) &&
        (r = NextKey(y, QStringLiteral("File2"), QStringLiteral("File2Id"), 1, &nextFile2_)) &&
        (r = NextKey(y, QStringLiteral("File3"), QStringLiteral("File3Id"), 1, &nextFile3_)) &&
        (r = NextKey(y, QStringLiteral("File4"), QStringLiteral("File4Id"), 1, &nextFile4_));
    if (!r) return r;
    if (!(r = groups_.load(s_.dstMst()))) return r;
    const auto make = [](std::unique_ptr<db::RowStatement>* st, const QString& cn,
                         const QString& sql) {
        *st = std::make_unique<db::RowStatement>(cn, sql);
        return (*st)->prepared();
    };
    // In the inserts below, the order of the columns is the order of the values passed to run().
    // The File3 and File4 reads are taken by position too, PersId being 0 and DrawnBank 5, so a
    // column added in the middle shifts the rest.
    const QString src = s_.srcYear();
    (r = make(
         &exists_, y,
         QStringLiteral("Select File1Id from File1 where NewId = ? And OldId = ? And DocId = "
                        "? And upper(trim(DocPref)) in (upper(?), ?) And DocNo = ? limit 1"))) &&
        (r = make(&insFile1_, y,
                  QStringLiteral("Insert into File1 (File1Id, DocId, DocNo, DocDate, SManId, "
                                 "DocAmt, ChqDate, LnId, LinkId, NewId, OldId, DocPref, DocTime, "
                                 "ActEffect, DocRmk, ChqNo, SttsId, ActId, GrpId, DrawnBank) "
                                 "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?)"))) &&
        (r = make(&insFile2_, y,
                  QStringLiteral("Insert into File2 (File2Id, File1Id, ActId, GrpId, ActEffect, "
                                 "DocRmk, ChqNo, Amt, ChqDate, DrawnBank) values (?, ?, ?, ?, ?, "
                                 "?, ?, ?, ?, ?)"))) &&
        (r = make(&insFile3_, y,
                  QStringLiteral("Insert into File3 (File3Id, File1Id, File2Id, PersId, "
                                 "ActEffect, ChqNo, Amt, ChqDate, DrawnBank) values (?, ?, ?, ?, "
                                 "?, ?, ?, ?, ?)"))) &&
        (r = make(&insFile4_, y,
                  QStringLiteral("Insert into File4 (File4Id, File1Id, Note, Nos) values (?, ?, "
                                 "?, ?)"))) &&
        (r = make(&srcFile3_, src,
                  QStringLiteral("Select PersId, ActEffect, ChqNo, Amt, ChqDate, DrawnBank from "
                                 "File3 where File1Id = ? And File2Id = ? order by File3Id"))) &&
        (r = make(&srcFile4_, src,
                  QStringLiteral("Select Note, Nos from File4 where File1Id = ? order by "
                                 "File4Id")));
    return r;
}

db::Result VoucherMerge::run(const QString& docIds) {
    if (const db::Result r = prepare(); !r) return r;
    // The kinds are the driver's fixed quoted numbers. A posting that a sale
    // or purchase made (its link row) is that document's, not a voucher.
    const QString where =
        QStringLiteral(
            " where File1.NewId = ? And File1.OldId = ? And File1.DocId IN (%1) And "
            "File1.DocDate >= ? And File1.DocDate < ? And not exists (Select 1 from MdlsDefM m "
            "where m.EngnFrTrnId = File1.File1Id And m.EngnId = 1 And m.MdlId in (2, 6))")
            .arg(docIds);
    // Bound in the order of the question marks above. The end is the day after the open year's
    // last day, compared with <: for a year ending 31 March 2024 the limit is 1 April 2024, so a
    // DocDate of 31 March with a time of day is still read.
    const QVariantList values{s_.source.newId, s_.source.oldId,
                              platform::vb::StoredDate(s_.yrStart),
                              platform::vb::StoredDate(s_.yrEnd.addDays(1))};
    db::Result r;
    // Counts headers under the same condition as the walk, without the join to the lines, so that
    // the bar's maximum is in documents.
    const qint64 total = CountRows(
        s_.srcYear(), QStringLiteral("Select count(File1Id) from File1") + where, values, &r);
    if (!r) return r;
    int walked = 0;
    // The left join keeps a header without lines in the walk. The L_ names keep a line's columns
    // apart from the header's own ActId, ChqNo and others. Sorting by File1Id first brings the
    // rows of one voucher together.
    return WalkDocuments(
        s_.srcYear(),
        QStringLiteral("Select File1.*, File2.File2Id as L_File2Id, File2.ActId as L_ActId, "
                       "File2.ActEffect as L_ActEffect, File2.Amt as L_Amt, File2.ChqNo as "
                       "L_ChqNo, File2.ChqDate as L_ChqDate, File2.DrawnBank as L_DrawnBank, "
                       "File2.DocRmk as L_DocRmk from File1 left join File2 on File2.File1Id = "
                       "File1.File1Id") +
            where + QStringLiteral(" order by File1.File1Id, File2.File2Id"),
        values, QStringLiteral("File1Id"), QStringLiteral("L_File2Id"),
        [&](const SourceDocument& doc) {
            const db::Result done = merge(doc);
            s_.bar1(++walked, static_cast<int>(total));
            return done;
        });
}

// Whether the header's account and every line's have a destination
// namesake; the log names the first that has none.
bool VoucherMerge::translates(const SourceDocument& doc) {
    QList<qint64> ids{doc.header.id(QStringLiteral("ActId"))};
    // Cash lines are not checked, since writeLine() puts them on kCashAct whatever the source
    // says.
    if (!kind_.cash)
        for (const SourceRecord& line : doc.lines) ids << line.id(QStringLiteral("L_ActId"));
    for (const qint64 id : ids) {
        if (account(id) != 0) continue;
        s_.log.line(QStringLiteral("Not merged, no such account: ") + srcActs_.name(id) +
                    QStringLiteral(", document ") +
                    doc.header.text(QStringLiteral("DocPref")).trimmed() +
                    doc.header.text(QStringLiteral("DocNo")));
        return false;
    }
    return true;
}

db::Result VoucherMerge::merge(const SourceDocument& doc) {
    const SourceRecord& h = doc.header;
    // Looks for the same DocId, DocPref and DocNo in the open company and year, so that a second
    // merge does not add a voucher twice.
    if (const db::Result r = LookUpDocument(*exists_, s_.newId, s_.oldId, h); !r) return r;
    // Returns success, so that a skipped voucher does not undo the others. The account check comes
    // second: a voucher already there logs no missing account.
    if (exists_->hasRow() || !translates(doc)) return {};
    // Taken after the checks, so skipped vouchers use up no id.
    file1Id_ = nextFile1_++;
    const qint64 actId = account(h.id(QStringLiteral("ActId")));
    const auto text = [&h](const char* column) { return QVariant(h.text(QLatin1String(column))); };
    const auto copy = [&h](const char* column) { return h.value(QLatin1String(column)); };
    // File1Id, NewId, OldId, SttsId, ActId, GrpId and DrawnBank are the destination's; the other
    // columns come from the source. GrpId is looked up from the translated account and not copied,
    // so that it fits the destination's own groups.
    if (const db::Result r = insFile1_->run({file1Id_,
                                             copy("DocId"),
                                             copy("DocNo"),
                                             copy("DocDate"),
                                             copy("SManId"),
                                             copy("DocAmt"),
                                             copy("ChqDate"),
                                             copy("LnId"),
                                             copy("LinkId"),
                                             s_.newId,
                                             s_.oldId,
                                             text("DocPref"),
                                             text("DocTime"),
                                             text("ActEffect"),
                                             text("DocRmk"),
                                             text("ChqNo"),
                                             s_.sttsId,
                                             actId,
                                             groups_.group(actId),
                                             bank(h.id(QStringLiteral("DrawnBank")))});
        !r)
        return r;
    // Counted before the lines are written; if one of them fails, RunVouchers() drops the count.
    ++count_;
    // The header's account gets an open item for DocAmt; writeLine() makes a separate one for each
    // line's own account and amount.
    db::Result r = writeItem(h, actId, h.text(QStringLiteral("ActEffect")),
                             h.number(QStringLiteral("DocAmt")));
    for (const SourceRecord& line : doc.lines)
        if (r) r = writeLine(doc, line);
    // doc.key is the source's File1Id, by which the rows are found; they are written under
    // file1Id_.
    if (r && kind_.denominations) r = copyDenominations(doc.key);
    return r;
}

db::Result VoucherMerge::writeLine(const SourceDocument& doc, const SourceRecord& line) {
    const qint64 file2Id = nextFile2_++;
    // A cash voucher's line goes to the fixed cash account and group, whatever account the source
    // line names.
    const qint64 actId = kind_.cash ? kCashAct : account(line.id(QStringLiteral("L_ActId")));
    const qint64 grpId = kind_.cash ? kCashGrp : groups_.group(actId);
    const QString effect = line.text(QStringLiteral("L_ActEffect"));
    if (const db::Result r = insFile2_->run(
            {file2Id, file1Id_, actId, grpId, effect, line.text(QStringLiteral("L_DocRmk")),
             line.text(QStringLiteral("L_ChqNo")), line.value(QStringLiteral("L_Amt")),
             line.value(QStringLiteral("L_ChqDate")),
             bank(line.id(QStringLiteral("L_DrawnBank")))});
        !r)
        return r;
    if (kind_.cash) return {};
    if (const db::Result r =
            writeItem(doc.header, actId, effect, line.number(QStringLiteral("L_Amt")));
        !r)
        return r;
    // The first two ids find the rows in the source, the last one ties the copies to the new line.
    return copyPersonal(doc.key, line.id(QStringLiteral("L_File2Id")), file2Id);
}

// The account's open item for the amount, due the day of the merge; cash,
// bank, income, expense, sales and purchase accounts keep none, and the
// cash steps make none.
db::Result VoucherMerge::writeItem(const SourceRecord& h, qint64 actId, const QString& actEffect,
                                   double amount) {
    if (kind_.cash || !groups_.keepsItems(actId) || account_masters::Round2(amount) == 0) return {};
    account_masters::BillAdjDocument doc;
    doc.VXCon = s_.dstYear();
    doc.VXNewId = s_.newId;
    doc.VXOldId = s_.oldId;
    doc.VXActId = static_cast<qint32>(actId);
    // SvActEff is the posting's own side and VXActEff the opposite one: an ActEffect of " 1" gives
    // "1" and "2", while "2" or an empty text gives "2" and "1".
    doc.SvActEff = OwnSide(actEffect);
    doc.VXActEff = doc.SvActEff == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
    doc.LocId = s_.locId;
    // Trimmed before the conversion, so "67 " gives 67; a text that is no number gives 0.
    doc.VXDocId = static_cast<qint16>(h.text(QStringLiteral("DocId")).trimmed().toInt());
    doc.VXDocPref = h.text(QStringLiteral("DocPref"));
    doc.VXDocNo = static_cast<qint32>(h.id(QStringLiteral("DocNo")));
    doc.VXDocDate = platform::vb::ParseStoredDate(h.text(QStringLiteral("DocDate"))).date();
    doc.VXDueDate = core::Today();
    doc.VXFile1Id = static_cast<qint32>(file1Id_);
    doc.VXAmt = amount;
    return SaveOpenItem(doc);
}

db::Result VoucherMerge::copyPersonal(qint64 srcFile1Id, qint64 srcFile2Id, qint64 file2Id) {
    if (const db::Result r = srcFile3_->run({srcFile1Id, srcFile2Id}); !r) return r;
    for (bool row = srcFile3_->hasRow(); row; row = srcFile3_->next()) {
        // PersId and DrawnBank are translated by account name like the others; one without a
        // namesake is stored as 0 and the row is still written.
        const qint64 persId = account(static_cast<qint64>(srcFile3_->number(0)));
        // Keeps a missing date Null instead of storing an empty text.
        const QVariant chqDate = srcFile3_->isNull(4) ? QVariant() : QVariant(srcFile3_->text(4));
        if (const db::Result r = insFile3_->run(
                {nextFile3_++, file1Id_, file2Id, persId, TextCopy(srcFile3_->text(1)),
                 TextCopy(srcFile3_->text(2)), srcFile3_->number(3), chqDate,
                 account(static_cast<qint64>(srcFile3_->number(5)))});
            !r)
            return r;
    }
    // The loop ends in the same way after the last row and after a failed read, so the statement's
    // own result is returned to tell which it was.
    return srcFile3_->stepped();
}

db::Result VoucherMerge::copyDenominations(qint64 srcFile1Id) {
    if (const db::Result r = srcFile4_->run({srcFile1Id}); !r) return r;
    for (bool row = srcFile4_->hasRow(); row; row = srcFile4_->next())
        if (const db::Result r = insFile4_->run(
                {nextFile4_++, file1Id_, TextCopy(srcFile4_->text(0)), srcFile4_->number(1)});
            !r)
            return r;
    return srcFile4_->stepped();
}

qint64 RunVouchers(MergeSession& s, const DocStepInput& input, VoucherKind kind) {
    s.bar1(0, 0);
    VoucherMerge step(s, kind);
    const bool ok = InStepTransaction(s.dstYear(), QStringLiteral("(Merging Transactions) "),
                                      [&] { return step.run(input.docIds); });
    // A failed step was undone as a whole, so the count it had reached no longer holds.
    return ok ? step.count() : 0;
}

}  // namespace

qint64 ImpVouchers(MergeSession& s, const DocStepInput& input) {
    return RunVouchers(s, input, {false, false});
}

qint64 ImpCashDeposits(MergeSession& s, const DocStepInput& input) {
    return RunVouchers(s, input, {true, true});
}

// Writes cash lines as a deposit does, but leaves the source's File4 unread.
qint64 ImpCashWithdrawals(MergeSession& s, const DocStepInput& input) {
    return RunVouchers(s, input, {true, false});
}

}  // namespace utilities
