// The lists the counter window offers in its combo boxes.

#include <gtest/gtest.h>

#include "counter_fixture.h"
#include "sales/counter_lists.h"

namespace {

using namespace counter_testing;
using namespace sales;

// Each row gives the three parts and the exact name expected. Parts are trimmed before joining and
// a blank part adds no separator, so " Ram ", "" and "Das" give "Ram Das", and a middle and last
// name of one blank each leave just "Ram".
TEST(ContactNames, TheNonEmptyPartsWithSingleBlanks) {
    const struct {
        const char* first;
        const char* middle;
        const char* last;
        const char* name;
    } cases[] = {{"Ram", "K", "Das", "Ram K Das"},
                 {" Ram ", "", "Das", "Ram Das"},
                 {"Ram", "K", "", "Ram K"},
                 {"Ram", " ", " ", "Ram"},
                 {"", "", "Das", "Das"}};
    for (const auto& c : cases) EXPECT_EQ(ContactName(c.first, c.middle, c.last), c.name);
}

class CounterLists : public CounterTest {};

TEST_F(CounterLists, CustomersByNameWithTheWalkIn) {
    // Das is inserted before Rao, so insertion order and id order both differ from name order. The
    // walk-in, id 9, is not inserted here: it comes with the fixture.
    db::exec(db::cnCnt,
             "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, LName) VALUES "
             "(20, 1, 'R1', 'Ram', 'K', 'Das'), (21, 1, 'A1', 'Anil', '', 'Rao')");
    // The result tells a failed read from a list that is really empty.
    db::Result result;
    const ItemList customers = ReadCustomers(&result);
    ASSERT_TRUE(result.ok());
    QStringList names;
    for (const ListItem& item : customers) names << item.text + "=" + QString::number(item.id);
    EXPECT_EQ(names, QStringList({"Anil Rao=21", "Ram K Das=20", "Walk In=9"}));
}

TEST_F(CounterLists, ChargeAccountsComeAfterABlankItemOnlyWhenThereAreAny) {
    // With the income and expense groups turned into liabilities no account qualifies, and the
    // list must then be empty, without even the blank item.
    db::exec(db::cnMst,
             "UPDATE ActGrpMst SET ActGrpType = 'LIAB' WHERE upper(ActGrpType) IN "
             "('INCO', 'EXPN')");
    EXPECT_TRUE(ReadChargeAccounts(nullptr).isEmpty());
    // The lower-case type shows that groups are matched without regard to case.
    db::exec(db::cnMst, "UPDATE ActGrpMst SET ActGrpType = 'expn' WHERE ActGrpId = 8");
    const qint32 rent = companies.addAccount(newId, "Shop Rent", 8);
    const ItemList accounts = ReadChargeAccounts(nullptr);
    // A lower bound, as group 8 may hold other accounts besides the new one.
    ASSERT_GE(accounts.size(), 2);
    EXPECT_EQ(accounts[0].text, "");
    EXPECT_EQ(accounts[0].id, 0);
    bool listed = false;
    for (const ListItem& item : accounts) listed = listed || item.id == rent;
    EXPECT_TRUE(listed);
}

TEST_F(CounterLists, CommissionCodesStandForTheirWholeAmounts) {
    // The fraction is cut off, not rounded: 5.75 becomes the id 5, where rounding would give 6.
    db::exec(db::cnMst, "INSERT INTO ComMst VALUES (1, 'C5', 5.75), (2, 'C10', 10)");
    const ItemList codes = ReadCommissionCodes(nullptr);
    ASSERT_EQ(codes.size(), 2);
    EXPECT_EQ(codes[0].text, "C5");
    EXPECT_EQ(codes[0].id, 5);
    EXPECT_EQ(codes[1].id, 10);
}

TEST_F(CounterLists, SalesmenAreTheCompanysAccountsOfGroup23) {
    const qint32 ravi = companies.addAccount(newId, "Ravi", 23);
    // An account of another group, which must stay out of the list.
    companies.addAccount(newId, "Kiran Stores", 4);
    const ItemList salesmen = ReadSalesmen(newId, nullptr);
    ASSERT_EQ(salesmen.size(), 1);
    EXPECT_EQ(salesmen[0].id, ravi);
}

}  // namespace
