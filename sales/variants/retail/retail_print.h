#pragma once
// The retail bills' text bill: the bill as its screen shows it (or as it was
// saved) laid out as the fixed-width bill of sales/text_bill.h with each
// screen's differences: the return's file, heading and longer pages, the
// credit invoice's narration beside its add-other or less-other value, the
// two lines of the amount in words.

#include <QDate>
#include <QString>

#include "sales/text_bill.h"
#include "sales/trade/trade_document.h"
#include "sales/variants/retail/retail_kinds.h"

namespace sales::retail {

// What a text bill is made from.
struct RetailPrintView {
    QString prefix, number;
    QDate date;
    QString partyCode, partyName;
    const trade::TradeDocument* doc = nullptr;  // the lines, the entry row last
    QString discText;                           // TxtDiscVal
    double addOthVal = 0, lessOthVal = 0;
    QString addOthRmk;  // TxtAORmk
    QString narration;  // txtRmk
    double roundNet = 0;
    QString words;  // lblAmtTxt
};

TextBill RetailTextBill(const RetailProfile& profile, const RetailPrintView& view);

// Writes the bill and hands it to the printer (false when nothing was
// printed, the reason said).
bool PrintRetailTextBill(const RetailProfile& profile, const RetailPrintView& view);

// The bill as it was saved (the counter bill's format "4" after its screen
// has moved on to the next bill); false when it is gone.
bool PrintSavedRetailBill(const RetailProfile& profile, qint32 spId);

}  // namespace sales::retail
