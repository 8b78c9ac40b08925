/*
 * Follows user rights from the main menu's definition to a tree of nodes, from ticks in that tree
 * to stored rows, and from the rows to the items enabled at the next login. The fixture creates a
 * company with the user Ravi, and its helpers work the screen as a user would: show() must come
 * before tick(), since the tree is empty until a user and a family have been chosen and shown, and
 * save() follows the ticks. Expected results are sets of node keys, so a test states exactly which
 * ticks may exist after a cascade and would notice an extra one.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTreeWidget>

#include "core/context.h"
#include "login/UserMngRetl.h"
#include "login/main_menu.h"
#include "login/rights.h"
#include "login/rights_tree.h"
#include "login/user_login.h"
#include "login/user_master.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

using login::UserMngRetl;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
namespace db = platform::db;

namespace {

// Asks the screen for each key the menu definition yields. Keys the screen does not find are
// skipped, so a tree that is not loaded gives an empty set, and a partly checked item does not
// count as ticked.
QSet<QString> CheckedKeys(const UserMngRetl& screen) {
    QSet<QString> keys;
    for (const login::RightsNode& node : login::BuildRightsTree(login::MainMenuItems()))
        if (QTreeWidgetItem* item = screen.FindNode(node.key);
            item && item->checkState(0) == Qt::Checked)
            keys.insert(node.key);
    return keys;
}

// The keys of a node and of everything below it.
QSet<QString> Branch(const UserMngRetl& screen, const QString& key) {
    // The walk goes down the widget's items but must return keys, so each item is matched by
    // pointer against what FindNode gives for every key. The key passed in has to be in the tree,
    // because the walk reads the item's children straight away.
    QSet<QString> keys;
    // A std::function rather than auto, so that the lambda can call itself by name.
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        for (const login::RightsNode& node : login::BuildRightsTree(login::MainMenuItems()))
            if (screen.FindNode(node.key) == item) keys.insert(node.key);
        for (int i = 0; i < item->childCount(); ++i) walk(item->child(i));
    };
    walk(screen.FindNode(key));
    return keys;
}

class RightsEditor : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        companies.addYear(newId, QDate(2010, 4, 1), QDate(2011, 3, 31));
        ASSERT_TRUE(db::open(db::cnSys, CompanyFixture::systemFile()));
        ASSERT_TRUE(db::open(db::cnSec, CompanyFixture::companyFile("S", newId)));
        ASSERT_TRUE(db::open(db::cnDef, folder.file("VXDATSet1.mdb")));
        core::ctx().intNewId = newId;
        login::UserEntry ravi;
        ravi.userName = "Ravi";
        ravi.password = "pw";
        ASSERT_TRUE(login::SaveUser(ravi, newId, &raviId));
    }
    // Chooses Ravi and the family and presses Show.
    void show(UserMngRetl& screen) {
        // findText() gives -1 for a name that is not listed, which clears the choice.
        screen.Combo1->setCurrentIndex(screen.Combo1->findText("Ravi"));
        screen.Combo2->setCurrentIndex(0);
        screen.cmdLoadRights->click();
    }
    void tick(UserMngRetl& screen, const QString& key, bool on = true) {
        QTreeWidgetItem* item = screen.FindNode(key);
        // A failed ASSERT leaves this helper only; the calling test carries on with the tick not
        // made.
        ASSERT_NE(item, nullptr) << key.toStdString();
        // The screen's cascade runs within this call, so a test can compare the ticks right after
        // it.
        item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
    // For saves that must succeed. The refused save in the password test clicks the button itself,
    // because it expects another message.
    void save(UserMngRetl& screen) {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen.CmdSave->click();
        EXPECT_EQ(boxes.last().prompt, "Rights saved.");
        EXPECT_EQ(boxes.last().title, "Information");
    }

    ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    qint16 raviId = 0;
};

// In these cases an ampersand stays only with a blank on both sides. The one in "& x" has a blank
// after it but none before, so it goes, and the blank is kept. Trailing blanks are not trimmed
// either.
TEST(RightsTree, CaptionsLoseTheirAccessKeysButKeepAStandingAmpersand) {
    EXPECT_EQ(login::CleanCaption("&Main  "), "Main  ");
    EXPECT_EQ(login::CleanCaption("P&O Explorer"), "PO Explorer");
    EXPECT_EQ(login::CleanCaption("Stock & Sales"), "Stock & Sales");
    EXPECT_EQ(login::CleanCaption("& x"), " x");
}

TEST(RightsTree, ItemsHangByTheDigitOfTheirNamesInDeclaredOrder) {
    const auto nodes = login::BuildRightsTree(login::MainMenuItems());
    ASSERT_FALSE(nodes.empty());
    EXPECT_EQ(nodes[0].key, "M");
    EXPECT_EQ(nodes[0].text, "MainMenu");
    // Gives the position in the list, which is also what a node's parent field holds, or -1 when
    // the key is absent.
    auto find = [&](const QString& key) {
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].key == key) return static_cast<int>(i);
        return -1;
    };
    EXPECT_EQ(find("mnuLogIn"), -1);  // no level digit: not a right
    EXPECT_EQ(find("mnuExit"), -1);
    const int entries = find("OthEnt0");
    const int sales = find("mnuSalesMod1");
    const int bill = find("mnuSalCntrBill2");
    ASSERT_GE(bill, 0);
    // Position 0 is the root "M". The chain checked here runs from mnuSalCntrBill2 (level 2) to
    // mnuSalesMod1 (level 1) to OthEnt0 (level 0) and then to the root.
    EXPECT_EQ(nodes[entries].parent, 0);
    EXPECT_EQ(nodes[entries].tag, "OthEnt0");
    EXPECT_EQ(nodes[sales].parent, entries);
    EXPECT_EQ(nodes[bill].parent, sales);
    EXPECT_EQ(nodes[bill].tag, "Entries");
    EXPECT_EQ(nodes[bill].text, "Sales Invoice (POS)");
    // Declared order: an item comes after the item it hangs under.
    EXPECT_LT(entries, sales);
    EXPECT_LT(sales, bill);
}

TEST_F(RightsEditor, ShowRefusesWithoutAUserOrFamily) {
    UserMngRetl screen;
    EXPECT_FALSE(screen.CmdSave->isEnabled());
    EXPECT_FALSE(screen.Text1->isEnabled());
    BoxRecorder boxes;
    // Two answers, one for each of the two refused attempts below.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen.cmdLoadRights->click();
    EXPECT_EQ(boxes.last().prompt, "Select User ");
    // With a user chosen, the refusal moves on to the missing section, which shows that the user
    // is checked first.
    screen.Combo1->setCurrentIndex(0);
    screen.cmdLoadRights->click();
    EXPECT_EQ(boxes.last().prompt, "Select Section ");
    // Neither refused attempt may load the tree.
    EXPECT_EQ(screen.TreeView1->topLevelItemCount(), 0);
    EXPECT_EQ(screen.Combo2->itemText(0), login::ReadFamilyCode());
}

TEST_F(RightsEditor, TicksCascadeAsTheTreeSays) {
    UserMngRetl screen;
    show(screen);
    ASSERT_EQ(screen.TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(screen.TreeView1->topLevelItem(0)->text(0), "MainMenu");
    // The password box stays empty after loading, so the stored password is not shown.
    EXPECT_TRUE(screen.Text1->text().isEmpty());
    // Taken after show(), since the branch is read from the loaded tree.
    const QSet<QString> all = Branch(screen, "M");

    tick(screen, "M");
    EXPECT_EQ(CheckedKeys(screen), all);
    tick(screen, "M", false);
    EXPECT_TRUE(CheckedKeys(screen).isEmpty());

    // A level-2 item ticks its way up to the root, not its siblings.
    tick(screen, "mnuSalCntrBill2");
    EXPECT_EQ(CheckedKeys(screen),
              QSet<QString>({"M", "OthEnt0", "mnuSalesMod1", "mnuSalCntrBill2"}));
    // Clearing it leaves the items above ticked.
    tick(screen, "mnuSalCntrBill2", false);
    EXPECT_EQ(CheckedKeys(screen), QSet<QString>({"M", "OthEnt0", "mnuSalesMod1"}));
    // Clearing the root clears whatever is left below it, so the next case starts without ticks.
    tick(screen, "M", false);

    // A submenu of up to five items passes its state on; one of more does not.
    tick(screen, "mnuSalesMod1");
    EXPECT_EQ(CheckedKeys(screen),
              Branch(screen, "mnuSalesMod1") + QSet<QString>({"M", "OthEnt0"}));
    tick(screen, "M", false);
    tick(screen, "mnuPur1");
    EXPECT_EQ(CheckedKeys(screen), QSet<QString>({"M", "OthEnt0", "mnuPur1"}));
    tick(screen, "M", false);

    // A top-level menu ticks and clears its whole branch.
    tick(screen, "OthEnt0");
    EXPECT_EQ(CheckedKeys(screen), Branch(screen, "OthEnt0") + QSet<QString>({"M"}));
    tick(screen, "OthEnt0", false);
    // Clearing passes down the branch but not up, so the root keeps its tick.
    EXPECT_EQ(CheckedKeys(screen), QSet<QString>({"M"}));
}

TEST_F(RightsEditor, SavedTicksAreExactlyWhatTheNextLoginGrants) {
    {
        UserMngRetl screen;
        show(screen);
        tick(screen, "mnuUsrMst1");
        tick(screen, "mnuSalCntrBill2");
        save(screen);
        EXPECT_TRUE(screen.cmdLoadRights->isEnabled());
        EXPECT_FALSE(screen.CmdSave->isEnabled());
    }
    // mnuSalesMod1 was not ticked by hand; ticking the bill below it did that. The ticked menus
    // whose names end in 0 are missing here because such names are not controlled by rights.
    const QSet<QString> ticked = {"mnuUsrMst1", "mnuSalesMod1", "mnuSalCntrBill2"};
    QMainWindow window;
    login::BuildMainMenu(&window, [](const login::MenuItem&) {});
    // As in the finished program, where every item's screen exists.
    for (QAction* action : window.findChildren<QAction*>()) action->setProperty("unbuilt", false);
    login::ApplyUserRights(raviId, login::ReadFamilyCode(), db::cnSec, &window, newId);
    // Counted so that the loop cannot pass merely because the menu came out empty or its names
    // stopped matching.
    int controlled = 0;
    for (QAction* action : window.findChildren<QAction*>()) {
        if (!login::IsRightsControlledName(action->objectName())) continue;
        ++controlled;
        EXPECT_EQ(action->isEnabled(), ticked.contains(action->objectName()))
            << action->objectName().toStdString();
    }
    EXPECT_GT(controlled, 50);

    // Shown again, exactly the saved ticks come back; saving nothing clears.
    UserMngRetl again;
    show(again);
    // The saved items bring back the menus above them as well, up to the root.
    EXPECT_EQ(CheckedKeys(again), ticked + QSet<QString>({"M", "mnuMain0", "OthEnt0"}));
    tick(again, "M", false);
    save(again);
    // Counts the whole table, so the second save must have removed the rows of the first instead
    // of storing them as refused.
    EXPECT_EQ(CompanyFixture::scalar(CompanyFixture::companyFile("S", newId),
                                     "select count(*) from UserRights")
                  .toInt(),
              0);
}

TEST_F(RightsEditor, PasswordBoxesKeepOrReplaceThePassword) {
    UserMngRetl screen;
    show(screen);
    save(screen);  // both empty: the password stays
    EXPECT_EQ(login::CheckCompanyUser(newId, "Ravi", "pw").outcome, login::UserCheck::Found);
    screen.CmdCancel->click();
    show(screen);
    // The two entries differ in case alone, and that is enough to refuse the save.
    screen.Text1->setText("new");
    screen.Text2->setText("New");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen.CmdSave->click();
        EXPECT_EQ(boxes.last().prompt, "Password not Confirmed");
        // After a mismatch both Save and Show are disabled, so the test has to press Cancel before
        // it can load the rights again.
        EXPECT_FALSE(screen.CmdSave->isEnabled());
        EXPECT_FALSE(screen.cmdLoadRights->isEnabled());
    }
    EXPECT_EQ(login::CheckCompanyUser(newId, "Ravi", "pw").outcome, login::UserCheck::Found);
    screen.CmdCancel->click();
    show(screen);
    screen.Text1->setText("new");
    screen.Text2->setText("new");
    save(screen);
    EXPECT_EQ(login::CheckCompanyUser(newId, "Ravi", "new").outcome, login::UserCheck::Found);
    // The user still exists, so NotFound is also the outcome for a known name with a wrong
    // password.
    EXPECT_EQ(login::CheckCompanyUser(newId, "Ravi", "pw").outcome, login::UserCheck::NotFound);
}

}  // namespace
