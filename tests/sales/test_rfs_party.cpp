// The customer code on the return window: only customers with an account
// are found, and a customer whose account is gone gets a new one.

#include <gtest/gtest.h>

#include <QLineEdit>

#include "rfs_fixture.h"
#include "support/db_assert.h"

namespace {

using namespace rfs_testing;
using testing_support::Succeeded;

TEST_F(RfsTest, CustomerCodeNeedsAnAccountAndMakesOneWhenGone) {
    const qint32 noAccount = addContact("NA", "Nina", "", "");
    const qint32 gone = addContact("RK", "Ravi", "", "Kumar");
    ASSERT_TRUE(
        Succeeded(db::exec(db::cnCnt, "UPDATE CNTMst SET ActId = 9999 WHERE CNTId = ?", {gone})));
    ASSERT_GT(noAccount, 0);
    FrmRFS& w = open(newBill());
    w.TxtParty->setText(" na ");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(w.TxtParty_Validate());
    EXPECT_EQ(boxes.last().prompt, "Code not found");
    w.TxtParty->setText(" rk' ");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(w.TxtParty_Validate());
    w.TxtParty->setText(" rk ");
    EXPECT_TRUE(w.TxtParty_Validate());
    const QVariant made =
        scalar(db::cnMst, "SELECT ActId || '/' || ActGrpId FROM ActMst WHERE ActName = ?",
               {"Ravi  Kumar"});
    ASSERT_TRUE(made.isValid());
    const QStringList parts = made.toString().split('/');
    EXPECT_GE(parts[0].toInt(), 31);
    EXPECT_EQ(parts[1], "4");
}

}  // namespace
