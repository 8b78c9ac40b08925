#pragma once
// Text print format "59": a bill on 5 x 6 inch stationery with the number,
// date, time and user at the top, the typed customer, a discount column only
// when the bill has discounts, and the VAT classes of the bill in its foot.
// Written as "Parnet5X6.txt" in the print folder and handed to the company's
// printer.

#include <QString>
#include <array>
#include <functional>

#include "platform/db.h"
#include "printing/format_catalogue.h"
#include "printing/print_frame.h"
#include "printing/standard_bill.h"

namespace printing {

// The VAT classes of the foot, in their order.
enum ParnetVatClass { kVat0, kVat4, kVat5, kVat12_5, kVatOther, kVatClasses };

struct ParnetVat {
    double taxable = 0;
    double tax = 0;
};

// One print of one bill.
struct ParnetBill {
    TextPrintFrame frame;
    PrintMargins margins;
    SavedBill bill;
    QString userName;
    // Filled from the bill's lines before anything is written.
    std::array<ParnetVat, kVatClasses> vat;
    double taxTotal = 0;
    double discountTotal = 0;
    // Summed while the lines are written.
    double qtyTotal = 0;
    double amountTotal = 0;
    // Pages: the body lines of a full page, the lines the foot needs, the
    // lines still free on the page and those written on it.
    int bodyLines = 0;
    int footReserve = 0;
    int budget = 0;
    int pageLines = 0;
    bool linesOpen = true;

    void line(const QString& text = QString()) { frame.writeLine(text); }
};

// Fills the VAT classes and the tax and discount totals from the bill's lines.
using ParnetInit = std::function<platform::db::Result(ParnetBill&, qint32 spId)>;

// The shop's set-up of a bill: the VAT classes (lines of tax type "1" by
// their rate: base without tax and, but for 0 %, the tax), the total tax of
// those lines and the discounts of every line. A null figure counts as 0.
platform::db::Result InitParnetBill(ParnetBill& p, qint32 spId);

// Prints the bill of the print target (lngCurTrnId), whatever its kind. A
// kind without stationery margins, or a bill that is gone, is said and writes
// nothing; a failure while printing is said with its step and the print goes
// on.
platform::db::Result PrintBillParnet5X6(const ParnetInit& initBill);

// The first page's head; it sets the lines the foot needs.
void PrintParnetHead(ParnetBill& p);
// The lines of the bill, each followed by the page check, then the foot.
void PrintParnetDetail(ParnetBill& p);
// After every body line: a full page with lines to come breaks, reserving
// the foot's lines again on the next page; after the last line, the foot.
void CheckParnetPage(ParnetBill& p);
// The lines the VAT foot needs, taken from the page's body.
void SetParnetFootLines(ParnetBill& p);

// The layout as the catalogue calls it, to be registered under
// "PrintBillParnet5X6" for every kind.
TextLayout Parnet5X6Layout(ParnetInit initBill);

}  // namespace printing
