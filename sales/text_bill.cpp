/*
 * Lays out a plain text bill in fixed-width columns and hands it to the shared line-note printer.
 * PrintBill99 fills a LineNote with the page settings and three callbacks for head, item and
 * totals; PrintLineNote does the printing with them. The head, first item line and totals can also
 * be called on their own by another bill.
 */
#include "sales/text_bill.h"

#include <QVariant>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/text_print.h"
#include "printing/line_note.h"
#include "printing/text_layout.h"

namespace sales {

using platform::C15;
using platform::C18;
using printing::AlignLeft;
using printing::AlignRight;
using printing::PadText;

namespace {

constexpr int kDescWidth = 37;

}  // namespace

void WriteBill99Head(platform::TextPrintFile& file, const TextBill& bill) {
    file.writeLine(C18 + core::SpcStr(bill.docIndent) + bill.docWord + bill.prefix +
                   QLatin1Char(' ') + bill.number);
    file.writeLine(bill.secondLine);
    file.writeLine(C18 + core::SpcStr(2) + PadText(10, bill.custCode, AlignLeft) +
                   PadText(31, bill.nameAsShown ? bill.custName : bill.custName.trimmed().toUpper(),
                           AlignLeft) +
                   bill.date.toString(QStringLiteral("dd/MM/yyyy")));
    for (int i = 0; i < 3; ++i) file.writeLine();
}

// The widths add up to 8 + 37 + 10 + 5 + 6 + 13 + 16 = 95 characters. Only the first 37 characters
// of the description go here; writeItem hands the full text on for the rest.
QString Bill99ItemLine(const TextBillLine& line) {
    return C15 + PadText(8, line.serial, AlignLeft) +
           PadText(kDescWidth, line.description.left(kDescWidth), AlignLeft) +
           PadText(10, line.qty, AlignRight) + core::SpcStr(5) + PadText(6, line.unit, AlignLeft) +
           PadText(13, core::FmtAmt(line.rate), AlignRight) +
           PadText(16, core::FmtAmt(line.amount), AlignRight);
}

namespace {

// The item line and the continuation lines of the rest of its description;
// the number of lines written.
int writeItem(platform::TextPrintFile& file, const TextBillLine& line) {
    file.writeLine(Bill99ItemLine(line));
    return 1 + printing::WriteRestInPieces(file, line.description, kDescWidth);
}

}  // namespace

void WriteBill99Totals(platform::TextPrintFile& file, const TextBill& bill) {
    // The remark is cut to 38 so that it and " : " fill the 41 wide field. With the 5 blanks and
    // the amount's 10 the line is 56 wide, as are both forms of the net line (40 + 16, or 56), so
    // the amounts end in the same column.
    if (bill.lineBeforeTotal && bill.addOthVal > 0)
        file.writeLine(C18 + core::SpcStr(5) +
                       PadText(41, bill.addOthRmk.left(38) + QStringLiteral(" : "), AlignRight) +
                       PadText(10, core::FmtAmt(bill.addOthVal), AlignRight));
    else if (bill.lineBeforeTotal)
        file.writeLine();
    if (bill.discVal > 0)
        file.writeLine(
            C18 +
            PadText(40, QStringLiteral("Discount : ") + core::FmtAmt(QVariant(bill.discText)),
                    AlignRight) +
            PadText(16, core::FmtAmt(bill.roundNet), AlignRight));
    else
        file.writeLine(C18 + PadText(56, core::FmtAmt(bill.roundNet), AlignRight));
    if (!bill.amountInWords) return;
    // Both lines end at column 56 as well: 20 characters of label and 36 of words, then 2 blanks
    // and the next 54.
    file.writeLine(QStringLiteral("  Amount In Words : ") + bill.words.left(36));
    file.writeLine(QStringLiteral("  ") + bill.words.mid(36, 54));
}

QString TextBillFileName() {
    return QStringLiteral("SalesBill99.txt");
}

bool PrintBill99(const TextBill& bill) {
    printing::LineNote note;
    note.fileName = bill.fileName.isEmpty() ? TextBillFileName() : bill.fileName;
    note.docId = bill.docId;
    note.bodyLines = bill.itemsPerPage;
    note.failureTag = QStringLiteral("Printing Bill99 ");
    note.marginsSetIn = QStringLiteral("Utilities > Print Bill Setting");
    note.lineCount = static_cast<int>(bill.lines.size());
    // The callbacks hold the bill by reference, so the note must not be used after this call
    // returns.
    note.head = [&bill](platform::TextPrintFile& file) { WriteBill99Head(file, bill); };
    // Returns the lines written, which is more than one when the description runs on.
    note.line = [&bill](platform::TextPrintFile& file, int index) {
        return writeItem(file, bill.lines[index]);
    };
    note.closing = [&bill](platform::TextPrintFile& file) { WriteBill99Totals(file, bill); };
    return printing::PrintLineNote(note);
}

}  // namespace sales
