/*
 * Drives the product explorer as its user would: a node is chosen by its key, a button, key or
 * menu entry is used, and the test reads the controls, the message boxes and the rows left in the
 * databases. The Explorer fixture seeds a small catalogue and answers the password prompt;
 * ProductDelete and Moves build on it and open the window at the end of their own preparation or
 * just before hooking the menu. The tree is filled when the window opens, so rows added later
 * appear only after it is filled again. Responders replace the dialogs and are shared by the whole
 * program, so TearDown clears them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "catalogue_fixture.h"
#include "core/clock.h"
#include "core/ui/screen_registry.h"
#include "login/edit_delete_password.h"
#include "login/frmEdtDelPass.h"
#include "masters/products/FrmProductMaster.h"
#include "masters/products/register_screens.h"
#include "masters/products/search/frmSrchPrd.h"
#include "platform/files.h"
#include "support/box_recorder.h"

namespace {

namespace db = platform::db;
using products::FrmProductMaster;
using products::NodeKind;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;

// The catalogue: GARMENTS (SHIRTS: SHIRT, T-SHIRT; TROUSERS: JEANS) and TOYS
// without sub groups.
class Explorer : public products_testing::CatalogueTest {
  protected:
    // SHIRT is the only product given the unit here, and the unit's row follows below. The stock
    // line needs both to end in "PCS".
    void SetUp() override {
        CatalogueTest::SetUp();
        addMain(1, "GARMENTS", "01");
        addMain(2, "TOYS", "02");
        addSub(10, 1, "SHIRTS", "0101");
        addSub(11, 1, "TROUSERS", "0102");
        addProduct(100, 10, "SHIRT", "0101001", kUnit);
        addProduct(101, 10, "T-SHIRT", "0101002");
        addProduct(102, 11, "JEANS", "0102001");
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into UnitMst (UnitId, UnitName, UnitSName) "
                             "values (?, 'PIECES', 'PCS')",
                             {kUnit}));
        // No edit/delete password: OK with nothing typed passes.
        login::frmEdtDelPass::setResponder([this](login::frmEdtDelPass& prompt) {
            // The count lets a test tell that the prompt really came up, and how often.
            ++passwordAsked;
            prompt.txtPassword->setText("right");
            prompt.cmdOK->click();
        });
    }
    // The responders hold a pointer to this fixture or to its members, so they must be gone before
    // the fixture is. A responder left behind would also answer the dialogs of the next test.
    void TearDown() override {
        login::frmEdtDelPass::setResponder({});
        FrmProductMaster::setMenuResponder({});
        products::search::frmSrchPrd::setResponder({});
        core::SetTodayForTests({});
        CatalogueTest::TearDown();
    }
    // The screens have to be registered before the registry can find this one. Its factory returns
    // a plain widget, which is cast to the explorer type and owned by the caller from then on.
    std::unique_ptr<FrmProductMaster> open() {
        products::RegisterScreens();
        return std::unique_ptr<FrmProductMaster>(
            static_cast<FrmProductMaster*>(core::FindScreen("FrmProductMaster")->factory({})));
    }
    // Keys stand in single quotes, as in 'G1', 'S10' and 'P100', while the root's key is a bare G.
    // The handler is called directly instead of sending a mouse click. A missing key fails the
    // test but leaves only this helper, so the caller's next lines still run.
    static void click(FrmProductMaster& screen, const QString& key) {
        QTreeWidgetItem* node = screen.NodeOf(key);
        ASSERT_NE(node, nullptr) << key.toStdString();
        screen.NodeClick(node);
    }
    // Gives the direct children only, in the order of the tree; deeper levels need a call for each
    // node.
    static QStringList texts(const QTreeWidgetItem* node) {
        QStringList out;
        for (int i = 0; i < node->childCount(); ++i) out << node->child(i)->text(0);
        return out;
    }
    static constexpr qint32 kUnit = 7;
    int passwordAsked = 0;
};

TEST_F(Explorer, TreeShowsTheCatalogueUnderTheRoot) {
    auto screen = open();
    EXPECT_EQ(screen->windowTitle(), "Product Master");
    ASSERT_EQ(screen->TView1->topLevelItemCount(), 1);
    QTreeWidgetItem* root = screen->TView1->topLevelItem(0);
    EXPECT_EQ(root->text(0), "Group");
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(texts(root), QStringList({"GARMENTS", "TOYS"}));
    EXPECT_EQ(texts(root->child(0)), QStringList({"SHIRTS", "TROUSERS"}));
    EXPECT_EQ(texts(root->child(0)->child(0)), QStringList({"SHIRT", "T-SHIRT"}));
    // NodeAt counts from 1, with the root as the first node.
    EXPECT_EQ(screen->NodeAt(1), root);
    // Each branch is filled to its end before the next begins: the root is 1, GARMENTS 2, SHIRTS 3
    // and SHIRT 4. TOYS comes only after everything in GARMENTS.
    EXPECT_EQ(screen->NodeAt(4)->text(0), "SHIRT");  // fill order
    // The key is stored with the tree item itself, quotes included.
    EXPECT_EQ(screen->NodeAt(4)->data(0, Qt::UserRole).toString(), "'P100'");
    EXPECT_EQ(screen->lblMnGr->text(), "Total Main Groups = 2");
    EXPECT_EQ(screen->lblSubGr->text(), "Total Sub Groups = 2");
    EXPECT_EQ(screen->lblPrd->text(), "Total Products = 3");
}

TEST_F(Explorer, CompanyWithoutMainGroupsShowsAnEmptyDisabledTree) {
    // The sub groups and products keep their rows, yet the product total must read 0, since
    // without a main group nothing of them is shown.
    ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdGrpMn"));
    auto screen = open();
    EXPECT_EQ(screen->TView1->topLevelItemCount(), 0);
    EXPECT_FALSE(screen->TView1->isEnabled());
    EXPECT_EQ(screen->lblMnGr->text(), "Total Main Groups = 0");
    EXPECT_EQ(screen->lblPrd->text(), "Total Products = 0");
    // Adding a main group is the one change that makes sense in an empty catalogue; all the others
    // need a node to work on.
    EXPECT_TRUE(screen->CmdMAdd->isEnabled());
    for (QPushButton* b : {screen->CmdMEdit, screen->CmdMDelete, screen->CmdAdd, screen->CmdEdit,
                           screen->CmdDelete, screen->CmdpDelete})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    for (QPushButton* b : {screen->cmdSearch, screen->CmdPrint, screen->CmdClose})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_F(Explorer, ButtonsFollowTheKindOfTheClickedNode) {
    auto screen = open();
    struct Case {
        QString key;
        bool editMain, deleteMain, addSub, editSub, deleteSub, deleteProduct;
        QString nodeVal;
        bool newProduct, editProduct;
    };
    // The cases share one window and run in this order. The root comes last because it leaves
    // strNodeVal as the click before it set it, so the "P" expected there is that of 'P100'.
    const Case cases[] = {
        {"'G1'", true, true, true, false, false, false, "G", false, false},
        {"'S10'", false, false, true, true, true, false, "S", true, false},
        {"'P100'", false, false, true, false, false, true, "P", true, true},
        // the root keeps strNodeVal
        {"G", false, false, false, false, false, false, "P", false, false},
    };
    for (const Case& c : cases) {
        // A click has to set every button anew: the product's case must switch off the edit and
        // delete of the sub group clicked just before it.
        click(*screen, c.key);
        SCOPED_TRACE(c.key.toStdString());
        EXPECT_TRUE(screen->CmdMAdd->isEnabled());
        EXPECT_EQ(screen->CmdMEdit->isEnabled(), c.editMain);
        EXPECT_EQ(screen->CmdMDelete->isEnabled(), c.deleteMain);
        EXPECT_EQ(screen->CmdAdd->isEnabled(), c.addSub);
        EXPECT_EQ(screen->CmdEdit->isEnabled(), c.editSub);
        EXPECT_EQ(screen->CmdDelete->isEnabled(), c.deleteSub);
        EXPECT_EQ(screen->CmdpDelete->isEnabled(), c.deleteProduct);
        EXPECT_EQ(screen->strNodeVal, c.nodeVal);
        EXPECT_EQ(screen->CmdPAdd->isEnabled(), c.newProduct);
        EXPECT_EQ(screen->CmdpEdit->isEnabled(), c.editProduct);
        // Only a product has rates.
        EXPECT_EQ(screen->CmdRate->isEnabled(), c.editProduct);
        EXPECT_TRUE(screen->cmdChngRage->isEnabled());  // whatever node is chosen
        EXPECT_TRUE(screen->cmdClean->isEnabled());
    }
}

TEST_F(Explorer, MainGroupNamedGroupWithALargeIdIsAMainGroup) {
    // The name equals the text of the root node, so the kind must be read from the key and not
    // from the text. The id 40000 does not fit into a signed 16-bit number.
    addMain(40000, "Group", "05");
    auto screen = open();
    click(*screen, "'G40000'");
    EXPECT_EQ(screen->strNodeVal, "G");
    EXPECT_TRUE(screen->CmdMDelete->isEnabled());
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    // The group has no sub groups, so the question comes at once and Yes deletes it.
    screen->CmdMDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure you want to delete?");
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdGrpMn where PrdGrpMnId = 40000"), 0);
}

// These functions need neither a window nor a database, so the table is tested without the
// fixture.
TEST(ExplorerButtons, TableOfTheNodeKinds) {
    using products::ButtonsFor;
    const auto product = ButtonsFor(NodeKind::Product);
    EXPECT_TRUE(product.newProduct && product.editProduct && product.deleteProduct &&
                product.productRate && product.addSub && product.addMain);
    EXPECT_FALSE(product.editMain || product.editSub || product.deleteSub);
    const auto sub = ButtonsFor(NodeKind::SubGroup);
    EXPECT_TRUE(sub.newProduct && sub.editSub && sub.deleteSub && sub.addSub);
    EXPECT_FALSE(sub.editProduct || sub.productRate || sub.editMain);
    const auto root = ButtonsFor(NodeKind::Root);
    EXPECT_TRUE(root.addMain);
    EXPECT_FALSE(root.addSub || root.newProduct || root.editMain);
    // Only the quotes and the number tell a main group from the root: 'G12' is main group 12,
    // while G alone is the root.
    EXPECT_EQ(products::NodeKindOf("'G12'"), NodeKind::MainGroup);
    EXPECT_EQ(products::NodeIdOf("'G12'"), 12);
    EXPECT_EQ(products::NodeKindOf("G"), NodeKind::Root);
    // The id is written out in full and must not turn negative above 32767.
    EXPECT_EQ(products::NodeKey(NodeKind::Product, 40000), "'P40000'");
}

TEST_F(Explorer, EnterOnAProductShowsItsStock) {
    // The date lies inside the financial year, so the stock line shows it unchanged.
    core::SetTodayForTests(QDate(2024, 6, 5));
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Insert into OpStk (OpStkId, NewId, OldId, PrdId, Qty) "
                         "values (1, ?, ?, 100, 12)",
                         {newId, oldId}));
    auto screen = open();
    click(*screen, "'P100'");
    // The stock is shown by the Return key and not by the click, so the node is chosen first and
    // the key then sent to the tree.
    QTest::keyClick(screen->TView1, Qt::Key_Return);
    EXPECT_EQ(screen->LblPrdStk->text(), " AS On Date: 05-Jun-2024   Stock of 'SHIRT' : 12.00 PCS");
    // A day after the year shows the year's last date; no unit ends in a blank.
    core::SetTodayForTests(QDate(2025, 5, 1));
    // With unit 0 no unit name is found. The text then ends right after the blank that would have
    // stood before it.
    ASSERT_TRUE(db::exec(db::cnMst, "Update PrdMst set PrdUnit1Id = 0 where PrdId = 101"));
    click(*screen, "'P101'");
    QTest::keyClick(screen->TView1, Qt::Key_Return);
    EXPECT_EQ(screen->LblPrdStk->text(), " AS On Date: 31-Mar-2025   Stock of 'T-SHIRT' : 0.00 ");
    // Another key clears the line, so the stock of one product is not left standing while the user
    // moves on.
    QTest::keyClick(screen->TView1, Qt::Key_A);
    EXPECT_EQ(screen->LblPrdStk->text(), "");
}

TEST_F(Explorer, GroupsThatStillHoldSomethingAreNotDeleted) {
    auto screen = open();
    BoxRecorder boxes;
    // Two refusals are expected, one for each click below, and each needs its own OK.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    click(*screen, "'G1'");
    screen->CmdMDelete->click();
    click(*screen, "'S10'");
    screen->CmdDelete->click();
    // Exactly two boxes means that neither delete went on to ask for confirmation: GARMENTS still
    // has sub groups and SHIRTS still has products.
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes()[0].prompt,
              " There are some Sub Group under these Group, therefore it can't be delete");
    EXPECT_EQ(boxes.boxes()[0].title, "Message");
    EXPECT_EQ(boxes.boxes()[0].style, platform::vbCritical);
    EXPECT_EQ(boxes.boxes()[1].prompt,
              " There are some Product under these Group, therefore it can't be delete");
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdGrpMn"), 2);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdGrpMst"), 2);
}

TEST_F(Explorer, EmptyGroupsAreDeletedAfterConfirmation) {
    // Without JEANS the sub group TROUSERS is empty and may be deleted; SHIRTS keeps its two
    // products.
    ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdMst where PrdGrpId = 11"));
    auto screen = open();
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbNo);
        click(*screen, "'S11'");
        screen->CmdDelete->click();
        EXPECT_EQ(boxes.last().prompt, "Are you sure you want to delete?");
        EXPECT_EQ(boxes.last().title, "Confirmation message");
        // The second button, No, is the default, so pressing Enter by habit deletes nothing.
        EXPECT_EQ(boxes.last().style,
                  platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
    }
    BoxRecorder boxes;
    // The first Yes is for TROUSERS and the second for TOYS further down.
    boxes.answer(platform::vbYes).answer(platform::vbYes);
    // No node is clicked again here: after the answer No, the sub group must still be chosen and
    // the button still enabled.
    screen->CmdDelete->click();
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdGrpMst where PrdGrpId = 11"), 0);
    // Its main group becomes the current node.
    EXPECT_EQ(screen->TView1->currentItem()->text(0), "GARMENTS");
    // The buttons follow the new current node as though it had been clicked, so deleting a main
    // group is now offered.
    EXPECT_EQ(screen->strNodeVal, "G");
    EXPECT_TRUE(screen->CmdMDelete->isEnabled());
    click(*screen, "'G2'");
    screen->CmdMDelete->click();
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdGrpMn"), 1);
    // No group is chosen after a main group has gone, so strNodeVal is empty rather than still
    // "G".
    EXPECT_EQ(screen->strNodeVal, "");
    EXPECT_EQ(screen->lblMnGr->text(), "Total Main Groups = 1");
}

TEST_F(Explorer, NodeOfAnotherKindIsNotActedOn) {
    // The buttons follow the last click, while the current item can move without one. Each delete
    // therefore has to look at the kind of the current item before it acts.
    auto screen = open();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    click(*screen, "'G1'");
    screen->TView1->setCurrentItem(screen->NodeOf("'S10'"));  // moved by a key
    // The button is still enabled for GARMENTS although SHIRTS is now current, and the delete must
    // refuse.
    screen->CmdMDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Select MainGroupItem First");
    click(*screen, "G");
    screen->CmdMAdd->setEnabled(true);
    // The click on the root has disabled this button, and click() on a disabled button does
    // nothing, so it is enabled by hand to reach the check behind it.
    screen->CmdDelete->setEnabled(true);
    screen->CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Select SubGroupItem First");
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdGrpMst"), 2);
}

// ---- Product delete ------------------------------------------------------------

class ProductDelete : public Explorer {
  protected:
    // Every table that holds rows of a product gets one for SHIRT, so that a delete which forgets
    // a table is noticed. Rate row 2 belongs to the group through DefType '2' and row 3 to
    // T-SHIRT; both must outlast SHIRT.
    void SetUp() override {
        Explorer::SetUp();
        // The product's companions, its part-1 entry (shared with no one) and
        // a part-1 entry that JEANS shares with T-SHIRT.
        for (const char* sql : {
                 "Insert into PrdMst1 (PrdId1, NewId, PrdName1) values (1, 1, 'SHIRT')",
                 "Insert into PrdMst1 (PrdId1, NewId, PrdName1) values (2, 1, 'DENIM')",
                 "Update PrdMst set PrdId1 = 1 where PrdId = 100",
                 "Update PrdMst set PrdId1 = 2 where PrdId in (101, 102)",
                 "Insert into PrdDetFld (PrdDetFldId, PrdId, PrdFldId, PrdFldVal) values (1, 100, "
                 "6, '')",
                 "Insert into PrdSource (PrdSourceId, PrdId, ActId) values (1, 100, 40)",
                 "Insert into PrdMstOL (PrdMstOLID, PrdId, PrdName) values (1, 100, 'x')",
                 "Insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType) values (1, 1, 100, "
                 "'1')",
                 "Insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, DefType) values (2, "
                 "1, 100, '1', '2')",
                 "Insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType) values (3, 1, 101, "
                 "'1')",
             })
            ASSERT_TRUE(db::exec(db::cnMst, sql)) << sql;
        // The bar codes are in a database of their own, so a delete has to work on two
        // connections.
        ASSERT_TRUE(db::exec(db::cnCD,
                             "Insert into CDMst (CDId, NewId, PrdId, RetlCode) values (1, ?, 100, "
                             "'A1'), (2, ?, 101, 'A2')",
                             {newId, newId}));
        // The company's edit/delete password, which the prompt is answered with.
        bool found = false;
        // The password has to be the same text that the responder in Explorer::SetUp types, or
        // every delete here would be refused.
        ASSERT_TRUE(login::SetEditDeletePassword(newId, "right", &found));
        // The window is opened last so that its tree is filled from the finished data.
        screen = open();
    }
    // Deletes SHIRT, answering the confirmation with Yes when it is asked.
    BoxRecorder& deleteShirt(BoxRecorder& boxes) {
        // The answers must be queued in the recorder before this is called, since the boxes open
        // during the click. The reference returned is the recorder that was passed in.
        click(*screen, "'P100'");
        screen->CmdpDelete->click();
        return boxes;
    }
    // Adds up what is left of SHIRT in both databases. Counts are never negative, so a sum of 0
    // means that each one is 0. The group's rate row is left out by its DefType, as it has to
    // stay.
    qint64 shirtRows() {
        return count(db::cnMst, "Select count(*) from PrdMst where PrdId = 100") +
               count(db::cnMst, "Select count(*) from PrdDetFld where PrdId = 100") +
               count(db::cnMst, "Select count(*) from PrdSource where PrdId = 100") +
               count(db::cnMst, "Select count(*) from PrdMstOL where PrdId = 100") +
               count(db::cnMst,
                     "Select count(*) from PrtyWRate where PrdId = 100 and DefType = '1'") +
               count(db::cnMst, "Select count(*) from PrdMst1 where PrdId1 = 1") +
               count(db::cnCD, "Select count(*) from CDMst where PrdId = 100");
    }
    std::unique_ptr<FrmProductMaster> screen;
};

TEST_F(ProductDelete, FreeProductGoesWithItsOwnRowsOnly) {
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    deleteShirt(boxes);
    // The password is asked once, even though the delete touches several tables.
    EXPECT_EQ(passwordAsked, 1);
    EXPECT_EQ(boxes.last().prompt, "Are you sure you want to delete?");
    EXPECT_EQ(shirtRows(), 0);
    // The group's rate row, the others' rows and the shared entry stay.
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrtyWRate"), 2);
    // Entry 2 is the one T-SHIRT and JEANS share. SHIRT never named it.
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst1 where PrdId1 = 2"), 1);
    EXPECT_EQ(count(db::cnCD, "Select count(*) from CDMst"), 1);
    EXPECT_EQ(screen->lblPrd->text(), "Total Products = 2");
    // The sub group of the deleted product becomes the current node, and strNodeVal follows it.
    EXPECT_EQ(screen->TView1->currentItem()->text(0), "SHIRTS");
    EXPECT_EQ(screen->strNodeVal, "S");
}

TEST_F(ProductDelete, SharedPartEntryStays) {
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    // T-SHIRT goes, but JEANS still names part-1 entry 2, so the entry has to stay.
    click(*screen, "'P101'");
    screen->CmdpDelete->click();
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst where PrdId = 101"), 0);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst1 where PrdId1 = 2"), 1);
}

TEST_F(ProductDelete, AnsweringNoOrAWrongPasswordKeepsIt) {
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbNo);
        deleteShirt(boxes);
    }
    // Replaces the fixture's responder with one that closes the prompt without OK. TearDown
    // removes it in the same way.
    login::frmEdtDelPass::setResponder([](login::frmEdtDelPass& prompt) { prompt.reject(); });
    {
        BoxRecorder boxes;
        // Only one answer is needed, because the refusal comes before the question whether to
        // delete.
        boxes.answer(platform::vbOK);
        deleteShirt(boxes);
        EXPECT_EQ(boxes.last().prompt, "Sorry your passward for Edit / Delete is not correct!");
    }
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst where PrdId = 100"), 1);
}

TEST_F(ProductDelete, LinesOfAYearRefuseWithTheCountAndTheYear) {
    // Two lines of one product in different documents count as 2 in the message, whatever their
    // quantities.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Insert into SPDet (SPDetId, SPId, PrdId, Qty) values (1, 1, "
                         "100, 1), (2, 2, 100, 3)"));
    BoxRecorder boxes;
    // The refusal is a single box with OK, so no Yes is queued; the delete is never confirmed.
    boxes.answer(platform::vbOK);
    deleteShirt(boxes);
    EXPECT_EQ(boxes.last().prompt,
              "There are 2 transactions of this product in finanacial year 01-04-2024 to "
              "31-03-2025, therefore it can not be deleted.");
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_EQ(boxes.last().style, platform::vbCritical);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst where PrdId = 100"), 1);
}

TEST_F(ProductDelete, StockRowsOfAnyKindRefuse) {
    // One script for each kind of row that blocks a delete. The lines in SF2 and Book2 carry no
    // company or year themselves and so need a parent in SF1 or Book1. The opening stock has
    // quantity 0 to show that the row alone counts, not its amount.
    const QStringList rows = {
        "Insert into SF1 (SF1Id, NewId, OldId) values (1, %1, %2);"
        "Insert into SF2 (SF2Id, SF1Id, PrdId) values (1, 1, 100)",
        "Insert into OpStk (OpStkId, NewId, OldId, PrdId, Qty) values (1, %1, %2, 100, 0)",
        "Insert into PrdEnt (PrdEntId, PrdId) values (1, 100)",
        "Insert into Book1 (Book1Id, NewId, OldId) values (1, %1, %2);"
        "Insert into Book2 (Book1Id, PrdId) values (1, 100)",
        "Insert into PhysStk (PhysStkId, NewId, OldId, PrdId) values (1, %1, %2, 100)",
    };
    for (const QString& row : rows) {
        SCOPED_TRACE(row.toStdString());
        QString script = row;
        // The scripts are run without bound values, so the company and year numbers are put into
        // the text. A script without markers stays as it is.
        script.replace("%1", QString::number(newId)).replace("%2", QString::number(oldId));
        ASSERT_TRUE(db::execScript(db::cnYear, script));
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        deleteShirt(boxes);
        EXPECT_EQ(boxes.last().prompt,
                  "There are some transactions for this product, therefore it can not be deleted.");
        // All seven tables are emptied after each round, so the next refusal can come only from
        // the next script's own rows.
        for (const char* table : {"SF1", "SF2", "OpStk", "PrdEnt", "Book1", "Book2", "PhysStk"})
            ASSERT_TRUE(db::exec(db::cnYear, QStringLiteral("Delete from ") + table));
    }
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst where PrdId = 100"), 1);
}

TEST_F(ProductDelete, MissingYearFileRefuses) {
    companies.addYear(newId, QDate(2025, 4, 1), QDate(2026, 3, 31));
    // The name is taken from the fixture's path because the message shows the file name alone. The
    // year just added has the number after oldId.
    const QString dbName = QFileInfo(CompanyFixture::yearFile(newId, oldId + 1)).fileName();
    // A year whose file is missing cannot be searched for uses of the product, so the delete must
    // refuse instead of treating that year as empty.
    ASSERT_TRUE(QFile::remove(platform::files::inProgramFolder(dbName)));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    deleteShirt(boxes);
    EXPECT_EQ(boxes.last().prompt, "File " + dbName + " not found");
    EXPECT_EQ(boxes.last().title, "validation Message");
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst where PrdId = 100"), 1);
}

TEST_F(ProductDelete, FailedDeleteRollsBackAndSaysSo) {
    // The trigger breaks the delete at one companion table, after the user has already agreed to
    // it.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Create trigger refuse before delete on PrdMstOL "
                         "begin select raise(abort, 'refused'); end"));
    BoxRecorder boxes;
    // Yes answers the question, and OK closes the error box that follows.
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    deleteShirt(boxes);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Delete) ")) << boxes.last().prompt.toStdString();
    EXPECT_EQ(boxes.last().title, "Informative message");
    // The product, its supplier row and its bar code must all be there, which shows that the
    // rollback covers both databases.
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst where PrdId = 100"), 1);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdSource where PrdId = 100"), 1);
    EXPECT_EQ(count(db::cnCD, "Select count(*) from CDMst where PrdId = 100"), 1);
}

// ---- Moves --------------------------------------------------------------------

class Moves : public Explorer {
  protected:
    void SetUp() override {
        Explorer::SetUp();
        screen = open();
        // The responder takes the place of the opened menu. It notes the text and state of the
        // move entry and then triggers it, so a move is finished when rightClickOn returns. It
        // reads screen, which is why the window is opened first.
        FrmProductMaster::setMenuResponder([this](QMenu& menu) {
            ++menus;
            caption = screen->mnu2->text();
            moveEnabled = screen->mnu2->isEnabled();
            if (trigger && moveEnabled) screen->mnu2->trigger();
            Q_UNUSED(menu);
        });
    }
    // Ticks mark what is to be moved; the selected node is where it goes. The key must belong to a
    // node that is in the tree.
    void tick(const QString& key) { screen->NodeOf(key)->setCheckState(0, Qt::Checked); }
    // The target is chosen first, because the handler for the right button works out the menu from
    // the selected node and the ticks.
    void rightClickOn(const QString& selectedKey) {
        click(*screen, selectedKey);
        screen->TView1_MouseUp(Qt::RightButton);
    }
    std::unique_ptr<FrmProductMaster> screen;
    int menus = 0;
    QString caption;
    bool moveEnabled = false;
    // Set to false by a test that wants to look at the menu without using it.
    bool trigger = true;
};

TEST_F(Moves, TickedSubGroupMovesUnderTheSelectedMainGroup) {
    tick("'S11'");
    rightClickOn("'G2'");
    EXPECT_EQ(caption, "Move Sub Group TROUSERS Under TOYS");
    // Only the parent of the sub group changes, from 1 to 2. JEANS stays in sub group 11 and so
    // comes along without a change to its own row.
    EXPECT_EQ(count(db::cnMst, "Select PrdGrpMnId from PrdGrpMst where PrdGrpId = 11"), 2);
    EXPECT_EQ(count(db::cnMst, "Select PrdGrpId from PrdMst where PrdId = 102"), 11);
    EXPECT_EQ(texts(screen->NodeOf("'G2'")), QStringList({"TROUSERS"}));
    EXPECT_EQ(screen->NodeOf("'S11'")->checkState(0), Qt::Unchecked);  // the rebuild clears ticks
}

TEST_F(Moves, AllProductsOfATickedSubGroupMove) {
    tick("'S10'");
    // A product can be the target too and stands for its sub group: JEANS leads to TROUSERS.
    rightClickOn("'P102'");
    EXPECT_EQ(caption, "Move All Products of SHIRTS Under TROUSERS");
    // JEANS was there already and SHIRT and T-SHIRT join it, which makes three.
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst where PrdGrpId = 11"), 3);
}

TEST_F(Moves, OnlyTickedProductsOfTheFirstTickedOnesSubGroupMove) {
    addSub(12, 2, "DOLLS", "0201");
    // DOLLS was added after the window had been opened, so the tree is filled again before its
    // node can be selected. This also has to come before the ticks, as a rebuild clears them.
    screen->PopTView();
    // T-SHIRT comes before JEANS in the tree, so its sub group SHIRTS decides which ticked
    // products move. SHIRT is in that sub group but has no tick and stays as well.
    tick("'P101'");
    tick("'P102'");  // under another sub group: stays
    rightClickOn("'S12'");
    EXPECT_EQ(caption, "Move Selected Products of SHIRTS Under DOLLS");
    EXPECT_EQ(count(db::cnMst, "Select PrdGrpId from PrdMst where PrdId = 101"), 12);
    EXPECT_EQ(count(db::cnMst, "Select PrdGrpId from PrdMst where PrdId = 100"), 10);
    EXPECT_EQ(count(db::cnMst, "Select PrdGrpId from PrdMst where PrdId = 102"), 11);
}

TEST_F(Moves, MainGroupsCannotMove) {
    tick("'G1'");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    rightClickOn("'G2'");
    EXPECT_EQ(boxes.last().prompt, "Group Cannot be Moved. Please Select Proper Products");
    EXPECT_EQ(boxes.last().title, "Information Message");
    // The refusal comes before any menu is built, so the responder was never called.
    EXPECT_EQ(menus, 0);
}

TEST_F(Moves, NoProperTargetAnswersWhatsThis) {
    tick("'S10'");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // The root is no sub group and holds none of the products directly, so the entry turns into a
    // question that only shows a message.
    rightClickOn("G");
    EXPECT_EQ(caption, "What's This?");
    EXPECT_EQ(boxes.last().prompt, "Please Select Proper Items");
    EXPECT_EQ(boxes.last().title, "Information Message");
    boxes.answer(platform::vbOK);
    // The tick on SHIRTS is still set, because nothing was moved and the tree was not rebuilt.
    // T-SHIRT lies in SHIRTS itself, so moving there would change nothing and is not offered.
    rightClickOn("'P101'");  // its own sub group
    EXPECT_EQ(caption, "What's This?");
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst where PrdGrpId = 10"), 2);
}

TEST_F(Moves, NothingTickedOffersADisabledMoveAndDeselectClears) {
    // The menu is only looked at here, so the entry is left alone.
    trigger = false;
    rightClickOn("'G1'");
    EXPECT_EQ(menus, 1);
    // The menu still opens without a tick, but its move entry is disabled.
    EXPECT_FALSE(moveEnabled);
    tick("'P100'");
    screen->deselect->trigger();
    EXPECT_EQ(screen->NodeOf("'P100'")->checkState(0), Qt::Unchecked);
}

TEST_F(Moves, FailedMoveChangesNothing) {
    // Only the update of product 101 is refused, so the move can fail after SHIRT has already been
    // changed.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Create trigger refuse before update on PrdMst when "
                         "new.PrdId = 101 begin select raise(abort, 'refused'); end"));
    tick("'P100'");
    tick("'P101'");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    rightClickOn("'S11'");
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Mouse Event) "))
        << boxes.last().prompt.toStdString();
    // Both products must still be in SHIRTS: a move is done for all of them or for none.
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst where PrdGrpId = 10"), 2);
}

// ---- Search, print and close -------------------------------------------------------

TEST_F(Explorer, SearchSelectsTheFoundProductsNode) {
    auto screen = open();
    // The responder plays the user of the search dialog: it types the start of a name, searches
    // and accepts the result. JE leads to JEANS.
    products::search::frmSrchPrd::setResponder([](products::search::frmSrchPrd& dialog) {
        dialog.txtPrdName->setText("JE");
        dialog.Search();
        dialog.cmdOk->click();
    });
    screen->cmdSearch->click();
    ASSERT_NE(screen->TView1->currentItem(), nullptr);
    EXPECT_EQ(screen->TView1->currentItem()->text(0), "JEANS");
    // The sub group is opened so that the product found can be seen, and not just selected.
    EXPECT_TRUE(screen->NodeOf("'S11'")->isExpanded());
    EXPECT_EQ(core::ctx().lngSrchPrdId, 102);

    // Cancelling must leave the current node where it is and set the stored id back to 0, so that
    // the 102 of the first search is not taken for a new result.
    products::search::frmSrchPrd::setResponder(
        [](products::search::frmSrchPrd& dialog) { dialog.cmdCancel->click(); });
    screen->TView1->setCurrentItem(screen->NodeOf("'G2'"));
    screen->cmdSearch->click();
    EXPECT_EQ(screen->TView1->currentItem()->text(0), "TOYS");
    EXPECT_EQ(core::ctx().lngSrchPrdId, 0);
}

TEST_F(Explorer, PrintAsksForTheProductListAndCloseAsksFirst) {
    auto screen = open();
    QString opened;
    // The opener only notes the name that was asked for and returns a null widget, so no report
    // screen is built.
    core::SetScreenOpener({[&](const QString& name, const core::ScreenRequest&, bool) {
                               opened = name;
                               return static_cast<QWidget*>(nullptr);
                           },
                           {}});
    screen->CmdPrint->click();
    EXPECT_EQ(opened, "RptPrdMst");
    EXPECT_EQ(core::ctx().intDocId, 2);
    // The opener writes to a local variable of this test and is removed as soon as it has done its
    // work.
    core::SetScreenOpener({});
    // A window that was never shown is not visible in any case, so without this the check after
    // the answer No would fail and the one after Yes would prove nothing.
    screen->show();
    BoxRecorder boxes;
    // The first Close is answered with No and must leave the window open; the second is answered
    // with Yes.
    boxes.answer(platform::vbNo).answer(platform::vbYes);
    screen->CmdClose->click();
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(boxes.last().prompt, "Are you sure to Quit?");
    EXPECT_EQ(boxes.last().title, platform::applicationTitle());
    screen->CmdClose->click();
    EXPECT_FALSE(screen->isVisible());
}

// In the main window Close closes the explorer's child window, leaving no
// empty frame behind.
TEST_F(Explorer, CloseClosesItsChildWindow) {
    QMdiArea area;
    auto screen = open();
    // addSubWindow makes the explorer a child of the new frame, which belongs to the area. The
    // smart pointer has to let go, or the window would be deleted twice.
    QMdiSubWindow* sub = area.addSubWindow(screen.release());
    // The frame must survive its own closing, because its visibility is read afterwards.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    area.show();
    sub->show();
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    // The local pointer is null after release(), so the explorer is reached through its frame.
    static_cast<FrmProductMaster*>(sub->widget())->CmdClose->click();
    EXPECT_FALSE(sub->isVisible());
    // Whether the area drops a closed frame from its list or keeps it hidden makes no difference
    // here, so both count as closed.
    EXPECT_TRUE(area.subWindowList().isEmpty() || !area.subWindowList().first()->isVisible());
}

}  // namespace
