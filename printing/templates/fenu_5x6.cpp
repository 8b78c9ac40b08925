/*
 * Prints one bill on a pre-printed form by placing values at fixed lines and columns. Fenu5X6
 * reads the bill into p_, opens the file and hands its head, page break and foot to the shared
 * list writer as callbacks. They all work on p_, whose running figures grow while rows are
 * written, so each object prints once.
 */
#include "printing/templates/fenu_5x6.h"

#include <QString>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/text_print.h"
#include "printing/templates/customer_bill.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;
using platform::C15;
using platform::C18;

namespace {

constexpr int kFenuBodyLines = 10;
// Must match what head and foot write, the blank lines included; a line added to either changes
// this number too.
constexpr int kFenuFixedLines = 18;  // head 3, foot 15

class Fenu5X6 {
  public:
    db::Result print();

  private:
    void line(const QString& text = QString()) { p_.frame.writeLine(text); }
    void head(const QString& afterIndent);
    void pageBreak();
    void foot();

    CustomerBill p_;
};

// The first page's number line switches condensed print off; a continued
// page's does not.
void Fenu5X6::head(const QString& afterIndent) {
    line(SpcStr(10) + afterIndent + TextLeft(p_.bill.number(), 10) + SpcStr(18) +
         p_.bill.date("DocDate", QStringLiteral("dd/MM/yyyy")));
    line(SpcStr(10) + p_.customer);
    line();
}

// The pieces before the new head write 3 + 1 + 11 = 15 lines, as many as foot, so every page ends
// at the same place on the form.
void Fenu5X6::pageBreak() {
    TextPrintFrame::PageBreak pieces;
    pieces.carriedForward = [this] {
        line(C18);
        line(ForwardLine(p_, QStringLiteral(" C/F ")));
        line();
    };
    pieces.pageNumber = [this] { line(TextRight(PageNo(p_.frame.page()), 48)); };
    pieces.toFoot = [this] {
        for (int i = 0; i < 11; ++i) line();
    };
    pieces.head = [this] { head(QString()); };
    pieces.broughtForward = [this] { line(ForwardLine(p_, QStringLiteral(" B/F "))); };
    p_.frame.breakPage(pieces);
}

void Fenu5X6::foot() {
    const core::WorkingContext& c = core::ctx();
    line(TotalGrossLine(p_));
    line(DiscountLine(p_));
    line(TotalLine(p_));
    line();
    line(WordsLine(p_, 0));
    line(WordsLine(p_, 1));
    for (int i = 0; i < 5; ++i) line();
    line(MessageLine(p_));
    line(C15 + SpcStr(2) + TextLeft(c.strSSTNo, 25) + QLatin1Char(' ') + TextLeft(c.strCSTNo, 25));
    line(C18 + SpcStr(15) + p_.salesman);
    line(C15 + QLatin1Char(' '));
}

db::Result Fenu5X6::print() {
    bool ready = false;
    // Also returns when ready is false; the result is then good and nothing is written.
    if (db::Result r = ReadTemplateBill(&p_, &ready); !r || !ready) return r;
    // Building the page length from the margins keeps the body at ten lines: margins of 2 and 3
    // give 33, less 5 and 18 leaves 10.
    const int pageLines = p_.margins.top + p_.margins.bottom + kFenuFixedLines + kFenuBodyLines;
    // A file that cannot be opened gives a good result, so the caller sees no failure.
    if (!OpenTemplateFile(p_, QStringLiteral("Fenu5X6.txt"), kFenuFixedLines, pageLines)) return {};
    BillList list;
    list.breakPage = [this] { pageBreak(); };
    list.returnTitle = [this] { WriteStandardReturnTitle(p_); };
    WriteTemplate(
        p_, [this] { head(C18); }, list, [this] { foot(); });
    return {};
}

}  // namespace

db::Result PrintBillFenu5X6() {
    Fenu5X6 bill;
    return bill.print();
}

}  // namespace printing
