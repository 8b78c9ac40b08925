// The ageing of one party's pending bill-wise items: the rows of a side, the
// checks of the three limits, and the dialog's run with the columns the
// template spreads the pending amounts into.

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "accounts/registers/bill_wise_rows.h"
#include "accounts/registers/register_screens.h"
#include "accounts/registers/rptBWAgin.h"
#include "core/clock.h"
#include "core/query_helpers.h"
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "support/box_recorder.h"
#include "support/report_runs.h"
#include "tests/accounts/registers/bill_wise_fixture.h"

namespace {

using accounts::registers::AgeingRequest;
using accounts::registers::BillWiseRow;
using platform::reports::ReportRecord;
using testing_support::AccountsFixture;

// Ages the pending items of one party at two levels. This fixture calls the row builder directly
// and compares amounts, kinds and dates, and the limits have a table of cases of their own. The
// second fixture opens the dialog for Mohan and reads the finished report, in which each pending
// amount stands in the column for its age. Both start from Mohan's one invoice of 6000, due
// 20/07/2024, of which a receipt of 4000 leaves 2000. Tests that need more add items before they
// build or run.
class BillWiseAgeing : public bill_wise_test::BillWiseTest {
  protected:
    // The result only tells whether the database work succeeded. A side without items is not an
    // error but raises a message box, so a test that expects no rows must queue an answer first.
    QVector<BillWiseRow> rows(bool payable, const QDate& asOn = {2025, 3, 31}) {
        AgeingRequest r;
        r.actId = AccountsFixture::kMohan;
        r.asOn = asOn;
        r.payable = payable;
        r.newId = company.newId;
        r.oldId = company.oldId;
        r.locId = core::ctx().intLocId;
        QVector<BillWiseRow> out;
        platform::db::Result result;
        accounts::registers::BuildAgeingRows(r, &out, &result);
        EXPECT_TRUE(result) << result.error().description.toStdString();
        return out;
    }
    testing_support::BoxRecorder boxes;
};

// 6000 less the receipt of 4000 gives 2000 at the year's end. On 10 July 2024 the receipt does not
// count yet, and 6000 is pending. The interest stays an invalid value here, not 0, because ageing
// does not compute any.
TEST_F(BillWiseAgeing, ReceivablesGiveThePendingAmountAsComputed) {
    const QVector<BillWiseRow> r = rows(false);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].docAmt, 6000);
    EXPECT_EQ(r[0].balAmt, 2000);
    EXPECT_EQ(r[0].docType, "SALE");
    EXPECT_EQ(r[0].dueDate, QDate(2024, 7, 20));
    EXPECT_EQ(r[0].curDate, QDate(2025, 3, 31));
    EXPECT_FALSE(r[0].interest.isValid());
    // Before the receipt the whole invoice is pending.
    EXPECT_EQ(rows(false, {2024, 7, 10})[0].balAmt, 6000);
}

// Four items go in and three come out. The bill of 50 with 50 paid has nothing left and is
// dropped, while the one of 100 with 150 paid stays at 100 - 150 = -50. Otherwise the amounts are
// positive, unlike the group listing, where payables are negative.
TEST_F(BillWiseAgeing, PayablesAreUnsignedAndKeepThePaymentsCode) {
    addItem({134, "PU", 5, {2024, 8, 1}, {2024, 9, 1}, AccountsFixture::kMohan, "2", 700});
    addItem({68, "PV", 6, {2024, 8, 2}, {2024, 8, 2}, AccountsFixture::kMohan, "2", 300});
    const qint32 over =
        addItem({134, "PU", 7, {2024, 8, 3}, {2024, 9, 3}, AccountsFixture::kMohan, "2", 100});
    addAdjustment(over, {16, "PV", 8, {2024, 8, 4}, {}, AccountsFixture::kMohan, "1", 150}, 150);
    const qint32 settled =
        addItem({134, "PU", 9, {2024, 8, 5}, {2024, 9, 5}, AccountsFixture::kMohan, "2", 50});
    addAdjustment(settled, {16, "PV", 10, {2024, 8, 6}, {}, AccountsFixture::kMohan, "1", 50}, 50);
    const QVector<BillWiseRow> r = rows(true);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].docType, "PURC");
    EXPECT_EQ(r[0].docAmt, 700);
    EXPECT_EQ(r[0].balAmt, 700);
    EXPECT_EQ(r[1].docType, "PVWP");
    EXPECT_EQ(r[2].balAmt, -50);  // adjusted beyond its amount
}

// Mohan starts with a sales invoice only, so his payable side is empty.
TEST_F(BillWiseAgeing, ASideWithoutItemsSaysSo) {
    boxes.answer(platform::vbOK);
    EXPECT_TRUE(rows(true).isEmpty());
    EXPECT_EQ(boxes.last().prompt, "There is no any document pending.");
}

TEST_F(BillWiseAgeing, TheLimitsMustBeGivenAndRise) {
    struct Case {
        QString d1, d2, d3;
        QString message;  // empty: accepted
    };
    // Limits must rise strictly, so 30 and 30 is refused like 90 and 60. One empty limit is
    // accepted, as is 0, but all three empty are not.
    const QList<Case> cases{
        {"30", "60", "90", ""},
        {"0", "60", "90", ""},
        {"", "60", "90", ""},
        {"3/4", "60", "90", ""},
        {"30", "30", "90", "Second ageing days sould be more than first."},
        {"30", "90", "60", "Third ageing days sould be more than second."},
        {"", "", "", "Please enter the ageing days."},
        {"-5", "60", "90", "Ageing days should not be less than zero"},
    };
    for (const Case& c : cases) {
        // A new recorder for each case keeps last() from returning the box of an earlier one.
        testing_support::BoxRecorder recorder;
        if (!c.message.isEmpty()) recorder.answer(platform::vbOK);
        EXPECT_EQ(accounts::registers::CheckAgeingDays(c.d1, c.d2, c.d3), c.message.isEmpty())
            << c.d1.toStdString() << " " << c.d2.toStdString() << " " << c.d3.toStdString();
        if (!c.message.isEmpty()) EXPECT_EQ(recorder.last().prompt, c.message);
    }
}

class BillWiseAgeingScreen : public bill_wise_test::BillWiseTest {
  protected:
    // The base SetUp comes first, then the screen, then the party: validating the code is what
    // settles the account before Ok is clicked.
    void SetUp() override {
        bill_wise_test::BillWiseTest::SetUp();
        screen = bill_wise_test::OpenScreen<accounts::registers::rptBWAgin>("rptBWAgin");
        ASSERT_NE(screen, nullptr);
        screen->txtActCode->setText("MOHAN");
        ASSERT_TRUE(screen->txtActCode_Validate());
    }
    void TearDown() override {
        delete screen;
        core::SetTodayForTests({});
    }
    QList<ReportRecord> ok() {
        return testing_support::ReportRunsOf([this] { screen->cmdOk->click(); });
    }
    testing_support::BoxRecorder boxes;
    QPointer<accounts::registers::rptBWAgin> screen;
};

// With limits 30, 60 and 90, Mohan's 2000 at 254 days falls above 90, in Amt4, and the new 450 at
// 20 days falls below 30, in Amt1. The other columns of a row stay empty.
TEST_F(BillWiseAgeingScreen, TheOpeningLimitsSpreadThePendingAmountsByAge) {
    EXPECT_EQ(screen->windowTitle(), "Bill Wise Aging Analysis");
    EXPECT_TRUE(screen->optRec->isChecked());
    EXPECT_EQ(screen->DTPToDt->date(), QDate(2025, 3, 31));
    // An invoice due 20 days before the as-on date, beside Mohan's 254 days.
    addItem({141, "CI", 11, {2025, 2, 1}, {2025, 3, 11}, AccountsFixture::kMohan, "1", 450});
    const QList<ReportRecord> runs = ok();
    ASSERT_EQ(runs.size(), 1);
    const ReportRecord& r = runs[0];
    EXPECT_TRUE(r.error.ok()) << r.error.description.toStdString();
    EXPECT_TRUE(r.run.templatePath.endsWith("rptBillWisAge.rpt"));
    // The work table is filtered by the run's number, so the report shows the rows of this run
    // alone.
    EXPECT_EQ(r.run.selectionFormula, QStringLiteral("{TmpBW.TmpBWId} = %1").arg(screen->runId()));
    const QStringList& f = r.run.formulas;
    ASSERT_EQ(f.size(), 17);
    EXPECT_EQ(f[7], "AccountName='Mohan'");
    EXPECT_EQ(f[8], "OnDate='31-Mar-2025'");
    // Entries 9 to 16 hold the three limits, one empty formula and the four column headings. The
    // empty one keeps its place, so the headings start at 13.
    EXPECT_EQ(f.mid(9, 8),
              (QStringList{"Days1=' 30'", "Days2=' 60'", "Days3=' 90'", "", "txtAmt1='below 30'",
                           "txtAmt2='30 to 60'", "txtAmt3='60 to 90'", "txtAmt4='above 90'"}));
    ASSERT_EQ(r.rendered.rows.size(), 2);
    EXPECT_EQ(r.rendered.rows[0].value("Amt4").toString(), "2000.00");
    EXPECT_EQ(r.rendered.rows[0].value("Amt1").toString(), "");
    EXPECT_EQ(r.rendered.rows[1].value("Age").toInt(), 20);
    EXPECT_EQ(r.rendered.rows[1].value("Amt1").toString(), "450.00");
    // Limits of 10, 15 and 25 move the new invoice into the third column.
    screen->txtAge1->setText("10");
    screen->txtAge2->setText("15");
    screen->txtAge3->setText("25");
    const QList<ReportRecord> again = ok();
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again[0].rendered.rows[1].value("Amt3").toString(), "450.00");
    screen->closeButton->click();
    // Closing the dialog removes its rows, those of the second run included, and leaves the work
    // table empty.
    EXPECT_EQ(core::GetScalar(platform::db::cnWork, "Select count(*) from TmpBW").toInt(), 0);
}

TEST_F(BillWiseAgeingScreen, TheLimitBoxesTakeDigitsPointsAndSlashesOnly) {
    screen->txtAge1->clear();
    // The minus and the letter are dropped as they are typed, so 45./ remains. A negative limit
    // can therefore not be typed, though CheckAgeingDays still tests for it.
    QTest::keyClicks(screen->txtAge1, "-4a5./");
    EXPECT_EQ(screen->txtAge1->text(), "45./");
}

TEST_F(BillWiseAgeingScreen, AnEmptyFirstLimitRunsFromNought) {
    screen->txtAge1->clear();
    const QList<ReportRecord> runs = ok();
    ASSERT_EQ(runs.size(), 1);
    // The limit is turned into the number 0, but the heading uses the text as typed and so ends
    // after "below ".
    EXPECT_EQ(runs[0].run.formulas[9], "Days1=' 0'");
    EXPECT_EQ(runs[0].run.formulas[13], "txtAmt1='below '");
}

// Finding nothing does not stop the run: the message appears and the report still opens, without
// rows. The account registers, by contrast, run nothing after their message.
TEST_F(BillWiseAgeingScreen, PayablesOfASalesPartyOpenAnEmptyReport) {
    screen->optPay->setChecked(true);
    boxes.answer(platform::vbOK);
    const QList<ReportRecord> runs = ok();
    EXPECT_EQ(boxes.last().prompt, "There is no any document pending.");
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].rendered.rows.isEmpty());
}

}  // namespace
