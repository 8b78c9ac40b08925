/*
 * Recalculates the MRP bill in one pass: the lines are summed, the slab discount goes into a copy
 * of the footer boxes, the charges are coupled, and the net, its rounding, the points and the
 * payable follow. Each step reads what the one before it left, so the order matters. A failed
 * look-up does not end the pass.
 */
#include "sales/variants/mrp/mrp_totals.h"

#include "core/bill_rounding.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "printing/text_layout.h"
#include "schemes/scheme_lookups.h"

namespace sales::mrp {

namespace {

namespace db = platform::db;

QString amt(double value) {
    return core::FmtAmt(value, 2);
}

void noteError(MrpTotals& out, const db::Result& r) {
    // The first failure is kept; later ones leave its text alone.
    if (r || !out.error.isEmpty()) return;
    const db::DbError& e = r.error();
    out.error =
        QStringLiteral("(Calculate net) %1 %2 %3").arg(e.description).arg(e.number).arg(e.source);
}

// The scheme discount pair from the slab that holds the bill amount (gross
// less discount plus tax plus add other, as the boxes stand); "0.00" both
// when no slab holds it. A failed read leaves the pair as it was.
void applySlab(MrpTotals& out, const QDate& date) {
    const core::FooterBoxes& b = out.boxes;
    // A gross of 1000 with discount 50, tax 40 and add other 5 is looked up as 995.
    const double amount =
        out.grossValue - b.num(core::fbDiscVal) + b.num(core::fbSTaxVal) + b.num(core::fbAOVal);
    db::Result read;
    const schemes::DiscountPair slab =
        schemes::GetSlabDiscount(QLatin1String(db::cnSet), date, amount, &read);
    noteError(out, read);
    if (!read) return;
    out.boxes.text[core::fbLORate] = amt(slab.rate);
    out.boxes.text[core::fbLOVal] = amt(slab.value);
}

}  // namespace

MrpTotals CalcMrpTotals(const MrpTotalsInput& in) {
    MrpTotals out;
    const MrpLineSums sums = SumLines(in.lines);
    out.qty = QString::number(sums.qty, 'g', 15);
    out.grossValue = sums.gross;
    out.gross = amt(sums.gross);

    out.boxes = in.boxes;
    applySlab(out, in.date);
    core::CoupleFooter(out.boxes, sums.gross);

    const double net = core::FooterNet(out.boxes, sums.gross);
    out.net = amt(net);
    // Rounding starts from the text of the net, so it agrees with the figure shown and not with
    // hidden decimals.
    out.roundNetValue = core::RoundNet(QLatin1String(db::cnSys), in.newId, core::NumVal(out.net),
                                       core::kCompanyRounding);
    out.roundNet = amt(out.roundNetValue);
    out.amountInWords = printing::AmountInWords(out.roundNetValue, 0) + QStringLiteral(" Only");

    db::Result read;
    const float billPoints =
        schemes::GetBillPoints(QLatin1String(db::cnSet), in.date, out.roundNetValue, &read);
    noteError(out, read);
    // Rounded before the earlier points are added, so that the shown points add up.
    out.earnedValue = core::NumVal(amt(sums.points + billPoints));
    out.earned = amt(out.earnedValue);
    out.totalPoints = amt(in.earlierPoints + out.earnedValue);

    out.netPay = out.roundNet;
    out.netPayableValue = out.roundNetValue + in.carried;
    out.netPayable = amt(out.netPayableValue);
    return out;
}

}  // namespace sales::mrp
