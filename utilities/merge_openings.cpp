// The opening balances and opening stock of a merge: rows of accounts and
// products the destination already holds change by the screen's choice
// (add, replace, skip) and are not counted; new rows are added with their
// bill-wise item or their batch serial and retail code.

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QStringList>
#include <memory>

#include "core/clock.h"
#include "core/query_helpers.h"
#include "masters/accounts/bill_wise.h"
#include "platform/statement_cache.h"
#include "utilities/merge_accounts.h"
#include "utilities/merge_retail_codes.h"
#include "utilities/merge_transactions.h"

namespace utilities {

namespace db = platform::db;

namespace {

// The amount an existing row keeps under the screen's choice.
double Combined(ExistingRow choice, double destination, double source) {
    // With 100 in the destination and 40 in the source, Add gives 140, Replace 40 and Skip 100.
    switch (choice) {
        case ExistingRow::Add:
            return destination + source;
        case ExistingRow::Replace:
            return source;
        case ExistingRow::Skip:
            break;
    }
    return destination;
}

// ---- opening balances ----

class OpeningBalances {
  public:
    // Serves a single run: the next key and the count carry on from row to row and are not reset.
    explicit OpeningBalances(MergeSession& s) : s_(s) {}
    db::Result run();
    qint64 count() const { return count_; }

  private:
    db::Result merge(const SourceRows& row);
    // With existing true, an item left on the opposite side is looked for and removed first.
    db::Result setItem(qint64 actId, double amount, bool existing);
    db::Result dropOtherSide(const account_masters::BillAdjDocument& doc);

    MergeSession& s_;
    // The source index covers all companies, the destination index only the open one.
    NameIndex srcActs_, dstActs_;
    AccountGroups groups_;
    // Read once in run() and then counted up in memory, one for each inserted balance.
    qint64 next_ = 1;
    qint64 count_ = 0;
};

// Loads the indexes and the next key, then merges the source year's balances one by one. The first
// failure ends the walk and goes back to the transaction around it.
db::Result OpeningBalances::run() {
    const QString nid = QStringLiteral("NewId");
    const QString act = QStringLiteral("ActMst"), id = QStringLiteral("ActId"),
                  name = QStringLiteral("ActName");
    // Each link of the chain below stores its result in r and runs only when the one before
    // succeeded, so r ends as the first failure or as the last success.
    db::Result r;
    SourceRows rows;
    (r = srcActs_.load(s_.srcMst(), act, id, name)) &&
        (r = dstActs_.load(s_.dstMst(), act, id, name, nid, s_.newId)) &&
        (r = NextKey(s_.dstYear(), QStringLiteral("OpBal"), QStringLiteral("OpBalId"), 1,
                     &next_)) &&
        (r = groups_.load(s_.dstMst())) &&
        (r = rows.open(s_.srcYear(),
                       QStringLiteral("Select * from OpBal where NewId = ? And OldId = ?"),
                       {s_.source.newId, s_.source.oldId}));
    if (!r) return r;
    int walked = 0;
    while (rows.next()) {
        if (!(r = merge(rows))) return r;
        s_.bar1(++walked, rows.count());
    }
    return {};
}

// Takes one source balance to the account of the same name: adds it when the account has no
// opening row, otherwise changes that row by the screen's choice. The bill-wise item follows the
// resulting balance in both cases.
db::Result OpeningBalances::merge(const SourceRows& row) {
    const QString name = srcActs_.name(row.id(QStringLiteral("ActId")));
    const qint64 actId = dstActs_.find(name);
    // A missing account is logged and is no failure, so the remaining balances still merge.
    if (actId == 0) {
        s_.log.line(QStringLiteral("Not merged, no such account: ") + name);
        return {};
    }
    const double amount = row.value(QStringLiteral("OpAmt")).toDouble();
    QVariantList held;
    // Asked for each source row, so a row inserted earlier in this run is found too. Two source
    // rows of 100 and 50 for a new account leave 150 under Add, 50 under Replace and 100 under
    // Skip. With several rows in the destination the one with the lowest OpBalId is changed.
    if (const db::Result r = db::selectFirstRow(
            s_.dstYear(),
            QStringLiteral("Select OpBalId, OpAmt from OpBal where NewId = ? And OldId = ? And "
                           "ActId = ? order by OpBalId limit 1"),
            {s_.newId, s_.oldId, actId}, &held);
        !r)
        return r;
    if (held.isEmpty()) {
        // Counted ahead of the insert; that does no harm, because ImpOpBal reports 0 when the step
        // fails.
        ++count_;
        if (const db::Result r = db::execCached(
                s_.dstYear(),
                QStringLiteral("Insert into OpBal (OpBalId, NewId, OldId, SttsId, DocPref, "
                               "DocNo, DocDate, ActId, OpAmt, OpRmk) values (?, ?, ?, ?, ?, ?, ?, "
                               "?, ?, ?)"),
                {next_++, s_.newId, s_.oldId, s_.sttsId, row.text(QStringLiteral("DocPref")),
                 row.value(QStringLiteral("DocNo")), row.value(QStringLiteral("DocDate")), actId,
                 amount, row.text(QStringLiteral("OpRmk"))});
            !r)
            return r;
        // The account had no opening row, so no item of the other side is looked for.
        return setItem(actId, amount, false);
    }
    // Skip leaves the bill-wise item alone as well as the balance.
    if (s_.existing == ExistingRow::Skip) return {};
    // The sign can turn here: 500 held and -800 from the source give -300 under Add. That is why
    // setItem is told that the row existed.
    const double now = Combined(s_.existing, held.value(1).toDouble(), amount);
    if (const db::Result r = db::execCached(
            s_.dstYear(), QStringLiteral("Update OpBal set OpAmt = ? where OpBalId = ?"),
            {now, held.value(0)});
        !r)
        return r;
    // The item is set from the combined balance, not from the source's amount.
    return setItem(actId, now, true);
}

// The account's opening bill-wise item holds the whole balance on account,
// on the balance's own side; accounts 13 and 14 and cash, bank, income,
// expense, sales and purchase accounts keep none.
db::Result OpeningBalances::setItem(qint64 actId, double amount, bool existing) {
    if (actId == 13 || actId == 14 || !groups_.keepsItems(actId)) return {};
    account_masters::BillAdjDocument doc;
    doc.VXCon = s_.dstYear();
    doc.VXNewId = s_.newId;
    doc.VXOldId = s_.oldId;
    doc.VXActId = static_cast<qint32>(actId);
    // The sign chooses the side and the amount is stored without it: -300 becomes VXAmt 300 with
    // SvActEff "2" and VXActEff "1". A zero balance counts to the same side as a positive one.
    doc.SvActEff = amount < 0 ? QStringLiteral("2") : QStringLiteral("1");
    doc.VXActEff = amount < 0 ? QStringLiteral("1") : QStringLiteral("2");
    doc.LocId = s_.locId;
    // DocId -1 with DocNo 0 marks the opening item; dropOtherSide searches by the same pair, so
    // the two must change together.
    doc.VXDocId = -1;
    doc.VXDocNo = 0;
    doc.VXDocDate = s_.yrStart;
    doc.VXDueDate = core::Today();
    doc.VXFile1Id = 0;
    doc.VXAmt = qAbs(amount);
    if (existing)
        if (const db::Result r = dropOtherSide(doc); !r) return r;
    // Tested after dropOtherSide, so a balance that came to nothing still loses its old item
    // before the function leaves without saving one.
    if (account_masters::Round2(doc.VXAmt) == 0) return {};
    return SaveOpenItem(doc);
}

// An opening item left on the other side (the balance changed sides, or
// came to nothing) is taken away, with what others adjusted against it.
db::Result OpeningBalances::dropOtherSide(const account_masters::BillAdjDocument& doc) {
    // The search is for a row whose side differs from SvActEff. When 500 has become -300, SvActEff
    // is "2" and the old item on side "1" is found.
    QVariantList other;
    if (const db::Result r = db::selectFirstRow(
            doc.VXCon,
            QStringLiteral("Select AgA1Id from AgA1 where NewId = ? And OldId = ? And DocId = -1 "
                           "And DocNo = 0 And ActId = ? And Trim(ActEffect) <> ? limit 1"),
            {doc.VXNewId, doc.VXOldId, doc.VXActId, doc.SvActEff}, &other);
        !r)
        return r;
    // A zero balance goes on to the removal even when nothing was found. 500 held and -500 added
    // give 0, which counts to side "1", the side of the old item, so the search misses it although
    // it has to go.
    if (other.isEmpty() && account_masters::Round2(doc.VXAmt) != 0) return {};
    return account_masters::RemoveDocAdj(doc);
}

}  // namespace

// Does nothing and returns 0 when the source year does not pass SourceYearBeginsInside; the
// summary line is not written then.
qint64 ImpOpBal(MergeSession& s) {
    if (!SourceYearBeginsInside(s)) return 0;
    s.bar1(0, 0);
    // Declared outside the lambda so that its count can be read once the transaction has ended.
    OpeningBalances step(s);
    const bool ok = InStepTransaction(s.dstYear(), QStringLiteral("(Merging Opening balance) "),
                                      [&step] { return step.run(); });
    // The step may have counted rows before it failed, so its count is used only on success.
    const qint64 count = ok ? step.count() : 0;
    s.log.line(QStringLiteral("Opening Balance Merged : ") + QString::number(count));
    return count;
}

namespace {

// ---- opening stock ----

class OpeningStock {
  public:
    explicit OpeningStock(MergeSession& s) : s_(s), serials_(s.dstYear(), s.newId, s.oldId) {}
    db::Result run();
    qint64 count() const { return count_; }
    // The codes of the rows merged and of the rows found merged already.
    const QList<core::BarCodeRow>& codes() const { return codes_; }

  private:
    db::Result prepare();
    // Adds the product's stock row or changes the quantity of the one it has.
    db::Result merge(const SourceRows& row);
    db::Result add(const SourceRows& row, qint64 prdId);
    void keepCode(const QString& code, qint64 prdId, qint64 unitId, const QVariantList& rates);

    MergeSession& s_;
    MergeSerials serials_;
    NameIndex srcPrds_, dstPrds_, srcUnits_, dstUnits_;
    // The year's first row of each product: OpStkId, Qty, PrdExt1, UnitId
    // and the five rates.
    QHash<qint64, QVariantList> held_;
    // Prepared at the end of prepare() and run once for each new stock row.
    std::unique_ptr<db::RowStatement> insert_;
    // Read once in prepare(), as they are the same for every code made in the run.
    QString style_, yearDigit_;
    // OpStkId and SrNo run on separately, each from its own next key.
    qint64 nextId_ = 1, nextSrNo_ = 1;
    qint64 count_ = 0;
    // Gathered while the year's transaction is open and saved by ImpOpStk only after it has
    // succeeded.
    QList<core::BarCodeRow> codes_;
};

// Reads all that the walk needs beforehand: the two parts of the code, the name indexes, the next
// keys and the stock rows already in the destination year. The insert statement is prepared last,
// and its state is the result.
db::Result OpeningStock::prepare() {
    db::Result r;
    // The style is the sixth character of NewRes1, as Mid counts from 1. It comes from the
    // destination company, like the year digit from the destination year.
    style_ = core::GetScalar(
                 db::cnSys, QStringLiteral("Select Mid(NewRes1, 6, 1) from NewMst where NewId = ?"),
                 {s_.newId}, &r)
                 .toString();
    if (!r) return r;
    yearDigit_ = YearDigitText(
        core::GetScalar(db::cnSys, QStringLiteral("Select OldRes1 from OldMst where OldId = ?"),
                        {s_.oldId}, &r)
            .toString());
    if (!r) return r;
    const QString nid = QStringLiteral("NewId");
    const QString prd = QStringLiteral("PrdMst"), prdId = QStringLiteral("PrdId"),
                  prdName = QStringLiteral("PrdName");
    const QString unit = QStringLiteral("UnitMst"), unitId = QStringLiteral("UnitId"),
                  unitName = QStringLiteral("UnitName");
    (r = srcPrds_.load(s_.srcMst(), prd, prdId, prdName)) &&
        (r = dstPrds_.load(s_.dstMst(), prd, prdId, prdName, nid, s_.newId)) &&
        (r = srcUnits_.load(s_.srcMst(), unit, unitId, unitName)) &&
        (r = dstUnits_.load(s_.dstMst(), unit, unitId, unitName)) &&
        (r = NextKey(s_.dstYear(), QStringLiteral("OpStk"), QStringLiteral("OpStkId"), 1,
                     &nextId_)) &&
        (r = NextKey(s_.dstYear(), QStringLiteral("OpStk"), QStringLiteral("SrNo"), 1, &nextSrNo_));
    if (!r) return r;
    QSqlQuery rows;
    if (!(r = db::select(s_.dstYear(),
                         QStringLiteral("Select PrdId, OpStkId, Qty, PrdExt1, UnitId, Rate, "
                                        "MRPRate, SalRate, WSQty, WSRate from OpStk where NewId = "
                                        "? And OldId = ? order by OpStkId"),
                         {s_.newId, s_.oldId}, &rows)))
        return r;
    while (rows.next()) {
        const qint64 prdId = rows.value(0).toLongLong();
        // The rows come in the order of OpStkId, so the row with the lowest id is the one kept for
        // a product.
        if (held_.contains(prdId)) continue;
        QVariantList row;
        // Drops PrdId, which is the key, and moves the rest down by one: OpStkId at 0, Qty at 1,
        // PrdExt1 at 2, UnitId at 3 and the rates from 4 to 8. merge() reads by these positions
        // and add() stores its rows in the same layout.
        for (int i = 1; i < 10; ++i) row << rows.value(i);
        held_.insert(prdId, row);
    }
    // DocId 85 and RefId 1 are fixed in the statement; the other 20 columns are bound by position,
    // in the order in which add() lists them.
    insert_ = std::make_unique<db::RowStatement>(
        s_.dstYear(),
        QStringLiteral("Insert into OpStk (OpStkId, NewId, OldId, DocId, SrNo, PrdId, Qty, UnitId, "
                       "Rate, MRPRate, SalRate, WSQty, WSRate, PackDate, ExpDate, RefId, Rmk, "
                       "PrdExt1, PrdExt2, PrdExt3, PrdExt4, PrdExt5) values (?, ?, ?, 85, ?, ?, "
                       "?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?)"));
    return insert_->prepared();
}

// Only source rows with DocId 85 are read, the same DocId that the insert gives the new rows.
db::Result OpeningStock::run() {
    if (const db::Result r = prepare(); !r) return r;
    SourceRows rows;
    if (const db::Result r =
            rows.open(s_.srcYear(),
                      QStringLiteral("Select PrdId, Qty, UnitId, Rate, MRPRate, SalRate, WSQty, "
                                     "WSRate, PackDate, expDate, Rmk, PrdExt2, PrdExt3, PrdExt5 "
                                     "from OpStk where NewId = ? And OldId = ? And DocId = 85"),
                      {s_.source.newId, s_.source.oldId});
        !r)
        return r;
    int walked = 0;
    while (rows.next()) {
        if (const db::Result r = merge(rows); !r) return r;
        s_.bar1(++walked, rows.count());
    }
    return {};
}

// Finds the destination product by name and either adds its stock row or changes the quantity of
// the row held. Rates, dates and unit of a held row stay as they are.
db::Result OpeningStock::merge(const SourceRows& row) {
    const QString name = srcPrds_.name(row.id(QStringLiteral("PrdId")));
    const qint64 prdId = dstPrds_.find(name);
    if (prdId == 0) {
        s_.log.line(QStringLiteral("Not merged, no such product: ") + name);
        return {};
    }
    const auto found = held_.find(prdId);
    if (found == held_.end()) return add(row, prdId);
    QVariantList& held = found.value();
    // A row merged before (by an earlier run) registers its own code again,
    // so that a run cut short after its year commit leaves no code missing.
    keepCode(held.value(2).toString().left(20).trimmed(), prdId, held.value(3).toLongLong(),
             held.mid(4));
    // Comes after keepCode, so a skipped row has its code registered too.
    if (s_.existing == ExistingRow::Skip) return {};
    const double qty = Combined(s_.existing, held.value(1).toDouble(),
                                row.value(QStringLiteral("Qty")).toDouble());
    // Written back into held_, as held refers to the entry itself. With 10 held and source rows of
    // 4 and 6 under Add, the quantity goes to 14 and then to 20; without this line the second row
    // would start from 10 again and write 16.
    held[1] = qty;
    return db::execCached(s_.dstYear(),
                          QStringLiteral("Update OpStk set Qty = ? where OpStkId = ?"),
                          {qty, held.value(0)});
}

// Gives the product a new stock row with its own serial and the retail code made from it, and
// enters it in held_ for later source rows.
db::Result OpeningStock::add(const SourceRows& row, qint64 prdId) {
    const qint64 unitId = dstUnits_.find(srcUnits_.name(row.id(QStringLiteral("UnitId"))));
    const qint64 opStkId = nextId_++;
    QString serial;
    if (const db::Result r = serials_.Next(&serial); !r) return r;
    CodeParts parts;
    parts.style = style_;
    parts.yearDigit = yearDigit_;
    parts.newId = s_.newId;
    parts.opStkId = opStkId;
    // The first six characters as a number, so a serial beginning with 000123 gives 123. The whole
    // serial is stored in PrdExt4.
    parts.serial = serial.left(6).toLongLong();
    // The product code is looked up only for style 1; for other styles it stays unset and the
    // query is spared.
    if (style_ == QLatin1String("1")) {
        db::Result r;
        parts.prdCode =
            core::GetScalarCached(s_.dstMst(),
                                  QStringLiteral("Select PrdCode from PrdMst where PrdId = ?"),
                                  {prdId}, &r)
                .toString();
        if (!r) return r;
    }
    const QString code = MakeRetailCode(parts);
    const auto value = [&row](const char* column) { return row.value(column); };
    const auto text = [&row](const char* column) { return QVariant(row.text(column)); };
    // One list serves the insert, held_ and keepCode, which reads it by position; its order is
    // fixed by all three.
    const QVariantList rates{value("Rate"), value("MRPRate"), value("SalRate"), value("WSQty"),
                             value("WSRate")};
    // PrdExt1 is stored at exactly 20 characters: a code of 13 gets 7 blanks behind it. merge()
    // trims them off again before it registers the code.
    const QString code20 = code.left(20).leftJustified(20, QLatin1Char(' '));
    if (const db::Result r = insert_->run(
            QVariantList{opStkId, s_.newId, s_.oldId, nextSrNo_++, prdId, value("Qty"), unitId} +
            rates +
            QVariantList{value("PackDate"), value("expDate"), text("Rmk"), code20, text("PrdExt2"),
                         text("PrdExt3"), serial, text("PrdExt5")});
        !r)
        return r;
    // Makes a second source row of the same product change this row and not add another.
    held_.insert(prdId, QVariantList{opStkId, value("Qty"), code20, unitId} + rates);
    ++count_;
    keepCode(code, prdId, unitId, rates);
    return {};
}

// Builds the register row in memory only; nothing is written until ImpOpStk saves the list. The
// names are the destination's, taken from the translated ids.
void OpeningStock::keepCode(const QString& code, qint64 prdId, qint64 unitId,
                            const QVariantList& rates) {
    // A held row with a blank PrdExt1 has no code to register.
    if (code.isEmpty()) return;
    core::BarCodeRow c;
    c.docId = 85;
    c.docDate = s_.yrStart;
    c.docNo = 0;
    c.prdId = static_cast<qint32>(prdId);
    c.prdName = dstPrds_.name(prdId);
    c.retlCode = code;
    c.unitId = static_cast<qint16>(unitId);
    c.unitName = dstUnits_.name(unitId);
    // Positions 0 to 4 in the order set by add(); merge() passes held.mid(4) so that the rates
    // start at 0 there as well.
    c.purRate = rates.value(0).toDouble();
    c.mrpRate = rates.value(1).toDouble();
    c.salRate = rates.value(2).toDouble();
    c.wsQty = rates.value(3).toDouble();
    c.wsRate = rates.value(4).toDouble();
    c.taxType = QStringLiteral(" ");
    c.taxRate = 0;
    codes_.append(c);
}

}  // namespace

// Runs the stock rows in a transaction of the year database, then the codes in one of their own,
// since they go to another connection. The codes wait for the first to succeed, so none is
// registered for a stock row that was undone.
qint64 ImpOpStk(MergeSession& s) {
    if (!SourceYearBeginsInside(s)) return 0;
    s.bar1(0, 0);
    const QString tag = QStringLiteral("(Merging Opening stock) ");
    OpeningStock step(s);
    const bool ok = InStepTransaction(s.dstYear(), tag, [&step] { return step.run(); });
    // The codes follow the committed rows in one transaction of their own;
    // a run cut short between the two registers them at its next run.
    if (ok && !step.codes().isEmpty())
        InStepTransaction(s.dstCD(), tag, [&]() -> db::Result {
            CodeRegister codes(s.dstCD(), s.newId);
            // The first code that cannot be saved ends the loop and fails this second transaction.
            for (const core::BarCodeRow& code : step.codes())
                if (const db::Result r = codes.Save(code); !r) return r;
            return {};
        });
    // Counts the stock rows added in the year; changed rows and the outcome of the code
    // transaction do not enter into it.
    const qint64 count = ok ? step.count() : 0;
    s.log.line(QStringLiteral("Opening Stock Merged : ") + QString::number(count));
    return count;
}

}  // namespace utilities
