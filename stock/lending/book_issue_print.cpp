/*
 * Prints the note for a book issue as fixed-width text: a head, the lines of the books and a count
 * at the end. PrintBookIss fills a LineNote with callbacks for these three parts and leaves the
 * calling of them to PrintLineNote. The line and count writers take plain values and not a
 * BookIssNote, so they do not depend on the kind of note.
 */
#include "stock/lending/book_issue_print.h"

#include "core/formatting.h"
#include "platform/text_print.h"
#include "platform/vb_format.h"
#include "printing/line_note.h"
#include "printing/text_layout.h"

namespace stock::lending {

using platform::C15;
using platform::C18;
using printing::AlignLeft;
using printing::AlignRight;
using printing::PadText;

namespace {

constexpr int kTitleWidth = 37;

void writeHead(platform::TextPrintFile& file, const BookIssNote& note) {
    file.writeLine(C18 + core::SpcStr(49) + note.prefix + QLatin1Char(' ') + note.number);
    file.writeLine(C18 + QStringLiteral("Books Issued"));
    file.writeLine(C18 + core::SpcStr(2) + PadText(10, note.memberCode, AlignLeft) +
                   PadText(31, note.memberName, AlignLeft) +
                   note.date.toString(QStringLiteral("dd/MM/yyyy")));
    for (int i = 0; i < 3; ++i) file.writeLine();
    // The widths go with those of WriteBookNoteLine: 8 + 37 + 11 + 10 here and 8 + 37 + 15 + 6
    // there both end at 66, and the due date ends at 95 in both. A width changed in one has to be
    // evened out in the other.
    file.writeLine(C15 + core::SpcStr(8) +
                   PadText(kTitleWidth, QStringLiteral("Book Title"), AlignLeft) +
                   core::SpcStr(11) + PadText(10, QStringLiteral("Due Days"), AlignRight) +
                   core::SpcStr(13) + PadText(16, QStringLiteral("Due Date"), AlignRight));
}

}  // namespace

int WriteBookNoteLine(platform::TextPrintFile& file, int position, const QString& title,
                      const QString& days, const QString& dueDate) {
    file.writeLine(C15 + PadText(8, QString::number(position), AlignLeft) +
                   PadText(kTitleWidth, title.left(kTitleWidth), AlignLeft) + core::SpcStr(15) +
                   PadText(6, days, AlignRight) + core::SpcStr(13) +
                   PadText(16, dueDate, AlignRight));
    // Counts the first line and adds what WriteRestInPieces returns: a title of 50 characters has
    // 37 on the first line and 13 left over.
    return 1 + printing::WriteRestInPieces(file, title, kTitleWidth);
}

void WriteBookNoteCount(platform::TextPrintFile& file, qsizetype books) {
    file.writeLine(C18 + PadText(56, QString::number(books), AlignRight));
    file.writeLine();
    file.writeLine();
}

QString BookIssFileName() {
    return QStringLiteral("BookIss.txt");
}

bool PrintBookIss(const BookIssNote& note) {
    printing::LineNote frame;
    frame.fileName = BookIssFileName();
    frame.docId = kLendingNoteDocId;
    frame.failureTag = QStringLiteral("PrintBookIss ");
    frame.lineCount = static_cast<int>(note.lines.size());
    frame.head = [&note](platform::TextPrintFile& file) { writeHead(file, note); };
    frame.line = [&note](platform::TextPrintFile& file, int index) {
        const BookIssNoteLine& line = note.lines[index];
        // The index starts at 0 and the printed position at 1. Val turns blank days into 0.
        return WriteBookNoteLine(file, index + 1, line.title,
                                 QString::number(platform::vb::Val(line.dueDays)), line.dueDate);
    };
    frame.closing = [&note](platform::TextPrintFile& file) {
        WriteBookNoteCount(file, note.lines.size());
    };
    return printing::PrintLineNote(frame);
}

}  // namespace stock::lending
