#pragma once
// A receipt of lent books: the member, the date of receipt and every book
// the member still has out, each marked received ("Yes"), not ("No") or
// left unmarked, with a remark. Saving writes the received books whole or
// not at all; the marks are lost whenever the member's books are listed
// again.

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

#include "platform/db.h"

namespace stock::lending {

struct RecBook {
    qint32 book2Id = 0;
    qint32 prdId = 0;
    QString code;
    QString title;
    QDate dueDate;
    QString receive;  // "Yes", "No" or empty
    QString remark;
};

struct BookReceipt {
    qint32 actId = 0;  // 0 when no member is chosen
    QString memberCode;
    QString memberName;
    QDate rctDate;
    QList<RecBook> books;

    // Days from the book's due date to the date of receipt (negative while
    // it is not yet due).
    qint64 OverDays(int index) const;
    bool IsReceived(int index) const;
};

// The member's books not yet received, by due date, into the receipt (the
// marks and remarks made so far are dropped). "No Books to return" and false
// when the member has none.
bool ListRecBooks(BookReceipt& doc, platform::db::Result* result = nullptr);

// A key typed in the Receive cell: "Y", "y" or "1" marks the book "Yes",
// "N", "n" or "0" marks it "No"; any other key shows the help box and
// leaves the mark; false then.
bool MarkRecBook(BookReceipt& doc, int index, const QString& key);

enum class RecCheck { Ok, NoMember, NoBooks };
// The member and at least one book: "Please select the party." or "Please
// select at least one product." when missing.
RecCheck ChkBookRec(const BookReceipt& doc);

// Marks every "Yes" book received on the date of receipt with its remark,
// all in one transaction; nothing is written when a write fails.
platform::db::Result SaveBookRec(const BookReceipt& doc);

struct RecCount {
    int books = 0;
    int received = 0;
};
RecCount ShowRecCount(const BookReceipt& doc);

}  // namespace stock::lending
