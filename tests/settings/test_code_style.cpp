/*
 * Works two settings windows through their widgets and checks what they store: the code style,
 * which is one character inside NewRes1 of the company's NewMst row, and the three code lengths in
 * CodeSet. The two are linked, since the length window reads the style and is locked when the
 * style needs no lengths or is missing. A test first calls open(), which makes a company with the
 * given NewRes1 and opens its year, then creates a window and reads the outcome back by SQL.
 * Answers have to be queued in BoxRecorder before the step that opens the box, which for some
 * tests is the creation of the window.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <memory>

#include "core/connections.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "settings/FrmCodeLenSet.h"
#include "settings/FrmPrdCdStyle.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/figure_texts.h"
#include "support/program_folder.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
namespace db = platform::db;

namespace {

const char* const kTooLong = "Total length should not go beyond 20.";

class CodeStyle : public ::testing::Test {
  protected:
    // Stands in for SetUp because the tests need different NewRes1 values. It can be called again
    // within a test: a further company is added and the helpers below follow the new ids.
    void open(const QVariant& newRes1) {
        newId = companies.addCompany("Alpha Traders", newRes1);
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
    }
    void TearDown() override { core::lists().closeAll(); }

    QString newRes1() const {
        return core::TextVal(
            core::GetScalar(db::cnSys, "Select NewRes1 from NewMst where NewId = ?", {newId}));
    }
    // One SP row in the company's year file is enough for the style window to find transactions.
    void addDocument() const {
        CompanyFixture::exec(CompanyFixture::yearFile(newId, oldId),
                             "Insert into SP (SPId, NewId) values (1, ?)", {newId});
    }
    // Counts without regard to the company, so a save that added a second row instead of changing
    // the first would show.
    static int codeSetRows() {
        return static_cast<int>(
            core::NumVal(core::GetScalar(db::cnSet, "Select count(*) from CodeSet")));
    }
    // An empty list means that no row is stored, which is different from a row of three zeros.
    QVariantList storedLengths() const {
        QSqlQuery query;
        db::select(db::cnSet, "Select PrtyCdLen, PrdCdLen, RateCdLen from CodeSet where NewId = ?",
                   {newId}, &query);
        if (!query.next()) return {};
        return {query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt()};
    }

    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0, oldId = 0;
};

TEST_F(CodeStyle, StyleIsStoredAtPositionSixAndShownAgain) {
    struct Case {
        QVariant stored;
        QString expected;
    };
    // The style is the sixth character. The text "12" becomes "12000" and then takes the style at
    // its end, and a null is treated like an empty text, giving five zeros and the style.
    const Case cases[] = {{QString("0016221221"), "0016221221"},
                          {QString("12"), "120006"},  // filled with "0" to 5 first
                          {QVariant(), "000006"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        open(c.stored);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        auto screen = std::make_unique<settings::FrmPrdCdStyle>();
        // setChecked does not emit clicked, so a style noted only in a click handler would be
        // missed when OK is pressed.
        screen->opt6->setChecked(true);
        screen->CmdOk->click();
        EXPECT_EQ(boxes.last().prompt, "Setting Saved.");
        // Changes only the long text, where "0016221221" turns into "0016261221" and the
        // characters around the style stay. The two short ones already have 6 at this place.
        QString expected = c.expected;
        expected[5] = '6';
        EXPECT_EQ(newRes1(), expected);
        // The first window shows option 6 whatever was written, so a new one is needed to prove
        // that the style is read back.
        auto reopened = std::make_unique<settings::FrmPrdCdStyle>();
        EXPECT_TRUE(reopened->opt6->isChecked());
        // The next round opens another company, so the lists opened for this one are closed first.
        core::lists().closeAll();
    }
}

TEST_F(CodeStyle, NoStoredStyleShowsNoStyleChosenAndOkWritesNothing) {
    // As a company's options stand after its first selection.
    open(QString("00000000000000"));
    // No answer is queued, because neither showing the window nor pressing OK without a choice is
    // expected to open a box.
    BoxRecorder noBoxes;
    auto screen = std::make_unique<settings::FrmPrdCdStyle>();
    for (QRadioButton* option : screen->findChildren<QRadioButton*>())
        EXPECT_FALSE(option->isChecked()) << option->objectName().toStdString();
    screen->CmdOk->click();
    EXPECT_EQ(newRes1(), "00000000000000");
    // A style chosen then is stored and shown again.
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen->Opt1->click();
        screen->CmdOk->click();
        // All fourteen characters are still there and only the sixth has changed, from 0 to 1.
        EXPECT_EQ(newRes1(), "00000100000000");
    }
    auto reopened = std::make_unique<settings::FrmPrdCdStyle>();
    EXPECT_TRUE(reopened->Opt1->isChecked());
}

TEST_F(CodeStyle, CompanyWithoutRecordSaysNoStyleIsSelected) {
    open(QString("001626"));
    // Company 99 has no row in NewMst. The window then reports it and falls back on option 1,
    // unlike a stored 0, which leaves all options clear without a message.
    core::ctx().intNewId = 99;
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    auto screen = std::make_unique<settings::FrmPrdCdStyle>();
    EXPECT_EQ(boxes.last().prompt, "Code Generation style not selected.");
    EXPECT_TRUE(screen->Opt1->isChecked());
}

TEST_F(CodeStyle, DocumentsInTheYearWarnAndANoLocksTheWindow) {
    struct Case {
        QList<int> answers;
        bool editable;
    };
    // These are the answers to the questions that follow the first notice. One No is enough to
    // lock the window, whether it comes first or second; only Yes to both leaves it editable.
    const Case cases[] = {{{platform::vbYes, platform::vbYes}, true},
                          {{platform::vbNo}, false},
                          {{platform::vbYes, platform::vbNo}, false}};
    open(QString("001626"));
    addDocument();
    for (const Case& c : cases) {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        for (int answer : c.answers) boxes.answer(answer);
        auto screen = std::make_unique<settings::FrmPrdCdStyle>();
        // The notice and the first question appear in each case, and both are read by index below,
        // so the test has to stop here if one is missing.
        ASSERT_GE(boxes.boxes().size(), 2);
        EXPECT_EQ(boxes.boxes()[0].prompt,
                  "Can't change Code Generation Style.\nTransactions found.");
        EXPECT_EQ(platform::iconOf(boxes.boxes()[0].style), platform::vbCritical);
        EXPECT_EQ(boxes.boxes()[1].title, "Warning message.");
        EXPECT_TRUE(boxes.boxes()[1].prompt.endsWith("\r\nAre you sure you want to proceed?"));
        // The second button, No, is the default, so pressing Enter without reading does not unlock
        // the window.
        EXPECT_EQ(boxes.boxes()[1].style,
                  platform::vbYesNo + platform::vbCritical + platform::vbDefaultButton2);
        EXPECT_EQ(screen->CmdOk->isEnabled(), c.editable);
        EXPECT_EQ(screen->opt5->isEnabled(), c.editable);
        EXPECT_TRUE(screen->CmdClose->isEnabled());
        EXPECT_TRUE(screen->opt6->isChecked());  // the stored style is shown all the same
    }
}

TEST_F(CodeStyle, NoDocumentsNoWarning) {
    open(QString("001626"));
    // The style is the same as in the test before and only the SP row is absent, so the warning
    // depends on the documents alone.
    BoxRecorder noBoxes;
    auto screen = std::make_unique<settings::FrmPrdCdStyle>();
    EXPECT_TRUE(screen->CmdOk->isEnabled());
}

TEST_F(CodeStyle, LengthsUpToTwentyAreSavedOnceAndMoreAreRefused) {
    open(QString("001622"));
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        auto screen = std::make_unique<settings::FrmCodeLenSet>();
        // 10 + 6 + 4 is exactly 20, the largest total that is accepted.
        screen->TxtPrty->setText("10");
        screen->TxtPrd->setText("6");
        screen->TxtRate->setText("4");
        screen->CmdOk->click();
        EXPECT_EQ(boxes.last().prompt, "Setting Saved.");
    }
    EXPECT_EQ(storedLengths(), QVariantList({10, 6, 4}));

    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    auto screen = std::make_unique<settings::FrmCodeLenSet>();
    EXPECT_EQ(screen->TxtPrty->text(), "10");
    // Raises the total to 10 + 6 + 5 = 21, one too many, so the stored lengths must stay as they
    // were.
    screen->TxtRate->setText("5");
    screen->CmdOk->click();
    EXPECT_EQ(boxes.last().prompt, kTooLong);
    EXPECT_EQ(boxes.last().title, "Validaiton Message");
    EXPECT_EQ(storedLengths(), QVariantList({10, 6, 4}));
    EXPECT_EQ(screen->TxtRate->text(), "5");  // kept for correction

    boxes.answer(platform::vbOK);
    screen->TxtRate->clear();  // an empty box is 0
    screen->CmdOk->click();
    EXPECT_EQ(storedLengths(), QVariantList({10, 6, 0}));
    // Two of the three presses of OK have saved, and still there is one row: the later save
    // changed the row of the first.
    EXPECT_EQ(codeSetRows(), 1);
}

TEST_F(CodeStyle, LengthBoxesTakeTwoDigitsOnly) {
    open(QString("001623"));
    auto screen = std::make_unique<settings::FrmCodeLenSet>();
    screen->TxtPrd->setFocus();
    // Of the six keys only 1, 2 and 3 are digits, and the 3 finds the box already full with two.
    QTest::keyClicks(screen->TxtPrd, "a1'x23");
    EXPECT_EQ(screen->TxtPrd->text(), "12");
}

TEST_F(CodeStyle, LengthWindowIsLockedForStyleOneAndWithoutStyle) {
    struct Case {
        QVariant newRes1;
        const char* message;  // none: editable
    };
    // The sixth character decides. A 1 needs no lengths, the four-character "0016" has no sixth
    // character and so no style, and 2 and 7 open the boxes for editing.
    const Case cases[] = {
        {QString("001621"), "Code generation Style doesn't require length setting."},
        {QString("0016"), "Code generation Style is not selected."},
        {QString("001622"), nullptr},
        {QString("001627"), nullptr}};
    for (const Case& c : cases) {
        open(c.newRes1);
        BoxRecorder boxes;
        if (c.message) boxes.answer(platform::vbOK);
        auto screen = std::make_unique<settings::FrmCodeLenSet>();
        if (c.message) EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_EQ(screen->TxtPrd->isEnabled(), c.message == nullptr);
        EXPECT_EQ(screen->CmdOk->isEnabled(), c.message == nullptr);
        EXPECT_TRUE(screen->CmdClose->isEnabled());
        core::lists().closeAll();
    }
}

TEST_F(CodeStyle, FailedSaveOfLengthsIsToldAndNotCalledSaved) {
    open(QString("001622"));
    auto screen = std::make_unique<settings::FrmCodeLenSet>();
    // Dropped only after the window has been made, so that loading succeeds and the save is the
    // step that fails.
    ASSERT_TRUE(db::exec(db::cnSet, "Drop table CodeSet"));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->TxtPrd->setText("6");
    screen->CmdOk->click();
    // Exactly one box: a "Setting Saved." shown after the failure would make it two.
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("Not saved: "));
}

TEST_F(CodeStyle, FailedSaveOfTheStyleIsToldAndNotCalledSaved) {
    open(QString("001622"));
    auto screen = std::make_unique<settings::FrmPrdCdStyle>();
    // The row goes after the window has read it. An SQL update that matches no row raises no
    // error, so this failure differs from the dropped table above and has to be told all the same.
    ASSERT_TRUE(db::exec(db::cnSys, "Delete from NewMst where NewId = ?", {newId}));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->opt7->setChecked(true);
    screen->CmdOk->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("Not saved: "));
}

}  // namespace

namespace {

// A length pasted past the digits-only keys is read whole as a count or
// refused with the reader's box, and nothing is stored.
TEST_F(CodeStyle, APastedLengthIsReadWholeOrRefused) {
    open(QString("001622"));
    // The texts fail in different ways: below zero, a comma with nothing after it, an exponent
    // without digits, and a fraction. None may be cut down to a readable part, such as 1 out of
    // "1,".
    const struct {
        QString pasted;
        QString box;
    } cases[] = {
        {"-5", testing_support::BelowZeroBox("-5")},
        {"1,", testing_support::NotANumberBox("1,")},
        {"1e", testing_support::NotANumberBox("1e")},
        {".5", "\".5\" is not a whole number. Type a count without a fraction."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted.toStdString());
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        auto screen = std::make_unique<settings::FrmCodeLenSet>();
        // 10 and 6 are acceptable by themselves, which leaves the pasted rate as the only ground
        // for refusal.
        screen->TxtPrty->setText("10");
        screen->TxtPrd->setText("6");
        testing_support::PasteInto(screen->TxtRate, c.pasted);
        // The text stands in the box unchanged until OK is pressed; the check comes only then.
        EXPECT_EQ(screen->TxtRate->text(), c.pasted);
        screen->CmdOk->click();
        EXPECT_EQ(boxes.last().prompt, c.box);
        // Not even the two good lengths are stored. The company is the same in all rounds, so a
        // row written by an earlier one would show here too.
        EXPECT_EQ(storedLengths(), QVariantList());
    }
}

}  // namespace
