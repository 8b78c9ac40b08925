/*
 * Drives the frmPrdSet screen by setting its controls and clicking cmdSave, then checks what
 * reached the files and what a newly opened screen shows. Many choices are single characters in
 * two NewMst strings, NewRes1 and NewRes2, at positions counted from 1. The screen takes its state
 * from the files when it is built, so a test calls store before open. The save helper fills in the
 * required boxes and expects the success message; tests of a refusal or failure click cmdSave
 * themselves and check the boxes, the tab shown and what was stored.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <memory>

#include "core/company_options.h"
#include "core/connections.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "settings/company_settings.h"
#include "settings/frmPrdSet.h"
#include "settings/print_settings.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/figure_texts.h"
#include "support/program_folder.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
namespace db = platform::db;

namespace {

// What a new company saved unchanged stores.
QString untouchedNewRes1() {
    // Indexes here are one less than the positions used elsewhere. Position 15 is blank because
    // none of its three order options is chosen, 27 and 30 hold what their unticked boxes store
    // ('2' and '1'), and 48 is one print copy.
    QString s(50, u'0');
    s[14] = u' ';
    s[26] = u'2';
    s[29] = u'1';
    s[47] = u'1';
    return s;
}
// 17 + 20 = 37 characters. Positions 16 and 17 are the bar code prefix switch and its character,
// blank when off; the zeros fill positions 18 to 37.
const QString kUntouchedNewRes2 = QString(17, u' ') + QString(20, u'0');

class CompanySettingsScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        // The company starts with a NewRes1 of just 14 zeros, shorter than the 50 characters a
        // save writes. Refusal tests rely on this: finding the 14 zeros again proves that nothing
        // was stored.
        newId = companies.addCompany("Alpha Traders", QString(14, u'0'));
        const qint16 oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
    }
    // TearDown runs before the fixture's members are destroyed, so the lists are closed while the
    // company files and the program folder still exist.
    void TearDown() override { core::lists().closeAll(); }

    // The recorder covers only the building of the screen. A test that expects boxes later needs a
    // recorder of its own.
    static std::unique_ptr<settings::frmPrdSet> open() {
        BoxRecorder noBoxes;
        return std::make_unique<settings::frmPrdSet>();
    }
    // Saves with a printer and a valid rate code, so that the only box is
    // the one that tells the outcome.
    static void save(settings::frmPrdSet& screen) {
        // A printer the test has already chosen is kept, but the rate code is overwritten on each
        // save.
        if (screen.CboPrinter->currentIndex() < 0) screen.CboPrinter->setCurrentText("LPT1");
        screen.txtRateCode->setText("ABCDEFGHIJ");
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen.cmdSave->click();
        EXPECT_EQ(boxes.last().prompt, "Settings Saved");
        EXPECT_EQ(boxes.last().title, "Product Master Settings");
        EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbInformation);
    }
    // Reads the system file directly instead of asking the screen, so it sees what was really
    // written. A column name cannot be a bound value, hence arg for the column and a placeholder
    // for the id.
    QString stored(const char* column) const {
        return CompanyFixture::scalar(CompanyFixture::systemFile(),
                                      QString("Select %1 from NewMst where NewId = ?").arg(column),
                                      {newId})
            .toString();
    }
    // Replaces both strings at once. A screen that is already open does not show the change, so
    // this goes before open().
    void store(const QString& newRes1, const QString& newRes2) const {
        ASSERT_TRUE(
            CompanyFixture::exec(CompanyFixture::systemFile(),
                                 "Update NewMst set NewRes1 = ?, NewRes2 = ? where NewId = ?",
                                 {newRes1, newRes2, newId}));
    }

    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
};

TEST_F(CompanySettingsScreen, NewCompanySavedUnchangedFillsBothStrings) {
    auto screen = open();
    EXPECT_EQ(screen->windowTitle(), "Rounding, Printing & Other Settings");
    EXPECT_TRUE(screen->optStkYes->isChecked());  // its stored "0"
    // This box works the other way round: ticked is stored as '0' and unticked as '1', so a string
    // of zeros shows it ticked.
    EXPECT_TRUE(screen->ChPrdCode->isChecked());
    EXPECT_FALSE(screen->ChRound->isChecked());
    // The rounding style can be chosen only once rounding itself is ticked.
    EXPECT_FALSE(screen->CboRndStyle->isEnabled());
    save(*screen);
    EXPECT_EQ(stored("NewRes1"), untouchedNewRes1());
    EXPECT_EQ(stored("NewRes2"), kUntouchedNewRes2);
}

TEST_F(CompanySettingsScreen, KeepsWhatOtherScreensOwnAndZeroesUnusedPositions) {
    // 6 + 9 characters fill positions 1 to 15, the 22 ones fill 16 to 37, and "XY" lies at 38 and
    // 39, beyond the last position this screen uses.
    QString newRes2 = "secret" + QString(9, u' ') + QString(22, u'1') + "XY";
    newRes2[33] = u'7';  // position 34 belongs to no control
    store(core::CompanyDefaultsNewRes1(), newRes2);
    auto screen = open();
    save(*screen);
    const QString newRes1 = stored("NewRes1");
    ASSERT_EQ(newRes1.size(), 50);
    EXPECT_EQ(newRes1.at(5), u'6');  // the code style keeps its own
    // The stored defaults have '1' at 10, 11, 14, 19, 28 and 44, so finding '0' there shows that
    // the save clears them and does not merely leave zeros alone.
    for (int position : {10, 11, 14, 19, 28, 32, 33, 34, 37, 38, 39, 40, 41, 42, 44, 45, 49})
        EXPECT_EQ(newRes1.at(position - 1), u'0') << position;
    // The defaults load and save back as they were.
    EXPECT_EQ(newRes1.left(9), core::CompanyDefaultsNewRes1().left(9));
    EXPECT_EQ(core::RoundingOption(newRes1), "6");
    EXPECT_EQ(core::SalesRatePickupOption(newRes1), "5");
    // NewRes2 is treated differently by position: 1 to 15, 34 and everything from 38 on come back
    // unchanged, while the unused positions listed below go from '1' to '0'.
    const QString saved2 = stored("NewRes2");
    EXPECT_EQ(saved2.left(15), "secret" + QString(9, u' '));
    EXPECT_EQ(saved2.mid(33, 1), "7");
    EXPECT_EQ(saved2.mid(37), "XY");
    for (int position : {18, 20, 21, 22, 23, 30, 31, 32})
        EXPECT_EQ(saved2.at(position - 1), u'0') << position;
}

// One control put into one state, with the character that state must store. The character is not
// simply '1' for ticked: ChPrdCode stores '1' when unticked and chkUpMethod stores '2' when
// ticked. The position counts from 1.
struct OptionCase {
    const char* control;
    bool ticked;  // the state a check box is given; option buttons are chosen
    core::OptionString string;
    int position;
    char stored;
};

// Each OptionCase runs as a separate test with a fresh company, so no case sees what another one
// stored.
class EveryOption : public CompanySettingsScreen,
                    public ::testing::WithParamInterface<OptionCase> {};

TEST_P(EveryOption, IsStoredAtItsPositionAndShownAgain) {
    const OptionCase c = GetParam();
    auto screen = open();
    // The name is looked up both as a check box and as an option button; the one that does not fit
    // gives null, and the ASSERT catches a name that fits neither.
    auto* box = screen->findChild<QCheckBox*>(c.control);
    auto* button = screen->findChild<QRadioButton*>(c.control);
    ASSERT_TRUE(box || button) << c.control;
    if (box) box->setChecked(c.ticked);
    if (button) button->setChecked(true);
    save(*screen);

    const bool first = c.string == core::OptionString::NewRes1;
    // Starts from the string of an unchanged save and alters one character. Comparing the whole
    // string, and the other string too, also catches a control that disturbs a neighbouring
    // position. For optRateSys7, position 18, index 17 becomes '9' and the rest stays.
    QString expected = first ? untouchedNewRes1() : kUntouchedNewRes2;
    expected[c.position - 1] = QLatin1Char(c.stored);
    EXPECT_EQ(stored(first ? "NewRes1" : "NewRes2"), expected);
    EXPECT_EQ(stored(first ? "NewRes2" : "NewRes1"),
              first ? kUntouchedNewRes2 : untouchedNewRes1());

    auto reopened = open();
    // Here box and button only tell which kind of control the case has; the state is read from the
    // reopened screen.
    if (box) EXPECT_EQ(reopened->findChild<QCheckBox*>(c.control)->isChecked(), c.ticked);
    if (button) EXPECT_TRUE(reopened->findChild<QRadioButton*>(c.control)->isChecked());
}

using S = core::OptionString;
constexpr S R1 = S::NewRes1;
constexpr S R2 = S::NewRes2;

// Stored characters need not follow the numbers in the control names: optRateSys7 gives '9',
// optRateSys8 gives 'A', and optPrdCode8 gives '3' while optPrdCodeNo gives '2'. OptOrdYes is
// listed although it stores '0', because an unchanged save leaves a blank there.
INSTANTIATE_TEST_SUITE_P(
    CompanySettings, EveryOption,
    ::testing::Values(
        OptionCase{"ChPrdCode", false, R1, 1, '1'}, OptionCase{"ChEnbNoCtrl", true, R1, 2, '1'},
        OptionCase{"ChkPurRate", true, R1, 3, '1'}, OptionCase{"ChDupPrd", false, R1, 7, '1'},
        OptionCase{"optStkNo", true, R1, 8, '1'}, OptionCase{"optStkAsk", true, R1, 8, '2'},
        OptionCase{"optCashDont", true, R1, 9, '1'}, OptionCase{"optCashAsk", true, R1, 9, '2'},
        OptionCase{"optPrdCode7", true, R1, 12, '1'}, OptionCase{"optPrdCode8", true, R1, 12, '3'},
        OptionCase{"optPrdCodeNo", true, R1, 12, '2'}, OptionCase{"chkPrdRange", true, R1, 13, '1'},
        OptionCase{"OptOrdYes", true, R1, 15, '0'}, OptionCase{"OptOrdDont", true, R1, 15, '1'},
        OptionCase{"OptOrdAsk", true, R1, 15, '2'}, OptionCase{"optPrdNo1", true, R1, 16, '1'},
        OptionCase{"optPrdNo2", true, R1, 16, '2'}, OptionCase{"optPrdNo3", true, R1, 16, '3'},
        OptionCase{"chkStoreQty", true, R1, 17, '1'}, OptionCase{"optRateSys1", true, R1, 18, '1'},
        OptionCase{"optRateSys4", true, R1, 18, '4'}, OptionCase{"optRateSys6", true, R1, 18, '6'},
        OptionCase{"optRateSys7", true, R1, 18, '9'}, OptionCase{"optRateSys8", true, R1, 18, 'A'},
        OptionCase{"chkSubDlr", true, R1, 20, '1'}, OptionCase{"optPur1", true, R1, 21, '1'},
        OptionCase{"optPur3", true, R1, 21, '3'}, OptionCase{"optDC2", true, R1, 22, '2'},
        OptionCase{"optDC3", true, R1, 22, '3'}, OptionCase{"chkUpRateGen", true, R1, 23, '1'},
        OptionCase{"chkUpRatePrty", true, R1, 24, '1'}, OptionCase{"optTaxMst", true, R1, 25, '1'},
        OptionCase{"optTaxIncl", true, R1, 25, '3'}, OptionCase{"optTaxUpdat", true, R1, 26, '1'},
        OptionCase{"optNoUpdate", true, R1, 26, '2'}, OptionCase{"chkPickDisc", true, R1, 27, '1'},
        OptionCase{"optPurPrdSelAll", true, R1, 29, '1'},
        OptionCase{"optPurPrdSelSup", true, R1, 29, '2'},
        OptionCase{"chkUpMethod", true, R1, 30, '2'}, OptionCase{"optMU", true, R1, 31, '1'},
        OptionCase{"optDOMRP", true, R1, 31, '2'}, OptionCase{"optWinMode", true, R1, 35, '1'},
        OptionCase{"optPrintOptions", true, R1, 35, '3'},
        OptionCase{"chkRateProtect", true, R1, 36, '1'}, OptionCase{"chkCW", true, R1, 43, '1'},
        OptionCase{"chkSuffBarCode", true, R1, 46, '1'},
        OptionCase{"optBillFrmtDiff", true, R1, 47, '1'},
        OptionCase{"chkStkVal", true, R1, 50, '1'}, OptionCase{"chkShowLabel", true, R2, 19, '1'},
        OptionCase{"chkSalV", true, R2, 24, '1'}, OptionCase{"chkUpRtlrate", true, R2, 25, '1'},
        OptionCase{"optWinModeScrCr", true, R2, 26, '2'},
        OptionCase{"optPrintOptionsCr", true, R2, 26, '3'},
        OptionCase{"chkEditBill", true, R2, 27, '1'}, OptionCase{"chkDelBill", true, R2, 28, '1'},
        OptionCase{"chkRetlCodeMulti", true, R2, 29, '1'},
        OptionCase{"chkSalRateValid", true, R2, 33, '1'},
        OptionCase{"optNoIncQty", true, R2, 35, '1'}, OptionCase{"optStdCurMnt", true, R2, 36, '1'},
        OptionCase{"chkDtProtection", true, R2, 37, '1'}));

// The cursor movement shown is the one the bills follow: advanced for every
// stored character but "1", an empty one (a new company's) included.
TEST_F(CompanySettingsScreen, CursorMovementShownIsTheOneTheBillsFollow) {
    const struct {
        const char* stored;
        bool advanced;
    } cases[] = {{"", true}, {"0", true}, {"1", false}, {"x", true}};
    for (const auto& c : cases) {
        // 35 blanks put the tested character at position 36. With the empty case the string ends
        // at 35, so the position is absent altogether.
        store(QString(14, u'0'), QString(35, u' ') + c.stored);
        auto screen = open();
        EXPECT_EQ(screen->optAdvCurMnt->isChecked(), c.advanced) << c.stored;
        EXPECT_EQ(screen->optStdCurMnt->isChecked(), !c.advanced) << c.stored;
        // The same character goes straight to the core function, which ties the screen's reading
        // to that function's.
        EXPECT_EQ(core::AdvancedCursorMovement(QString::fromLatin1(c.stored)), c.advanced);
    }
}

TEST_F(CompanySettingsScreen, RoundingIsStoredAndShownAgain) {
    auto screen = open();
    // click() emits the clicked signal, which setChecked() would not, so the screen reacts as it
    // does to a user and preselects an amount and a style.
    screen->ChRound->click();
    EXPECT_EQ(screen->CboRound->currentText(), "5 Paise");
    EXPECT_EQ(screen->CboRndStyle->currentText(), "Full Rounding");
    screen->CboRound->setCurrentIndex(screen->CboRound->findText("1 Rupee"));
    screen->CboRndStyle->setCurrentIndex(screen->CboRndStyle->findText("Half Rounding"));
    save(*screen);
    // Positions 4 and 5 hold the amount and the style: '6' for 1 Rupee and '2' for Half Rounding.
    EXPECT_EQ(stored("NewRes1").mid(3, 2), "62");

    auto reopened = open();
    EXPECT_TRUE(reopened->ChRound->isChecked());
    EXPECT_EQ(reopened->CboRound->currentText(), "1 Rupee");
    EXPECT_EQ(reopened->CboRndStyle->currentText(), "Half Rounding");
    reopened->ChRound->click();  // unticked: no rounding
    save(*reopened);
    // Unticking clears both characters, so neither the amount nor the style remains behind.
    EXPECT_EQ(stored("NewRes1").mid(3, 2), "00");
}

TEST_F(CompanySettingsScreen, CopiesAreOneDigitFromOneToNine) {
    // Fractions are cut off and the result is held between 1 and 9: 12 becomes 9, 2.5 becomes 2,
    // and 0, -4 and an empty box become 1. The digit is at position 48.
    const std::pair<const char*, const char*> cases[] = {{"0", "1"},  {"12", "9"}, {"2.5", "2"},
                                                         {"-4", "1"}, {"", "1"},   {"7", "7"}};
    for (const auto& [typed, digit] : cases) {
        auto screen = open();
        screen->txtPrintCopies->setText(typed);
        save(*screen);
        EXPECT_EQ(stored("NewRes1").mid(47, 1), digit) << typed;
        // The screen opened here is a temporary that lives to the end of the statement, long
        // enough for its text to be read.
        EXPECT_EQ(open()->txtPrintCopies->text(), digit) << typed;
    }
}

// The copies typed or pasted are read whole: a text the reader refuses
// shows its box, keeps the Printer tab open on the box and stores nothing;
// a figure written with commas is the figure it shows.
TEST_F(CompanySettingsScreen, CopiesAreReadWholeOrRefused) {
    // No text in the first loop may be stored, so one value read beforehand serves as the
    // comparison for all of them.
    const QString before = stored("NewRes1");
    for (const testing_support::FigureText& t : testing_support::RefusedFigureTexts()) {
        SCOPED_TRACE(t.text.toStdString());
        auto screen = open();
        screen->show();
        // A widget holds the keyboard focus only in the active window, so without showing and
        // activating the screen the hasFocus() check below could not succeed.
        QApplication::setActiveWindow(screen.get());
        // Printer and rate code are filled in by hand because save() would expect the success
        // message.
        screen->CboPrinter->setCurrentText("LPT1");
        screen->txtRateCode->setText("ABCDEFGHIJ");
        screen->txtPrintCopies->setFocus();
        testing_support::EnterIntoBox(screen->txtPrintCopies, t.text, true);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen->cmdSave->click();
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, t.box);
        EXPECT_EQ(screen->SSTab1->currentIndex(), 1);
        EXPECT_TRUE(screen->txtPrintCopies->hasFocus());
        EXPECT_EQ(stored("NewRes1"), before);
    }
    // These texts are accepted and then limited like any other figure: 1,000 and 1,00,000 end at
    // 9, 0.005 is cut to 0 and raised to 1, and the blanks around 3 are ignored.
    const std::pair<const char*, const char*> taken[] = {
        {"1,000", "9"}, {"1,00,000", "9"}, {"0.005", "1"}, {"-5", "1"}, {" 3 ", "3"}};
    for (const auto& [typed, digit] : taken) {
        auto screen = open();
        testing_support::EnterIntoBox(screen->txtPrintCopies, typed, true);
        save(*screen);
        EXPECT_EQ(stored("NewRes1").mid(47, 1), digit) << typed;
    }
}

TEST_F(CompanySettingsScreen, BarCodePrefixIsStoredWithItsSwitch) {
    // Position 16 is the switch and 17 the character. Of " #x" the leading blank is dropped and
    // only the first character kept, giving "1#"; an empty box leaves a blank after the switch.
    const std::pair<const char*, const char*> cases[] = {{" #x", "1#"}, {"", "1 "}};
    for (const auto& [typed, expected] : cases) {
        auto screen = open();
        screen->chkPrefBC->setChecked(true);
        screen->txtPrefBC->setText(typed);
        save(*screen);
        EXPECT_EQ(stored("NewRes2").mid(15, 2), expected) << typed;
    }
    // Reads the last case, "1 ", so the switch shows as ticked even without a prefix character.
    // Switched off, it is stored as a blank, not as '0'.
    auto reopened = open();
    EXPECT_TRUE(reopened->chkPrefBC->isChecked());
    reopened->chkPrefBC->setChecked(false);
    save(*reopened);
    EXPECT_EQ(stored("NewRes2").mid(15, 2), "  ");
}

// Besides storing these two options, a save updates the values the running program holds in
// core::ctx().
TEST_F(CompanySettingsScreen, SavingMirrorsTheCommonWindowAndNegativeStockValue) {
    auto screen = open();
    screen->chkCW->setChecked(true);
    screen->chkStkVal->setChecked(true);
    save(*screen);
    EXPECT_EQ(core::ctx().intCommonWin, 1);
    EXPECT_EQ(core::ctx().blnNegStkVal, 1);
}

TEST_F(CompanySettingsScreen, PrinterNameWithABlankIsRefused) {
    auto screen = open();
    // The name is added to the list first so that it can be selected there.
    screen->CboPrinter->addItem("Office Laser");  // as the system names it
    screen->CboPrinter->setCurrentText("Office Laser");
    screen->show();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->cmdSave->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt,
              "Printer Name contains spaces. \nSelect another printer OR Change name of printer "
              "using printer properties.");
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbCritical);
    EXPECT_EQ(screen->SSTab1->currentIndex(), 1);
    EXPECT_TRUE(screen->isVisible());
    // The 14 zeros from SetUp are still there, so the refusal came before NewMst was written.
    EXPECT_EQ(stored("NewRes1"), QString(14, u'0'));
}

TEST_F(CompanySettingsScreen, RefusalsBeforeSaving) {
    // A null printer leaves the choice empty. The tab is the index the screen must turn to, where
    // the missing entry is made.
    struct Case {
        const char* printer;
        bool roundWithoutStyle;
        const char* message;
        int tab;
    };
    const Case cases[] = {
        {nullptr, false, "Select Printer Nmae", 1},
        {"LPT2", true, "Please select the method of rounding.", 0},
    };
    for (const Case& c : cases) {
        auto screen = open();
        // Starting on tab 4, which neither case expects, shows that the refusal itself changes the
        // tab.
        screen->SSTab1->setCurrentIndex(4);
        if (c.printer) screen->CboPrinter->setCurrentText(c.printer);
        if (c.roundWithoutStyle) {
            screen->ChRound->click();
            // Ticking the rounding box has just preselected a style, so it is taken away again to
            // reach this refusal.
            screen->CboRndStyle->setCurrentIndex(-1);
        }
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen->cmdSave->click();
        ASSERT_EQ(boxes.boxes().size(), 1) << c.message;
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_EQ(boxes.last().title, "Message");
        EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbCritical);
        EXPECT_EQ(screen->SSTab1->currentIndex(), c.tab);
        EXPECT_EQ(stored("NewRes1"), QString(14, u'0'));
    }
}

TEST_F(CompanySettingsScreen, ChosenPrinterFolderHeadingAndCaptionsAreShownAgain) {
    auto screen = open();
    ASSERT_GT(screen->CboDoc->count(), 0);
    screen->CboPrinter->setCurrentText("LPT3");
    // The folder does not exist yet and has two levels; the save has to create it.
    const QString printFolder = folder.path() + "/prints/text";
    screen->TxtFldr->setText(printFolder);
    screen->CboDoc->setCurrentIndex(0);
    screen->TxtLine[0]->setText("Alpha Traders, Main Road");
    screen->txtCap1->setText("Serial No");
    save(*screen);
    EXPECT_TRUE(QDir(printFolder).exists());

    auto reopened = open();
    EXPECT_EQ(reopened->CboPrinter->currentText(), "LPT3");
    EXPECT_EQ(reopened->TxtFldr->text(), printFolder);
    EXPECT_EQ(reopened->txtCap1->text().trimmed(), "Serial No");
    reopened->CboDoc->setCurrentIndex(0);
    // The heading lines belong to the document picked in CboDoc. The test picks it and calls the
    // validation itself, which puts its heading into TxtLine.
    reopened->CboDoc_Validate();
    EXPECT_EQ(reopened->TxtLine[0]->text(), "Alpha Traders, Main Road");
}

TEST_F(CompanySettingsScreen, FailedSaveSaysSoAndKeepsTheScreenOpen) {
    auto screen = open();
    screen->show();
    screen->CboPrinter->setCurrentText("LPT1");
    screen->txtRateCode->setText("ABCDEFGHIJ");
    screen->chkCW->setChecked(true);
    // The table is dropped after the screen has loaded, so opening succeeds and only the save
    // meets the failure.
    ASSERT_TRUE(db::exec(db::cnSet, "Drop table PrintSet"));
    BoxRecorder boxes;
    // Two boxes come up, first the one about the failed write and then the summary, and each needs
    // an answer.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen->cmdSave->click();
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes()[0].title, "Notable message");
    EXPECT_EQ(boxes.last().prompt,
              "Some settings could not be saved. The others were saved; please check and save "
              "again.");
    EXPECT_EQ(boxes.last().title, "Product Master Settings");
    EXPECT_TRUE(screen->isVisible());
    // What could be saved is kept.
    EXPECT_EQ(core::CommonWindowOption(stored("NewRes1")), "1");
}

}  // namespace

namespace {

TEST_F(CompanySettingsScreen, CompanyWithoutItsRowStillSavesTheOtherSettings) {
    auto screen = open();
    // The row disappears while the screen is open. The save still reports success and writes the
    // print settings, and the count of 0 shows that it does not create the NewMst row anew.
    ASSERT_TRUE(CompanyFixture::exec(CompanyFixture::systemFile(),
                                     "Delete from NewMst where NewId = ?", {newId}));
    screen->CboPrinter->setCurrentText("LPT4");
    save(*screen);
    settings::PrintSetRow row;
    ASSERT_TRUE(settings::ReadPrintSet(newId, &row));
    EXPECT_EQ(row.printName, "LPT4");
    EXPECT_EQ(
        CompanyFixture::scalar(CompanyFixture::systemFile(), "Select count(*) from NewMst").toInt(),
        0);
}

TEST_F(CompanySettingsScreen, FolderChosenInTheListBecomesThePrintFolder) {
    ASSERT_TRUE(QDir(folder.path()).mkpath("prints"));
    auto screen = open();
    screen->Drive1->setCurrentIndex(0);
    // The change handlers are called directly after each selection, to fill the folder list and
    // then to enter the chosen folder.
    screen->Drive1_Change();
    ASSERT_GT(screen->Dir1->count(), 0);
    // Walk down from the drive to the program folder, then into "prints".
    const QStringList parts =
        QDir::cleanPath(folder.path() + "/prints").split('/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        // Each part is looked up afresh because entering a folder changes the list; exact matching
        // keeps a similar name from being taken.
        const auto found = screen->Dir1->findItems(part, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << part.toStdString();
        screen->Dir1->setCurrentItem(found.first());
        screen->Dir1_Change();
    }
    // Both paths are cleaned so that a trailing or doubled separator does not count as a
    // difference.
    EXPECT_EQ(QDir::cleanPath(screen->TxtFldr->text()), QDir::cleanPath(folder.path() + "/prints"));
    EXPECT_EQ(screen->Dir1->item(0)->text(), "..");
}

}  // namespace

namespace {

// The supplier code's digits, typed or pasted, are read whole as a count or
// refused with the reader's box before any setting is written.
TEST_F(CompanySettingsScreen, TheSupplierCodeDigitsAreReadWholeOrRefused) {
    using testing_support::FigureText;
    std::vector<FigureText> texts = testing_support::RefusedFigureTexts();
    // A negative figure is added here because the shared refusals do not cover this box's rule:
    // the copies box accepts -5 and stores 1, while a digit count may not be negative.
    texts.push_back(testing_support::NegativeFigureText());
    texts.push_back(
        {"0.005", false, 0, "\"0.005\" is not a whole number. Type a count without a fraction."});
    // No more digits than a purchase code's column leaves for the supplier.
    const QString tooMany =
        "The supplier code can have at most 38 characters, so that the purchase code fits "
        "where it is kept.";
    // 39 is the first count over the limit. 1,000 is refused for its size, not its comma, which is
    // why it gets the same message.
    texts.push_back({"39", false, 0, tooMany});
    texts.push_back({"40000", false, 0, tooMany});
    texts.push_back({"1,000", false, 0, tooMany});
    // After a successful save NewRes1 no longer holds the 14 zeros that the refused cases compare
    // with, so an accepted text has to stay behind all of them.
    texts.push_back({"38", true, 38, {}});  // last: a save stores the settings
    for (const FigureText& t : texts)
        for (const bool pasted : {false, true}) {
            SCOPED_TRACE(QString("%1 %2").arg(t.text).arg(pasted).toStdString());
            auto screen = open();
            testing_support::EnterIntoBox(screen->txtSuppCode, t.text, pasted);
            if (t.taken) {
                save(*screen);
                // The count is kept in the company's settings file, in PurCode, and not in the
                // NewMst strings.
                EXPECT_EQ(core::NumVal(core::GetScalar(
                              db::cnSet, "Select SuppDigit from PurCode where NewId = ?", {newId})),
                          t.figure);
                continue;
            }
            screen->CboPrinter->setCurrentText("LPT1");
            BoxRecorder boxes;
            boxes.answer(platform::vbOK);
            screen->cmdSave->click();
            ASSERT_EQ(boxes.boxes().size(), 1);
            EXPECT_EQ(boxes.last().prompt, t.box);
            // The refusal turns to tab 6, where the supplier code box is.
            EXPECT_EQ(screen->SSTab1->currentIndex(), 6);
            EXPECT_EQ(stored("NewRes1"), QString(14, u'0'));
        }
}

}  // namespace
