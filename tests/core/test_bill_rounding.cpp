/*
 * Checks the rounding of a bill's net amount, first through RoundNet and at the end through
 * RoundFrac alone. The fixture writes a unit digit and a style digit into the company's option
 * string, and RoundNet picks them up when called with kCompanyRounding; other codes name the unit
 * directly. A unit outside the table leaves the net as it is and shows a message box, which a
 * recorder answers and keeps for inspection.
 */
#include <gtest/gtest.h>

#include "core/bill_rounding.h"
#include "core/company_options.h"
#include "core/context.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

using core::kCompanyRounding;
using core::RoundNet;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
namespace db = platform::db;

namespace {

const QString kBadUnit = "Rounding value is not given properly";

class BillRounding : public ::testing::Test {
  protected:
    // WriteOptionString is given no company, so the current one is set in the context, while
    // RoundNet gets the company as an argument.
    void SetUp() override {
        ASSERT_TRUE(db::open(db::cnSys, CompanyFixture::systemFile()));
        company = companies.addCompany("Alpha Traders", QString());
        core::ctx().intNewId = company;
    }
    // Positions 4 and 5 of the company's option string.
    void setRounding(const QString& unitAndStyle) {
        // The three zeros fill positions 1 to 3, so "12" is stored as "00012": unit 1, style 2. A
        // one-character setting leaves the style position missing.
        ASSERT_TRUE(core::WriteOptionString(core::OptionString::NewRes1,
                                            QStringLiteral("000") + unitAndStyle));
    }
    double companyRound(double net) { return RoundNet(db::cnSys, company, net, kCompanyRounding); }

    ProgramFolder folder;
    CompanyFixture companies;
    qint16 company = 0;
};

struct Case {
    const char* setting;  // unit digit, then style digit
    double net;
    double expected;
};

}  // namespace

// With unit 0.05 and style 1, 100.001 goes up to 100.05, yet 100.052 stays at 100.05: the small
// rest is dropped only beyond a full unit.
TEST_F(BillRounding, ByTheCompanysUnitAndStyle) {
    // For a negative net, -10.30 is -11 plus 0.70, which rounds to 1.00 and gives -10; -10.51 is
    // -11 plus 0.49, which rounds to 0 and gives -11. Likewise -0.26 is -1 plus 0.74, and 0.74
    // goes down to 0.50, giving -0.50.
    const Case cases[] = {
        // 0.05 up; a rest below half a paisa counts as nothing.
        {"11", 100.00, 100.00},
        {"11", 100.01, 100.05},
        {"11", 100.05, 100.05},
        {"11", 100.06, 100.10},
        {"11", 100.96, 101.00},
        {"11", 100.052, 100.05},
        {"11", 100.001, 100.05},
        {"11", 100.10, 100.10},
        {"11", 100.99, 101.00},
        // Style 0, a missing or a non-digit style all round up.
        {"10", 100.01, 100.05},
        {"1", 100.01, 100.05},
        {"1A", 100.01, 100.05},
        // 0.05 nearest: halves go up, also when the rest is taken to paise.
        {"12", 100.024, 100.00},
        {"12", 100.025, 100.05},
        {"12", 100.074, 100.05},
        {"12", 100.075, 100.10},
        // 0.10, 0.20, 0.25 and 0.50 nearest.
        {"22", 100.14, 100.10},
        {"22", 100.15, 100.20},
        {"32", 100.29, 100.20},
        {"32", 100.30, 100.40},
        {"42", 100.124, 100.00},
        {"42", 100.125, 100.25},
        {"42", 100.37, 100.25},
        {"42", 100.375, 100.50},
        {"52", 100.24, 100.00},
        {"52", 100.25, 100.50},
        {"52", 100.74, 100.50},
        {"52", 100.75, 101.00},
        // 1 rupee.
        {"62", 100.49, 100.00},
        {"62", 100.50, 101.00},
        {"61", 100.01, 101.00},
        {"62", 123456789.50, 123456790.00},
        // Any other style drops the fraction.
        {"63", 100.99, 100.00},
        {"13", 100.99, 100.00},
        {"19", 100.01, 100.00},
        // Negative nets: the fraction is counted up from the next lower rupee.
        {"62", -10.30, -10.00},
        {"62", -10.50, -10.00},
        {"62", -10.51, -11.00},
        {"61", -10.30, -10.00},
        {"11", -10.07, -10.05},
        {"11", -10.02, -10.00},
        {"52", -0.25, 0.00},
        {"52", -0.26, -0.50},
    };
    // The option is rewritten before each call, so a changed setting has to take effect at once.
    for (const Case& c : cases) {
        setRounding(c.setting);
        EXPECT_DOUBLE_EQ(companyRound(c.net), c.expected) << c.setting << " " << c.net;
    }
}

// A sum whose last bits stray from whole paise is not a fraction to round up.
TEST_F(BillRounding, FloatingPointSumsDoNotDrift) {
    // Style 1 rounds up, so a remainder of 1e-12 taken at face value would turn 100 into 101.
    setRounding("61");
    EXPECT_DOUBLE_EQ(companyRound(0.1 + 0.2 + 99.7), 100.00);
    EXPECT_DOUBLE_EQ(companyRound(100.0 + 1e-12), 100.00);
    setRounding("11");
    EXPECT_DOUBLE_EQ(companyRound(33.33 + 33.33 + 33.34 + 0.05), 100.05);
}

// 100.052 has a third decimal, which shows that the net is not even cut to paise. The cases are
// unit 0, a string that ends before position 4, a Null string and a company id other than the one
// set up.
TEST_F(BillRounding, NoRoundingGivesTheNetUnchanged) {
    setRounding("02");
    EXPECT_DOUBLE_EQ(companyRound(100.052), 100.052);
    ASSERT_TRUE(core::WriteOptionString(core::OptionString::NewRes1, "001"));
    EXPECT_DOUBLE_EQ(companyRound(100.052), 100.052);
    ASSERT_TRUE(db::exec(db::cnSys, "Update NewMst set NewRes1 = Null where NewId = ?", {company}));
    EXPECT_DOUBLE_EQ(companyRound(100.052), 100.052);
    EXPECT_DOUBLE_EQ(RoundNet(db::cnSys, company + 1, 100.052, kCompanyRounding), 100.052);
}

// The recorder is created anew for each setting, so last() belongs to the call just made.
TEST_F(BillRounding, UnitOutsideTheTableIsReported) {
    for (const char* setting : {"72", "A2", " 2"}) {
        setRounding(setting);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        EXPECT_DOUBLE_EQ(companyRound(100.01), 100.01) << setting;
        EXPECT_EQ(boxes.last().prompt, kBadUnit);
        EXPECT_EQ(boxes.last().style, platform::vbOKOnly);
        EXPECT_TRUE(boxes.last().title.isEmpty() ||
                    boxes.last().title == platform::applicationTitle());
    }
}

// A unit code given by the caller rounds up by that unit whatever the
// company's setting says.
TEST_F(BillRounding, CallersUnitCodeRoundsUp) {
    // The company's unit 6 with style 2 would give 100.00 for 100.01; the caller's code 1 gives
    // 100.05 instead. Code 0 means no rounding, and 7 is reported like a bad company setting.
    setRounding("62");
    EXPECT_DOUBLE_EQ(RoundNet(db::cnSys, company, 100.01, 1), 100.05);
    EXPECT_DOUBLE_EQ(RoundNet(db::cnSys, company, 100.51, 5), 101.00);
    EXPECT_DOUBLE_EQ(RoundNet(db::cnSys, company, 100.01, 0), 100.01);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_DOUBLE_EQ(RoundNet(db::cnSys, company, 100.01, 7), 100.01);
    EXPECT_EQ(boxes.last().prompt, kBadUnit);
}

TEST(RoundFrac, FractionOfARupee) {
    struct FracCase {
        double unit, fraction;
        int style;
        double expected;
    };
    const FracCase cases[] = {
        {0.05, 0.0, 1, 0.0},   {0.05, 0.001, 1, 0.05}, {0.05, 0.10, 1, 0.10},
        {0.05, 0.10, 0, 0.10}, {0.50, 0.25, 2, 0.50},  {0.50, 0.24, 2, 0.0},
        {1.00, 0.70, 2, 1.00}, {1.00, 0.70, 3, 0.0},   {0.25, 0.99, 1, 1.00},
    };
    for (const FracCase& c : cases)
        EXPECT_DOUBLE_EQ(core::RoundFrac(c.unit, c.fraction, c.style), c.expected)
            << c.unit << " " << c.fraction << " " << c.style;
}
