// The receipt of lent books: the listing with its overdue days, the marks,
// the checks and the save, whole or not at all.

#include <QSqlQuery>

#include "platform/db.h"
#include "receipt_fixture.h"
#include "support/box_recorder.h"

namespace lending_testing {
namespace {

namespace db = platform::db;
using namespace stock::lending;

// Lists the member's open books afresh from the database, so a test sees what a save stored and
// not the marks in its own receipt. The list is also empty when the listing refuses, and the local
// recorder keeps the box of such a refusal off the screen.
QStringList titlesOut(qint32 actId) {
    BookReceipt rec;
    rec.actId = actId;
    rec.rctDate = QDate(2024, 6, 10);
    testing_support::BoxRecorder boxes;
    if (!ListRecBooks(rec)) return {};
    QStringList titles;
    for (const RecBook& book : rec.books) titles << book.title;
    return titles;
}

TEST_F(ReceiptTest, ListsOpenBooksByDueDateWithTheirOverDays) {
    BookReceipt rec = listed();
    ASSERT_EQ(rec.books.size(), 3);
    EXPECT_EQ(rec.books[0].code, QStringLiteral("B1"));
    EXPECT_EQ(rec.books[0].title, QStringLiteral("Gitanjali"));
    EXPECT_EQ(rec.books[2].prdId, book3);
    // Received on 10 June, the books due on 5, 10 and 14 June are 5, 0 and -4 days over; a book
    // not yet due counts below zero and is not cut to 0.
    EXPECT_EQ((QList<qint64>{rec.OverDays(0), rec.OverDays(1), rec.OverDays(2)}),
              (QList<qint64>{5, 0, -4}));
    // The over days are worked out from rctDate when asked for, so a changed date moves them all
    // by one without a new listing.
    rec.rctDate = rec.rctDate.addDays(1);
    EXPECT_EQ((QList<qint64>{rec.OverDays(0), rec.OverDays(1), rec.OverDays(2)}),
              (QList<qint64>{6, 1, -3}));
}

TEST_F(ReceiptTest, AMemberWithoutOpenBooksIsTold) {
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    BookReceipt rec;
    // This member exists but has no book out, so the refusal comes from the empty listing and not
    // from an unknown member.
    rec.actId = cashMember;
    EXPECT_FALSE(ListRecBooks(rec));
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("No Books to return"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("Validation Message"));
}

TEST_F(ReceiptTest, KeysMarkYesOrNoAndOthersShowTheHelp) {
    BookReceipt rec = listed();
    // Digits and both letter cases are taken. The last case leaves the row at No, which is the
    // mark the refused key below must not change.
    const QList<std::pair<QString, QString>> cases = {{"y", "Yes"}, {"1", "Yes"}, {"Y", "Yes"},
                                                      {"n", "No"},  {"0", "No"},  {"N", "No"}};
    for (const auto& [key, mark] : cases) {
        EXPECT_TRUE(MarkRecBook(rec, 0, key));
        EXPECT_EQ(rec.books[0].receive, mark) << key.toStdString();
    }
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(MarkRecBook(rec, 0, QStringLiteral("x")));
    EXPECT_EQ(rec.books[0].receive, QStringLiteral("No"));
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("For Yes please press either 'Y' or '1' and, \n"
                                                  "For No please press either 'N' or '0'."));
    EXPECT_EQ(boxes.last().title, QStringLiteral("Help message."));
}

TEST_F(ReceiptTest, CountsShowTheBooksAndTheYesRowsOnly) {
    BookReceipt rec = listed();
    MarkRecBook(rec, 0, QStringLiteral("y"));
    MarkRecBook(rec, 1, QStringLiteral("n"));
    // One row is Yes, one No and the third unmarked; only the first counts as received, while all
    // 3 count as books.
    const RecCount count = ShowRecCount(rec);
    EXPECT_EQ(count.books, 3);
    EXPECT_EQ(count.received, 1);
}

TEST_F(ReceiptTest, ChecksAskForTheMemberThenABook) {
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    BookReceipt rec;
    // An empty receipt lacks both member and books; the member is asked for first, so the second
    // check needs a member set.
    EXPECT_EQ(ChkBookRec(rec), RecCheck::NoMember);
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("Please select the party."));
    EXPECT_EQ(boxes.last().title, QStringLiteral("Validation message"));
    rec.actId = member;
    EXPECT_EQ(ChkBookRec(rec), RecCheck::NoBooks);
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("Please select at least one product."));
    // A listed receipt passes with no row marked, so this check does not require a Yes.
    EXPECT_EQ(ChkBookRec(listed()), RecCheck::Ok);
}

TEST_F(ReceiptTest, SaveMarksTheYesLinesReceivedOnTheDateWithTheirRemarks) {
    BookReceipt rec = listed();
    // The date is changed after the listing, and the save must store this later one, 12 June.
    rec.rctDate = QDate(2024, 6, 12);
    MarkRecBook(rec, 0, QStringLiteral("y"));
    rec.books[0].remark = QStringLiteral("torn cover");
    MarkRecBook(rec, 1, QStringLiteral("n"));
    ASSERT_TRUE(SaveBookRec(rec));
    QSqlQuery q;
    ASSERT_TRUE(db::select(QLatin1String(db::cnYear),
                           QStringLiteral("Select Rct, RctDate, Book2Rmk from Book2 where "
                                          "Book2Id = ?"),
                           {rec.books[0].book2Id}, &q));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("1"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("2024-06-12"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("torn cover"));
    // The row marked No and the row never marked both stay open; only the Yes line leaves the
    // list.
    EXPECT_EQ(titlesOut(member), (QStringList{"Godan", "Malgudi Days"}));
}

TEST_F(ReceiptTest, SaveWithoutYesChangesNothing) {
    BookReceipt rec = listed();
    MarkRecBook(rec, 0, QStringLiteral("n"));
    // Nothing to receive is not a failure: the save answers true and all 3 books remain out.
    ASSERT_TRUE(SaveBookRec(rec));
    EXPECT_EQ(titlesOut(member).size(), 3);
}

TEST_F(ReceiptTest, AFailedWriteLeavesEveryLineOpen) {
    BookReceipt rec = listed();
    for (int i = 0; i < 3; ++i) MarkRecBook(rec, i, QStringLiteral("y"));
    // Makes the update of the third line fail. In SQLite a raised abort undoes only its own
    // statement, so lines updated before it stay open only if the save rolls back its whole
    // transaction. A trigger cannot hold bound parameters, hence the id is written into the text.
    ASSERT_TRUE(db::exec(QLatin1String(db::cnYear),
                         QStringLiteral("Create temp trigger failLast before update on Book2 "
                                        "when new.Book2Id = %1 begin select raise(abort, "
                                        "'disk full'); end")
                             .arg(rec.books[2].book2Id)));
    EXPECT_FALSE(SaveBookRec(rec));
    // Dropped so that the trigger does not outlive the check on this connection.
    db::exec(QLatin1String(db::cnYear), QStringLiteral("Drop trigger failLast"));
    EXPECT_EQ(titlesOut(member).size(), 3);
}

}  // namespace
}  // namespace lending_testing
