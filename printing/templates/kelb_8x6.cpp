#include "printing/templates/kelb_8x6.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <utility>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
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

QString KelbFirstLine(int serial, const BillLine& line, const QString& piece, double value) {
    return QLatin1Char(' ') + PadText(3, QString::number(serial), AlignRight) + QLatin1Char(' ') +
           PadText(kKelbNameWidth, piece, AlignLeft) + QLatin1Char(' ') + TradeFigure(line.qty, 6) +
           QLatin1Char(' ') + PadText(5, line.unit, AlignLeft) + QLatin1Char(' ') +
           TradeFigure(line.rate, 10) + QLatin1Char(' ') + TradeFigure(value, 12);
}

QString ExemptRateLine(const BillLine& line) {
    return line.exumRate > 0 ? QStringLiteral("     Exempt rate: ") + core::FmtAmt(line.exumRate)
                             : QString();
}

db::Result ReportLine1(QString* text) {
    QSqlQuery row;
    if (db::Result r = db::select(
            db::cnSet, QStringLiteral("Select Line1 from RptHead where NewId = ? and DocId = 7"),
            {core::ctx().intNewId}, &row);
        !r)
        return r;
    *text = row.next() ? core::TextVal(row.value(0)) : QString();
    return {};
}

// The caption of the add-other amount: the company's own caption of sales
// invoices, else (no row, or a settings file without the caption) the tax
// label.
db::Result AddOtherCaption(const TradeBill& p, QString* caption) {
    *caption = p.taxLabel;
    QSqlQuery row;
    if (db::Result r = db::select(
            db::cnSet, QStringLiteral("Select * from CapSet where NewId = ? And DocId = 7"),
            {core::ctx().intNewId}, &row);
        !r)
        return r;
    if (row.next() && row.record().contains(QStringLiteral("FldCap3")))
        *caption = core::TextVal(row.record().value(QStringLiteral("FldCap3")));
    return {};
}

QString DeclarationLine(const QString& piece, int width, const QString& gap) {
    return C18 + QStringLiteral("  ") + C15 + PadText(width, piece, AlignLeft) + gap + C18 +
           QLatin1Char(' ');
}

}  // namespace

db::Result PrintKelbBillFoot(TradeBill& p) {
    const core::WorkingContext& c = core::ctx();
    QString caption;
    QString line1;
    db::Result read = AddOtherCaption(p, &caption);
    if (read) read = ReportLine1(&line1);
    p.line(C18 + TradeRule());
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
    p.line(C18 + SpcStr(27) + PadText(25, line1, AlignLeft));
    p.line(C18 + QStringLiteral("  Customer's Sign") + SpcStr(10) + QStringLiteral("E. & O.E") +
           SpcStr(25) + QStringLiteral("Authorised Signatory"));
    p.line(C18 + TradeRule());
    p.line(PageNumberLine(p.page, true));
    for (int i = 0; i < p.margins.bottom; ++i) p.line();
    return read;
}

db::Result PrintBillKelb8X6(const TradeBlock& invoiceHead) {
    TradeMember m = TwinMember(QStringLiteral("PrintBillKelb8X6"), kKelbNameWidth, 9);
    m.invoiceFixedLines = 25;
    m.firstLine = KelbFirstLine;
    m.afterLine = ExemptRateLine;
    m.invoiceHead = invoiceHead;
    m.invoiceFoot = PrintKelbBillFoot;
    return PrintTradeDocument(m);
}

TextLayout Kelb8X6Layout(TradeBlock invoiceHead) {
    return [head = std::move(invoiceHead)](const LayoutCall&) { return PrintBillKelb8X6(head); };
}

}  // namespace printing
