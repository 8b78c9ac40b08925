#pragma once
// What the three 8 x 6 inch layouts of a saved trade document share (sales
// invoice 7, sales return 11, quotation 77, goods received note 9, delivery
// challans 10 and 171): one print's state, the line list with its name pieces
// and page test, the heads, foot and page breaks of the quotation, note and
// challan, and the entry's flow. A member states its file, its line layout,
// and the head, foot and page break of its tax invoice.

#include <QList>
#include <QString>
#include <functional>

#include "platform/db.h"
#include "printing/print_frame.h"
#include "printing/standard_bill.h"

namespace printing {

// One print of one document.
struct TradeBill {
    TextPrintFrame frame;
    PrintMargins margins;
    SavedBill bill;  // the header row
    qint16 kind = 0;
    int page = 0;
    int lineCount = 0;  // body lines on the page
    int reserved = 0;   // lines of a page outside its body
    double net = 0;
    double runQty = 0;
    double runAmount = 0;
    double discount = 0;
    double taxTotal = 0;
    double gross = 0;
    double litres = 0;
    QString title;
    QString party;
    QString taxLabel;

    void line(const QString& text = QString()) { frame.writeLine(text); }
    int bodyLimit() const { return kPageLines - reserved; }
    QString number() const { return bill.number(); }
    QString date() const { return bill.date("DocDate", QStringLiteral("dd/MM/yyyy")); }
};

// What a member of the family prints its own way.
struct TradeMember {
    QString routineName;  // as the refusal of a kind names the layout
    QString fileName;
    int invoiceFixedLines = 0;   // of kinds 7 and 11
    bool linesBySerial = false;  // else in the order they were saved
    std::function<double(const BillLine&)> lineValue;
    // The row's first line, given its serial, name piece and value.
    std::function<QString(int serial, const BillLine&, const QString& piece, double value)>
        firstLine;
    int pieceWidth = 0;
    std::function<QString(const QString& piece)> pieceLine;
    // A further line under the row's last name piece; empty: none.
    std::function<QString(const BillLine&)> afterLine;
    // The tax label of the tax type and rate.
    std::function<QString(const QString& taxType, const QString& taxRate)> taxLabel;
    // The tax invoice: its head (top margin included), the closing block of
    // its page break, the brought-forward line, and its foot.
    std::function<platform::db::Result(TradeBill&)> invoiceHead;
    std::function<void(TradeBill&)> invoicePageClose;
    std::function<void(TradeBill&)> invoiceBroughtForward;
    std::function<platform::db::Result(TradeBill&)> invoiceFoot;
};

// The kinds the family prints.
QList<qint16> TradeKinds();

// Prints the document of the print target (intDocId, lngCurTrnId) in the
// member's layout. A kind outside TradeKinds(), a kind without stationery
// margins, or a document that is gone, is said and writes nothing. A failed
// read comes back.
platform::db::Result PrintTradeDocument(const TradeMember& member);

// The closing block of a continued page: rules around the C/F line, the
// blank lines and the page number after 45 blanks.
void WriteCarriedForward(TradeBill& p, int blankLines);
// The B/F line that opens the body of a continued page.
void WriteBroughtForward(TradeBill& p);

// A part of a member's tax invoice handed in by whoever registers it.
using TradeBlock = std::function<platform::db::Result(TradeBill&)>;

// The twins' tax label: "VAT " with the rate and " %" for type "1", "CST",
// "LST", "RST" for "2" to "4", empty for any other type.
QString TwinTaxLabel(const QString& taxType, const QString& taxRate);

// What the two normal-pitch twins set alike: their file "Kelb8X6.txt", the
// line value, the name pieces after 5 blanks, the tax label, and the C/F
// block of the tax invoice with its blank lines and the B/F line.
TradeMember TwinMember(const QString& routineName, int nameWidth, int closingBlankLines);

// The twins' line value: quantity times rate less the line's discount.
double TwinLineValue(const BillLine& line);

// ---- What the two twins' tax invoices share ----

// The tax invoice's head, the top margin and 12 lines: the company, the
// title, the party (the account of the bill's CNTId) with its address when
// it has one, the bill's and delivery challan's numbers and dates, the due
// date, truck and destination, and the member's column titles between
// rules. A failed read comes back after the head is written.
platform::db::Result PrintTwinInvHead(TradeBill& p, const QString& columnTitles);

// What the twins' closing blocks read of the company's settings for sales
// invoices: its own caption of the add-other amount (CapSet FldCap3; found
// false without a row or without the column) and its signature lines
// (RptHead Line1 and Line2; empty without a row).
struct TwinFootTexts {
    QString caption;
    bool ownCaption = false;
    QString line1;
    QString line2;
};
platform::db::Result ReadTwinFootTexts(TwinFootTexts* texts);

// A piece of a declaration on the left of a closing line: normal pitch, two
// blanks, condensed, the piece in the width and the gap after it.
QString TwinDeclarationPiece(const QString& piece, int width, const QString& gap);

// Pieces the members share.
QString TradeRule();
// A label right in 40, the quantity in 7, 18 blanks and an amount in 12.
QString QuantityAndAmountLine(const QString& label, double qty, double amount);
// "Page No " and the page number right in 57 between condensed and normal
// pitch; only the two control characters on page 1 when asked.
QString PageNumberLine(int page, bool blankOnFirstPage);
// The 77-column titles of the twins' first lines (unit title as given).
QString TradeColumnTitles(const QString& unitTitle);
// A figure with two decimals in a field of the width (cut from the right).
QString TradeFigure(double value, int width);

}  // namespace printing
