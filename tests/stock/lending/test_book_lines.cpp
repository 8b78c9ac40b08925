// The line rules of a book issue: books by code and title, due dates from
// days and days from dates, removal with serials kept.

#include "lending_fixture.h"
#include "stock/lending/book_lines.h"
#include "support/box_recorder.h"

namespace lending_testing {
namespace {

using namespace stock::lending;
using testing_support::BoxRecorder;

// The code is found in spite of the leading blank and the small letter. Row 0 is the heading, so
// after one book the 3 rows are heading, book and the fresh entry row with serial 2.
TEST_F(LendingTest, ACodeFillsTheLineAndAddsTheEntryRow) {
    BookIssue doc;
    ASSERT_TRUE(ChkBookCode(doc, 1, QStringLiteral(" b2"), newId));
    EXPECT_EQ(doc.prdId(1), book2);
    EXPECT_EQ(doc.cell(1, kColTitle), QStringLiteral("Godan"));
    EXPECT_EQ(doc.Rows(), 3);
    EXPECT_EQ(doc.cell(2, kColSr), QStringLiteral("2"));
    // The same book again on another line is accepted.
    EXPECT_TRUE(ChkBookCode(doc, 2, QStringLiteral("B2"), newId));
    EXPECT_EQ(doc.LineCount(), 2);
}

TEST_F(LendingTest, UnknownCodesAndTitlesAreRefused) {
    BookIssue doc;
    BoxRecorder boxes;
    // Both refusals raise a box, so two answers are queued before the first call; the boxes are
    // then read in the order they came.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    EXPECT_FALSE(ChkBookCode(doc, 1, QStringLiteral("ZZ"), newId));
    EXPECT_EQ(boxes.boxes()[0].prompt, QStringLiteral("There is no product with this code!"));
    EXPECT_FALSE(ChkBookTitle(doc, 1, QStringLiteral("Unknown"), newId));
    EXPECT_EQ(boxes.boxes()[1].prompt,
              QStringLiteral("The following product not found in master.\nUnknown"));
    EXPECT_EQ(boxes.boxes()[1].title, QStringLiteral("Informative message"));
    EXPECT_EQ(doc.LineCount(), 0);
}

TEST_F(LendingTest, EmptyingAMiddleLineMovesTheRestUpKeepingSerials) {
    BookIssue doc;
    for (const char* code : {"B1", "B2", "B3"})
        ASSERT_TRUE(ChkBookCode(doc, doc.Rows() - 1, QLatin1String(code), newId));
    // Gives the middle line an id, as a stored line has. Removing the line must note that id in
    // lngDelLineIds; the other lines have none set here.
    doc.setCell(2, kColBook2Id, QStringLiteral("17"));
    ASSERT_TRUE(ChkBookCode(doc, 2, QString(), newId));
    EXPECT_EQ(doc.lngDelLineIds, QList<qint32>{17});
    ASSERT_EQ(doc.LineCount(), 2);
    // B3 moves from row 3 to row 2 and takes serial 2: serials belong to the position, not to the
    // book.
    EXPECT_EQ(doc.prdId(2), book3);
    EXPECT_EQ(doc.cell(2, kColSr), QStringLiteral("2"));
    EXPECT_EQ(doc.cell(3, kColSr), QStringLiteral("3"));  // the entry row keeps its number
}

TEST_F(LendingTest, DueDatesFollowDaysAndDaysFollowDates) {
    BookIssue doc;
    ASSERT_TRUE(ChkBookCode(doc, 1, QStringLiteral("B1"), newId));
    const QDate issued(2024, 6, 1);
    // 10 days from 1 June give 11 June; the days are a distance from the issue date, so the issue
    // date itself is day 0.
    SetDueFromDays(doc, 1, QStringLiteral("10"), issued);
    EXPECT_EQ(doc.cell(1, kColDueDate), QStringLiteral("11/Jun/2024"));
    EXPECT_EQ(doc.cell(1, kColDays), QStringLiteral("10"));
    SetDueFromDays(doc, 1, QString(), issued);  // an empty box: 0 days, due on the issue date
    EXPECT_EQ(doc.cell(1, kColDueDate), QStringLiteral("01/Jun/2024"));
    EXPECT_EQ(doc.cell(1, kColDays), QStringLiteral("0"));
    // The other direction accepts a date before the issue: 29 May is 3 days before 1 June, so the
    // days become -3.
    SetDueFromDate(doc, 1, QDate(2024, 5, 29), issued);
    EXPECT_EQ(doc.cell(1, kColDays), QStringLiteral("-3"));
    EXPECT_EQ(DueDateOf(doc.cell(1, kColDueDate)), QDate(2024, 5, 29));
}

TEST_F(LendingTest, ALineWithABookNeedsADueDate) {
    BookIssue doc;
    ASSERT_TRUE(ChkBookCode(doc, 1, QStringLiteral("B1"), newId));
    ASSERT_TRUE(ChkBookCode(doc, 2, QStringLiteral("B2"), newId));
    SetDueFromDays(doc, 1, QStringLiteral("3"), QDate(2024, 6, 1));
    // Row 1 got its date from the 3 days; row 2 has a book but no date, and its row number is the
    // answer.
    EXPECT_EQ(FirstRowWithoutDueDate(doc), 2);
    EXPECT_TRUE(ChkRowDueDate(doc, 3));  // the entry row has no book
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(ChkRowDueDate(doc, 2));
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("Enter Due Date."));
    EXPECT_EQ(boxes.last().title, QStringLiteral("Validation Message"));
}

}  // namespace
}  // namespace lending_testing
