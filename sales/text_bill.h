#pragma once
// Print format "4" of the counter window: a plain text bill of what the
// window shows at the moment (header, lines, totals), written to
// "SalesBill99.txt" in the program folder and copied to "LPT1". Each page is
// the kind's top margin, six header lines, up to sixteen item lines, then
// either three blank lines and the foot (more pages follow) or the block
// filled to seventeen lines, the add-other line, the net line and the foot.

#include <QDate>
#include <QList>
#include <QString>

#include "platform/text_print.h"

namespace sales {

// One grid line as the window shows it.
struct TextBillLine {
    QString serial;       // the grid row number
    QString description;  // column 2
    QString qty;          // column 5, as shown
    QString unit;         // column 7
    double rate = 0;      // column 9
    double amount = 0;    // column 16
};

struct TextBill {
    qint16 docId = 0;
    QString prefix;
    QString number;
    QDate date;
    QString custCode;          // TxtParty
    QString custName;          // CmbParty
    bool nameAsShown = false;  // else printed trimmed and in capitals
    QList<TextBillLine> lines;
    double addOthVal = 0;
    QString addOthRmk;
    double discVal = 0;
    QString discText;  // TxtDiscVal as typed
    double roundNet = 0;

    // What the retail bill screens print differently; the defaults are the
    // counter window's bill.
    QString fileName;                             // empty: TextBillFileName()
    int docIndent = 42;                           // blanks before the document line's text
    QString docWord = QStringLiteral("Cash / ");  // before the prefix
    QString secondLine;                           // after the document line; empty: a blank line
    int itemsPerPage = 16;                        // the last page's item area is one line more
    bool lineBeforeTotal = true;                  // the add-other line, or a blank line
    bool amountInWords = false;                   // two lines of the words after the total
    QString words;
};

// The file name, in the program folder.
QString TextBillFileName();

// The parts the MRP billing screen's text bill shares: the six head lines,
// an item's first line, and the add-other and net lines.
void WriteBill99Head(platform::TextPrintFile& file, const TextBill& bill);
QString Bill99ItemLine(const TextBillLine& line);
void WriteBill99Totals(platform::TextPrintFile& file, const TextBill& bill);

// Writes the bill and hands it to "LPT1". A kind without margin settings
// says "Please define settings of bill printing." and writes nothing; false
// then, and when the file cannot be written.
bool PrintBill99(const TextBill& bill);

}  // namespace sales
