/*
 * Runs the save and load functions of the print settings against a bare widget holding the named
 * controls, then checks both the stored rows and what a screen shows after loading. Each test
 * starts with one new company whose working year is opened before anything is saved. A second
 * screen object stands for the reopened settings screen: its controls start fresh, so what it
 * shows after a load came from storage. Tests that expect a message box queue the answer first,
 * then read the recorded text, title and icon. Repeated saves followed by a row count show that a
 * setting is rewritten, not added again.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "core/connections.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "core/retail_codes.h"
#include "platform/db.h"
#include "platform/ui/printers.h"
#include "settings/print_settings.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
namespace db = platform::db;

namespace {

constexpr qint32 kSalesDoc = 1;
constexpr qint32 kPurchaseDoc = 2;

// The controls of the settings screen that these settings use, by name.
struct SettingsScreen {
    SettingsScreen() {
        printers = add<QComboBox>("CboPrinter");
        printers->addItems(platform::TextPrinterChoices());
        isDefault = add<QCheckBox>("ChkPrn");
        folder = add<QLineEdit>("TxtFldr");
        docs = add<QComboBox>("CboDoc");
        docs->addItem("Sales Invoice", kSalesDoc);
        docs->addItem("Purchase", kPurchaseDoc);
        // Qt selects the first item added to an empty combo box, so the choice is cleared here.
        // HeadingsWithoutDocumentTypeAreNotSaved depends on starting with no type chosen.
        docs->setCurrentIndex(-1);
        // The control names count from 1 and the list from 0, so lines[4] is TxtLine5.
        for (int i = 1; i <= 5; ++i) lines << add<QLineEdit>("TxtLine" + QString::number(i));
        suppCode = add<QLineEdit>("txtSuppCode");
        rateCode = add<QLineEdit>("txtRateCode");
        cap1 = add<QLineEdit>("txtCap1");
        cap2 = add<QLineEdit>("txtCap2");
        // A tick means hide, whatever the object name suggests: the ticked box is stored as "1" in
        // HideMenu.
        hideMenu = add<QCheckBox>("chkShowMenu");
    }
    template <typename Control>
    Control* add(const QString& name) {
        // The widget is the parent and deletes the control, so the pointers kept in this struct
        // own nothing.
        auto* control = new Control(&widget);
        control->setObjectName(name);
        return control;
    }
    // findData gives -1 for an id that is not in the list, which leaves no type chosen.
    void chooseDoc(qint32 docId) { docs->setCurrentIndex(docs->findData(docId)); }
    QStringList lineTexts() const {
        QStringList texts;
        for (auto* line : lines) texts << line->text();
        return texts;
    }

    QWidget widget;
    QComboBox* printers;
    QCheckBox* isDefault;
    QLineEdit* folder;
    QComboBox* docs;
    QList<QLineEdit*> lines;
    QLineEdit *suppCode, *rateCode, *cap1, *cap2;
    QCheckBox* hideMenu;
};

class PrintSettings : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders", QString(50, '0'));
        const qint16 oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        // A failed assertion in SetUp makes gtest skip the test body, so no test runs without an
        // open year.
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
    }
    // Runs before the fixture's members are destroyed, so the lists are closed while the company
    // and its folder still exist.
    void TearDown() override { core::lists().closeAll(); }

    // The table name is joined into the statement because SQL cannot bind a name; callers pass
    // fixed names.
    static int count(const QString& cn, const QString& table) {
        return static_cast<int>(core::NumVal(core::GetScalar(cn, "Select count(*) from " + table)));
    }
    static QString text(const QString& cn, const QString& sql, const QVariantList& values = {}) {
        return core::TextVal(core::GetScalar(cn, sql, values));
    }

    // Declared before the companies so that it is built first and destroyed last.
    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    SettingsScreen screen;
};

TEST_F(PrintSettings, PrinterAndFolderAreSavedOnceAndChosenAgain) {
    // The combo box is not editable, so setCurrentText only picks a listed item; LPT2 and LPT3
    // must be among the choices for this test to work.
    screen.printers->setCurrentText("LPT2");
    // The apostrophe would end a quoted SQL text early if the path were joined into the statement.
    screen.folder->setText("/tmp/print's");
    ASSERT_TRUE(settings::SavePrintSet(&screen.widget));
    screen.printers->setCurrentText("LPT3");
    ASSERT_TRUE(settings::SavePrintSet(&screen.widget));
    EXPECT_EQ(count(db::cnSet, "PrintSet"), 1);
    EXPECT_EQ(core::ctx().strPrnFldr, "/tmp/print's");

    SettingsScreen reopened;
    // Ticked beforehand so that the load has to set the box itself: it must come off unless LPT3
    // is the default printer of the machine running the test.
    reopened.isDefault->setChecked(true);
    ASSERT_TRUE(settings::LoadPrintSet(&reopened.widget));
    EXPECT_EQ(reopened.printers->currentText(), "LPT3");
    EXPECT_EQ(reopened.folder->text(), "/tmp/print's");
    EXPECT_EQ(reopened.isDefault->isChecked(), platform::DefaultPrinterName() == "LPT3");
    EXPECT_EQ(text(db::cnSet, "Select PrintExt1 from PrintSet where NewId = ?", {newId}), "");
    // SQLite's typeof answers "null" for Null and "text" for an empty text, so this tells the two
    // apart.
    EXPECT_EQ(text(db::cnSet, "Select typeof(PrintExt1) from PrintSet where NewId = ?", {newId}),
              "text");  // the empty text, not Null
}

TEST_F(PrintSettings, StoredPrinterNoLongerInstalledIsReportedAndNotChosen) {
    // Written directly, since the combo box cannot be set to a printer it does not list.
    ASSERT_TRUE(settings::WritePrintSet(newId, "Old Laser's", "C:\\Print"));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // A printer is chosen first, so the -1 below proves that the load cleared it. The load still
    // succeeds and fills in the folder.
    screen.printers->setCurrentText("LPT1");
    ASSERT_TRUE(settings::LoadPrintSet(&screen.widget));
    EXPECT_EQ(boxes.last().prompt, "Printer Old Laser's not found in the collection.");
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbCritical);
    EXPECT_EQ(screen.printers->currentIndex(), -1);
    EXPECT_EQ(screen.folder->text(), "C:\\Print");
}

TEST_F(PrintSettings, CompanyWithoutPrinterLeavesNothingChosen) {
    // Both controls hold something before the load, which must empty them although nothing is
    // stored for the company.
    screen.printers->setCurrentText("LPT1");
    screen.folder->setText("typed");
    ASSERT_TRUE(settings::LoadPrintSet(&screen.widget));
    EXPECT_EQ(screen.printers->currentIndex(), -1);
    EXPECT_EQ(screen.folder->text(), "");
}

TEST_F(PrintSettings, HeadingsAreKeptPerDocumentType) {
    screen.chooseDoc(kSalesDoc);
    screen.lines[0]->setText("Alpha Traders");
    // Twenty characters over the limit: 120 go in and 100 come back below.
    screen.lines[1]->setText(QString(120, 'x'));
    ASSERT_TRUE(settings::SaveRptHead(&screen.widget));
    ASSERT_TRUE(settings::SaveRptHead(&screen.widget));

    // Choosing another type reloads its lines (none yet); lines typed there
    // are saved for it alone.
    screen.chooseDoc(kPurchaseDoc);
    // Nothing is connected to the combo box here, so the test calls the reload itself after each
    // change of type.
    ASSERT_TRUE(settings::LoadRptHead(&screen.widget));
    EXPECT_EQ(screen.lineTexts(), QStringList(5, QString()));
    screen.lines[4]->setText("Goods once sold");
    ASSERT_TRUE(settings::SaveRptHead(&screen.widget));

    screen.chooseDoc(kSalesDoc);
    ASSERT_TRUE(settings::LoadRptHead(&screen.widget));
    EXPECT_EQ(screen.lineTexts(), QStringList({"Alpha Traders", QString(100, 'x'), "", "", ""}));
    // Three saves for two types leave two rows, one for each type.
    EXPECT_EQ(count(db::cnSet, "RptHead"), 2);
}

TEST_F(PrintSettings, HeadingsWithoutDocumentTypeAreNotSaved) {
    screen.lines[0]->setText("Nowhere");
    // The save reports success even though it writes no row.
    ASSERT_TRUE(settings::SaveRptHead(&screen.widget));
    EXPECT_EQ(count(db::cnSet, "RptHead"), 0);
}

TEST_F(PrintSettings, CaptionsAreStoredWithOneBlankAndAtMostThirtyCharacters) {
    // One blank ends the caption if it fits in 30 characters: "Serial" grows from 6 to 7 and 29
    // letters to 30, but 30 letters leave no room and 33 are cut to 30. An empty caption becomes a
    // single blank.
    const struct {
        QString typed;
        QString stored;
    } cases[] = {
        {"Serial", "Serial "},
        {"Serial ", "Serial "},  // as loaded: saved again unchanged
        {QString(29, 'a'), QString(29, 'a') + " "},
        {QString(30, 'b'), QString(30, 'b')},
        {QString(30, 'c') + "DEF", QString(30, 'c')},
        {"", " "},
    };
    for (const auto& c : cases) {
        screen.cap1->setText(c.typed);
        screen.cap2->setText("Model's");
        ASSERT_TRUE(settings::SavePrdNoCap(&screen.widget));
        EXPECT_EQ(text(db::cnSet, "Select Cap1 from PrdNoCap where NewId = ?", {newId}), c.stored)
            << c.typed.toStdString();
    }
    EXPECT_EQ(count(db::cnSet, "PrdNoCap"), 1);

    SettingsScreen reopened;
    ASSERT_TRUE(settings::LoadPrdNoCap(&reopened.widget));
    // The last case typed an empty caption, so the single blank is what remains stored.
    EXPECT_EQ(reopened.cap1->text(), " ");
    EXPECT_EQ(reopened.cap2->text(), "Model's ");
}

TEST_F(PrintSettings, RateCodeOfTenOrMoreLettersIsStoredCutToTen) {
    // Outer blanks go before the cut: the second case has 14 characters, and cutting first would
    // keep two blanks and only eight letters. The apostrophe counts as one of the ten.
    const struct {
        QString typed;
        QString stored;
    } cases[] = {
        {"ABCDEFGHIJKL", "ABCDEFGHIJ"},
        {"  KLMNOPQRST  ", "KLMNOPQRST"},
        {"O'CDEFGHIJ", "O'CDEFGHIJ"},
    };
    for (const auto& c : cases) {
        screen.suppCode->setText("2");
        screen.rateCode->setText(c.typed);
        ASSERT_TRUE(settings::SavePurCode(&screen.widget));
        EXPECT_EQ(text(db::cnSet, "Select RateCode from PurCode where NewId = ?", {newId}),
                  c.stored);
    }
    EXPECT_EQ(count(db::cnSet, "PurCode"), 1);
    EXPECT_EQ(text(db::cnSet, "Select PurCodeId from PurCode"), "1");
}

TEST_F(PrintSettings, ShortRateCodeIsRefusedAndLeavesTheSetting) {
    screen.suppCode->setText("3");
    screen.rateCode->setText("ABCDEFGHIJ");
    ASSERT_TRUE(settings::SavePurCode(&screen.widget));

    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen.suppCode->setText("1");
    // Eleven characters as typed but nine without the outer blanks, one short of ten.
    screen.rateCode->setText(" ABCDEFGHI ");
    // A refusal also returns true, so true does not prove that anything was stored; the query
    // below checks that.
    EXPECT_TRUE(settings::SavePurCode(&screen.widget));
    EXPECT_EQ(boxes.last().prompt, "Please enter 10 digit code in rate code.");
    EXPECT_EQ(boxes.last().title, "Information message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbInformation);
    // Joining both columns shows that the new digit 1 was not stored without its code.
    EXPECT_EQ(text(db::cnSet, "Select SuppDigit || RateCode from PurCode"), "3ABCDEFGHIJ");
}

TEST_F(PrintSettings, SavedPurchaseCodeIsWhatLabelsPrint) {
    screen.suppCode->setText("2");
    screen.rateCode->setText("ABCDEFGHIJ");
    ASSERT_TRUE(settings::SavePurCode(&screen.widget));
    // No load comes between the save and this call. Counting from 0, the digits 1, 2 and 3 pick B,
    // C and D from the saved code; R and T are the initials of the name.
    EXPECT_EQ(core::PurCodeOfLine("Ramesh Traders", 123), "RTBCD");

    SettingsScreen reopened;
    ASSERT_TRUE(settings::LoadPurCode(&reopened.widget));
    EXPECT_EQ(reopened.suppCode->text(), "2");
    EXPECT_EQ(reopened.rateCode->text(), "ABCDEFGHIJ");
}

TEST_F(PrintSettings, MenuHidingSwitchIsStoredOnTheInstallationRow) {
    // The row exists before the first save, and the final count of 1 shows that both saves changed
    // it in place.
    ASSERT_TRUE(
        db::exec(db::cnSys, "Insert into VXCompSettings (usPass, HideMenu) values ('', '0')"));
    screen.hideMenu->setChecked(true);
    ASSERT_TRUE(settings::SaveHideMenu(&screen.widget));
    EXPECT_EQ(text(db::cnSys, "Select HideMenu from VXCompSettings"), "1");

    SettingsScreen reopened;
    ASSERT_TRUE(settings::LoadHideMenu(&reopened.widget));
    EXPECT_TRUE(reopened.hideMenu->isChecked());

    screen.hideMenu->setChecked(false);
    ASSERT_TRUE(settings::SaveHideMenu(&screen.widget));
    // The reopened box is still ticked from the earlier load, so this load has to clear it.
    ASSERT_TRUE(settings::LoadHideMenu(&reopened.widget));
    EXPECT_FALSE(reopened.hideMenu->isChecked());
    EXPECT_EQ(count(db::cnSys, "VXCompSettings"), 1);
}

TEST_F(PrintSettings, RangeFieldsExistOnceAfterEverySave) {
    ASSERT_TRUE(settings::SaveRangeFlds());
    ASSERT_TRUE(settings::SaveRangeFlds());
    // The inner select sorts the rows before they are joined into one text, so a duplicate or a
    // changed value from the second save would show up in the comparison.
    EXPECT_EQ(text(db::cnMst,
                   "Select group_concat(PrdFldId || ':' || PrdFldName || ':' || PrdFldValId, '|') "
                   "from (Select * from PrdFld where NewId = ? order by PrdFldId)",
                   {newId}),
              "6:Start product code:0|7:End product code:0");
}

TEST_F(PrintSettings, FailedSaveIsReportedAndNotTakenForSuccess) {
    // With the settings database closed, each save below must return false and show one box, which
    // is why two answers are queued.
    db::close(db::cnSet);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen.printers->setCurrentText("LPT1");
    EXPECT_FALSE(settings::SavePrintSet(&screen.widget));
    EXPECT_EQ(boxes.last().title, "Notable message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbInformation);
    screen.cap1->setText("Serial");
    EXPECT_FALSE(settings::SavePrdNoCap(&screen.widget));
    EXPECT_EQ(boxes.boxes().size(), 2);
}

}  // namespace
