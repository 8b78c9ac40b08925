#pragma once
// A text document layout kept as data: a layout database (a file of the
// program folder) names the document in its header table VXR1 and lists in
// VXR2, line by line, the elements to print: fixed texts, rule lines and
// numbered data fields, each with a width, an alignment and a printer style.
// WriteTextLayout turns the layout and one document row (SP) into the text
// file "<NewId><DocId>.TXT" of the working company's print folder
// (SetPrintFolder).
//
// The routines handle no failure themselves: a failure ends them and is
// returned. The account look-ups of the data fields report through the
// library's error box and give the empty text.

#include <QSqlRecord>
#include <QString>

#include "platform/db.h"

namespace printing {

// One element of a layout (a VXR2 row).
struct LayoutElement {
    int secId = 0;
    int lineNo = 0;
    int position = 0;
    int fldType = 0;  // 1 fixed text, 2 rule line, 3 data field
    QString fldVal;   // the fixed text
    int fldId = 0;    // the data field
    int width = 0;
    int align = 0;  // the alignments of PadText
    int style = 0;  // 1 normal pitch, 2 double width, 3 condensed, 4 double width condensed
};

// Writes the print file of the layout in the database file (a file name of
// the program folder, opened on a connection of its own) for the document
// row; cn is the masters connection the account fields are read from. A
// layout without a header row or without elements writes nothing. The file
// starts with TopMargin empty lines; elements of equal consecutive LineNo
// form one printed line, so the line numbers themselves never become blank
// lines.
platform::db::Result WriteTextLayout(const QString& layoutFile, const QString& cn,
                                     const QSqlRecord& document);

// The printed text of one element: its printer style in front of the fitted
// fixed text, the rule of "-" or the fitted data field; the empty text for
// any other type.
QString FmtLayoutElem(const LayoutElement& element, const QSqlRecord& document, const QString& cn);

// The value of a numbered data field: the working company's texts (1 to 20),
// the party's (Act2Id) and the own account's (Act1Id) codes, names, groups
// and address, and the document's prefix, number, credit days and due date
// (57 to 60); the empty text for any other number.
QString GetLayoutFieldVal(int fldId, const QSqlRecord& document, const QString& cn);

}  // namespace printing
