/*
 * Adds up a retail bill's lines and carries the sum through charges, rounding, change due and
 * words. CalcRetailTotals does the full pass and ends in SetRoundedNet, which can also be called
 * alone with a rounded net already in hand.
 */
#include "sales/variants/retail/retail_totals.h"

#include "core/bill_rounding.h"
#include "core/formatting.h"
#include "platform/db.h"
#include "platform/vb_format.h"
#include "printing/text_layout.h"
#include "sales/bill_totals.h"

namespace sales::retail {

double RoundRetailNet(const RetailProfile& profile, double net, qint16 newId) {
    if (!profile.companyRounding) return Round25Paise(net);
    return core::RoundNet(QLatin1String(platform::db::cnSys), newId, net, core::kCompanyRounding);
}

RetailTotals CalcRetailTotals(trade::TradeDocument& doc, const RetailProfile& profile,
                              double amtRec, qint16 newId) {
    RetailTotals t;
    double qty = 0;
    const trade::Fig grossFig = GrossFigure(profile);
    for (int row = 1; row <= doc.rowCount(); ++row) {
        qty += doc.num(row, trade::fQty);
        t.grossValue += doc.num(row, grossFig);
    }
    // Fifteen significant digits hide binary residue: 0.1 + 0.2 shows as 0.3. Without the profile
    // flag the text stays "0".
    if (profile.quantityTotal) t.qty = QString::number(qty, 'g', 15);
    t.gross = core::FmtAmt(t.grossValue);
    // The charge boxes must be recomputed before FooterNet reads them. They take the unrounded
    // gross, while the net starts from the shown one: 100.456 here, 100.46 there.
    core::CoupleFooter(doc.footer, t.grossValue);
    t.net = core::FmtAmt(core::FooterNet(doc.footer, platform::vb::Val(t.gross)));
    SetRoundedNet(t, profile, RoundRetailNet(profile, platform::vb::Val(t.net), newId), amtRec);
    return t;
}

void SetRoundedNet(RetailTotals& t, const RetailProfile& profile, double roundNet, double amtRec) {
    // Read back from its own text so that the change, the balance and the words agree with the
    // figure shown.
    t.roundNetValue = platform::vb::Val(core::FmtAmt(roundNet));
    t.roundNet = core::FmtAmt(t.roundNetValue);
    if (profile.amountReceived) {
        const ChangeDue change = ChangeFor(t.roundNetValue, amtRec);
        t.amtRet = change.amtRet;
        t.balance = change.balance;
    }
    t.words = printing::AmountInWords(t.roundNetValue, 0);
    if (profile.wordsEndOnly) t.words += QStringLiteral(" Only");
}

}  // namespace sales::retail
