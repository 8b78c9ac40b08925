/*
 * Works out discounts, points and customer figures for a bill by reading scheme, product, contact
 * and posting tables. The scheme routines take the schemes active on the bill date, find the rows
 * or slabs that match, and add them into a running total. DiscountStep does the adding for the
 * three discount routines, while GroupsOf and FirstItemRow find the level at which a scheme covers
 * a product. Each public routine hands its read status to the caller through db::passOn and,
 * GetCustSales apart, returns zero instead of a partial total when a read it checks has failed.
 */
#include "schemes/scheme_lookups.h"

#include <QSqlQuery>
#include <QVariantList>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/statement_cache.h"
#include "schemes/scheme_tables.h"

namespace schemes {

namespace db = platform::db;

namespace {

// The discount step of every row that counts: a percentage row
// first, else a value row; with a positive amount the rate is the effective
// percentage of the whole value, with an amount of 0 the sum of the
// percentages met.
void DiscountStep(double amount, double discRate, double discVal, DiscountPair* d) {
    // For an amount of 1000, a 10% row gives value 100 and rate 10; a value row of 50 after it
    // makes value 150 and rate 15. The rate is recomputed from the accumulated value each time. A
    // row with both figures set counts as a percentage row and its value is ignored.
    if (discRate > 0) {
        d->value += amount * discRate / 100;
        if (amount > 0)
            d->rate = 100 * d->value / amount;
        else
            d->rate += discRate;
    } else if (discVal > 0) {
        d->value += discVal;
        // With an amount of 0 the rate stays as it was, since there is nothing to express the
        // fixed value as a percentage of.
        if (amount > 0) d->rate = 100 * d->value / amount;
    }
}

// The product's sub group G and main group M, read through GetScalar on the
// masters connection (a missing row reads 0).
struct Groups {
    qint32 subGroup = 0;
    qint32 mainGroup = 0;
};

Groups GroupsOf(const QString& cnMst, qint32 prdId) {
    Groups g;
    g.subGroup = static_cast<qint32>(core::NumVal(core::GetScalar(
        cnMst, QStringLiteral("Select PrdGrpId from PrdMst where PrdId = ?"), {prdId})));
    // Keyed by the sub group just read, so this read has to come second.
    g.mainGroup = static_cast<qint32>(core::NumVal(core::GetScalar(
        cnMst, QStringLiteral("Select PrdGrpMnId from PrdGrpMst where PrdGrpId = ?"),
        {g.subGroup})));
    return g;
}

// A scheme's first row (SchmDiscId order, the order written) at the product
// level, else the sub group, else the main group; false when it has none.
struct ItemRow {
    double discRate = 0, discVal = 0, purQty = 0;
};

// Success with *found false means that the scheme does not cover the product; *row is then
// untouched. The order of the array is the precedence, and the first level with a row ends the
// search even if that row's figures are zero.
db::Result FirstItemRow(qint32 schmId, qint32 prdId, const Groups& g, ItemRow* row, bool* found) {
    static const QString sql = QStringLiteral(
        "Select DiscRate, DiscVal, PurQty from SchmDisc where SchmId = ? And PrdType = ? And "
        "TypeId = ? Order by SchmDiscId limit 1");
    *found = false;
    const std::pair<const char*, qint32> levels[] = {
        {kLevelProduct, prdId}, {kLevelSubGroup, g.subGroup}, {kLevelMainGroup, g.mainGroup}};
    for (const auto& [level, typeId] : levels) {
        QVariantList values;
        // The per-scheme rows always come from cnSet, whatever connection
        // was handed.
        const db::Result read = db::selectFirstRow(
            QLatin1String(db::cnSet), sql, {schmId, QString::fromLatin1(level), typeId}, &values);
        if (!read) return read;
        if (!values.isEmpty()) {
            row->discRate = core::NumVal(values[0]);
            row->discVal = core::NumVal(values[1]);
            row->purQty = core::NumVal(values[2]);
            *found = true;
            return {};
        }
    }
    return {};
}

}  // namespace

DiscountPair GetSchemeDiscount(const QString& cnMst, const QString& cnSetting, const QDate& date,
                               qint32 prdId, double amount, db::Result* result) {
    const core::WorkingContext& c = core::ctx();
    // One text serves all three levels. The placeholders of ActiveSchemeCondition come before
    // PrdType and TypeId, so the values are bound as the active list followed by the level.
    const QString sql =
        QStringLiteral(
            "Select SchmDisc.DiscRate, SchmDisc.DiscVal from SchmMst, SchmDisc where "
            "SchmMst.SchmId = SchmDisc.SchmId And ") +
        ActiveSchemeCondition() +
        QStringLiteral(" And PrdType = ? And TypeId = ? Order by SchmMst.SchmId, SchmDiscId");
    const QVariantList active = ActiveSchemeValues(c.intNewId, c.intOldId, 1, 1, date);

    // The rows of one level of every active scheme; true when there were any.
    DiscountPair d;
    // Adds into the shared d. *any reports that rows exist, not that they gave a discount: a row
    // with zero rate and value still keeps the search from going on to the groups.
    auto level = [&](const char* prdType, qint32 typeId, bool* any) -> db::Result {
        QSqlQuery q;
        const db::Result read = db::select(
            cnSetting, sql, active + QVariantList{QString::fromLatin1(prdType), typeId}, &q);
        if (!read) return read;
        *any = false;
        while (q.next()) {
            *any = true;
            DiscountStep(amount, core::NumVal(q.value(0)), core::NumVal(q.value(1)), &d);
        }
        return {};
    };

    bool any = false;
    db::Result read = level(kLevelProduct, prdId, &any);
    // Suppose one active scheme has a 10% product row and another only a 5% sub-group row. On 1000
    // this routine gives 100, because the product row ends the search for both schemes, while
    // GetSchemeDiscountBySchm gives 150.
    if (read && !any) {
        const Groups g = GroupsOf(cnMst, prdId);
        read = level(kLevelSubGroup, g.subGroup, &any);
        if (read && !any) read = level(kLevelMainGroup, g.mainGroup, &any);
    }
    db::passOn(result, read);
    return read ? d : DiscountPair{};
}

DiscountPair GetSchemeDiscountBySchm(const QString& cnMst, const QString& cnSetting,
                                     const QDate& date, qint32 prdId, double amount,
                                     db::Result* result) {
    db::Result read;
    const QList<ActiveScheme> active = ActiveSchemes(cnSetting, 1, 1, date, &read);
    DiscountPair d;
    if (read && !active.isEmpty()) {
        // The groups depend on the product alone, so they are read once before the loop, and not
        // at all when no scheme is active.
        const Groups g = GroupsOf(cnMst, prdId);
        for (const ActiveScheme& s : active) {
            ItemRow row;
            bool found = false;
            read = FirstItemRow(s.schmId, prdId, g, &row, &found);
            if (!read) break;
            if (found) DiscountStep(amount, row.discRate, row.discVal, &d);
        }
    }
    db::passOn(result, read);
    return read ? d : DiscountPair{};
}

DiscountPair GetSlabDiscount(const QString& cnSetting, const QDate& date, double amount,
                             db::Result* result) {
    db::Result read;
    const QList<ActiveScheme> active = ActiveSchemes(cnSetting, 1, 2, date, &read);
    DiscountPair d;
    for (const ActiveScheme& s : active) {
        if (!read) break;
        QVariantList row;
        // Both bounds are inclusive: with slabs 0 to 1000 and 1000 to 2000, an amount of 1000 fits
        // both and the lower SchmSlabId wins. The amount is bound twice, once for each bound.
        read = db::selectFirstRow(
            cnSetting,
            QStringLiteral("Select DiscRate, DiscVal from SchmSlab where SchmId = ? And FrVal <= ? "
                           "And (ToVal >= ? or ToVal = 0) Order by SchmSlabId limit 1"),
            {s.schmId, amount, amount}, &row);
        if (read && !row.isEmpty())
            DiscountStep(amount, core::NumVal(row[0]), core::NumVal(row[1]), &d);
    }
    db::passOn(result, read);
    return read ? d : DiscountPair{};
}

float GetLinePoints(const QString& cnMst, const QString& cnSetting, const QDate& date, qint32 prdId,
                    double qty, double amount, db::Result* result) {
    db::Result read;
    const QList<ActiveScheme> active = ActiveSchemes(cnSetting, 3, 1, date, &read);
    double points = 0;
    if (read && !active.isEmpty()) {
        const Groups g = GroupsOf(cnMst, prdId);
        for (const ActiveScheme& s : active) {
            ItemRow row;
            bool found = false;
            read = FirstItemRow(s.schmId, prdId, g, &row, &found);
            if (!read) break;
            if (!found) continue;
            // DiscRate holds points here, not a percentage. With DiscRate 2 and PurQty 10, 25
            // units earn 5 points; with PurQty 0 and DiscVal 100, an amount of 250 also earns 5.
            // Part steps count in proportion, and a row with neither divisor above 0 earns
            // nothing.
            if (row.purQty > 0)
                points += row.discRate * qty / row.purQty;
            else if (row.discVal > 0)
                points += row.discRate * amount / row.discVal;
        }
    }
    db::passOn(result, read);
    return read ? static_cast<float>(points) : 0.0f;
}

float GetBillPoints(const QString& cnSetting, const QDate& date, double amount,
                    db::Result* result) {
    db::Result read;
    const QList<ActiveScheme> active = ActiveSchemes(cnSetting, 3, 1, date, &read);
    double points = 0;
    // An amount of 1250 with SchmAmt 100 earns 12.5 points; the fraction is kept. SchmAmt is the
    // divisor, so 0 has to be skipped.
    for (const ActiveScheme& s : active)
        if (s.schmAmt > 0) points += amount / s.schmAmt;
    db::passOn(result, read);
    return read ? static_cast<float>(points) : 0.0f;
}

double GetPointsValue(const QString& cnSetting, const QDate& date, float points,
                      db::Result* result) {
    db::Result read;
    const QList<ActiveScheme> active = ActiveSchemes(cnSetting, 3, 1, date, &read);
    db::passOn(result, read);
    if (!read || active.isEmpty()) return 0;
    // The points arrive as one figure, so a single RedeemAmt is applied. Taking the last entry
    // makes the order of the ActiveSchemes list matter here.
    return static_cast<double>(points) * active.last().redeemAmt;
}

double GetCustSales(const QString& cnYear, qint32 cntId, db::Result* result) {
    const core::WorkingContext& c = core::ctx();
    const QVariantList values{c.intNewId, c.intOldId, cntId};
    // The footer and line sums need separate queries: joining SP to SPDet repeats the SP row for
    // each line, so a bill with three lines would count its footer figures three times.
    db::Result first, second;
    const double footer = core::NumVal(core::GetScalar(
        cnYear,
        QStringLiteral("Select Sum(-DiscVal+STaxVal+AddOthVal-LessOthVal+RoundUp) from SP where "
                       "NewId = ? And OldId = ? And DocId IN(135, 141) And CNTId = ?"),
        values, &first));
    const double lines = core::NumVal(core::GetScalar(
        cnYear,
        QStringLiteral("Select Sum((Rate*Qty)-Disc1Val-Disc2Val) from SP, SPDet where SP.NewId = ? "
                       "And SP.OldId = ? And SP.DocId IN(135, 141) And SP.CNTId = ? And "
                       "SPDet.SPId = SP.SPId"),
        values, &second));
    // The footer query's error comes first, else the status of the line query. The sum is returned
    // in either case, so a caller that needs a complete figure must check *result.
    db::passOn(result, first ? second : first);
    return footer + lines;
}

qint16 GetCustCategory(const QString& cnContacts, double amount, db::Result* result) {
    QVariantList row;
    // The descending sort puts the highest threshold reached first: with thresholds 0, 5000 and
    // 20000, an amount of 7000 picks the 5000 row.
    const db::Result read = db::selectFirstRow(
        cnContacts,
        QStringLiteral("Select CNTCatId from CNTCat where CNTCatAmt <= ? Order by CNTCatAmt Desc "
                       "limit 1"),
        {amount}, &row);
    db::passOn(result, read);
    if (!read || row.isEmpty()) return 0;
    return static_cast<qint16>(core::NumVal(row[0]));
}

// Goes from the bill to its MdlsDefM row, from there to EngnFrTrnId, and with that id to File1.
// Each step runs only if the one before found a row, so a break in the chain leaves amount empty
// and gives 0; *result separates a failed query from a bill without a posting.
double GetBillPostedAmt(const QString& cnYear, qint32 spId, db::Result* result) {
    QVariantList link, posting, amount;
    db::Result read = db::selectFirstRow(
        cnYear,
        QStringLiteral("Select MdlDefMId from MdlsDefM where MdlId = 2 And EngnId = 1 And "
                       "MdlFrTrnId = ?"),
        {spId}, &link);
    if (read && !link.isEmpty())
        read = db::selectFirstRow(
            cnYear, QStringLiteral("Select EngnFrTrnId from MdlsDefM where MdlDefMId = ?"),
            {link[0]}, &posting);
    if (read && !posting.isEmpty())
        read =
            db::selectFirstRow(cnYear, QStringLiteral("Select DocAmt from File1 where File1Id = ?"),
                               {posting[0]}, &amount);
    db::passOn(result, read);
    if (!read || amount.isEmpty()) return 0;
    return core::NumVal(amount[0]);
}

}  // namespace schemes
