/*
 * Prints an MRP bill as plain text in one of two layouts. Each public function fills a Layout with
 * callbacks for the head, the items, the page close and the footer, and printLayout drives them:
 * it reads the margins, fills page after page, closes the file and sends it to the company's
 * printer. The callbacks hold references to the caller's bill and locals, which works because
 * printLayout finishes before the caller returns. Page length rests on line counts, so a line
 * added to one part must be balanced elsewhere.
 */
#include "sales/variants/mrp/mrp_text_bill.h"

#include <QSqlQuery>
#include <QVariant>
#include <functional>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "printing/margin_setting.h"
#include "printing/print_lookups.h"
#include "printing/text_layout.h"

namespace sales::mrp {

namespace db = platform::db;
using platform::C15;
using platform::C18;
using platform::TextPrintFile;
using printing::AlignLeft;
using printing::AlignRight;
using printing::PadText;

namespace {

constexpr qint16 kBillKind = 135;
constexpr int kMessagePiece = 35;

// One layout: its file, how many item lines a page holds, and its parts.
struct Layout {
    QString fileName;
    // Gets the margins and returns the room for item lines, with continuation lines counted in.
    std::function<int(int top, int bottom)> itemLines;
    std::function<void(TextPrintFile&)> head;
    std::function<QStringList(int index)> item;  // the first line and the continuations
    // Ends a full page when more items follow; the bottom margin is added by printLayout.
    std::function<void(TextPrintFile&)> pageClose;
    // Written once, on the last page, in place of pageClose.
    std::function<void(TextPrintFile&)> footer;
};

void blanks(TextPrintFile& file, int count) {
    for (int i = 0; i < count; ++i) file.writeLine();
}

// The first `first` characters, then pieces of `width`, each after the
// indent.
QStringList descriptionLines(const QString& firstLine, const QString& description, int first,
                             int indent, int width) {
    // The first line comes ready made; the loop only adds what it left over. With first and width
    // both 37, a description of 80 characters adds two lines, from positions 37 and 74.
    QStringList lines{firstLine};
    for (int from = first; from < description.size(); from += width)
        lines << C15 + core::SpcStr(indent) +
                     PadText(width, description.mid(from, width), AlignLeft);
    return lines;
}

// Two blank lines, the bill message in `pieces` lines of 35 characters (as
// many blank lines without one), then the bottom margin.
void writeMessage(TextPrintFile& file, int pieces, int bottom) {
    QSqlQuery q;
    // A failed query is treated like a missing message: blank lines are printed and the bill goes
    // on.
    const bool found =
        db::select(db::cnMst,
                   QStringLiteral("Select Msg from MsgMst where DocId = ? and NewId = ?"),
                   {kBillKind, core::ctx().intNewId}, &q) &&
        q.next();
    const QString text = found ? q.value(0).toString() : QString();
    // The number of lines is the same for any text, which keeps the page length. A message of 50
    // characters in 3 pieces gives 35, then 15, then a line with only the indent.
    for (int i = 0; i < pieces; ++i)
        found ? file.writeLine(core::SpcStr(2) + text.mid(i * kMessagePiece, kMessagePiece))
              : file.writeLine();
    blanks(file, bottom);
}

bool printLayout(const Layout& layout, int itemCount) {
    printing::MarginSetting setting;
    // Stops before any file is opened. A failed read and a missing setting show the same box.
    if (!printing::ReadMarginSetting(kBillKind, &setting) || !setting.exists) {
        platform::MsgBox(QStringLiteral("Please define settings of bill printing."),
                         platform::vbInformation, QStringLiteral("Validation message."));
        return false;
    }
    // A margin that is negative or not a number counts as 0.
    const int top = qMax(0, setting.top.toInt()), bottom = qMax(0, setting.bottom.toInt());
    const int room = layout.itemLines(top, bottom);
    printing::SetPrintFolder(core::ctx().intNewId);
    const QString path = printing::PrintFilePath(layout.fileName);
    TextPrintFile file;
    if (!file.open(path)) return false;
    // index runs on over all pages, while used starts again at 0 on each.
    int index = 0, used = 0;
    for (;;) {
        blanks(file, top);
        layout.head(file);
        used = 0;
        while (index < itemCount && used < room)
            for (const QString& line : layout.item(index++))
                if (used < room) file.writeLine(line), ++used;
        // Tells the last page. When the last item fills the page exactly, index has reached the
        // count and the footer still goes on this page rather than on an empty further one.
        if (used < room || index >= itemCount) break;
        layout.pageClose(file);
        blanks(file, bottom);
    }
    // Fills the unused item lines so that the footer starts at the same height however few items
    // there are.
    blanks(file, room - used);
    layout.footer(file);
    blanks(file, bottom);
    file.close();
    // The copy comes after close, so that the whole text is in the file by then.
    printing::CopyToCompanyPrinter(path);
    return true;
}

QString dateText(const TextBill& b) {
    return b.date.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

bool PrintTextBill(const MrpTextBill& m) {
    const TextBill& b = m.bill;
    const int descWidth = 37;
    Layout layout;
    layout.fileName = QStringLiteral("SalesBill99.txt");
    // Pages of 36 lines less the margins and the 15 lines of head and foot.
    layout.itemLines = [](int top, int bottom) { return 36 - 15 - top - bottom; };
    layout.head = [&b](TextPrintFile& file) { WriteBill99Head(file, b); };
    layout.item = [&b](int i) {
        const TextBillLine& line = b.lines[i];
        // The item line is followed by pieces of 37 characters from position 37 on, indented by 8.
        return descriptionLines(Bill99ItemLine(line), line.description, descWidth, 8, descWidth);
    };
    layout.pageClose = [](TextPrintFile& file) {
        // With the two blank and three message lines of writeMessage this makes 11 lines. The
        // bottom passed there is 0 because printLayout writes that margin itself.
        blanks(file, 4 + 2);
        writeMessage(file, 3, 0);
    };
    layout.footer = [&m, &b](TextPrintFile& file) {
        WriteBill99Totals(file, b);
        // The words are cut by position, not at a space: characters 1 to 36 here and 37 to 90 on
        // the next line.
        file.writeLine(QStringLiteral("  Amount In Words : ") + m.amountInWords.left(36));
        file.writeLine(core::SpcStr(2) + m.amountInWords.mid(36, 54));
        blanks(file, 2);
        writeMessage(file, 3, 0);
    };
    return printLayout(layout, static_cast<int>(b.lines.size()));
}

bool PrintTextBill64(const MrpTextBill& m) {
    const TextBill& b = m.bill;
    // Shared by the callbacks below: head resets it, item adds to it, footer adds the bill's
    // discount and message64 prints it.
    double pageDiscount = 0;
    Layout layout;
    layout.fileName = QStringLiteral("SalesBill64.txt");
    // The room is fixed at 11 lines here; the margins lengthen the page instead of taking from the
    // items.
    layout.itemLines = [](int, int) { return 11; };
    layout.head = [&b, &pageDiscount](TextPrintFile& file) {
        pageDiscount = 0;
        file.writeLine(C18 + core::SpcStr(50) + QStringLiteral("Cash / ") + b.prefix +
                       QLatin1Char(' ') + b.number);
        file.writeLine(C18 + core::SpcStr(2) + PadText(10, b.custCode, AlignLeft) +
                       PadText(38, b.custName.trimmed().toUpper(), AlignLeft) + dateText(b));
        file.writeLine();
        file.writeLine(C15 + core::SpcStr(64) + PadText(7, QStringLiteral("Disc %"), AlignRight));
    };
    layout.item = [&m, &b, &pageDiscount](int i) {
        const TextBillLine& line = b.lines[i];
        // printLayout asks for each item once and in order, so no discount is counted twice. An
        // index past the end of the list adds 0.
        pageDiscount += m.discVals.value(i);
        const QString first = C15 + core::SpcStr(2) + PadText(5, line.serial, AlignLeft) +
                              QLatin1Char(' ') + PadText(55, line.description.left(52), AlignLeft) +
                              QLatin1Char(' ') + PadText(7, m.discRates.value(i), AlignRight) +
                              QLatin1Char(' ') + PadText(7, line.qty, AlignRight) +
                              core::SpcStr(2) + PadText(5, line.unit, AlignLeft) +
                              PadText(9, core::FmtAmt(line.rate), AlignRight) +
                              PadText(12, core::FmtAmt(m.totals.value(i)), AlignRight);
        // The first line holds 52 characters of the description; the rest follows in pieces of 51.
        return descriptionLines(first, line.description, 52, 11, 51);
    };
    // Always eight lines: two blanks, the discount or a blank, one more blank, and four from
    // writeMessage.
    const auto message64 = [&pageDiscount](TextPrintFile& file) {
        blanks(file, 2);
        if (pageDiscount > 0)
            file.writeLine(core::SpcStr(30) + QStringLiteral("Discount - Total: ") +
                           core::FmtAmt(pageDiscount));
        else
            file.writeLine();
        file.writeLine();
        writeMessage(file, 2, 0);
    };
    layout.pageClose = [&message64](TextPrintFile& file) {
        // Stands for the amount line and the words line of the footer, so both page endings take
        // ten lines.
        blanks(file, 2);
        message64(file);
    };
    layout.footer = [&m, &b, &pageDiscount, &message64](TextPrintFile& file) {
        const QString amount = C15 + QStringLiteral("  Amount : ") + m.amountInWords.left(44);
        if (b.addOthVal > 0)
            file.writeLine(amount +
                           PadText(40, b.addOthRmk.left(40) + QStringLiteral(" : "), AlignRight) +
                           PadText(12, core::FmtAmt(b.addOthVal), AlignRight));
        else
            file.writeLine(amount);
        // Goes on from the 44 characters on the amount line and pads to 53, so what follows keeps
        // its column.
        const QString words =
            C15 + core::SpcStr(2) + PadText(53, m.amountInWords.mid(44, 53), AlignLeft);
        const QString net = PadText(12, core::FmtAmt(b.roundNet), AlignRight);
        // The discount's 30 characters and 10 blanks equal the 40 blanks of the other branch, so
        // the net amount stands in the same column either way.
        if (b.discVal > 0) {
            file.writeLine(
                words +
                PadText(30, QStringLiteral("Discount : ") + core::FmtAmt(b.discVal), AlignRight) +
                core::SpcStr(10) + net);
            // Must come before message64 prints the total. Line discounts of 20 and 30 on this
            // page with a bill discount of 15 print 65.
            pageDiscount += b.discVal;
        } else {
            file.writeLine(words + core::SpcStr(40) + net);
        }
        message64(file);
    };
    return printLayout(layout, static_cast<int>(b.lines.size()));
}

}  // namespace sales::mrp
