/*
 * Fills a purchase line's selling and tax cells from a product's rate history. RateHistoryReader
 * runs one prepared query again for each product and hands back at most one row. DispRates passes
 * that row to ApplyRateDefaults, which sets the methods first, then the sale, tax and wholesale
 * cells in that order. Each step writes into the same PurLine, so later steps compute from cells
 * that earlier ones have filled.
 */
#include "purchase/rate_defaults.h"

#include <QVariant>

#include "platform/msgbox.h"
#include "purchase/line_figures.h"

namespace purchase {

namespace db = platform::db;

RateHistoryReader::RateHistoryReader(const QString& cn, qint16 newId)
    : cn_(cn),
      newId_(newId),
      query_(db::prepare(
          cn, QStringLiteral("Select DiscRate, MarkRate, TaxType, TaxRate, WSMethod, WSRate, "
                             "WSQty from PrtyWRate where PrdId = ? and NewId = ? and "
                             "RateType = '1' order by RateDate desc, PrtyWRateId desc "
                             "limit 1"))) {}

// No value has two meanings here: no matching row, or a failed prepare or read. Only *ok tells
// them apart. Once the query has run, finish() is called on both ways out, which frees the
// statement for the next product.
std::optional<RateHistoryRow> RateHistoryReader::latest(qint32 prdId, db::Result* ok) {
    db::passOn(ok, {});
    if (db::Result ready = db::preparedResult(cn_, query_); !ready) {
        db::passOn(ok, ready);
        return std::nullopt;
    }
    if (db::Result run = db::exec(query_, {prdId, newId_}); !run) {
        db::passOn(ok, run);
        return std::nullopt;
    }
    if (!query_.next()) {
        query_.finish();
        return std::nullopt;
    }
    RateHistoryRow row;
    row.discRate = query_.value(0).toDouble();
    row.markRate = query_.value(1).toDouble();
    row.taxType = query_.value(2).toInt();
    row.taxRate = query_.value(3).toDouble();
    // A null column also becomes an empty string, so the null is kept as a flag of its own.
    // wholesaleDefaults stops on either.
    row.wsMethodNull = query_.value(4).isNull();
    row.wsMethod = query_.value(4).toString();
    row.wsRate = query_.value(5).toDouble();
    row.wsQty = query_.value(6).toDouble();
    query_.finish();
    return row;
}

namespace {

// A discount wins over a mark-up when both are set. With MRP 200 and discRate 10 the value is 20
// and the rate 180; with purchase rate 100 and only markRate 25 they are 25 and 125. If neither is
// above 0, the sale cells stay as they were.
void saleDefaults(PurLine& l, const RateHistoryRow& h) {
    if (h.discRate > 0) {
        l.setAmt(kSalePct, h.discRate);
        l.setAmt(kSaleVal, l.num(kMRP) * l.num(kSalePct) / 100);
        l.setAmt(kSaleRate, l.num(kMRP) - l.num(kSaleVal));
    } else if (h.markRate > 0) {
        l.setAmt(kSalePct, h.markRate);
        l.setAmt(kSaleVal, l.num(kRate) * l.num(kSalePct) / 100);
        l.setAmt(kSaleRate, l.num(kRate) + l.num(kSaleVal));
    }
}

void taxDefaults(PurLine& l, const RateHistoryRow& h) {
    // Without a tax type in the history, the line keeps the tax and net it already has.
    if (h.taxType <= 0) return;
    l.set(kTaxId, QString::number(h.taxType));
    l.set(kTaxType, TaxTypeName(h.taxType));
    l.setAmt(kTaxRate, h.taxRate);
    // An amount of 1000 with discounts of 50 and 20 leaves 930 taxable; at 5 percent the tax is
    // 46.50 and the net 976.50.
    const double taxable = l.num(kAmount) - l.num(kDiscVal) - l.num(kCashVal);
    l.setAmt(kTaxVal, taxable * l.num(kTaxRate) / 100);
    l.setAmt(kNet, taxable + l.num(kTaxVal));
}

// A plain number, as the wholesale value and rate are written: unrounded.
QString plain(double value) {
    return QString::number(value, 'g', 15);
}

void wholesaleDefaults(PurLine& l, const PurOptions& options, const RateHistoryRow& h) {
    if (h.wsMethodNull || h.wsMethod.isEmpty()) return;
    // A method that starts with "0" or a non-number empties these cells, while a null or empty one
    // above leaves them alone.
    if (CellNum(h.wsMethod.left(1)) <= 0) {
        for (int col : {kWsVal, kWsPct, kWsQty}) l.set(col, QString());
        return;
    }
    l.setAmt(kWsPct, h.wsRate);
    l.setAmt(kWsQty, h.wsQty);
    const double pct = l.num(kWsPct);
    if (pct <= 0) return;
    // The line's own method cell picks the formula, not the history's method. At 20 percent, a
    // mark-up on a base of 50 gives 10 and 60; off an MRP of 80 it gives 16 and 64.
    if (IsMarkUp(l.cell(kWsMethod))) {
        const double base = MarkUpBase(l, options);
        const double value = pct * base / 100;
        l.set(kWsVal, plain(value));
        l.set(kWsRate, plain(base + value));
    } else {
        const double value = pct * l.num(kMRP) / 100;
        l.set(kWsVal, plain(value));
        l.set(kWsRate, plain(l.num(kMRP) - value));
    }
}

}  // namespace

void ApplyRateDefaults(PurDocument& doc, const PurOptions& options, int row,
                       const std::optional<RateHistoryRow>& history) {
    if (row < 1 || row > doc.LineCount()) return;
    const qint16 chosen = options.intSalRateMethod;
    // Option 1 means mark-up. Option 2, or any other number while methodOnlyByOption is off, means
    // discount on MRP. With it on, other numbers leave both method cells untouched.
    if (chosen == 1 || chosen == 2 || !options.methodOnlyByOption) {
        const QString method = chosen == 1 ? kMarkUp : kDiscOnMRP;
        doc.line(row).set(kSaleMethod, method);
        doc.line(row).set(kWsMethod, method);
    }
    if (history) {
        saleDefaults(doc.line(row), *history);
        taxDefaults(doc.line(row), *history);
        // Runs once the tax and net are on the line, and before the wholesale step asks MarkUpBase
        // for its base.
        if (doc.line(row).num(kRate) > 0) CalAllLandRate(doc);
        wholesaleDefaults(doc.line(row), options, *history);
    }
    ClearWsPriceWithoutQty(doc.line(row));
}

void DispRates(PurDocument& doc, const PurOptions& options, int row, qint32 prdId,
               RateHistoryReader& reader) {
    db::Result read;
    const std::optional<RateHistoryRow> history = reader.latest(prdId, &read);
    if (!read)
        platform::ErrorBox(QStringLiteral("(Displaying Rates) ") + read.error().description + ' ' +
                               QString::number(read.error().number) + ' ' + read.error().source,
                           platform::vbExclamation, QStringLiteral("Informative message"));
    ApplyRateDefaults(doc, options, row, history);
}

}  // namespace purchase
