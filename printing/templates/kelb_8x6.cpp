/*
 * Supplies the parts that make one shop's variant of the shared trade document layout.
 * PrintBillKelb8X6 starts from a TwinMember description, puts its own item line, exempt rate line,
 * head and foot into it, and leaves reading and paging to PrintTradeDocument. The head can be
 * exchanged by the caller, but it must keep the same number of lines, because the fixed line count
 * of the invoice is a constant here.
 */
#include "printing/templates/kelb_8x6.h"

#include <QString>
#include <QVariant>
#include <utility>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/text_print.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;
using platform::C15;
using platform::C18;

namespace {

constexpr int kKelbNameWidth = 35;

const QString kKelbDeclaration = QStringLiteral(
    "I/ We here by Certify that my/our Registration Certificate under the Maharashtra Value "
    "Added Tax Act. 2005 is in force on the date of Issue of this bill. ");

// The fields and separators add up to 77 columns. A change of width here has to be matched in the
// column titles of the head.
QString KelbFirstLine(int serial, const BillLine& line, const QString& piece, double value) {
    return QLatin1Char(' ') + PadText(3, QString::number(serial), AlignRight) + QLatin1Char(' ') +
           PadText(kKelbNameWidth, piece, AlignLeft) + QLatin1Char(' ') + TradeFigure(line.qty, 6) +
           QLatin1Char(' ') + PadText(5, line.unit, AlignLeft) + QLatin1Char(' ') +
           TradeFigure(line.rate, 10) + QLatin1Char(' ') + TradeFigure(value, 12);
}

// A rate of zero or less gives an empty text instead of a line with a zero rate.
QString ExemptRateLine(const BillLine& line) {
    return line.exumRate > 0 ? QStringLiteral("     Exempt rate: ") + core::FmtAmt(line.exumRate)
                             : QString();
}

QString DeclarationLine(const QString& piece, int width, const QString& gap) {
    return TwinDeclarationPiece(piece, width, gap) + C18 + QLatin1Char(' ');
}

}  // namespace

db::Result PrintKelbBillFoot(TradeBill& p) {
    const core::WorkingContext& c = core::ctx();
    // The add-other amount takes the company's own caption, else the tax
    // label.
    TwinFootTexts texts;
    // A failed read does not stop the foot: its result is kept and returned after the last line,
    // so the page still gets its full length.
    const db::Result read = ReadTwinFootTexts(&texts);
    const QString caption = texts.ownCaption ? texts.caption : p.taxLabel;
    p.line(C18 + TradeRule());
    // The declaration is cut by position, not at a word end: the first 77 characters go here and
    // the next 75 on the following line, which splits the word at the boundary.
    p.line(DeclarationLine(kKelbDeclaration.left(77), 77, QStringLiteral("  ")) +
           QStringLiteral("Total      : ") + TradeFigure(p.runAmount, 15));
    p.line(DeclarationLine(kKelbDeclaration.mid(77, 75), 76, QStringLiteral("   ")) +
           PadText(11, p.taxLabel, AlignLeft) + QStringLiteral(": ") +
           TradeFigure(p.bill.amount("STaxVal"), 15));
    p.line(C18 + QStringLiteral("  ") + C15 + PadText(37, c.strCSTNo, AlignLeft) + SpcStr(3) +
           PadText(37, c.strSSTNo, AlignLeft) + QStringLiteral("  ") + C18 + QLatin1Char(' ') +
           PadText(11, caption, AlignLeft) + QStringLiteral(": ") +
           TradeFigure(p.bill.amount("AddOthVal"), 15));
    p.line(C18 + SpcStr(49) + QStringLiteral("Grand Total: ") + TradeFigure(p.net, 15));
    p.line(C18 + TradeRule());
    p.line(C18 + QStringLiteral("  Rs. In Words : ") + C15 +
           WordsPiece(BillWords(p.net), 0, 100, true));
    p.line(C18 + PadText(75, QStringLiteral("For ") + c.strCompName, AlignRight));
    p.line();
    p.line(C18 + SpcStr(27) + PadText(25, texts.line1, AlignLeft));
    p.line(C18 + QStringLiteral("  Customer's Sign") + SpcStr(10) + QStringLiteral("E. & O.E") +
           SpcStr(25) + QStringLiteral("Authorised Signatory"));
    p.line(C18 + TradeRule());
    p.line(PageNumberLine(p.page, true));
    // The bottom margin comes on top of the 13 lines above and is not part of the fixed line
    // count.
    for (int i = 0; i < p.margins.bottom; ++i) p.line();
    return read;
}

db::Result PrintKelbInvHead(TradeBill& p) {
    return PrintTwinInvHead(p, TradeColumnTitles(QStringLiteral("UNIT")));
}

db::Result PrintBillKelb8X6(const TradeBlock& invoiceHead) {
    TradeMember m = TwinMember(QStringLiteral("PrintBillKelb8X6"), kKelbNameWidth, 9);
    // The 12 lines of the head and the 13 of the foot, both without margins. An added or removed
    // line in either needs the same change here, or the page length shifts.
    m.invoiceFixedLines = 25;
    m.firstLine = KelbFirstLine;
    m.afterLine = ExemptRateLine;
    m.invoiceHead = invoiceHead;
    m.invoiceFoot = PrintKelbBillFoot;
    return PrintTradeDocument(m);
}

TextLayout Kelb8X6Layout(TradeBlock invoiceHead) {
    // The head is moved into the closure, so the returned layout keeps its own block after the
    // caller's is gone. The call's argument is not used.
    return [head = std::move(invoiceHead)](const LayoutCall&) { return PrintBillKelb8X6(head); };
}

}  // namespace printing
