/*
 * Tests the message master and its entry window: how new ids are given, which texts are refused,
 * and what editing and deleting ask first. The fixture answers the password prompt through a
 * responder and counts how often it appears. Tests press the master's buttons or call its delete,
 * act on the entry window inside another responder, and compare the message boxes with the rows
 * left in MsgMst. Both responders are static and outlive a test, so TearDown clears them.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "login/edit_delete_password.h"
#include "login/frmEdtDelPass.h"
#include "sales/trade/frmMsgEntry.h"
#include "sales/trade/frmMsgMaster.h"
#include "sales/trade/message_records.h"
#include "support/box_recorder.h"
#include "trade_fixture.h"

using sales::trade::frmMsgEntry;
using sales::trade::frmMsgMaster;
using testing_support::BoxRecorder;
namespace db = platform::db;

namespace {

class Messages : public trade_testing::TradeTest {
  protected:
    void SetUp() override {
        TradeTest::SetUp();
        // The company has no edit/delete password: OK with nothing passes.
        login::frmEdtDelPass::setResponder([this](login::frmEdtDelPass& prompt) {
            // The counter lets a test prove that the prompt really came up, not just that the
            // action went through.
            ++passwordAsked;
            // Tests that need a password store this same text first with SetEditDeletePassword.
            prompt.txtPassword->setText("right");
            prompt.cmdOK->click();
        });
    }
    void TearDown() override {
        login::frmEdtDelPass::setResponder({});
        frmMsgMaster::setEntryResponder({});
        TradeTest::TearDown();
    }
    // Makes the row whose fourth column holds the id the current one, as edit and delete work on
    // the current row. An id that is not listed leaves the selection as it was, without a failure.
    void selectId(frmMsgMaster& master, const QString& id) {
        for (int i = 0; i < master.lvwCrdMst->topLevelItemCount(); ++i)
            if (master.lvwCrdMst->topLevelItem(i)->text(3) == id)
                master.lvwCrdMst->setCurrentItem(master.lvwCrdMst->topLevelItem(i));
    }
    void addMessage(frmMsgMaster& master, const QString& text) {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        // Stays set after this method returns and refers to its text argument, so a test that
        // opens the entry window again must first set a responder of its own.
        frmMsgMaster::setEntryResponder([&](frmMsgEntry& entry) {
            entry.txtCrd->setPlainText(text);
            entry.SaveMsg();
        });
        master.Command1[0]->click();
        EXPECT_EQ(boxes.last().prompt, "Message Entry Saved.");
    }
    int passwordAsked = 0;
};

TEST_F(Messages, NewIdsSkipTheReservedTen) {
    // After 9 the plain next number would be 10, which is reserved, so 11 is given. After 12 it is
    // simply 13, and 0, with no message yet, gives 1.
    const struct { qint32 highest, next; } cases[] = {{10, 11}, {9, 11}, {12, 13}, {0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(sales::trade::NextMessageIdAfter(c.highest), c.next) << c.highest;

    // The company's masters come with ids 1 to 10.
    frmMsgMaster master;
    EXPECT_EQ(master.lvwCrdMst->topLevelItemCount(), 10);
    EXPECT_EQ(master.lvwCrdMst->topLevelItem(0)->text(2), "Sales");
    addMessage(master, "Thank you, visit again");
    // An added message belongs to no document type and stores 0, unlike the reserved message 1,
    // which holds 135.
    EXPECT_EQ(count(db::cnMst, "select DocId from MsgMst where MsgMstId = 11"), 0);
    EXPECT_EQ(count(db::cnMst, "select NewId from MsgMst where MsgMstId = 11"), newId);
}

TEST_F(Messages, AnEmptyTextIsRefused) {
    frmMsgMaster master;
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // Saves without typing, so the entry window's text is still empty.
    frmMsgMaster::setEntryResponder([](frmMsgEntry& entry) { entry.SaveMsg(); });
    master.Command1[0]->click();
    EXPECT_EQ(boxes.last().prompt, "Enter Message.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    // Still the ten messages the company came with: the refused save added no row.
    EXPECT_EQ(count(db::cnMst, "select count(*) from MsgMst"), 10);
}

// An edited reserved message keeps its document type, so its documents
// still print it.
TEST_F(Messages, EditingAsksThePasswordAndKeepsTheDocumentType) {
    bool passwordSet = false;
    ASSERT_TRUE(login::SetEditDeletePassword(newId, "right", &passwordSet));
    frmMsgMaster master;
    selectId(master, "1");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    frmMsgMaster::setEntryResponder([](frmMsgEntry& entry) {
        // Shows that the entry window was opened on the selected message and not as a new one.
        EXPECT_EQ(entry.lblCardId->text(), "1");
        entry.txtCrd->setPlainText("Goods once sold are not taken back");
        entry.SaveMsg();
    });
    master.Command1[1]->click();
    EXPECT_EQ(passwordAsked, 1);
    EXPECT_EQ(count(db::cnMst, "select DocId from MsgMst where MsgMstId = 1"), 135);
    // Finding the new text once, together with the unchanged type above, shows that the row was
    // updated in place.
    EXPECT_EQ(count(db::cnMst,
                    "select count(*) from MsgMst where Msg = "
                    "'Goods once sold are not taken back'"),
              1);
}

TEST_F(Messages, TheFirstTenAreReservedOthersAreDeletedAfterPasswordAndQuestion) {
    bool passwordSet = false;
    ASSERT_TRUE(login::SetEditDeletePassword(newId, "right", &passwordSet));
    frmMsgMaster master;
    addMessage(master, "Festival offer");
    selectId(master, "10");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        master.DelMsg();
        // The selected id is 10, the last reserved one, so this checks the upper edge of the
        // range; 11 below is the first that can go.
        EXPECT_EQ(boxes.last().prompt, "Can't delete. First 10 messages are reserved.");
        EXPECT_EQ(boxes.last().title, "Message");
        EXPECT_EQ(boxes.last().style, platform::vbCritical);
    }
    selectId(master, "11");
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    master.DelMsg();
    // Counts the prompts of the whole test, as the counter is not reset between the two deletes.
    EXPECT_EQ(passwordAsked, 2);
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the entry?");
    EXPECT_EQ(boxes.last().title, "Confirmation Message");
    // Ten reserved and one added make eleven, less the deleted one; the list on screen must agree
    // with the table.
    EXPECT_EQ(count(db::cnMst, "select count(*) from MsgMst"), 10);
    EXPECT_EQ(master.lvwCrdMst->topLevelItemCount(), 10);
}

}  // namespace
