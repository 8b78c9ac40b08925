#pragma once
// What the standard bill layouts on pre-printed stationery (8X6, 8X6 with a
// discount column, 5X6, 6X6) share: the saved document read whole before the
// print file is touched, the figures they print, the running totals that feed
// the carried-forward lines, and the item block with its name continuations
// and page breaks.

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <functional>

#include "platform/db.h"
#include "printing/print_frame.h"

namespace printing {

// A line of a saved document as the bills print it.
struct BillLine {
    QString name;      // the product's name; empty when the product is gone
    QString unit;      // the unit's short name; empty when the unit is gone
    QString retlCode;  // the retail (bar) code the line was sold by
    qint32 prdId = 0;
    double qty = 0;
    double rate = 0;
    double mrpRate = 0;
    double disc1Rate = 0;
    double disc1Val = 0;
    double disc2Val = 0;
    double disc2Rate = 0;  // the line's tax rate in the trade documents
    double qty2 = 0;       // litres
    double qty3 = 0;       // the scheme's quantity
    double exumRate = 0;   // the exempt rate
    int srNo = 0;
    double stVal = 0;       // the tax of the line
    double stRate = 0;      // its rate
    QString taxType;        // "1" VAT, "2" CST ...
    double qty4 = 0;        // the packs
    qint32 salesmanId = 0;  // the line's own salesman
    double amount() const { return qty * rate - disc1Val; }
};

// A saved document: its header row (SP) and its lines (SPDet) in the order
// they were saved.
struct SavedBill {
    QSqlRecord header;
    QList<BillLine> lines;

    QString text(const char* column) const;
    double amount(const char* column) const;
    // The document number as printed: the prefix followed by the number.
    QString number() const;
    // A stored date in the given pattern; empty when none is stored.
    QString date(const char* column, const QString& pattern) const;
    // The bill-level amounts: TOTVal - DiscVal + STaxVal + AddOthVal -
    // LessOthVal + SurVal + RoundUp. The lines' amounts come on top.
    double billLevelNet() const;
};

// Reads the document with its lines, product names and unit names. found is
// false when the document is not there. A failed read comes back.
platform::db::Result ReadSavedBill(qint32 spId, SavedBill* bill, bool* found);

// "Bill not found." in a stop box titled "Message".
void SayBillNotFound();

// Reads the working context's document (lngCurTrnId) to print it; found is
// false, after "Bill not found." was said, when it is not there.
platform::db::Result ReadBillToPrint(SavedBill* bill, bool* found);

// The bottom margin's empty lines, then the file goes to the printer.
void EndBill(TextPrintFrame& frame, int bottomMargin);

// The three groups of kinds the 8X6 and 6X6 bills lay out differently: sales
// invoices and returns, quotations and goods received, challans.
enum class BillGroup { Sales, Document, Challan };
BillGroup GroupOfKind(qint16 docId);
// The heading of a kind that prints one; empty for the others.
QString TitleOfKind(qint16 docId);

// The name of an account (empty when there is none).
platform::db::Result AccountName(const QVariant& actId, QString* name);
// The title of a sales invoice: "CASH MEMO" when the account's group is of
// type CASH, else "CREDIT MEMO".
platform::db::Result SalesTitle(const QVariant& act1Id, QString* title);

// A figure in a field of `width` columns ("#########0.00"). A figure wider
// than its field loses decimals from the right as long as its whole part
// survives; when even the whole part does not fit, the field is filled with
// "*", so that a wrong figure is never printed.
QString NumberField(double value, int width, int alignment);
// The same for a figure followed by a text (a quantity and its unit).
QString NumberField(double value, const QString& after, int width, int alignment);

// A rule of dashes.
QString Rule(int width);
// The company's name in double width and condensed print, centred on a line
// of `width` normal columns: C18, the blanks, C14, C15, the name, C18.
QString CompanyNameLine(int width);
// The amount in words as the bills print it, " Only" appended.
QString BillWords(double net);
// A piece of the words: `width` characters from `from`; with `markCut`, "_"
// follows when the words go on beyond the piece.
QString WordsPiece(const QString& words, int from, int width, bool markCut);
// "Page No " and the page number.
QString PageNo(int page);

// The running figures of a print.
struct BillTotals {
    double qty = 0;         // the quantities so far
    double lineAmount = 0;  // the lines' amounts so far (C/F and B/F)
    double net = 0;         // the net amount: its start, then each line's amount
    double discount = 0;    // DiscVal, then each line's discount
    void add(const BillLine& line);
};

// When a full page body is broken.
enum class BreakRule {
    WhenRowFollows,        // only when a further document line follows
    UnlessNothingRemains,  // also when the name of the last line goes on
};

// How a layout writes its items: the first line of an item, the further
// lines of a long name, the width of a name piece and its page break.
struct ItemBlock {
    int nameWidth = 35;
    BreakRule rule = BreakRule::WhenRowFollows;
    std::function<QString(int serial, const BillLine& line, const QString& namePiece)> itemLine;
    std::function<QString(const QString& namePiece)> nameLine;
    TextPrintFrame::PageBreak pageBreak;
};

// Writes the document's lines, adding each to the totals before it is
// written, and checks the page after every written line: when the body is
// exactly full and something the rule counts remains, the page is broken.
// After the last line the body is filled with blank lines.
void WriteItemBlock(TextPrintFrame& frame, const QList<BillLine>& lines, BillTotals& totals,
                    const ItemBlock& block);

}  // namespace printing
