#pragma once
// What the customer bill templates on the shops' own cut stationery share:
// one print's state (the saved bill with its customer, salesman, memo title,
// message and linked return, and the running figures), the standard item
// line with its name pieces, the list of sale lines followed by the linked
// return with the page-break rule, and the amount in words of the foot.
//
// A template keeps one CustomerBill for one print and hands it to its head,
// lines, page break and foot; nothing outlives the print.

#include <QList>
#include <QString>
#include <functional>

#include "platform/db.h"
#include "printing/print_frame.h"
#include "printing/standard_bill.h"

namespace printing {

struct CustomerBill {
    TextPrintFrame frame;
    PrintMargins margins;
    SavedBill bill;
    SavedBill returned;  // the linked counter sales return
    bool hasReturn = false;
    QString customer;  // the contact's names
    QString customerCode;
    QString memoTitle;  // "CASH MEMO", "CARD MEMO" or "CREDIT MEMO"
    QString salesman;
    QString message;  // the company's message for the kind
    bool hasMessage = false;
    double runQty = 0;     // quantities of the sale lines written so far
    double runAmount = 0;  // line values written so far, return lines off
    double net = 0;        // the bill's net amount, built up line by line
    double gross = 0;      // the lines' values less the return
    double discount = 0;   // the bill's discount and the lines' discounts
    double discRate = 0;
};

// The amounts of the bill's own row beyond its lines: TOTVal + STaxVal +
// SurVal + AddOthVal + RoundUp - DiscVal - LessOthVal.
double FooterAdjustment(const SavedBill& bill);
// A sale line adds back its second discount; a return line does not.
double SaleLineValue(const BillLine& line);
double ReturnLineValue(const BillLine& line);

// The kind's margins, a margin below 0 taken as none; false when the kind has
// none (said).
bool ReadTemplateMargins(CustomerBill* print);

// Reads the working context's document (lngCurTrnId) whole before any file
// is touched: lines, contact, memo title, salesman, the kind's message and
// the linked return; the net amount starts at the bill's own amounts. found
// is false, after sayMissing ("Bill not found." unless told), when the bill
// is gone.
platform::db::Result ReadCustomerBill(CustomerBill* print, bool* found,
                                      const std::function<void()>& sayMissing = SayBillNotFound);

// The kind's margins, then the bill: ready is false when either is missing
// (said) or the read failed (the result).
platform::db::Result ReadTemplateBill(CustomerBill* print, bool* ready,
                                      const std::function<void()>& sayMissing = SayBillNotFound);

// The standard item line (condensed; serial right in 3, the name piece in
// 43, quantity, rate and value) and the line of a further name piece.
inline constexpr int kStandardNameWidth = 43;
QString StandardItemLine(int serial, const BillLine& line, const QString& piece, double value);
QString StandardNamePiece(const QString& piece);

// How a template writes its list: its item and name-piece lines, and its
// page break (which closes the page, writes the next head and the B/F line).
struct BillList {
    int nameWidth = kStandardNameWidth;
    int pieceWidth = 0;  // of the further pieces of a name; 0: nameWidth
    std::function<QString(int serial, const BillLine& line, const QString& piece, double value)>
        itemLine = StandardItemLine;
    std::function<QString(const QString& piece)> nameLine = StandardNamePiece;
    std::function<void()> breakPage;
    // The value a sale line adds to the bill.
    std::function<double(const BillLine& line)> saleValue = SaleLineValue;
    // The two lines that head the return's lines; none: the linked return is
    // not printed.
    std::function<void()> returnTitle;
    // A line that fills the body to the foot, given the body lines written
    // before it; none: a blank line.
    std::function<QString(int bodyCount)> fillLine;
};

// The sale lines, then the gross amount, the linked return's title and lines,
// and fill lines to the foot. A page breaks when its body is full and
// something of the list is still to be written; the return's title needs
// three lines left on its page.
void WriteBillList(CustomerBill& print, const BillList& list);

// The two standard lines of the return's title.
void WriteStandardReturnTitle(CustomerBill& print);

// The net amount in words with " Only", in two lines of 80 condensed columns
// after two blanks ("_" marks words that go on beyond the first line).
QString WordsLine(const CustomerBill& print, int line);
// The kind's message (two blanks, condensed, 80 columns), or a blank line.
QString MessageLine(const CustomerBill& print);

// The standard lines of the foot: the gross amount, the discount with its
// rate, and the total quantity with the net amount in double width.
QString TotalGrossLine(const CustomerBill& print);
QString DiscountLine(const CustomerBill& print);
QString TotalLine(const CustomerBill& print);
// The C/F or B/F line: the running quantity and amount after the label.
QString ForwardLine(const CustomerBill& print, const QString& label);

// Opens the template's file and sets its line budget; false (said) when the
// file cannot be made.
bool OpenTemplateFile(CustomerBill& print, const QString& fileName, int headAndFootLines,
                      int pageLines = kPageLines);
// The first page's head, the list, the foot and the bottom margin; then the
// file goes to the printer.
void WriteTemplate(CustomerBill& print, const std::function<void()>& head, const BillList& list,
                   const std::function<void()>& foot);

// A text cut or filled with blanks to the width, on the left or the right.
QString TextLeft(const QString& text, int width);
QString TextRight(const QString& text, int width);
// A figure as the templates print it ("0.00"), in a field of the width.
QString Figure(double value, int width);

}  // namespace printing
