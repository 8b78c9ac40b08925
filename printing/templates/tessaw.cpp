/*
 * Fills a preprinted form whose boxes stand beside fixed positions of the item area. All figures
 * are worked out before the first item is written, because the pack and amount boxes are met while
 * items are still printing. Items and tax summary go through CountedLine, which places the boxes
 * and breaks a full page; filler lines then bring the closing block to its place. PrintTessawHead
 * starts each page and resets both counters: lineNo finds the boxes, lineCount finds the end of
 * the page.
 */
#include "printing/templates/tessaw.h"

#include <QHash>
#include <QString>
#include <algorithm>
#include <array>
#include <utility>

#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/text_print.h"
#include "printing/standard_bill.h"
#include "printing/templates/bill_closing.h"
#include "printing/templates/customer_bill.h"
#include "printing/templates/preprinted_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;
using platform::C15;
using platform::C18;

namespace {

// The head's 8 lines and the foot's 6.
constexpr int kTessawHeadAndFootLines = 14;

// The positions of the item area whose line carries a box.
constexpr int kNumberBox = 1;
// Positions start again on each page, so packs and amount are printed on every page that reaches
// them, with the figures of the whole bill.
constexpr int kPackBox = 8;
constexpr int kAmountBox = 15;

// The tax of the bill by kind: VAT at 0, 4, 5 and 12.5 %, CST, other taxes.
constexpr int kTaxBuckets = 6;
// The order is that of the bucket indexes: the first four match the results of VatBucket, then
// come kCstBucket and kOtherTaxBucket.
const char* const kBucketLabels[kTaxBuckets] = {"VAT 0%",    "VAT 4%", "VAT 5%",
                                                "VAT 12.5%", "CST",    "Oth. Tax"};
constexpr int kCstBucket = 4;
constexpr int kOtherTaxBucket = 5;

struct TaxBucket {
    double basic = 0;
    double tax = 0;
};

// The bucket of a line; -1 for VAT at a rate outside the four.
int BucketOf(const BillLine& line) {
    const double type = core::NumVal(line.taxType);
    if (type == 1) {
        const int vat = VatBucket(line.stRate);
        // A result of 4 or more means no matching column. The line then stays out of the tax
        // summary but still counts in the bill's amount.
        return vat < 4 ? vat : -1;
    }
    // Any type other than 1 and 2 lands among the other taxes.
    return type == 2 ? kCstBucket : kOtherTaxBucket;
}

// Used for the printed line and for the net alike, so the printed amounts add up to the net before
// rounding: 100 with 5 tax gives 105.
double LineAmount(const BillLine& line) {
    return line.amount() + line.stVal;
}

// What the body prints beside and below the lines.
struct TessawFigures {
    double billAmount = 0;
    double less = 0;
    std::array<TaxBucket, kTaxBuckets> buckets;
};

TessawFigures FiguresOf(TessawBill& p) {
    TessawFigures f;
    const SavedBill& bill = p.bill;
    // Reset because the loop adds to the bill's own fields; a second call would otherwise double
    // them.
    p.netAmt = 0;
    p.totPack = 0;
    for (const BillLine& line : bill.lines) {
        p.netAmt += LineAmount(line);
        p.totPack += line.qty4;
        const int bucket = BucketOf(line);
        if (bucket < 0) continue;
        // The basic value is quantity times rate, not line.amount().
        f.buckets[static_cast<size_t>(bucket)].basic += line.qty * line.rate;
        f.buckets[static_cast<size_t>(bucket)].tax += line.stVal;
    }
    p.netAmt += bill.amount("RoundUp");
    f.less = bill.amount("DiscVal") + bill.amount("LessOthVal");
    // Lines of 315 with RoundUp 0.40 give a net of 315.40; with 20 added, a discount of 10 and 5
    // other less, the bill comes to 315.40 + 20 - 15 = 320.40.
    f.billAmount = p.netAmt + bill.amount("AddOthVal") - f.less;
    return f;
}

// The box of a position; empty where there is none.
QString BoxAt(const TessawBill& p, const TessawFigures& f, int position, bool withNumber) {
    // The number is given to item lines alone; a summary or filler line at position 1 leaves the
    // box empty.
    if (position == kNumberBox && withNumber) return PadText(15, p.bill.number(), AlignRight);
    if (position == kPackBox) return Figure(p.totPack, 15);
    if (position == kAmountBox) return Figure(f.billAmount, 15);
    return QString();
}

// A counted line of the item area: the text and, on an item line, the box
// of its position (on a summary line only the packs and the amount, after 25
// blanks); the 15th position is followed by an empty line. A full item area
// breaks the page.
void CountedLine(TessawBill& p, const TessawFigures& f, const QString& text, bool itemLine) {
    ++p.lineNo;
    const QString box = BoxAt(p, f, p.lineNo, itemLine);
    p.line(text + (box.isEmpty() || itemLine ? box : SpcStr(25) + box));
    if (p.lineNo == kAmountBox) {
        p.line();
        // The empty line takes position 16, so the next text stands at 17, while lineCount rises
        // by one for the pair.
        ++p.lineNo;
    }
    // The break follows the line that fills the page even if it is the last item; the summary and
    // closing block then go on the new page.
    if (++p.lineCount == p.bodyLines()) PrintTessawPageBreak(p);
}

QString SummaryLine(const TessawBill& p, const QString& label, const QString& basic,
                    const QString& tax) {
    return p.margin() + SpcStr(5) + PadText(9, label, AlignLeft) + QLatin1Char(' ') +
           PadText(9, basic, AlignRight) + QLatin1Char(' ') + PadText(10, tax, AlignRight);
}

void WriteTaxSummary(TessawBill& p, const TessawFigures& f) {
    // Without tax in any bucket there is no table at all, even when goods at 0 % were sold.
    const bool taxed = std::any_of(f.buckets.begin(), f.buckets.end(),
                                   [](const TaxBucket& b) { return b.tax > 0; });
    if (!taxed) return;
    const QString rule = p.margin() + SpcStr(5) + Rule(30);
    CountedLine(p, f, rule, false);
    CountedLine(
        p, f,
        SummaryLine(p, QStringLiteral("Tax"), QStringLiteral("Basic"), QStringLiteral("Tax Amt")),
        false);
    CountedLine(p, f, rule, false);
    for (int i = 0; i < kTaxBuckets; ++i) {
        const TaxBucket& b = f.buckets[static_cast<size_t>(i)];
        // The 0 % bucket has no tax to show and is judged by its basic value; the others need tax
        // above 0. Basic 200 at 0 % is thus listed once another bucket is taxed.
        if ((i == 0 ? b.basic : b.tax) <= 0) continue;
        CountedLine(p, f,
                    SummaryLine(p, QLatin1String(kBucketLabels[i]), core::FmtAmt(b.basic),
                                core::FmtAmt(b.tax)),
                    false);
    }
}

// One more empty line than the item area has free, the packs and the amount
// at their positions.
void FillItemArea(TessawBill& p, const TessawFigures& f) {
    // With 20 body lines and 12 used, 20 - 12 + 1 = 9 lines are written. They bypass CountedLine,
    // whose page break would otherwise start a new page here.
    for (int n = p.bodyLines() - p.lineCount + 1; n >= 1; --n) {
        ++p.lineNo;
        const QString box = p.lineNo == kPackBox || p.lineNo == kAmountBox
                                ? BoxAt(p, f, p.lineNo, false)
                                : QString();
        // The 60 blanks match the width of an item line, which keeps the boxes in one column.
        p.line(box.isEmpty() ? C18 : C18 + p.margin() + SpcStr(60) + box);
    }
}

// An amount line of the closing block beside its label; a lone DC2 line
// when there is none.
void ChargeLine(TessawBill& p, const QString& label, double amount) {
    // A line is written for zero or negative amounts too, so the closing block keeps its height
    // and the total below stays in place.
    p.line(amount > 0
               ? C18 + p.margin() + SpcStr(40) + PadText(10, label, AlignLeft) + Figure(amount, 10)
               : C18);
}

void WriteClosingBlock(TessawBill& p, const TessawFigures& f) {
    p.line(p.margin() + SpcStr(9) + C15 +
           PadText(70, AmountInWords(f.billAmount, 0) + QStringLiteral(" Only"), AlignLeft));
    // Ends the C15 of the amount in words before the figures are placed by column.
    p.line(C18);
    ChargeLine(p, QStringLiteral("Add Other"), p.bill.amount("AddOthVal"));
    ChargeLine(p, QStringLiteral("Less Other"), f.less);
    // The 50 blanks equal the 40 blanks and 10-column label of ChargeLine, so the three amounts
    // stand under each other.
    p.line(C18 + p.margin() + SpcStr(50) + Figure(f.billAmount, 10));
    for (int i = 0; i < p.margins.bottom; ++i) p.line(C18);
}

}  // namespace

db::Result PrintTessawBody(TessawBill& p) {
    const TessawFigures f = FiguresOf(p);
    QHash<qint32, QString> salesmen;
    for (const BillLine& line : p.bill.lines) {
        // Each salesman's code is read once per bill, however many lines share it.
        if (!salesmen.contains(line.salesmanId)) {
            db::Result read;
            salesmen.insert(
                line.salesmanId,
                core::TextVal(core::GetScalar(
                    db::cnMst, QStringLiteral("Select ActUsrCode1 from ActMst where ActId = ?"),
                    {line.salesmanId}, &read)));
            // A failed read ends the body at once, without summary, filler or closing block;
            // PrintBillTessaw reports it and still finishes the file.
            if (!read) return read;
        }
        CountedLine(p, f,
                    p.margin() + PadText(5, salesmen.value(line.salesmanId), AlignLeft) +
                        QLatin1Char(' ') + PadText(19, line.name, AlignLeft) + QLatin1Char(' ') +
                        PadText(5, PlainNumber(line.qty4), AlignRight) + QLatin1Char(' ') +
                        Figure(line.qty, 8) + QLatin1Char(' ') + Figure(line.rate, 8) +
                        QLatin1Char(' ') + Figure(LineAmount(line), 10),
                    true);
    }
    // The order matters: the summary uses up counted lines, the filler takes what is left, and the
    // closing block then meets its printed place.
    WriteTaxSummary(p, f);
    FillItemArea(p, f);
    WriteClosingBlock(p, f);
    return {};
}

db::Result PrintTessawHead(TessawBill& p) {
    // Both counters restart here, which makes this the start of every page, the first as well as
    // those after a break.
    p.lineCount = 0;
    p.lineNo = 0;
    for (int i = 0; i < p.margins.top; ++i) p.line();
    const db::Result read = ContactNames(p.bill.header.value(QStringLiteral("CNTId")), &p.customer);
    const QString indent = p.margin() + SpcStr(7);
    p.line(indent + PadText(15, p.customer, AlignLeft));
    p.line();
    p.line(indent + PadText(20, p.bill.date("DocDate", QStringLiteral("dd-MM-yyyy")), AlignLeft));
    p.line(indent + PadText(15, p.bill.text("DocPref"), AlignLeft));
    p.line(indent + PadText(15, p.bill.text("DocNo"), AlignLeft));
    for (int i = 0; i < 3; ++i) p.line();
    // Returned last so that a failed name read still leaves a head of full height, with the item
    // area in its place.
    return read;
}

void PrintTessawPageBreak(TessawBill& p) {
    // Four lines and the P.T.O. line make five, the same height as the closing block without its
    // margin.
    for (int i = 0; i < 4; ++i) p.line(C18);
    p.line(C18 + p.margin() + SpcStr(54) + PadText(10, QStringLiteral("P.T.O."), AlignRight));
    for (int i = 0; i < p.margins.bottom; ++i) p.line(C18);
    SayPageBreakFailure(PrintTessawHead(p));
}

db::Result PrintBillTessaw(const TessawBody& body) {
    TessawBill p;
    bool ready = false;
    // A bill that is not ready ends the print here with the read's own result, before the file is
    // opened.
    if (db::Result r = ReadLeftMarginBill(&p, kTessawHeadAndFootLines, &ready); !r || !ready)
        return r;
    if (!OpenPreprintedFile(p.frame, QStringLiteral("Tessaw.txt"))) return {};
    SayPrintFailure(PrintTessawHead(p));
    // A failure in head or body is reported and the print goes on, so finish is reached in either
    // case.
    if (body) SayPrintFailure(body(p));
    p.frame.finish();
    return {};
}

TextLayout TessawLayout(TessawBody body) {
    return [body = std::move(body)](const LayoutCall&) { return PrintBillTessaw(body); };
}

}  // namespace printing
