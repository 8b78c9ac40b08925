/*
 * Derives a trade document's totals, both as numbers and as display text. CalcTotals first brings
 * the footer boxes into step with the gross and then takes the net and the rounding from them,
 * while ShownTotals leaves the boxes as stored. Both start from the sum of the lines, and both
 * read amounts back from their formatted text, so later figures build on what is displayed.
 */
#include "sales/trade/trade_totals.h"

#include "core/bill_rounding.h"
#include "core/formatting.h"
#include "platform/db.h"
#include "platform/vb_format.h"

namespace sales::trade {

namespace {

QString amt(double value) {
    return core::FmtAmt(value, 0);
}

double linesTotal(const TradeDocument& doc) {
    double total = 0;
    for (int row = 1; row <= doc.rowCount(); ++row) total += doc.num(row, fTotal);
    return total;
}

// The challan's footer is its discount alone.
void coupleDiscount(core::FooterBoxes& boxes, double gross) {
    using core::fbDiscRate;
    using core::fbDiscVal;
    // A changed line keeps the rate and moves the value: gross 200 at rate 5 gives 200 * 5 / 100 =
    // 10. A typed value of 10 gives back rate 5, but at a gross of zero the rate is left alone,
    // which avoids the division.
    if (boxes.editBox == core::kLineChanged || boxes.editBox == fbDiscRate) {
        boxes.text[fbDiscVal] = amt(gross * boxes.num(fbDiscRate) / 100);
        boxes.last[fbDiscVal] = boxes.num(fbDiscVal);
    } else if (boxes.editBox == fbDiscVal && gross > 0) {
        boxes.text[fbDiscRate] = amt(boxes.num(fbDiscVal) * 100 / gross);
        boxes.last[fbDiscRate] = boxes.num(fbDiscRate);
    }
}

void roundNet(TradeDocument& doc, qint16 newId) {
    TradeTotals& t = doc.totals;
    const double rounded = core::RoundNet(QLatin1String(platform::db::cnSys), newId, t.netValue,
                                          core::kCompanyRounding);
    t.net = amt(rounded);
    // This is the signed difference: a net of 99.60 rounded to 100 gives 0.40. netValue itself
    // keeps the net before rounding.
    t.round = amt(platform::vb::Val(t.net) - t.netValue);
}

}  // namespace

void CalcTotals(TradeDocument& doc, qint16 newId) {
    TradeTotals& t = doc.totals;
    t.grossValue = linesTotal(doc);
    const TradeProfile& profile = doc.profile();
    if (profile.footer == FooterKind::NetOnly) {
        t.net = amt(t.grossValue);
        t.netValue = platform::vb::Val(t.net);
        return;
    }
    t.gross = amt(t.grossValue);
    if (profile.footer == FooterKind::Charges)
        core::CoupleFooter(doc.footer, t.grossValue);
    else
        coupleDiscount(doc.footer, t.grossValue);
    t.net = amt(core::FooterNet(doc.footer, platform::vb::Val(t.gross)));
    t.netValue = platform::vb::Val(t.net);
    if (profile.rounds) roundNet(doc, newId);
}

void ShownTotals(TradeDocument& doc) {
    TradeTotals& t = doc.totals;
    t.grossValue = linesTotal(doc);
    const double stored = platform::vb::Val(t.round);
    if (doc.profile().footer == FooterKind::NetOnly) {
        t.net = amt(t.grossValue);
    } else {
        t.gross = amt(t.grossValue);
        const double net = core::FooterNet(doc.footer, platform::vb::Val(t.gross));
        t.net = amt(net + (doc.profile().rounds ? stored : 0));
    }
    t.netValue = platform::vb::Val(t.net);
}

}  // namespace sales::trade
