/*
 * Checks how main groups and sub groups of products get their codes, are validated, saved, listed
 * and deleted. The first test feeds numbers straight to the serial walk; the rest run on the
 * database of the CatalogueTest fixture and call the products functions. Codes fill the first gap
 * in the used ones, a check returns a single GroupFault, and a save writes the new key back into
 * the record it was given, so later steps can use it.
 */
#include <gtest/gtest.h>

#include "catalogue_fixture.h"
#include "core/clock.h"
#include "masters/products/group_codes.h"
#include "masters/products/group_records.h"

namespace {

namespace db = platform::db;
using products::GroupFault;

using Groups = products_testing::CatalogueTest;

TEST(GroupSerial, WalksFromTheSmallestCode) {
    struct Case {
        QVector<double> values;
        int expected;
    };
    const Case cases[] = {
        {{}, 1},     {{1, 2, 3}, 4}, {{1, 2, 5}, 3},
        {{3, 4}, 5}, {{1, 1, 2}, 2},  // the walk stops at the repeated code
        {{0, 1}, 2},                  // an empty code counts 0
    };
    // The walk begins at the lowest value and returns the first number that does not follow on.
    // For {1, 2, 5} it passes 1 and 2, misses 3 and gives 3; {3, 4} gives 5, since numbers below
    // the lowest are not filled in.
    for (const Case& c : cases) EXPECT_EQ(products::NextGroupSerial(c.values), c.expected);
}

TEST_F(Groups, FirstMainGroupGets01ThenTheWalk) {
    EXPECT_EQ(products::NextMainGroupCode(newId), "01");
    addMain(1, "A", "01");
    addMain(2, "B", "02");
    addMain(3, "C", "05");
    EXPECT_EQ(products::NextMainGroupCode(newId), "03");
    // This row holds code 03 for another company, so 03 stays free for newId and the answer does
    // not move on to 04.
    addMain(9, "OTHER", "03", companies.addCompany("Other Co"));
    EXPECT_EQ(products::NextMainGroupCode(newId), "03");
}

TEST_F(Groups, NoMainCodeOnce99IsTaken) {
    // Codes 01 to 99 leave no gap, so the walk would reach 100, which two digits cannot hold; the
    // answer is then empty.
    for (int i = 1; i <= 99; ++i)
        addMain(i, QString::number(i), QStringLiteral("%1").arg(i, 2, 10, QChar('0')));
    EXPECT_EQ(products::NextMainGroupCode(newId), "");
}

TEST_F(Groups, SubGroupCodesFollowTheirMainGroupsCode) {
    addMain(3, "GARMENTS", "03");
    EXPECT_EQ(products::NextSubGroupCode("03", newId), "0301");
    addSub(1, 3, "A", "0301");
    addSub(2, 3, "B", "0302");
    addSub(3, 3, "C", "0304");
    // Codes are matched by their leading text, not by the main group's id: this row sits under
    // main group 3 but starts with 04, so it leaves the gap at 0303 alone and makes 0402 the next
    // code for 04.
    addSub(4, 3, "D", "0401");
    EXPECT_EQ(products::NextSubGroupCode("03", newId), "0303");
    EXPECT_EQ(products::NextSubGroupCode("04", newId), "0402");
    EXPECT_EQ(products::NextSubGroupCode("031", newId), "03101");  // a longer code finds none
}

TEST_F(Groups, NoSubCodeOnce99IsTaken) {
    for (int i = 1; i <= 99; ++i)
        addSub(i, 3, QString::number(i), QStringLiteral("03%1").arg(i, 2, 10, QChar('0')));
    EXPECT_EQ(products::NextSubGroupCode("03", newId), "");
}

TEST_F(Groups, MainGroupChecks) {
    addMain(1, "Garments", "01");
    struct Case {
        products::MainGroup group;
        GroupFault expected;
    };
    // Names and codes are compared after trimming, names also without regard to case, so "
    // GARMENTS " clashes with Garments and "01 " with 01. A record with the id of the stored row
    // does not clash with itself.
    const Case cases[] = {
        {{0, "", "02", ""}, GroupFault::EmptyName},
        {{0, "   ", "02", ""}, GroupFault::EmptyName},
        {{0, " GARMENTS ", "02", ""}, GroupFault::NameUsed},
        {{0, "Toys", "01 ", ""}, GroupFault::CodeUsed},
        {{0, "Toys", "", ""}, GroupFault::None},
        {{1, "GARMENTS", "01", ""}, GroupFault::None},  // itself
    };
    for (const Case& c : cases)
        EXPECT_EQ(products::CheckMainGroup(c.group, newId), c.expected)
            << c.group.name.toStdString();
}

TEST_F(Groups, SubGroupChecks) {
    addMain(1, "GARMENTS", "01");
    addSub(1, 1, "Shirts", "0101");
    addSub(2, 1, "Blank", "");
    const qint16 other = companies.addCompany("Other Co");
    addSub(3, 1, "Toys", "0201", other);
    struct Case {
        products::SubGroup group;
        GroupFault expected;
    };
    const Case cases[] = {
        {{0, 1, " ", "0102", ""}, GroupFault::EmptyName},
        {{0, 1, "shirts", "0102", ""}, GroupFault::NameUsed},
        {{0, 1, "Jeans", "0101", ""}, GroupFault::CodeUsed},
        {{0, 1, "Jeans", "", ""}, GroupFault::None},  // empty codes may repeat
        {{0, 0, "Jeans", "0102", ""}, GroupFault::NoMainGroup},
        {{0, 1, "Toys", "0201", ""}, GroupFault::None},  // another company's
        {{1, 1, "Shirts", "0101", ""}, GroupFault::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(products::CheckSubGroup(c.group, newId), c.expected)
            << c.group.name.toStdString();
}

TEST_F(Groups, SaveAddsWithTheNextKeyOfTheWholeTableAndEdits) {
    // The day is pinned because the save stamps it into MDT and EDT, which are compared below with
    // 2024-06-05; the null date at the end lifts the pin.
    core::SetTodayForTests(QDate(2024, 6, 5));
    addMain(7, "OTHER", "09", companies.addCompany("Other Co"));
    core::ctx().intLocId = 4;
    products::MainGroup main{0, "Garments", "01", "cotton\nsilk"};
    ASSERT_TRUE(products::SaveMainGroup(main, newId, 4));
    // Keys are counted over all companies: the other company's row holds 7, so this one gets 8,
    // although newId had no main group yet.
    EXPECT_EQ(main.id, 8);
    products::SubGroup sub{0, main.id, "Shirts", "0101", ""};
    ASSERT_TRUE(products::SaveSubGroup(sub, newId, 4));
    EXPECT_EQ(sub.id, 1);
    QSqlQuery row;
    ASSERT_TRUE(db::select(db::cnMst,
                           "Select NewId, PrdGrpMnName, PrdGrpMnRmk, MOut, MDT, EDT, LocIdD, "
                           "LocIdS, LocId from PrdGrpMn where PrdGrpMnId = 8",
                           {}, &row));
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toInt(), newId);
    EXPECT_EQ(row.value(1).toString(), "Garments");
    EXPECT_EQ(row.value(2).toString(), "cotton\nsilk");
    EXPECT_EQ(row.value(3).toInt(), 0);
    EXPECT_EQ(row.value(4).toString(), "2024-06-05");
    EXPECT_EQ(row.value(5).toString(), "2024-06-05");
    EXPECT_EQ(row.value(8).toInt(), 4);

    // Another main group for the sub group: it moves and keeps its code.
    products::MainGroup toys{0, "Toys", "02", ""};
    ASSERT_TRUE(products::SaveMainGroup(toys, newId, 4));
    sub.mainGroupId = toys.id;
    ASSERT_TRUE(products::SaveSubGroup(sub, newId, 4));
    const auto stored = products::ReadSubGroup(sub.id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->mainGroupId, toys.id);
    EXPECT_EQ(stored->code, "0101");
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdGrpMst"), 1);
    core::SetTodayForTests({});
}

TEST_F(Groups, FailedSaveLeavesNoRow) {
    // The trigger refuses updates only, so a save that fails here has reached an update after its
    // insert. The count of 0 then shows that the inserted row was undone too, and the id stays 0,
    // so the record still counts as new.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Create trigger refuse before update on PrdGrpMn "
                         "begin select raise(abort, 'refused'); end"));
    products::MainGroup main{0, "Garments", "01", ""};
    EXPECT_FALSE(products::SaveMainGroup(main, newId, 0));
    EXPECT_EQ(main.id, 0);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdGrpMn"), 0);
}

TEST_F(Groups, WhatBelongsToAGroupAndDeletes) {
    addMain(1, "GARMENTS", "01");
    addMain(2, "TOYS", "02");
    addSub(5, 1, "SHIRTS", "0101");
    addProduct(1, 5, "SHIRT");
    EXPECT_TRUE(products::MainGroupHasSubGroups(1));
    EXPECT_FALSE(products::MainGroupHasSubGroups(2));
    EXPECT_TRUE(products::SubGroupHasProducts(5));
    ASSERT_TRUE(products::DeleteMainGroup(2));
    EXPECT_FALSE(products::ReadMainGroup(2));
    ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdMst"));
    EXPECT_FALSE(products::SubGroupHasProducts(5));
    ASSERT_TRUE(products::DeleteSubGroup(5));
    EXPECT_FALSE(products::ReadSubGroup(5));
}

TEST_F(Groups, MainGroupsByName) {
    // Ids run against the alphabet here, so an order by id would put TOYS first and fail.
    addMain(1, "TOYS", "02");
    addMain(2, "GARMENTS", "01");
    const auto groups = products::ReadMainGroups(newId);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].name, "GARMENTS");
    EXPECT_EQ(groups[1].id, 1);
}

}  // namespace
