/*
 * Tests the dialog that asks how to print a document and hands the answer to the screen that
 * opened it. The caller's address, document kind, mode and copies are set on the dialog first,
 * then Form_Load fills the lists and preselects the company's format. Print checks the choices and
 * writes mode, format, copies and copy type into the caller; Close writes zeros except for the
 * copy type. The dialog is never shown, so visibility is asked relative to it.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/db.h"
#include "platform/msgbox.h"
#include "print_test_support.h"
#include "printing/ui/frmPrntNewSet.h"
#include "support/box_recorder.h"
#include "support/db_assert.h"
#include "support/grid_typing.h"

namespace db = platform::db;
using printing::ui::frmPrntNewSet;
using printing::ui::PrintOptionsCaller;
using testing_support::BoxRecorder;
using testing_support::Succeeded;

namespace {

// A caller screen as the counter screens are: the four answer members,
// set to 0, "0", 0, 0 before the dialog opens.
struct StandInCaller : PrintOptionsCaller {};

// Fixture that gives kind 135 a known set of formats and no company choice. Mode numbers differ by
// place: window is 1 in PrnFrmt.OldId and in intParMod but 2 in the answer, while text is 2, 0 and
// 1 in that order.
class PrintOptions : public print_tests::PrintTest {
  protected:
    void SetUp() override {
        PrintTest::SetUp();
        // A failed ASSERT inside the base SetUp returns from that function alone, so this stops
        // the inserts from running on a half-built fixture.
        if (HasFatalFailure()) return;
        // Two window templates of the counter cash bill beside the shipped
        // text formats (201 "1", 202 "4", 204 "7" ...).
        ASSERT_TRUE(Succeeded(
            db::exec(db::cnDef,
                     "Insert into FrmtList values (901, 135, 'RptCashA.rpt', 'Cash A', '', 'W')")));
        ASSERT_TRUE(Succeeded(
            db::exec(db::cnDef,
                     "Insert into FrmtList values (902, 135, 'RptCashB.rpt', 'Cash B', '', 'W')")));
        // Its type Z is neither the W of the window templates nor a text format, so the entry must
        // turn up in neither list.
        ASSERT_TRUE(Succeeded(db::exec(
            db::cnDef, "Insert into FrmtList values (903, 135, 'X', 'Neither', '', 'Z')")));
        // The tests choose the company's formats themselves.
        ASSERT_TRUE(Succeeded(db::exec(db::cnSet, "Delete from PrnFrmt where DocId = 135")));
    }

    // Stores the company's format for kind 135. The next id is the highest one plus 1, and
    // Coalesce makes it 1 when the table is empty.
    void choose(qint16 mode, qint16 frmtListId, const QString& name) {
        ASSERT_TRUE(Succeeded(db::exec(
            db::cnSet,
            "Insert into PrnFrmt (PrnFrmtId, NewId, OldId, DocId, FrmtName, FrmtListId) values "
            "((Select Coalesce(Max(PrnFrmtId), 0) + 1 from PrnFrmt), ?, ?, 135, ?, ?)",
            {newId, mode, name, frmtListId})));
    }

    // The fields must be set before Form_Load, which works from them. With copies left at 0 the
    // box starts at 1.
    void open(frmPrntNewSet& dialog, qint16 mode, qint16 copies = 0) {
        dialog.frmParent = &caller;
        dialog.intParDocId = 135;
        dialog.intParMod = mode;
        dialog.intParNoPrn = copies;
        dialog.Form_Load();
    }

    // The dialog keeps a pointer to this member. The fixture outlives the dialog, a local of each
    // test, so the pointer stays valid.
    StandInCaller caller;
};

TEST_F(PrintOptions, WindowModePreselectsTheCompanysTemplateAndAnswersItsFile) {
    choose(1, 902, "RptCashB.rpt");
    frmPrntNewSet dialog;
    open(dialog, 1, 2);
    // Entries 901 and 902; 903 is left out.
    EXPECT_EQ(dialog.cboPrnt->count(), 2);
    EXPECT_EQ(dialog.cboPrnt->currentText(), "Cash B");
    EXPECT_EQ(dialog.Label4->text(), "RptCashB.rpt");
    EXPECT_TRUE(dialog.optWindow->isChecked());
    // isVisible would be false for every widget of a dialog that was not shown. isVisibleTo tells
    // whether the box would appear if it were.
    EXPECT_FALSE(dialog.cboText->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.cboPrnt->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.txtNoCopy->text(), "2");
    dialog.optDuplicate->setChecked(true);
    dialog.cmdPrint->click();
    // Window printing is answered as 2, although the dialog was opened with mode 1.
    EXPECT_EQ(caller.intPubPrnMod, 2);
    EXPECT_EQ(caller.strPubFrmtId, "RptCashB.rpt");
    EXPECT_EQ(caller.intPubNoCopies, 2);
    EXPECT_EQ(caller.intPubCopyType, 2);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(PrintOptions, TextModeAnswersTheFormatNumberOfTheChosenEntry) {
    choose(2, 204, "7");
    frmPrntNewSet dialog;
    open(dialog, 0);
    EXPECT_TRUE(dialog.optText->isChecked());
    EXPECT_FALSE(dialog.cboPrnt->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.cboText->currentText(), "Text - 5X6 bill");
    EXPECT_EQ(dialog.cboText->findText("Neither"), -1);
    EXPECT_EQ(dialog.txtNoCopy->text(), "1");
    // The entries carry their FrmtListId as data, so 201 finds the standard format. The caller
    // receives that format's name, "1", and not 201, and the company's preselected 204 is
    // overridden.
    dialog.cboText->setCurrentIndex(dialog.cboText->findData(201));
    dialog.cmdPrint->click();
    EXPECT_EQ(caller.intPubPrnMod, 1);
    EXPECT_EQ(caller.strPubFrmtId, "1");
    EXPECT_EQ(caller.intPubNoCopies, 1);
    EXPECT_EQ(caller.intPubCopyType, 0);  // none chosen: left as the caller set it
}

// The 6X6 and 8X6 bills do not print a counter cash bill, so the dialog does
// not offer them for one.
TEST_F(PrintOptions, TheTextListOffersOnlyFormatsThatPrintTheKind) {
    frmPrntNewSet dialog;
    open(dialog, 0);
    QStringList offered;
    for (int i = 0; i < dialog.cboText->count(); ++i) offered << dialog.cboText->itemText(i);
    EXPECT_EQ(offered.join(", ").toStdString(),
              "Text - Standard, Text - 80 column bill, Text - 5X6 bill, Text - Cash memo");
}

// Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. 32767.4 rounds down to 32767
// and still fits, so the limit applies after rounding.
TEST_F(PrintOptions, CopiesRoundToTheNearestWholeNumberHalvesToEven) {
    const struct {
        const char* typed;
        int copies;
    } cases[] = {{"2.6", 3}, {"2.5", 2}, {"3.5", 4}, {"1", 1}, {"32767.4", 32767}};
    for (const auto& c : cases) {
        // Clears the previous round's answer, so that a click which answered nothing could not
        // pass on old values.
        caller = {};
        frmPrntNewSet dialog;
        open(dialog, 0);
        dialog.cboText->setCurrentIndex(0);
        dialog.txtNoCopy->setText(c.typed);
        dialog.cmdPrint->click();
        EXPECT_EQ(caller.intPubNoCopies, c.copies) << c.typed;
    }
}

// Copies are read whole: a text the one reader refuses, or more copies than
// a count holds, asks for the copies and prints nothing.
TEST_F(PrintOptions, CopiesNotReadWholeAreAskedForAgain) {
    // Trailing letters, a line break and a comma make a text unreadable; the others are too large.
    // 32767.5 rounds to the even 32768, one too many, and 140000 cut to 16 bits would become a
    // plausible 8928.
    for (const char* typed :
         {"12abc", "2\n5", "1,0", "1e20", "1e309", "9999999999", "140000", "32767.5"}) {
        frmPrntNewSet dialog;
        open(dialog, 0);
        dialog.cboText->setCurrentIndex(0);
        // Pasted and not set, because text with a line break reaches the box this way in use.
        testing_support::PasteInto(dialog.txtNoCopy, typed);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        dialog.cmdPrint->click();
        EXPECT_EQ(boxes.last().prompt, "Please Enter No. of Copies to Print") << typed;
        EXPECT_EQ(caller.intPubNoCopies, 0) << typed;
        // A new dialog's result is 0, so the refused print did not accept it.
        EXPECT_EQ(dialog.result(), 0) << typed;
    }
}

TEST_F(PrintOptions, MissingChoicesAreAskedForAndNothingIsAnswered) {
    const struct {
        qint16 mode;
        const char* copies;
        const char* message;
    } cases[] = {
        {1, "1", "Please Window Printing Format"},  // no window format chosen by the company
        {0, "1", "Please Text Printing Format"},
        {0, "", "Please Enter No. of Copies to Print"},
        {0, "abc", "Please Enter No. of Copies to Print"},
    };
    for (const auto& c : cases) {
        frmPrntNewSet dialog;
        open(dialog, c.mode);
        // For the copies cases a format is chosen first, so the copies are the one thing missing
        // and the message cannot be about the format.
        if (QString(c.copies).isEmpty() || QString(c.copies) == "abc")
            dialog.cboText->setCurrentIndex(0);
        dialog.txtNoCopy->setText(c.copies);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        dialog.cmdPrint->click();
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_EQ(boxes.last().title, "Information Message");
        EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbInformation);
        EXPECT_EQ(caller.intPubPrnMod, 0) << c.message;
        EXPECT_EQ(dialog.result(), 0) << c.message;
    }
}

TEST_F(PrintOptions, SwitchingModesShowsTheBoxesOfTheMode) {
    frmPrntNewSet dialog;
    open(dialog, 0);
    dialog.optWindow->click();
    EXPECT_FALSE(dialog.optText->isChecked());
    EXPECT_TRUE(dialog.cboPrnt->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.Label4->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.cboText->isVisibleTo(&dialog));
    dialog.cboPrnt->setCurrentIndex(0);
    // The file name label is refreshed by this handler; index 0 is entry 901, hence RptCashA.rpt.
    dialog.cboPrnt_Click();
    EXPECT_EQ(dialog.Label4->text(), "RptCashA.rpt");
}

TEST_F(PrintOptions, CloseAnswersNothingToPrintAndKeepsTheCopyType) {
    // Values other than the defaults, so that copies set back to 0 and a copy type left alone can
    // both be seen.
    caller.intPubCopyType = 3;
    caller.intPubNoCopies = 5;
    frmPrntNewSet dialog;
    open(dialog, 0);
    dialog.cboText->setCurrentIndex(0);
    // Marks a copy type that Close must ignore: the caller still holds 3 afterwards.
    dialog.optOriginal->setChecked(true);
    dialog.cmdclose->click();
    EXPECT_EQ(caller.intPubPrnMod, 0);
    EXPECT_EQ(caller.strPubFrmtId, "0");
    EXPECT_EQ(caller.intPubNoCopies, 0);
    EXPECT_EQ(caller.intPubCopyType, 3);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
