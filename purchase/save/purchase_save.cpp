/*
 * Saves one purchase-type document with its lines, stock movement, account posting and link rows
 * in a single transaction on the year database, then carries over what the master and code
 * databases are owed. The entry functions choose the rules and hand over to PurSaver, whose run()
 * drives writeAll(): header, stock header, old rows, code settings, lines, postings, links, and a
 * conversion's consumed input. The order matters, because later steps use the ids, settings and
 * key counters that earlier ones left in the saver. The first step that fails ends the save, and
 * the transaction is rolled back with the stage and error kept in the result. The follow-up writes
 * are recorded before the commit, so document and record stand or fall together.
 */
#include "purchase/save/purchase_save.h"
#include "core/clock.h"

#include <QSqlQuery>
#include <tuple>

#include "core/context.h"
#include "core/doc_numbering.h"
#include "core/pending_writers.h"
#include "core/posting_balance.h"
#include "core/query_helpers.h"
#include "core/retail_codes.h"
#include "platform/jet_functions.h"
#include "platform/msgbox.h"
#include "platform/stored_text.h"
#include "platform/vb_format.h"
#include "purchase/line_rules.h"
#include "purchase/purchase_modes.h"
#include "purchase/save/batch_serial.h"
#include "purchase/save/code_register.h"
#include "purchase/save/code_style.h"
#include "purchase/save/conversion_input.h"
#include "purchase/save/purchase_posting.h"
#include "purchase/save/rate_source.h"
#include "purchase/save/retail_code.h"
#include "purchase/save/transfer_take_over.h"

namespace purchase {

namespace db = platform::db;
namespace vb = platform::vb;

namespace {

constexpr qint16 kPurchase = 134;
constexpr qint16 kTransferIn = 197;
constexpr qint16 kTransferOut = 196;
constexpr qint16 kBarCodePrinting = 203;
// The width of a retail code: a longer one is refused whole, on every engine.
constexpr int kRetlCodeWidth = 20;
constexpr qint32 kCashAccount = 1;
constexpr qint32 kCashGroup = 2;
const QString kEngnDat = QStringLiteral("FY042003.MDB");
const QString kYear = QLatin1String(db::cnYear);

// The placeholders are positional: writeLine() builds one value list in exactly this order, ending
// with the line's key. A column added here needs its value at the same place in that list and in
// kAddLineSql as well. The columns set to 0 or '' are reset at every update of a line.
const QString kWriteLineSql = QStringLiteral(
    "Update SPDet set SrNo = ?, PrdId = ?, Qty = ?, Qty3 = ?, Qty2 = ?, Qty4 = ?, Qty1 = 0, "
    "UnitId = ?, Rate = ?, MRPRate = ?, PrdExt4 = ?, RetlCode = ?, Disc1Rate = ?, Disc1Val = ?, "
    "Disc2Rate = ?, Disc2Val = ?, ExRate = ?, SalesRate = ?, ExPUnit = 0, AddRate1 = 0, "
    "AddVal1 = 0, RgEntNo = ?, RgPgNo = '', PrdExt3 = '', PrdExt5 = ?, TaxType = ?, STRate = ?, "
    "STVal = ?, LessRate1 = ?, LessVal1 = ?, DRemark = ?, WSRate = ?, LandRate = ?, "
    "PackDate = ?, ExpDate = ?, QtyLbl = ? where SPDetId = ?");
// A new line written whole in one insert, with the values of the update
// above in the same order and its document last: each index of SPDet is
// touched once instead of at an empty row's insert and again at its update.
const QString kAddLineSql = QStringLiteral(
    "Insert into SPDet (SrNo, PrdId, Qty, Qty3, Qty2, Qty4, Qty1, UnitId, Rate, MRPRate, "
    "PrdExt4, RetlCode, Disc1Rate, Disc1Val, Disc2Rate, Disc2Val, ExRate, SalesRate, ExPUnit, "
    "AddRate1, AddVal1, RgEntNo, RgPgNo, PrdExt3, PrdExt5, TaxType, STRate, STVal, LessRate1, "
    "LessVal1, DRemark, WSRate, LandRate, PackDate, ExpDate, QtyLbl, SPDetId, SPId) values (?, ?, "
    "?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, ?, '', '', ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, ?, ?, ?)");

// A code wider than its column: refused as the database refuses too long a text.
db::Result codeTooLong(const QString& code) {
    // The error is built by hand because the code is refused before any statement runs. With
    // constraint set, ReportSaveError() answers it with its message about shorter text, as it does
    // for a constraint error from the database.
    db::DbError e;
    e.description = QStringLiteral("The code ") + code +
                    QStringLiteral(" is longer than %1 characters").arg(kRetlCodeWidth);
    e.source = QStringLiteral("RetlCode");
    e.constraint = true;
    return e;
}

// A posting whose purchase line takes the whole net: no part of it goes to
// an account of its own.
PurPostingInput WholeNetPosting(const PurPostingInput& input) {
    // Only the identifying fields and the net are copied; the others keep the defaults of
    // PurPostingInput. A new field that a whole-net posting also needs must be copied here by
    // hand, or it is dropped without notice.
    PurPostingInput whole;
    whole.spId = input.spId;
    whole.docPref = input.docPref;
    whole.docNo = input.docNo;
    whole.docDate = input.docDate;
    whole.partyId = input.partyId;
    whole.net = input.net;
    return whole;
}

// A step's failure at its stage.
struct StepFailure {
    // Tells the caller which part of the save the failure belongs to. It is also filled in on
    // steps that succeed, so a stage alone does not mean that something failed.
    PurSaveStage stage = PurSaveStage::None;
    // A default Result counts as success, so an empty StepFailure means the step went through, and
    // !f.failure reads as "it failed".
    db::Result failure;
};

// What a saved line leaves for the writes after the commit.
struct SavedLine {
    // The line's number in the document, counted from 1, by which pendingWrites() finds the line's
    // cells again.
    int row = 0;
    QString code;
    qint32 cdId = 0;  // the document's code row for the line's former code
};

QString storedDate(const QDate& date) {
    return vb::StoredDate(date);
}

// A pack or expiry date cell (month and year) as stored: the first day of
// the month; 1 January 1901 for an empty cell.
QString monthDate(const QString& cell) {
    const QDate month = MonthOfCell(cell);
    return storedDate(month.isValid() ? month : NoMonthStored());
}

// PrdExt5: the sale-rate method, then the wholesale method and percentage
// when the line has a wholesale method.
QString methodText(const PurLine& line, const QString& before) {
    // Example: a mark-up sale rate with a wholesale discount on MRP of 12.5 gives "1", "2" and "
    // 12.5", stored as "12 12.5". Any sale method other than mark-up is written as "2".
    const QString first =
        line.cell(kSaleMethod).trimmed().toUpper() == kMarkUp ? QStringLiteral("1") : "2";
    const QString ws = line.cell(kWsMethod).trimmed().toUpper();
    // Without a wholesale method the rest of the stored text is kept and only its first character
    // changes: "12 12.5" becomes "22 12.5" when the sale method is no longer mark-up. A new line
    // has no earlier text, so it gets the one character alone.
    if (line.cell(kWsMethod).isEmpty()) return first + before.mid(1);
    const QString wsCode = ws == kMarkUp ? QStringLiteral("1") : ws == kDiscOnMRP ? "2" : " ";
    const QString pct = line.cell(kWsPct);
    // The percentage takes exactly five characters, so the text keeps fixed positions: a shorter
    // one is padded on the left, and a longer one is cut, not rounded, so "12.345" is stored as
    // "12.34".
    return first + wsCode + (pct.size() > 5 ? pct.left(5) : pct.rightJustified(5, ' '));
}

// Holds the state of one save: the result under construction, the key counters, the discount and
// tax sums and the saved lines all build up during run(). A saver therefore serves for one run
// only; a second one would start from the leftovers of the first.
class PurSaver {
  public:
    // The document, header, state and rules are kept as references, not copies, so they have to
    // stay alive and unchanged until run() returns.
    PurSaver(const PurDocument& doc, const PurSaveHeader& head, const PurSaveState& state,
             const PurSaveRules& rules)
        : doc_(doc), head_(head), state_(state), rules_(rules), ctx_(core::ctx()) {}

    PurSaveResult run(const BillWiseHook& billWise);

  private:
    bool purchase() const { return doc_.header.docId == kPurchase; }
    // The account the document is booked on: the cash account when the rules offer a cash choice
    // and cash was chosen, otherwise the chosen party. Header, stock header, line codes, posting,
    // bill-wise record and rate history all ask here, so they agree on one account.
    qint32 party() const {
        return rules_.cashChoice && head_.payment == PurSaveHeader::Cash ? kCashAccount
                                                                         : head_.partyId;
    }
    StepFailure writeAll(const BillWiseHook& billWise);
    StepFailure openHeader();
    db::Result numberNewDoc();
    db::Result writeHeader();
    db::Result writeStockHeader();
    db::Result removeOldRows();
    StepFailure writeLine(int row);
    db::Result copyLineExtFields(int srNo);
    db::Result writeLink(qint32* linkId, int engnId, qint32 target, qint32 docSpId = 0);
    db::Result runBillWise(const BillWiseHook& billWise);
    core::pending::Pending pendingWrites() const;

    const PurDocument& doc_;
    const PurSaveHeader& head_;
    const PurSaveState& state_;
    const PurSaveRules& rules_;
    const core::WorkingContext& ctx_;
    // Besides being the answer to the caller, this carries the document's key, prefix, number and
    // link ids from step to step.
    PurSaveResult out_;
    // The account the stored header named before this save. openHeader() reads it before
    // writeHeader() replaces Act1Id, and the bill-wise step gets it; it stays 0 for a document
    // with no earlier row.
    qint32 earlierParty_ = 0;
    CodeStyle style_;
    std::unique_ptr<BatchSerials> serials_;
    core::PurCodeSetting purCode_;
    // Sums of the lines' discount and tax values, added up by writeLine() and passed to the
    // posting, which therefore has to come after the last line.
    double lineDiscSum_ = 0;
    double lineTaxSum_ = 0;
    QList<SavedLine> saved_;
    // The line statements, prepared once per save, and the next keys: read
    // once inside the transaction, which no other station writes meanwhile.
    QSqlQuery oldLine_, addLine_, writeLine_, addStock_, scratch_, addExt_, codeRow_;
    qint64 nextDetId_ = 0, nextSF2Id_ = 0, nextExtId_ = 0;
    db::Result prepareLines();
    db::Result nextKey(const QString& sql, qint64* key);
    static db::Result runPrepared(QSqlQuery& query, const QVariantList& values);
    // ---- a conversion's consumed input ----
    std::unique_ptr<YearSerials> yearSerials_;
    StepFailure writeConsumedInput();
};

// ---- The year transaction ----------------------------------------------------

PurSaveResult PurSaver::run(const BillWiseHook& billWise) {
    // The ids known from an earlier save are the starting point; steps that create a row put the
    // new id in their place, and the caller gets the resulting set.
    out_.links = state_.links;
    out_.spId = state_.trnId;
    db::Transaction year(kYear);
    if (!year.begun()) {
        out_.stage = PurSaveStage::Header;
        out_.failure = year.begun();
        return out_;
    }
    StepFailure failed = writeAll(billWise);
    // The writes owed to other databases are recorded while the year transaction is still open. If
    // that fails, nothing of the document stays, so no document is committed without the record of
    // what it still owes.
    if (failed.failure && !out_.deletedElsewhere)
        failed = {PurSaveStage::Commit, core::pending::Record(pendingWrites())};
    // A document deleted elsewhere comes back with a successful Result, so the flag has to be
    // tested beside the failure; testing the failure alone would go on to commit.
    if (out_.deletedElsewhere || !failed.failure) {
        out_.stage = failed.stage;
        out_.failure = failed.failure;
        year.rollback();
        return out_;
    }
    if (const db::Result committed = year.commit(); !committed) {
        out_.stage = PurSaveStage::Commit;
        out_.failure = committed;
        return out_;
    }
    // From here the document stands. A failure in the follow-up writes no longer undoes it and
    // goes into laterFailure instead of failure.
    out_.saved = true;
    out_.laterFailure = core::pending::Finish(core::pending::DocKey(out_.spId));
    return out_;
}

StepFailure PurSaver::writeAll(const BillWiseHook& billWise) {
    // Nothing else may run before this, since it settles the document's key, prefix and number.
    // The flag is tested as well because a missing row is returned without an error.
    if (StepFailure f = openHeader(); !f.failure || out_.deletedElsewhere) return f;
    if (db::Result r = writeHeader(); !r) return {PurSaveStage::Header, r};
    if (db::Result r = writeStockHeader(); !r) return {PurSaveStage::StockHeader, r};
    if (db::Result r = removeOldRows(); !r) return {PurSaveStage::Line, r};
    // The stored settings are read first and the document's own rules are put on top afterwards;
    // the other way round, the read could overwrite them.
    if (db::Result r = ReadCodeStyle(ctx_.intNewId, ctx_.intOldId, &style_); !r)
        return {PurSaveStage::Line, r};
    style_.plainSerialCode = rules_.plainSerialCodes;
    style_.serialThenYear = rules_.serialThenYearCodes;
    style_.style7Uncoded = rules_.style7Uncoded;
    // Codes built on the document's key use style 1 whatever the settings say. The text and the
    // number form are set together, since writeLine() and pendingWrites() test the text. Neither
    // the register of style 2 nor the user codes of style 5 then apply.
    if (rules_.docKeyCodes) {
        style_.strCodeStyle = QStringLiteral("1");
        style_.intCodeStyle = 1;
        style_.yearAsStored = true;
    }
    // Made once per save and shared by all lines, so whatever the serial objects keep between
    // calls runs through the whole document.
    serials_ = std::make_unique<BatchSerials>(ctx_.intNewId, ctx_.intOldId);
    if (rules_.yearSerial) yearSerials_ = std::make_unique<YearSerials>(ctx_.intOldId);
    core::ReadPurCodeSetting(ctx_.intNewId, &purCode_);
    // Comes after removeOldRows(), which may already have fixed where the line keys start;
    // prepareLines() leaves such a start alone.
    if (db::Result r = prepareLines(); !r) return {PurSaveStage::Line, r};
    // Rows are counted from 1 up to and including the last filled one. The first line that fails
    // ends the save, and the lines before it go with the rollback.
    for (int row = 1; row <= doc_.FilledRows(); ++row)
        if (StepFailure f = writeLine(row); !f.failure) return f;
    if (rules_.postsAccounts) {
        PurPostingInput posting;
        posting.spId = out_.spId;
        posting.docPref = out_.docPref;
        posting.docNo = out_.docNo;
        posting.docDate = doc_.header.docDate;
        posting.partyId = party();
        posting.net = CellNum(doc_.totals.net);
        posting.rounding = CellNum(doc_.footer.rounding);
        posting.discVal = doc_.footer.num(ffDiscVal);
        posting.taxVal = doc_.footer.num(ffTaxVal);
        posting.addOthVal = doc_.footer.num(ffAOVal);
        posting.lessOthVal = doc_.footer.num(ffLOVal);
        posting.lineDiscSum = lineDiscSum_;
        posting.lineTaxSum = lineTaxSum_;
        posting.addOthActId = head_.addOthActId;
        posting.lessOthActId = head_.lessOthActId;
        posting.zeroChargeCode = rules_.zeroChargeCode;
        if (rules_.footerAccounts) {
            posting.docId = doc_.header.docId;
            posting.footerAccounts = true;
        }
        // Applied last, after the footer fields are set, because it also drops rounding, charges,
        // line sums and the footer-account choice that were filled in above.
        if (rules_.wholeNetPosting) posting = WholeNetPosting(posting);
        // The posting fills in file1Id, which both the bill-wise record and the accounts link
        // below use, so it has to precede them.
        if (db::Result r = PostPurchase(posting, &out_.links.file1Id); !r)
            return {PurSaveStage::Posting, r};
        if (db::Result r = runBillWise(billWise); !r) return {PurSaveStage::BillWise, r};
        if (db::Result r = writeLink(&out_.links.linkAccId, 1, out_.links.file1Id); !r)
            return {PurSaveStage::AccountsLink, r};
    }
    // The link is also written for a document marked as moving no stock. Its stock header id is 0
    // by then, so the link row points at 0 and no longer at the deleted header.
    if (rules_.movesStock)
        if (db::Result r = writeLink(&out_.links.linkStkId, 2, out_.links.sf1Id); !r)
            return {PurSaveStage::StockLink, r};
    // The consumed input takes its serials from yearSerials_, which exists only under the
    // yearSerial rule, so rules with consumedInput must set yearSerial too.
    if (rules_.consumedInput) return writeConsumedInput();
    return {};
}

// The header row: a new one under the next key, the taken-over one, or the
// edited one, which must still be there.
StepFailure PurSaver::openHeader() {
    // Only a new document that is not in transit lacks a row. One in transit already has its SP
    // row under trnId, even when it is new to this station, and takes the path below.
    if (state_.newDoc && !state_.transit) {
        db::Result read;
        out_.spId = static_cast<qint32>(
            core::GetNextId(kYear, QStringLiteral("Select Max(SPId) from SP"), {}, &read));
        if (!read) return {PurSaveStage::Header, read};
        if (db::Result r = numberNewDoc(); !r) return {PurSaveStage::Header, r};
        // The row starts with its key and number only; writeHeader() fills in the rest by an
        // update, the same one that serves edited and taken-over documents.
        return {PurSaveStage::Header,
                db::exec(kYear,
                         QStringLiteral("Insert into SP (SPId, DocPref, DocNo) values (?, ?, ?)"),
                         {out_.spId, out_.docPref, out_.docNo})};
    }
    QSqlQuery q;
    if (db::Result r = db::select(
            kYear, QStringLiteral("Select DocPref, DocNo, Act1Id from SP where SPId = ?"),
            {state_.trnId}, &q);
        !r)
        return {PurSaveStage::Header, r};
    // A missing row is not a database error, so a successful Result goes back and the flag alone
    // tells what happened.
    if (!q.next()) {
        out_.deletedElsewhere = true;
        return {PurSaveStage::Header, db::Result()};
    }
    out_.spId = state_.trnId;
    earlierParty_ = q.value(2).toInt();
    // An edited document keeps the prefix and number stored in its row; those in the header being
    // saved are not used here.
    if (!state_.transit) {
        out_.docPref = q.value(0).toString();
        out_.docNo = q.value(1).toInt();
        return {};
    }
    // The read is closed before the takeover and the updates that follow.
    q.finish();
    bool waiting = false;
    // Two outcomes end the save here: a database error, returned as such, and a document no longer
    // waiting, which is treated like a deleted one. Only a takeover that went through gets a
    // number, so a lost race does not ask for one.
    if (db::Result r = TakeOverTransit(out_.spId, doc_, &waiting); !r || !waiting) {
        out_.deletedElsewhere = r.ok();  // received by another station meanwhile
        return {PurSaveStage::Header, r};
    }
    if (db::Result r = numberNewDoc(); !r) return {PurSaveStage::Header, r};
    return {PurSaveStage::Header,
            db::exec(kYear, QStringLiteral("Update SP set DocPref = ?, DocNo = ? where SPId = ?"),
                     {out_.docPref, out_.docNo, out_.spId})};
}

// A number another document took meanwhile gives way to the next free one.
db::Result PurSaver::numberNewDoc() {
    out_.docPref = doc_.header.docPref;
    // Example: 15 is typed and another document has taken it; NextDocNo() reports it as taken
    // with, say, 18 as the next, and the document is saved as 18. The user may thus get another
    // number than the one on screen, and out_.docNo is the one to show.
    out_.docNo = static_cast<qint32>(vb::Val(head_.docNoText));
    // The prefix is trimmed and put in upper case for finding the series only; the header row
    // stores it as it was entered.
    const core::DocSeries series{ctx_.intNewId, ctx_.intOldId, doc_.header.docId,
                                 out_.docPref.trimmed().toUpper()};
    const core::SeriesNumber number = core::NextDocNo(series, out_.docNo);
    if (!number.result) return number.result;
    if (number.taken) out_.docNo = static_cast<qint32>(number.next);
    return {};
}

db::Result PurSaver::writeHeader() {
    // The group stays 0 when no party is chosen. Cash has a fixed group, while for a party it is
    // looked up in the master database, and a failed lookup stops the save before a wrong group is
    // stored.
    qint32 group = 0;
    const bool partyOnly = !rules_.cashChoice;  // the party whatever the cash choice
    if (head_.payment == PurSaveHeader::Cash && !partyOnly) {
        group = kCashGroup;
    } else if ((head_.payment == PurSaveHeader::Credit || partyOnly) && head_.partyId > 0) {
        db::Result read;
        group = core::NumVal(core::GetScalar(
            QLatin1String(db::cnMst), QStringLiteral("Select ActGrpId from ActMst where ActId = ?"),
            {head_.partyId}, &read));
        if (!read) return read;
    }
    // With a cash choice offered but none made, group and account are left as the row has them, so
    // an edited document keeps its earlier ones.
    if (head_.payment != PurSaveHeader::NoChoice || partyOnly)
        if (db::Result r = db::exec(
                kYear, QStringLiteral("Update SP set Grp1Id = ?, Act1Id = ? where SPId = ?"),
                {group, party(), out_.spId});
            !r)
            return r;
    // Source and destination are filled for transfers only. At location 1 with location 4 chosen,
    // a transfer out stores 1 as source and 4 as destination, a transfer in stores 4 and 1; other
    // documents store 0 in both.
    qint16 locS = 0, locD = 0;
    if (head_.toLocId > 0 && doc_.header.docId == kTransferOut) {
        locS = ctx_.intLocId;
        locD = head_.toLocId;
    }
    if (head_.toLocId > 0 && doc_.header.docId == kTransferIn) {
        locS = head_.toLocId;
        locD = ctx_.intLocId;
    }
    // Stored in IssDate, RemvDate, LRDate and EDT, so these four show the day of the latest save,
    // not of the first.
    const QString today = storedDate(core::Today());
    const PurFooter& f = doc_.footer;
    // The values follow the placeholders strictly by position, so a column and its value have to
    // be added or moved together. Columns given as constants are reset at each save, including
    // File1Id: the tie to the posting is kept in the link row that writeLink() writes.
    return db::execTexts(
        kYear,
        QStringLiteral(
            "Update SP set NewId = ?, OldId = ?, DocId = ?, DocDate = ?, Grp2Id = 7, Act2Id = 3, "
            "CNTId = ?, DueDays = ?, DcNo = ?, DcDate = ?, PONo = ?, PODate = ?, BillNo = ?, "
            "BillDate = ?, DispThrough = ?, DispDocNo = '', DispDocDate = ?, Destination = '', "
            "TermsDelevary = '', STaxType = ?, DiscRate = ?, DiscVal = ?, STaxRate = ?, "
            "STaxVal = ?, SurRate = 0, SurVal = 0, TOTRate = 0, TOTVal = 0, AmtRct = 0, "
            "FreightVal = 0, SManId = 0, MOut = 0, LinkId = 0, AddOthRate = ?, AddOthVal = ?, "
            "LessOthRate = ?, LessOthVal = ?, RoundUp = ?, IssDate = ?, RemvDate = ?, LRDate = ?, "
            "EDT = ?, IssTime = '00:00', RemvTime = '00:00', DocRmk = ?, File1Id = 0, VehNo = '', "
            "LRNo = '', FreightType = ?, TPTName = '', UpStk = ?, SttsId = ?, DCGRN = ?, "
            "LocId = ?, LocIdS = ?, LocIdD = ?, SPIdOL = ? where SPId = ?"),
        {ctx_.intNewId,
         ctx_.intOldId,
         doc_.header.docId,
         storedDate(doc_.header.docDate),
         rules_.cntFromList ? head_.cntId : 0,
         head_.dueDays,
         head_.grnNo,
         storedDate(head_.grnDate),
         head_.orderNo,
         storedDate(head_.orderDate),
         head_.billNo,
         storedDate(head_.billDate),
         head_.engineer,
         storedDate(head_.deliveryDate),
         head_.sTaxType,
         f.num(ffDiscRate),
         f.num(ffDiscVal),
         f.num(ffTaxRate),
         f.num(ffTaxVal),
         f.num(ffAORate),
         f.num(ffAOVal),
         f.num(ffLORate),
         f.num(ffLOVal),
         CellNum(f.rounding),
         today,
         today,
         today,
         today,
         head_.narration,
         QString::number(head_.serviceType),
         head_.noStock ? QStringLiteral("2") : QStringLiteral("1"),
         ctx_.strSttsId,
         head_.orderSpId,
         ctx_.intLocId,
         locS,
         locD,
         state_.spIdOL,
         out_.spId});
}

// The stock header, unless the document moves no stock: then any movement
// an earlier save wrote goes.
db::Result PurSaver::writeStockHeader() {
    if (!rules_.movesStock) return {};
    // A reference into the result: a new id or a 0 set here is what the line movements and the
    // stock link see later.
    qint32& sf1Id = out_.links.sf1Id;
    // Header and movements are both deleted, and the id is set to 0 so that a later save does not
    // look for the deleted header.
    if (head_.noStock) {
        if (sf1Id > 0) {
            if (db::Result r =
                    db::exec(kYear, QStringLiteral("Delete from SF1 where SF1Id = ?"), {sf1Id});
                !r)
                return r;
            if (db::Result r =
                    db::exec(kYear, QStringLiteral("Delete from SF2 where SF1Id = ?"), {sf1Id});
                !r)
                return r;
        }
        sf1Id = 0;
        return {};
    }
    db::Result read;
    // A remembered id is not relied on by itself. If its row is gone, a new header is added under
    // the next key, because the update below would otherwise match no row and leave the lines
    // without a header.
    const bool exists =
        sf1Id > 0 &&
        core::IsRecExist(kYear, QStringLiteral("Select SF1Id from SF1 where SF1Id = ?"), {sf1Id},
                         &read);
    if (!read) return read;
    if (!exists) {
        sf1Id = static_cast<qint32>(
            core::GetNextId(kYear, QStringLiteral("Select Max(SF1Id) from SF1"), {}, &read));
        if (!read) return read;
        if (db::Result r = db::exec(kYear,
                                    QStringLiteral("Insert into SF1 (SF1Id, DocPrefix, DocNo) "
                                                   "values (?, ?, ?)"),
                                    {sf1Id, out_.docPref, out_.docNo});
            !r)
            return r;
    }
    // Runs for a new and a kept header alike, so a changed date, party or location reaches the
    // stock side too.
    return db::exec(
        kYear,
        QStringLiteral("Update SF1 set NewId = ?, OldId = ?, DocId = ?, DocDate = ?, "
                       "PartyId = ?, LinkId = 0, SttsId = ?, LocId = ? where SF1Id = ?"),
        {ctx_.intNewId, ctx_.intOldId, doc_.header.docId, storedDate(doc_.header.docDate), party(),
         ctx_.strSttsId.toInt(), ctx_.intLocId, sf1Id});
}

// The lines removed from the grid, and what every line writes again.
db::Result PurSaver::removeOldRows() {
    // The document's key is part of the condition, so an id in the list that belongs to another
    // document deletes nothing.
    for (qint32 detId : state_.delDetIds)
        if (db::Result r =
                db::exec(kYear, QStringLiteral("Delete from SPDet where SPDetId = ? and SPId = ?"),
                         {detId, out_.spId});
            !r)
            return r;
    // A new document has no earlier rows to clear.
    if (state_.newDoc) return {};
    // Example: if the old lines hold the highest keys, 101 to 103, reading the maximum first makes
    // the new ones start at 104; after the delete they would start at 101 again. Since the old
    // rows are gone, writeLine() finds none of them and inserts each line anew.
    if (rules_.rewritesLines) {
        // The new lines' keys are counted on from before the old lines go,
        // so that no line takes a key an earlier line had.
        if (db::Result r = nextKey(QStringLiteral("Select Max(SPDetId) from SPDet"), &nextDetId_);
            !r)
            return r;
        if (db::Result r =
                db::exec(kYear, QStringLiteral("Delete from SPDet where SPId = ?"), {out_.spId});
            !r)
            return r;
    }
    if (rules_.clearsExtraFields)
        if (db::Result r =
                db::exec(kYear, QStringLiteral("Delete from SPDetExt where SPId = ?"), {out_.spId});
            !r)
            return r;
    // Uses the stock header id from before this save, not the one in out_: writeStockHeader() may
    // have set a new id or 0 there, and the old movements hang on the former one.
    if (db::Result r = db::exec(kYear, QStringLiteral("Delete from SF2 where SF1Id = ?"),
                                {state_.links.sf1Id});
        !r)
        return r;
    return db::exec(kYear, QStringLiteral("Delete from PrdEntDet where SPId = ?"), {out_.spId});
}

// ---- One line ---------------------------------------------------------------------

StepFailure PurSaver::writeLine(int row) {
    const PurLine& line = doc_.line(row);
    const auto fail = [](PurSaveStage stage, const db::Result& r) { return StepFailure{stage, r}; };
    // The key remembered in the grid is a claim to be checked: the line counts as existing only if
    // a row with this key still belongs to this document.
    qint32 detId = static_cast<qint32>(line.num(kDetId));
    QString serial, code, ext5;
    bool found = false;
    // Serial, code and method text of the stored line are picked up before it is overwritten,
    // since the new serial, the former code row and PrdExt5 are worked out from them.
    if (detId > 0) {
        if (db::Result r = runPrepared(oldLine_, {detId, out_.spId}); !r)
            return fail(PurSaveStage::Line, r);
        found = oldLine_.next();
        if (found) {
            serial = oldLine_.value(0).toString();
            code = oldLine_.value(1).toString();
            ext5 = oldLine_.value(2).toString();
        }
        oldLine_.finish();
    }
    // Also reached by a line whose remembered row has gone: it gets a fresh key and is inserted,
    // where an update would change nothing and the line would be lost.
    if (!found) detId = static_cast<qint32>(nextDetId_++);
    if (rules_.yearSerial) {
        db::Result given;
        // Gets the stored serial, empty for a new line, and whether the line is new. Its answer
        // replaces the serial before the code is made from it.
        serial = yearSerials_->Give(serial, !found, &given);
        if (!given) return fail(PurSaveStage::Line, given);
    }
    SavedLine saved{row, QString(), 0};
    // Looks up the row the code database holds for the line's former code in this same document.
    // The search must come before the new code is known, so that pendingWrites() can point at that
    // row even if the code has changed; with no match cdId stays 0.
    if (!code.isEmpty()) {
        if (db::Result r = runPrepared(
                codeRow_, {code.trimmed(), ctx_.intNewId, db::FoldCase(out_.docPref.trimmed()),
                           out_.docNo, doc_.header.docId});
            !r)
            return fail(PurSaveStage::Line, r);
        if (codeRow_.next()) saved.cdId = codeRow_.value(0).toInt();
        codeRow_.finish();
    }
    LineCodeInput input;
    // Under docKeyCodes every line hands over the document's key where otherwise its own line key
    // goes, so codes are then made from the document and not from the single line.
    input.source = {party(),        static_cast<qint32>(line.num(kPrdId)),  line.num(kRate),
                    line.num(kMRP), rules_.docKeyCodes ? out_.spId : detId, serial};
    input.codeCell = line.cell(kCode);
    input.docPref = out_.docPref;
    input.docNo = out_.docNo;
    input.docId = doc_.header.docId;
    // Set when the serial comes from the year's serials or the code from the document's key.
    input.serialGiven = rules_.yearSerial || rules_.docKeyCodes;
    // A line with an empty code cell may use another serial width than one with a code; a cell
    // holding only spaces counts as empty.
    input.serialWidth =
        line.cell(kCode).trimmed().isEmpty() ? rules_.uncodedSerialWidth : rules_.serialWidth;
    input.typedWhole = rules_.typedCodeWhole;
    input.typedUnique = rules_.typedCodeUnique;
    input.generatedUnique = rules_.generatedCodeUnique;
    db::Result codeRead;
    const LineCode made = MakeLineCode(style_, *serials_, input, &codeRead);
    if (!codeRead) return fail(PurSaveStage::Line, codeRead);
    // Tested before the line is written: a code of 20 characters passes and one of 21 stops the
    // whole save. It is not shortened, since a cut code could coincide with another one.
    if (made.code.size() > kRetlCodeWidth) return fail(PurSaveStage::Line, codeTooLong(made.code));
    saved.code = made.code;
    const QString purchaseCode = rules_.purchaseCode
                                     ? core::GetPurCode(head_.partyName, line.num(kRate),
                                                        purCode_.suppDigit, purCode_.rateCode)
                                     : QString(QLatin1String(""));
    // Same order as the placeholders of both line statements. Qty3 and Qty2 take free and wasted
    // quantity in that order, or swapped under freeQtyInQty2: free 2 and waste 1 give Qty3 = 2,
    // Qty2 = 1 normally and Qty3 = 1, Qty2 = 2 when swapped. The sale rate appears twice because
    // it fills both ExRate and SalesRate.
    QVariantList values{line.num(kSr),
                        line.num(kPrdId),
                        line.num(kQty),
                        line.num(rules_.freeQtyInQty2 ? kWasteQty : kFreeQty),
                        line.num(rules_.freeQtyInQty2 ? kFreeQty : kWasteQty),
                        line.num(kWsQty),
                        line.num(kUnitId),
                        line.num(kRate),
                        line.num(kMRP),
                        made.serial,
                        made.code,
                        line.num(kDiscRate),
                        line.num(kDiscVal),
                        line.num(kCashRate),
                        line.num(kCashVal),
                        line.num(kSaleRate),
                        line.num(kSaleRate),
                        purchaseCode,
                        methodText(line, ext5),
                        QString::number(static_cast<int>(line.num(kTaxId))),
                        line.num(kTaxRate),
                        line.num(kTaxVal),
                        line.num(kSalePct),
                        line.num(kSaleVal),
                        line.cell(kRemark),
                        line.num(kWsRate),
                        line.num(kLanding),
                        monthDate(line.cell(kPackDate)),
                        rules_.emptyExpiryToday && line.cell(kExpDate).trimmed().isEmpty()
                            ? storedDate(core::Today())
                            : monthDate(line.cell(kExpDate)),
                        rules_.labelsFromQty ? line.num(kQty) : line.num(kLabel),
                        detId};
    // The insert has one placeholder more than the update, the document's key at its end;
    // appending it for an update would make the counts differ.
    if (!found) values << out_.spId;
    const db::Result written = runPrepared(found ? writeLine_ : addLine_, values);
    if (!written) return fail(PurSaveStage::Line, written);
    if (rules_.copiesExtraFields)
        if (db::Result r = copyLineExtFields(static_cast<int>(line.num(kSr))); !r)
            return fail(PurSaveStage::Line, r);
    // The register gets the final code and line key, so it comes after the line itself is written.
    if (style_.strCodeStyle == QLatin1String("2")) {
        // With quantity 10 and 2 free, the register gets 12 under registerCountsFree and otherwise
        // 10. Wasted quantity is not counted here, unlike in the stock movement below.
        const double registered =
            line.num(kQty) + (rules_.registerCountsFree ? line.num(kFreeQty) : 0);
        const RegisterLine reg{made.code,           static_cast<qint32>(line.num(kPrdId)),
                               line.num(kRate),     line.num(kMRP),
                               registered,          static_cast<qint32>(line.num(kUnitId)),
                               ctx_.intLocId,       doc_.header.docId,
                               out_.spId,           detId,
                               doc_.header.docDate, out_.docPref,
                               out_.docNo,          rules_.registerLocation};
        if (db::Result r = SaveCodeRegister(reg); !r) return fail(PurSaveStage::CodeRegister, r);
    }
    const double wastage = rules_.wastageMoves ? line.num(kWasteQty) : 0;
    // Free goods enter the stock along with the bought ones, and waste only if the rules let it
    // move: quantity 10, free 2 and waste 1 give 13 with wastageMoves and 12 without. Under
    // noStock there is no stock header to attach a movement to.
    if (rules_.movesStock && !head_.noStock)
        if (db::Result r = runPrepared(
                addStock_, {nextSF2Id_++, out_.links.sf1Id, line.num(kSr), line.num(kPrdId),
                            line.num(kQty) + line.num(kFreeQty) + wastage, line.num(kUnitId),
                            line.num(kRate)});
            !r)
            return fail(PurSaveStage::StockLine, r);
    // Only the first discount is summed; the value from kCashVal is stored with the line but is
    // not part of this sum.
    lineDiscSum_ += line.num(kDiscVal);
    lineTaxSum_ += line.num(kTaxVal);
    // Reached only when all writes of the line went through, and read again by pendingWrites().
    saved_ << saved;
    return {};
}

// The line's extra-field values from the window's scratch rows, keyed by the
// document and the line's serial number.
db::Result PurSaver::copyLineExtFields(int srNo) {
    // The scratch query has one parameter fewer for a new document, whose scratch rows are not yet
    // tied to a document key. The choice must match the condition prepareLines() built from the
    // same newDoc flag.
    const db::Result read = state_.newDoc
                                ? runPrepared(scratch_, {srNo, state_.tempLanId})
                                : runPrepared(scratch_, {out_.spId, srNo, state_.tempLanId});
    if (!read) return read;
    // All values are read first and the query is closed before the inserts begin, so no read of
    // the work database is open while the year database is written.
    QList<QVariantList> fields;
    while (scratch_.next())
        fields << QVariantList{scratch_.value(0), scratch_.value(1), scratch_.value(2)};
    scratch_.finish();
    // New keys are handed out in the order read, which is that of the scratch keys, so the fields
    // keep their sequence. SPDetId receives the line's serial number here, not its SPDet key.
    for (const QVariantList& field : fields)
        if (db::Result r =
                runPrepared(addExt_, QVariantList{nextExtId_++, out_.spId, srNo} + field);
            !r)
            return r;
    return {};
}

// The statements every line runs, and the keys the lines count on from.
db::Result PurSaver::prepareLines() {
    const QString work = QLatin1String(db::cnWork);
    const QString scratchWhere =
        state_.newDoc ? QStringLiteral("TempId = 1 and SPDetId = ? and TempLanId = ?")
                      : QStringLiteral("SPId = ? and SPDetId = ? and TempLanId = ?");
    // The statements run on three connections: the year, the work database with the window's
    // scratch rows, and the code database. Of these only the year is covered by the save's
    // transaction, and the other two are only read here.
    const QList<std::tuple<QString, QSqlQuery*, QString>> statements{
        {kYear, &oldLine_,
         QStringLiteral("Select PrdExt4, RetlCode, PrdExt5 from SPDet where SPDetId = ? and "
                        "SPId = ?")},
        {kYear, &addLine_, kAddLineSql},
        {kYear, &writeLine_, kWriteLineSql},
        {kYear, &addStock_,
         QStringLiteral("Insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty, UnitId, Rate) values "
                        "(?, ?, ?, ?, ?, ?, ?)")},
        {work, &scratch_,
         QStringLiteral("Select SPDetFldId, SPDetFldName, SPDetFldVal from SPDetExt where ") +
             scratchWhere + QStringLiteral(" order by SPDetExtId")},
        {kYear, &addExt_,
         QStringLiteral("Insert into SPDetExt (SPDetExtId, SPId, SPDetId, SPDetFldDocType, "
                        "SPDetFldId, SPDetFldName, SPDetFldVal, TempId) values (?, ?, ?, '1', ?, "
                        "?, ?, 0)")},
        // The code column compares without case, so its index serves.
        {QLatin1String(db::cnCD), &codeRow_,
         QStringLiteral("Select CDId from CDMst where RetlCode = ? and NewId = ? and "
                        "Trim(Ucase(DocPref)) = ? and DocNo = ? and DocId = ?")},
    };
    // A statement that cannot be prepared ends the save before the first line is written.
    for (const auto& [cn, query, sql] : statements) {
        *query = db::prepare(cn, sql);
        if (db::Result r = db::preparedResult(cn, *query); !r) return r;
    }
    // A value other than 0 was set by removeOldRows() before the old lines went; reading the
    // maximum again now could hand their keys out a second time.
    if (nextDetId_ == 0)
        if (db::Result r = nextKey(QStringLiteral("Select Max(SPDetId) from SPDet"), &nextDetId_);
            !r)
            return r;
    // Read after the old movements were deleted, so these keys may be used again, unlike those of
    // the lines under rewritesLines.
    if (db::Result r = nextKey(QStringLiteral("Select Max(SF2Id) from SF2"), &nextSF2Id_); !r)
        return r;
    return nextKey(QStringLiteral("Select Max(SPDetExtId) from SPDetExt"), &nextExtId_);
}

// The key returned is the first one free. The callers count on from it in memory, which saves a
// query per row and holds only while nobody else adds rows to the table.
db::Result PurSaver::nextKey(const QString& sql, qint64* key) {
    db::Result read;
    *key = core::GetNextId(kYear, sql, {}, &read);
    return read;
}

// The way all prepared statements of the lines are run, reads included, so their texts pass
// through StoredTexts() alike, both when stored and when searched for.
db::Result PurSaver::runPrepared(QSqlQuery& query, const QVariantList& values) {
    return db::exec(query, platform::StoredTexts(values));
}

// ---- Bill-wise record and links -----------------------------------------------------

db::Result PurSaver::runBillWise(const BillWiseHook& billWise) {
    // Skipped without an error when the caller gave no hook, as for bar code printing and
    // conversions, and for cash, which leaves no bill open to settle.
    if (!billWise || head_.payment == PurSaveHeader::Cash) return {};
    account_masters::BillWiseStep step;
    account_masters::BillAdjDocument& d = step.doc;
    d.VXCon = kYear;
    d.VXNewId = ctx_.intNewId;
    d.VXOldId = ctx_.intOldId;
    d.VXActId = party();
    d.SvActEff = QStringLiteral("2");
    d.LocId = ctx_.intLocId;
    d.VXDocId = doc_.header.docId;
    d.VXDocPref = out_.docPref;
    d.VXDocNo = out_.docNo;
    d.VXDocDate = doc_.header.docDate;
    d.VXDueDate = head_.dueDate;
    d.VXActEff = QStringLiteral("1");
    // The id PostPurchase() has just returned, so this step cannot be moved ahead of the posting.
    d.VXFile1Id = out_.links.file1Id;
    d.VXAmt = CellNum(doc_.totals.net);
    // The hook also learns whether the document is new and which party it had before, so it can
    // tell an edit that changed the party from one that did not.
    step.newDoc = state_.newDoc;
    step.earlierPartyId = earlierParty_;
    return billWise(step);
}

// A link row found by its remembered id, or added.
db::Result PurSaver::writeLink(qint32* linkId, int engnId, qint32 target, qint32 docSpId) {
    db::Result read;
    // An id of 0 skips the query and leaves read successful, so a first save goes straight to
    // adding the row. A remembered id whose row has gone is replaced by a new one, and the
    // caller's id is updated through the pointer.
    const bool exists =
        *linkId > 0 && core::IsRecExist(kYear,
                                        QStringLiteral("Select MdlDefMId from MdlsDefM where "
                                                       "MdlDefMId = ?"),
                                        {*linkId}, &read);
    if (!read) return read;
    if (!exists) {
        *linkId = static_cast<qint32>(core::GetNextId(
            kYear, QStringLiteral("Select Max(MdlDefMId) from MdlsDefM"), {}, &read));
        if (!read) return read;
        if (db::Result r = db::exec(
                kYear, QStringLiteral("Insert into MdlsDefM (MdlDefMId) values (?)"), {*linkId});
            !r)
            return r;
    }
    const QString date = storedDate(doc_.header.docDate);
    // The row ties one document to one engine record, so both ends of each range get the same
    // value. engnId is 1 for the accounts link and 2 for a stock link. docSpId names another
    // document than the one being saved, and 0 stands for the latter.
    return db::exec(
        kYear,
        QStringLiteral("Update MdlsDefM set MdlId = 2, MdlEntType = '1', MdlFrDate = ?, "
                       "MdlToDate = ?, MdlFrTrnId = ?, MdlToTrnId = ?, EngnId = ?, "
                       "EngnDat = ?, EngnEntType = '1', EngnFrTrnId = ?, "
                       "EngnToTrnId = ? where MdlDefMId = ?"),
        {date, date, docSpId ? docSpId : out_.spId, docSpId ? docSpId : out_.spId, engnId, kEngnDat,
         target, target, *linkId});
}

// ---- After the commit ------------------------------------------------------------

// What the lines owe the masters (rate history and sources) and the code
// database (their codes), recorded in the year transaction and written
// after its commit.
core::pending::Pending PurSaver::pendingWrites() const {
    // Only collects and writes nothing itself. It relies on the lines being saved already, because
    // it works from their final codes and from the number the document really got.
    core::pending::Pending pending;
    pending.docKey = core::pending::DocKey(out_.spId);
    const RateDoc rateDoc{ctx_.intNewId, doc_.header.docId, party(), doc_.header.docDate};
    const LineRateWrites rates =
        LineRateWritesOf(rateDoc, rules_.purchaseRates, rules_.saleRateHistory);
    // Lines without a code are included here, since rates depend on the product and not on the
    // code; the two loops below skip them.
    for (const SavedLine& s : saved_) AddLineRateWrites(pending, rateDoc, rates, doc_.line(s.row));
    // Handled before the codeRows test, so user codes are recorded even for documents that write
    // no rows for their codes.
    if (rules_.userCodeRows && style_.strCodeStyle == QLatin1String("5"))
        for (const SavedLine& s : saved_) {
            if (s.code.isEmpty()) continue;
            const PurLine& line = doc_.line(s.row);
            core::pending::AddUserCode(
                pending, {ctx_.intNewId, s.code, static_cast<qint32>(line.num(kPrdId)),
                          line.num(kQty), line.num(kRate), line.num(kSaleRate), line.num(kMRP)});
        }
    if (!rules_.codeRows) return pending;
    for (const SavedLine& s : saved_) {
        if (s.code.isEmpty()) continue;
        const PurLine& line = doc_.line(s.row);
        core::BarCodeRow row;
        row.docId = doc_.header.docId;
        row.docDate = doc_.header.docDate;
        row.docPref = out_.docPref;
        row.docNo = out_.docNo;
        row.prdId = static_cast<qint32>(line.num(kPrdId));
        row.prdName = line.cell(kName);
        row.retlCode = s.code;
        row.unitId = static_cast<qint32>(line.num(kUnitId));
        row.unitName = line.cell(kUnit);
        row.purRate = line.num(kRate);
        row.mrpRate = line.num(kMRP);
        row.salRate = line.num(kSaleRate);
        row.wsQty = line.num(kWsQty);
        row.wsRate = line.num(kWsRate);
        row.taxType = line.cell(kTaxType);
        row.taxRate = line.num(kTaxRate);
        // With the former code's row id the write can refer to the row already there, even if the
        // code has changed. 0 means that no such row is named.
        row.cdId = rules_.codeRowByFormerCode ? s.cdId : 0;
        core::pending::AddCodeRow(pending, ctx_.intNewId, row);
    }
    return pending;
}

// ---- A conversion's consumed input ---------------------------------------------------

StepFailure PurSaver::writeConsumedInput() {
    // Takes the document's key, number and party from this save and the consumed goods from the
    // header, so the input side carries the same number and date as the output.
    ConsumedInput in;
    in.newDoc = state_.newDoc;
    in.outSpId = out_.spId;
    in.docPref = out_.docPref;
    in.docNo = out_.docNo;
    in.docDate = doc_.header.docDate;
    in.partyId = party();
    in.noStock = head_.noStock;
    in.prdId = head_.inPrdId;
    in.qty = head_.inQty;
    in.unitId = head_.inUnitId;
    in.wasteQty = head_.inWasteQty;
    in.wasteUnitId = head_.inWasteUnitId;
    in.wasteValue = head_.inWasteValue;
    DocLinks& links = out_.links;
    bool gone = false;
    // Gets the links by pointer, so the ids it sets for the input document and its stock header
    // are in place for the link written below.
    const db::Result written = WriteConsumedInput(in, *yearSerials_, &links, &gone);
    // If the input document has gone, the whole save is given up: the flag makes run() roll back
    // the output side too, even though no error came with it.
    if (gone) out_.deletedElsewhere = true;
    if (!written || gone) return {PurSaveStage::ConsumedInput, written};
    // This stock link names the input document instead of the one being saved, which is why inSpId
    // is passed as the last argument.
    return {PurSaveStage::ConsumedInput,
            writeLink(&links.inLinkStkId, 2, links.inSF1Id, links.inSpId)};
}

}  // namespace

// Takes the rules from the document's own type; the overload below lets the caller supply them
// instead.
PurSaveResult SavePurDoc(const PurDocument& doc, const PurSaveHeader& head,
                         const PurSaveState& state, const BillWiseHook& billWise) {
    PurSaver saver(doc, head, state, SaveRulesOf(doc.header.docId));
    return saver.run(billWise);
}

PurSaveResult SavePurDoc(const PurDocument& doc, const PurSaveHeader& head,
                         const PurSaveState& state, const PurSaveRules& rules,
                         const BillWiseHook& billWise) {
    PurSaver saver(doc, head, state, rules);
    return saver.run(billWise);
}

// The rules are those of bar code printing whatever type the header carries, while the stored
// DocId still comes from the header. The empty hook means that no bill-wise record is made.
PurSaveResult SaveBarPrnDoc(const PurDocument& doc, const PurSaveHeader& head,
                            const PurSaveState& state) {
    PurSaver saver(doc, head, state, SaveRulesOf(kBarCodePrinting));
    return saver.run({});
}

// Uses the rules of a conversion's output document, again without regard to the type in the
// header.
PurSaveResult SaveConvDoc(const PurDocument& doc, const PurSaveHeader& head,
                          const PurSaveState& state) {
    return SaveConvDoc(doc, head, state, SaveRulesOf(kConversionOutDocId));
}

// For callers that bring their own rules; like the overload above, it makes no bill-wise record.
PurSaveResult SaveConvDoc(const PurDocument& doc, const PurSaveHeader& head,
                          const PurSaveState& state, const PurSaveRules& rules) {
    PurSaver saver(doc, head, state, rules);
    return saver.run({});
}

// Says nothing for a saved document, even if laterFailure is set, so a caller who wants that told
// has to look at it separately.
void ReportSaveFailure(const PurSaveResult& result) {
    if (result.saved) return;
    // Comes before the error is read, because a document deleted elsewhere can arrive with a
    // successful Result that has no error to show.
    if (result.deletedElsewhere) {
        platform::MsgBox(QStringLiteral("Can't save. Somebody else has deleted this record."),
                         platform::vbExclamation);
        return;
    }
    const db::DbError& e = result.failure.error();
    // A refused posting has its own message; the general one would only ask the user to save
    // again.
    if (core::IsPostingRefused(e)) {
        core::TellPostingRefused(e);
        return;
    }
    ReportSaveError(e);
}

void ReportSaveError(const db::DbError& e) {
    // A busy database and a broken constraint share one message that names both possible causes.
    // It does not show the error's own text, so the description of an overlong code does not
    // appear in this box.
    if (e.busy || e.constraint) {
        platform::ErrorBox(QStringLiteral("1. Someone else on network is working on same bill. "
                                          "Please save this bill after some time. ") +
                               QStringLiteral(" 2. OR The text data you entered is more in lenght, "
                                              "please enter less data."),
                           platform::vbInformation,
                           QStringLiteral("Help message - Save bill after some time"));
        return;
    }
    // Other errors are shown with description, number and source, first as a warning and then
    // again with the advice to save once more.
    const QString told = e.description + ' ' + QString::number(e.number) + ' ' + e.source;
    platform::ErrorBox(QStringLiteral("(Saving) ") + told, platform::vbExclamation,
                       QStringLiteral("Informative message"));
    platform::ErrorBox(told + QStringLiteral("\n\nPlease save this bill once again"),
                       platform::vbInformation, QStringLiteral("Help message"));
}

}  // namespace purchase
