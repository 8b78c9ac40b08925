#include "printing/templates/morvel_8x6.h"

#include <QString>
#include <utility>

#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;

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

}  // namespace

db::Result PrintBillMorvel8X6(const TradeBlock& invoiceHead, const TradeBlock& invoiceFoot) {
    // The closing block of a page has as many lines as the foot.
    TradeMember m = TwinMember(QStringLiteral("PrintBillMorvel8X6"), kMorvelNameWidth, 11);
    m.invoiceFixedLines = kMorvelInvoiceFixedLines;
    m.firstLine = MorvelFirstLine;
    m.invoiceHead = invoiceHead;
    m.invoiceFoot = invoiceFoot;
    return PrintTradeDocument(m);
}

TextLayout Morvel8X6Layout(TradeBlock invoiceHead, TradeBlock invoiceFoot) {
    return [head = std::move(invoiceHead), foot = std::move(invoiceFoot)](const LayoutCall&) {
        return PrintBillMorvel8X6(head, foot);
    };
}

}  // namespace printing
