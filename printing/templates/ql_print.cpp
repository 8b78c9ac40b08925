/*
 * Prints a bill on one small stationery by reading it whole, opening the file and handing
 * WriteTemplate the head, item, page break and foot callbacks. All of them write through the one
 * CustomerBill, whose running quantity and amount feed the carried and brought forward lines. The
 * foot prints that running quantity as the total, so it belongs after the last item.
 */
#include "printing/templates/ql_print.h"

#include <QString>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/text_print.h"
#include "printing/templates/customer_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;
using platform::C15;
using platform::C18;

namespace {

// foot() writes its third line only when there is a discount, and the count reserves room for it.
// On a broken page the C/F line, a blank and the page number fill the same three lines.
constexpr int kQLFixedLines = 6;  // head 3, foot 3
constexpr int kQLNameWidth = 27;

class QLPrint {
  public:
    db::Result print();

  private:
    void line(const QString& text = QString()) { p_.frame.writeLine(text); }
    void head();
    QString forwardLine(const QString& label) const;
    void pageBreak();
    void foot();

    CustomerBill p_;
};

void QLPrint::head() {
    line(SpcStr(10) + TextLeft(p_.bill.number(), 20) + SpcStr(7) +
         TextLeft(p_.bill.date("DocDate", QStringLiteral("dd MM yyyy")), 10));
    line();
    line();
}

QString QLPrint::forwardLine(const QString& label) const {
    // Shared by both forward lines, so the figures closing one page and opening the next stand in
    // the same columns.
    return C18 + TextRight(label, 20) + Figure(p_.runQty, 7) + Figure(p_.runAmount, 21);
}

void QLPrint::pageBreak() {
    TextPrintFrame::PageBreak pieces;
    pieces.carriedForward = [this] {
        line(forwardLine(QStringLiteral(" C/F ")));
        line();
    };
    pieces.pageNumber = [this] { line(C18 + TextRight(PageNo(p_.frame.page()), 47)); };
    pieces.head = [this] { head(); };
    pieces.broughtForward = [this] { line(forwardLine(QStringLiteral(" B/F "))); };
    p_.frame.breakPage(pieces);
}

void QLPrint::foot() {
    // Line breaks in the remark become blanks, since the narration has a single line of the form.
    QString narration = p_.bill.text("DocRmk");
    line(C15 + SpcStr(5) + QStringLiteral("  Narration : ") + CrLfToSpace(narration));
    const double discount = p_.bill.amount("DiscVal");
    if (discount > 0) line(C18 + SpcStr(28) + QStringLiteral("Discount: ") + Figure(discount, 10));
    line(C18 + SpcStr(25) + TextLeft(core::FmtAmt(p_.runQty, 0), 7) + SpcStr(6) +
         Figure(p_.net, 10));
}

db::Result QLPrint::print() {
    bool ready = false;
    if (db::Result r = ReadTemplateBill(&p_, &ready); !r || !ready) return r;
    if (!OpenTemplateFile(p_, QStringLiteral("QLBill6X6.txt"), kQLFixedLines)) return {};
    BillList list;
    list.nameWidth = kQLNameWidth;
    list.saleValue = &BillLine::amount;
    list.itemLine = [](int, const BillLine& item, const QString& piece, double value) {
        // The serial number is passed in but not printed. nameLine below repeats this indent and
        // name width, so the rest of a long name falls directly under its start.
        return C15 + SpcStr(6) + TextLeft(piece, kQLNameWidth) + QLatin1Char(' ') +
               NumberField(item.qty, QLatin1Char(' ') + item.unit, 13, AlignRight) +
               QLatin1Char(' ') + Figure(item.rate, 14) + QLatin1Char(' ') + Figure(value, 20);
    };
    list.nameLine = [](const QString& piece) {
        return C15 + SpcStr(6) + TextLeft(piece, kQLNameWidth);
    };
    list.breakPage = [this] { pageBreak(); };
    WriteTemplate(
        p_, [this] { head(); }, list, [this] { foot(); });
    return {};
}

}  // namespace

db::Result PrintBillQL() {
    QLPrint bill;
    return bill.print();
}

}  // namespace printing
