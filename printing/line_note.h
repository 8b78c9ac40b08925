#pragma once
// The frame of the short condensed notes printed on the dot-matrix printer
// from what a screen shows (the counter's text bill, the book issue note):
// each page is the kind's top margin, the layout's head, up to sixteen body
// lines, then either three blank lines and the foot (more lines follow) or
// the body filled to seventeen lines, the layout's closing lines and the
// foot. The foot is two blank lines, the kind's message (MsgMst) in three
// pieces of 35 characters (three empty lines without one) and the bottom
// margin. The file is written in the program folder and handed to "LPT1";
// a failed hand-over is told and the file stays.

#include <QString>
#include <functional>

#include "platform/text_print.h"

namespace printing {

struct LineNote {
    QString fileName;    // in the program folder
    qint16 docId = 0;    // the kind whose margins and message the note takes
    QString failureTag;  // begins the box of a failed read or write
    // The screen that sets the margins, named when they are missing.
    QString marginsSetIn;
    int lineCount = 0;   // the document lines
    int bodyLines = 16;  // body lines of a page; the last page's body is one more
    // The head of every page, after the top margin.
    std::function<void(platform::TextPrintFile&)> head;
    // One document line (index from 0) with its continuation lines; the
    // number of lines written.
    std::function<int(platform::TextPrintFile&, int index)> line;
    // After the last line, before the foot.
    std::function<void(platform::TextPrintFile&)> closing;
};

// Writes the note and hands it to the printer. A kind without margin
// settings says "Please define settings of bill printing." and writes
// nothing; false then, and when the file cannot be written.
bool PrintLineNote(const LineNote& note);

// The rest of a text from character `width` on, in pieces of `width`, each
// on its own condensed line after eight blanks; the lines written.
int WriteRestInPieces(platform::TextPrintFile& file, const QString& text, int width);

}  // namespace printing
