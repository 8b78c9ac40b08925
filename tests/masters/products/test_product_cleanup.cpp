// The clean-up of products that nothing uses, driven through its named
// controls: what Start lists, what Delete removes and the log it writes.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

#include "catalogue_fixture.h"
#include "core/clock.h"
#include "core/ui/screen_registry.h"
#include "masters/products/FrmProductMaster.h"
#include "masters/products/frmPrdClean.h"
#include "masters/products/register_screens.h"
#include "support/box_recorder.h"

namespace {

namespace db = platform::db;
using products::frmPrdClean;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;

// Products: APRON and DUSTER unused, sharing a part-2 entry; BELT used in
// the open year; CAP used only by the opening stock of the other year; and
// E'S SCARF unused, sharing its part-1 entry with BELT.
class Cleanup : public products_testing::CatalogueTest {
  protected:
    // The other year is added first, because its number is needed both to find its file and to
    // fill the opening stock row that keeps CAP in use.
    void SetUp() override {
        CatalogueTest::SetUp();
        core::SetTodayForTests(QDate(2024, 7, 5));
        otherYear = companies.addYear(newId, QDate(2023, 4, 1), QDate(2024, 3, 31));
        addMain(1, "GARMENTS", "01");
        addSub(10, 1, "SHIRTS", "0101");
        addPart(1, 1, "APRON");
        addPart(1, 2, "BELT");
        addPart(1, 3, "DUSTER");
        addPart(1, 4, "CAP");
        addPart(2, 7, "COTTON");
        // The last argument is the part-1 entry. BELT and E'S SCARF both pass 2, so deleting the
        // scarf must leave that entry for BELT.
        addProduct(100, 10, "APRON", "", 1, 1);
        addProduct(101, 10, "BELT", "", 1, 2);
        addProduct(102, 10, "DUSTER", "", 1, 3);
        addProduct(103, 10, "CAP", "", 1, 4);
        addProduct(104, 10, "E'S SCARF", "", 1, 2);
        // APRON and DUSTER get the same part-2 entry, COTTON. It is still needed after the first
        // of them is deleted and free after the second.
        ASSERT_TRUE(db::exec(db::cnMst, "Update PrdMst set PrdId2 = 7 where PrdId in (100, 102)"));
        ASSERT_TRUE(db::exec(db::cnYear, "Insert into SPDet (SPDetId, PrdId) values (1, 101)"));
        // The row goes straight into the other year's file, since db::cnYear is the connection of
        // the open year.
        CompanyFixture::exec(
            CompanyFixture::yearFile(newId, otherYear),
            "Insert into OpStk (OpStkId, NewId, OldId, PrdId) values (1, ?, ?, 103)",
            {newId, otherYear});
        // Companion rows of APRON, and a group's rate row that shares its id.
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrdDetFld (PrdDetFldId, PrdId, PrdFldId, PrdFldVal) "
                             "values (1, 100, 1, 'x')"));
        ASSERT_TRUE(
            db::exec(db::cnMst, "Insert into PrdSource (PrdSourceId, PrdId) values (1, 100)"));
        ASSERT_TRUE(
            db::exec(db::cnMst, "Insert into PrdMstOL (PrdMstOLID, PrdId) values (1, 100)"));
        // Both rate rows carry PrdId 100 and differ only in DefType: '1' is the product's own row
        // and '2' the group's. A delete by PrdId alone would take both.
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrtyWRate (PrtyWRateId, NewId, PrdId, DefType) values "
                             "(1, ?, 100, '1'), (2, ?, 100, '2')",
                             {newId, newId}));
        ASSERT_TRUE(db::exec(
            db::cnCD, "Insert into CDMst (CDId, NewId, PrdId, RetlCode) values (1, ?, 100, 'A1')",
            {newId}));
    }
    void TearDown() override {
        core::SetTodayForTests({});
        CatalogueTest::TearDown();
    }
    // The number n picks the table and its columns together, as arg() replaces every %1: for n = 2
    // the text becomes "Insert into PrdMst2 (PrdId2, NewId, PrdName2)". The values stay bound
    // parameters.
    void addPart(int n, qint32 id, const QString& name) {
        ASSERT_TRUE(db::exec(db::cnMst,
                             QString("Insert into PrdMst%1 (PrdId%1, NewId, PrdName%1) values (?, "
                                     "?, ?)")
                                 .arg(n),
                             {id, newId, name}));
    }
    // The names come back from top to bottom, so a comparison with the result checks the order of
    // the rows as well as their content.
    static QStringList listed(const frmPrdClean& screen) {
        QStringList names;
        for (int i = 0; i < screen.lvwPrd->topLevelItemCount(); ++i)
            names << screen.lvwPrd->topLevelItem(i)->text(0);
        return names;
    }
    // The check state is set directly on every row with this name. A name that is not listed
    // changes nothing and reports nothing, so the tests check the effect afterwards.
    static void tick(frmPrdClean& screen, const QString& name) {
        for (int i = 0; i < screen.lvwPrd->topLevelItemCount(); ++i)
            if (screen.lvwPrd->topLevelItem(i)->text(0) == name)
                screen.lvwPrd->topLevelItem(i)->setCheckState(0, Qt::Checked);
    }
    qint64 logRows() { return count(db::cnChg, "Select count(*) from PrdDel"); }

    qint16 otherYear = 0;
};

// Of the five products BELT drops out through a line of the open year and CAP through the opening
// stock of the other year, which shows that Start looks into both year files.
TEST_F(Cleanup, StartListsOnlyProductsNoYearUses) {
    frmPrdClean screen;
    EXPECT_EQ(screen.windowTitle(), "Products Cleanup");
    EXPECT_EQ(screen.lblTotPrd->text(), "0");
    screen.cmdStart->click();
    EXPECT_EQ(listed(screen), (QStringList{"APRON", "DUSTER", "E'S SCARF"}));
    EXPECT_EQ(screen.lblTotPrd->text(), "3");
    EXPECT_EQ(screen.lblSelPrd->text(), "0");
    // Column 1 holds the product's id and column 3 its part-2 id, here 100 and 7 for APRON in the
    // first row.
    EXPECT_EQ(screen.lvwPrd->topLevelItem(0)->text(1), "100");
    EXPECT_EQ(screen.lvwPrd->topLevelItem(0)->text(3), "7");
    // The second click takes all three ticks away again, so the one tick that follows must bring
    // the count to 1 and not to 4.
    screen.chkSelAll->click();
    EXPECT_EQ(screen.lblSelPrd->text(), "3");
    screen.chkSelAll->click();
    EXPECT_EQ(screen.lblSelPrd->text(), "0");
    tick(screen, "DUSTER");
    EXPECT_EQ(screen.lblSelPrd->text(), "1");
}

TEST_F(Cleanup, DeleteAsksForATickAndForConfirmation) {
    frmPrdClean screen;
    screen.cmdStart->click();
    {
        // The block ends this recorder before the next one is made, so each sees only the boxes of
        // its own click.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen.cmdDelete->click();
        EXPECT_EQ(boxes.last().prompt, "Please select the Product");
        EXPECT_EQ(boxes.last().title, "Information");
        // A single box proves that the run stopped at the missing tick and did not go on to ask
        // for confirmation.
        EXPECT_EQ(boxes.boxes().size(), 1);
    }
    tick(screen, "APRON");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbNo);
        screen.cmdDelete->click();
        EXPECT_EQ(boxes.last().prompt, "Do you want to delete selected Products");
        EXPECT_EQ(boxes.last().title, "Question");
    }
    // After the answer No, both the product and the log must be as they were before the click.
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst where PrdId = 100"), 1);
    EXPECT_EQ(logRows(), 0);
}

TEST_F(Cleanup, DeletedProductsGoWithTheirRowsAndOneLogRowEach) {
    frmPrdClean screen;
    screen.cmdStart->click();
    screen.chkSelAll->click();
    {
        BoxRecorder boxes;
        // Two boxes appear in turn: Yes answers the question and OK closes the closing message,
        // which is therefore the last one recorded.
        boxes.answer(platform::vbYes).answer(platform::vbOK);
        screen.cmdDelete->click();
        EXPECT_EQ(boxes.last().prompt, "Deleted all selected products");
        EXPECT_EQ(boxes.last().title, "Information message");
    }
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst where PrdId in (100, 102, 104)"), 0);
    // The shared part-2 entry went with the second of its products; the
    // part-1 entry that BELT still names stays.
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst2 where PrdId2 = 7"), 0);
    // Entries 1 and 3 were named by APRON and DUSTER alone and go with them.
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst1 where PrdId1 in (1, 3)"), 0);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst1 where PrdId1 = 2"), 1);
    for (const char* table : {"PrdDetFld", "PrdSource", "PrdMstOL"})
        EXPECT_EQ(count(db::cnMst, QString("Select count(*) from %1 where PrdId = 100").arg(table)),
                  0)
            << table;
    // Two rows had PrdId 100. The one that is left must be the group's, which the next check
    // confirms through its DefType.
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrtyWRate where PrdId = 100"), 1);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrtyWRate where DefType = '2'"), 1);
    EXPECT_EQ(count(db::cnCD, "Select count(*) from CDMst where PrdId = 100"), 0);

    QSqlQuery log;
    ASSERT_TRUE(db::select(db::cnChg, "Select * from PrdDel order by PrdDelId", {}, &log));
    QList<QStringList> rows;
    while (log.next()) {
        QStringList row;
        // The values are taken by position from "Select *", so the comparisons below depend on the
        // column order of PrdDel.
        for (int i = 0; i < 10; ++i) row << log.value(i).toString();
        rows << row;
    }
    ASSERT_EQ(rows.size(), 3);
    // The log keeps the names APRON and COTTON although their part entries are deleted by now. The
    // day is written month first: the fixed 5 July 2024 becomes 07-05-2024.
    EXPECT_EQ(rows[0].mid(0, 9),
              (QStringList{"1", "100", "APRON", "APRON", "COTTON", "", "", "", "07-05-2024"}));
    EXPECT_EQ(rows[1].mid(1, 4), (QStringList{"102", "DUSTER", "DUSTER", "COTTON"}));
    // The apostrophe in the name must come through the log's insert unharmed. The part-1 name is
    // BELT's shared entry, and the missing part-2 entry is logged as an empty text.
    EXPECT_EQ(rows[2].mid(1, 4), (QStringList{"104", "E'S SCARF", "BELT", ""}));
    // Only the form of the time is checked, because SetTodayForTests fixes the day and not the
    // hour.
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d$").match(rows[0][9]).hasMatch())
        << rows[0][9].toStdString();
    // A deleted product stays in the list and is marked in red, which is why Delete can be clicked
    // on the same rows once more below.
    EXPECT_EQ(screen.lvwPrd->topLevelItem(0)->foreground(0).color(), QColor(Qt::red));

    // The rows stay ticked; deleting again writes no second log row.
    BoxRecorder again;
    again.answer(platform::vbYes).answer(platform::vbOK);
    screen.cmdDelete->click();
    EXPECT_EQ(logRows(), 3);
}

TEST_F(Cleanup, AProductUsedSinceStartStays) {
    frmPrdClean screen;
    screen.cmdStart->click();
    tick(screen, "APRON");
    // The line is written after Start has listed APRON as unused, and into the year that is not
    // open. Delete must therefore check the use again in each year's file and not rely on the
    // list.
    CompanyFixture::exec(CompanyFixture::yearFile(newId, otherYear),
                         "Insert into SPDet (SPDetId, PrdId) values (9, 100)");
    BoxRecorder boxes;
    // The answers are the same as for a successful delete, so only the counts below show that the
    // product was passed over.
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    screen.cmdDelete->click();
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst where PrdId = 100"), 1);
    EXPECT_EQ(logRows(), 0);
}

TEST_F(Cleanup, TheExplorersCleanUpOpensTheScreen) {
    products::RegisterScreens();
    QWidget* opened = nullptr;
    // The opener builds the screen through the registry and keeps the pointer in a local variable,
    // so the test sees exactly what the button asked for.
    core::SetScreenOpener({[&](const QString& name, const core::ScreenRequest& request, bool) {
                               opened = core::FindScreen(name)->factory(request);
                               return opened;
                           },
                           {}});
    products::FrmProductMaster explorer;
    ASSERT_TRUE(explorer.cmdClean->isEnabled());
    explorer.cmdClean->click();
    // The opener holds references to locals of this test and has to be taken out before they end.
    // This comes before the ASSERT, which would otherwise leave the test with the opener still
    // set.
    core::SetScreenOpener({});
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->objectName(), "frmPrdClean");
    // The screen came from the factory with no smart pointer around it, so the test deletes it.
    delete opened;
}

}  // namespace
