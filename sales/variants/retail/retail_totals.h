#pragma once
// The totals of a retail bill (CalcTotals): the quantities and the gross
// summed over every line, the eight charge boxes recomputed by the box typed
// in last, the net from the two-decimal figures, the rounded net (the
// quarter rupee, or the company's own rule on the counter bill), the
// amount returned or still due, and the rounded net in words.

#include <QString>

#include "sales/trade/trade_document.h"
#include "sales/variants/retail/retail_kinds.h"

namespace sales::retail {

struct RetailTotals {
    QString qty = QStringLiteral("0");  // lblQty, a plain number
    QString gross, net, roundNet;       // LblGross, LblNet, lblRoundNet
    QString amtRet, balance;            // lblAmtRet, lblBalance
    QString words;                      // lblAmtTxt
    double grossValue = 0;              // the unrounded gross the percentages take
    double roundNetValue = 0;
};

// Recomputes doc.footer from the lines and returns what the footer shows;
// amtRec is the amount received, newId the company whose rounding applies.
RetailTotals CalcRetailTotals(trade::TradeDocument& doc, const RetailProfile& profile,
                              double amtRec, qint16 newId);

// The rounded net given, with the amount returned or the balance and the
// words that follow from it.
void SetRoundedNet(RetailTotals& t, const RetailProfile& profile, double roundNet, double amtRec);

// The net rounded as the screen rounds it.
double RoundRetailNet(const RetailProfile& profile, double net, qint16 newId);

}  // namespace sales::retail
