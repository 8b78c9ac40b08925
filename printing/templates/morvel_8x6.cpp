/*
 * Supplies the item line, head and foot of a trade document variant that shows litres and gross
 * line values. PrintBillMorvel8X6 places them in a TwinMember description and passes it to
 * PrintTradeDocument, which calls them back while printing. The foot sets a long declaration, cut
 * into pieces of equal width, beside the closing figures, so text and figures advance together
 * line by line. Head and foot can be replaced by the caller, but they have to fill the same number
 * of fixed lines.
 */
#include "printing/templates/morvel_8x6.h"

#include <QString>
#include <utility>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/text_print.h"
#include "printing/standard_bill.h"
#include "printing/templates/preprinted_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;
using platform::C15;
using platform::C18;

namespace {

constexpr int kMorvelNameWidth = 30;

// The amount column shows the gross value; the totals take the line's
// discount off.
QString MorvelFirstLine(int serial, const BillLine& line, const QString& piece, double) {
    return QLatin1Char(' ') + PadText(3, QString::number(serial), AlignRight) + QLatin1Char(' ') +
           PadText(kMorvelNameWidth, piece, AlignLeft) + QLatin1Char(' ') +
           TradeFigure(line.qty, 6) + QLatin1Char(' ') + PadText(4, line.unit, AlignLeft) +
           QLatin1Char(' ') + TradeFigure(line.qty2, 7) + QLatin1Char(' ') +
           TradeFigure(line.rate, 8) + QLatin1Char(' ') + TradeFigure(line.qty * line.rate, 12);
}

constexpr int kDeclarationPiece = 80;

// The declaration, broken every 80 characters wherever they fall.
const QString kMorvelDeclaration = QStringLiteral(
    "I /We hereby certify that my/our registration  certificate under"
    "the Maharashtra Value Added  Tax Act 2005 is in force on the date "
    "on which the sale of goods specified in this Tax Invoice made by me/us"
    "and that the transaction of sale covered by this tax invoice has beed "
    "effected by me/us and it shall be accounted for in the turnover of sales "
    "while filling of return and the due tax. If any, payable on the sale has "
    "been paid or shall be paid.");

// Pieces are numbered from 1: piece 1 starts at position 0 and piece 6 at position 400. The text
// is longer than 400 and shorter than 480 characters, so six pieces hold it; a longer text would
// need another line in the foot and a higher fixed line count.
QString DeclarationPiece(int k) {
    return TwinDeclarationPiece(
        kMorvelDeclaration.mid(kDeclarationPiece * (k - 1), kDeclarationPiece), kDeclarationPiece,
        QStringLiteral("  "));
}

// A figure of the closing block after its label.
QString Figure(const QString& label, double value) {
    return C18 + QLatin1Char(' ') + PadText(14, label, AlignLeft) + TradeFigure(value, 12);
}

}  // namespace

db::Result PrintMorvelInvHead(TradeBill& p) {
    // The titles repeat the widths of MorvelFirstLine field by field (5, 30, 6, 4, 7, 8 and 12,
    // with single blanks between), 77 columns in total. Change both together.
    return PrintTwinInvHead(
        p, C18 + QStringLiteral("  Sr ") + PadText(30, QStringLiteral("PARTICULARS"), AlignLeft) +
               QLatin1Char(' ') + PadText(6, QStringLiteral("QTY"), AlignRight) + QLatin1Char(' ') +
               PadText(4, QStringLiteral("UNIT"), AlignLeft) + QLatin1Char(' ') +
               PadText(7, QStringLiteral("LTR"), AlignRight) + QLatin1Char(' ') +
               PadText(8, QStringLiteral("RATE"), AlignRight) + QLatin1Char(' ') +
               PadText(12, QStringLiteral("AMOUNT"), AlignRight));
}

// An unknown tax type and a company without its own caption print empty
// labels: nothing is carried over from an earlier print.
db::Result PrintMorvelInvFoot(TradeBill& p) {
    const core::WorkingContext& c = core::ctx();
    TwinFootTexts texts;
    // The result is held back until the foot is complete, so a failed read of the texts still
    // leaves a page of the right length.
    const db::Result read = ReadTwinFootTexts(&texts);
    p.line(C18 + TradeRule());
    p.line(DeclarationPiece(1) + Figure(QStringLiteral("Total        :"), p.gross));
    p.line(DeclarationPiece(2) + Figure(QStringLiteral("Discount     :"), p.discount));
    p.line(DeclarationPiece(3) + Figure(p.taxLabel, p.bill.amount("STaxVal")));
    p.line(DeclarationPiece(4) + Figure(texts.caption, p.bill.amount("AddOthVal")));
    p.line(DeclarationPiece(5) + Figure(QStringLiteral("Net Amount   :"), p.net));
    // There are five figures for six pieces of text, so the last piece stands alone.
    p.line(DeclarationPiece(6) + C18);
    p.line(C18 + TradeRule());
    p.line(C18 + QStringLiteral("  ") + C15 + PadText(37, c.strCSTNo, AlignLeft) + SpcStr(3) +
           PadText(37, c.strSSTNo, AlignLeft) + QStringLiteral("  "));
    p.line(C18 + QStringLiteral("  Total:Qty=") + PadText(6, PlainNumber(p.runQty), AlignLeft) +
           QStringLiteral(",Ltr=") + PadText(7, PlainNumber(p.litres), AlignLeft) +
           PadText(45, QStringLiteral("For ") + c.strCompName, AlignRight));
    p.line();
    p.line(C18 + SpcStr(19) + PadText(33, texts.line1, AlignLeft));
    p.line(C18 + QStringLiteral("  Customer's Sign: ") + PadText(33, texts.line2, AlignLeft) +
           QStringLiteral("     Authorised Signatory"));
    p.line(C18 + TradeRule());
    // On page 1 the number is replaced by an empty text, but the line itself is still written.
    // Leaving it out would make the first page one line shorter than the count of 15 allows for.
    p.line(C15 + PadText(42, QStringLiteral("E. & O.E."), AlignRight) +
           (p.page > 1 ? PadText(57, PageNo(p.page), AlignRight) : QString()) + C18);
    for (int i = 0; i < p.margins.bottom; ++i) p.line();
    return read;
}

db::Result PrintBillMorvel8X6(const TradeBlock& invoiceHead, const TradeBlock& invoiceFoot) {
    // The closing block of a page has as many lines as the foot.
    TradeMember m = TwinMember(QStringLiteral("PrintBillMorvel8X6"), kMorvelNameWidth, 11);
    // This constant covers the lines of the default head and foot without margins, so blocks
    // passed in by a caller must write 12 and 15 lines as well.
    m.invoiceFixedLines = kMorvelInvoiceFixedLines;
    m.firstLine = MorvelFirstLine;
    m.invoiceHead = invoiceHead;
    m.invoiceFoot = invoiceFoot;
    return PrintTradeDocument(m);
}

TextLayout Morvel8X6Layout(TradeBlock invoiceHead, TradeBlock invoiceFoot) {
    // Both blocks are moved into the closure, which lets the layout be stored and called later
    // without depending on the caller's objects.
    return [head = std::move(invoiceHead), foot = std::move(invoiceFoot)](const LayoutCall&) {
        return PrintBillMorvel8X6(head, foot);
    };
}

}  // namespace printing
