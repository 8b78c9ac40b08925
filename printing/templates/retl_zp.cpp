/*
 * Prints a retail bill beside a counterfoil on pre-printed stationery, as a paged text file.
 * print() reads the bill, takes over its margins and sums the whole bill's net and quantity before
 * the first line, because the counterfoil shows them on pages where the running figures are still
 * incomplete. WriteTemplate then drives the head, the item lines, the padding lines and the foot,
 * and pageBreak() closes the full pages. Body lines fill 100 condensed columns so that what
 * follows them lands on the counterfoil.
 */
#include "printing/templates/retl_zp.h"

#include <QString>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/text_print.h"
#include "printing/templates/customer_bill.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;
using platform::C14;
using platform::C15;
using platform::C18;

namespace {

// Margins are not in this count; print() adds them. pageBreak() writes 2 + 5 lines and the page
// number, again 8, to match the foot.
constexpr int kZPFixedLines = 17;  // head 9, foot 8
constexpr int kZPBodyWidth = 100;  // condensed columns left of the counterfoil
constexpr int kZPNameWidth = 50;
constexpr int kZPWordsWidth = 65;

class RetlZP {
  public:
    db::Result print();

  private:
    void line(const QString& text = QString()) { p_.frame.writeLine(text); }
    void marginLines(int count);
    void head();
    QString counterfoil(int bodyCount) const;
    QString stub(double value) const;
    QString itemLine(const BillLine& item, const QString& piece, double value) const;
    QString forwardLine(const QString& label) const;
    void pageBreak();
    QString chargeLine(const char* column, const QString& label) const;
    void foot();

    CustomerBill p_;
    PrintMargins stationery_;  // its margin lines switch condensed print off
    double billNet_ = 0;       // the whole bill's, known before its lines
    double billQty_ = 0;
};

void RetlZP::marginLines(int count) {
    for (int i = 0; i < count; ++i) line(C18);
}

void RetlZP::head() {
    marginLines(stationery_.top);
    // Three lines come out whatever the name's length: from takes 0, 17 and 34, so up to 51
    // characters show and a short name leaves blank lines, which keeps the date below in its
    // place.
    for (int from = 0; from < 51; from += 17)
        line(SpcStr(10) + TextLeft(p_.customer.mid(from, 17), 17));
    line(SpcStr(10) + p_.bill.date("DocDate", QStringLiteral("dd-MM-yyyy")));
    line(SpcStr(10) + p_.customerCode);
    line(SpcStr(10) + p_.bill.number());
    for (int i = 0; i < 3; ++i) line();
}

// A value of the counterfoil in double width after the bill's columns.
QString RetlZP::stub(double value) const {
    return C14 + C15 + SpcStr(8) + core::FmtAmt(value, 0);
}

// The counterfoil's number, date and total quantity stand on fixed lines of
// the page body.
QString RetlZP::counterfoil(int bodyCount) const {
    switch (bodyCount) {
        case 1:
            return C14 + C15 + SpcStr(8) + p_.bill.number();
        case 2:
            return C14 + C15 + SpcStr(8) + p_.bill.date("DocDate", QStringLiteral("dd-MM-yyyy"));
        case 8:
            return stub(billQty_);
        default:
            return QString();
    }
}

QString RetlZP::itemLine(const BillLine& item, const QString& piece, double value) const {
    // 5 + 10 + 2 + 50 + 1 + 13 + 1 + 18 = 100 columns, the same as kZPBodyWidth; widening one
    // field means narrowing another, or the counterfoil text shifts.
    return C15 + SpcStr(5) + Figure(item.qty, 10) + SpcStr(2) + TextLeft(piece, kZPNameWidth) +
           QLatin1Char(' ') + Figure(item.rate, 13) + QLatin1Char(' ') + Figure(value, 18) +
           counterfoil(p_.frame.bodyCount());
}

QString RetlZP::forwardLine(const QString& label) const {
    return C15 + SpcStr(5) + TextRight(label + core::FmtAmt(p_.runQty, 0), 10) + SpcStr(2) +
           SpcStr(kZPNameWidth) + QLatin1Char(' ') + TextRight(label, 13) + QLatin1Char(' ') +
           Figure(p_.runAmount, 18);
}

void RetlZP::pageBreak() {
    TextPrintFrame::PageBreak pieces;
    pieces.carriedForward = [this] {
        line(forwardLine(QStringLiteral("C/F ")));
        // The net stands on the second closing line here as in foot(), so each page's counterfoil
        // has it in the same place.
        line(C15 + SpcStr(kZPBodyWidth) + stub(billNet_));
        for (int i = 0; i < 5; ++i) line();
    };
    pieces.pageNumber = [this] { line(C15 + TextRight(PageNo(p_.frame.page()), 98)); };
    pieces.toFoot = [this] { marginLines(stationery_.bottom); };
    pieces.head = [this] { head(); };
    pieces.broughtForward = [this] { line(forwardLine(QStringLiteral("B/F "))); };
    p_.frame.breakPage(pieces);
}

// A charge of the bill beside the totals, when there is one.
QString RetlZP::chargeLine(const char* column, const QString& label) const {
    const double value = p_.bill.amount(column);
    // A zero or negative charge still returns its blanks, so the foot keeps its line count.
    return SpcStr(67) + (value > 0 ? TextRight(label, 15) + Figure(value, 18) : QString());
}

void RetlZP::foot() {
    const QString words = BillWords(billNet_);
    const double discount = p_.bill.amount("DiscVal");
    // Words longer than 65 characters run on: with 70, the first 65 print here with a "_" and the
    // other 5 open the next line, which holds 62 beside a discount and 77 without.
    line(C15 + SpcStr(11) + TextLeft(words.left(kZPWordsWidth), kZPWordsWidth) +
         (words.size() > kZPWordsWidth ? QStringLiteral("_") : QStringLiteral(" ")) + SpcStr(5) +
         Figure(p_.runAmount, 18));
    const QString rest = words.mid(kZPWordsWidth);
    if (discount > 0)
        line(C15 + SpcStr(5) + TextLeft(rest.left(62), 62) +
             TextRight(QStringLiteral("Disc : "), 15) + Figure(discount, 18) + stub(billNet_));
    else
        line(C15 + SpcStr(5) + TextLeft(rest.left(77), 77) + SpcStr(18) + stub(billNet_));
    line(C15 + chargeLine("STaxVal", QStringLiteral("STax : ")));
    // No C15 here: condensed print stays on from the line above until a C18.
    line(chargeLine("AddOthVal", QStringLiteral("Add Other : ")));
    line(chargeLine("LessOthVal", QStringLiteral("Less Other : ")));
    line();
    line(SpcStr(82) + Figure(billNet_, 18));
    line(C15 + (p_.frame.page() > 1 ? TextRight(PageNo(p_.frame.page()), 98) : SpcStr(98)));
    marginLines(stationery_.bottom);
}

db::Result RetlZP::print() {
    bool ready = false;
    if (db::Result r = ReadTemplateBill(&p_, &ready); !r || !ready) return r;
    // The frame writes no margins: this stationery's margin lines are not
    // blank, so the layout writes them itself.
    stationery_ = p_.margins;
    p_.margins = PrintMargins{};
    billNet_ = FooterAdjustment(p_.bill);
    for (const BillLine& item : p_.bill.lines) {
        billNet_ += item.amount();
        billQty_ += item.qty;
    }
    // The frame knows no margins now, so their lines count as fixed: with 2 at the top and 3 at
    // the bottom, 17 + 2 + 3 = 22.
    if (!OpenTemplateFile(p_, QStringLiteral("RetlZP8X6.txt"),
                          kZPFixedLines + stationery_.top + stationery_.bottom))
        return {};
    BillList list;
    list.nameWidth = kZPNameWidth;
    list.saleValue = &BillLine::amount;
    list.itemLine = [this](int, const BillLine& item, const QString& piece, double value) {
        return itemLine(item, piece, value);
    };
    list.nameLine = [](const QString& piece) {
        return C15 + SpcStr(17) + TextLeft(piece, kZPNameWidth);
    };
    list.breakPage = [this] { pageBreak(); };
    list.fillLine = [this](int bodyCount) {
        return C15 + SpcStr(kZPBodyWidth) + counterfoil(bodyCount);
    };
    WriteTemplate(
        p_, [this] { head(); }, list, [this] { foot(); });
    return {};
}

}  // namespace

db::Result PrintBillRetlZP() {
    RetlZP bill;
    return bill.print();
}

}  // namespace printing
