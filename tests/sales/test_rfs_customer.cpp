// The return window's customer, amount received and date: the walk-in
// customer by its code, a customer added through the bill's customer master,
// the change or balance from the amount received, and a date held inside
// the financial year.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/context.h"
#include "platform/ui/tags.h"
#include "rfs_fixture.h"
#include "sales/counter/FrmCNTMst.h"
#include "sales/counter/FrmSalCounterTP.h"

namespace {

using namespace rfs_testing;
using sales::counter::FrmCNTMst;
using sales::counter::FrmSalCounterTP;

class ReturnCustomer : public RfsTest {
  protected:
    void TearDown() override {
        FrmCNTMst::setResponder({});
        window.reset();
        counter.reset();
        RfsTest::TearDown();
    }
    // The return window opened by a real counter bill.
    FrmRFS& openFromCounter() {
        counter = std::make_unique<FrmSalCounterTP>(1);
        counter->show();
        sales::ReturnOpening o = newBill();
        o.frmParant = counter.get();
        return open(o);
    }
    // The user fills the master's other fields and saves.
    void saveInMaster() {
        FrmCNTMst::setResponder([this](FrmCNTMst& m) {
            parentOfMaster = dynamic_cast<FrmSalCounterTP*>(m.frmParent);
            offered = m.txtFName->text();
            locked =
                m.txtFName->isReadOnly() && m.txtMName->isReadOnly() && m.txtLName->isReadOnly();
            m.cmdNew->click();
            m.lstCNTType->item(0)->setSelected(true);
            boxes.answer(platform::vbOK);
            m.cmdSave->click();
        });
    }
    qint64 accounts() { return scalar(db::cnMst, "SELECT count(*) FROM ActMst").toLongLong(); }

    std::unique_ptr<FrmSalCounterTP> counter;
    FrmSalCounterTP* parentOfMaster = nullptr;
    QString offered;
    bool locked = false;
};

TEST_F(ReturnCustomer, TheWalkInCodeWithBlanksFindsTheWalkInCustomer) {
    FrmRFS& w = open(newBill());
    const qint64 before = accounts();
    w.TxtParty->setText(" wi ");
    EXPECT_TRUE(w.TxtParty_Validate());
    EXPECT_EQ(platform::Tag(w.TxtParty), "9");
    EXPECT_EQ(w.CmbParty->currentText().trimmed(), "Walk In");
    EXPECT_EQ(accounts(), before);  // its account exists: none is made
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(ReturnCustomer, ACustomerAddedInTheBillsMasterJoinsThePartyList) {
    FrmRFS& w = openFromCounter();
    saveInMaster();
    w.AddCNT("Ram K Das ");
    EXPECT_EQ(offered, "Ram K Das");
    EXPECT_TRUE(locked);
    EXPECT_EQ(parentOfMaster, counter.get());
    const qint32 added = core::ctx().lngNewCntId;
    ASSERT_GT(added, 9);
    EXPECT_EQ(counter->intNewCust, 1);
    EXPECT_EQ(counter->lngCNTId, added);
    const int item = w.CmbParty->findData(added);
    ASSERT_GE(item, 0);
    EXPECT_EQ(w.CmbParty->itemText(item), "Ram K Das (CUST)");
    EXPECT_EQ(platform::Tag(w.TxtParty), QString::number(added));
}

// A customer added earlier on the bill does not count for a master closed
// without saving.
TEST_F(ReturnCustomer, AMasterClosedWithoutSavingAddsNothing) {
    FrmRFS& w = openFromCounter();
    counter->intNewCust = 1;
    core::ctx().lngNewCntId = 9;
    const int items = w.CmbParty->count();
    FrmCNTMst::setResponder([](FrmCNTMst& m) { m.cmdClose->click(); });
    w.AddCNT("Nobody");
    EXPECT_EQ(w.CmbParty->count(), items);
    EXPECT_EQ(counter->intNewCust, 0);

    // A bill that offers no master adds nothing either.
    window.reset();
    FrmRFS& alone = open(newBill());
    const int aloneItems = alone.CmbParty->count();
    alone.AddCNT("Nobody");
    EXPECT_EQ(alone.CmbParty->count(), aloneItems);
}

TEST_F(ReturnCustomer, TheAmountReceivedGivesChangeOrBalance) {
    FrmRFS& w = open(newBill());
    w.lblRoundNet->setText("101.50");
    const struct {
        const char* typed;
        const char* shown;
        const char* change;
        const char* balance;
    } cases[] = {
        {"200", "200", "98.50", "0.00"},
        {"100", "100", "0.00", "1.50"},
        // A slash passes the keys but makes no figure: nothing is received.
        {"1a0'1.5/", "101.5/", "0.00", "101.50"},
    };
    for (const auto& c : cases) {
        w.txtAmtRec->clear();
        QTest::keyClicks(w.txtAmtRec, c.typed);
        EXPECT_EQ(w.txtAmtRec->text(), c.shown) << c.typed;
        EXPECT_EQ(w.lblAmtRet->text(), c.change) << c.typed;
        EXPECT_EQ(w.lblBalance->text(), c.balance) << c.typed;
    }
}

TEST_F(ReturnCustomer, ADateOutsideTheYearTakesTheNearerBound) {
    FrmRFS& w = open(newBill());
    w.DTPDate->setEnabled(true);
    const struct {
        QDate typed, kept;
        bool box;
    } cases[] = {
        {QDate(2024, 3, 20), QDate(2024, 4, 1), true},
        {QDate(2025, 4, 2), QDate(2025, 3, 31), true},
        {QDate(2024, 9, 9), QDate(2024, 9, 9), false},
    };
    for (const auto& c : cases) {
        boxes.clear();
        if (c.box) boxes.answer(platform::vbOK);
        w.DTPDate->setDate(c.typed);
        w.DTPDate_Validate();
        EXPECT_EQ(w.DTPDate->date(), c.kept) << qPrintable(c.typed.toString());
        EXPECT_EQ(boxes.boxes().size(), c.box ? 1 : 0) << qPrintable(c.typed.toString());
    }
}

}  // namespace
