#pragma once
// The issue note: the book issue as the screen shows it, written as a
// condensed text note to "BookIss.txt" in the program folder and handed to
// "LPT1" (the default printer). Margins and the page-foot message are those
// of the lending notes' kind.

#include <QDate>
#include <QList>
#include <QString>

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

// Writes the note and hands it over. Without margin settings of the kind:
// "Please define settings of bill printing." and no file; false then, and
// when the file cannot be written.
bool PrintBookIss(const BookIssNote& note);

}  // namespace stock::lending
