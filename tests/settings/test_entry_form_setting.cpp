/*
 * Drives the form-setting window and its option readers against a settings file: a test picks a
 * menu, changes controls, presses Save and reads the FormDef row back with SQL. The fixture adds a
 * company with two years, work() opens one of them, open() builds the window over it, and the
 * control helpers stand in for the user. The year has to be open before the window or a reader is
 * used, because neither is told which company and year to read. Much turns on Ext1, a string with
 * one option per character, counted from 1, while the Qt calls count from 0.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/connections.h"
#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "login/SubMainOrvane24.h"
#include "platform/db.h"
#include "platform/files.h"
#include "settings/form_def.h"
#include "settings/frmFormSetting.h"
#include "settings/register_screens.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

using settings::frmFormSetting;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
namespace db = platform::db;

namespace {

// The two texts save() expects, in the order the boxes appear; both are compared letter for
// letter.
const QString kSaved = "Record saved";
const QString kHelp =
    "The new setting will not changed the values of already saved data as per your new "
    "setting.You need to edit the vouchers and save them to update the values as per your new "
    "settings.";

// One company whose first year carries the settings template's eleven rows
// (menu 8 "Purchase" opens FrmPurNew with the standard 21-character options)
// and whose second year has no row at all.
class EntryFormSetting : public ::testing::Test {
  protected:
    void SetUp() override {
        company = companies.addCompany("Alpha Traders");
        firstYear = companies.addYear(company, QDate(2010, 4, 1), QDate(2011, 3, 31));
        secondYear = companies.addYear(company, QDate(2011, 4, 1), QDate(2012, 3, 31));
        // Later tests count on this number, for example 11 + 1 = 12 rows after the first new one,
        // so a template with another count has to stop the test here.
        ASSERT_EQ(CompanyFixture::scalar(settingsFile(),
                                         "Select count(*) from FormDef where NewId = ? and "
                                         "OldId = ?",
                                         {company, firstYear})
                      .toInt(),
                  11);
    }
    // The window goes first, then the shared lists are closed. Tests that use just the readers
    // leave screen null, and deleting a null pointer does nothing.
    void TearDown() override {
        delete screen;
        core::lists().closeAll();
    }

    // Makes the year the working one, as the company and year selection does.
    void work(qint16 oldId) {
        // The globals are initialised before the year is opened, so that the context the window
        // reads is the one the opening leaves behind. A failed ASSERT below leaves just this
        // helper; the test itself goes on.
        login::InitGlobals();
        ASSERT_TRUE(CompanyFixture::openWorkingYear(company, oldId));
    }
    // TearDown deletes the window held in screen, so a test may call this once; a second call
    // would lose the pointer to the first window. The window is built but not shown, which lets a
    // test catch boxes raised while it is constructed.
    frmFormSetting* open() {
        screen = new frmFormSetting;
        return screen;
    }

    QString settingsFile() const { return CompanyFixture::companyFile("X", company); }
    static QString definitionsFile() { return platform::files::inProgramFolder("VXDATSet1.mdb"); }
    // The column is joined into the statement because a bound value cannot stand for a column
    // name; the three keys are bound.
    QVariant formDef(const QString& column, qint16 oldId, int menuListId) const {
        return CompanyFixture::scalar(
            settingsFile(),
            "Select " + column + " from FormDef where NewId = ? and OldId = ? and MenuListId = ?",
            {company, oldId, menuListId});
    }
    // Without arguments the condition 1 = 1 counts the rows of all years in the file.
    int rowCount(const QString& condition = "1 = 1", const QVariantList& values = {}) const {
        return CompanyFixture::scalar(settingsFile(),
                                      "Select count(*) from FormDef where " + condition, values)
            .toInt();
    }
    // Puts a row in without going through the window. The caller picks a FormDefId above the
    // template's, such as 12 or 21; both captions are stored as empty texts.
    void addRow(int formDefId, qint16 oldId, int menuListId, const QString& menuName,
                int formListId, const QString& formName, const QString& ext1) {
        CompanyFixture::exec(
            settingsFile(),
            "Insert into FormDef (FormDefId, NewId, OldId, MenuListId, MenuName, "
            "FormListId, FormName, Ext1, CapQty1, CapCol1) values (?, ?, ?, ?, "
            "?, ?, ?, ?, '', '')",
            {formDefId, company, oldId, menuListId, menuName, formListId, formName, ext1});
    }

    template <class Control>
    Control* control(const char* name) const {
        // Callers use the pointer at once, so the name is printed with the failure; a misspelt
        // name would otherwise end in a crash that does not say which control was meant.
        auto* found = screen->findChild<Control*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Whether a control stands on the window (when the window is shown).
    bool onShow(const char* name) const { return control<QWidget>(name)->isVisibleTo(screen); }

    // Exact matching matters: "Sales Invoice" is also the beginning of "Sales Invoice (POS)", so a
    // looser match could find two items. Making the item current is enough for the window to load
    // the menu's row.
    void chooseMenu(const QString& text) {
        auto* list = control<QListWidget>("lstFrmSet");
        const auto items = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << text.toStdString();
        list->setCurrentItem(items.first());
    }
    // Picks an item of a combo box as the user does.
    void choose(const char* comboName, const QString& text) {
        auto* combo = control<QComboBox>(comboName);
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, and it emits nothing at all when the item is
        // already current. The signal is sent by hand so that the window reacts as it does to a
        // user's pick.
        emit combo->activated(index);
    }
    void tick(const char* name, bool ticked) { control<QCheckBox>(name)->setChecked(ticked); }
    bool ticked(const char* name) const { return control<QCheckBox>(name)->isChecked(); }
    QString comboText(const char* name) const { return control<QComboBox>(name)->currentText(); }
    // setText puts the whole text in without key presses, so a test can enter "3.5" in a box that
    // takes digits alone when typed into.
    void type(const char* name, const QString& text) { control<QLineEdit>(name)->setText(text); }

    // Save, answering its two boxes.
    void save() {
        BoxRecorder boxes;
        // One answer for the confirmation and one for the help text. The size check below is an
        // ASSERT because the lines after it index both entries.
        boxes.answer(platform::vbOK).answer(platform::vbOK);
        control<QPushButton>("cmdsave")->click();
        ASSERT_EQ(boxes.boxes().size(), 2);
        EXPECT_EQ(boxes.boxes()[0].prompt, kSaved);
        EXPECT_EQ(boxes.boxes()[0].title, platform::applicationTitle());  // no title of its own
        EXPECT_EQ(boxes.boxes()[0].style, platform::vbInformation);
        EXPECT_EQ(boxes.boxes()[1].prompt, kHelp);
        EXPECT_EQ(boxes.boxes()[1].title, "Help message");
        EXPECT_EQ(boxes.boxes()[1].style, platform::vbInformation);
    }
    // Save that is refused with one information box.
    void saveRefused(const QString& message) {
        // This checks the box alone; callers look at the row count themselves to see that nothing
        // was written.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        control<QPushButton>("cmdsave")->click();
        EXPECT_EQ(boxes.last().prompt, message);
        EXPECT_EQ(boxes.last().style, platform::vbInformation);
    }

    // Members are built in this order and destroyed in reverse, so the program folder is there
    // before the company files are made and goes after them.
    ProgramFolder folder;
    CompanyFixture companies;
    qint16 company = 0, firstYear = 0, secondYear = 0;
    frmFormSetting* screen = nullptr;
};

QStringList itemsOf(const QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    return texts;
}

TEST_F(EntryFormSetting, ListsTheMenusAndShowsTheFormAndOptionsOfTheChosenMenu) {
    work(firstYear);
    BoxRecorder noBoxes;
    // Opening selects the first menu by itself, so the counter menu's options can be checked
    // before any choice is made.
    open()->show();

    auto* list = control<QListWidget>("lstFrmSet");
    ASSERT_EQ(list->count(), 11);
    EXPECT_EQ(list->item(0)->text(), "Sales Invoice (POS)");
    EXPECT_EQ(list->currentRow(), 0);
    // The counter menu: its forms, its chosen form and only the salesman options.
    EXPECT_EQ(itemsOf(control<QComboBox>("cboFrmSet")),
              QStringList({"Sales Invoice (Retail) - Counter", "Sales Invoice (POS) - Credit",
                           "Sales Return (POS)"}));
    EXPECT_EQ(comboText("cboFrmSet"), "Sales Invoice (Retail) - Counter");
    EXPECT_EQ(control<QPlainTextEdit>("txtFrmSet")->toPlainText(),
              "Point-of-sale counter screen with bar codes and payment modes.");
    EXPECT_TRUE(control<QPlainTextEdit>("txtFrmSet")->isReadOnly());
    EXPECT_FALSE(onShow("cboTaxOpt"));
    EXPECT_FALSE(onShow("chkPack"));
    EXPECT_TRUE(onShow("chkSMANPos"));
    EXPECT_FALSE(ticked("chkSMANPos"));

    // The purchase menu opens FrmPurNew: its options from "112221222221000020020".
    chooseMenu("Purchase");
    EXPECT_EQ(comboText("cboFrmSet"), "Purchase bill - with settings");
    EXPECT_EQ(itemsOf(control<QComboBox>("cboEntColOpt")),
              QStringList({"With shortage of qty", "Without shortage of qty"}));
    // Counted from 1 in "112221222221000020020", position 3 is 2 and picks the second shortage
    // item, position 2 is 1 and picks the first discount item. Tick boxes do not share one code:
    // chkFreeQty is unticked by a 2 at position 5, chkAOBT by a 1 at position 12.
    EXPECT_EQ(comboText("cboEntColOpt"), "Without shortage of qty");  // position 3: 2
    EXPECT_EQ(
        itemsOf(control<QComboBox>("cboDiscOpt")),
        QStringList({"Discount on Amount", "Discount on Quantity", "No Discount on Products"}));
    EXPECT_EQ(comboText("cboDiscOpt"), "Discount on Amount");  // position 2: 1
    EXPECT_EQ(comboText("cboTaxOpt"), "Tax in products");      // position 4: 2
    EXPECT_FALSE(ticked("chkFreeQty"));                        // position 5: 2
    EXPECT_FALSE(ticked("chkAOBT"));                           // position 12: 1
    EXPECT_FALSE(ticked("chkExcise"));                         // position 14: 0
    EXPECT_EQ(control<QLineEdit>("txtDecRate")->text(), "2");  // position 17
    for (const char* shown :
         {"cboEntColOpt", "cboDiscOpt", "cboTaxOpt", "chkFreeQty", "chkTaxExump", "chkAOBT",
          "chkExcise", "chkIns", "txtCol1", "chkDisc2", "txtDecRate", "lblDecRate", "chkPrdList",
          "chkPack", "txtPack"})
        EXPECT_TRUE(onShow(shown)) << shown;
    for (const char* hidden : {"cboTaxWhat", "chkMRP", "Frame2"})
        EXPECT_FALSE(onShow(hidden)) << hidden;
}

// The second year starts without rows, so the first Save has to insert one, and the next has to
// find that row and change it.
TEST_F(EntryFormSetting, SaveAddsTheMenusRowForTheYearAndASecondSaveUpdatesIt) {
    work(secondYear);
    {
        BoxRecorder noBoxes;
        open()->show();
        chooseMenu("Delivery Challan");
    }
    // No row for the year: no form chosen, no options.
    EXPECT_EQ(comboText("cboFrmSet"), "");
    EXPECT_EQ(control<QPlainTextEdit>("txtFrmSet")->toPlainText(), "");
    EXPECT_FALSE(onShow("chkPack"));

    // Choosing the form is what brings up the packing options; until then the menu has no form and
    // chkPack stays hidden.
    choose("cboFrmSet", "DC (Standard)");
    EXPECT_EQ(control<QPlainTextEdit>("txtFrmSet")->toPlainText(),
              "Delivery challan with an optional packing column.");
    EXPECT_TRUE(onShow("chkPack"));
    EXPECT_TRUE(onShow("txtPack"));
    tick("chkPack", true);
    type("txtPack", "Boxes");
    save();

    EXPECT_EQ(rowCount("OldId = ?", {secondYear}), 1);
    // Keys run through all years of the file: the eleven template rows belong to the first year,
    // yet the second year's first row takes 12.
    EXPECT_EQ(formDef("FormDefId", secondYear, 6).toInt(), 12);  // the maximum plus one
    EXPECT_EQ(formDef("MenuName", secondYear, 6).toString(), "mnuDC1");
    EXPECT_EQ(formDef("FormListId", secondYear, 6).toInt(), 1);
    EXPECT_EQ(formDef("FormName", secondYear, 6).toString(), "frmDC");
    EXPECT_EQ(formDef("CapQty1", secondYear, 6).toString(), "Boxes");
    // The caption starts at the eleventh character of CapCol1, so an empty caption on a new row
    // still stores the ten blanks before it.
    EXPECT_EQ(formDef("CapCol1", secondYear, 6).toString(), QString(10, ' '));
    // Only the packing column is on show; the options not on show keep what
    // the new row holds (nothing); the fixed characters and the salesman
    // boxes are always written.
    EXPECT_EQ(
        formDef("Ext1", secondYear, 6).toString(),
        QString(12, ' ') + "0" + QString(5, ' ') + "1" + " " + "0000000" + "00" + QString(21, ' '));

    tick("chkPack", false);
    type("txtPack", "Cartons");
    save();
    EXPECT_EQ(rowCount("OldId = ?", {secondYear}), 1);
    // Eleven rows of the first year plus this one: the second Save added nothing.
    EXPECT_EQ(rowCount(), 12);
    EXPECT_EQ(formDef("FormDefId", secondYear, 6).toInt(), 12);
    // mid counts from 0, so mid(18, 1) is position 19, the packing column: 1 after the first Save,
    // 0 once the box is unticked. The string checked above adds up to 50 characters: 12 + 1 + 5 +
    // 1 + 1 + 7 + 2 + 21.
    EXPECT_EQ(formDef("Ext1", secondYear, 6).toString().mid(18, 1), "0");
    EXPECT_EQ(formDef("CapQty1", secondYear, 6).toString(), "Cartons");
    // The first year's row of the menu is untouched.
    EXPECT_EQ(formDef("CapQty1", firstYear, 6).toString(), "");
}

// Starts from the purchase row's known options, changes the controls and compares the full string,
// so a character that lands one place off shows up.
TEST_F(EntryFormSetting, SaveWritesEveryOptionAtItsPosition) {
    // The ten letters stand before the caption and have to survive the Save; the window shows the
    // text from the eleventh character on.
    CompanyFixture::exec(settingsFile(),
                         "Update FormDef set CapCol1 = 'ABCDEFGHIJold caption' where "
                         "MenuListId = 8 and OldId = ?",
                         {firstYear});
    work(firstYear);
    {
        BoxRecorder noBoxes;
        open()->show();
        chooseMenu("Purchase");
    }
    EXPECT_EQ(control<QLineEdit>("txtCol1")->text(), "old caption");

    choose("cboEntColOpt", "With shortage of qty");
    // The stored digit is not the item's place in the list: this second item is saved as 3.
    choose("cboDiscOpt", "Discount on Quantity");
    choose("cboTaxOpt", "Tax in footer.");
    tick("chkFreeQty", true);
    tick("chkTaxExump", false);
    tick("chkAOBT", true);
    tick("chkExcise", true);
    tick("chkIns", true);
    type("txtCol1", " Freight ");
    tick("chkDisc2", false);
    type("txtDecRate", "3.5");
    tick("chkPrdList", true);
    tick("chkPack", true);
    type("txtPack", "Pcs");
    tick("chkSMANPos", true);
    tick("ChkbSManComp", false);
    save();

    // The string has three sources. Controls on show give their own digits; characters whose
    // control is hidden keep what the row had, so 6, 11 and 20 stay 1, 2 and 2; fixed ones are
    // overwritten, as the old "222" at 7 to 9 turns into blanks. The old text had 21 characters
    // and the new one is filled up to 50. chkAOBT runs the other way from chkFreeQty: ticked, it
    // writes 2 and not 1.
    const QString expected = QString("1") + "3" + "1" + "1" + "1"  // 1-5
                             + "1"                    // 6: tax on what not on show, kept
                             + "   "                  // 7-9
                             + "2"                    // 10: tax exempted not ticked
                             + "2"                    // 11: MRP column not on show, kept
                             + "2"                    // 12: add-other not considered
                             + "0" + "1" + "1" + "0"  // 13-16
                             + "3"                    // 17: from "3.5"
                             + "1" + "1"              // 18, 19
                             + "2"                    // 20: frame not on show, kept
                             + "0000000"              // 21-27
                             + "1" + "0"              // 28, 29
                             + QString(21, ' ');
    EXPECT_EQ(formDef("Ext1", firstYear, 8).toString(), expected);
    EXPECT_EQ(formDef("CapQty1", firstYear, 8).toString(), "Pcs");
    EXPECT_EQ(formDef("CapCol1", firstYear, 8).toString(), "ABCDEFGHIJFreight");
    // Key, form and row count are as before, so the Save changed the row in place.
    EXPECT_EQ(formDef("FormDefId", firstYear, 8).toInt(), 3);
    EXPECT_EQ(formDef("FormName", firstYear, 8).toString(), "FrmPurNew");
    EXPECT_EQ(formDef("FormListId", firstYear, 8).toInt(), 24);
    EXPECT_EQ(rowCount(), 11);
}

// A blank character is read in two ways, and both are pinned here: through the menu's row and
// through the form picked in the combo.
TEST_F(EntryFormSetting, BlankOptionsShowTheSecondItemAndThePurchaseFormTicksUnlessZero) {
    // Keys 21 and 22 stay clear of the template's. Ext1 is empty, so all options of both rows read
    // as blank.
    addRow(21, secondYear, 8, "mnuPurch1", 24, "FrmPurNew", "");
    addRow(22, secondYear, 2, "mnuSales1", 2, "frmPur", "");
    work(secondYear);
    BoxRecorder noBoxes;
    open()->show();

    chooseMenu("Purchase");
    EXPECT_EQ(comboText("cboTaxOpt"), "Tax in products");
    EXPECT_EQ(comboText("cboEntColOpt"), "Without shortage of qty");
    EXPECT_EQ(comboText("cboDiscOpt"), "Discount on Quantity");
    for (const char* box : {"chkFreeQty", "chkExcise", "chkIns", "chkDisc2", "chkPrdList"})
        EXPECT_FALSE(ticked(box)) << box;
    EXPECT_TRUE(ticked("chkAOBT"));  // ticked unless position 12 is "1"

    // The purchase form chosen in the combo ticks 14, 15, 16 and 18 unless "0".
    choose("cboFrmSet", "Purchase bill - with settings");
    // These four boxes were unticked when the menu was chosen. The row has not changed since, just
    // the path by which its blanks were read.
    for (const char* box : {"chkExcise", "chkIns", "chkDisc2", "chkPrdList"})
        EXPECT_TRUE(ticked(box)) << box;
    EXPECT_FALSE(ticked("chkFreeQty"));
    EXPECT_TRUE(onShow("cboDiscOpt"));  // options the form does not name stay as they were

    // frmPur: tax on what and the add-other options of a blank position 20.
    chooseMenu("Sales Invoice");
    EXPECT_EQ(comboText("cboTaxWhat"), "Tax on MRP");
    EXPECT_EQ(comboText("cboTaxOpt"), "Tax in products");
    EXPECT_FALSE(onShow("Frame2"));
    EXPECT_TRUE(control<QRadioButton>("optOth1")->isChecked());
    // isHidden looks at the button's own flag, where onShow would also answer false for a hidden
    // parent.
    EXPECT_FALSE(control<QRadioButton>("optOth2")->isHidden());
}

TEST_F(EntryFormSetting, AddOnFreeGoodsWritesTwoAndAddOtherColumnOne) {
    // Fifty blanks with two characters set: index 3 is position 4 and index 19 is position 20.
    QString ext1(50, ' ');
    ext1[3] = '2';   // tax in products
    ext1[19] = '2';  // add on free goods
    addRow(21, secondYear, 2, "mnuSales1", 2, "FrmSalesPhrmI", ext1);
    work(secondYear);
    {
        BoxRecorder noBoxes;
        open()->show();
        chooseMenu("Sales Invoice");
    }
    EXPECT_TRUE(onShow("Frame2"));
    EXPECT_TRUE(onShow("optOth2"));
    EXPECT_TRUE(control<QRadioButton>("optOth2")->isChecked());
    // Saving without a change has to give the same 2 back at position 20.
    save();
    EXPECT_EQ(formDef("Ext1", secondYear, 2).toString().mid(19, 1), "2");

    // Tax in the footer takes the free-goods choice away.
    choose("cboTaxOpt", "Tax in footer.");
    EXPECT_FALSE(onShow("optOth2"));
    EXPECT_FALSE(control<QRadioButton>("optOth2")->isChecked());
    // The window has unchecked optOth2 by now, so another button is picked; it is stored as 1.
    control<QRadioButton>("optOth3")->setChecked(true);
    save();
    EXPECT_EQ(formDef("Ext1", secondYear, 2).toString().mid(3, 1), "1");
    EXPECT_EQ(formDef("Ext1", secondYear, 2).toString().mid(19, 1), "1");
    EXPECT_EQ(rowCount("OldId = ?", {secondYear}), 1);
}

TEST_F(EntryFormSetting, NoMenusForTheProductLine) {
    // The rows have to go before the window is built: its list is filled during construction, and
    // the box comes up although the window is not shown.
    CompanyFixture::exec(definitionsFile(), "Delete from MenuList where ProdId = 6");
    work(firstYear);
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        open();
        EXPECT_EQ(boxes.last().prompt, "Sorry no records");
        EXPECT_EQ(boxes.last().title, "Print Format");
        EXPECT_EQ(boxes.last().style, platform::vbInformation);
    }
    EXPECT_EQ(control<QListWidget>("lstFrmSet")->count(), 0);
    // With an empty list there is no menu to save for, and Save complains about that before it
    // asks for a form.
    saveRefused("Select one item form list ");
    EXPECT_EQ(rowCount(), 11);
}

TEST_F(EntryFormSetting, SaveWithoutAFormOrWithAnUnknownOneWritesNothing) {
    work(secondYear);
    {
        BoxRecorder noBoxes;
        open();
        chooseMenu("Delivery Challan");
    }
    saveRefused("Please select item form combo");
    // The combo can be typed into, so a text that matches no form has to be refused in the same
    // way as an empty one.
    control<QComboBox>("cboFrmSet")->setEditText("No such form");
    saveRefused("Please select item form combo");
    EXPECT_EQ(rowCount("OldId = ?", {secondYear}), 0);
}

TEST_F(EntryFormSetting, AMenuNoLongerInTheDefinitionsShowsNoRecords) {
    work(firstYear);
    {
        BoxRecorder noBoxes;
        open()->show();
    }
    // Deleted while the window is open: the list still offers the menu, and the lookup made on
    // choosing it finds nothing.
    CompanyFixture::exec(definitionsFile(), "Delete from MenuList where MenuListId = 8");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    chooseMenu("Purchase");
    EXPECT_EQ(boxes.last().prompt, "NO records");
    EXPECT_EQ(boxes.last().title, platform::applicationTitle());
    EXPECT_FALSE(onShow("cboTaxOpt"));
}

TEST_F(EntryFormSetting, ReadersTakeThePositionsOfTheFirstRowOfAForm) {
    // A second menu on the same form: readers keep to the first row.
    addRow(12, firstYear, 11, "mnuPurRet1", 24, "FrmPurNew", "999999999");
    work(firstYear);
    // A reader that took the added row, with its nines, would give 9 here. The template's row has
    // 2 at position 4.
    EXPECT_EQ(settings::FormOption("FrmPurNew", settings::kPosTaxOpt), 2);
    EXPECT_EQ(settings::FormOption("frmpurnew", settings::kPosDecRate), 2);   // case aside
    // Position 29 lies past the 21 stored characters. The answer 0 serves for this and for an
    // unknown form, so a caller cannot tell the two apart.
    EXPECT_EQ(settings::FormOption("FrmPurNew", settings::kPosSManComp), 0);  // beyond the end
    EXPECT_EQ(settings::FormOption("NoSuchForm", settings::kPosTaxOpt), 0);
    EXPECT_EQ(settings::Ext1Char("112", 4), "");
    EXPECT_EQ(settings::FormDefOfForm("FrmPurNew").FormDefId, 3);
    // The shipped options of the sales invoice with settings.
    EXPECT_EQ(settings::FormOption("frmSalBilNew", settings::kPosDecRate), 2);
}

// Needs no company or file, hence a plain TEST. googletest does not allow TEST and TEST_F under
// one suite name, so the suite has its own.
TEST(EntryFormOptions, DecimalDigitAndAdditionalColumnCaption) {
    const struct {
        const char* text;
        char digit;
    } decimals[] = {{"3.5", '3'}, {"", '0'}, {" 7 ", '7'}, {"x2", '0'}};
    // Blanks round the text are dropped and the first character counts if it is a digit: " 7 "
    // gives 7, while "x2" and an empty text give 0.
    for (const auto& d : decimals)
        EXPECT_EQ(settings::DecimalDigit(d.text), QChar(d.digit)) << d.text;

    EXPECT_EQ(settings::ComposeCapCol1("", "Freight"), QString(10, ' ') + "Freight");
    EXPECT_EQ(settings::ComposeCapCol1("ABCDEFGHIJold", " New "), "ABCDEFGHIJNew");
    // A short prefix is filled up to ten characters, here "12" and eight blanks. Without that the
    // caption would not start where CapCol1Caption cuts.
    EXPECT_EQ(settings::ComposeCapCol1("12", "New"), "12        New");
    EXPECT_EQ(settings::CapCol1Caption("ABCDEFGHIJold"), "old");
}

TEST_F(EntryFormSetting, IsRegisteredAsASingleScreen) {
    settings::RegisterScreens();
    const core::ScreenEntry* entry = core::FindScreen("frmFormSetting");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->newInstanceEachTime);
    work(firstYear);
    BoxRecorder noBoxes;
    // The factory hands back a plain QWidget that this test deletes itself; the fixture's screen
    // stays null.
    QWidget* made = entry->factory({});
    EXPECT_NE(qobject_cast<frmFormSetting*>(made), nullptr);
    EXPECT_EQ(made->windowTitle(), "Form Setting");
    delete made;
}

}  // namespace

// Uses key presses, unlike type(). Of the six keys sent, the letters, the minus and the apostrophe
// are dropped and 9 stays.
TEST_F(EntryFormSetting, DecimalInRateTakesDigitsOnly) {
    work(firstYear);
    open();
    auto* decimals = control<QLineEdit>("txtDecRate");
    QTest::keyClicks(decimals, "abc-9'");
    EXPECT_EQ(decimals->text(), "9");
}
