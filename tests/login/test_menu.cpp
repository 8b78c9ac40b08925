/*
 * Checks the main menu against its item table and shows how a command travels from a menu action
 * to an open screen. The fixture registers three recording screens before it makes the window, so
 * the items that lead to them count as built while others are greyed. Opening a screen leaves its
 * traces in three places: the widget's title, the properties kept from the request, and intDocId
 * in the shared context. The ShowForm tests add a settings database, where a row for the menu key,
 * company and year names the screen to open.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>

#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "login/MDIOrvane24.h"
#include "login/main_menu.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

using login::MDIOrvane24;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
namespace db = platform::db;

namespace {

// A screen that keeps what its opener handed to it.
QWidget* recordingScreen(const core::ScreenRequest& request) {
    // Made without a title, so any caption a test sees was given by the opener. The properties are
    // fixed at creation and show what that one request carried.
    auto* screen = new QWidget;
    screen->setProperty("intDecide", request.intDecide);
    screen->setProperty("menuKey", request.menuKey);
    return screen;
}

class Menu : public ::testing::Test {
  protected:
    void SetUp() override {
        core::RegisterScreen("RptSummary", recordingScreen);
        // The extra true sets this screen apart from the other two, which keep a single shared
        // window.
        core::RegisterScreen("RptRetlCust", recordingScreen, true);
        core::RegisterScreen("FrmSalesBill", recordingScreen);
        // The window is made after the registrations and its load is not run, so a test that needs
        // an open database has to open it.
        window = new MDIOrvane24;
    }
    void TearDown() override { delete window.data(); }

    // Searches by object name and finds toolbar buttons such as "Buttons(9)" as well as menu
    // items; an unknown name gives null.
    QAction* action(const QString& name) const { return window->findChild<QAction*>(name); }
    QList<QWidget*> screens() const {
        QList<QWidget*> list;
        // Creation order keeps screens()[0] the first window opened, whichever one is active.
        for (QMdiSubWindow* sub : window->mdiArea()->subWindowList(QMdiArea::CreationOrder))
            list << sub->widget();
        return list;
    }
    // A company and year whose settings file holds only the given entry-form rows.
    void selectCompanyWithForms(const QList<QStringList>& menuAndForm) {
        const qint16 company = companies.addCompany("Alpha");
        const qint16 year = companies.addYear(company, QDate(2011, 4, 1), QDate(2012, 3, 31));
        const QString settings = CompanyFixture::companyFile("X", company);
        // Removes the rows the new company came with, so a look-up can only find what the test
        // passes in.
        CompanyFixture::exec(settings, "Delete from FormDef");
        int id = 0;
        for (const QStringList& row : menuAndForm)
            CompanyFixture::exec(settings,
                                 "Insert into FormDef (FormDefId, NewId, OldId, MenuName, "
                                 "FormName) values (?, ?, ?, ?, ?)",
                                 {++id, company, year, row[0], row[1]});
        // The context has to name the same company and year as the rows above, because the look-up
        // matches on them.
        core::ctx().intNewId = company;
        core::ctx().intOldId = year;
        ASSERT_TRUE(db::open(db::cnSet, settings));
    }

    ProgramFolder folder;
    CompanyFixture companies;
    QPointer<MDIOrvane24> window;
};

}  // namespace

TEST_F(Menu, ItemsHaveTheirCaptionsShortcutsAndPlaces) {
    // Captions are compared exactly, including trailing spaces and spelling. A doubled "&&" shows
    // as one ampersand, while a single one marks the access key.
    const struct {
        const char* name;
        const char* parent;  // empty: the menu bar
        const char* caption;
        const char* shortcut;
    } items[] = {
        {"mnuMain0", "", "&Main  ", ""},
        {"mnuLogIn", "mnuMain0", "Log &In", "Ctrl+I"},
        {"mnuLogOut", "mnuMain0", "Log &Out", "Ctrl+O"},
        {"mnuChPW1", "mnuMain0", "&Change Passward", ""},
        {"mnuExit", "mnuMain0", "E&xit", "Ctrl+Q"},
        {"OthEnt0", "", "&Entries", ""},
        {"mnuSalCntrBill2", "mnuSalesMod1", "Sales Invoice (POS)", ""},
        {"mnuBCPrn2", "mnuPur1", "&Barcode Printing", ""},
        {"mnuStkTransit2", "mnuStock1", "Stock Transfer - In &Transition", ""},
        {"mnuReports0", "", "&Reports  ", ""},
        {"mnuTL2", "mnuActRpts1", "&Trial Balance", "Ctrl+T"},
        {"mnuPL2", "mnuActRpts1", "&Profit && Loss Account", "Ctrl+P"},
        {"mnuBalSht2", "mnuActRpts1", "&Balance Sheet", "Ctrl+B"},
        {"mnuQStk2", "mnuStkRpts1", "&Quick Stock", "Ctrl+S"},
        {"mnuActInfo1", "mnuReports0", "Accounts &Info", ""},
        {"mnu2Cust1", "mnuCustRpts0", "&2. Group Wise Total Summary ", ""},
        {"mnuMIS3", "mnuSal1", "Product Group Wise Custermer Wise Product Wise Sales", ""},
        {"mnuPrnMultiLedg", "mnuMIS1", "&Print Multiple Ledger", ""},
        {"mnuSchmExp1", "mnuSchm0", "&Scheme Explorer", ""},
        {"mnuVXZELT0", "", "V&X-ZELT", ""},
        {"mnuWind", "", "&Window", ""},
        {"mnuUpRtSrc1", "mnuUtil0", "&Update Product Rates & Sources", ""},
        {"mnuAbt", "mnuAbout", "&About", ""},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.name);
        QAction* a = action(item.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), item.caption);
        EXPECT_EQ(a->shortcut().toString(), item.shortcut);
        // An empty parent string starts with the terminating zero, so the test is false and the
        // menu bar is used.
        QWidget* parent = *item.parent
                              ? static_cast<QWidget*>(window->findChild<QMenu*>(item.parent))
                              : window->menuBar();
        ASSERT_NE(parent, nullptr);
        EXPECT_TRUE(parent->actions().contains(a));
    }
    QStringList tops;
    for (QAction* top : window->menuBar()->actions()) tops << top->objectName();
    EXPECT_EQ(tops, QStringList({"mnuMain0", "OthEnt0", "mnuReports0", "mnuCustRpts0", "mnuMIS0",
                                 "mnuSchm0", "mnuVXZELT0", "mnuWind", "mnuUtil0", "mnuAbout"}));
    // Separators stand where the menu has them.
    QAction* separator = action("l1l(1)");
    ASSERT_NE(separator, nullptr);
    EXPECT_TRUE(separator->isSeparator());
    const QList<QAction*> main = window->findChild<QMenu*>("mnuMain0")->actions();
    // Checks the position too: the separator comes directly after mnuLocmst1.
    EXPECT_EQ(main.indexOf(separator), main.indexOf(action("mnuLocmst1")) + 1);
}

TEST_F(Menu, EveryItemHasItsOwnNameAndUnbuiltItemsAreGreyed) {
    QSet<QString> names;
    for (QAction* a : window->findChildren<QAction*>()) {
        // Actions without a name cannot be looked up and are left out. Among the rest a duplicate
        // would matter, since findChild would return just one of the two.
        if (a->objectName().isEmpty()) continue;
        EXPECT_FALSE(names.contains(a->objectName())) << a->objectName().toStdString();
        names.insert(a->objectName());
    }
    int rows = 0;
    for (const login::MenuItem& item : login::MainMenuItems()) {
        SCOPED_TRACE(item.name);
        ++rows;
        QAction* a = action(item.name);
        ASSERT_NE(a, nullptr);
        const bool unbuilt = !login::IsItemBuilt(item);
        EXPECT_EQ(a->property("unbuilt").toBool(), unbuilt);
        // Checked one way only: an unbuilt item must be disabled, but a built one may be disabled
        // for another reason.
        if (unbuilt) EXPECT_FALSE(a->isEnabled());
    }
    // Makes sure the loop really went through the table, since an empty one would pass every check
    // above.
    EXPECT_GT(rows, 200);
    EXPECT_FALSE(action("mnuSalRegDat2")->property("unbuilt").toBool());  // registered above
    EXPECT_TRUE(action("mnuSalRegDat2")->isEnabled());
    EXPECT_TRUE(action("mnuLogIn")->isEnabled());
    // No screen is registered for the ledger in this fixture, so its menu item is marked as
    // unbuilt.
    EXPECT_TRUE(action("mnuLedg2")->property("unbuilt").toBool());
    EXPECT_FALSE(action("mnuLedg2")->isEnabled());
    EXPECT_FALSE(action("Buttons(9)")->isEnabled());  // the toolbar's ledger button too
}

TEST_F(Menu, UnbuiltListNamesTheItemsByTopMenu) {
    const QStringList areas = login::UnbuiltMenuAreas();
    ASSERT_FALSE(areas.isEmpty());
    // Each entry begins with the top menu's title and a colon. The menu's caption is "&Main  ", so
    // the access mark and the trailing spaces are dropped.
    EXPECT_TRUE(areas.first().startsWith("Main: "));
    const QString all = areas.join('\n');
    EXPECT_TRUE(all.contains("Product Parts Master"));
    EXPECT_FALSE(all.contains("Log In"));                    // the main window's own command
    EXPECT_FALSE(all.contains("Sales Register - Summary"));  // registered above
}

TEST_F(Menu, ReportsKeepOneWindowAndTakeTheirDocumentTypeAndCaption) {
    action("mnuSalRegDat2")->trigger();
    ASSERT_EQ(screens().size(), 1);
    EXPECT_EQ(screens()[0]->windowTitle(), "Sales Report - Summary");
    EXPECT_EQ(core::ctx().intDocId, 135);
    QWidget* report = screens()[0];
    // A different item leading to the same report screen: the widget stays the same, but its title
    // is replaced and intDocId goes from 135 to 12.
    action("mnuPurRetDt2")->trigger();
    ASSERT_EQ(screens().size(), 1);
    EXPECT_EQ(screens()[0], report);
    EXPECT_EQ(report->windowTitle(), "Purchase return - Summary");
    EXPECT_EQ(core::ctx().intDocId, 12);
}

TEST_F(Menu, MultiPurposeScreensOpenANewWindowEachTimeWithTheirMode) {
    // The same item is triggered twice on purpose; for this screen that must give two separate
    // widgets.
    action("mnu1Cust1")->trigger();
    action("mnu1Cust1")->trigger();
    // intDocId is shared by all windows, so it has to be read before the next item overwrites it
    // with 141.
    EXPECT_EQ(core::ctx().intDocId, 135);
    action("mnuCustRptCr1")->trigger();
    EXPECT_EQ(core::ctx().intDocId, 141);
    const QList<QWidget*> open = screens();
    ASSERT_EQ(open.size(), 3);
    EXPECT_NE(open[0], open[1]);
    const struct {
        int decide;
        const char* caption;
    } expected[] = {{3, "Customer wise product wise summary"},
                    {3, "Customer wise product wise summary"},
                    {9, "Customer Reports Credit"}};
    // The first two windows still hold mode 3 after the third was opened with 9, so the mode
    // belongs to each window and not to the shared context.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(open[i]->property("intDecide").toInt(), expected[i].decide);
        EXPECT_EQ(open[i]->windowTitle(), expected[i].caption);
    }
    EXPECT_EQ(open[2]->property("menuKey").toString(), "mnuCustRptCr1");
}

TEST_F(Menu, ShowFormWithoutAnEntryFormRowAsksForTheSetting) {
    // The only row is for mnuSales1, so looking up mnuSalCntrBill2 succeeds but finds nothing,
    // which leads to the advice box and not to an error.
    selectCompanyWithForms({{"mnuSales1", "frmSalesBill"}});
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    window->ShowForm(db::cnSet, db::cnDef, "mnuSalCntrBill2");
    EXPECT_EQ(boxes.last().prompt,
              "You have not defined which entry form you want to work on.Please go to menu "
              "'Utilities\\Entry Form Setting' then start working.");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbInformation);
    EXPECT_TRUE(screens().isEmpty());
}

TEST_F(Menu, ShowFormOpensTheScreenTheRowNames) {
    // A key with a quote in it is looked up as it is.
    selectCompanyWithForms({{"mnuSales1", "frmSalesBill"}, {"mnu'Odd", "frmSalesBill"}});
    window->ShowForm(db::cnSet, db::cnDef, "mnuSales1");
    window->ShowForm(db::cnSet, db::cnDef, "mnu'Odd");
    ASSERT_EQ(screens().size(), 1);  // one shared instance
    // The row says "frmSalesBill" but the registered name is "FrmSalesBill": the match ignores
    // case, and the widget is named in the registered spelling.
    EXPECT_EQ(screens()[0]->objectName(), "FrmSalesBill");
    // The row of another year is not this year's.
    core::ctx().intOldId += 1;
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    window->ShowForm(db::cnSet, db::cnDef, "mnuSales1");
    EXPECT_EQ(boxes.last().title, "Informative message");
}

TEST_F(Menu, ShowFormReportsAFailedLookUpInTheLibraryBox) {
    // A look-up that cannot run is kept apart from one that finds no row: this one gives a
    // critical box with the error, the other an informative one.
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    window->ShowForm(db::cnSet, db::cnDef, "mnuSalCntrBill2");  // no settings file open
    EXPECT_EQ(boxes.last().title, "Vornix internal error");
    EXPECT_TRUE(boxes.last().prompt.startsWith("Vornix library detected following error."));
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbCritical);
    EXPECT_TRUE(screens().isEmpty());
}

TEST_F(Menu, DataManagementAsksFirst) {
    BoxRecorder boxes;
    boxes.answer(platform::vbNo);
    // The table entry is run directly instead of triggering the action, because a disabled action
    // would ignore the trigger.
    window->RunMenuItem(*login::FindMenuItem("mnuDatMng1"));
    EXPECT_EQ(boxes.last().prompt,
              "This is very critical.\r\n\r\nThis is very critical utility that allows you to "
              "make changes in the core data.\r\nThis must be used by an expert person, Please do "
              "not forget to back up the data.\r\n\r\nAre you sure you want to proceed?");
    EXPECT_EQ(boxes.last().title, "Warning message");
    // No is the default button, so the warning cannot be accepted by just pressing Enter.
    EXPECT_EQ(boxes.last().style,
              platform::vbYesNo + platform::vbCritical + platform::vbDefaultButton2);
}

TEST_F(Menu, WindowMenuListsTheOpenWindows) {
    action("mnu1Cust1")->trigger();
    action("mnuSalRegDat2")->trigger();
    QMenu* windows = window->findChild<QMenu*>("mnuWind");
    // The list is filled when the menu is about to show, so the signal is sent by hand in place of
    // opening the menu.
    emit windows->aboutToShow();
    QStringList entries;
    for (QAction* entry : windows->actions()) entries << entry->text();
    // Entries are numbered from one in the order the windows were opened, and the number serves as
    // the access key.
    EXPECT_EQ(entries,
              QStringList({"&1 Customer wise product wise summary", "&2 Sales Report - Summary"}));
    // The report was opened last, so making the first window active shows that the entry really
    // switches windows.
    windows->actions().first()->trigger();
    EXPECT_EQ(window->mdiArea()->activeSubWindow()->widget(), screens().first());
}

// A title's "&" is shown as written, not taken for an access key.
TEST_F(Menu, WindowMenuShowsAnAmpersandOfATitle) {
    action("mnu1Cust1")->trigger();
    // Changed before the menu is shown, so the entry has to take the title as it is at that
    // moment.
    screens().first()->setWindowTitle("Rounding, Printing & Other Settings");
    QMenu* windows = window->findChild<QMenu*>("mnuWind");
    emit windows->aboutToShow();
    ASSERT_EQ(windows->actions().size(), 1);
    EXPECT_EQ(windows->actions().first()->text(), "&1 Rounding, Printing && Other Settings");
}
