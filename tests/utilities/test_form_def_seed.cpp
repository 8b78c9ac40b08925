/*
 * Checks the two seeding calls that fill FormDef1 with form headers and FormDef2 with their
 * control rows. The fixture opens a working year and empties both tables, so one test seeds bare
 * tables and the other seeds over rows it has put there first. Both call SeedCounterFormDef before
 * SeedPurFormDef and read control rows back through row(), which folds one of them into a single
 * string.
 */
#include <gtest/gtest.h>

#include "core/connections.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/program_folder.h"
#include "utilities/form_def_seed.h"

using testing_support::CompanyFixture;
using testing_support::Succeeded;
namespace db = platform::db;

namespace {

class FormDefSeed : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        ASSERT_TRUE(Succeeded(db::exec(db::cnSet, "Delete from FormDef1")));
        ASSERT_TRUE(Succeeded(db::exec(db::cnSet, "Delete from FormDef2")));
    }
    void TearDown() override { core::lists().closeAll(); }

    // In SQL a null joined with || makes the whole text null, so an absent id or a null column
    // gives an empty string here. Only Required is guarded and shows as 'null'.
    static QString row(int id) {
        return core::GetScalar(db::cnSet,
                               "Select FormDef1Id || '|' || CtrlType || '|' || CtrlName || '|' || "
                               "CtrlName2 || '|' || CtrlLblname || '|' || CtrlCaption || '|' || "
                               "coalesce(Required, 'null') from FormDef2 where FormDef2Id = ?",
                               {id})
            .toString();
    }

    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    testing_support::BoxRecorder boxes;
    qint16 newId = 0, oldId = 0;
};

TEST_F(FormDefSeed, EmptyTablesGetBothHeadersAndTheirFiftyNineRows) {
    EXPECT_TRUE(Succeeded(utilities::SeedCounterFormDef(newId)));
    EXPECT_TRUE(Succeeded(utilities::SeedPurFormDef()));
    EXPECT_EQ(core::GetScalar(db::cnSet,
                              "Select group_concat(h) from (Select FormDef1Id || ':' "
                              "|| FormName || ':' || DocId || ':' || NewId as h from "
                              "FormDef1 order by FormDef1Id)")
                  .toString(),
              QString("1:frmPurRetl:134:%1,2:frmSalCounterTP:135:%1").arg(newId));
    EXPECT_EQ(core::GetScalar(db::cnSet, "Select count(*) from FormDef2").toInt(), 59);
    EXPECT_EQ(row(40), "2|FG|FG|7| |Unit|1");
    EXPECT_EQ(row(61), "2|FG|FG|17| |Commision (hide for bar-code scanning)|0");
    EXPECT_EQ(row(39), "2|TB|TxtDiscRate|TxtDiscVal|Label21|Discount|1");
    EXPECT_EQ(row(59), "1|FG|FG|3| |Bal Stk|1");
    // Ids 53 and 54 are gaps in the numbering: 1 to 61 without them makes the 59 rows counted
    // above.
    EXPECT_EQ(core::GetScalar(db::cnSet,
                              "Select count(*) from FormDef2 where FormDef2Id in (53, "
                              "54)")
                  .toInt(),
              0);
}

TEST_F(FormDefSeed, AHiddenRowStaysHiddenAndARowOfAnotherHeaderIsTakenOver) {
    // Row 40 sits under header 7 with another type and caption. Seeding moves it to header 2 and
    // rewrites both, but its Required of 0 survives, where an empty table gets 1.
    ASSERT_TRUE(Succeeded(db::exec(db::cnSet,
                                   "Insert into FormDef2 (FormDef2Id, FormDef1Id, "
                                   "CtrlType, CtrlCaption, Required) values (40, 7, "
                                   "'TB', 'Mine', 0)")));
    // Row 13 is under its right header already but has no control type; type and full caption are
    // filled in, and Required stays 0.
    ASSERT_TRUE(Succeeded(db::exec(db::cnSet,
                                   "Insert into FormDef2 (FormDef2Id, FormDef1Id, "
                                   "CtrlCaption, Required) values (13, 1, 'Free', 0)")));
    EXPECT_TRUE(Succeeded(utilities::SeedCounterFormDef(newId)));
    EXPECT_TRUE(Succeeded(utilities::SeedPurFormDef()));
    EXPECT_EQ(row(40), "2|FG|FG|7| |Unit|0");
    EXPECT_EQ(row(13), "1|FG|FG|5| |Free Qty|0");
}

}  // namespace
