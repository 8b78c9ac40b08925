/*
 * Prints a note page by page: PrintLineNote reads the margins, takes a lock on the file, lets the
 * note's callbacks write head, lines and closing, and adds margins and foot itself before handing
 * the file to the printer. Space is counted in printed lines as reported by the line callback, so
 * a wrong count there shifts the foot.
 */
#include "printing/line_note.h"

#include <QLockFile>
#include <QSqlQuery>
#include <QVariant>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "printing/margin_setting.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;

namespace {

// Three pieces of this size cover the first 105 characters of a message; the rest is not printed.
constexpr int kMessagePiece = 35;

struct Margins {
    int top = 0;
    int bottom = 0;
};

void blankLines(platform::TextPrintFile& file, int count) {
    for (int i = 0; i < count; ++i) file.writeLine();
}

void sayFailure(const QString& tag, const db::DbError& error) {
    platform::ErrorBox(tag + error.description + QLatin1Char(' ') + QString::number(error.number) +
                           QLatin1Char(' ') + error.source,
                       platform::vbExclamation, QStringLiteral("Infrmative message"));
}

// Takes 2 + 3 + bottom lines with or without a message, which keeps the page length steady. A
// failed read is told, and the page goes on as if there were no message.
void writeFoot(platform::TextPrintFile& file, const LineNote& note, const Margins& margins) {
    blankLines(file, 2);
    QSqlQuery q;
    const db::Result read = db::select(
        db::cnMst, QStringLiteral("Select Msg from MsgMst where DocId = ? and NewId = ?"),
        {note.docId, core::ctx().intNewId}, &q);
    if (!read) sayFailure(note.failureTag, read.error());
    if (read && q.next()) {
        const QString text = q.value(0).toString();
        for (int from = 0; from < 3 * kMessagePiece; from += kMessagePiece)
            file.writeLine(core::SpcStr(2) + text.mid(from, kMessagePiece));
    } else {
        blankLines(file, 3);
    }
    blankLines(file, margins.bottom);
}

}  // namespace

// The caller prints the first `width` characters itself. With width 20, a text of 45 gives pieces
// from 20 and 40 and returns 2. The width must be above zero, or the loop would not advance.
int WriteRestInPieces(platform::TextPrintFile& file, const QString& text, int width) {
    int written = 0;
    for (int from = width; from < text.size(); from += width) {
        file.writeLine(platform::C15 + core::SpcStr(8) +
                       PadText(width, text.mid(from, width), AlignLeft));
        ++written;
    }
    return written;
}

bool PrintLineNote(const LineNote& note) {
    MarginSetting setting;
    if (const db::Result read = ReadMarginSetting(note.docId, &setting); !read) {
        sayFailure(note.failureTag, read.error());
        return false;
    }
    if (!setting.exists) {
        QString text = QStringLiteral("Please define settings of bill printing.");
        if (!note.marginsSetIn.isEmpty())
            text += QStringLiteral("\nThey are set in ") + note.marginsSetIn + QLatin1Char('.');
        platform::MsgBox(text, platform::vbInformation, QStringLiteral("Validation message."));
        return false;
    }
    // Negative margins and texts that are no number count as 0.
    const Margins margins{qMax(0, setting.top.toInt()), qMax(0, setting.bottom.toInt())};
    platform::TextPrintFile file;
    const QString path = platform::files::inProgramFolder(note.fileName);
    // Another screen or workstation printing the same file writes and hands
    // it over first; this print then follows.
    QLockFile turn(path + QStringLiteral(".lock"));
    // Held until the function returns, so it covers the hand-over as well as the writing.
    turn.lock();
    if (!file.open(path)) {
        sayFailure(note.failureTag, db::DbError{75, file.error()});
        return false;
    }
    int index = 0;
    int used = 0;
    for (;;) {
        blankLines(file, margins.top);
        note.head(file);
        used = 0;
        while (index < note.lineCount && used < note.bodyLines) used += note.line(file, index++);
        // With 20 single lines and bodyLines 16, the first page takes 16 and goes on; the second
        // takes 4 and ends the loop. Exactly 16 lines end on the first page.
        if (used < note.bodyLines || index >= note.lineCount) break;
        blankLines(file, 3);
        writeFoot(file, note, margins);
    }
    // Four lines used leave 16 + 1 - 4 = 13 blanks. If continuation lines overran the body, the
    // count is zero or negative and nothing is written.
    blankLines(file, note.bodyLines + 1 - used);
    note.closing(file);
    writeFoot(file, note, margins);
    // Closed first, so that the whole text is in the file when it is copied.
    file.close();
    platform::CopyToPrinter(path, QStringLiteral("LPT1"));
    return true;
}

}  // namespace printing
