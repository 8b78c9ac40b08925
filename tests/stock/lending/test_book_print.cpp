// The issue note: its head, lines, pages, count line and foot, read back
// line by line from the program folder.

#include <QFileInfo>

#include "note_print_fixture.h"
#include "platform/db.h"
#include "platform/text_print.h"
#include "printing/print_test_support.h"
#include "stock/lending/book_issue_print.h"
#include "support/box_recorder.h"

namespace lending_testing {
namespace {

namespace db = platform::db;
using namespace stock::lending;

const QString kMessage = kNoteMessage;

class BookPrintTest : public NotePrintTest {
  protected:
    // Builds a note in memory, so no issue has to be stored first. Without a title the books are
    // called Book 1, Book 2 and so on, which shows in the printed text which line went to which
    // page.
    BookIssNote note(int lines, const QString& title = QString()) {
        BookIssNote n;
        n.prefix = "LB";
        n.number = "12";
        n.memberCode = "M01";
        n.memberName = "Asha Rao";
        n.date = QDate(2024, 6, 1);
        for (int i = 1; i <= lines; ++i)
            n.lines << BookIssNoteLine{title.isEmpty() ? "Book " + QString::number(i) : title, "7",
                                       "08/Jun/2024"};
        return n;
    }
    QStringList printed() { return print_tests::ReadPrintFile(folder.file("BookIss.txt")); }
    // One printed book: position in 8 characters, title in 37, days right-aligned in 6 and date
    // right-aligned in 16, with 15 and 13 blanks between. The days end at column 66 and the date
    // at column 95, not counting the mark in braces.
    static QString line(int position, const QString& title) {
        return "{15}" + QString::number(position).leftJustified(8) + title.leftJustified(37) +
               QString(15, ' ') + QString("7").rightJustified(6) + QString(13, ' ') +
               QString("08/Jun/2024").rightJustified(16);
    }
    // The 7 lines that open each page. The heading Due Days stands in 10 characters after 11
    // blanks, so it ends at column 66 like the figures below it.
    static QStringList head(const QString& numberLine, const QString& memberLine) {
        return {numberLine,
                "{18}Books Issued",
                memberLine,
                "",
                "",
                "",
                "{15}" + QString(8, ' ') + QString("Book Title").leftJustified(37) +
                    QString(11, ' ') + QString("Due Days").rightJustified(10) + QString(13, ' ') +
                    QString("Due Date").rightJustified(16)};
    }
    static QStringList standardHead() {
        return head("{18}" + QString(49, ' ') + "LB 12",
                    "{18}  " + QString("M01").leftJustified(10) +
                        QString("Asha Rao").leftJustified(31) + "01/06/2024");
    }
};

// No margins are set here, so the print must stop before it writes the file or hands anything
// over.
TEST_F(BookPrintTest, WithoutMarginSettingsItSaysSoAndWritesNoFile) {
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(PrintBookIss(note(2)));
    EXPECT_EQ(boxes.last().prompt, "Please define settings of bill printing.");
    EXPECT_EQ(boxes.last().title, "Validation message.");
    EXPECT_FALSE(QFileInfo::exists(folder.file("BookIss.txt")));
    EXPECT_TRUE(handOvers.isEmpty());
}

TEST_F(BookPrintTest, ANoteOfOnePageWithALongTitleCarriedOn) {
    setMargins(1, 2);
    setMessage(kMessage);
    BookIssNote n = note(1);
    // 80 characters, which the 37 wide title column breaks into 37, 37 and 6. Only the first piece
    // carries the position, days and date.
    const QString longTitle = QString("A").repeated(37) + QString("B").repeated(37) + "CCCCCC";
    n.lines << BookIssNoteLine{longTitle, "7", "08/Jun/2024"};
    ASSERT_TRUE(PrintBookIss(n));
    // The empty first line is the top margin of 1.
    QStringList expected{""};
    expected << standardHead() << line(1, "Book 1") << line(2, QString("A").repeated(37))
             << "{15}" + QString(8, ' ') + QString("B").repeated(37)
             << "{15}" + QString(8, ' ') + QString("CCCCCC").leftJustified(37);
    for (int i = 0; i < 13; ++i) expected << "";  // the body filled to 17 lines
    // The count is of books, 2, though they take 4 printed lines. After it come 2 blanks, then a
    // foot of 2 blanks and 3 message lines, then the bottom margin of 2. The message has 63
    // characters, so its pieces of 35 are 35, 28 and none, and the third line keeps just its
    // indent.
    expected << "{18}" + QString("2").rightJustified(56) << ""
             << ""
             << ""
             << ""
             << "  " + kMessage.mid(0, 35) << "  " + kMessage.mid(35, 35) << "  "
             << ""
             << "";
    // The bar before each line break makes trailing blanks and a missing empty line visible when
    // the comparison fails.
    EXPECT_EQ(printed().join("|\n").toStdString(), expected.join("|\n").toStdString());
    ASSERT_EQ(handOvers.size(), 1);
    EXPECT_EQ(handOvers[0].printerName, "LPT1");
}

TEST_F(BookPrintTest, SeventeenLinesStartASecondPageWithTheWholeHead) {
    setMargins(0, 0);
    // Without a message the foot is 5 blank lines, which keeps the expected pages simple.
    ASSERT_TRUE(db::exec(db::cnMst, "DELETE FROM MsgMst WHERE DocId = 135"));
    ASSERT_TRUE(PrintBookIss(note(17)));
    const QStringList lines = printed();
    QStringList expected = standardHead();
    // The first page takes 16 books and shows no count; the 17th book opens the second page.
    for (int i = 1; i <= 16; ++i) expected << line(i, "Book " + QString::number(i));
    expected << ""
             << ""
             << ""
             << ""
             << ""
             << ""
             << ""
             << "";  // 3 blanks, foot without message
    expected << standardHead() << line(17, "Book 17");
    // The last page is filled to 17 lines before the count: 1 book and 16 blanks. The count is of
    // the whole note, 17, not of this page.
    for (int i = 0; i < 16; ++i) expected << "";
    expected << "{18}" + QString("17").rightJustified(56) << ""
             << ""
             << ""
             << ""
             << ""
             << ""
             << "";
    EXPECT_EQ(lines.join("|\n").toStdString(), expected.join("|\n").toStdString());
}

TEST_F(BookPrintTest, TheMemberIsCutAndAnEmptyPrefixLeavesFiftyBlanks) {
    setMargins(0, 0);
    BookIssNote n = note(1);
    n.prefix.clear();
    n.memberCode = "ABCDEFGHIJKLMN";
    n.memberName = QString("N").repeated(40);
    ASSERT_TRUE(PrintBookIss(n));
    const QStringList lines = printed();
    // The blank between prefix and number stays when the prefix is empty: 49 blanks and this one
    // make 50.
    EXPECT_EQ(lines.value(0), "{18}" + QString(50, ' ') + "12");
    // The code is cut to 10 characters and the name to 31, so that the date keeps its column
    // however long they are.
    EXPECT_EQ(lines.value(2), "{18}  ABCDEFGHIJ" + QString("N").repeated(31) + "01/06/2024");
}

TEST_F(BookPrintTest, AFailedHandOverIsToldAndTheFileStays) {
    setMargins(0, 0);
    failHandOver = true;
    boxes.answer(platform::vbOK);
    PrintBookIss(note(1));
    EXPECT_EQ(boxes.last().prompt, "Network Error.");
    // The file is written before the hand-over, so a printer that cannot be reached does not cost
    // the printed text.
    EXPECT_TRUE(QFileInfo::exists(folder.file("BookIss.txt")));
}

}  // namespace
}  // namespace lending_testing
