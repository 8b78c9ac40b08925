// The update of the opening stock's rates from a company and year: the
// choice of the source, the rate of each option and its fall-backs.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <memory>

#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/screen_registry.h"
#include "opening_fixture.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "stock/opening/frmUpOpStkRate.h"
#include "stock/opening/opening_rate_update.h"
#include "stock/opening/register_screens.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"

namespace {

using namespace stock::opening;
using opening_testing::OpeningFixture;
using testing_support::CompanyFixture;

// The last day of the fixture's year, handed to each update as its date limit.
const QDate kUpTo(2025, 3, 31);

// The folder that holds the system file, where FindRateSource looks for the companies and their
// years.
QString ProgramFolder() {
    return QFileInfo(CompanyFixture::systemFile()).absolutePath();
}

// Holds a year with one opening row, 5 of Tea at a rate of 7. The helpers find a source year, run
// the update on that row and read its rate back, so a result of 7 means that the update left the
// rate alone.
class OpeningRateUpdate : public ::testing::Test {
  protected:
    void SetUp() override {
        tea = f.addProduct("Tea", "TE");
        opStk = f.year.addOpeningStock(tea, 5, 7, 85);
    }
    // The check does not stop the test, since a function that returns a value cannot use ASSERT;
    // if the source is not found, the test goes on with whatever s holds.
    RateSource source(qint16 oldId) {
        RateSource s;
        EXPECT_EQ(FindRateSource(ProgramFolder(), f.year.newId, oldId, &s),
                  RateSourceState::Selected);
        return s;
    }
    // The update overwrites the row, so a second call within a test starts from the rate that the
    // first one left.
    double rateAfter(const RateSource& s, int option) {
        EXPECT_EQ(UpOpStkRate(s, option, kUpTo), RateUpdateState::Updated);
        return rate(opStk);
    }
    // Gives -1 for a missing row, which no rate used here could be mistaken for.
    static double rate(qint32 opStkId) {
        QSqlQuery q;
        platform::db::select(platform::db::cnYear,
                             QStringLiteral("select Rate from OpStk where OpStkId = ?"), {opStkId},
                             &q);
        return q.next() ? core::NumVal(q.value(0)) : -1;
    }
    // A purchase of 10 at 100.00 with a line discount of 50.00 under a
    // document discount of 10 % and tax of 5 %, a sale at 120 and the
    // product's general rates 80 and 110.
    void addRates() {
        const qint32 sp = f.year.addDocument(1, "2024-06-01", {{"DiscRate", 10}, {"STaxRate", 5}});
        f.year.addLine(sp, tea, 10, 100, {{"Disc1Val", 50}});
        f.year.addSale(2, "2024-07-01", tea, 1, 120);
        f.year.addRate(tea, "2024-04-01", 0, {{"PurRate", 80}, {"SalRate", 110}});
    }
    // The previous year of the company with an opening rate of the product.
    qint16 previousYear(double openingRate) {
        const qint16 oldId =
            CompanyFixture().addYear(f.year.newId, QDate(2023, 4, 1), QDate(2024, 3, 31));
        // Written straight to the previous year's own file, because cnYear is the connection to
        // the current year. There is no purchase in that year, which leaves its opening rate as
        // the fall-back.
        CompanyFixture::exec(CompanyFixture::yearFile(f.year.newId, oldId),
                             "insert into OpStk (OpStkId, NewId, OldId, DocId, PrdId, Qty, Rate) "
                             "values (1, ?, ?, 85, ?, 1, ?)",
                             {f.year.newId, oldId, tea, openingRate});
        return oldId;
    }

    OpeningFixture f;
    qint32 tea = 0;
    qint32 opStk = 0;
};

TEST_F(OpeningRateUpdate, AFolderWithoutSystemFileOrAMissingYearFileIsRefused) {
    QTemporaryDir empty;
    RateSource s;
    EXPECT_EQ(FindRateSource(empty.path(), f.year.newId, f.year.oldId, &s),
              RateSourceState::NoSystemDb);

    const qint16 oldId = previousYear(0);
    // The system file still lists the year, and just its data file goes. The removal is asserted
    // because otherwise the next check would find a complete year.
    ASSERT_TRUE(QFile::remove(CompanyFixture::yearFile(f.year.newId, oldId)));
    EXPECT_EQ(FindRateSource(ProgramFolder(), f.year.newId, oldId, &s), RateSourceState::NoYearDb);
    // The year is not usable as a source, so its id is 0, yet the caption is filled so that the
    // user can be told which year is meant.
    EXPECT_EQ(s.oldId, 0);
    EXPECT_TRUE(s.caption.contains("(From 01-Apr-2023  To 31-Mar-2024)"))
        << s.caption.toStdString();
}

TEST_F(OpeningRateUpdate, EachOptionTakesItsRate) {
    addRates();
    const RateSource s = source(f.year.oldId);
    // The revised rate works on the line's value: 10 x 100 - 50 = 950. The 10 % discount and the 5
    // % tax are both taken on that 950, giving 950 - 95 + 47.50 = 902.50, or 90.25 for each of the
    // 10. Taking the tax after the discount would give 89.775.
    const struct {
        int option;
        double rate;
    } cases[] = {{LastPurchaseRate, 100},
                 {LastSalesRate, 120},
                 {MasterPurchaseRate, 80},
                 {MasterSalesRate, 110},
                 {LastRevisedPurchaseRate, 90.25}};
    // Each option expects a different rate, so a value left by the case before cannot pass for the
    // right one. The revised rate is run twice because it must come from the purchase and not from
    // the row's present rate.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(rateAfter(s, c.option), c.rate) << c.option;
    // Running it again gives the same rate.
    EXPECT_DOUBLE_EQ(rateAfter(s, LastRevisedPurchaseRate), 90.25);
}

TEST_F(OpeningRateUpdate, WithoutAPurchaseTheSourceYearsOpeningRateOrTheOwnRateStays) {
    const RateSource withRate = source(previousYear(9));
    // This first update also changes the row from 7 to 9, which is why the sales option further
    // down, having no fall-back, is expected to leave 9.
    EXPECT_DOUBLE_EQ(rateAfter(withRate, LastPurchaseRate), 9);
    EXPECT_DOUBLE_EQ(rateAfter(withRate, LastRevisedPurchaseRate), 9);
    // Options without a fall-back leave the row's own rate.
    EXPECT_DOUBLE_EQ(rateAfter(withRate, LastSalesRate), 9);

    // A source rate of 0 counts as no rate. The row is set back to 7 because the updates above
    // left it at 9, and 7 must then stay.
    CompanyFixture::exec(CompanyFixture::yearFile(f.year.newId, withRate.oldId),
                         "update OpStk set Rate = 0");
    platform::db::exec(platform::db::cnYear, "update OpStk set Rate = 7");
    EXPECT_DOUBLE_EQ(rateAfter(withRate, LastPurchaseRate), 7);
}

TEST_F(OpeningRateUpdate, ALastPurchaseOfNoQuantityKeepsTheRateAndNamesAreBound) {
    const qint32 sp = f.year.addDocument(1, "2024-06-01");
    // The revised rate is worked out per unit, so a quantity of 0 gives nothing to divide by and
    // the row keeps its 7. The plain purchase rate needs no quantity and is still taken as 100
    // below.
    f.year.addLine(sp, tea, 0, 100);
    const RateSource s = source(f.year.oldId);
    EXPECT_DOUBLE_EQ(rateAfter(s, LastRevisedPurchaseRate), 7);

    // The name now holds an apostrophe, which would break a statement with the name pasted into
    // its text.
    platform::db::exec(platform::db::cnMst, "update PrdMst set PrdName = 'Tea''s' where PrdId = ?",
                       {tea});
    const qint32 other = f.addProduct("Coffee", "CO");
    const qint32 otherRow = f.year.addOpeningStock(other, 1, 3, 85);
    EXPECT_DOUBLE_EQ(rateAfter(s, LastPurchaseRate), 100);  // matched by its own name
    EXPECT_DOUBLE_EQ(rate(otherRow), 3);                    // no purchase, no opening rate
}

// The source is still found after the delete, so it is the update that reports the missing rows.
TEST_F(OpeningRateUpdate, AYearWithoutOpeningStockIsTold) {
    platform::db::exec(platform::db::cnYear, "delete from OpStk");
    EXPECT_EQ(UpOpStkRate(source(f.year.oldId), LastPurchaseRate, kUpTo),
              RateUpdateState::NoOpeningStock);
}

}  // namespace

namespace {

using testing_support::BoxRecorder;

// The window, with a stand-in company picker that answers with a year or
// cancels, driven through its named controls.
class RateUpdateWindow : public OpeningRateUpdate {
  protected:
    // The base must have opened the company before the window is made, and the screens must be
    // registered before the lookup. The factory's result is cast to the window's class, so a wrong
    // type gives null and fails the assertion below.
    void SetUp() override {
        OpeningRateUpdate::SetUp();
        stock::opening::RegisterScreens();
        const core::ScreenEntry* entry = core::FindScreen(QStringLiteral("frmUpOpStkRate"));
        ASSERT_TRUE(entry);
        EXPECT_FALSE(entry->newInstanceEachTime);
        form.reset(qobject_cast<frmUpOpStkRate*>(entry->factory({})));
        ASSERT_TRUE(form);
        // The picker reports its choice through the shared context and says by its result whether
        // one was made. With either id at 0, as both are at first, it acts as cancelled.
        form->pickCompany = [this](const QString& folder) {
            pickedFolder = folder;
            core::ctx().intNewId2 = pickNewId;
            core::ctx().intOldId2 = pickOldId;
            return pickNewId > 0 && pickOldId > 0;
        };
    }
    void TearDown() override { form.reset(); }
    // Gives the last box as "prompt|title", or an empty string when none came up. The recorder
    // lives for this one click, so boxes from earlier clicks are not seen.
    QString proceed() {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        form->findChild<QPushButton*>("CmdProced")->click();
        return boxes.boxes().isEmpty() ? QString() : boxes.last().prompt + '|' + boxes.last().title;
    }

    std::unique_ptr<frmUpOpStkRate> form;
    QString pickedFolder;
    qint16 pickNewId = 0, pickOldId = 0;
};

TEST_F(RateUpdateWindow, ProceedNeedsAYearAndThenUpdatesTheRates) {
    addRates();
    EXPECT_EQ(proceed(), "Select Company & Financial year to update rate.|Validation Message");
    EXPECT_DOUBLE_EQ(rate(opStk), 7);

    // click() is used because it emits the clicked signal, as a user's click would; setChecked
    // alone does not.
    form->findChild<QCheckBox*>("ChCurrent")->click();
    EXPECT_FALSE(form->Dir1->isEnabled());
    pickNewId = f.year.newId;
    pickOldId = f.year.oldId;
    form->findChild<QPushButton*>("CmdSelComp")->click();
    EXPECT_EQ(pickedFolder, ProgramFolder());
    EXPECT_TRUE(form->lblCompName->text().contains("(From 01-Apr-2024  To 31-Mar-2025)"));

    // A cancelled picker keeps the earlier selection.
    pickOldId = 0;
    // The cancelled picker has still written 0 to the context's year id. The window must therefore
    // act on the picker's result, or the update below would lose its source.
    form->findChild<QPushButton*>("CmdSelComp")->click();
    form->findChild<QRadioButton*>("OptVal_4")->setChecked(true);
    EXPECT_EQ(proceed(), "Product Rate of Opening Stock Updated.|Information");
    EXPECT_DOUBLE_EQ(rate(opStk), 90.25);
}

TEST_F(RateUpdateWindow, ProceedStepsItsBarPerOpeningRow) {
    // With the row from SetUp this makes 12 opening rows, hence the bar's maximum of 12 and at
    // least 12 distinct steps.
    for (int i = 0; i < 11; ++i) f.year.addOpeningStock(tea, 5, 7, 85);
    form->findChild<QCheckBox*>("ChCurrent")->click();
    pickNewId = f.year.newId;
    pickOldId = f.year.oldId;
    form->findChild<QPushButton*>("CmdSelComp")->click();
    // Must be attached before Proceed is clicked, or it would miss the steps; the bar is hidden
    // again by the time the click returns.
    testing_support::BarSteps steps(form->PrgBar1);
    EXPECT_EQ(proceed(), "Product Rate of Opening Stock Updated.|Information");
    EXPECT_GE(steps.distinct(), 12u);
    EXPECT_EQ(form->PrgBar1->maximum(), 12);
    EXPECT_TRUE(form->PrgBar1->isHidden());
}

TEST_F(RateUpdateWindow, AFolderWithoutTheSystemFileIsRefused) {
    QTemporaryDir empty;
    form->SelectFolder(empty.path());
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    form->findChild<QPushButton*>("CmdSelComp")->click();
    EXPECT_EQ(boxes.last().prompt, "Database files not found in the Selected path.");
    // The folder is checked before the picker is called, so the picker never received one.
    EXPECT_TRUE(pickedFolder.isEmpty());
}

}  // namespace
