// The retail bills' customer is the one chosen: of two customers of one name
// the list's item names its own, and boxes passed again, on a new bill or a
// saved one edited, keep him (and, on the counter bill, his own account).

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "retail_save_fixture.h"
#include "support/typing.h"

namespace {

using namespace retail_testing;
using testing_support::ChooseBy;
using testing_support::PressKey;

class RetailCustomerKept : public RetailSaveTest {
  protected:
    void SetUp() override {
        RetailSaveTest::SetUp();
        firstAct = companies.addAccount(newId, "Ravi Kumar North", 5);
        secondAct = companies.addAccount(newId, "Ravi Kumar South", 5);
        contact(61, "K61", "Ravi", "", "Kumar", firstAct);
        contact(62, "K62", "Ravi", "", "Kumar", secondAct);
        addProduct("P1", 100);
    }

    enum class Way { ListByMouse, ListByKeys, CodeTyped };
    // The second Ravi Kumar taken as the user does, the box then left with
    // Tab.
    void choose(Way way) {
        if (way == Way::CodeTyped) {
            screen->TxtParty->setFocus();
            screen->TxtParty->selectAll();
            QTest::keyClicks(screen->TxtParty, "K62");
        } else {
            testing_support::ChooseInList(
                screen->CmbParty, screen->CmbParty->findData(62),
                way == Way::ListByMouse ? ChooseBy::Mouse : ChooseBy::Keys);
        }
        PressKey(Qt::Key_Tab);
    }
    // The code box and the name list each entered and left with Tab,
    // unchanged.
    void passPartyBoxes() {
        for (QWidget* box :
             {static_cast<QWidget*>(screen->TxtParty), static_cast<QWidget*>(screen->CmbParty)}) {
            box->setFocus();
            PressKey(Qt::Key_Tab);
        }
    }
    // The screen names the second Ravi Kumar (on the counter bill, with his
    // own account).
    void expectShown(bool counter) {
        EXPECT_EQ(screen->TxtParty->text(), "K62");
        EXPECT_EQ(tag(screen->TxtParty), "62");
        if (counter) EXPECT_EQ(screen->PartyActId(), secondAct);
    }
    // The bill saved is his, and each contact keeps its own account.
    void expectSaved(qint32 spId, bool counter) {
        EXPECT_EQ(count(db::cnYear, "Select CNTId from SP where SPId = ?", {spId}), 62);
        EXPECT_EQ(count(db::cnCnt, "Select ActId from CNTMst where CNTId = 62"), secondAct);
        EXPECT_EQ(count(db::cnCnt, "Select ActId from CNTMst where CNTId = 61"), firstAct);
        if (!counter) return;
        EXPECT_EQ(count(db::cnYear, "Select Act1Id from SP where SPId = ?", {spId}), secondAct);
        EXPECT_EQ(count(db::cnYear,
                        "Select count(*) from File1 where ActId = ? and File1Id = (Select "
                        "File1Id from SP where SPId = ?)",
                        {secondAct, spId}),
                  1);
    }

    qint32 firstAct = 0;
    qint32 secondAct = 0;
};

TEST_F(RetailCustomerKept, TheChosenCustomerOfTwoOfOneNameStaysThroughSaveAndEdit) {
    for (const RetailKind kind : {RetailKind::CashBill, RetailKind::Counter}) {
        for (const Way way : {Way::ListByMouse, Way::ListByKeys, Way::CodeTyped}) {
            const bool counter = kind == RetailKind::Counter;
            SCOPED_TRACE(QStringLiteral("%1 %2")
                             .arg(counter ? "counter" : "cash bill")
                             .arg(static_cast<int>(way))
                             .toStdString());
            startNew(kind, QStringLiteral("W%1").arg(static_cast<int>(way)));
            screen->DTPDate->setDate(QDate(2024, 6, 1));
            if (counter) screen->optCredit->click();
            choose(way);
            passPartyBoxes();
            expectShown(counter);
            typeName(1, "P1");
            screen->CmdSave->click();
            const qint32 spId = static_cast<qint32>(count(db::cnYear, "Select max(SPId) from SP"));
            ASSERT_GT(spId, 0);
            expectSaved(spId, counter);

            ASSERT_TRUE(screen->ShowSaved(spId));
            screen->CmdEdit->click();
            ASSERT_EQ(screen->state(), State::Editing);
            passPartyBoxes();
            expectShown(counter);
            screen->CmdSave->click();
            EXPECT_EQ(rows("SP", "SPId = ?", {spId}), 1);
            expectSaved(spId, counter);
        }
    }
    EXPECT_TRUE(postingsBalance());
}

// Of two accounts whose names read alike (one saved before names were
// trimmed), the credit invoice and the return save the one chosen in the
// list, with the mouse or the keys.
TEST_F(RetailCustomerKept, TheChosenAccountOfTwoAlikeIsSaved) {
    account("MEHTA AGENCIES", 5, "MA1");
    const qint32 blank = account("MEHTA AGENCIES ", 5, "MA2");
    int n = 0;
    for (const RetailKind kind : {RetailKind::CreditInvoice, RetailKind::Return})
        for (const ChooseBy by : {ChooseBy::Mouse, ChooseBy::Keys}) {
            SCOPED_TRACE(QStringLiteral("%1 %2")
                             .arg(kind == RetailKind::Return ? "return" : "credit invoice")
                             .arg(static_cast<int>(by))
                             .toStdString());
            startNew(kind, QStringLiteral("M%1X").arg(++n));
            screen->DTPDate->setDate(QDate(2024, 6, 1));
            if (kind == RetailKind::CreditInvoice) screen->optCredit->click();
            testing_support::ChooseInList(screen->CmbParty, screen->CmbParty->findData(blank), by);
            PressKey(Qt::Key_Tab);
            EXPECT_EQ(screen->TxtParty->text(), "MA2");
            typeName(1, "P1");
            const qint64 before = rows("SP");
            screen->CmdSave->click();
            ASSERT_EQ(rows("SP"), before + 1);
            EXPECT_EQ(count(db::cnYear,
                            "Select Act1Id from SP where SPId = (Select max(SPId) "
                            "from SP)"),
                      blank);
        }
}

}  // namespace
