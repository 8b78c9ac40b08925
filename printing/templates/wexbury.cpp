/*
 * Supplies one member of the 8 x 6 inch trade layouts: a condensed item table with tax per line,
 * and a tax invoice with its own head, page closing and foot. Wexbury() gathers these functions
 * into a TradeMember, and PrintTradeDocument calls them back as it goes through the bill. They
 * share no state but the TradeBill, whose sums are filled while the item lines are printed, so the
 * foot and the forward lines only read them. The head, foot and page closing have to agree with
 * the fixed line count given in Wexbury().
 */
#include "printing/templates/wexbury.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/text_print.h"
#include "printing/templates/trade_8x6.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;
using platform::C14;
using platform::C15;
using platform::C18;

namespace {

constexpr int kWexburyNameWidth = 55;
// The declaration is printed in four pieces of this width, so it may have at most 340 characters;
// anything beyond would not be printed.
constexpr int kDeclarationPiece = 85;

const QString kDeclaration = QStringLiteral(
    "I/We here by Certify that my/our Registration Certificate under the "
    "Maharashtra Value Added Tax Act. 2005 is in force on the date on "
    "which sale of goods specified in this bill/cash memo is made by me/us "
    "and that transaction of sale covered by this cash memo has been "
    "effected by me/us in regular course of my/our business.");

// The tax in disc2Val is part of the value, so the net amount contains it: 10 at 20 less 10
// discount plus 9.50 tax gives 199.50.
double WexburyLineValue(const BillLine& line) {
    return line.qty * line.rate - line.disc1Val + line.disc2Val;
}

QString WexburyFirstLine(int serial, const BillLine& line, const QString& piece, double value) {
    // The tax is taken on the full rate, before any discount: a rate of 200 with 12.5 percent
    // shows 225.
    const double rateWithTax = line.rate + line.rate * line.disc2Rate / 100;
    // The serial and name fields with their blanks take 61 characters before the quantity, a width
    // ForwardLine repeats. A tax rate such as "12.50%" just fills its 6 places.
    return C15 + QLatin1Char(' ') + PadText(3, QString::number(serial), AlignRight) +
           QLatin1Char(' ') + PadText(kWexburyNameWidth, piece, AlignLeft) + QLatin1Char(' ') +
           TradeFigure(line.qty, 7) + QLatin1Char(' ') + TradeFigure(line.qty3, 7) +
           QLatin1Char(' ') + TradeFigure(line.rate, 10) + QLatin1Char(' ') +
           PadText(6, core::FmtAmt(line.disc2Rate) + QLatin1Char('%'), AlignRight) +
           QLatin1Char(' ') + TradeFigure(line.disc2Val, 10) + QLatin1Char(' ') +
           TradeFigure(rateWithTax, 12) + QLatin1Char(' ') + TradeFigure(value, 12);
}

// The 5 blanks match the serial field and the blanks around it, so further pieces stand under the
// first one.
QString WexburyPiece(const QString& piece) {
    return C15 + SpcStr(5) + PadText(kWexburyNameWidth, piece, AlignLeft);
}

// The rate is ignored because each item line already shows it, and the foot has only 8 places for
// the label and its colon.
QString WexburyTaxLabel(const QString& taxType, const QString&) {
    if (taxType == QLatin1String("1")) return QStringLiteral("VAT");
    if (taxType == QLatin1String("2")) return QStringLiteral("CST");
    if (taxType == QLatin1String("3")) return QStringLiteral("LST");
    if (taxType == QLatin1String("4")) return QStringLiteral("RST");
    return {};
}

// Returns the outcome of the read and passes the text through the pointer, so the head can stop
// reading after a failure.
db::Result ScalarText(const QString& sql, const QVariant& id, QString* text) {
    db::Result read;
    *text = core::TextVal(core::GetScalar(QLatin1String(db::cnMst), sql, {id}, &read));
    return read;
}

// The buyer's two address lines; none when the party has no address row.
struct BuyerAddress {
    // Test this and not the texts: with blank fields the street is still "," and the city still
    // has its separators.
    bool found = false;
    QString street;
    QString city;
};

db::Result ReadBuyerAddress(const QVariant& actId, BuyerAddress* address) {
    QSqlQuery row;
    if (db::Result r = db::select(
            db::cnMst,
            QStringLiteral("Select MAdd1, MAdd2, MCity, MPin, MPhoneO from ActDet where ActId = ?"),
            {actId}, &row);
        !r)
        return r;
    // A party without an address row is not a failure; the head then leaves the right half of two
    // lines empty.
    address->found = row.next();
    if (!address->found) return {};
    const auto text = [&row](int column) { return core::TextVal(row.value(column)); };
    address->street = text(0) + QLatin1Char(',') + text(1);
    address->city = text(2) + QLatin1Char('-') + text(3) + QStringLiteral("  Ph.:") + text(4);
    return {};
}

// Writes the top margin and nine lines whether or not the reads succeed, so the body starts at the
// same place. After a failed read the later ones are skipped and that failure is returned.
db::Result WriteInvoiceHead(TradeBill& p) {
    const core::WorkingContext& c = core::ctx();
    for (int i = 0; i < p.margins.top; ++i) p.line();
    QString groupType;
    db::Result read = ScalarText(QStringLiteral("Select ActGrpType from ActGrpMst, ActMst where "
                                                "ActId = ? And ActGrpMst.ActGrpId = "
                                                "ActMst.ActGrpId"),
                                 p.bill.header.value(QStringLiteral("Act1Id")), &groupType);
    // Case and surrounding blanks do not matter. A group type other than CASH, a blank one
    // included, prints as CREDIT.
    const QString mode = groupType.trimmed().toUpper() == QLatin1String("CASH")
                             ? QStringLiteral("CASH")
                             : QStringLiteral("CREDIT");
    // The buyer's name and address come from the CNTId account, while the mode above goes by the
    // group of the Act1Id account.
    const QVariant buyer = p.bill.header.value(QStringLiteral("CNTId"));
    QString party;
    if (read)
        read =
            ScalarText(QStringLiteral("Select ActName from ActMst where ActId = ?"), buyer, &party);
    BuyerAddress address;
    if (read) read = ReadBuyerAddress(buyer, &address);
    const QString gap = QStringLiteral("  ");
    p.line(TradeRule());
    p.line(gap + C14 + C15 + PadText(19, c.strCompName, AlignLeft) + gap +
           PadText(11, QStringLiteral("TAX INVOICE"), AlignLeft) + gap +
           PadText(30, party, AlignLeft));
    // C18 ends the condensed pitch set in the company line, so the 38-character halves are laid
    // out in normal pitch.
    p.line(C18 + gap + PadText(38, c.strCompAdd1, AlignLeft) + gap +
           (address.found ? PadText(38, address.street, AlignLeft) : QString()));
    p.line(gap + PadText(38, c.strCompAdd2, AlignLeft) + gap +
           (address.found ? PadText(38, address.city, AlignLeft) : QString()));
    p.line(gap +
           PadText(38,
                   c.strCompCity + QLatin1Char('-') + c.strCompZip + QStringLiteral("  Ph.:") +
                       c.strCompPhone,
                   AlignLeft) +
           gap + PadText(18, QStringLiteral("Bill No"), AlignLeft) + QLatin1Char(' ') +
           PadText(10, QStringLiteral("Bill Date"), AlignLeft) + QLatin1Char(' ') +
           PadText(8, QStringLiteral("Mode"), AlignLeft));
    // The pitch changes within the line: the two tax numbers are condensed to fit beside the bill
    // number, which returns to normal pitch to come about under its title.
    p.line(gap + C15 + PadText(32, c.strSSTNo, AlignLeft) + QStringLiteral(" , ") +
           PadText(32, c.strCSTNo, AlignLeft) + gap + C18 + PadText(18, p.number(), AlignLeft) +
           QLatin1Char(' ') +
           PadText(10, p.bill.date("DocDate", QStringLiteral("dd-MM-yyyy")), AlignLeft) +
           QLatin1Char(' ') + PadText(8, mode, AlignLeft));
    p.line(C18 + TradeRule());
    p.line(C15 + QStringLiteral("  Sr ") +
           PadText(kWexburyNameWidth, QStringLiteral("ITEM"), AlignLeft) + QLatin1Char(' ') +
           PadText(7, QStringLiteral("QTY"), AlignRight) + QLatin1Char(' ') +
           PadText(7, QStringLiteral("SCHEME"), AlignRight) + QLatin1Char(' ') +
           PadText(10, QStringLiteral("RATE"), AlignRight) + QLatin1Char(' ') +
           PadText(6, QStringLiteral("TAX%"), AlignRight) + QLatin1Char(' ') +
           PadText(10, QStringLiteral("VAT AMT"), AlignRight) + QLatin1Char(' ') +
           PadText(12, QStringLiteral("RT WITH VAT"), AlignRight) + QLatin1Char(' ') +
           PadText(12, QStringLiteral("AMOUNT"), AlignRight));
    p.line(C18 + TradeRule());
    return read;
}

// The label field of 61 puts the page's quantity sum exactly under the quantity column of the item
// lines.
QString ForwardLine(const TradeBill& p, const QString& label) {
    return C15 + PadText(61, label, AlignRight) + TradeFigure(p.runQty, 7) + SpcStr(49) +
           TradeFigure(p.runAmount, 12);
}

// Ten lines, as many as the foot without its margin, so a continued page is as long as the last
// one. BreakPage adds the bottom margin.
void ClosePage(TradeBill& p) {
    p.line(C18 + TradeRule());
    p.line(ForwardLine(p, QStringLiteral(" C/F: ")));
    p.line(C18 + TradeRule());
    for (int i = 0; i < 7; ++i) p.line();
}

// Ten lines and then the bottom margin, which PrintTradeDocument leaves to the foot.
db::Result PrintBillFoot(TradeBill& p) {
    const QString gap = QStringLiteral("  ");
    QString remark = p.bill.text("DocRmk");
    p.line(C18 + TradeRule());
    // Line breaks are taken out first, since one left in the remark would push the rest of the
    // foot down. With the indent and label, 65 characters end at column 78.
    p.line(C18 + gap + QStringLiteral("Narration: ") + CrLfToSpace(remark).left(65));
    // TOTAL is the sum of the line values, tax included. NET AMT below differs from it by the
    // bill-level amounts StartTotals put into p.net.
    p.line(C18 + gap + PadText(8, QStringLiteral("DISC: "), AlignLeft) +
           TradeFigure(p.discount, 12) + gap +
           PadText(12, QStringLiteral("LESS OTHER: "), AlignLeft) +
           TradeFigure(p.bill.amount("LessOthVal"), 12) + gap +
           PadText(10, QStringLiteral("TOTAL  : "), AlignLeft) + TradeFigure(p.runAmount, 12));
    p.line(C18 + gap + PadText(8, p.taxLabel + QStringLiteral(" : "), AlignLeft) +
           TradeFigure(p.taxTotal, 12) + gap +
           PadText(12, QStringLiteral("ADD OTHER : "), AlignLeft) +
           TradeFigure(p.bill.amount("AddOthVal"), 12) + gap +
           PadText(10, QStringLiteral("NET AMT: "), AlignLeft) + TradeFigure(p.net, 12));
    p.line(C18 + TradeRule());
    // The text is cut by count, not at word ends. The company name follows the last piece in
    // normal pitch, so it needs no line of its own.
    for (int piece = 0; piece < 4; ++piece)
        p.line(
            C15 + gap +
            PadText(kDeclarationPiece,
                    kDeclaration.mid(piece * kDeclarationPiece, kDeclarationPiece), AlignLeft) +
            (piece == 3 ? C18 + QStringLiteral("   For ") + core::ctx().strCompName : QString()));
    p.line(C18 + TradeRule());
    for (int i = 0; i < p.margins.bottom; ++i) p.line();
    return {};
}

TradeMember Wexbury() {
    TradeMember m;
    m.routineName = QStringLiteral("PrintBillWexbury");
    m.fileName = QStringLiteral("Wexbury8X6.txt");
    // Nine head lines and ten foot lines, margins not counted. Adding a line to either means
    // raising this number, and ClosePage must keep the foot's length.
    m.invoiceFixedLines = 19;
    m.linesBySerial = true;
    m.lineValue = WexburyLineValue;
    m.firstLine = WexburyFirstLine;
    m.pieceWidth = kWexburyNameWidth;
    m.pieceLine = WexburyPiece;
    m.taxLabel = WexburyTaxLabel;
    m.invoiceHead = WriteInvoiceHead;
    m.invoicePageClose = ClosePage;
    // Written by BreakPage right after the repeated head and counted as the first body line, so it
    // is not among the 19.
    m.invoiceBroughtForward = [](TradeBill& p) {
        p.line(ForwardLine(p, QStringLiteral(" B/F: ")));
    };
    m.invoiceFoot = PrintBillFoot;
    return m;
}

}  // namespace

db::Result PrintBillWexbury() {
    return PrintTradeDocument(Wexbury());
}

}  // namespace printing
