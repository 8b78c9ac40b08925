/*
 * Drives the margin screen of the counter cash bill through its text boxes and Save button, then
 * checks the outcome in the database as well as on the screen. The tests put their rows into Frmt1
 * before building the screen, because its boxes are filled by the time it is constructed. After
 * the click the whole table is read back as text, so a changed, lost or additional row fails the
 * comparison. The refused values run as a parameterised test over the same fixture.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStringList>

#include "platform/db.h"
#include "platform/msgbox.h"
#include "print_test_support.h"
#include "printing/ui/FrmprintDocumentsetting.h"
#include "support/box_recorder.h"

namespace db = platform::db;
using printing::ui::FrmprintDocumentsetting;
using testing_support::BoxRecorder;

namespace {

class PrintDocumentSetting : public print_tests::PrintTest {
  protected:
    // The Frmt1 rows as "FrmtId|DocId|FrmtName|Top|Bottom|Left".
    static QStringList rows() {
        QStringList all;
        QSqlQuery query;
        db::select(db::cnFrmt,
                   "Select FrmtId, DocId, FrmtName, TopMargin, BotMargin, LeftMargin from Frmt1 "
                   "order by FrmtId",
                   {}, &query);
        while (query.next()) {
            QStringList row;
            // A null column turns into empty text, so a row without a left margin ends in a bare
            // bar, as in 7|142|Ret|1|1|.
            for (int i = 0; i < 6; ++i) row << query.value(i).toString();
            all << row.join('|');
        }
        return all;
    }
    static void setCashBill(qint16 top, qint16 bottom, double left) {
        db::exec(db::cnFrmt,
                 "Insert into Frmt1 (FrmtId, DocId, FrmtName, TopMargin, BotMargin, LeftMargin) "
                 "values (4, 135, 'Cash', ?, ?, ?)",
                 {top, bottom, left});
    }
};

TEST_F(PrintDocumentSetting, ShowsTheCashBillRowAndSavesTheEdgesOfTheRangeKeepingItsLeftMargin) {
    setCashBill(3, 4, 5);
    FrmprintDocumentsetting screen;
    EXPECT_EQ(screen.TxtFormatname->text(), "Cash");
    EXPECT_EQ(screen.TxtTopMargin->text(), "3");
    EXPECT_EQ(screen.TxtBottomMargin->text(), "4");
    screen.TxtFormatname->setText("Counter");
    screen.TxtTopMargin->setText("20");
    // 20 and 0 are the ends of the accepted range; the refused cases lie one step beyond them, at
    // 21 and -1.
    screen.TxtBottomMargin->setText("0");
    BoxRecorder boxes;
    // The answer is queued first, because the click runs the save and its message box before it
    // returns.
    boxes.answer(platform::vbOK);
    screen.CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Data saved");
    EXPECT_EQ(boxes.last().style, platform::vbOKOnly);  // no icon
    EXPECT_EQ(rows(), QStringList{"4|135|Counter|20|0|5"});
}

TEST_F(PrintDocumentSetting, AMissingRowIsCreatedOnSaveWithTheNextId) {
    db::exec(db::cnFrmt,
             "Insert into Frmt1 (FrmtId, DocId, FrmtName, TopMargin, BotMargin) values (7, 142, "
             "'Ret', 1, 1)");
    FrmprintDocumentsetting screen;
    // The table holds a row, but of kind 142; the screen looks for 135 and so starts empty.
    EXPECT_TRUE(screen.TxtTopMargin->text().isEmpty());
    screen.TxtFormatname->setText("Counter");
    screen.TxtTopMargin->setText("2");
    screen.TxtBottomMargin->setText("3");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen.CmdSave->click();
    // The new row takes 7 + 1 = 8 as its id and leaves the left margin null.
    EXPECT_EQ(rows(), (QStringList{"7|142|Ret|1|1|", "8|135|Counter|2|3|"}));
}

struct RefusedCase {
    const char* top;
    const char* bottom;
    const char* message;
    // True when the top box is the one refused, false for the bottom box.
    bool topEmptied;
};

class RefusedMargins : public PrintDocumentSetting,
                       public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedMargins, LeaveTheRowAsItWasAndEmptyTheRefusedBox) {
    setCashBill(3, 4, 5);
    FrmprintDocumentsetting screen;
    screen.TxtTopMargin->setText(GetParam().top);
    screen.TxtBottomMargin->setText(GetParam().bottom);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen.CmdSave->click();
    // A single box means the refusal ended the save, with no "Data saved" after it.
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, GetParam().message);
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_EQ((GetParam().topEmptied ? screen.TxtTopMargin : screen.TxtBottomMargin)->text(), "");
    EXPECT_EQ(rows(), QStringList{"4|135|Cash|3|4|5"});
}

// Each case has one wrong box beside a valid one. Text that is not a number gets its own message,
// separate from the range message.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedMargins,
    ::testing::Values(
        RefusedCase{"21", "0", "Top Margin Should not be Greater Than 20 or less than zero.", true},
        RefusedCase{"-1", "0", "Top Margin Should not be Greater Than 20 or less than zero.", true},
        RefusedCase{"5", "21", "Bottom Margin Should not be Greater Than 20 or less than zero..",
                    false},
        RefusedCase{"5", "-1", "Bottom Margin Should not be Greater Than 20 or less than zero..",
                    false},
        RefusedCase{"", "2", "Enter the top margin as a number of lines.", true},
        RefusedCase{"2", "x", "Enter the bottom margin as a number of lines.", false}));

}  // namespace
