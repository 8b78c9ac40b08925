/*
 * Works out the footer of a bill from its lines, footer boxes, returned amount and amount
 * received. Figures pass through their shown two-decimal text before the next step uses them, so
 * the net follows from the gross on screen and the rounded net from the net on screen. The rounded
 * net then feeds the difference and the change.
 */
#include "sales/bill_totals.h"

#include <cmath>

#include "core/bill_rounding.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/db.h"

namespace sales {

namespace {

QString amt(double value) {
    return core::FmtAmt(value, 2);
}

// Modes that show the rounded net again as the balance of the account.
bool showsBalanceBox(int docId) {
    return docId == 141 || docId == 142 || docId == 10;
}

}  // namespace

ChangeDue ChangeFor(double roundNet, double amtRec) {
    // For a net of 450, 500 received gives 50 back and no balance; 400 received gives nothing back
    // and a balance of 50. Equal amounts give zero for both.
    if (roundNet < amtRec) return {amt(amtRec - roundNet), amt(0)};
    return {amt(0), amt(roundNet - amtRec)};
}

double Round25Paise(double amount) {
    const auto figure = [](double value) { return core::NumVal(amt(value)); };
    // 10.30 has 30 paise, 1.2 quarters, and goes down to 10.25; 10.40 has 1.6 quarters and goes up
    // to 10.50.
    const double paise = figure((amount - std::floor(amount)) * 100);
    const double quarters = figure(paise / 25);
    const double fraction = figure(quarters - std::floor(quarters));
    // A fraction of one half goes down: halves round to the even number.
    if (std::nearbyint(fraction) == 0)
        return amount - figure(paise - std::floor(quarters) * 25) / 100;
    return amount + figure(std::floor(quarters) * 25 + 25 - paise) / 100;
}

QString DiffCaption(double diff) {
    return diff > 0 ? QStringLiteral("Payble by Customer")
                    : QStringLiteral("Receivable to Customer");
}

BillTotalsText CalTotal(const TotalsInput& in) {
    BillTotalsText out;
    double qty = 0, gross = 0, saving = 0;
    for (const BillLine& line : in.lines) {
        qty += line.number(colQty);
        gross += line.number(colAmount);
        saving += line.number(colQty) * line.number(colMRP) - line.number(colAmount);
    }
    // Fifteen digits hide the binary error of the sum: 0.1 and 0.2 show as 0.3.
    out.qty = QString::number(qty, 'g', 15);
    out.gross = amt(gross);
    out.custSave = amt(saving);

    out.boxes = in.boxes;
    core::CoupleFooter(out.boxes, gross);

    // The net is taken from the shown gross, as the boxes are.
    const double net = core::FooterNet(out.boxes, core::NumVal(out.gross));
    out.net = amt(net);
    out.roundNetValue = core::RoundNet(QLatin1String(platform::db::cnSys), in.newId,
                                       core::NumVal(out.net), core::kCompanyRounding);
    out.roundNet = amt(out.roundNetValue);
    if (showsBalanceBox(in.docId)) out.balanceBox = out.roundNet;

    // A net of 250 with 300 returned gives -50, captioned as receivable; zero takes that caption
    // too.
    const double diff = out.roundNetValue - in.returned;
    out.diff = amt(diff);
    out.diffName = DiffCaption(diff);

    const ChangeDue change = ChangeFor(out.roundNetValue, in.amtRec);
    out.amtRet = change.amtRet;
    out.balance = change.balance;
    return out;
}

}  // namespace sales
