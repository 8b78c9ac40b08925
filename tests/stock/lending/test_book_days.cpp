// The days of a book issue line typed and pasted as the library staff do:
// read whole as a count of days or refused with the reader's box, and the
// days and due date shown are those the line keeps.

#include <QSqlQuery>

#include "book_screen_fixture.h"
#include "platform/db.h"
#include "support/figure_texts.h"

namespace lending_testing {
namespace {

namespace db = platform::db;
using namespace stock::lending;
using testing_support::FigureText;

// 0.005 would round to 0 days, so it has to be refused by name and not taken as no days.
const QString kNotWhole = "\"0.005\" is not a whole number. Type a count without a fraction.";

// The shared refused figures, with the cases of the days cell added. Each entry holds the text,
// whether it is taken, its figure and the prompt of its refusal. Commas are accepted in both
// groupings: 1,000 is 1000 and 1,00,000 is 100000.
std::vector<FigureText> DayTexts() {
    std::vector<FigureText> texts = testing_support::RefusedFigureTexts();
    texts.push_back({"1,000", true, 1000, {}});
    texts.push_back({"1,00,000", true, 100000, {}});
    texts.push_back({"0.005", false, 0, kNotWhole});
    texts.push_back(testing_support::NegativeFigureText());
    // Days the due date cannot be kept for.
    texts.push_back(
        {"3000000", false, 0, "\"3000000\" days would make the book due after 31/Dec/9999."});
    return texts;
}

TEST_F(BookScreenTest, TheDaysAreReadWholeOrRefused) {
    const QDate issued(2024, 6, 1);
    // Each case, typed or pasted, gets its own document number, so the query after the save finds
    // the line of this case and not one saved earlier in the loop.
    int number = 0;
    for (const FigureText& t : DayTexts())
        for (const bool pasted : {false, true}) {
            SCOPED_TRACE(QString("%1 %2").arg(t.text).arg(pasted).toStdString());
            open();
            begin("LB", QString::number(++number));
            ASSERT_TRUE(screen->NewIss());
            chooseMember("m01");
            boxes.answer(platform::vbOK);
            typeCell(1, kColCode, "B1");
            // Forgets the boxes up to the book code, so that the checks below see only what the
            // days cell raises.
            boxes.clear();
            // An answer is queued only for a refused text, as a taken one should raise no box.
            if (!t.taken) boxes.answer(platform::vbOK);
            if (pasted)
                testing_support::PasteIntoCell(screen->Fg, screen->txtGrid, 1, kColDays, t.text);
            else
                typeCell(1, kColDays, t.text);
            // A refused text leaves days and due date both empty, and the case ends here without a
            // save.
            if (!t.taken) {
                testing_support::ExpectRefusedInEditor(boxes, t, screen->txtGrid);
                EXPECT_EQ(screen->Fg->TextMatrix(1, kColDays), "");
                EXPECT_EQ(screen->Fg->TextMatrix(1, kColDueDate), "");
                continue;
            }
            // The figure is a double, while addDays counts in whole days. 100000 days from 1 June
            // 2024 fall in 2298, still a date that can be kept; 3000000 would pass the year 9999.
            const QDate due = issued.addDays(static_cast<qint64>(t.figure));
            EXPECT_EQ(screen->Fg->TextMatrix(1, kColDays), QString::number(t.figure, 'f', 0));
            EXPECT_EQ(screen->Fg->TextMatrix(1, kColDueDate), due.toString("dd/MMM/yyyy"));
            screen->CmdSave->click();
            QSqlQuery line;
            ASSERT_TRUE(db::select(QLatin1String(db::cnYear),
                                   "Select DueDays, DueDate from Book2, Book1 where "
                                   "Book2.Book1Id = Book1.Book1Id and Book1.DocNo = ?",
                                   {number}, &line));
            ASSERT_TRUE(line.next());
            EXPECT_EQ(line.value(0).toDouble(), t.figure);
            // Only the first 10 characters, yyyy-MM-dd, are read, so a time stored after the date
            // would not matter.
            EXPECT_EQ(QDate::fromString(line.value(1).toString().left(10), Qt::ISODate), due);
        }
}

// Days typed and then cleared are 0 days, due on the issue date, as the
// line shows them and as it is stored.
TEST_F(BookScreenTest, ClearedDaysAreNoDaysShownAndStoredAlike) {
    const QDate issued(2024, 6, 1);
    open();
    begin("LB", "1");
    ASSERT_TRUE(screen->NewIss());
    chooseMember("m01");
    boxes.answer(platform::vbOK);
    typeCell(1, kColCode, "B1");
    // Days are typed first so that the clearing has something to undo: 15 days give 16/Jun/2024,
    // and the empty text must bring the due date back to 01/Jun/2024.
    typeCell(1, kColDays, "15");
    EXPECT_EQ(screen->Fg->TextMatrix(1, kColDueDate), issued.addDays(15).toString("dd/MMM/yyyy"));
    typeCell(1, kColDays, "");
    // Clearing writes a 0 into the cell; it does not leave the cell blank as a refused text does
    // on a new line.
    EXPECT_EQ(screen->Fg->TextMatrix(1, kColDays), "0");
    EXPECT_EQ(screen->Fg->TextMatrix(1, kColDueDate), issued.toString("dd/MMM/yyyy"));
    screen->CmdSave->click();
    QSqlQuery line;
    ASSERT_TRUE(db::select(QLatin1String(db::cnYear),
                           "Select DueDays, DueDate from Book2, Book1 where "
                           "Book2.Book1Id = Book1.Book1Id and Book1.DocNo = 1",
                           {}, &line));
    ASSERT_TRUE(line.next());
    EXPECT_EQ(line.value(0).toDouble(), 0);
    EXPECT_EQ(QDate::fromString(line.value(1).toString().left(10), Qt::ISODate), issued);
}

}  // namespace
}  // namespace lending_testing
