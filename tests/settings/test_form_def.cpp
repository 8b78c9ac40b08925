/*
 * Tests the window that switches a document's fields on and off, and the reset that rebuilds the
 * definitions from the template file. A definition is a FormDef1 row with FormDef2 rows under it:
 * 1 is the purchase bill, 2 the sales counter. Show lists the rows in two grids, those of type FG
 * in FGP and the others in FG; the keys Y and N change the flag cells; Save writes the flags back
 * and empties the grids. Reset replaces the rows of both definitions. Results are checked in the
 * settings file as well as in the grids.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "core/connections.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/ui/flexgrid.h"
#include "settings/form_def_reset.h"
#include "settings/frmFormDef.h"
#include "settings/register_screens.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/own_words.h"
#include "support/program_folder.h"

using platform::FlexGrid;
using settings::frmFormDef;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::ToldInOwnWords;

namespace {

// One company whose settings file starts with the template's definitions.
class EntryFormCustomisation : public ::testing::Test {
  protected:
    void SetUp() override {
        company = companies.addCompany("Alpha Traders");
        const qint16 year = companies.addYear(company, QDate(2010, 4, 1), QDate(2011, 3, 31));
        ASSERT_TRUE(CompanyFixture::openWorkingYear(company, year));
    }
    void TearDown() override {
        delete screen;
        core::lists().closeAll();
    }

    QString settingsFile() const { return CompanyFixture::companyFile("X", company); }
    void exec(const QString& sql, const QVariantList& values = {}) const {
        CompanyFixture::exec(settingsFile(), sql, values);
    }
    QVariant scalar(const QString& sql, const QVariantList& values = {}) const {
        return CompanyFixture::scalar(settingsFile(), sql, values);
    }
    // "key caption Required" of a definition's rows, by key.
    QStringList rowsOf(int formDef1Id) const {
        // The connection is declared before the query so that the query is destroyed first, as Qt
        // wants before a connection is removed. A Null caption and an empty one read the same in
        // the result: "203  1" has nothing between its two blanks.
        platform::db::PrivateConnection cn(settingsFile());
        QSqlQuery query;
        EXPECT_TRUE(platform::db::select(cn.name(),
                                         "Select FormDef2Id, CtrlCaption, Required from FormDef2 "
                                         "where FormDef1Id = ? order by FormDef2Id",
                                         {formDef1Id}, &query));
        QStringList rows;
        while (query.next())
            rows << query.value(0).toString() + " " + query.value(1).toString() + " " +
                        query.value(2).toString();
        return rows;
    }
    // Replaces the purchase definition's rows by a small set.
    void addRow(int id, const QString& type, const QString& name2, const QVariant& caption,
                int required) {
        // Grid rows share the control name FG and are told apart by the column number in
        // CtrlName2; the others get a name from their key, such as Txt201. The caller clears
        // definition 1 beforehand if it wants these rows alone.
        exec(
            "Insert into FormDef2 (FormDef2Id, FormDef1Id, CtrlType, CtrlName, CtrlName2, "
            "CtrlLblname, Required, FontName, CtrlCaption) values (?, 1, ?, ?, ?, ' ', ?, ' ', ?)",
            {id, type, type == "FG" ? "FG" : "Txt" + QString::number(id), name2, required,
             caption});
    }

    // A test may call this once, as TearDown deletes just the window held in screen.
    frmFormDef* open() {
        screen = new frmFormDef;
        screen->show();
        return screen;
    }
    template <class Control>
    Control* control(const char* name) const {
        auto* found = screen->findChild<Control*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    FlexGrid* grid(const char* name) const { return control<FlexGrid>(name); }
    void choose(const QString& document) {
        auto* combo = control<QComboBox>("cboDoc");
        // findText gives -1 for an unknown document, which leaves the combo without a choice and
        // makes the check below fail.
        combo->setCurrentIndex(combo->findText(document));
        ASSERT_GE(combo->currentIndex(), 0);
    }
    void click(const char* name) { control<QPushButton>(name)->click(); }
    // Column texts of the listed rows.
    static QStringList column(const FlexGrid* grid, int col) {
        QStringList texts;
        // Row 0 is the heading, so the texts start at row 1 and an emptied grid has Rows() equal
        // to 1.
        for (int row = 1; row < grid->Rows(); ++row) texts << grid->TextMatrix(row, col);
        return texts;
    }
    void save() {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        click("cmdSave");
        EXPECT_EQ(boxes.last().prompt, "Saved new settings");
        EXPECT_EQ(boxes.last().title, "Setting Saved");
        EXPECT_EQ(boxes.last().style, platform::vbInformation);
    }

    ProgramFolder folder;
    CompanyFixture companies;
    qint16 company = 0;
    frmFormDef* screen = nullptr;
};

TEST_F(EntryFormCustomisation, IsTheSingleSharedWindowOfItsMenu) {
    settings::RegisterScreens();
    const core::ScreenEntry* entry = core::FindScreen("frmFormDef");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->newInstanceEachTime);
}

TEST_F(EntryFormCustomisation, ShowListsTheShippedCounterDefinitionInColumnOrder) {
    BoxRecorder noBoxes;
    open();
    // Nothing can be edited or saved until Show has listed a document.
    EXPECT_FALSE(control<QTabWidget>("SSTab1")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("cmdSave")->isEnabled());
    choose("Sales counter (POS)");
    click("cmdShow");

    EXPECT_TRUE(control<QTabWidget>("SSTab1")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("cmdSave")->isEnabled());
    EXPECT_EQ(column(grid("FG"), 0),
              QStringList({"Rate Type", "Sales Man", "Customers saving", "Discount", "Add Other"}));
    EXPECT_EQ(
        column(grid("FGP"), 0),
        QStringList({"Pack", "Unit", "MRP", "Disc%", "Disc Val", "Tax Type", "Tax%", "Tax Val",
                     "Salesman", "Commision (hide for bar-code scanning)", "Remarks"}));
    // Shown but the commission, hidden for the scanner's Enter.
    EXPECT_EQ(column(grid("FGP"), 1), QStringList(9, "Yes") << "No"
                                                            << "Yes");
    // The key of the FormDef2 row stands in column 3 of this grid and in column 2 of FG; it ties a
    // listed line to its row in the table.
    EXPECT_EQ(column(grid("FGP"), 3).first(), "49");  // Pack's own row
}

TEST_F(EntryFormCustomisation, SaveWritesTheFlagsOfListedRowsOnly) {
    // The shipped purchase rows make way for six that cover the edge cases, so the expected order
    // and flags can be followed from this test alone.
    exec("Delete from FormDef2 where FormDef1Id = 1");
    addRow(201, "TB", " ", "Order No", 1);
    addRow(202, "DT", " ", "Due date", 5);  // neither shown nor hidden
    addRow(203, "TB", " ", QVariant(), 1);  // no caption: not listed
    addRow(204, "FG", "10", "Amount", 1);
    addRow(205, "FG", "2", "Bal Stk", 0);
    addRow(206, "FG", "3", "", 0);  // empty caption
    BoxRecorder noBoxes;
    open();
    choose("Purchase bill");
    click("cmdShow");

    FlexGrid* FG = grid("FG");
    EXPECT_EQ(column(FG, 0), QStringList({"Due date", "Order No"}));
    EXPECT_EQ(column(FG, 1), QStringList({"", "Yes"}));
    // The lines do not follow the keys: 202 stands before 201.
    EXPECT_EQ(column(FG, 2), QStringList({"202", "201"}));
    FlexGrid* FGP = grid("FGP");
    EXPECT_EQ(column(FGP, 0), QStringList({"Bal Stk", "Amount"}));  // 2 before 10
    EXPECT_EQ(column(FGP, 1), QStringList({"No", "Yes"}));

    // Counted from the heading at 0, row 2 is Order No, and column 1 is its flag. In the other
    // grid row 1 is Bal Stk.
    FG->setRow(2);
    FG->setCol(1);
    QTest::keyClick(FG, 'n');
    FGP->setRow(1);
    FGP->setCol(1);
    QTest::keyClick(FGP, 'Y');
    save();

    // The two keys turned Order No to 0 and Bal Stk to 1. Due date was not touched, yet its 5
    // becomes 0, because its cell was empty and not "Yes". Rows 203 and 206 were not listed and
    // keep their 1 and 0.
    EXPECT_EQ(rowsOf(1), QStringList({"201 Order No 0", "202 Due date 0", "203  1", "204 Amount 1",
                                      "205 Bal Stk 1", "206  0"}));
    // Saving closes the document; further changes need another Show.
    EXPECT_FALSE(control<QPushButton>("cmdSave")->isEnabled());
    EXPECT_FALSE(control<QTabWidget>("SSTab1")->isEnabled());
    EXPECT_EQ(FG->Rows(), 1);
    EXPECT_EQ(FGP->Rows(), 1);
}

TEST_F(EntryFormCustomisation, FlagKeysWriteYesOrNoAndOtherKeysAreRefused) {
    struct Case {
        int col;
        char key;
        QString cell;  // column 1 afterwards
        bool refused;
    };
    // In columns 1 and 4 a key other than Y or N brings a box and the cell keeps its text. In
    // column 0 the key has no effect and no box appears. Small and capital letters count alike.
    const Case cases[] = {
        {1, 'y', "Yes", false}, {1, 'N', "No", false},  {1, 'x', "Yes", true},
        {4, '1', "Yes", true},  {0, 'x', "Yes", false},
    };
    BoxRecorder noBoxes;
    open();
    choose("Sales counter (POS)");
    click("cmdShow");
    FlexGrid* FGP = grid("FGP");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.key) + " in column " + std::to_string(c.col));
        // Put back for each case, as the "No" of the second case would otherwise carry over into
        // the third.
        FGP->setTextMatrix(1, 1, "Yes");
        FGP->setRow(1);
        FGP->setCol(c.col);
        BoxRecorder boxes;
        if (c.refused) boxes.answer(platform::vbOK);
        QTest::keyClick(FGP, c.key);
        EXPECT_EQ(FGP->TextMatrix(1, 1), c.cell);
        if (c.refused) {
            EXPECT_EQ(boxes.last().prompt, "Please press either 'Y' or 'N'");
            EXPECT_EQ(boxes.last().title, "Wrong key pressed");
            EXPECT_EQ(boxes.last().style, platform::vbInformation);
        }
    }
}

TEST_F(EntryFormCustomisation, ShowWithoutDocumentAsksForOne) {
    open();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    click("cmdShow");
    EXPECT_EQ(boxes.last().prompt, "Please select any one document then press button 'Show'");
    EXPECT_EQ(boxes.last().title, "Please select document");
    EXPECT_EQ(boxes.last().style, platform::vbInformation);
    // Show stops at the missing choice and does not enable the tabs.
    EXPECT_FALSE(control<QTabWidget>("SSTab1")->isEnabled());
}

TEST_F(EntryFormCustomisation, MissingTableShowsTheReleaseWarning) {
    // The table is gone before the window opens. The window still comes up, and the warning waits
    // until Show reads the rows.
    exec("Drop table FormDef2");
    open();
    choose("Purchase bill");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    click("cmdShow");
    EXPECT_TRUE(boxes.last().prompt.startsWith(
        "This is new release of 'Brevant'. Please make X1, X2 files for this company. For "
        "assistance please contact\r\r"));
    EXPECT_EQ(boxes.last().title, "Important message");
    EXPECT_EQ(boxes.last().style, platform::vbExclamation);
}

TEST_F(EntryFormCustomisation, ResetRebuildsBothDefinitionsFromTheTemplate) {
    // Three kinds of damage are prepared: the FormDef1 rows are gone, the counter's fields are
    // altered and the purchase fields are deleted. One Reset has to mend them all.
    exec("Delete from FormDef1");
    exec("Update FormDef2 set Required = 0, CtrlCaption = 'Old' where FormDef1Id = 2");
    exec("Delete from FormDef2 where FormDef1Id = 1");
    exec(
        "Insert into FormDef2 (FormDef2Id, FormDef1Id, CtrlType, CtrlCaption, Required) "
        "values (100, 3, 'TB', 'Other screen', 0)");
    // A template caption with an apostrophe and a missing width are copied too.
    CompanyFixture::exec(folder.file("VXDATS.MDB"),
                         "Update FormDef2 set CtrlCaption = 'Customer''s saving', CtrlWidth = "
                         "Null where FormDef2Id = 38");
    // The document can be chosen although FormDef1 is empty at this point.
    open();
    choose("Sales counter (POS)");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    click("cmdReset");
    EXPECT_EQ(boxes.last().prompt, "Reset completed.");
    EXPECT_EQ(boxes.last().title, "Information message");

    // In SQL, joining with || gives Null as soon as one part is Null. The slash with nothing after
    // it therefore shows that FormDef1Ext holds an empty text and not a Null.
    for (int id : {1, 2})
        EXPECT_EQ(scalar("Select NewId || ' ' || FormName || ' ' || DocId || '/' || FormDef1Ext "
                         "from FormDef1 where FormDef1Id = ?",
                         {id})
                      .toString(),
                  id == 1 ? QString("%1 frmPurRetl 134/").arg(company)
                          : QString("%1 frmSalCounterTP 135/").arg(company));
    // The counter rows first, after the other screen's 100, then the purchase rows.
    const QStringList counter = rowsOf(2);
    // Keys continue from 100, the highest one left once the old rows are deleted: 16 counter rows
    // take 101 to 116, and 43 purchase rows take 117 to 159.
    ASSERT_EQ(counter.size(), 16);
    EXPECT_EQ(counter.first(), "101 Customer's saving 1");
    EXPECT_EQ(counter.last(), "116 Commision (hide for bar-code scanning) 0");
    const QStringList purchase = rowsOf(1);
    ASSERT_EQ(purchase.size(), 43);
    EXPECT_EQ(purchase.first(), "117 Due date 1");
    EXPECT_EQ(purchase.last(), "159 Label Qty 1");
    // Definition 3 is not among the two that Reset rebuilds, so its row has to keep its key,
    // caption and flag.
    EXPECT_EQ(rowsOf(3), QStringList({"100 Other screen 0"}));
    EXPECT_EQ(scalar("Select CtrlWidth from FormDef2 where FormDef2Id = 101").toInt(), 0);
    // The selected document is shown again.
    EXPECT_EQ(column(grid("FG"), 0).size(), 5);
}

// Of the template's Null texts, the font, default, validation and compulsory
// mark are written as empty texts; the others stay Null as the template has them.
TEST_F(EntryFormCustomisation, ResetWritesTheNullTextsItMustFillAsEmptyTexts) {
    // The Nulls are set in the template, not in the company's file, because the reset copies from
    // there.
    CompanyFixture::exec(folder.file("VXDATS.MDB"),
                         "Update FormDef2 set FontName = Null, CtrlDefault = Null, "
                         "CtrlValidation = Null, CtrlCompulsory = Null, CtrlLblname = Null "
                         "where FormDef2Id = 38");
    BoxRecorder noBoxes;
    // The argument is the FormDef1Id to rebuild. The function is called directly, so no window is
    // opened.
    ASSERT_TRUE(settings::ResetFormDef2(2));
    // typeof tells an empty text from a Null, which reading the value as a string would not.
    // Nothing may stand between the two bars, and the last word shows that CtrlLblname is still
    // Null.
    EXPECT_EQ(scalar("Select typeof(FontName) || typeof(CtrlDefault) || typeof(CtrlValidation) || "
                     "typeof(CtrlCompulsory) || '|' || FontName || CtrlDefault || CtrlValidation "
                     "|| CtrlCompulsory || '|' || typeof(CtrlLblname) from FormDef2 where "
                     "FormDef1Id = 2 and CtrlName = 'lblCustSave'")
                  .toString(),
              "texttexttexttext||null");
}

TEST_F(EntryFormCustomisation, FailedResetKeepsTheOldRows) {
    // The edit comes before the snapshot, so that the company's own flag is among the things that
    // must survive.
    exec("Update FormDef2 set Required = 0 where FormDef2Id = 40");
    const QStringList before = rowsOf(2);
    // Remarks is not the first row copied, so the insert is refused when some new rows are already
    // in. They have to be taken back and the old ones restored, or the definition would be left
    // half built.
    exec(
        "Create trigger RefuseRemarks before insert on FormDef2 when NEW.CtrlCaption = "
        "'Remarks' begin select raise(abort, 'remarks blocked'); end");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        EXPECT_FALSE(settings::ResetFormDef2(2));
        EXPECT_TRUE(boxes.last().prompt.startsWith("(Updating customisation) "));
        EXPECT_TRUE(ToldInOwnWords(boxes.last().prompt,
                                   "The data refused a value that does not fit. ",
                                   "remarks blocked"));
        EXPECT_EQ(boxes.last().title, "Information message");
    }
    EXPECT_EQ(rowsOf(2), before);

    // A template that is not there changes nothing either.
    ASSERT_TRUE(QFile::remove(folder.file("VXDATS.MDB")));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(settings::ResetFormDef2(2));
    // The trigger is still in place, but the "-1" in the text shows that the reset stopped at
    // another step, with the template missing, and not at the refused insert.
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Updating customisation-1) "));
    EXPECT_EQ(rowsOf(2), before);
}

}  // namespace
