// The book issue's numbers, save, delete and lists on a small company.

#include <QSqlQuery>
#include <QSqlRecord>

#include "lending_fixture.h"
#include "platform/db.h"
#include "stock/lending/book_lines.h"
#include "support/box_recorder.h"

namespace lending_testing {
namespace {

namespace db = platform::db;
using namespace stock::lending;

// Gives each row as its values in the order selected. A failed select gives an empty list, just
// like no rows, so the tests assert the size before they index into it.
QList<QVariantList> rows(const QString& sql, const QVariantList& values = {}) {
    QList<QVariantList> all;
    QSqlQuery q;
    if (!db::select(QLatin1String(db::cnYear), sql, values, &q)) return all;
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < q.record().count(); ++i) row << q.value(i);
        all << row;
    }
    return all;
}

// Reading with value gives a default instead of failing on an empty list, so a select that fails
// counts as 0.
qint64 count(const QString& table) {
    return rows(QStringLiteral("Select count(*) from ") + table).value(0).value(0).toLongLong();
}

// The next number is one past the highest of the prefix: after 4 comes 5, also when the prefix is
// typed in small letters with blanks round it. The empty prefix has a run of its own and still
// starts at 1.
TEST_F(LendingTest, NumbersRunPerPrefixWithoutRegardToCaseOrBlanks) {
    EXPECT_EQ(NextIssNo(newId, oldId, QStringLiteral("LB")), 1);
    saveNew(QStringLiteral("LB"), QStringLiteral("4"), {book1});
    EXPECT_EQ(NextIssNo(newId, oldId, QStringLiteral(" lb ")), 5);
    EXPECT_EQ(NextIssNo(newId, oldId, QString()), 1);
    EXPECT_GT(FindBookIss(newId, oldId, QStringLiteral("lb"), 4), 0);
    EXPECT_EQ(LatestIssPrefix(newId, oldId), QStringLiteral("LB"));
}

TEST_F(LendingTest, NewIssueWritesOneHeaderAndALinePerBook) {
    BookIssue doc = typedIssue(QStringLiteral("lb"), QStringLiteral("1"), {book1, book2});
    doc.remark = QStringLiteral("summer");
    // The date passed last is not the issue date. It lands in each new line's RctDate, while the
    // due date is counted from the issue date: 1 June and 7 days give 8 June.
    ASSERT_EQ(SaveBookIss(doc, true, newId, oldId, QDate(2024, 6, 10)).outcome, SaveOutcome::Saved);
    const auto head = rows(QStringLiteral(
        "Select NewId, OldId, DocPref, DocNo, DocDate, ActId, Book1Rmk, Book1Id from Book1"));
    ASSERT_EQ(head.size(), 1);
    // The prefix is stored as typed, in small letters. The save also writes the new header's id
    // back into the document, which is why it can be compared here.
    EXPECT_EQ(head[0],
              (QVariantList{newId, oldId, QStringLiteral("lb"), 1, QStringLiteral("2024-06-01"),
                            member, QStringLiteral("summer"), doc.book1Id}));
    const auto lines =
        rows(QStringLiteral("Select SrNo, PrdId, DueDays, DueDate, Rct, RctDate, "
                            "Book2Rmk, Amt1, Amt2, Book1Id from Book2 order by "
                            "SrNo"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0],
              (QVariantList{1, book1, 7, QStringLiteral("2024-06-08"), QStringLiteral("0"),
                            QStringLiteral("2024-06-10"), QString(""), 0.0, 0.0, doc.book1Id}));
    EXPECT_EQ(lines[1].value(0).toInt(), 2);
    EXPECT_EQ(lines[1].value(1).toInt(), book2);
}

// The number is checked at the save and not only when it is proposed. A 3 exists, and a counts as
// the same prefix, so the issue becomes 4 and the document is changed to say so.
TEST_F(LendingTest, ANumberTakenMeanwhileSavesUnderTheNext) {
    saveNew(QStringLiteral("A"), QStringLiteral("3"), {book1});
    BookIssue doc = typedIssue(QStringLiteral("a"), QStringLiteral("3"), {book2});
    ASSERT_EQ(SaveBookIss(doc, true, newId, oldId, QDate(2024, 6, 10)).outcome, SaveOutcome::Saved);
    EXPECT_EQ(doc.docNo, QStringLiteral("4"));
    EXPECT_GT(FindBookIss(newId, oldId, QStringLiteral("A"), 4), 0);
}

TEST_F(LendingTest, AnEditKeepsSavedLinesDeletesRemovedOnesAndNumbersNewOnesAsShown) {
    const qint32 id = saveNew(QStringLiteral("A"), QStringLiteral("1"), {book1, book2, book3});
    db::exec(QLatin1String(db::cnYear),
             QStringLiteral("Update Book2 set Rct = '1', RctDate = '2024-06-05', Book2Rmk = "
                            "'torn' where SrNo = 1"));
    BookIssue doc;
    ASSERT_TRUE(LoadBookIss(id, &doc));
    ASSERT_EQ(doc.LineCount(), 3);
    // Lines are dropped from the bottom up, because dropping one moves those below it up a row.
    DropLine(doc, 3);  // book3
    DropLine(doc, 2);  // book2
    DropLine(doc, 2);  // the entry row now: adds 0, removes nothing
    ASSERT_EQ(doc.LineCount(), 1);
    // The list holds the ids of the lines for book3 and book2, then the 0 of the entry row, which
    // was never stored and so matches no line.
    EXPECT_EQ(doc.lngDelLineIds.size(), 3);
    EXPECT_EQ(doc.lngDelLineIds.last(), 0);
    ASSERT_TRUE(ChkBookCode(doc, 2, QStringLiteral("B4"), newId));
    // Only the due date is set for the new line and its days stay blank, so DueDays is stored as 0
    // below.
    doc.setCell(2, kColDueDate, DueDateText(QDate(2024, 6, 20)));
    doc.setCell(1, kColDays, QStringLiteral("9"));
    // Each row keeps its own serial as lines move up: the new line shows 2.
    EXPECT_EQ(doc.cell(2, kColSr), QStringLiteral("2"));
    ASSERT_EQ(SaveBookIss(doc, false, newId, oldId, QDate(2024, 6, 12)).outcome,
              SaveOutcome::Saved);
    const auto lines =
        rows(QStringLiteral("Select SrNo, PrdId, DueDays, Rct, RctDate, Book2Rmk "
                            "from Book2 order by SrNo"));
    ASSERT_EQ(lines.size(), 2);
    // The days changed to 9, but the receipt date is still 5 June and not the 12 June of this
    // save; the new line below does get 12 June.
    EXPECT_EQ(lines[0], (QVariantList{1, book1, 9, QStringLiteral("1"),
                                      QStringLiteral("2024-06-05"), QStringLiteral("torn")}));
    EXPECT_EQ(lines[1], (QVariantList{2, book4, 0, QStringLiteral("0"),
                                      QStringLiteral("2024-06-12"), QString("")}));
}

TEST_F(LendingTest, AnIssueDeletedElsewhereIsNotSavedAgain) {
    const qint32 id = saveNew(QStringLiteral("A"), QStringLiteral("1"), {book1});
    BookIssue doc;
    ASSERT_TRUE(LoadBookIss(id, &doc));
    ASSERT_TRUE(DelBookIss(id));
    // Adds a line, so the save has something new to insert. It must still write nothing, or that
    // line would be left without its header.
    ASSERT_TRUE(ChkBookCode(doc, 2, QStringLiteral("B2"), newId));
    EXPECT_EQ(SaveBookIss(doc, false, newId, oldId, QDate(2024, 6, 10)).outcome,
              SaveOutcome::DeletedElsewhere);
    EXPECT_EQ(count(QStringLiteral("Book1")), 0);
    EXPECT_EQ(count(QStringLiteral("Book2")), 0);
}

TEST_F(LendingTest, AFailedSaveLeavesNothingAndKeepsTheEntry) {
    db::exec(QLatin1String(db::cnYear),
             QStringLiteral("Create Trigger NoSecondLine Before Insert On Book2 When NEW.SrNo = 2 "
                            "Begin Select Raise(Abort, 'disk full'); End"));
    BookIssue doc = typedIssue(QStringLiteral("A"), QStringLiteral("1"), {book1, book2});
    const SaveResult saved = SaveBookIss(doc, true, newId, oldId, QDate(2024, 6, 10));
    EXPECT_EQ(saved.outcome, SaveOutcome::Failed);
    EXPECT_FALSE(saved.error.ok());
    // The id stays 0 and both lines are still in the document, so the same entry can be saved
    // again as a new issue.
    EXPECT_EQ(doc.book1Id, 0);
    EXPECT_EQ(doc.LineCount(), 2);
    EXPECT_EQ(count(QStringLiteral("Book1")), 0);
    EXPECT_EQ(count(QStringLiteral("Book2")), 0);
}

TEST_F(LendingTest, AnIssueGoesOnlyWhenEveryBookIsReceived) {
    const qint32 id = saveNew(QStringLiteral("A"), QStringLiteral("1"), {book1, book2});
    BookIssue doc;
    ASSERT_TRUE(LoadBookIss(id, &doc));
    {
        // The recorder lives only in this block, as the refused check is the one step here that
        // shows a box.
        testing_support::BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        EXPECT_FALSE(ChkAllRecvd(doc));
        EXPECT_EQ(boxes.last().prompt,
                  QStringLiteral("Can't Delete. Some Books are not received."));
        EXPECT_EQ(boxes.last().title, QStringLiteral("Validation Message"));
    }
    db::exec(QLatin1String(db::cnYear), QStringLiteral("Update Book2 set Rct = '1'"));
    // The check reads the loaded document and not the database, so the issue must be loaded again
    // to see the receipts.
    ASSERT_TRUE(LoadBookIss(id, &doc));
    EXPECT_TRUE(ChkAllRecvd(doc));
    ASSERT_TRUE(DelBookIss(id));
    EXPECT_EQ(count(QStringLiteral("Book1")), 0);
    EXPECT_EQ(count(QStringLiteral("Book2")), 0);
}

// The issue saved first is due last: 20 days give 21 June, against 5 days and 6 June for the
// second. The order therefore cannot come from the numbers. The received book3 is left out, which
// leaves two.
TEST_F(LendingTest, TheMembersBooksNotReceivedComeByDueDate) {
    BookIssue first = typedIssue(QStringLiteral("A"), QStringLiteral("1"), {book1}, 20);
    BookIssue second = typedIssue(QStringLiteral("A"), QStringLiteral("2"), {book2, book3}, 5);
    SaveBookIss(first, true, newId, oldId, QDate(2024, 6, 10));
    SaveBookIss(second, true, newId, oldId, QDate(2024, 6, 10));
    db::exec(QLatin1String(db::cnYear),
             QStringLiteral("Update Book2 set Rct = '1' where PrdId = ?"), {book3});
    const QList<PendingBook> books = ShowPendBooks(member);
    ASSERT_EQ(books.size(), 2);
    EXPECT_EQ(books[0].title, QStringLiteral("Godan"));
    EXPECT_EQ(books[0].dueDate, QDate(2024, 6, 6));
    EXPECT_EQ(books[1].code, QStringLiteral("B1"));
    EXPECT_TRUE(ShowPendBooks(cashMember).isEmpty());
}

// Cash is listed beside Asha Rao while Sales is not, so it is the account's group that decides and
// not whether it is a person.
TEST_F(LendingTest, MembersAreTheAccountsOfTheLendingGroups) {
    QStringList names;
    for (const ListItem& item : MemberList(newId)) names << item.text;
    EXPECT_TRUE(names.contains(QStringLiteral("Asha Rao")));
    EXPECT_TRUE(names.contains(QStringLiteral("Cash")));
    EXPECT_FALSE(names.contains(QStringLiteral("Sales")));
    EXPECT_EQ(TitleList(newId).size(), 4);
}

}  // namespace
}  // namespace lending_testing
