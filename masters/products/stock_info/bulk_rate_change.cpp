/*
 * Puts new MRP, sale-rate and tax values on the general rate rows of a company's products, at one
 * effective date. RunRateChange opens the transaction, reads the product ids and gives them one by
 * one to a RateChanger, whose statements are prepared once and reused. For each kind of change the
 * RateChanger looks for a row with the old value, then updates the general row of the day or
 * inserts one built from the row in force. Its start must come before the first changeProduct,
 * since it reports a failed prepare and sets the key counter. Errors travel up as db::Result, and
 * nothing is committed until the last product is done.
 */
#include "masters/products/stock_info/bulk_rate_change.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <array>

#include "core/document_rates.h"
#include "core/typed_numbers.h"
#include "platform/vb_format.h"

namespace stock_info {

namespace db = platform::db;

// The test is on text, not on value: "0" counts as filled in, so old "0" and new "5" changes rows
// whose MRP is 0, while a blank on either side switches the change off.
bool ChangesMrp(const RateChange& c) {
    return !c.mrpOld.isEmpty() && !c.mrpNew.isEmpty();
}
bool ChangesSalRate(const RateChange& c) {
    return !c.salOld.isEmpty() && !c.salNew.isEmpty();
}
bool ChangesTax(const RateChange& c) {
    return !c.taxOld.isEmpty() && !c.taxNew.isEmpty();
}

double NewValueOf(const QString& text) {
    return core::ReadTypedNumber(text).value;
}

// A tax per cent without its tax type would be written under no type, where
// no tax lookup finds it.
QString RefusalOf(const RateChange& c) {
    // The type matters only when both tax boxes are filled; an MRP or sale-rate change passes with
    // taxType 0.
    if (ChangesTax(c) && c.taxType <= 0) return QStringLiteral("Please select the tax type.");
    return {};
}

namespace {

// The rate columns a new general row takes over from the row in force;
// WSMethod is the one text among them.
constexpr std::array<const char*, 21> kCarriedColumns = {
    "PurRate",   "SalRate",   "MRP",       "DiscRate",  "DiscVal", "MarkRate", "MarkVal",
    "TaxType",   "TaxRate",   "RateA",     "RateB",     "RateC",   "RateD",    "RateE",
    "DiscRateA", "DiscRateB", "DiscRateC", "DiscRateD", "WSQty",   "WSMethod", "WSRate"};
// Counted from 0 in kCarriedColumns, as are kCarriedIndexOf and kTaxTypeIndex. Adding or moving a
// column there means these must move too, or a value lands in the wrong column.
constexpr int kWSMethod = 19;

// The three kinds of change, in the order they run for a product.
enum Kind { kMrp, kSalRate, kTax, kKinds };

// The column each kind replaces, and its place among the carried columns.
constexpr std::array<const char*, kKinds> kColumnOf = {"MRP", "SalRate", "TaxRate"};
// Indexed by Kind: kTax is 2, which gives 8, the place of TaxRate.
constexpr std::array<int, kKinds> kCarriedIndexOf = {2, 1, 8};
constexpr int kTaxTypeIndex = 7;

// The same list builds the select of the row in force and the insert, so a value read at position
// i is written back to the same column.
QString carriedList() {
    QStringList names;
    for (const char* name : kCarriedColumns) names << QLatin1String(name);
    return names.join(QStringLiteral(", "));
}

// Holds the prepared statements, the day bounds and the next row key for one run over all
// products.
class RateChanger {
  public:
    RateChanger(const RateChange& change, qint16 newId, qint16 userId)
        : change_(change), newId_(newId), userId_(userId) {
        // effDay_ and dayAfter_ bound the effective date as a half-open range: for 1 April a row
        // matches from 1 April up to, but not including, 2 April, so a time of day in RateDate
        // does no harm.
        effDay_ = platform::vb::StoredDate(change.effectiveDate);
        dayAfter_ = core::StoredDayAfter(change.effectiveDate);
        // A column name cannot be a bound value, so it goes into the SQL text, which makes one
        // statement per kind; the values themselves stay placeholders.
        for (int kind : {kMrp, kSalRate}) {
            qualifies_[kind] = prepare(QStringLiteral("Select RateDate from PrtyWRate where "
                                                      "RateDate < ? and %1 = ? and PrdId = ? "
                                                      "limit 1")
                                           .arg(QLatin1String(kColumnOf[kind])));
        }
        // A tax rate counts as the old value only together with the chosen type: 5 under type 1
        // does not qualify a change of type 2.
        qualifies_[kTax] =
            prepare(QStringLiteral("Select RateDate from PrtyWRate where RateDate < ? and "
                                   "TaxType = ? and TaxRate = ? and PrdId = ? limit 1"));
        for (int kind = 0; kind < kKinds; ++kind)
            update_[kind] =
                prepare(QStringLiteral("Update PrtyWRate set %1 = ? where PrtyWRateId = ?")
                            .arg(QLatin1String(kColumnOf[kind])));
        // RateType '1' is the general row. Should a product have several on the day, the lowest id
        // is taken.
        target_ = prepare(QStringLiteral(
            "Select PrtyWRateId from PrtyWRate where NewId = ? and RateDate >= ? and RateDate < ? "
            "and PrdId = ? and RateType = '1' order by PrtyWRateId limit 1"));
        // The latest date wins, and within one date the highest id.
        inForce_ = prepare(QStringLiteral("Select %1 from PrtyWRate where PrdId = ? and "
                                          "RateType = '1' and NewId = ? and RateDate < ? "
                                          "order by RateDate desc, PrtyWRateId desc limit 1")
                               .arg(carriedList()));
        // One placeholder per carried column. They follow the seven placeholders of the fixed
        // part, which addGeneralRow fills in the same order.
        const QStringList marks(int(kCarriedColumns.size()), QStringLiteral("?"));
        add_ = prepare(QStringLiteral("Insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, "
                                      "RateDate, ActId, UserId, DefType, MOut, WID, EDT, MDT, "
                                      "LocIdD, LocIdS, LocId, %1) values (?, ?, ?, '1', ?, 0, ?, "
                                      "'1', 0, 0, ?, ?, 0, 0, 0, %2)")
                           .arg(carriedList(), marks.join(QStringLiteral(", "))));
    }

    // Gives back the first prepare failure, if there was one, before anything runs.
    db::Result start() {
        if (!ready_) return ready_;
        QSqlQuery max;
        if (auto read = db::select(
                db::cnMst, QStringLiteral("Select max(PrtyWRateId) from PrtyWRate"), {}, &max);
            !read)
            return read;
        // max() over an empty table yields one NULL row, read as 0, so the first row added gets
        // key 1.
        nextKey_ = max.next() ? max.value(0).toLongLong() : 0;
        return {};
    }

    // The three changes in turn, so that a row the MRP change adds is the
    // row the sale-rate and tax changes then change.
    db::Result changeProduct(qint32 prdId) {
        using platform::vb::Val;
        if (ChangesMrp(change_))
            if (auto done = replace(prdId, kMrp, Val(change_.mrpOld), NewValueOf(change_.mrpNew));
                !done)
                return done;
        if (ChangesSalRate(change_))
            if (auto done =
                    replace(prdId, kSalRate, Val(change_.salOld), NewValueOf(change_.salNew));
                !done)
                return done;
        if (ChangesTax(change_))
            return replace(prdId, kTax, Val(change_.taxOld), NewValueOf(change_.taxNew));
        return {};
    }

  private:
    // Only the first failure is kept in ready_; later prepares still run but cannot overwrite it.
    QSqlQuery prepare(const QString& sql) {
        QSqlQuery query = db::prepare(db::cnMst, sql);
        if (ready_) ready_ = db::preparedResult(db::cnMst, query);
        query.setForwardOnly(true);
        return query;
    }

    // Whether any row of the product, of either kind and any party, dated
    // on or before the effective date carried the old value.
    db::Result qualifies(qint32 prdId, int kind, double oldValue, bool* found) {
        // The values follow the placeholder order of each kind's statement; tax has the type as an
        // extra one.
        const QVariantList values = kind == kTax
                                        ? QVariantList{dayAfter_, change_.taxType, oldValue, prdId}
                                        : QVariantList{dayAfter_, oldValue, prdId};
        QSqlQuery& query = qualifies_[kind];
        if (auto run = db::exec(query, values); !run) return run;
        *found = query.next();
        // Releases the result so that the statement can be run again for the next product.
        query.finish();
        return {};
    }

    // Makes one kind of change for one product: test for the old value, then update or add.
    db::Result replace(qint32 prdId, int kind, double oldValue, double newValue) {
        bool found = false;
        // When only found is false, run is a success, so a product without the old value is passed
        // over and the loop goes on.
        if (auto run = qualifies(prdId, kind, oldValue, &found); !run || !found) return run;
        if (auto run = db::exec(target_, {newId_, effDay_, dayAfter_, prdId}); !run) return run;
        const bool hasTarget = target_.next();
        // The id is copied out before finish() discards the row.
        const qint64 targetId = hasTarget ? target_.value(0).toLongLong() : 0;
        target_.finish();
        if (hasTarget) return db::exec(update_[kind], {newValue, targetId});
        return addGeneralRow(prdId, kind, newValue);
    }

    db::Result addGeneralRow(qint32 prdId, int kind, double newValue) {
        QVariantList carried;
        if (auto read = rowInForce(prdId, &carried); !read) return read;
        // Overwrites the one carried value that changes: with SalRate 90 and MRP 100 in force and
        // a new MRP of 120, the added row holds 90 and 120.
        carried[kCarriedIndexOf[kind]] = newValue;
        // The carried row may hold another tax type, so the type is written along with its rate.
        if (kind == kTax) carried[kTaxTypeIndex] = change_.taxType;
        // The counter goes up before use, so each added row takes the next key after the highest
        // one read by start.
        QVariantList values{++nextKey_, newId_, prdId, effDay_, userId_, effDay_, effDay_};
        values += carried;
        return db::exec(add_, values);
    }

    // The rates of the general row in force on the effective date; zeros
    // (and wholesale method "0") when the product has none.
    db::Result rowInForce(qint32 prdId, QVariantList* carried) {
        if (auto run = db::exec(inForce_, {prdId, newId_, dayAfter_}); !run) return run;
        const bool found = inForce_.next();
        // A NULL column inside a row that was found is turned into its zero as well, so the insert
        // binds no NULL among the rates.
        for (int i = 0; i < int(kCarriedColumns.size()); ++i) {
            const QVariant value = found ? inForce_.value(i) : QVariant();
            if (!value.isNull())
                carried->append(value);
            else
                carried->append(i == kWSMethod ? QVariant(QStringLiteral("0")) : QVariant(0.0));
        }
        inForce_.finish();
        return {};
    }

    // A reference, not a copy: the RateChange must outlive this object.
    const RateChange& change_;
    qint16 newId_;
    qint16 userId_;
    QString effDay_, dayAfter_;
    db::Result ready_;
    std::array<QSqlQuery, kKinds> qualifies_, update_;
    QSqlQuery target_, inForce_, add_;
    qint64 nextKey_ = 0;
};

// The ids are collected into a vector first, so this query is closed before the rate rows are
// written.
db::Result readProducts(qint16 newId, QVector<qint32>* products) {
    QSqlQuery query;
    if (auto read = db::select(db::cnMst,
                               QStringLiteral("Select PrdId from PrdMst where NewId = ? "
                                              "order by PrdId"),
                               {newId}, &query);
        !read)
        return read;
    while (query.next()) products->append(query.value(0).toInt());
    return {};
}

}  // namespace

db::Result RunRateChange(const RateChange& change, qint16 newId, qint16 userId,
                         const ProductProgress& progress) {
    db::Transaction transaction(db::cnMst);
    // Each return before commit() leaves the transaction uncommitted, so rows already written for
    // earlier products do not stay.
    if (!transaction.begun()) return transaction.begun();
    QVector<qint32> products;
    if (auto read = readProducts(newId, &products); !read) return read;
    const int total = int(products.size());
    // The callback may be empty, and calling an empty std::function throws, hence the test here
    // and in the loop.
    if (progress) progress(0, total);
    RateChanger changer(change, newId, userId);
    if (auto started = changer.start(); !started) return started;
    for (int i = 0; i < total; ++i) {
        if (auto changed = changer.changeProduct(products[i]); !changed) return changed;
        if (progress) progress(i + 1, total);
    }
    return transaction.commit();
}

}  // namespace stock_info
