/*
 * Exercises the company and year selection, from mouse click to open databases. SetUp writes
 * companies and years into a program folder, then loads the main window, which brings up the
 * selection screen. A test picks a year node and presses OK; the selection fills the working
 * context, opens the company's database files, loads the shared lists and closes itself, and the
 * tests compare the outcome with the prepared rows. The two table tests and one module test call
 * the selection's functions directly. Context and connections are global, so InitGlobals runs
 * before each window or direct call.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "core/connections.h"
#include "core/context.h"
#include "login/MDIOrvane24.h"
#include "login/SubMainOrvane24.h"
#include "login/company_selection.h"
#include "login/frmSelAccRtl.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

using login::frmSelAccRtl;
using login::MDIOrvane24;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
namespace db = platform::db;

namespace {

const QString kSelectYear = "Please select year.";
const QString kLocationAtSelection = "Your location is not yet registered on web server!";

// Two companies with three years between them, hosted by the main window as
// at start. Company 1 is registered at location 7, has a second-language
// font and the option characters 43 and 50 set; company 2 has neither.
class Selection : public ::testing::Test {
  protected:
    void SetUp() override {
        QString options(50, QLatin1Char('2'));
        // Index 42 is character 43 and index 49 is character 50. With these at 1 the context must
        // show intCommonWin and blnNegStkVal as 1; Beta, added without this string, must show 0
        // for both.
        options[42] = QLatin1Char('1');
        options[49] = QLatin1Char('1');
        alpha = companies.addCompany("Alpha Traders", options);
        // Year ids run on across companies: company 1 gets years 1 and 2, company 2 gets year 3.
        // File names follow from the ids: T12.sdb is company 1, year 2, and T23.sdb is company 2,
        // year 3.
        alphaFirst = companies.addYear(alpha, QDate(2010, 4, 1), QDate(2011, 3, 31));
        alphaSecond = companies.addYear(alpha, QDate(2011, 4, 1), QDate(2012, 3, 31));
        beta = companies.addCompany("Beta Stores");
        betaYear = companies.addYear(beta, QDate(2011, 4, 1), QDate(2012, 3, 31));
        CompanyFixture::exec(CompanyFixture::systemFile(),
                             "Update NewMst set NewAdd1 = 'MG Road', NewCity = 'Pune', "
                             "CSTNo = 'C-77' where NewId = ?",
                             {alpha});
        companies.addLocation(alpha, 7);
        companies.addFontSet(alpha, "Lohit Devanagari", 14, 1, 0, "0");
        // Names and codes mix case, and one name has spaces around it, so that the list tests can
        // tell upper-casing, trimming and sorting apart.
        companies.addProduct(alpha, " soap bar ", "sb1");
        companies.addProduct(alpha, "agarbatti", "ag1");
        companies.addProduct(alpha, "Biscuit", "BI1");
        companies.addAccount(alpha, "Ramesh Kirana", 4);
        companies.addUnit(alpha, "Dozen", "DOZ");
        companies.addProduct(beta, "Notebook", "nb1");
        companies.addAccount(beta, "Suresh Books", 5);

        login::InitGlobals();
        BoxRecorder noBoxes;
        window = new MDIOrvane24;
        window->Form_Load();
        window->show();
    }
    void TearDown() override {
        delete window;
        core::lists().closeAll();
    }

    // Looked up anew on each call, so it gives null once the screen has closed. tree() and node()
    // go through it without a check and need an open screen.
    frmSelAccRtl* screen() const { return window->findChild<frmSelAccRtl*>(); }
    QTreeWidget* tree() const { return screen()->findChild<QTreeWidget*>("TvwNewOld"); }
    // Finds a node by the key in its user role, N plus company id or O plus year id; null when
    // there is none.
    QTreeWidgetItem* node(const QString& key) const {
        QTreeWidgetItemIterator it(tree());
        for (; *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
        return nullptr;
    }
    // Clicks a node with the mouse (its company opened first).
    void click(QTreeWidgetItem* item) {
        // A row inside a collapsed branch has no visual rectangle, so the click would have no
        // point to aim at.
        if (item->parent()) tree()->expandItem(item->parent());
        // The viewport receives the mouse events of a tree, and visualItemRect is in its
        // coordinates.
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {},
                          tree()->visualItemRect(item).center());
    }
    // Clicks a year and presses OK; the screen closes itself on success.
    void select(qint16 oldId) {
        QTreeWidgetItem* year = node("O" + QString::number(oldId));
        ASSERT_NE(year, nullptr);
        click(year);
        // Proves that the click hit the intended row. A failed ASSERT leaves just this helper; the
        // calling test goes on.
        ASSERT_EQ(tree()->currentItem(), year);
        pressOk();
    }
    void pressOk() {
        screen()->findChild<QPushButton*>("cmdOk")->click();
        // The closing screen goes by a deferred delete. It is carried out here, so that screen()
        // is null right after a successful OK and reopen() makes a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void reopen() { window->ShowForm<frmSelAccRtl>(); }
    QString panel(const char* name) const { return window->findChild<QLabel*>(name)->text(); }

    ProgramFolder folder;
    CompanyFixture companies;
    MDIOrvane24* window = nullptr;
    qint16 alpha = 0, alphaFirst = 0, alphaSecond = 0, beta = 0, betaYear = 0;
};

QStringList listColumn(core::Recordset& rs, const QString& column) {
    QStringList values;
    // Leaves the recordset at its end, so the caller's position in it is lost.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) values << rs.value(column).toString();
    return values;
}

}  // namespace

TEST_F(Selection, TreeShowsCompaniesByNameWithTheirYearsByDate) {
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->windowTitle(), "Select Company");
    ASSERT_EQ(tree()->topLevelItemCount(), 2);
    QTreeWidgetItem* first = tree()->topLevelItem(0);
    EXPECT_EQ(first->text(0), "Alpha Traders (1)");
    ASSERT_EQ(first->childCount(), 2);
    EXPECT_EQ(first->child(0)->text(0), "From   01/Apr/2010  To  31/Mar/2011");
    EXPECT_EQ(first->child(1)->data(0, Qt::UserRole).toString(), "O2");
    EXPECT_EQ(tree()->topLevelItem(1)->text(0), "Beta Stores (2)");
}

TEST_F(Selection, YearSetsTheWholeWorkingContext) {
    BoxRecorder noBoxes;
    select(alphaSecond);

    const core::WorkingContext& c = core::ctx();
    EXPECT_EQ(c.intNewId, 1);
    EXPECT_EQ(c.intOldId, 2);
    EXPECT_EQ(c.strIdCond, "NewId = 1 And OldId = 2 And SttsId = '1'");
    EXPECT_EQ(c.dtYrStart, QDate(2011, 4, 1));
    EXPECT_EQ(c.dtYrEnd, QDate(2012, 3, 31));
    EXPECT_EQ(c.strCompName, "Alpha Traders");
    EXPECT_EQ(c.strCompAdd1, "MG Road");
    EXPECT_EQ(c.strCompCity, "Pune");
    EXPECT_EQ(c.strCSTNo, "C-77");
    EXPECT_EQ(c.strCompAdd2, "");
    EXPECT_EQ(c.intCommonWin, 1);
    EXPECT_EQ(c.blnNegStkVal, 1);
    EXPECT_EQ(c.intLocId, 7);
    EXPECT_EQ(c.strFontName, "Lohit Devanagari");
    EXPECT_EQ(c.intFontSize, 14);
    EXPECT_EQ(c.intFontBold, 1);
    EXPECT_EQ(c.strRightToLeft, "0");
    EXPECT_EQ(c.strMstDb, folder.file("M1.sdb"));
    EXPECT_EQ(c.strYrDb, folder.file("T12.sdb"));
    EXPECT_EQ(c.strDefDb, folder.file("VXDATSet1.mdb"));
    EXPECT_EQ(panel("StatusPanel1"), "Alpha Traders (1)");
    EXPECT_EQ(panel("StatusPanel2"), "01/Apr/2011 - 31/Mar/2012");

    const struct {
        const char* connection;
        const char* file;
    } expected[] = {
        {db::cnMst, "M1.sdb"},      {db::cnYear, "T12.sdb"},     {db::cnSet, "X1.sdb"},
        {db::cnSec, "S1.sdb"},      {db::cnCnt, "CNTDat1.mdb"},  {db::cnWork, "DataWork.mdb"},
        {db::cnFrmt, "F1.sdb"},     {db::cnCD, "C1.sdb"},        {db::cnChg, "Changes.mdb"},
        {db::cnSys, "VXSYSDB.MDB"}, {db::cnDef, "VXDATSet1.mdb"}};
    for (const auto& e : expected) {
        EXPECT_TRUE(db::isOpen(e.connection)) << e.connection;
        EXPECT_EQ(db::filePath(e.connection), folder.file(e.file)) << e.connection;
    }

    core::SharedLists& l = core::lists();
    // Upper-cased, ordered by the stored name without regard to case.
    EXPECT_EQ(listColumn(l.rsPrd, "PrdName"), QStringList({" SOAP BAR ", "AGARBATTI", "BISCUIT"}));
    // Trimmed text in the untrimmed order: the stored name " soap bar " begins with a space, which
    // sorts before letters, so it stays ahead of AGARBATTI.
    EXPECT_EQ(listColumn(l.rsPrdTrim, "PrdName"),
              QStringList({"SOAP BAR", "AGARBATTI", "BISCUIT"}));
    EXPECT_EQ(listColumn(l.rsPrd2, "PrdCode"), QStringList({"SB1", "AG1", "BI1"}));
    // SetUp added no Cash account and no NOS unit; the company's files already come with them.
    EXPECT_EQ(listColumn(l.rsAct, "ActName"), QStringList({"Cash", "Ramesh Kirana"}));
    // Compares addresses: both names refer to one recordset, so moving one moves the other.
    EXPECT_EQ(&l.rsAct2, &l.rsAct);
    EXPECT_EQ(listColumn(l.rsUnit, "UnitSName"), QStringList({"DOZ", "NOS"}));

    // The selection closed itself; the settings rows now name the company.
    EXPECT_EQ(screen(), nullptr);
    // Counts rows that bear another company's id; after the selection there must be none.
    EXPECT_EQ(CompanyFixture::scalar(CompanyFixture::companyFile("X", alpha),
                                     "Select count(*) from FormDef1 where NewId <> 1")
                  .toInt(),
              0);
}

TEST_F(Selection, SecondSelectionReplacesCompanyYearConnectionsAndLists) {
    BoxRecorder boxes;
    select(alphaFirst);
    reopen();
    // Alpha has a location row, so its selection raised no box. The answer is queued only now, for
    // the one box Beta brings.
    EXPECT_TRUE(boxes.boxes().isEmpty());
    boxes.answer(platform::vbOK);
    select(betaYear);

    // Beta has no location row: told once, at the year's selection.
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].prompt, kLocationAtSelection);
    for (const auto& box : boxes.boxes()) {
        EXPECT_EQ(box.title, "Information message");
        EXPECT_EQ(platform::iconOf(box.style), platform::vbInformation);
    }

    const core::WorkingContext& c = core::ctx();
    EXPECT_EQ(c.strIdCond, "NewId = 2 And OldId = 3 And SttsId = '1'");
    EXPECT_EQ(c.strCompName, "Beta Stores");
    EXPECT_EQ(c.strCompAdd1, "");
    EXPECT_EQ(c.intLocId, 0);
    EXPECT_EQ(c.blnNegStkVal, 0);  // option string shorter than 50
    EXPECT_EQ(c.intCommonWin, 0);
    // Beta's settings have no font row: the previous company's font stays.
    EXPECT_EQ(c.strFontName, "Lohit Devanagari");
    EXPECT_EQ(panel("StatusPanel1"), "Beta Stores (2)");
    const struct {
        const char* connection;
        const char* file;
    } expected[] = {{db::cnMst, "M2.sdb"}, {db::cnYear, "T23.sdb"}, {db::cnSet, "X2.sdb"},
                    {db::cnSec, "S2.sdb"}, {db::cnFrmt, "F2.sdb"},  {db::cnCD, "C2.sdb"}};
    for (const auto& e : expected)
        EXPECT_EQ(db::filePath(e.connection), folder.file(e.file)) << e.connection;
    // Replaced, not appended: Alpha's three products must be gone.
    EXPECT_EQ(listColumn(core::lists().rsPrd, "PrdName"), QStringList({"NOTEBOOK"}));
    EXPECT_EQ(listColumn(core::lists().rsAct, "ActName"), QStringList({"Cash", "Suresh Books"}));
}

// Three ways to press OK without a year: nothing current, a company current, and a year whose
// branch was then collapsed. After all three the context is still empty and the screen still open.
TEST_F(Selection, OkWithoutAYearAsksForOne) {
    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK).answer(platform::vbOK);
    pressOk();  // nothing chosen
    tree()->setCurrentItem(node("N1"));
    pressOk();  // a company
    QTreeWidgetItem* company = node("N1");
    tree()->expandItem(company);
    tree()->setCurrentItem(node("O1"));
    tree()->collapseItem(company);  // the remembered key is now the company's
    pressOk();

    ASSERT_EQ(boxes.boxes().size(), 3);
    for (const auto& box : boxes.boxes()) {
        EXPECT_EQ(box.prompt, kSelectYear);
        EXPECT_EQ(box.title, "Validation Message");
        EXPECT_EQ(platform::iconOf(box.style), platform::vbInformation);
    }
    EXPECT_EQ(core::ctx().intNewId, 0);
    EXPECT_NE(screen(), nullptr);  // still open
}

TEST_F(Selection, CompanyWithoutYearsIsALeafAndCannotBeChosen) {
    // The open screen has to go first: ShowForm would return it as it is, with a tree read before
    // Gamma was added.
    screen()->findChild<QPushButton*>("cmdCancel")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const qint16 gamma = companies.addCompany("Gamma Mart");
    reopen();
    QTreeWidgetItem* company = node("N" + QString::number(gamma));
    ASSERT_NE(company, nullptr);
    EXPECT_EQ(company->childCount(), 0);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    click(company);
    pressOk();
    EXPECT_EQ(boxes.last().prompt, kSelectYear);
}

// The tree was read before the row is deleted, so Beta's year can still be clicked. The selection
// must then notice that the company is gone, leave both ids at 0 and leave cnMst closed.
TEST_F(Selection, CompanyRemovedMeanwhileStopsWithBothIdsZero) {
    CompanyFixture::exec(CompanyFixture::systemFile(), "Delete from NewMst where NewId = ?",
                         {beta});
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    select(betaYear);
    EXPECT_EQ(boxes.last().prompt, "Some critical error occured while opening the company.");
    EXPECT_EQ(boxes.last().title, "Critical message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbCritical);
    EXPECT_EQ(core::ctx().intNewId, 0);
    EXPECT_EQ(core::ctx().intOldId, 0);
    EXPECT_FALSE(db::isOpen(db::cnMst));
    EXPECT_NE(screen(), nullptr);
}

TEST_F(Selection, FileThatCannotBeOpenedIsReportedOnceAndLeftClosed) {
    // One file of the set is gone. The failure must not stop the rest: cnMst and cnChg are open
    // afterwards, and the product list holds its three rows.
    ASSERT_TRUE(QFile::remove(folder.file("C1.sdb")));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    select(alphaFirst);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.contains("C1.sdb"));
    EXPECT_EQ(boxes.last().title, "Critical message");
    EXPECT_FALSE(db::isOpen(db::cnCD));
    EXPECT_TRUE(db::isOpen(db::cnMst));
    EXPECT_TRUE(db::isOpen(db::cnChg));
    EXPECT_EQ(core::lists().rsPrd.recordCount(), 3);
}

TEST_F(Selection, CancelClosesAndChangesNothing) {
    BoxRecorder noBoxes;
    // A year is current, so OK would succeed here; Cancel must leave ids and connections as they
    // were before any selection.
    tree()->setCurrentItem(node("O1"));
    screen()->findChild<QPushButton*>("cmdCancel")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(core::ctx().intNewId, 0);
    EXPECT_FALSE(db::isOpen(db::cnMst));
}

TEST_F(Selection, ShowingTheScreenAgainRaisesTheOpenOne) {
    frmSelAccRtl* first = screen();
    EXPECT_EQ(window->ShowForm<frmSelAccRtl>(), first);
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 1);
}

// Serials go by the order of first selection, not by date: the later year is picked first and gets
// 01, the earlier one 02. Picking the later year again leaves its 01, and Beta counts from 01 on
// its own.
TEST_F(Selection, EachYearIsNumberedOnceWithinItsCompany) {
    BoxRecorder boxes;
    select(alphaSecond);
    reopen();
    select(alphaFirst);
    reopen();
    select(alphaSecond);
    reopen();
    boxes.answer(platform::vbOK);  // the location not registered
    select(betaYear);
    auto res = [](qint16 oldId) {
        // Read from the database file, not from the context, so the serial must have been saved.
        return CompanyFixture::scalar(CompanyFixture::systemFile(),
                                      "Select OldRes1 from OldMst where OldId = ?", {oldId})
            .toString();
    };
    EXPECT_EQ(res(alphaSecond), "01");
    EXPECT_EQ(res(alphaFirst), "02");
    EXPECT_EQ(res(betaYear), "01");
}

// The serial rule on prepared option strings of a company's years.
TEST(YearSerial, NextSerialFollowsTheHighestOfTheCompany) {
    // A new value is the first character of the own string, or 0 if it is empty, followed by one
    // more than the highest serial of the company. Others 02 and own 5 give 5 and 3, thus 53;
    // others 09 and an empty own give 0 and 10, thus 010. Own 00 counts as not yet numbered, while
    // 07x already carries a 7 after its first character and is kept.
    const struct {
        QVariant others;  // OldRes1 of an earlier year of the company
        QVariant own;     // OldRes1 of the selected year
        QString expected;
    } cases[] = {
        {QVariant(), QString(""), "01"},         // first year of a company: Null elsewhere
        {QString("03"), QString("00"), "04"},    // made by the next-year routine
        {QString("09"), QString(""), "010"},     // tenth year: character 2 reads 1
        {QString("02"), QString("5"), "53"},     // a first character other than 0 stays
        {QString("02"), QString("07x"), "07x"},  // numbered already
    };
    for (const auto& t : cases) {
        // A new folder per case keeps the highest serial confined to the two years added here.
        ProgramFolder folder;
        CompanyFixture companies;
        const qint16 company = companies.addCompany("Alpha");
        companies.addYear(company, QDate(2009, 4, 1), QDate(2010, 3, 31), t.others);
        const qint16 year =
            companies.addYear(company, QDate(2010, 4, 1), QDate(2011, 3, 31), t.own);
        login::InitGlobals();
        // No selection runs here, so the system connection and both ids that SetYearSerial works
        // from are set by hand.
        ASSERT_TRUE(db::open(db::cnSys, core::ctx().strSysDb));
        core::ctx().intNewId = company;
        core::ctx().intOldId = year;
        login::SetYearSerial();
        EXPECT_EQ(CompanyFixture::scalar(CompanyFixture::systemFile(),
                                         "Select OldRes1 from OldMst where OldId = ?", {year})
                      .toString(),
                  t.expected)
            << t.own.toString().toStdString();
    }
}

TEST(PadNewRes1, FillsPositionsUpTo14WithZeros) {
    const QString long14 = "12345678912345";
    const QString long20 = "12345678912345678912";
    const QString tooLong = "1" + QString(59, QLatin1Char('9'));
    // Short, empty and Null values end up 14 long: 12 gets twelve zeros, 1020 gets ten. The values
    // of 14 and 20 digits, which hold no 0, stay. The last two rows are both 60 long: the one with
    // no 0 comes back unchanged, while the one with a 0 at position 2 comes back cut to 50, which
    // is 10 and 48 nines.
    const struct {
        QVariant stored;
        QString expected;
    } cases[] = {
        {QString("12"), "12" + QString(12, QLatin1Char('0'))},
        {QString("1020"), "102" + QString(11, QLatin1Char('0'))},
        {QVariant(), QString(14, QLatin1Char('0'))},
        {QString(""), QString(14, QLatin1Char('0'))},
        {long14, long14},
        {long20, long20},
        {QString("1") + QString(59, QLatin1Char('9')), tooLong},
        {QString("10") + QString(58, QLatin1Char('9')), "10" + QString(48, QLatin1Char('9'))},
    };
    for (const auto& t : cases) {
        ProgramFolder folder;
        CompanyFixture companies;
        const qint16 company = companies.addCompany("Alpha", t.stored);
        login::InitGlobals();
        ASSERT_TRUE(db::open(db::cnSys, core::ctx().strSysDb));
        core::ctx().intNewId = company;
        // True is expected for the rows left unchanged as well.
        EXPECT_TRUE(login::PadNewRes1());
        EXPECT_EQ(CompanyFixture::scalar(CompanyFixture::systemFile(),
                                         "Select NewRes1 from NewMst where NewId = ?", {company})
                      .toString(),
                  t.expected)
            << t.stored.toString().toStdString();
    }
}

// The selection's own module, without the window.
TEST_F(Selection, ModuleListsTheTreeAndOpensAYearWithoutTheWindow) {
    const auto tree = login::ReadCompanyTree();
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->size(), 2);
    EXPECT_EQ((*tree)[0].name, "Alpha Traders");
    ASSERT_EQ((*tree)[0].years.size(), 2);
    EXPECT_EQ((*tree)[0].years[1].oldId, alphaSecond);
    EXPECT_EQ((*tree)[0].years[1].from, QDate(2011, 4, 1));

    BoxRecorder boxes;
    boxes.answer(platform::vbOK);  // Beta has no location of its own
    ASSERT_TRUE(login::OpenSelectedYear(beta, betaYear));
    EXPECT_EQ(boxes.last().prompt, "Your location is not yet registered on web server!");
    const core::WorkingContext& c = core::ctx();
    EXPECT_EQ(c.intNewId, beta);
    EXPECT_EQ(c.dtYrEnd, QDate(2012, 3, 31));
    EXPECT_EQ(c.strCompName, "Beta Stores");
    EXPECT_EQ(db::filePath(db::cnYear), folder.file("T23.sdb"));
    EXPECT_EQ(listColumn(core::lists().rsAct, "ActName"), QStringList({"Cash", "Suresh Books"}));

    boxes.answer(platform::vbOK);
    // No company 9 exists. The failed call also clears the ids of Beta, opened just before; c
    // refers to the live context and so shows the zeros.
    EXPECT_FALSE(login::OpenSelectedYear(9, 9));
    EXPECT_EQ(boxes.last().prompt, "Some critical error occured while opening the company.");
    EXPECT_EQ(c.intNewId, 0);
    EXPECT_EQ(c.intOldId, 0);
}

TEST_F(Selection, EnterOnTheFocusedOkSelectsAsAClickDoes) {
    BoxRecorder noBoxes;
    QTreeWidgetItem* year = node("O" + QString::number(alphaFirst));
    click(year);
    auto* ok = screen()->findChild<QPushButton*>("cmdOk");
    // Keyboard focus needs an active window, and activation may arrive as an event, so events are
    // processed before setFocus. Otherwise focusWidget() could be null and the assertion would
    // stop the test.
    window->activateWindow();
    QApplication::processEvents();
    ok->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), ok);
    // Return goes to the button itself, so this covers its key handling, where the other tests
    // call click().
    QTest::keyClick(ok, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(core::ctx().intOldId, alphaFirst);
    EXPECT_EQ(screen(), nullptr);
}
