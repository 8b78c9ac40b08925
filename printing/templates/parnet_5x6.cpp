/*
 * Prints a bill on small stationery and keeps a budget of free lines to decide when a page ends.
 * PrintBillParnet5X6 reads margins and bill, lets the set-up function fill the VAT classes and
 * totals, and then runs head and detail. That order matters: the head needs the discount total for
 * its columns and the VAT classes to reserve room for the foot. The detail step reports each body
 * line to CheckParnetPage, which goes on, breaks the page or, once linesOpen is false, prints the
 * foot.
 */
#include "printing/templates/parnet_5x6.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <algorithm>
#include <optional>
#include <utility>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/text_print.h"
#include "printing/templates/bill_closing.h"
#include "printing/templates/preprinted_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::FmtAmt;
using core::SpcStr;
using platform::C15;
using platform::C18;

namespace {

constexpr int kParnetPieceWidth = 42;
constexpr int kParnetRuleWidth = 80;
// The page less the head's five lines and two lines under the foot.
constexpr int kParnetUnmarginedBody = 29;

void SayParnetFailure(const QString& tag, const db::Result& failure) {
    SayStepFailure(tag, failure, QStringLiteral("Information Message"));
}

// A value followed by a blank, in a field of the width.
QString Spaced(const QString& text, int width, int alignment) {
    // The blank is added before padding, so a right-aligned value ends one column short of the
    // field's edge and doesn't touch its neighbour.
    return PadText(width, text + QLatin1Char(' '), alignment);
}

QString FigureSpaced(double value, int width) {
    return Spaced(FmtAmt(value), width, AlignRight);
}

QString ParnetRule() {
    return C15 + QString(kParnetRuleWidth, QLatin1Char('-'));
}

// The number and time, and the date and user: the first two lines of every
// page's head.
void WriteNumberLines(ParnetBill& p) {
    // The time is that of the printing, not of the bill, so a reprint shows a different one.
    p.line(C18 + SpcStr(10) + PadText(15, p.bill.number(), AlignLeft) + SpcStr(14) +
           PadText(6, QTime::currentTime().toString(QStringLiteral("hh:mm")), AlignLeft));
    p.line(C18 + SpcStr(10) +
           PadText(15, p.bill.date("DocDate", QStringLiteral("dd-MMM-yyyy")), AlignLeft) +
           SpcStr(14) + PadText(6, p.userName, AlignLeft));
}

QString ColumnHeader(bool withDiscount) {
    // The six fields add up to 5 + 42 + 8 + 8 + 7 + 10 = 80 columns, the width of the rule.
    // Without the discount title its seven columns stay blank, so the amount keeps its place.
    return C15 + Spaced(QStringLiteral("SrNo"), 5, AlignLeft) +
           Spaced(QStringLiteral("Item Name"), 42, AlignLeft) +
           Spaced(QStringLiteral("Qty"), 8, AlignRight) +
           Spaced(QStringLiteral("Rate"), 8, AlignRight) +
           (withDiscount ? Spaced(QStringLiteral("Disc"), 7, AlignRight) : SpcStr(7)) +
           Spaced(QStringLiteral("Amount"), 10, AlignRight);
}

QString Customer(const ParnetBill& p) {
    return p.bill.text("SpExt1").trimmed();
}

// The zero class needs just a taxable amount, since it carries no tax; the others need both
// figures above zero. The foot and its line reservation both ask this function, which keeps the
// reserved VAT lines equal to the printed ones.
bool VatClassInUse(const ParnetBill& p, int vatClass) {
    const ParnetVat& vat = p.vat[vatClass];
    return vatClass == kVat0 ? vat.taxable > 0 : vat.tax > 0 && vat.taxable > 0;
}

void PrintParnetVatLines(ParnetBill& p) {
    // The labels are indexed by ParnetVatClass and must stay in the order of that enum.
    static const char* const labels[kVatClasses] = {"VAT 0% ", "VAT 4% ", "VAT 5% ", "VAT 12.5% ",
                                                    "VAT Other "};
    for (int vatClass = 0; vatClass < kVatClasses; ++vatClass) {
        if (!VatClassInUse(p, vatClass)) continue;
        const ParnetVat& vat = p.vat[vatClass];
        p.line(C15 + SpcStr(5) + PadText(10, QLatin1String(labels[vatClass]), AlignLeft) +
               FigureSpaced(vat.taxable, 10) +
               PadText(8, FmtAmt(vatClass == kVat0 ? 0.0 : vat.tax), AlignRight));
    }
}

void PrintParnetFoot(ParnetBill& p) {
    PrintParnetVatLines(p);
    p.line(ParnetRule());
    p.line(C15 + PadText(22, QStringLiteral("Total Tax "), AlignRight) +
           FigureSpaced(p.taxTotal, 12) + PadText(13, QStringLiteral("Total "), AlignRight) +
           FigureSpaced(p.qtyTotal, 8) +
           (p.discountTotal > 0 ? PadText(14, FmtAmt(p.discountTotal), AlignRight) : SpcStr(15)) +
           PadText(10, FmtAmt(p.amountTotal), AlignRight));
    p.line();
    p.line(C18 + SpcStr(31) + PadText(14, FmtAmt(p.amountTotal), AlignRight));
    for (int i = 0; i < p.margins.bottom; ++i) p.line();
}

void BreakParnetPage(ParnetBill& p) {
    // The reservation is taken off again for the new page, because the foot may fall on it.
    p.budget = p.bodyLines - p.footReserve;
    p.pageLines = 0;
    for (int i = 0; i < p.margins.bottom + 3 + p.margins.top; ++i) p.line();
    WriteNumberLines(p);
    p.line(C15 + SpcStr(5) + PadText(45, Customer(p), AlignLeft));
    p.line(ColumnHeader(true));
    p.line(ParnetRule());
}

db::Result ReadUserName(ParnetBill* p) {
    db::Result read;
    p->userName = core::TextVal(core::GetScalar(
        QLatin1String(db::cnSec), QStringLiteral("Select UserName from UserMst where UserId = ?"),
        {p->bill.header.value(QStringLiteral("UserId"))}, &read));
    return read;
}

}  // namespace

void SetParnetFootLines(ParnetBill& p) {
    int classes = 0;
    for (int vatClass = 0; vatClass < kVatClasses; ++vatClass)
        if (VatClassInUse(p, vatClass)) ++classes;
    // One line per class in use, plus the rule and the totals line. The blank and the amount line
    // that end the foot are the two lines already left out of kParnetUnmarginedBody.
    p.footReserve = classes + 2;
    p.budget -= p.footReserve;
}

void PrintParnetHead(ParnetBill& p) {
    // The user name has to be read before the number lines, which print it. A failure is passed on
    // to be said, and the head is still written.
    SayParnetFailure(QStringLiteral("(Printing Head) "), ReadUserName(&p));
    WriteNumberLines(p);
    p.line(C15 +
           PadText(kParnetRuleWidth, QStringLiteral("Customer Name : ") + Customer(p), AlignLeft));
    p.line(ColumnHeader(p.discountTotal > 0));
    // Must run after the page budget is set and the VAT classes are filled, and before the first
    // body line is counted.
    SetParnetFootLines(p);
    p.line(ParnetRule());
}

void CheckParnetPage(ParnetBill& p) {
    --p.budget;
    ++p.pageLines;
    if (p.budget > 0) return;
    if (!p.linesOpen) {
        PrintParnetFoot(p);
        return;
    }
    if (p.pageLines != p.bodyLines) {
        p.budget += p.footReserve;  // the foot comes on a later page
        return;
    }
    BreakParnetPage(p);
}

void PrintParnetDetail(ParnetBill& p) {
    int serial = 1;
    for (const BillLine& row : p.bill.lines) {
        const double amount = row.qty * row.rate - row.disc1Val + row.disc2Val;
        // The serial counts rows of the bill, not printed lines, so continuation lines of a name
        // carry none.
        p.line(C15 + Spaced(QString::number(serial), 5, AlignLeft) +
               Spaced(row.name.left(kParnetPieceWidth), kParnetPieceWidth, AlignLeft) +
               FigureSpaced(row.qty, 8) + FigureSpaced(row.rate, 8) +
               (p.discountTotal > 0 ? FigureSpaced(row.disc1Val + row.disc2Val, 7) : SpcStr(7)) +
               FigureSpaced(amount, 10));
        p.qtyTotal += row.qty;
        p.amountTotal += amount;
        CheckParnetPage(p);
        // A name is printed in full however long it is: 100 characters give lines of 42, 42 and
        // 16. The page check runs after each piece, so a page may break in the middle of a name.
        for (QString rest = row.name.mid(kParnetPieceWidth); !rest.isEmpty();
             rest = rest.mid(kParnetPieceWidth)) {
            p.line(C15 + SpcStr(10) +
                   Spaced(rest.left(kParnetPieceWidth), kParnetPieceWidth, AlignLeft));
            CheckParnetPage(p);
        }
        ++serial;
    }
    // From here on the page check prints the foot instead of breaking. Blank lines use up the
    // remaining budget first; the last check then takes it below zero and so reaches the foot.
    p.linesOpen = false;
    for (; p.budget > 0; --p.budget) p.line();
    CheckParnetPage(p);
}

db::Result InitParnetBill(ParnetBill& p, qint32 spId) {
    // The sums below only add, so they start from zero in case the same bill object is set up
    // twice.
    p.vat = {};
    p.taxTotal = 0;
    p.discountTotal = 0;
    QSqlQuery rows;
    if (db::Result r = db::select(db::cnYear,
                                  QStringLiteral("Select TaxType, STRate, Qty, Rate, Disc1Val, "
                                                 "Disc2Val, STVal from SPDet where SPId = ?"),
                                  {spId}, &rows);
        !r)
        return r;
    while (rows.next()) {
        const double discounts = core::NumVal(rows.value(4)) + core::NumVal(rows.value(5));
        // Discounts are summed before the tax type is tested, so lines that don't enter a VAT
        // class still count.
        p.discountTotal += discounts;
        if (!core::TextVal(rows.value(0)).startsWith(QLatin1Char('1'))) continue;
        const double tax = core::NumVal(rows.value(6));
        const int bucket = VatBucket(core::NumVal(rows.value(1)));
        ParnetVat& vat = p.vat[static_cast<size_t>(bucket)];
        // The rate is taken as including tax: 10 pieces at 10.50 with no discount and a tax of 5
        // give 105 - 5 = 100 taxable.
        vat.taxable += core::NumVal(rows.value(2)) * core::NumVal(rows.value(3)) - discounts - tax;
        if (bucket != kVat0) vat.tax += tax;
        // The total takes the tax of the zero class too, although that class keeps no tax figure
        // of its own.
        p.taxTotal += tax;
    }
    if (const db::Result ended = db::readEnd(rows); !ended) return ended;
    return {};
}

db::Result PrintBillParnet5X6(const ParnetInit& initBill) {
    ParnetBill p;
    const std::optional<PrintMargins> margins = ReadPrintMargins(core::ctx().intDocId);
    if (!margins) return {};
    // Negative margins count as zero, as they would otherwise enlarge the body computed from them.
    p.margins = {std::max(0, margins->top), std::max(0, margins->bottom), 0};
    bool found = false;
    if (db::Result r = ReadBillToPrint(&p.bill, &found); !r || !found) return r;
    if (!p.frame.open(QStringLiteral("Parnet5X6.txt"))) return {};
    // An empty function is accepted: the classes and totals then stay zero, and the foot has no
    // VAT lines. A failed set-up is passed on to be said, and printing continues with what was
    // filled so far.
    if (initBill)
        SayParnetFailure(QStringLiteral("(Initialise Printing) "),
                         initBill(p, core::ctx().lngCurTrnId));
    p.bodyLines = kParnetUnmarginedBody - p.margins.top - p.margins.bottom;
    p.budget = p.bodyLines;
    for (int i = 0; i < p.margins.top; ++i) p.line();
    PrintParnetHead(p);
    PrintParnetDetail(p);
    p.frame.finish();
    return {};
}

TextLayout Parnet5X6Layout(ParnetInit initBill) {
    // The closure owns the set-up function, so the layout can outlive the caller's copy.
    return [initBill = std::move(initBill)](const LayoutCall&) {
        return PrintBillParnet5X6(initBill);
    };
}

}  // namespace printing
