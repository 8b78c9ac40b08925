/*
 * Reads closing balances and stock over the working year's connections and writes them as opening
 * rows over a private connection to the next year's database. FindNextYear comes first: its
 * NextYear supplies the path, year number and first date used by the writes. Each carry function
 * then reads its whole list of accounts or products, opens NextYearFile, lets the row class read
 * its highest keys, and handles the list item by item. The row classes count keys in memory from
 * there, so readKeys must run before the first row is set. Leaving a carry without a commit rolls
 * its writes back.
 */
#include "login/year_carry.h"

#include <QSqlQuery>
#include <QVariantList>
#include <QVector>
#include <optional>

#include "core/balance_engine.h"
#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/rate_lookups.h"
#include "core/row_progress.h"
#include "core/stock_engine.h"
#include "login/year_generation.h"
#include "platform/files.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"

namespace login {

namespace db = platform::db;
using core::ctx;
using core::NumVal;
using core::TextVal;

namespace {

constexpr int kCapitalGroup = 1;
// Goes onto inserted rows alone: a row that is already there keeps its own DocId, because
// OpeningStock finds rows without looking at that column.
constexpr int kOpeningStockDocId = 85;
// OpeningBalances::readKeys looks for this prefix in upper case ('AUTO') to find the last document
// number. The two must change together, or numbering would start again at 1.
const QString kAutoPref = QStringLiteral("Auto");

// Rounds by way of the two-decimal text, so the stored number is the one FmtAmt shows. A balance
// of 0.004 becomes "0.00" and then exactly 0, which makes the update form remove the row instead
// of keeping a fraction of a paisa.
double ToPaise(double amount) {
    return core::FmtAmt(amount, 2).toDouble();
}

// The largest value of a column (0 when there is none), silently: the carry
// reports its own failures.
db::Result ReadMax(const QString& cn, const QString& sql, const QVariantList& values, qint64* max) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(cn, sql, values, &row);
    *max = read && !row.isEmpty() ? static_cast<qint64>(NumVal(row.first())) : 0;
    // A failed read also leaves 0 in *max, so the result has to be checked before the number is
    // used as the base for new keys.
    return read;
}

// Runs a write through the connection's cached statement.
db::Result Write(const QString& cn, const QString& sql, const QVariantList& values) {
    db::Result prepared;
    QSqlQuery* statement = db::cachedStatement(cn, sql, &prepared);
    // Without a statement, prepared holds the reason, and the caller gets it as if the write
    // itself had failed.
    if (!statement) return prepared;
    const db::Result ran = db::exec(*statement, values);
    // The statement stays in the cache for the next row, so it is released here and not left
    // active. Its outcome is already held in ran.
    statement->finish();
    return ran;
}

// The connection to the next year's database with the carry's transaction
// on it; the transaction is rolled back unless commit() succeeds.
class NextYearFile {
  public:
    explicit NextYearFile(const NextYear& next) : connection_(next.path) {
        // A transaction exists only on an open connection. Callers must therefore see begun()
        // succeed before they call commit(), which uses transaction_ without a check.
        if (connection_.isOpen()) transaction_.emplace(connection_.name());
    }
    db::Result begun() const {
        // The opening failure is reported first, since transaction_ is empty in that case and must
        // not be read.
        if (!connection_.isOpen()) return connection_.opened();
        return transaction_->begun();
    }
    const QString& name() const { return connection_.name(); }
    db::Result commit() { return transaction_->commit(); }

  private:
    // Declared before transaction_ so that it is destroyed after it: the rollback still needs the
    // open connection.
    db::PrivateConnection connection_;
    std::optional<db::Transaction> transaction_;
};

// ---- Account balances ------------------------------------------------------

struct CarriedAccount {
    qint32 actId = 0;
    qint32 actGrpId = 0;
};

// The join decides which accounts are carried. An account whose group is not in ActGrpMst drops
// out, and so does one whose group has a null ActGrpType, because NOT IN is not true for null.
db::Result ReadCarriedAccounts(qint16 newId, QVector<CarriedAccount>* accounts) {
    QSqlQuery query;
    const db::Result read = db::select(
        db::cnMst,
        QStringLiteral("Select ActMst.ActId, ActMst.ActGrpId from ActMst, ActGrpMst where "
                       "ActMst.NewId = ? And ActMst.ActGrpId = ActGrpMst.ActGrpId And "
                       "ActGrpType NOT IN ('INCO', 'EXPN', 'SALE', 'PURC') order by ActMst.ActId"),
        {newId}, &query);
    if (!read) return read;
    while (query.next())
        accounts->append({static_cast<qint32>(NumVal(query.value(0))),
                          static_cast<qint32>(NumVal(query.value(1)))});
    return {};
}

// The capital amount the balance sheet kept for an account in the year
// being closed (through that year's StkSet row: the account has a row for
// every year whose balance sheet was made); 0 without one.
db::Result CapitalAmount(qint32 actId, double* amount) {
    const core::WorkingContext& c = ctx();
    QVariantList row;
    const db::Result read = db::selectFirstRow(
        db::cnSet,
        QStringLiteral("Select StkSet1.Amt from StkSet1 join StkSet on StkSet.StkSetId = "
                       "StkSet1.StkSetId where StkSet.NewId = ? and StkSet.OldId = ? and "
                       "StkSet1.ActId = ? order by StkSet1.StkSet1Id limit 1"),
        {c.intNewId, c.intOldId, actId}, &row);
    *amount = read && !row.isEmpty() ? NumVal(row.first()) : 0.0;
    return read;
}

// Picks the source of an account's amount. In the update form the capital group takes
// CapitalAmount with its sign turned, so a kept 500 is carried as -500; every other case takes the
// closing balance at the year's end from GetActBal. The generation form passes that balance on
// unrounded. The amount counts only when the result is a success.
db::Result AmountToCarry(CarryForm form, const CarriedAccount& account, double* amount) {
    if (form == CarryForm::Update && account.actGrpId == kCapitalGroup) {
        double capital = 0;
        const db::Result read = CapitalAmount(account.actId, &capital);
        *amount = ToPaise(-capital);
        return read;
    }
    const core::WorkingContext& c = ctx();
    db::Result read;
    const double balance =
        core::GetActBal(account.actId, c.dtYrEnd, QStringLiteral("Cl"), db::cnYear, db::cnMst,
                        c.intNewId, c.intOldId, c.strSttsId, &read);
    *amount = form == CarryForm::Update ? ToPaise(balance) : balance;
    return read;
}

// The next year's opening balance rows, one per account: found by company,
// year and account, added with the next keys when missing.
class OpeningBalances {
  public:
    OpeningBalances(const QString& cn, const NextYear& next) : cn_(cn), next_(next) {}

    // Must succeed before set() is used, as the counters otherwise start from 0. OpBalId is
    // counted over the whole table, while DocNo is counted among the automatic rows of this
    // company and the next year, so the two run apart.
    db::Result readKeys() {
        if (db::Result read =
                ReadMax(cn_, QStringLiteral("Select max(OpBalId) from OpBal"), {}, &lastId_);
            !read)
            return read;
        return ReadMax(cn_,
                       QStringLiteral("Select max(DocNo) from OpBal where NewId = ? And OldId = ? "
                                      "And Ucase(Trim(DocPref)) = 'AUTO'"),
                       {ctx().intNewId, next_.oldId}, &lastDocNo_);
    }

    // One statement either way, so a failed write leaves no row half made.
    // The account's group goes with it (the group balances read it), also
    // onto a row an earlier carry wrote without one.
    db::Result set(const CarriedAccount& account, double amount) {
        qint64 opBalId = 0;
        if (db::Result found = find(account.actId, &opBalId); !found) return found;
        const QString docDate = platform::vb::StoredDate(next_.firstDate);
        // An existing row keeps its OpBalId, DocPref and DocNo; its date, group, remark and amount
        // are written anew.
        if (opBalId != 0)
            return Write(cn_,
                         QStringLiteral("Update OpBal set DocDate = ?, ActId = ?, ActGrpId = ?, "
                                        "OpRmk = '', OpAmt = ? where OpBalId = ?"),
                         {docDate, account.actId, account.actGrpId, amount, opBalId});
        const db::Result added =
            Write(cn_,
                  QStringLiteral("Insert into OpBal (OpBalId, NewId, OldId, SttsId, DocPref, "
                                 "DocNo, DocDate, ActId, ActGrpId, OpRmk, OpAmt) values (?, ?, ?, "
                                 "?, ?, ?, ?, ?, ?, '', ?)"),
                  {lastId_ + 1, ctx().intNewId, next_.oldId, ctx().strSttsId, kAutoPref,
                   lastDocNo_ + 1, docDate, account.actId, account.actGrpId, amount});
        // The counters move only after a successful insert. With a highest OpBalId of 40, the
        // first new row gets 41; if that insert fails, 41 is still the next key to be tried.
        if (added) {
            ++lastId_;
            ++lastDocNo_;
        }
        return added;
    }

    // A row kept as it is still takes the account's present group.
    db::Result setGroup(const CarriedAccount& account) {
        // An account without a row matches nothing here, which still counts as success, so no row
        // of amount 0 is created.
        return Write(cn_,
                     QStringLiteral("Update OpBal set ActGrpId = ? where NewId = ? And OldId = ? "
                                    "And ActId = ?"),
                     {account.actGrpId, ctx().intNewId, next_.oldId, account.actId});
    }

    // A failed lookup is returned as a failure, and a missing row as success, so removing twice
    // does no harm.
    db::Result remove(qint32 actId) {
        qint64 opBalId = 0;
        if (db::Result found = find(actId, &opBalId); !found || opBalId == 0) return found;
        return Write(cn_, QStringLiteral("Delete from OpBal where OpBalId = ?"), {opBalId});
    }

  private:
    db::Result find(qint32 actId, qint64* opBalId) {
        QVariantList row;
        const db::Result read = db::selectFirstRow(
            cn_,
            QStringLiteral("Select OpBalId from OpBal where NewId = ? And OldId = ? And ActId = "
                           "? order by OpBalId limit 1"),
            {ctx().intNewId, next_.oldId, actId}, &row);
        *opBalId = read && !row.isEmpty() ? static_cast<qint64>(NumVal(row.first())) : 0;
        return read;
    }

    QString cn_;
    // Held by reference: the NextYear passed in must outlive this object, as the caller's
    // parameter does during a carry.
    const NextYear& next_;
    qint64 lastId_ = 0;
    qint64 lastDocNo_ = 0;
};

// Turns an amount into one write. Anything but 0 is set, negative balances included. For 0 the two
// forms part: the update deletes the row, while the generation leaves the amount of a row it finds
// and refreshes only its group.
db::Result CarryAccount(CarryForm form, const CarriedAccount& account, OpeningBalances& rows) {
    double amount = 0;
    if (db::Result read = AmountToCarry(form, account, &amount); !read) return read;
    if (amount != 0) return rows.set(account, amount);
    return form == CarryForm::Update ? rows.remove(account.actId) : rows.setGroup(account);
}

// ---- Product stock ---------------------------------------------------------

struct CarriedProduct {
    qint32 prdId = 0;
    // Kept as the value read from PrdUnit1Id, without conversion to a number, so that a null unit
    // reaches OpStk as null and not as 0.
    QVariant unitId;
};

// The coalesce calls matter because a comparison with null is not true in SQL: without them,
// products with a null Prdtype or PrdNoCtrl would silently drop out of the carry.
db::Result ReadCarriedProducts(CarryForm form, qint16 newId, QVector<CarriedProduct>* products) {
    // A product without a kind or a stock-control flag is an ordinary one.
    QString sql = QStringLiteral(
        "Select PrdId, PrdUnit1Id from PrdMst where NewId = ? And coalesce(Prdtype, '') <> '4'");
    if (form == CarryForm::Update) sql += QStringLiteral(" And coalesce(PrdNoCtrl, '') <> '1'");
    sql += QStringLiteral(" order by PrdId");
    QSqlQuery query;
    const db::Result read = db::select(db::cnMst, sql, {newId}, &query);
    if (!read) return read;
    while (query.next())
        products->append({static_cast<qint32>(NumVal(query.value(0))), query.value(1)});
    return {};
}

// The rate a product's stock is carried at, with the engines prepared once
// for all products.
class CarryRates {
  public:
    // Prepares the lookup for the chosen rate. purchaseLines_ is set up whatever the choice, since
    // the update form writes the net purchase rate into PrdExt1 even when the stock is carried at
    // a sales or master rate.
    CarryRates(CarryForm form, CarryRate rate)
        : form_(form),
          rate_(rate),
          purchaseLines_(db::cnYear, ctx().intNewId, ctx().intOldId,
                         QLatin1String(kCarryPurchaseDocIds)) {
        switch (rate) {
            case CarryRate::LastPurchase:
                lastRate_.emplace(db::cnYear, QLatin1String(kCarryPurchaseDocIds),
                                  QStringLiteral("Tns"), QStringLiteral("Pur"));
                break;
            case CarryRate::LastSales:
                lastRate_.emplace(db::cnYear, QLatin1String(kCarrySalesDocIds),
                                  QStringLiteral("Tns"), QStringLiteral("Sal"));
                break;
            case CarryRate::MasterPurchase:
                lastRate_.emplace(db::cnMst, QString(), QStringLiteral("Mst"),
                                  QStringLiteral("Pur"));
                break;
            case CarryRate::MasterSales:
                lastRate_.emplace(db::cnMst, QString(), QStringLiteral("Mst"),
                                  QStringLiteral("Sal"));
                break;
            // lastRate_ stays empty on purpose: rateOf takes that as the sign to work the rate out
            // from the latest purchase line.
            case CarryRate::LastRevisedPurchase:
                break;
        }
    }

    // Looks the rate up as at the year's end, then falls back for purchase rates only: a product
    // with stock but no purchase takes the rate of its opening stock. A sales rate of 0 stays 0,
    // because an opening-stock rate is no substitute for a selling price. A failed lookup returns
    // before the fallback, so an error is never taken for a rate of 0.
    db::Result rateOf(qint32 prdId, double* rate) {
        db::Result read;
        *rate =
            lastRate_ ? lastRate_->at(ctx().dtYrEnd, prdId, &read) : netPurchaseRate(prdId, &read);
        if (!read) return read;
        const bool fallsBack = rate_ != CarryRate::LastSales && rate_ != CarryRate::MasterSales;
        if (*rate != 0 || !fallsBack) return {};
        return openingStockRate(prdId, rate);
    }

    // The last net purchase rate of the product up to the year's end.
    double netPurchaseRate(qint32 prdId, db::Result* read) {
        const auto line = purchaseLines_.find(prdId, ctx().dtYrEnd, read);
        if (!line) return 0;
        // The forms differ in formula and in rounding: the generation uses RevisedPurchaseRate as
        // it comes, the update NetRateOf rounded to paise.
        if (form_ == CarryForm::Generation) return RevisedPurchaseRate(*line);
        return ToPaise(core::NetRateOf(*line));
    }

  private:
    // The product's opening-stock rate in the selected year (0 when none).
    static db::Result openingStockRate(qint32 prdId, double* rate) {
        // Reads the year being closed (cnYear and intOldId), not the rows being written for the
        // next year. Where a product has several rows, the one with the lowest OpStkId gives the
        // rate.
        QVariantList row;
        const db::Result read = db::selectFirstRow(
            db::cnYear,
            QStringLiteral("Select Rate from OpStk where DocId In (84, 85, 98, 99) And NewId = ? "
                           "And OldId = ? And PrdId = ? order by OpStkId limit 1"),
            {ctx().intNewId, ctx().intOldId, prdId}, &row);
        *rate = read && !row.isEmpty() ? NumVal(row.first()) : 0.0;
        return read;
    }

    CarryForm form_;
    CarryRate rate_;
    core::LatestDocLineFinder purchaseLines_;
    std::optional<core::LastRateLookup> lastRate_;
};

// The next year's opening stock rows, one per product: found by company,
// year and product whatever their kind, added with the next keys when
// missing.
class OpeningStock {
  public:
    OpeningStock(const QString& cn, const NextYear& next) : cn_(cn), next_(next) {}

    // To be called before the first set(). OpStkId continues over the whole table, SrNo within
    // this company and the next year.
    db::Result readKeys() {
        if (db::Result read =
                ReadMax(cn_, QStringLiteral("Select max(OpStkId) from OpStk"), {}, &lastId_);
            !read)
            return read;
        return ReadMax(cn_,
                       QStringLiteral("Select max(SrNo) from OpStk where NewId = ? And OldId = ?"),
                       {ctx().intNewId, next_.oldId}, &lastSrNo_);
    }

    // What a lookup brings back: the key, 0 when there is no row, and the former PrdExt1, whose
    // tail the update form has to keep. It is read in the same query because set() overwrites that
    // column.
    struct Found {
        qint64 opStkId = 0;
        QString prdExt1;
    };

    db::Result find(qint32 prdId, Found* found) {
        QVariantList row;
        const db::Result read = db::selectFirstRow(
            cn_,
            QStringLiteral("Select OpStkId, PrdExt1 from OpStk where NewId = ? And OldId = ? And "
                           "PrdId = ? order by OpStkId limit 1"),
            {ctx().intNewId, next_.oldId, prdId}, &row);
        *found = read && !row.isEmpty()
                     ? Found{static_cast<qint64>(NumVal(row[0])), TextVal(row[1])}
                     : Found{};
        return read;
    }

    // One statement either way, so a failed write leaves no row half made.
    db::Result set(const Found& found, qint32 prdId, const QVariant& unitId, double qty,
                   double rate, const QString& prdExt1) {
        // The key from find() decides between update and insert, so find() has to run first in the
        // same step. An updated row keeps its DocId and SrNo.
        if (found.opStkId != 0)
            return Write(cn_,
                         QStringLiteral("Update OpStk set UnitId = ?, Qty = ?, Rate = ?, RefId = "
                                        "1, Rmk = '', PrdExt1 = ?, PrdExt2 = '', PrdExt3 = '', "
                                        "PrdExt4 = '', PrdExt5 = '' where OpStkId = ?"),
                         {unitId, qty, rate, prdExt1, found.opStkId});
        const db::Result added =
            Write(cn_,
                  QStringLiteral("Insert into OpStk (OpStkId, NewId, OldId, DocId, SrNo, PrdId, "
                                 "UnitId, Qty, Rate, RefId, Rmk, PrdExt1, PrdExt2, PrdExt3, "
                                 "PrdExt4, PrdExt5) values (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, '', ?, "
                                 "'', '', '', '')"),
                  {lastId_ + 1, ctx().intNewId, next_.oldId, kOpeningStockDocId, lastSrNo_ + 1,
                   prdId, unitId, qty, rate, prdExt1});
        // As with the balances, a failed insert uses up no key. This matters in the update form,
        // where the carry goes on after a failed product and the next insert takes the same
        // numbers.
        if (added) {
            ++lastId_;
            ++lastSrNo_;
        }
        return added;
    }

    // Takes the result of an earlier find(), so no second lookup is made; a key of 0 means there
    // is nothing to delete.
    db::Result remove(const Found& found) {
        if (found.opStkId == 0) return {};
        return Write(cn_, QStringLiteral("Delete from OpStk where OpStkId = ?"), {found.opStkId});
    }

  private:
    QString cn_;
    const NextYear& next_;
    qint64 lastId_ = 0;
    qint64 lastSrNo_ = 0;
};

// The sales rate recorded on the product's latest purchase line of the year.
double LatestPurchaseSalesRate(qint32 prdId) {
    constexpr int kSalesRateField = 12;
    return core::GetLastDocVal(db::cnYear, prdId, 0, ctx().intNewId, ctx().intOldId, 1,
                               kSalesRateField, 0, QLatin1String(kCarryPurchaseDocIds));
}

// Joins the rate lookups and the next year's stock rows to carry one product at a time. readKeys
// must succeed before the first carry().
class StockCarry {
  public:
    StockCarry(CarryForm form, CarryRate rate, const QString& cn, const NextYear& next)
        : form_(form), rates_(form, rate), rows_(cn, next) {}

    db::Result readKeys() { return rows_.readKeys(); }

    // The order keeps the write last: quantity, existing row, rate and PrdExt1 are all read before
    // set() or remove() runs, so a failed read leaves the product's row untouched.
    db::Result carry(const CarriedProduct& product) {
        const core::WorkingContext& c = ctx();
        db::Result read;
        const double qty = core::GetPrdStk(c.dtYrStart, c.dtYrEnd, product.prdId, db::cnYear,
                                           QStringLiteral("Cl"), c.intNewId, c.intOldId, &read);
        if (!read) return read;
        // A closing stock of -3 is carried by the update form and passed over by the generation.
        const bool carried = form_ == CarryForm::Generation ? qty > 0 : qty != 0;
        // Returns before the lookup, so the generation leaves a row it might find as it is; only
        // the update form goes on to remove one.
        if (!carried && form_ == CarryForm::Generation) return {};
        OpeningStock::Found found;
        if (db::Result looked = rows_.find(product.prdId, &found); !looked) return looked;
        if (!carried) return rows_.remove(found);
        double rate = 0;
        if (db::Result rated = rates_.rateOf(product.prdId, &rate); !rated) return rated;
        QString prdExt1;
        if (form_ == CarryForm::Update) {
            // Worked out separately from rate, which may be of another kind or come from the
            // opening stock. With no purchase line, net is 0 and is written as twelve zeros.
            const double net = rates_.netPurchaseRate(product.prdId, &read);
            if (!read) return read;
            prdExt1 = CarriedRatesText(net, LatestPurchaseSalesRate(product.prdId), found.prdExt1);
        }
        return rows_.set(found, product.prdId, product.unitId, qty, rate, prdExt1);
    }

  private:
    CarryForm form_;
    CarryRates rates_;
    OpeningStock rows_;
};

// Drops needless decimals and pads to a fixed width: 12.5 goes "12.50", "12.5", "0000000012.5".
QString ShortRateText(double rate) {
    QString text = core::FmtAmt(ToPaise(rate), 2);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    // The point has stopped the loop above, which protects the zeros of the whole part: "100.00"
    // becomes "100." and then "100", not "1".
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    // Text already longer than 12 characters is returned uncut, as rightJustified does not
    // truncate by default.
    return text.rightJustified(12, QLatin1Char('0'));
}

}  // namespace

// The outcome starts as NotGenerated and changes only when something else is known, so finding no
// row needs no assignment. With FileMissing, oldId and dbName are already filled in and can be
// used in a message; path stays empty.
NextYear FindNextYear(qint16 newId, const QDate& yrEnd) {
    NextYear next;
    next.firstDate = yrEnd.addDays(1);
    QSqlQuery query;
    next.error = db::select(db::cnSys,
                            QStringLiteral("Select OldId, DbName from OldMst where NewId = ? And "
                                           "substr(OldFrDt, 1, 10) = ? order by OldId desc"),
                            {newId, platform::vb::StoredDate(next.firstDate)}, &query);
    if (!next.error) {
        next.outcome = NextYear::ReadFailed;
        return next;
    }
    if (!query.next()) return next;
    next.oldId = static_cast<qint16>(NumVal(query.value(0)));
    next.dbName = TextVal(query.value(1));
    // An empty name is tested by itself, since joined to the program folder it would give the
    // folder and not a database file.
    if (next.dbName.trimmed().isEmpty() || !YearFileExists(next.dbName)) {
        next.outcome = NextYear::FileMissing;
        return next;
    }
    next.path = platform::files::resolveCase(platform::files::inProgramFolder(next.dbName));
    next.outcome = NextYear::Found;
    return next;
}

db::Result CarryAccountBalances(CarryForm form, const NextYear& next,
                                const CarryProgress& progress) {
    QVector<CarriedAccount> accounts;
    // The list is complete before the next year's database is opened, so a failed read costs no
    // transaction there.
    if (db::Result read = ReadCarriedAccounts(ctx().intNewId, &accounts); !read) return read;
    NextYearFile file(next);
    if (db::Result begun = file.begun(); !begun) return begun;
    OpeningBalances rows(file.name(), next);
    if (db::Result read = rows.readKeys(); !read) return read;
    core::ProgressSteps steps(progress, static_cast<int>(accounts.size()));
    for (const CarriedAccount& account : accounts) {
        // Returning here destroys file without a commit, which takes back the accounts already
        // written.
        if (db::Result carried = CarryAccount(form, account, rows); !carried) return carried;
        steps.Step();
    }
    // Reached also with an empty list, when it commits a transaction without writes.
    return file.commit();
}

db::Result CarryProductStock(CarryForm form, CarryRate rate, const NextYear& next,
                             const CarryProgress& progress, const CarryStepFailure& stepFailed) {
    QVector<CarriedProduct> products;
    if (db::Result read = ReadCarriedProducts(form, ctx().intNewId, &products); !read) return read;
    NextYearFile file(next);
    if (db::Result begun = file.begun(); !begun) return begun;
    StockCarry stock(form, rate, file.name(), next);
    if (db::Result read = stock.readKeys(); !read) return read;
    core::ProgressSteps steps(progress, static_cast<int>(products.size()));
    for (const CarriedProduct& product : products) {
        if (db::Result carried = stock.carry(product); !carried) {
            // The generation gives up at the first failure. The update keeps the transaction, so
            // products already written stay in it, and it goes on even when no stepFailed was
            // given.
            if (form == CarryForm::Generation) return carried;
            if (stepFailed) stepFailed(carried.error());
        }
        // A failed product counts as a step too, so the progress still reaches the total.
        steps.Step();
    }
    return file.commit();
}

// All percentages apply to the same gross and do not build on each other. For 10 units at 100 with
// disc1Val 50, gross is 950; a discRate of 10 takes off 95 and an sTaxRate of 5 adds 47.50, giving
// 902.50, or 90.25 a unit. The result is not rounded.
double RevisedPurchaseRate(const core::DocLine& line) {
    if (line.qty == 0) return 0;
    const double gross = line.rate * line.qty - line.disc1Val - line.disc2Val;
    const double net = gross - gross * line.discRate / 100 + gross * line.sTaxRate / 100 +
                       gross * line.totRate / 100 + gross * line.addOthRate / 100 -
                       gross * line.lessOthRate / 100;
    return net / line.qty;
}

// The two rates fill the first 24 characters, which is why former is read from index 24. Rates of
// 12.5 and 15 give "0000000012.5000000000015". A former text of 24 characters or fewer adds
// nothing.
QString CarriedRatesText(double netRate, double salesRate, const QString& former) {
    return ShortRateText(netRate) + ShortRateText(salesRate) + former.mid(24);
}

}  // namespace login
