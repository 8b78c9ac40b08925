/*
 * Prints a retail bill as a paged text file. print() reads the bill into p_, opens the file with
 * the number of lines that head and foot take on a page, and hands WriteTemplate the head, the
 * foot and the hooks for page breaks and the return's title. The pieces share p_, whose frame
 * takes the lines and knows the page number. The bill must be read and the file opened before a
 * line is written.
 */
#include "printing/templates/retl_dwr_5x6.h"

#include <QString>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/text_print.h"
#include "printing/templates/customer_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;
using platform::C14;
using platform::C15;
using platform::C18;

namespace {

constexpr int kRetlWidth = 48;
constexpr int kRetlRuleWidth = 50;
// Must match what head() and foot() write: 8 + 17 = 25. A line added to either changes this count
// and, for the foot, the blank lines in pageBreak() too.
constexpr int kRetlFixedLines = 25;  // head 8, foot 17

class RetlDWR5X6 {
  public:
    db::Result print();

  private:
    void line(const QString& text = QString()) { p_.frame.writeLine(text); }
    void head(const QString& indent);
    void pageBreak();
    void foot();

    CustomerBill p_;
};

// The head of every page; a continued page indents the number and customer
// lines by one more blank.
void RetlDWR5X6::head(const QString& indent) {
    const core::WorkingContext& c = core::ctx();
    line(CompanyNameLine(kRetlWidth));
    line(C18 +
         PadText(kRetlWidth, c.strCompAdd1 + QStringLiteral(", ") + c.strCompAdd2, AlignCenter));
    line(C18 +
         PadText(kRetlWidth,
                 c.strCompCity + QStringLiteral(" - ") + c.strCompZip + QStringLiteral("  Ph: ") +
                     c.strCompPhone + QStringLiteral(", ") + c.strCompBlank2,
                 AlignCenter));
    line(indent + QStringLiteral("Bill No.:") + TextLeft(p_.bill.number(), 10) +
         PadText(11, p_.memoTitle, AlignCenter) + QStringLiteral(" Date: ") +
         p_.bill.date("DocDate", QStringLiteral("dd/MM/yyyy")));
    line(indent + QStringLiteral("Customer : ") + p_.customer);
    line(Rule(kRetlRuleWidth));
    line(C18 + QStringLiteral(" Sr ") + TextLeft(QStringLiteral("PARTICULARS"), 25) +
         QLatin1Char(' ') + TextRight(QStringLiteral("QTY"), 4) + QLatin1Char(' ') +
         TextRight(QStringLiteral("RATE"), 6) + QLatin1Char(' ') +
         TextRight(QStringLiteral("AMOUNT"), 7));
    line(C18 + Rule(kRetlRuleWidth));
}

// Closes the page in as many lines as the foot and opens the next.
void RetlDWR5X6::pageBreak() {
    TextPrintFrame::PageBreak pieces;
    pieces.carriedForward = [this] {
        line(C18 + Rule(kRetlRuleWidth));
        line(ForwardLine(p_, QStringLiteral(" C/F ")));
        line(Rule(kRetlRuleWidth));
    };
    pieces.pageNumber = [this] { line(TextRight(PageNo(p_.frame.page()), kRetlWidth)); };
    // The 3 carried-forward lines, the page number and these 13 blanks make 17, the height of
    // foot(), so a broken page is as long as the last one.
    pieces.toFoot = [this] {
        for (int i = 0; i < 13; ++i) line();
    };
    pieces.head = [this] { head(QStringLiteral("  ")); };
    pieces.broughtForward = [this] { line(ForwardLine(p_, QStringLiteral(" B/F "))); };
    p_.frame.breakPage(pieces);
}

void RetlDWR5X6::foot() {
    const core::WorkingContext& c = core::ctx();
    line(TotalGrossLine(p_));
    line(DiscountLine(p_));
    line(C18 + Rule(kRetlRuleWidth));
    line(TotalLine(p_));
    line(C18 + Rule(kRetlRuleWidth));
    line(WordsLine(p_, 0));
    line(WordsLine(p_, 1));
    line(MessageLine(p_));
    line(C15 + QStringLiteral("  . Goods once sold will not be taken back."));
    line(C15 + QStringLiteral("  . No Complaint will be satlled without bill."));
    line(C15 + QStringLiteral("  . No Guarantee of cloth/ Dry clean is recommended."));
    line(C15 + QStringLiteral("  . Subject to ") + c.strCompCity +
         QStringLiteral(" Jurisdiction."));
    line(C15 + QStringLiteral("  . E & O.E."));
    line(C15 + SpcStr(2) + TextLeft(c.strSSTNo, 25) + QLatin1Char(' ') + TextLeft(c.strCSTNo, 25) +
         SpcStr(5) + QStringLiteral("Authorised Signature"));
    line(C18 + QStringLiteral("  Salesman Name : ") + p_.salesman);
    line(C18 + Rule(kRetlRuleWidth));
    // Written on page 1 as well, without a number, so the foot keeps its 17 lines; the closing C18
    // ends the condensed print.
    line(C15 + (p_.frame.page() > 1 ? TextRight(PageNo(p_.frame.page()), 27) : QString()) + C18);
}

db::Result RetlDWR5X6::print() {
    bool ready = false;
    // A bill that was read without error but is not ready to print ends here as a success; only a
    // failed read reaches the caller as an error.
    if (db::Result r = ReadTemplateBill(&p_, &ready); !r || !ready) return r;
    if (!OpenTemplateFile(p_, QStringLiteral("Retl5X6.txt"), kRetlFixedLines)) return {};
    BillList list;
    // The hooks capture this, so the bill object must live until WriteTemplate returns; it is a
    // local of PrintBillRetlDWR5X6() and does.
    list.breakPage = [this] { pageBreak(); };
    list.returnTitle = [this] { WriteStandardReturnTitle(p_); };
    WriteTemplate(
        p_, [this] { head(QStringLiteral(" ")); }, list, [this] { foot(); });
    return {};
}

}  // namespace

db::Result PrintBillRetlDWR5X6() {
    RetlDWR5X6 bill;
    return bill.print();
}

}  // namespace printing
