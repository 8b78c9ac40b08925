#include <gtest/gtest.h>

#include <QPushButton>
#include <memory>

#include "core/connections.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"
#include "utilities/ui/frmUpDatRetl.h"

using testing_support::CompanyFixture;
namespace db = platform::db;

namespace {

class UpdateScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                             "Delete from ActMst where "
                             "ActId = 26");
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
    }
    void TearDown() override { core::lists().closeAll(); }

    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    testing_support::BoxRecorder boxes;
    qint16 newId = 0, oldId = 0;
};

TEST_F(UpdateScreen, UpdateSaysItIsCompleteClosesAndLeavesTheListsOpen) {
    auto screen = std::make_unique<utilities::ui::frmUpDatRetl>();
    screen->show();
    boxes.answer(platform::vbOK);
    screen->cmdUpdate->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Database update is complete.");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(core::GetScalar(db::cnMst, "Select ActName from ActMst where ActId = 26").toString(),
              "Rounding");
    EXPECT_TRUE(core::lists().rsPrd.isOpen());
    EXPECT_TRUE(core::lists().rsAct.isOpen());
    EXPECT_TRUE(core::lists().rsUnit.isOpen());
}

TEST_F(UpdateScreen, CloseChangesNothing) {
    auto screen = std::make_unique<utilities::ui::frmUpDatRetl>();
    screen->show();
    screen->cmdClose->click();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(core::GetScalar(db::cnMst, "Select count(*) from ActMst where ActId = 26").toInt(),
              0);
}

}  // namespace
