/*
 * Gathers what a bill line shows for a product and writes it into the line's cells. The look-ups
 * collect stock, rate, discount or MRP, and tax into a BatchFill or MasterFill without touching
 * the line; the writers then turn that fill into cell texts. Both rate writers end in WriteTax,
 * which works out the amount from the cells, so quantity and rate must be in place before it runs.
 * A look-up goes on after a failed step and still returns its fill, with the failure reported
 * through the result.
 */
#include "sales/product_fill.h"

#include <QVariant>
#include <QVariantList>

#include "core/document_rates.h"
#include "core/formatting.h"
#include "core/product_lookups.h"
#include "core/query_helpers.h"
#include "core/rate_lookups.h"
#include "core/stock_engine.h"
#include "platform/statement_cache.h"
#include "sales/line_amount.h"
#include "sales/line_cells.h"

namespace sales {

namespace db = platform::db;

namespace {

// The first gates the rate-master choice in batchRate; the other two are the documents documentMRP
// searches, in that order.
constexpr int kCreditInvoice = 141;
constexpr int kPurchase = 134;
constexpr int kConversionOutput = 200;

QString amountText(double value) {
    return core::FmtAmt(value, 2);
}

double stockAt(qint32 prdId, const LineRequest& r, db::Result* result) {
    return core::GetPrdStk(r.date, r.date, prdId, QLatin1String(db::cnYear), QStringLiteral("Cl"),
                           r.newId, r.oldId, result);
}

// The rate of a batch line: the wholesale rate in rate type 2, else the sale
// rate; a credit invoice may take the rate master's instead.
double batchRate(const CodeBatch& batch, const LineRequest& r, db::Result* result) {
    // Rate type 3 takes the sale rate, like type 1.
    double rate = r.rateType == 2 ? batch.wsRate : batch.salRate;
    if (r.docId != kCreditInvoice) return rate;
    // Method "9" asks the rate master without a party, "A" with the bill's account; with another
    // method a credit invoice keeps the batch rate.
    if (r.rateMethod == QLatin1String("9"))
        rate = RateMasterSalRate(batch.prdId, r.newId, r.date, false, 0, result);
    else if (r.rateMethod == QLatin1String("A"))
        rate = RateMasterSalRate(batch.prdId, r.newId, r.date, true, r.actId, result);
    return rate;
}

// Gives an empty list both when no row matches and when the read fails. Only a failure is passed
// on, so a good read does not disturb an error already collected. Callers read columns with
// value(), which yields an invalid QVariant past the end instead of failing on an empty row.
QVariantList firstRow(const char* cn, const QString& sql, const QVariantList& values,
                      db::Result* result) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(QLatin1String(cn), sql, values, &row);
    if (!read) db::passOn(result, read);
    return row;
}

// The first MRP above 0 of the product's latest purchase line and latest
// conversion output, as a plain number; empty when neither has one.
QString documentMRP(qint32 prdId, const LineRequest& r) {
    // The order decides: a purchase MRP above 0 is returned before the conversion output is looked
    // at.
    for (int docId : {kPurchase, kConversionOutput}) {
        const double mrp =
            core::GetLastDocVal(QLatin1String(db::cnYear), prdId, static_cast<qint16>(docId),
                                r.newId, r.oldId, 1, 8, 0, QString());
        if (mrp > 0) return PlainNumber(mrp);
    }
    return {};
}

}  // namespace

BatchFill LookUpBatchFill(const CodeBatch& batch, const LineRequest& r, db::Result* result) {
    db::Result ok;
    BatchFill fill;
    fill.batch = batch;
    fill.stock = stockAt(batch.prdId, r, &ok);
    // Each step reports into its own result and is copied to ok only on failure, so a later
    // success cannot hide an earlier error; of several failures the last is kept.
    db::Result step;
    fill.rate = batchRate(batch, r, &step);
    if (!step) ok = step;
    // One unit at the rate as the line shows it.
    fill.scheme = schemes::GetSchemeDiscount(QLatin1String(db::cnMst), QLatin1String(db::cnSet),
                                             r.date, batch.prdId, Round2(fill.rate), &step);
    if (!step) ok = step;
    fill.tax = FindLineTax(r.taxSys, batch.prdId, r.date, r.newId, r.oldId, &step);
    if (!step) ok = step;
    db::passOn(result, ok);
    return fill;
}

MasterFill LookUpMasterFill(qint32 prdId, const LineRequest& r, db::Result* result) {
    db::Result ok;
    MasterFill fill;
    // The left join keeps the product row when its unit has no UnitMst row, so the unit id still
    // comes back, with a null name.
    const QVariantList unit = firstRow(
        db::cnMst,
        QStringLiteral("SELECT PrdMst.PrdUnit1Id, UnitMst.UnitSName FROM PrdMst LEFT JOIN UnitMst "
                       "ON UnitMst.UnitId = PrdMst.PrdUnit1Id WHERE PrdMst.PrdId = ?"),
        {prdId}, &ok);
    fill.unitId = core::TextVal(unit.value(0));
    fill.unitName = core::TextVal(unit.value(1));
    db::Result step;
    fill.stock = stockAt(prdId, r, &step);
    if (!step) ok = step;
    fill.rate = core::GetDefaultRate(r.date, prdId, r.actId, 2, 9, r.rateType);
    fill.mrp = documentMRP(prdId, r);
    // The rate master is asked only when neither document gave an MRP, and its answer is formatted
    // even when it is 0, so the cell is not left blank.
    if (fill.mrp.isEmpty()) fill.mrp = amountText(GetMRP(r.date, prdId, r.actId, &step));
    if (!step) ok = step;
    fill.tax = FindLineTax(r.taxSys, prdId, r.date, r.newId, r.oldId, &step);
    if (!step) ok = step;
    db::passOn(result, ok);
    return fill;
}

double GetMRP(const QDate& date, qint32 prdId, qint32 partyId, db::Result* result) {
    static const QString party = QStringLiteral(
        "SELECT MRP FROM PrtyWRate WHERE RateType = '2' AND PrdId = ? AND ActId = ? AND "
        "RateDate < ? ORDER BY RateDate DESC, PrtyWRateId DESC LIMIT 1");
    static const QString general = QStringLiteral(
        "SELECT MRP FROM PrtyWRate WHERE RateType = '1' AND PrdId = ? AND RateDate < ? "
        "ORDER BY RateDate DESC, PrtyWRateId DESC LIMIT 1");
    // Comparing below the day after, not up to the date, also takes in rows stored with a time on
    // the bill date itself. Rows of the same date are settled by the highest PrtyWRateId.
    const QString dayAfter = core::StoredDayAfter(date);
    db::Result ok;
    QVariantList row;
    if (partyId > 0) row = firstRow(db::cnMst, party, {prdId, partyId, dayAfter}, &ok);
    // The general row is tried only when the party read succeeded and found nothing. A party row
    // whose MRP is 0 still counts as found, so 0 is returned without falling back.
    if (row.isEmpty() && ok) row = firstRow(db::cnMst, general, {prdId, dayAfter}, &ok);
    db::passOn(result, ok);
    return core::NumVal(row.value(0));
}

std::optional<QuotationRate> FindQuotationRate(qint32 prdId, qint32 actId, const QDate& date,
                                               qint16 newId, qint16 oldId, db::Result* result) {
    // In SQLite the unary plus keeps the company and year terms from being used to pick an index;
    // it does not change which rows match.
    static const QString sql = QStringLiteral(
        "SELECT SPDet.Rate, SPDet.Disc1Rate FROM SP INNER JOIN SPDet ON SP.SPId = SPDet.SPId "
        "WHERE SP.DocId = 77 AND +SP.NewId = ? AND +SP.OldId = ? AND SPDet.PrdId = ? "
        "AND SP.DocDate < ? AND SP.Act1Id = ? ORDER BY SP.DocDate DESC, SP.SPId DESC LIMIT 1");
    db::Result ok;
    const QVariantList row =
        firstRow(db::cnYear, sql, {newId, oldId, prdId, core::StoredDayAfter(date), actId}, &ok);
    db::passOn(result, ok);
    // A failed read also ends here as nullopt; only the result tells it from a party without a
    // quotation.
    if (row.isEmpty()) return std::nullopt;
    return QuotationRate{core::NumVal(row.value(0)), core::NumVal(row.value(1))};
}

qint32 FindProductNamed(const QString& name, qint16 newId, db::Result* result) {
    return core::FindProductByName(newId, name, result);
}

// ---- Writing a line ----

void WriteBatchIdentity(BillLine& line, const CodeBatch& batch, const QString& code, double stock) {
    line.set(colRetlCode, code);
    line.set(colPrdId, QString::number(batch.prdId));
    line.set(colPrdName, batch.prdName);
    line.set(colUnitId, QString::number(batch.unitId));
    line.set(colUnit, batch.unitName);
    line.set(colBalStk, amountText(stock));
}

void WriteBatchRates(BillLine& line, const BatchFill& fill, int taxSys) {
    const CodeBatch& b = fill.batch;
    line.set(colQty, amountText(1));
    line.set(colRate, amountText(fill.rate));
    // Keeps the rate as first filled; AddGeneralRateWrites later reads this cell, apart from the
    // current rate.
    line.set(colFirstRate, amountText(fill.rate));
    line.set(colMRP, amountText(b.mrpRate));
    line.set(colDiscRate, amountText(fill.scheme.rate));
    line.set(colDiscVal, amountText(fill.scheme.value));
    line.set(colWSQty, PlainNumber(b.wsQty));
    // The wholesale rate shown is capped at the sale rate: wholesale 95 against sale 90 writes 90.
    line.set(colWSRate, PlainNumber(b.wsRate > b.salRate ? b.salRate : b.wsRate));
    line.set(colLandRate, PlainNumber(b.purRate));
    WriteTax(line, fill.tax, taxSys, false);
}

void WriteMasterFill(BillLine& line, const MasterFill& fill, int taxSys) {
    // Clears the code an earlier batch may have left, since this line has no batch.
    line.set(colRetlCode, QString());
    line.set(colUnitId, fill.unitId);
    line.set(colUnit, fill.unitName);
    line.set(colBalStk, amountText(fill.stock));
    line.set(colQty, amountText(1));
    line.set(colRate, amountText(fill.rate));
    line.set(colMRP, fill.mrp);
    // Under tax system 2 the amount rule runs even without a tax row. The discount cells are not
    // written here, so the amount uses what they already hold.
    WriteTax(line, fill.tax, taxSys, taxSys == 2);
}

void WriteTax(BillLine& line, const std::optional<LineTax>& tax, int taxSys,
              bool amountRuleWithoutRow) {
    if (tax) {
        // A tax type the list does not hold leaves the name shown before.
        const QString name = TaxTypeName(tax->taxType);
        if (!name.isEmpty()) line.set(colTaxName, name);
        line.set(colTaxType, QString::number(tax->taxType));
        // The tax cells go in before WriteLineAmount, which works from the line itself.
        line.set(colTaxRate, amountText(tax->taxRate));
        WriteLineAmount(line, taxSys);
        return;
    }
    if (amountRuleWithoutRow) {
        WriteLineAmount(line, taxSys);
        return;
    }
    // Figures come back from the cell texts, so the amount agrees with what is shown: rate 50,
    // quantity 2 and discount 5 give 95.
    const double net =
        CellNumber(line, colRate) * CellNumber(line, colQty) - CellNumber(line, colDiscVal);
    line.set(colAmount, amountText(net));
}

}  // namespace sales
