// The receipt note: only the received books, its head, pages, count line
// and foot, read back line by line from the program folder.

#include <QFileInfo>

#include "note_print_fixture.h"
#include "printing/print_test_support.h"
#include "stock/lending/book_receipt_print.h"

namespace lending_testing {
namespace {

using namespace stock::lending;

// Builds receipts in memory and the lines they should print, so the print is tested without
// listing or saving any loan. The tests put margins and message in place and then compare the
// whole file.
class RecPrintTest : public NotePrintTest {
  protected:
    // `count` books due 8 June, received 10 June; every one marked Yes.
    static BookReceipt receipt(int count, const QString& title = QString()) {
        BookReceipt doc;
        doc.actId = 1;
        doc.memberCode = "M01";
        doc.memberName = "Asha Rao";
        doc.rctDate = QDate(2024, 6, 10);
        for (int i = 1; i <= count; ++i) {
            RecBook book;
            book.title = title.isEmpty() ? "Book " + QString::number(i) : title;
            book.dueDate = QDate(2024, 6, 8);
            book.receive = "Yes";
            doc.books << book;
        }
        return doc;
    }
    QStringList printed() { return print_tests::ReadPrintFile(folder.file("BookRec.txt")); }
    // The row is the book's place in the receipt, not a running count of what is printed. The over
    // days are 2 throughout, from 8 June to 10 June.
    static QString line(int row, const QString& title) {
        return "{15}" + QString::number(row).leftJustified(8) + title.leftJustified(37) +
               QString(15, ' ') + QString("2").rightJustified(6) + QString(13, ' ') +
               QString("08/Jun/2024").rightJustified(16);
    }
    // The first line is blank where the issue note has its number, so the head has 7 lines here
    // too. Over Due Days stands in 16 characters after 5 blanks and ends at column 66, where the 6
    // wide figure after 15 blanks ends.
    static QStringList head() {
        return {"",
                "{18}Books Recveived",
                "{18}  " + QString("M01").leftJustified(10) +
                    QString("Asha Rao").leftJustified(31) + "10/06/2024",
                "",
                "",
                "",
                "{15}" + QString(8, ' ') + QString("Book Title").leftJustified(37) +
                    QString(5, ' ') + QString("Over Due Days").rightJustified(16) +
                    QString(13, ' ') + QString("Due Date").rightJustified(16)};
    }
    // What follows the last book: filler blanks, the count of received books and 2 blanks. Books
    // and filler together make 17 lines, so a caller passes 17 less the lines its last page
    // already holds.
    static QStringList closing(int books, int filler) {
        QStringList lines;
        for (int i = 0; i < filler; ++i) lines << "";
        lines << "{18}" + QString::number(books).rightJustified(56) << ""
              << "";
        return lines;
    }
    // The foot keeps its 5 lines without a message: 2 blanks and the 3 lines the message would
    // take.
    static QStringList footWithoutMessage() { return {"", "", "", "", ""}; }
};

TEST_F(RecPrintTest, WithoutMarginSettingsItSaysSoAndWritesNoFile) {
    // The missing settings raise one box, and it must come before the file is made.
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(PrintBookRec(receipt(2)));
    EXPECT_EQ(boxes.last().prompt, "Please define settings of bill printing.");
    EXPECT_EQ(boxes.last().title, "Validation message.");
    EXPECT_FALSE(QFileInfo::exists(folder.file("BookRec.txt")));
}

TEST_F(RecPrintTest, OnlyYesRowsPrintUnderTheirRowNumberWithALongTitleOnThreeLines) {
    setMargins(1, 1);
    setMessage(kNoteMessage);
    BookReceipt doc = receipt(3);
    // Row 2 is not received, so the print goes from number 1 to number 3 and the count is 2.
    doc.books[1].receive = "No";
    doc.books[2].title = QString("A").repeated(37) + QString("B").repeated(37) + "CCCCCC";
    ASSERT_TRUE(PrintBookRec(doc));
    QStringList expected{""};
    // The 80 character title takes 3 lines, which with the first book makes 4, so 13 blanks fill
    // the body to 17.
    expected << head() << line(1, "Book 1") << line(3, QString("A").repeated(37))
             << "{15}" + QString(8, ' ') + QString("B").repeated(37)
             << "{15}" + QString(8, ' ') + QString("CCCCCC").leftJustified(37) << closing(2, 13)
             << ""
             << ""
             << "  " + kNoteMessage.mid(0, 35) << "  " + kNoteMessage.mid(35, 35) << "  "
             << "";
    EXPECT_EQ(printed().join("|\n").toStdString(), expected.join("|\n").toStdString());
    ASSERT_EQ(handOvers.size(), 1);
    EXPECT_EQ(handOvers[0].printerName, "LPT1");
}

TEST_F(RecPrintTest, TwentyBooksPrintSixteenThenFourWithTheCountOnTheLastPageOnly) {
    setMargins(0, 0);
    clearMessage();
    ASSERT_TRUE(PrintBookRec(receipt(20)));
    QStringList expected = head();
    for (int i = 1; i <= 16; ++i) expected << line(i, "Book " + QString::number(i));
    // A page that is not the last has 3 blanks where the count and its 2 blanks would stand, then
    // the foot, and the next page starts with the whole head.
    expected << ""
             << ""
             << "" << footWithoutMessage() << head();
    for (int i = 17; i <= 20; ++i) expected << line(i, "Book " + QString::number(i));
    // 4 books and 13 blanks fill the last page, and the count covers both pages.
    expected << closing(20, 13) << footWithoutMessage();
    EXPECT_EQ(printed().join("|\n").toStdString(), expected.join("|\n").toStdString());
}

TEST_F(RecPrintTest, ALastBookFillingThePageWritesNoFurtherPage) {
    setMargins(0, 0);
    clearMessage();
    // 18 rows, but row 17 is No and row 18 has no mark, so 16 print. Rows that do not print must
    // not open a second page, although they come after the 16th book.
    BookReceipt doc = receipt(18);
    doc.books[16].receive = "No";
    doc.books[17].receive.clear();
    ASSERT_TRUE(PrintBookRec(doc));
    QStringList expected = head();
    for (int i = 1; i <= 16; ++i) expected << line(i, "Book " + QString::number(i));
    // 16 books need 1 blank to reach 17 lines, and the count follows on this same page.
    expected << closing(16, 1) << footWithoutMessage();
    EXPECT_EQ(printed().join("|\n").toStdString(), expected.join("|\n").toStdString());
}

TEST_F(RecPrintTest, TheMemberIsCutAndAFailedHandOverIsToldWithTheFileKept) {
    setMargins(0, 0);
    failHandOver = true;
    boxes.answer(platform::vbOK);
    BookReceipt doc = receipt(1);
    doc.memberCode = "ABCDEFGHIJKLMN";
    doc.memberName = QString("N").repeated(40);
    PrintBookRec(doc);
    EXPECT_EQ(boxes.last().prompt, "Network Error.");
    EXPECT_TRUE(QFileInfo::exists(folder.file("BookRec.txt")));
    // With a top margin of 0 the member is on the third line, index 2. The code is cut to 10
    // characters and the name to 31, which keeps the date in its column.
    EXPECT_EQ(printed().value(2), "{18}  ABCDEFGHIJ" + QString("N").repeated(31) + "10/06/2024");
}

}  // namespace
}  // namespace lending_testing
