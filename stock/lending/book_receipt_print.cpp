/*
 * Prints the received books of a receipt by filling a LineNote frame with callbacks for head, line
 * and closing, and passing it to PrintLineNote. The book line and the closing count come from the
 * issue note's writers, so both lending notes share one layout.
 */
#include "stock/lending/book_receipt_print.h"

#include <QList>

#include "core/formatting.h"
#include "platform/text_print.h"
#include "printing/line_note.h"
#include "printing/text_layout.h"
#include "stock/lending/book_issue.h"
#include "stock/lending/book_issue_print.h"

namespace stock::lending {

using platform::C15;
using platform::C18;
using printing::AlignLeft;
using printing::AlignRight;
using printing::PadText;

namespace {

void writeRecHead(platform::TextPrintFile& file, const BookReceipt& doc) {
    file.writeLine();
    file.writeLine(C18 + QStringLiteral("Books Recveived"));
    file.writeLine(C18 + core::SpcStr(2) + PadText(10, doc.memberCode, AlignLeft) +
                   PadText(31, doc.memberName, AlignLeft) +
                   doc.rctDate.toString(QStringLiteral("dd/MM/yyyy")));
    for (int i = 0; i < 3; ++i) file.writeLine();
    // The title heading is 37 wide, like the piece of the title WriteBookNoteLine puts on the
    // first line; change them together.
    file.writeLine(C15 + core::SpcStr(8) + PadText(37, QStringLiteral("Book Title"), AlignLeft) +
                   core::SpcStr(5) + PadText(16, QStringLiteral("Over Due Days"), AlignRight) +
                   core::SpcStr(13) + PadText(16, QStringLiteral("Due Date"), AlignRight));
}

}  // namespace

QString BookRecFileName() {
    return QStringLiteral("BookRec.txt");
}

bool PrintBookRec(const BookReceipt& doc) {
    // The frame counts only received books, so this list maps its line index back to the row in
    // doc.books.
    QList<int> received;  // indexes of the "Yes" books, in listed order
    for (int i = 0; i < doc.books.size(); ++i)
        if (doc.IsReceived(i)) received << i;
    printing::LineNote frame;
    frame.fileName = BookRecFileName();
    frame.docId = kLendingNoteDocId;
    frame.failureTag = QStringLiteral("PrintBookRec ");
    frame.lineCount = static_cast<int>(received.size());
    frame.head = [&doc](platform::TextPrintFile& file) { writeRecHead(file, doc); };
    frame.line = [&doc, &received](platform::TextPrintFile& file, int index) {
        // With rows 2 and 5 marked "Yes", received holds 1 and 4; line index 1 gives book 4,
        // printed as number 5.
        const int book = received[index];
        return WriteBookNoteLine(file, book + 1, doc.books[book].title,
                                 QString::number(doc.OverDays(book)),
                                 DueDateText(doc.books[book].dueDate));
    };
    // The callbacks hold references to doc and received, so the frame must not outlive this call.
    frame.closing = [&received](platform::TextPrintFile& file) {
        WriteBookNoteCount(file, received.size());
    };
    return printing::PrintLineNote(frame);
}

}  // namespace stock::lending
