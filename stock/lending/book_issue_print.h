#pragma once
// The issue note: the book issue as the screen shows it, written as a
// condensed text note to "BookIss.txt" in the program folder and handed to
// "LPT1" (the default printer). Margins and the page-foot message are those
// of the lending notes' kind.

#include <QDate>
#include <QList>
#include <QString>

#include "platform/text_print.h"

namespace stock::lending {

// The kind whose Frmt1 margins and MsgMst message the lending notes take.
inline constexpr qint16 kLendingNoteDocId = 135;

struct BookIssNoteLine {
    QString title;    // column 2
    QString dueDays;  // column 3, as shown
    QString dueDate;  // column 4, as shown
};

struct BookIssNote {
    QString prefix;
    QString number;
    QString memberCode;
    QString memberName;
    QDate date;
    QList<BookIssNoteLine> lines;
};

QString BookIssFileName();

// A book line of a lending note: its number, the title's first 37
// characters, the days right-aligned in 6 and the due date in 16, then the
// rest of the title in pieces; the lines written.
int WriteBookNoteLine(platform::TextPrintFile& file, int position, const QString& title,
                      const QString& days, const QString& dueDate);

// The closing of a lending note: the number of books right-aligned in 56,
// then two blank lines.
void WriteBookNoteCount(platform::TextPrintFile& file, qsizetype books);

// Writes the note and hands it over. Without margin settings of the kind:
// "Please define settings of bill printing." and no file; false then, and
// when the file cannot be written.
bool PrintBookIss(const BookIssNote& note);

}  // namespace stock::lending
