// The customer, account and salesman of a counter bill looked up by name or
// code, and the customer's account found, linked or added.

#include <gtest/gtest.h>

#include "counter_fixture.h"
#include "sales/party_lookup.h"

namespace {

using namespace sales;
using namespace counter_testing;

class PartyLookup : public CounterTest {
  protected:
    void SetUp() override {
        CounterTest::SetUp();
        // Only customer 20 is linked to this account; 21 and 22 carry ActId 0, which stands for no
        // account.
        account = companies.addAccount(newId, "Ram K Das", 4);
        db::exec(db::cnCnt,
                 "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, ActId) VALUES "
                 "(20, 1, 'rk1', 'Ram', 'K', 'Das', ?), (21, 1, 'NA', 'No', '', 'Account', 0), "
                 "(22, 1, 'OB', 'O''Brien', '', '', 0)",
                 {account});
    }
    qint32 account = 0;
};

// The stored name parts are joined without blanks. Blanks around the typed text are dropped but
// those inside it are kept, so "Ram K Das" finds nobody while " ramkdas " finds 20. An empty text
// gives 0.
TEST_F(PartyLookup, CustomerNameIsMatchedWithoutBlanksInAnyCase) {
    const struct {
        const char* typed;
        qint32 id;
    } cases[] = {{"RAMKDAS", 20}, {" ramkdas ", 20}, {"Ram K Das", 0}, {"o'brien", 22}, {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(FindCustomerByName(c.typed), c.id) << c.typed;
}

TEST_F(PartyLookup, CustomerCodeNeedsAnAccount) {
    EXPECT_EQ(FindCustomerByCode(" RK1 ").cntId, 20);
    // Customer 21 does have this code, but its ActId is 0, so the lookup answers as if there were
    // no such customer.
    EXPECT_EQ(FindCustomerByCode("NA").cntId, 0);
    EXPECT_EQ(FindCustomerByCode("x' OR '1'='1").cntId, 0);
}

TEST_F(PartyLookup, ARemovedAccountIsAddedByNameThenLinked) {
    db::Result result;
    EXPECT_EQ(SrchAddAct(20, "Ram K Das", newId, oldId, &result), account);
    // The customer row still holds the old ActId after this, so the next call meets a link to an
    // account that is gone.
    ASSERT_TRUE(db::exec(db::cnMst, "DELETE FROM ActMst WHERE ActId = ?", {account}));
    const qint32 added = SrchAddAct(20, "Ram K Das", newId, oldId, &result);
    ASSERT_TRUE(result.ok());
    EXPECT_GE(added, 31);
    EXPECT_EQ(scalar(db::cnMst, "SELECT ActGrpId FROM ActMst WHERE ActId = ?", {added}).toInt(), 4);
    // The call that adds the account leaves the customer's link alone. The next call returns the
    // same account instead of adding a second one, and writes the link.
    EXPECT_EQ(scalar(db::cnCnt, "SELECT ActId FROM CNTMst WHERE CNTId = 20").toInt(), account);
    EXPECT_EQ(SrchAddAct(20, "Ram K Das", newId, oldId, &result), added);
    EXPECT_EQ(scalar(db::cnCnt, "SELECT ActId FROM CNTMst WHERE CNTId = 20").toInt(), added);
}

TEST_F(PartyLookup, AFailedWriteGivesNoAccount) {
    // Customer 21 has no account, so the call has to insert one, and the trigger makes that insert
    // fail. The caller gets 0 together with a failed result.
    db::exec(db::cnMst,
             "CREATE TRIGGER NoAdd BEFORE INSERT ON ActMst BEGIN "
             "SELECT RAISE(ABORT, 'refused'); END");
    db::Result result;
    EXPECT_EQ(SrchAddAct(21, "No Account", newId, oldId, &result), 0);
    EXPECT_FALSE(result.ok());
}

TEST_F(PartyLookup, CreditDaysAndBalanceTexts) {
    // Without a limit row the text is empty, not "0".
    EXPECT_EQ(CreditDays(account), "");
    db::exec(db::cnMst,
             "INSERT INTO ActLimit (ActLimitId, NewId, ActLimitDays, ActId) "
             "VALUES (1, 1, 15, ?)",
             {account});
    EXPECT_EQ(CreditDays(account), "15");
    // Account 0 gives a bare 0, whereas a real account with nothing posted shows two decimals, and
    // a zero balance is marked Dr.
    EXPECT_EQ(AccountBalanceText(0, QDate(2024, 6, 15)), "Account Balance : 0");
    EXPECT_EQ(AccountBalanceText(account, QDate(2024, 6, 15)), "Account Balance : 0.00");
    EXPECT_EQ(AccountWithBalance(account, QDate(2024, 6, 15)), "Ram K Das (0.00 Dr)");
}

TEST_F(PartyLookup, SalesmanByCodeOrNameInTheCompany) {
    const qint32 sman = companies.addAccount(newId, "Mohan Lal", 23);
    // The stored code is upper case, while the lookup below types it in lower case with a leading
    // blank.
    db::exec(db::cnMst, "UPDATE ActMst SET ActUsrCode1 = 'S1' WHERE ActId = ?", {sman});
    EXPECT_EQ(FindSalesmanByCode(" s1", newId), sman);
    EXPECT_EQ(FindSalesmanByCode("S2", newId), 0);
    EXPECT_EQ(FindSalesmanByName("MOHAN LAL", newId), sman);
    EXPECT_EQ(FindSalesmanByName("Ram K Das", newId), 0);  // not a salesman
    EXPECT_EQ(SalesmanCode(sman), "S1");
}

}  // namespace
