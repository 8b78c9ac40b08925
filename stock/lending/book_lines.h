#pragma once
// The line rules of a book issue: a book chosen by its code, its title or
// the product search; the due date from the days allowed or the days from a
// due date; a line removed by emptying its code or title; and the rule that
// a line with a book has a due date. The rules show their boxes and return
// whether the value was taken.

#include <QDate>
#include <QString>

#include "stock/lending/book_issue.h"

namespace stock::lending {

// The book of the typed code into the row (id, title, code as typed) and
// the entry row added when needed; "There is no product with this code!"
// and false when no product has the code. An empty code removes the line
// (DropLine).
bool ChkBookCode(BookIssue& doc, int row, const QString& code, qint16 newId);

// The book of the typed title (id, title, code); "The following product not
// found in master." with the title and false when none has it. An empty
// title removes the line.
bool ChkBookTitle(BookIssue& doc, int row, const QString& title, qint16 newId);

// The book chosen in the product search into the row.
void SetBook(BookIssue& doc, int row, qint32 prdId);

// An emptied code or title: the row loses its book, its Book2Id goes to
// the lines to delete, and a row above the entry row is removed.
void DropLine(BookIssue& doc, int row);

// The due date of the row: the issue date plus the typed days, and the days
// as typed (their value); an empty text is 0 days, due on the issue date.
// Days that are not a whole number of 0 or more, or that put the due date
// past the last date a due date can be, are refused with a box (false) and
// the row is left as it was.
bool SetDueFromDays(BookIssue& doc, int row, const QString& typed, const QDate& issueDate);

// The due date picked: the days become the difference to the issue date.
void SetDueFromDate(BookIssue& doc, int row, const QDate& dueDate, const QDate& issueDate);

// A row with a book needs a due date: "Enter Due Date." and false when it
// has none.
bool ChkRowDueDate(const BookIssue& doc, int row);

// The first line with a book and no due date; 0 when every line has one.
int FirstRowWithoutDueDate(const BookIssue& doc);

// Whether every line is received; "Can't Delete. Some Books are not
// received." and false when one is not.
bool ChkAllRecvd(const BookIssue& doc);

}  // namespace stock::lending
