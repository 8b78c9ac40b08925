/*
 * Drives the margin screen as a user would and checks what it leaves in the Frmt1 table. A test
 * picks a document kind in the list, which loads that kind's row into four boxes, fills them and
 * clicks save. The result is then read straight from the database, or through a second screen, so
 * a value that was merely kept in the widgets would not pass. Message boxes open during a click,
 * so their answers are queued on a BoxRecorder beforehand.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>

#include "platform/db.h"
#include "platform/msgbox.h"
#include "print_test_support.h"
#include "printing/ui/frmPrnFrmt.h"
#include "support/box_recorder.h"

namespace db = platform::db;
using printing::ui::frmPrnFrmt;
using testing_support::BoxRecorder;

namespace {

// Fixture whose helpers reach the screen through its public widgets and the table through SQL, so
// the two sides are checked independently.
class MarginSetting : public print_tests::PrintTest {
  protected:
    void setMargins(qint16 docId, int top, int bottom) {
        testing_support::DocumentFixture(newId, oldId).setMargins(docId, top, bottom);
    }
    // The Frmt1 rows as "DocId|FrmtName|Top|Bottom|Left", by FrmtId.
    static QStringList rows() {
        QStringList all;
        QSqlQuery query;
        // There is no filter on the document kind, so a stray or duplicated row of another kind
        // makes a comparison fail too.
        db::select(db::cnFrmt,
                   "Select DocId, FrmtName, TopMargin, BotMargin, LeftMargin from Frmt1 order by "
                   "FrmtId",
                   {}, &query);
        while (query.next())
            all << QStringList{query.value(0).toString(), query.value(1).toString(),
                               query.value(2).toString(), query.value(3).toString(),
                               query.value(4).toString()}
                       .join('|');
        return all;
    }
    // Selects an entry and then calls the lost-focus handler by hand, since these screens are not
    // shown and get no real focus events. findText gives -1 for a text that is not in the list,
    // which would leave the screen without a choice, so entries must be spelled exactly as listed.
    static void choose(frmPrnFrmt& screen, const QString& entry) {
        screen.cmbDocName->setCurrentIndex(screen.cmbDocName->findText(entry));
        screen.cmbDocName_LostFocus();
    }
    // setText does not run a validator as typing does, so these values reach the save unfiltered.
    // The digits-only rule needs real key clicks and has its own test.
    static void fill(frmPrnFrmt& screen, const QString& name, const QString& top,
                     const QString& bottom, const QString& left) {
        screen.txtFrmtName->setText(name);
        screen.txtTop->setText(top);
        screen.txtBottom->setText(bottom);
        screen.txtLeft->setText(left);
    }
};

TEST_F(MarginSetting, ANewKindStartsEmptyAndSavesItsRowWithAnEmptyLeftMarginAsZero) {
    frmPrnFrmt screen;
    EXPECT_FALSE(screen.cmdSave->isEnabled());
    choose(screen, "Vusk - Sales Return (Retail)");
    ASSERT_TRUE(screen.cmdSave->isEnabled());
    for (QLineEdit* box : {screen.txtFrmtName, screen.txtTop, screen.txtBottom, screen.txtLeft})
        EXPECT_TRUE(box->text().isEmpty());
    fill(screen, "Return", "2", "3", "");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen.cmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Print Format Setting for selected doument saved.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    // The kind chosen by its text is stored as DocId 142, and the left margin that was left empty
    // comes back as 0.
    EXPECT_EQ(rows(), QStringList{"142|Return|2|3|0"});
}

TEST_F(MarginSetting, SavingAKindAgainRewritesItsOneRowAndLeavesOtherKindsAlone) {
    setMargins(135, 4, 5);
    frmPrnFrmt screen;
    choose(screen, "Vusk - Sales Invoice - Cash(Retail)");
    EXPECT_EQ(screen.txtFrmtName->text(), "Test");
    EXPECT_EQ(screen.txtTop->text(), "4");
    EXPECT_EQ(screen.txtBottom->text(), "5");
    EXPECT_EQ(screen.txtLeft->text(), "0");  // a Null left margin shows as 0
    fill(screen, "Cash", "6", "7", "8");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen.cmdSave->click();
    choose(screen, "Cash Deposit");
    fill(screen, "Dep", "1", "1", "1");
    screen.cmdSave->click();
    // Rows come in FrmtId order, so kind 135, whose row existed first, stands before 62. Two rows
    // after two saves show that the first save replaced "Test", 4, 5 and did not add a row.
    EXPECT_EQ(rows(), (QStringList{"135|Cash|6|7|8", "62|Dep|1|1|1"}));
}

TEST_F(MarginSetting, AnEmptyNameIsRefusedAndNothingIsSaved) {
    frmPrnFrmt screen;
    choose(screen, "JV");
    fill(screen, "", "1", "2", "3");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen.cmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Enter format name.");
    EXPECT_EQ(boxes.last().title, "validation Message");
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(MarginSetting, MarginBoxesTakeDigitsOnly) {
    frmPrnFrmt screen;
    choose(screen, "JV");
    for (QLineEdit* box : {screen.txtTop, screen.txtBottom, screen.txtLeft}) {
        // The letter, the minus and the quote are dropped and 1 and 2 remain, so a negative margin
        // cannot be typed.
        QTest::keyClicks(box, "a-1'2");
        EXPECT_EQ(box->text(), "12") << box->objectName().toStdString();
    }
}

TEST_F(MarginSetting, LeavingTheListWithoutAChoiceEmptiesTheBoxesAndDisablesSave) {
    setMargins(69, 4, 5);
    frmPrnFrmt screen;
    choose(screen, "JV");
    // Proves that the boxes held a loaded row first; without it the emptiness checked below could
    // be the initial state.
    ASSERT_EQ(screen.txtTop->text(), "4");
    screen.cmbDocName->setCurrentIndex(-1);
    screen.cmbDocName_LostFocus();
    EXPECT_TRUE(screen.txtFrmtName->text().isEmpty());
    EXPECT_TRUE(screen.txtTop->text().isEmpty());
    EXPECT_FALSE(screen.cmdSave->isEnabled());
}

TEST_F(MarginSetting, TabbingOutOfTheListShowsTheChosenKindsRow) {
    setMargins(67, 9, 1);
    frmPrnFrmt screen;
    screen.cmbDocName->setCurrentIndex(screen.cmbDocName->findText("Rceipt Voucher"));
    // Sends a real focus event to the list instead of calling the handler, so this covers the
    // connection between the two. sendEvent delivers at once, and the boxes can be checked right
    // after it.
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(screen.cmbDocName, &left);
    EXPECT_EQ(screen.txtTop->text(), "9");
    EXPECT_EQ(screen.txtBottom->text(), "1");
    EXPECT_TRUE(screen.cmdSave->isEnabled());
}

TEST_F(MarginSetting, ChoosingAnotherKindInTheListShowsItsRowAtOnce) {
    setMargins(135, 4, 5);
    setMargins(141, 8, 2);
    frmPrnFrmt screen;
    screen.show();
    // Keyboard focus goes to a widget of the active window, so the screen is shown and activated
    // before the list is given the focus.
    QApplication::setActiveWindow(&screen);
    // Each kind clicked in the list that drops open, the list keeping the focus.
    const auto clickEntry = [&screen](int row) {
        screen.cmbDocName->setFocus(Qt::MouseFocusReason);
        if (!screen.cmbDocName->view()->isVisible()) screen.cmbDocName->showPopup();
        QAbstractItemView* list = screen.cmbDocName->view();
        const QRect item = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QCoreApplication::processEvents();
    };
    // Kind 2 in the list has no margins saved, so its boxes must become empty and not keep 8 and
    // 2. Going back to entry 0 shows that its row is loaded again after an empty one.
    const QList<std::pair<int, QStringList>> cases = {
        {0, {"4", "5"}}, {1, {"8", "2"}}, {2, {"", ""}}, {0, {"4", "5"}}};
    for (const auto& [row, shown] : cases) {
        clickEntry(row);
        ASSERT_EQ(screen.cmbDocName->currentIndex(), row);
        EXPECT_EQ(QStringList({screen.txtTop->text(), screen.txtBottom->text()}), shown) << row;
    }
}

// What is typed stays until another kind is chosen: leaving the list again
// for the same kind reads nothing back over it, and the save stores it.
TEST_F(MarginSetting, TypedMarginsSurviveLeavingTheListAndAreShownAgain) {
    setMargins(135, 4, 5);
    frmPrnFrmt screen;
    choose(screen, "Vusk - Sales Invoice - Cash(Retail)");
    fill(screen, "Counter", "6", "7", "8");
    // Leaves the list a second time with the kind unchanged. A reload here would put 4 and 5 back
    // over the typed 6 and 7.
    screen.cmbDocName_LostFocus();
    EXPECT_EQ(screen.txtTop->text(), "6");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen.cmdSave->click();
    EXPECT_EQ(rows(), QStringList{"135|Counter|6|7|8"});

    // A fresh screen has no typed text to fall back on, so what it shows must come from the saved
    // row.
    frmPrnFrmt again;
    choose(again, "Vusk - Sales Invoice - Cash(Retail)");
    EXPECT_EQ(QStringList({again.txtFrmtName->text(), again.txtTop->text(), again.txtBottom->text(),
                           again.txtLeft->text()}),
              QStringList({"Counter", "6", "7", "8"}));
}

// Nothing is cut to fit: a value the row cannot hold is refused.
TEST_F(MarginSetting, ANameOrMarginTooLongIsRefusedAndNothingIsSaved) {
    // The name has 12 characters against a limit of 10, and 32768 is one above the largest margin.
    // The last number does not fit even a 64-bit integer, yet must give the same message and not a
    // failed conversion read as 0.
    const struct {
        const char* name;
        const char* top;
        const char* message;
    } cases[] = {
        {"Counter bill", "1", "The format name can have at most 10 characters."},
        {"Counter", "32768", "A margin can be at most 32767."},
        {"Counter", "99999999999999999999999", "A margin can be at most 32767."},
    };
    for (const auto& c : cases) {
        frmPrnFrmt screen;
        choose(screen, "JV");
        fill(screen, c.name, c.top, "2", "3");
        // A maximum length on the box would make setText cut the name silently. The whole text
        // must still be there, so that the save is what refuses it.
        EXPECT_EQ(screen.txtFrmtName->text(), c.name);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen.cmdSave->click();
        EXPECT_EQ(boxes.last().prompt, c.message) << c.top;
        EXPECT_EQ(boxes.last().title, "validation Message");
        EXPECT_TRUE(rows().isEmpty()) << c.top;
    }
    frmPrnFrmt screen;
    choose(screen, "JV");
    // The accepted limits: a name of exactly 10 characters, the margin 32767, a margin of 0, and
    // an empty one stored as 0.
    fill(screen, "Counter bi", "32767", "0", "");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen.cmdSave->click();
    EXPECT_EQ(rows(), QStringList{"69|Counter bi|32767|0|0"});
}

}  // namespace
