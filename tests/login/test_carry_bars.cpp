// The progress bar of the year generation and of the next year's update
// moves one step per account and per product carried, and is hidden again
// when the carry is done.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>

#include "core/context.h"
#include "login/SubMainOrvane24.h"
#include "login/frmGenYear.h"
#include "login/frmUpBalStk.h"
#include "login/year_generation.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"
#include "support/year_fixture.h"

namespace {

namespace db = platform::db;

class CarryBars : public ::testing::Test {
  protected:
    // The settings file is named by the company id, which is known once the year is built, so it
    // is opened last.
    void SetUp() override {
        testing_support::YearSizes sizes = testing_support::YearSizes::small();
        // The bar expectations below rest on this number: 12 products carried one at a time.
        sizes.products = 12;
        year = testing_support::YearFixture::build(sizes, QDate(2010, 4, 1));
        ASSERT_TRUE(year.ok) << year.error.toStdString();
        ASSERT_TRUE(testing_support::YearFixture::select(year));
        ASSERT_TRUE(login::ReadCompRec(year.newId, db::cnSys));
        ASSERT_TRUE(testing_support::Succeeded(db::open(
            db::cnSet,
            testing_support::CompanyFixture::companyFile(QStringLiteral("X"), year.newId))));
    }

    testing_support::ProgramFolder folder;
    testing_support::BuiltYear year;
};

TEST_F(CarryBars, GenerationMovesTheBarThroughTheAccountsAndTheProducts) {
    login::frmGenYear screen;
    screen.show();
    screen.chActBal->setChecked(true);
    screen.chPrdStk->setChecked(true);
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // Attached before the click, since it has to see the bar while the work runs.
    testing_support::BarSteps steps(screen.PrgBar);
    screen.cmdGenerate->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Completed Process.");
    // Twelve steps from a starting value make 13 different values, as 0 to 12 do. The accounts may
    // add more.
    EXPECT_GE(steps.distinct(), 13u);
    EXPECT_TRUE(screen.PrgBar->isHidden());
}

TEST_F(CarryBars, EachUpdateMovesTheBarThroughItsAccountsOrProducts) {
    // The update carries into a next year that must already exist, so it is generated first.
    const auto made = login::GenerateYear(year.newId, login::NextYearPeriod(year.yearEnd), false,
                                          [] { return login::ExistingFile::KeepIt; });
    ASSERT_EQ(made.outcome, login::YearGeneration::Generated);
    login::frmUpBalStk screen;
    screen.show();
    // Each pass ticks one box and clears the other, so the accounts and the products must each
    // move the bar on their own.
    for (QCheckBox* carry : {screen.chActBal, screen.chPrdStk}) {
        SCOPED_TRACE(carry->objectName().toStdString());
        screen.chActBal->setChecked(carry == screen.chActBal);
        screen.chPrdStk->setChecked(carry == screen.chPrdStk);
        testing_support::BoxRecorder boxes;
        testing_support::BarSteps steps(screen.PrgBar);
        screen.cmdUpdate->click();
        // Unlike the generation, the update is expected to finish without a message, so no answer
        // is queued.
        EXPECT_TRUE(boxes.boxes().isEmpty());
        EXPECT_GE(steps.distinct(), 13u);
        EXPECT_GE(screen.PrgBar->maximum(), 12);
        EXPECT_TRUE(screen.PrgBar->isHidden());
    }
}

}  // namespace
