/*
 * Writes a bill page by page, with its details running down a column to the left of the items.
 * PrintBillQuastel8X6 reads the bill, opens the file, and then calls the head, the body and the
 * foot in that order. They share one QuastelBill: the head resets the line counters and reads the
 * customer's name that the left column needs, so it must come before the items. The body's page
 * check itself calls the foot and the head when a page is full, and bodyDone tells the foot
 * whether to print the amount or "P.T.O.".
 */
#include "printing/templates/quastel_8x6.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <utility>

#include "core/formatting.h"
#include "printing/standard_bill.h"
#include "printing/templates/customer_bill.h"
#include "printing/templates/preprinted_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;

namespace {

// The head's 6 lines and the foot's 2.
constexpr int kQuastelHeadAndFootLines = 8;
constexpr int kQuastelWordsWidth = 35;

QString KindText(qint16 kind) {
    return kind == 135 ? QStringLiteral("CASH") : QStringLiteral("CREDIT");
}

// The figure of a line: its value with its tax, less its discount.
double LineAmount(const BillLine& line) {
    return line.amount() + line.stVal;
}

// What the left column shows at a position, without the blanks that close
// it; empty where it shows nothing.
QString LeftDetail(const QuastelBill& p, int position) {
    const QString& name = p.customer;
    const auto detail = [](const QString& text) {
        return SpcStr(7) + PadText(14, text, AlignLeft);
    };
    // The details are laid out 21 characters wide: 3 + 18, 1 + 20 or 7 + 14. The position restarts
    // with each head, so they appear again on every page that reaches their positions.
    switch (position) {
        case 1:
            return SpcStr(3) + PadText(18, name.left(18), AlignLeft);
        case 2:
            return name.size() >= 19 ? QLatin1Char(' ') + PadText(20, name.mid(18, 20), AlignLeft)
                                     : QString();
        case 3:
            return name.size() >= 40 ? QLatin1Char(' ') + PadText(20, name.mid(39, 20), AlignLeft)
                                     : QString();
        case 6:
            return detail(p.bill.number());
        case 9:
            return detail(p.bill.date("DocDate", QStringLiteral("dd-MM-yyyy")));
        case 12:
            return detail(PlainNumber(p.totQty));
        default:
            return QString();
    }
}

// The left column of an item line: 24 characters.
QString LeftColumn(const QuastelBill& p, int position) {
    const QString detail = LeftDetail(p, position);
    // The 3 closing blanks bring a detail from 21 to 24 characters, the same as the empty column,
    // so the item fields start at one place.
    return detail.isEmpty() ? SpcStr(24) : detail + SpcStr(3);
}

QString QuastelItemLine(const QuastelBill& p, int serial, const BillLine& line) {
    return p.margin() + LeftColumn(p, p.lineNo) + PadText(4, QString::number(serial), AlignRight) +
           QLatin1Char(' ') + PadText(5, line.retlCode, AlignLeft) + QLatin1Char(' ') +
           PadText(25, line.name, AlignLeft) + QLatin1Char(' ') + Figure(line.qty, 5) +
           QLatin1Char(' ') + Figure(line.rate, 5) + QLatin1Char(' ') + Figure(LineAmount(line), 8);
}

// The further line of a long name at the current position.
QString NameGoesOn(const QuastelBill& p, const BillLine& line) {
    const QString detail = LeftDetail(p, p.lineNo);
    const QString lead = detail.isEmpty() ? SpcStr(36) : detail + SpcStr(14);
    // Carries characters 26 to 50 of the name; what lies beyond them is not printed.
    return p.margin() + lead + PadText(25, line.name.mid(25, 25), AlignLeft);
}

}  // namespace

db::Result PrintQuastelDetail(QuastelBill& p) {
    // Cleared first, because page breaks inside the loop call the foot, which must print "P.T.O."
    // until the body is finished.
    p.bodyDone = false;
    QList<BillLine> lines = p.bill.lines;
    // Sorts a copy, leaving the bill's own list in the order it was read; lines with equal serial
    // numbers keep that order among themselves.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const BillLine& a, const BillLine& b) { return a.srNo < b.srNo; });
    // The totals need a pass of their own before the first line is written, because the left
    // column shows the total quantity at position 12, beside the items.
    p.netAmt = 0;
    p.totQty = 0;
    for (const BillLine& line : lines) {
        p.netAmt += LineAmount(line);
        p.totQty += line.qty;
    }
    const SavedBill& bill = p.bill;
    // For example, a net of 1000 with 0.40 rounding, 50 added, 100 discount and 20 other
    // deductions gives 1050.40 - 120 = 930.40.
    p.billAmt = p.netAmt + bill.amount("RoundUp") + bill.amount("AddOthVal") -
                (bill.amount("DiscVal") + bill.amount("LessOthVal"));
    for (int i = 0; i < lines.size(); ++i) {
        const BillLine& line = lines[i];
        const bool goesOn = line.name.size() > 25;
        const bool rowFollows = i + 1 < lines.size();
        // The position goes up before the line is built, since the left column is chosen by it;
        // lineCount goes up afterwards, in the page check.
        ++p.lineNo;
        p.line(QuastelItemLine(p, i + 1, line));
        // The second argument is false for the very last line, so a bill that exactly fills the
        // page does not open an empty one.
        PrintQuastelPageBreak(p, goesOn || rowFollows);
        if (!goesOn) continue;
        ++p.lineNo;
        p.line(NameGoesOn(p, line));
        PrintQuastelPageBreak(p, rowFollows);
    }
    // Fills the rest of the item area, so the foot lands on its place. With 25 body lines and 10
    // used it writes positions 11 to 25, and the total quantity due at 12 still appears on a short
    // bill.
    for (int free = p.bodyLines() - p.lineCount; free > 0; --free) {
        ++p.lineNo;
        const QString detail = LeftDetail(p, p.lineNo);
        p.line(detail.isEmpty() ? QString() : p.margin() + detail);
    }
    p.bodyDone = true;
    return {};
}

db::Result PrintQuastelHead(QuastelBill& p) {
    p.lineCount = 0;
    p.lineNo = 0;
    for (int i = 0; i < p.margins.top; ++i) p.line();
    db::Result read = ContactNames(p.bill.header.value(QStringLiteral("CNTId")), &p.customer);
    // The salesman is read only if the contact was, which keeps the first failure. The head lines
    // below are written in either case, so the page keeps its layout, and the failure goes back at
    // the end.
    if (read) read = AccountName(p.bill.header.value(QStringLiteral("SManId")), &p.salesman);
    const QString indent = p.margin() + SpcStr(27);
    // The name stays whole: the item lines show it down their left column.
    p.line(indent + PadText(15, std::as_const(p.customer), AlignLeft));
    // The kind comes from the bill's own DocId, not from the print target; 135 prints "CASH" and
    // other kinds "CREDIT".
    p.line(indent + PadText(15, p.bill.number(), AlignLeft) +
           PadText(10, KindText(static_cast<qint16>(p.bill.amount("DocId"))), AlignLeft));
    p.line();
    p.line(indent + PadText(20, p.bill.date("DocDate", QStringLiteral("dd-MM-yyyy")), AlignLeft));
    p.line(indent + PadText(15, p.salesman.left(15), AlignLeft));
    p.line();
    return read;
}

void PrintQuastelFoot(QuastelBill& p) {
    // Both branches write two lines, which together with the head's six make up
    // kQuastelHeadAndFootLines.
    if (p.bodyDone) {
        const QString words = AmountInWords(p.billAmt, 0);
        const QString amount = core::FmtAmt(p.billAmt);
        p.line(p.margin() + SpcStr(29) +
               PadText(kQuastelWordsWidth, words.left(kQuastelWordsWidth), AlignRight) +
               QLatin1Char(' ') + SpcStr(6) + PadText(10, amount, AlignRight));
        // The amount is repeated at the left, in the place of the item column's details. Words
        // past the first 35 characters go on beside it, up to 50 more.
        p.line(p.margin() + SpcStr(7) + PadText(14, amount, AlignLeft) +
               (words.size() > kQuastelWordsWidth
                    ? QLatin1Char(' ') + SpcStr(7) +
                          PadText(50, words.mid(kQuastelWordsWidth, 50), AlignLeft)
                    : QString()));
    } else {
        p.line(p.margin() + SpcStr(54) + PadText(10, QStringLiteral("P.T.O."), AlignRight));
        p.line();
    }
    for (int i = 0; i < p.margins.bottom; ++i) p.line();
}

void PrintQuastelPageBreak(QuastelBill& p, bool moreToCome) {
    ++p.lineCount;
    // With margins of 2 and 2 and the 8 fixed lines, 24 of 36 lines are for items: the 24th
    // counted line closes the page if more follows. The new head sets lineCount back to 0, ready
    // for the next page.
    if (p.lineCount != p.bodyLines() || !moreToCome) return;
    PrintQuastelFoot(p);
    SayPageBreakFailure(PrintQuastelHead(p));
}

db::Result PrintBillQuastel8X6(const QuastelBody& body) {
    QuastelBill p;
    bool ready = false;
    if (db::Result r = ReadLeftMarginBill(&p, kQuastelHeadAndFootLines, &ready); !r || !ready)
        return r;
    if (!OpenPreprintedFile(p.frame, QStringLiteral("Quastel.txt"))) return {};
    SayPrintFailure(PrintQuastelHead(p));
    // The foot and finish() follow even when the body is empty or fails, so the started page is
    // still closed.
    if (body) SayPrintFailure(body(p));
    PrintQuastelFoot(p);
    p.frame.finish();
    return {};
}

TextLayout Quastel8X6Layout(QuastelBody body) {
    // The layout owns the moved body and can be called repeatedly. The call's argument is unused,
    // because the bill is found through the working context.
    return [body = std::move(body)](const LayoutCall&) { return PrintBillQuastel8X6(body); };
}

}  // namespace printing
