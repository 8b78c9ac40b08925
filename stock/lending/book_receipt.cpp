/*
 * Lists the books a member still has out, lets each be marked, and writes the marked ones back as
 * received. ListRecBooks fills the receipt that all the other functions work on, so it has to run
 * before marking, checking or saving. IsReceived is the single reading of a mark, shared by the
 * save and the count, so both agree on which books come back.
 */
#include "stock/lending/book_receipt.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/product_lookups.h"
#include "platform/msgbox.h"

namespace stock::lending {

namespace db = platform::db;
using platform::MsgBox;

namespace {

const QString kRecYear = QLatin1String(db::cnYear);

QDate isoDateOf(const QVariant& value) {
    // Only the first ten characters are parsed, so a stored time after the yyyy-MM-dd part does no
    // harm.
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

void recValidationBox(const QString& text) {
    MsgBox(text, platform::vbInformation, QStringLiteral("Validation message"));
}

}  // namespace

qint64 BookReceipt::OverDays(int index) const {
    // Due on 10 March and received on 14 March gives 4.
    return books[index].dueDate.daysTo(rctDate);
}

bool BookReceipt::IsReceived(int index) const {
    // Spaces and case are ignored; "No" and an empty mark both count as not received.
    return books[index].receive.trimmed().toUpper() == QLatin1String("YES");
}

bool ListRecBooks(BookReceipt& doc, db::Result* result) {
    // Emptied before the query, so a failed read leaves no books of a member chosen earlier.
    doc.books.clear();
    QSqlQuery q;
    // Book2Id settles the order of books due on the same day, so row numbers stay the same from
    // one listing to the next.
    const db::Result run = db::select(
        kRecYear,
        QStringLiteral("Select Book2.Book2Id, Book2.PrdId, Book2.DueDate from Book1, Book2 "
                       "where Book1.ActId = ? And Book2.Rct = '0' And Book1.Book1Id = "
                       "Book2.Book1Id order by Book2.DueDate, Book2.Book2Id"),
        {doc.actId}, &q);
    db::passOn(result, run);
    while (run && q.next()) {
        RecBook book;
        book.book2Id = q.value(0).toInt();
        book.prdId = q.value(1).toInt();
        book.code = core::ProductCode(book.prdId);
        book.title = core::ProductName(book.prdId);
        book.dueDate = isoDateOf(q.value(2));
        doc.books << book;
    }
    // A failed read returns without a box; its error is in result. The box below is for a read
    // that worked and found nothing.
    if (!run) return false;
    if (doc.books.isEmpty()) {
        MsgBox(QStringLiteral("No Books to return"), platform::vbInformation,
               QStringLiteral("Validation Message"));
        return false;
    }
    return true;
}

bool MarkRecBook(BookReceipt& doc, int index, const QString& key) {
    if (key == QLatin1String("Y") || key == QLatin1String("y") || key == QLatin1String("1")) {
        doc.books[index].receive = QStringLiteral("Yes");
        return true;
    }
    if (key == QLatin1String("N") || key == QLatin1String("n") || key == QLatin1String("0")) {
        doc.books[index].receive = QStringLiteral("No");
        return true;
    }
    MsgBox(QStringLiteral("For Yes please press either 'Y' or '1' and, \n"
                          "For No please press either 'N' or '0'."),
           platform::vbInformation, QStringLiteral("Help message."));
    return false;
}

RecCheck ChkBookRec(const BookReceipt& doc) {
    // The member is checked first, since without one there can be no list to complain about.
    if (doc.actId <= 0) {
        recValidationBox(QStringLiteral("Please select the party."));
        return RecCheck::NoMember;
    }
    if (doc.books.isEmpty()) {
        recValidationBox(QStringLiteral("Please select at least one product."));
        return RecCheck::NoBooks;
    }
    return RecCheck::Ok;
}

db::Result SaveBookRec(const BookReceipt& doc) {
    return db::inTransaction(kRecYear, [&doc]() -> db::Result {
        const QString date = doc.rctDate.toString(Qt::ISODate);
        for (int i = 0; i < doc.books.size(); ++i) {
            // Books marked "No" or left unmarked are skipped and keep their stored flag, date and
            // remark.
            if (!doc.IsReceived(i)) continue;
            const db::Result r = db::exec(
                kRecYear,
                QStringLiteral("Update Book2 set Rct = '1', RctDate = ?, Book2Rmk = ? where "
                               "Book2Id = ?"),
                {date, doc.books[i].remark, doc.books[i].book2Id});
            // Returning the failed result ends the loop and makes the transaction drop the updates
            // already made.
            if (!r) return r;
        }
        return {};
    });
}

RecCount ShowRecCount(const BookReceipt& doc) {
    RecCount count;
    count.books = static_cast<int>(doc.books.size());
    for (int i = 0; i < doc.books.size(); ++i)
        if (doc.IsReceived(i)) ++count.received;
    return count;
}

}  // namespace stock::lending
