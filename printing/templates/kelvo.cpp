/*
 * Prints a bill on short pre-printed pages and counts the body lines itself. PrintBillKelvo reads
 * margins and bill, works out how many lines are reserved, and runs head, detail and foot on one
 * KelvoBill. The detail step calls foot and head again whenever a page fills up while more is to
 * come. The ended flag tells the foot whether to write the totals or the turn-over mark, so the
 * detail step must set it before the closing foot is printed.
 */
#include "printing/templates/kelvo.h"

#include <QString>

#include "core/formatting.h"
#include "printing/print_frame.h"
#include "printing/standard_bill.h"
#include "printing/templates/preprinted_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;

namespace {

constexpr int kKelvoPageLines = 24;
// Two lines of the head (number with date, and a blank) and three of the foot (two blanks and the
// totals or "P.T.O."), margins not counted.
constexpr int kKelvoHeadAndFootLines = 5;
constexpr int kKelvoNameWidth = 20;

// One print of one bill.
struct KelvoBill {
    TextPrintFrame frame;
    PrintMargins margins;
    SavedBill bill;
    int reservedLines = 0;
    int lineCount = 0;
    bool ended = false;  // the last line has been written
    double totQty = 0;
    double totAmt = 0;

    void line(const QString& text = QString()) { frame.writeLine(text); }
    int bodyLines() const { return kKelvoPageLines - reservedLines; }
};

void PrintKelvoHead(KelvoBill& p) {
    for (int i = 0; i < p.margins.top; ++i) p.line();
    // Counting starts after the top margin, and the head's own lines are left out too, since both
    // are already in reservedLines. The totals are not reset here, so they run over the whole
    // bill.
    p.lineCount = 0;
    p.line(SpcStr(7) + PadText(15, p.bill.number(), AlignLeft) + QLatin1Char(' ') + SpcStr(5) +
           PadText(17, p.bill.date("DocDate", QStringLiteral("dd-MM-yyyy")), AlignRight));
    p.line();
}

// The totals under the last page's lines, "P.T.O." under the others.
void PrintKelvoFoot(KelvoBill& p) {
    p.line();
    p.line();
    // The widths put both totals under their columns: the quantity ends at column 21 + 8 = 29 and
    // the amount at 29 + 7 + 10 = 46, as in an item line.
    if (p.ended)
        p.line(SpcStr(21) + PadText(8, PlainNumber(p.totQty), AlignRight) + SpcStr(7) +
               AmountField(p.totAmt, 10, AlignRight));
    else
        p.line(SpcStr(39) + PadText(10, QStringLiteral("P.T.O."), AlignLeft));
    for (int i = 0; i < p.margins.bottom; ++i) p.line();
}

// After a counted line: a full body with more of the bill to come closes the
// page and opens the next.
void PrintKelvoPageBreak(KelvoBill& p, bool moreToCome) {
    // Testing for equality is enough because the count grows by one and is checked after each
    // step. With nothing more to come a full page stays open, so the totals land on it and not on
    // an empty page.
    if (p.lineCount != p.bodyLines() || !moreToCome) return;
    PrintKelvoFoot(p);
    PrintKelvoHead(p);
}

void PrintKelvoDetail(KelvoBill& p) {
    const QList<BillLine>& lines = p.bill.lines;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const BillLine& row = lines[i];
        const bool rowFollows = i + 1 < lines.size();
        const bool namePiece = row.name.size() > kKelvoNameWidth;
        p.line(SpcStr(4) + PadText(kKelvoNameWidth, row.name.left(kKelvoNameWidth), AlignLeft) +
               QLatin1Char(' ') + PadText(4, PlainNumber(row.qty), AlignRight) + QLatin1Char(' ') +
               AmountField(row.rate, 7, AlignRight) + QLatin1Char(' ') +
               AmountField(row.qty * row.rate, 8, AlignRight));
        p.totAmt += row.qty * row.rate;
        p.totQty += row.qty;
        ++p.lineCount;
        // The second half of a long name counts as more to come, even on the last row, so it may
        // open a new page on its own.
        PrintKelvoPageBreak(p, rowFollows || namePiece);
        if (!namePiece) continue;
        // A longer rest of the name is not printed.
        p.line(SpcStr(2) +
               PadText(kKelvoNameWidth, row.name.mid(kKelvoNameWidth, kKelvoNameWidth), AlignLeft));
        ++p.lineCount;
        PrintKelvoPageBreak(p, rowFollows);
    }
    p.ended = true;
    // Blank lines fill the last body, which keeps the totals at their printed place on a short
    // bill.
    for (; p.lineCount < p.bodyLines(); ++p.lineCount) p.line();
}

}  // namespace

db::Result PrintBillKelvo() {
    KelvoBill p;
    bool ready = false;
    if (db::Result r = ReadPreprintedBill(&p.margins, &p.bill, &ready); !r || !ready) return r;
    // With a top margin of 2 and a bottom margin of 1, 8 lines are reserved and 16 remain for the
    // body.
    p.reservedLines = p.margins.top + p.margins.bottom + kKelvoHeadAndFootLines;
    if (!OpenPreprintedFile(p.frame, QStringLiteral("Kelvo.txt"))) return {};
    PrintKelvoHead(p);
    PrintKelvoDetail(p);
    PrintKelvoFoot(p);
    p.frame.finish();
    return {};
}

}  // namespace printing
