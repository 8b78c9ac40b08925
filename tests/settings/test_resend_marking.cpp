/*
 * Clicks the mark button of the dialog and checks which master tables have rows with MOut at 0
 * afterwards. SetUp first puts MOut to 1 everywhere it matters, so a 0 found later was written by
 * the click. The queued answers are used in the order the boxes appear, so they must follow the
 * dialog's sequence of question and result for each ticked group.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <memory>

#include "core/connections.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "settings/frmDatERP.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
namespace db = platform::db;

namespace {

class ResendMarking : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        const qint16 oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        companies.addProduct(newId, "Soap", "S1");
        companies.addAccount(newId, "Ravi", 4);
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        // Runs after the product and account are added, so that their rows are covered too.
        for (const char* table : {"PrdMst", "ActMst", "ActGrpMst", "UnitMst", "PrdGrpMst"})
            ASSERT_TRUE(db::exec(db::cnMst, QString("Update %1 set MOut = 1").arg(table)));
    }
    void TearDown() override { core::lists().closeAll(); }
    static int unsent(const QString& table) {
        return static_cast<int>(core::NumVal(
            core::GetScalar(db::cnMst, "Select count(*) from " + table + " where MOut = 0")));
    }

    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
};

TEST_F(ResendMarking, EachGroupIsMarkedOnItsOwnYes) {
    auto screen = std::make_unique<settings::frmDatERP>();
    screen->chkPrd->setChecked(true);
    screen->chkAct->setChecked(true);
    BoxRecorder boxes;
    // Yes for the products, OK for the message that they were marked, then No for the accounts.
    boxes.answer(platform::vbYes).answer(platform::vbOK).answer(platform::vbNo);
    screen->cmdMark->click();
    // Stops the test here if a box is absent, before the entries 0 to 2 are read.
    ASSERT_EQ(boxes.boxes().size(), 3);
    EXPECT_EQ(boxes.boxes()[0].prompt,
              "Do you want to mark products for re-updating on web server?");
    EXPECT_EQ(boxes.boxes()[0].title, "Confirmation question");
    EXPECT_EQ(boxes.boxes()[1].prompt, "Products has been marked to re-update on web server.");
    EXPECT_EQ(boxes.boxes()[2].prompt,
              "Do you want to mark Accounts for re-updating on web server?");
    // SetUp added a single product, so exactly one row is expected; for its groups the test only
    // asks for more than none.
    EXPECT_EQ(unsent("PrdMst"), 1);
    EXPECT_GT(unsent("PrdGrpMst"), 0);
    EXPECT_EQ(unsent("ActMst"), 0);
    EXPECT_EQ(unsent("ActGrpMst"), 0);
    // A group that was marked loses its tick, while the one answered No keeps it.
    EXPECT_FALSE(screen->chkPrd->isChecked());
    EXPECT_TRUE(screen->chkAct->isChecked());
}

TEST_F(ResendMarking, NothingTickedIsRefused) {
    // Relies on a new dialog opening with no group ticked.
    auto screen = std::make_unique<settings::frmDatERP>();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->cmdMark->click();
    EXPECT_EQ(boxes.last().prompt, "You had not selected any of the above options!");
    EXPECT_EQ(boxes.last().title, "Information message");
}

TEST_F(ResendMarking, GroupThatCannotBeMarkedIsToldAndLeftAsItWas) {
    // Marking the products fails once this table is gone, so the Yes is followed by a failure
    // message instead of the usual confirmation.
    ASSERT_TRUE(db::exec(db::cnMst, "Drop table PrdMst5"));
    auto screen = std::make_unique<settings::frmDatERP>();
    screen->chkPrd->setChecked(true);
    BoxRecorder boxes;
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    screen->cmdMark->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("Not saved: "));
    EXPECT_EQ(unsent("PrdMst"), 0);  // one transaction for the whole group
    // The tick stays after a failure, unlike after a successful mark.
    EXPECT_TRUE(screen->chkPrd->isChecked());
}

}  // namespace
