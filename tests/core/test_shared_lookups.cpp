/*
 * Checks small lookups that answer from the system, masters and contacts databases: account group
 * types, option characters, contact names, product ranges and product lists. The fixture creates a
 * company with a year, makes it the working one and opens the connections; each test then adds the
 * rows its lookup reads. Tables that a template lacks are created in the test itself. Much of the
 * checking concerns the answer when nothing is found, which differs by lookup: false, an empty
 * text, 0, or "E" together with a message box.
 */
#include <gtest/gtest.h>

#include "core/connections.h"
#include "core/context.h"
#include "core/shared_lookups.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

using namespace core;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
namespace db = platform::db;

namespace {

// The type codes carry their own SQL quotes, the form in which IsActGrpType takes its list.
const QString kNoAdjustTypes = "'CASH', 'BANK', 'INCO', 'EXPN', 'SALE', 'PURC'";

// A company with one year, selected as the company and year selection does.
class SharedLookups : public ::testing::Test {
  protected:
    void SetUp() override {
        // Counted from 1, character 8 of the option text is "1" and character 9 is "2"; the option
        // test relies on these places.
        newId = companies.addCompany("Lookup Traders", "00000001200");
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        CompanyFixture::setWorkingPaths(newId, oldId);
        ASSERT_TRUE(db::open(db::cnSys, CompanyFixture::systemFile()));
        ASSERT_TRUE(OpenPubRec());
    }

    ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    qint16 oldId = 0;
};

TEST_F(SharedLookups, AccountGroupTestFollowsTheGroupType) {
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into ActGrpMst (ActGrpId, ActGrpName, ActGrpType, NewId) values "
                         "(40, 'Customers', 'CUST', ?)",
                         {newId}));
    const qint32 customer = companies.addAccount(newId, "Asha Stores", 40);
    // Group 4 is not inserted here, unlike group 40; it comes with the company's data.
    const qint32 debtor = companies.addAccount(newId, "Bala Traders", 4);  // type ASST
    struct Case {
        const char* what;
        qint32 actId;
        QString list;
        bool expected;
    };
    // Accounts 1 and 3 also come with the company's data. An unknown account and an empty list
    // both give false, so false does not prove that the account exists.
    const Case cases[] = {
        {"cash account", 1, kNoAdjustTypes, true},
        {"purchase account", 3, kNoAdjustTypes, true},
        {"customer", customer, kNoAdjustTypes, false},
        {"debtor", debtor, kNoAdjustTypes, false},
        {"debtor, asked for its own type", debtor, "'ASST'", true},
        {"no such account", 9999, kNoAdjustTypes, false},
        {"empty list", 1, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsActGrpType(db::cnMst, c.actId, c.list), c.expected);
    }
}

TEST_F(SharedLookups, NegativeOptionsAreCharactersEightAndNine) {
    // Four characters only, so position 8 lies past the end and gives an empty text without a box.
    const qint16 shortOptions = companies.addCompany("Short Options", "0000");
    EXPECT_EQ(GetNegOption(newId, 8, db::cnSys), "1");
    EXPECT_EQ(GetNegOption(newId, 9, db::cnSys), "2");
    EXPECT_EQ(GetNegOption(newId, 7, db::cnSys), "");
    EXPECT_EQ(GetNegOption(shortOptions, 8, db::cnSys), "");

    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // No company 99 exists. The "E" keeps this failure apart from the empty text of an option that
    // is merely absent.
    EXPECT_EQ(GetNegOption(99, 8, db::cnSys), "E");
    EXPECT_EQ(boxes.last().prompt,
              "The requested company information can not be retrieved. (LibFun01/20)");
    EXPECT_EQ(boxes.last().title, "Internal working error");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbCritical);
}

TEST_F(SharedLookups, ContactNameKeepsBothBlanks) {
    // The contacts template does not carry CNTMst yet; the columns read here.
    ASSERT_TRUE(db::exec(db::cnCnt,
                         "Create table if not exists CNTMst (CNTId INTEGER, FName VARCHAR(50), "
                         "MName VARCHAR(50), LName VARCHAR(50))"));
    ASSERT_TRUE(db::exec(db::cnCnt,
                         "Insert into CNTMst (CNTId, FName, MName, LName) values "
                         "(1, 'Ravi', NULL, NULL), (2, 'Ravi', 'K', 'Menon')"));
    // Missing names count as empty but their separators stay: "Ravi", a blank, nothing, a blank,
    // nothing. Trimming the result would break this expectation.
    EXPECT_EQ(GetCntName(db::cnCnt, 1), "Ravi  ");
    EXPECT_EQ(GetCntName(db::cnCnt, 2), "Ravi K Menon");
    EXPECT_EQ(GetCntName(db::cnCnt, 3), "");
}

TEST_F(SharedLookups, ProductByRangeOfExtraFields) {
    // The masters template does not carry PrdDetFld yet; the columns read here.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Create table if not exists PrdDetFld (PrdId INTEGER, PrdFldId INTEGER, "
                         "PrdFldVal VARCHAR(50))"));
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into PrdDetFld (PrdId, PrdFldId, PrdFldVal) values "
                         "(11, 6, '10'), (11, 7, '20'), (12, 6, '30'), (12, 7, '40')"));
    // Field 6 holds the lower bound and field 7 the upper one, both included: 10 and 20 still find
    // product 11. 25 falls between the ranges 10 to 20 and 30 to 40, so it gives 0, meaning no
    // product.
    const struct {
        double value;
        qint32 expected;
    } cases[] = {{15, 11}, {10, 11}, {20, 11}, {35, 12}, {25, 0}, {5, 0}, {41, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FindPrdByRange(c.value, db::cnMst), c.expected);
    }
}

TEST_F(SharedLookups, ProductListOfAGroupAndItsMissingTables) {
    db::Result ok;
    EXPECT_EQ(GetPrdIdList(2, 7, db::cnMst, &ok), "");
    EXPECT_FALSE(ok);  // no database of the system holds PrdGrp

    ASSERT_TRUE(db::exec(db::cnMst, "Create table PrdGrp (PrdGrpId INTEGER)"));
    ASSERT_TRUE(db::exec(db::cnMst, "Insert into PrdGrp values (7)"));
    for (int prdId : {12, 15})
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrdMst (PrdId, NewID, PrdGrpId) values (?, ?, 7)",
                             {prdId, newId}));
    // Each id has a blank before it and a comma after it, the last one too, so the list cannot go
    // into an SQL "in (...)" until that comma is cut.
    EXPECT_EQ(GetPrdIdList(2, 7, db::cnMst, &ok), " 12, 15,");
    EXPECT_TRUE(ok);
    // Kind 3 still fails although PrdGrp now exists. The text is empty either way, so only the
    // result tells a failure from an empty group.
    EXPECT_EQ(GetPrdIdList(3, 7, db::cnMst, &ok), "");
    EXPECT_FALSE(ok);
}

TEST(SharedLookupsPure, MetalNames) {
    // Codes 0 and 15 lie just outside the named range of 1 to 14 and fall back to "Not".
    const struct {
        int code;
        const char* name;
    } cases[] = {{0, "Not"}, {1, "Pure Gold"}, {8, "Rava"}, {14, "Fancy Payal"}, {15, "Not"}};
    for (const auto& c : cases) EXPECT_EQ(GetMetalName(c.code), c.name) << c.code;
}

}  // namespace
