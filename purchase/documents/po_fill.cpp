/*
 * Fills purchase order lines with stock, quantity and prices. A single line is priced by separate
 * look-ups for its product, while a generated order first loads stocks and prices for all products
 * into hashes and then prices its lines from memory. Both paths set the cells in the same sequence
 * and must follow the same rules, or a product would be priced differently depending on how it got
 * onto the order. Failures are collected so that the first one is reported.
 */
#include "purchase/documents/po_fill.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <QVariantList>
#include <vector>

#include "core/context.h"
#include "core/document_rates.h"
#include "core/rate_lookups.h"
#include "core/stock_engine.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"

namespace purchase::documents::po {

namespace db = platform::db;

namespace {

const QString kFillMst = QLatin1String(db::cnMst);
const QString kFillYear = QLatin1String(db::cnYear);
const QString kPurchases = QStringLiteral("134");

// Keeps the first failure: a later one does not replace it, and a null target is allowed.
void keepFailure(db::Result* to, const db::Result& r) {
    if (to && to->ok() && !r) *to = r;
}

// Gives 5 April 2024 as 20240405, the form the queries get from RateDate by taking ten characters
// and removing the dashes, so comparing text compares dates.
QString dayKey(const QDate& date) {
    return date.toString(QStringLiteral("yyyyMMdd"));
}

// Tells a stored MRP of 0 from a missing row through *found; the return value is 0 in both cases.
double lastMrp(const QString& sql, const QVariantList& values, bool* found, db::Result* result) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(kFillMst, sql, values, &row);
    keepFailure(result, read);
    *found = read && !row.isEmpty();
    return *found ? row.first().toDouble() : 0;
}

struct ProductRow {
    QString code, name;
    double minLevel = 0, reOrder = 0;
    qint32 unitId = 0;
};

// The rate, MRP, amount and sale rate of a line whose product and quantity
// are set.
db::Result priceLine(PoLine& l, qint32 prdId, qint32 partyId, const QDate& date) {
    const core::WorkingContext& c = core::ctx();
    db::Result r;
    // The look-ups share r, whose failure is returned at the end, while the line is still filled
    // with whatever they gave.
    l.setMoney(cRate, core::GetLastDocRate(kFillYear, c.intNewId, c.intOldId, kPurchases, prdId,
                                           date, &r));
    l.setMoney(cAmount, l.num(cRate) * l.num(cQty));
    l.setMoney(cMRP, GetPrtyMRP(date, prdId, partyId, &r));
    // ComputeLine and ApplySaleRate work on the line itself, so the rate, amount and MRP go into
    // its cells before the first call, and the mark-up before the second.
    ComputeLine(l, LineStep::DiscVal);
    l.cells[cRateType] = kMarkUp;
    l.setMoney(cMarkRate, core::GetPrtyRate(kFillMst, c.intNewId, prdId, partyId, date, 1, &r));
    ApplySaleRate(l);
    return r;
}

// The figures "Generate P.O." prices its lines with, read for every product
// at once: the same rows the single-line look-ups take, the latest winning.
struct Prices {
    // Each hash is keyed by PrdId. The two party hashes stay empty when the order has no party,
    // which makes partyFirst fall back to the general ones.
    QHash<qint32, double> lastRate, partyMrp, generalMrp, partyMark, anyMark;
};

// Rows (product, value) in ascending order of their dates: the last row of
// a product is its latest.
db::Result readLatest(const QString& cn, const QString& sql, const QVariantList& values,
                      QHash<qint32, double>* into) {
    // Inserting an existing key replaces its value, so the ascending order is what makes the
    // latest row win; sorting the other way would keep the oldest.
    QSqlQuery q;
    const db::Result read = db::select(cn, sql, values, &q);
    while (read && q.next()) into->insert(q.value(0).toInt(), q.value(1).toDouble());
    return read;
}

// Fills the hashes with up to five queries, however many products there are, and stops at the
// first failure.
db::Result readPrices(qint32 partyId, const QDate& date, Prices* p) {
    const core::WorkingContext& c = core::ctx();
    // Two forms of the same limit: dayAfter is compared with "<" and day with "<=".
    const QString dayAfter = core::StoredDayAfter(date);
    const QString day = dayKey(date);
    // The 134 in this text is the document id that priceLine passes as kPurchases; changing one
    // without the other would make generated and single lines take their rates from different
    // documents.
    db::Result r = readLatest(
        kFillYear,
        QStringLiteral("Select d.PrdId, d.Rate from SPDet d inner join SP s on s.SPId = d.SPId "
                       "where s.NewId = ? and s.OldId = ? and s.DocDate < ? and s.DocId in "
                       "(134) order by s.DocDate, s.SPId, d.SPDetId"),
        {c.intNewId, c.intOldId, dayAfter}, &p->lastRate);
    // %1 is filled with nothing for the general rows (RateType 1) or with an ActId condition for
    // the party's own (RateType 2). The added "?" comes last in the text, so partyId is bound
    // last.
    const QString mrp = QStringLiteral(
        "Select PrdId, MRP from PrtyWRate where RateType = ? and "
        "replace(substr(RateDate, 1, 10), '-', '') <= ?%1 order by RateDate, PrtyWRateId");
    if (r) r = readLatest(kFillMst, mrp.arg(QString()), {QStringLiteral("1"), day}, &p->generalMrp);
    const QString mark = QStringLiteral(
        "Select PrdId, MarkRate from PrtyWRate where NewId = ? and RateDate < ?%1 "
        "order by RateDate, PrtyWRateId");
    // With no condition on ActId or RateType, this takes the latest mark-up of a product from
    // whichever rate row holds it.
    if (r) r = readLatest(kFillMst, mark.arg(QString()), {c.intNewId, dayAfter}, &p->anyMark);
    // Without a party the general figures are enough.
    if (!r || partyId <= 0) return r;
    r = readLatest(kFillMst, mrp.arg(QStringLiteral(" and ActId = ?")),
                   {QStringLiteral("2"), day, partyId}, &p->partyMrp);
    if (r)
        r = readLatest(kFillMst, mark.arg(QStringLiteral(" and ActId = ?")),
                       {c.intNewId, dayAfter, partyId}, &p->partyMark);
    return r;
}

double partyFirst(const QHash<qint32, double>& party, const QHash<qint32, double>& general,
                  qint32 prdId) {
    // Tests for presence, not for a value above zero: a party row holding 0 still wins over a
    // general row holding 50.
    const auto own = party.constFind(prdId);
    return own != party.cend() ? *own : general.value(prdId, 0);
}

// Does from memory what priceLine does with look-ups; a change to the sequence of steps in one
// belongs in the other too.
void priceFrom(PoLine& l, qint32 prdId, const Prices& p) {
    l.setMoney(cRate, p.lastRate.value(prdId, 0));
    l.setMoney(cAmount, l.num(cRate) * l.num(cQty));
    l.setMoney(cMRP, partyFirst(p.partyMrp, p.generalMrp, prdId));
    ComputeLine(l, LineStep::DiscVal);
    l.cells[cRateType] = kMarkUp;
    l.setMoney(cMarkRate, partyFirst(p.partyMark, p.anyMark, prdId));
    ApplySaleRate(l);
}

}  // namespace

// Tries the party's rows first and goes on to the general ones when no row was found; a party row
// with an MRP of 0 ends the search. If the party read fails, the general read still runs and the
// failure stays in result.
double GetPrtyMRP(const QDate& date, qint32 prdId, qint32 partyId, db::Result* result) {
    bool found = false;
    if (partyId > 0) {
        const double mrp = lastMrp(
            QStringLiteral("Select MRP from PrtyWRate where RateType = '2' and PrdId = ? and "
                           "replace(substr(RateDate, 1, 10), '-', '') <= ? and ActId = ? "
                           "order by RateDate desc, PrtyWRateId desc limit 1"),
            {prdId, dayKey(date), partyId}, &found, result);
        if (found) return mrp;
    }
    return lastMrp(QStringLiteral("Select MRP from PrtyWRate where RateType = '1' and PrdId = ? "
                                  "and replace(substr(RateDate, 1, 10), '-', '') <= ? "
                                  "order by RateDate desc, PrtyWRateId desc limit 1"),
                   {prdId, dayKey(date)}, &found, result);
}

db::Result FillOrderLine(PoLine& l, qint32 prdId, qint32 partyId, const QDate& date) {
    const core::WorkingContext& c = core::ctx();
    QVariantList row;
    db::Result r = db::selectFirstRow(
        kFillMst,
        QStringLiteral(
            "Select PrdCode, PrdName, PrdMinLevel, PrdReOrd from PrdMst where PrdId = ?"),
        {prdId}, &row);
    // For an unknown product this returns success and leaves the line untouched, because no cell
    // has been written yet.
    if (!r || row.isEmpty()) return r;
    const double stock = core::GetPrdStk(date, date, prdId, kFillYear, QStringLiteral("Cl"),
                                         c.intNewId, c.intOldId, &r);
    l.cells[cPrdId] = QString::number(prdId);
    l.cells[cBalStk] = QString::number(stock, 'g', 15);
    l.cells[cCode] = row[0].toString();
    l.cells[cName] = row[1].toString();
    PutStockLevels(l, stock, row[2].toDouble(), row[3].toDouble());
    // A unit left from the product that was on the line before must not stay with the new one.
    l.cells[cUnit].clear();
    l.cells[cUnitId].clear();
    // Pricing comes last because the amount multiplies the rate by the quantity already in the
    // line. A failed stock read does not stop it, but remains the failure that is returned.
    keepFailure(&r, priceLine(l, prdId, partyId, date));
    return r;
}

bool HasPrdSource(qint32 actId, db::Result* result) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(
        kFillMst, QStringLiteral("Select PrdSourceId from PrdSource where ActId = ? limit 1"),
        {actId}, &row);
    keepFailure(result, read);
    // A failed read also answers false, so callers that must tell the two apart need result.
    return read && !row.isEmpty() && row.first().toLongLong() > 0;
}

// Serves callers that test many accounts: one query fills the set, where HasPrdSource would run
// one per account.
QSet<qint32> PartiesWithSources(db::Result* result) {
    QSet<qint32> parties;
    QSqlQuery q;
    const db::Result read = db::select(
        kFillMst, QStringLiteral("Select distinct ActId from PrdSource where PrdSourceId > 0"), {},
        &q);
    keepFailure(result, read);
    while (read && q.next()) parties.insert(q.value(0).toInt());
    return parties;
}

db::Result GenerateOrderLines(qint32 partyId, const QDate& date, QList<PoLine>* lines,
                              const core::RowProgress& progress) {
    const core::WorkingContext& c = core::ctx();
    lines->clear();
    QHash<qint32, double> stocks;
    // Stocks are read first and in one go; on failure the list is returned empty.
    if (db::Result r = core::GetPrdStks(date, kFillYear, c.intNewId, c.intOldId, &stocks); !r)
        return r;
    QSqlQuery q;
    const db::Result read =
        partyId > 0
            ? db::select(kFillMst,
                         QStringLiteral(
                             "Select distinct PrdMst.PrdId, PrdCode, PrdName, PrdMinLevel, "
                             "PrdReOrd, PrdUnit1Id, UnitMst.UnitsName from PrdMst join PrdSource "
                             "on PrdSource.PrdId = PrdMst.PrdId left join UnitMst on "
                             "UnitMst.UnitId = PrdMst.PrdUnit1Id where PrdMst.NewId = ? and "
                             "PrdSource.ActId = ? order by PrdName"),
                         {c.intNewId, partyId}, &q)
            : db::select(kFillMst,
                         QStringLiteral("Select PrdId, PrdCode, PrdName, PrdMinLevel, PrdReOrd, "
                                        "PrdUnit1Id, UnitMst.UnitsName from PrdMst left join "
                                        "UnitMst on UnitMst.UnitId = PrdMst.PrdUnit1Id where "
                                        "PrdMst.NewId = ? order by PrdName"),
                         {c.intNewId}, &q);
    if (!read) return read;
    Prices prices;
    if (db::Result r = readPrices(partyId, date, &prices); !r) return r;
    // The records are copied out first because the progress needs their number before the first
    // step.
    std::vector<QSqlRecord> candidates;
    while (q.next()) candidates.push_back(q.record());
    core::ProgressSteps steps(progress, int(candidates.size()));
    for (const QSqlRecord& candidate : candidates) {
        steps.Step();
        const qint32 prdId = candidate.value(0).toInt();
        // A product without a stock entry counts as 0, and a null minimum also reads as 0, so such
        // a product is proposed.
        const double stock = stocks.value(prdId, 0);
        const double minLevel = candidate.value(3).toDouble();
        // Stock equal to the minimum is still proposed.
        if (stock > minLevel) continue;
        PoLine l;
        l.cells[cSr] = QString::number(lines->size() + 1);
        l.cells[cPrdId] = QString::number(prdId);
        l.cells[cCode] = candidate.value(1).toString();
        l.cells[cName] = candidate.value(2).toString();
        PutStockLevels(l, stock, minLevel, candidate.value(4).toDouble());
        // With re-order 20, minimum 10 and stock 4 this gives 26; a stock of -3 gives 33. It is
        // set after PutStockLevels so that this quantity stands, and before priceFrom, which needs
        // it for the amount.
        l.cells[cQty] = QString::number(candidate.value(4).toDouble() + minLevel - stock, 'g', 15);
        l.cells[cUnitId] = QString::number(candidate.value(5).toInt());
        l.cells[cUnit] = candidate.value(6).toString();
        priceFrom(l, prdId, prices);
        *lines << l;
    }
    return {};
}

db::Result LinesOfProducts(const QList<QPair<qint32, double>>& products, QList<PoLine>* lines) {
    lines->clear();
    db::Result r;
    for (const auto& [prdId, qty] : products) {
        QVariantList row;
        keepFailure(
            &r, db::selectFirstRow(
                    kFillMst, QStringLiteral("Select PrdCode, PrdName from PrdMst where PrdId = ?"),
                    {prdId}, &row));
        PoLine l;
        l.cells[cSr] = QString::number(lines->size() + 1);
        // A product that can't be read still gets its line, with code and name blank, so the
        // result has one line per pair handed in.
        if (!row.isEmpty()) {
            l.cells[cCode] = row[0].toString();
            l.cells[cName] = row[1].toString();
        }
        l.cells[cQty] = QString::number(qty, 'g', 15);
        l.cells[cPrdId] = QString::number(prdId);
        *lines << l;
    }
    return r;
}

}  // namespace purchase::documents::po
