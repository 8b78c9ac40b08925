// The carry of coded stock into the next year: finding the next year, the
// balances of the codes and the carried document that replaces the last.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>

#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "opening_fixture.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "stock/opening/frmStkNxtYr.h"
#include "stock/opening/register_screens.h"
#include "stock/opening/stock_carry.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"

namespace {

using namespace stock::opening;
using opening_testing::OpeningFixture;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;

// Works in a year that ends on 31 March 2025 and has no next year until a test adds one. Each test
// gets its own company, because gtest builds the fixture anew for each.
class StockCarry : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(CompanyFixture::openWorkingYear(f.year.newId, f.year.oldId));
        core::ctx().dtYrEnd = QDate(2025, 3, 31);
        tea = f.addProduct("Tea", "TE");
    }
    // Keeps the id of the new year in nextOldId, which nextValue needs to find the file, so it has
    // to be called first.
    qint16 addNextYear() {
        nextOldId = CompanyFixture().addYear(f.year.newId, QDate(2025, 4, 1), QDate(2026, 3, 31));
        return nextOldId;
    }
    // Looks the year up afresh on each call and expects it to be there, so it is of use only after
    // addNextYear.
    NextYear next() {
        NextYear n;
        EXPECT_EQ(FindNxtYr(f.year.newId, QDate(2025, 3, 31), &n), NextYearState::Found);
        return n;
    }
    // Puts each line into a document of its own. The entries of more are inserted last and replace
    // a default with the same key, because insert on a QVariantMap overwrites.
    void line(int docId, const QString& code, double qty, const QVariantMap& more = {}) {
        const qint32 sp = f.year.addDocument(docId, "2024-06-01");
        QVariantMap columns{{"RetlCode", code}, {"UnitId", 1}};
        for (auto it = more.cbegin(); it != more.cend(); ++it) columns.insert(it.key(), it.value());
        f.year.addLine(sp, tea, qty, 10, columns);
    }
    // Reads the next year's own file, since the open working year is still the current one.
    QVariant nextValue(const QString& sql) {
        return CompanyFixture::scalar(CompanyFixture::yearFile(f.year.newId, nextOldId), sql);
    }

    OpeningFixture f;
    qint32 tea = 0;
    qint16 nextOldId = 0;
};

TEST_F(StockCarry, AMissingNextYearOrFileIsToldAndChangesNothing) {
    NextYear n;
    EXPECT_EQ(FindNxtYr(f.year.newId, QDate(2025, 3, 31), &n), NextYearState::NotGenerated);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    TellNextYearState(NextYearState::NotGenerated, n);
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_TRUE(boxes.last().prompt.startsWith("You had not yet generated next year."));
    addNextYear();
    // The year stays on record while its file is gone, which is told apart from a year that was
    // never generated. The file name is filled in even then, because the box shows it.
    QFile::remove(CompanyFixture::yearFile(f.year.newId, nextOldId));
    EXPECT_EQ(FindNxtYr(f.year.newId, QDate(2025, 3, 31), &n), NextYearState::FileMissing);
    boxes.answer(platform::vbOK);
    TellNextYearState(NextYearState::FileMissing, n);
    EXPECT_EQ(boxes.last().title, "File search message");
    EXPECT_TRUE(boxes.last().prompt.startsWith("File Name " + n.dbName + " not found."));
}

TEST_F(StockCarry, BalancesOfTheCodesAreCarriedWithTheirSourceRates) {
    line(134, "C1", 10, {{"SalesRate", 0}, {"ExRate", 14}, {"MRPRate", 20}});
    line(142, "C1", 1);
    line(135, "C1", 8);
    // Lower case and padded to 20 characters, yet it must count towards C1.
    f.year.addOpeningStock(tea, 2, 10, 85, {{"PrdExt1", QString("c1").leftJustified(20)}});
    line(134, "C2", 3);
    line(141, "C2", 3);
    f.year.addOpeningStock(tea, 5, 10, 85, {{"PrdExt1", "C3"}});
    line(142, "C4", 2);
    line(135, "C4", 1);
    QList<CarryLine> lines;
    ASSERT_TRUE(ReadCarryLines(f.year.newId, f.year.oldId, &lines));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].code, "C1");
    // Kinds 134 and 142 and the opening stock add, 135 and 141 take away: 10 + 1 - 8 + 2 = 5. C2
    // comes to 3 - 3 = 0 and is left out, and so is C3, which has opening stock alone.
    EXPECT_DOUBLE_EQ(lines[0].qty, 5);
    // SalesRate is 0 on the source line, so the ExRate of 14 is taken in its place.
    EXPECT_DOUBLE_EQ(lines[0].saleRate, 14);
    EXPECT_DOUBLE_EQ(lines[0].mrpRate, 20);
    EXPECT_DOUBLE_EQ(lines[0].rate, 10);
    EXPECT_EQ(lines[0].srNo, 4);  // the first row of the next code
    EXPECT_EQ(lines[1].code, "C4");
    EXPECT_DOUBLE_EQ(lines[1].qty, 1);
    // C4 has no line of kind 134 to take a rate from, so the rate is 0.
    EXPECT_DOUBLE_EQ(lines[1].rate, 0);
    EXPECT_EQ(lines[1].srNo, 7);  // the last row of the scan
}

TEST_F(StockCarry, TheCarriedDocumentReplacesTheLastAndNoLinesLeaveNone) {
    addNextYear();
    line(134, "C1", 10);
    int carried = 0;
    ASSERT_TRUE(CarryStkNxtYr(f.year.newId, f.year.oldId, next(), &carried));
    // Carried a second time on purpose: the checks below must still find one document with
    // quantity 10, not two or a quantity of 20.
    ASSERT_TRUE(CarryStkNxtYr(f.year.newId, f.year.oldId, next(), &carried));
    EXPECT_EQ(carried, 1);
    EXPECT_EQ(nextValue("Select count(*) || '/' || max(DocNo) || '/' || max(DocRmk) || '/' || "
                        "max(substr(DocDate, 1, 10)) from SP where DocId = 147")
                  .toString(),
              "1/1/Stock Carried from last year/2025-04-01");
    EXPECT_EQ(nextValue("Select count(*) || '/' || max(DocNo) || '/' || max(PartyId) from SF1 "
                        "where DocId = 147")
                  .toString(),
              "1/1/1");
    EXPECT_EQ(nextValue("Select count(*) || '/' || sum(Qty) from SPDet").toString(), "1/10.0");
    EXPECT_EQ(nextValue("Select count(*) from SF2").toInt(), 1);
    // Brings the balance of C1 to 10 - 10 = 0, so the next carry has no line to write and must
    // still remove the document carried before.
    line(135, "C1", 10);
    ASSERT_TRUE(CarryStkNxtYr(f.year.newId, f.year.oldId, next()));
    EXPECT_EQ(nextValue("Select count(*) from SP").toInt(), 0);
    EXPECT_EQ(nextValue("Select count(*) from SPDet").toInt(), 0);
}

}  // namespace

namespace {

TEST_F(StockCarry, TheWindowCarriesAndSaysSoOrTellsTheMissingYear) {
    stock::opening::RegisterScreens();
    ASSERT_TRUE(core::IsScreenRegistered("frmStkNxtYr"));
    stock::opening::frmStkNxtYr w;
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    w.cmdUpdate->click();
    EXPECT_EQ(boxes.last().title, "Validation Message");
    // Added after the window was built and refused once, so the window has to look for the next
    // year at each click.
    addNextYear();
    line(134, "C1", 4);
    boxes.answer(platform::vbOK);
    w.cmdUpdate->click();
    EXPECT_EQ(boxes.last().prompt, "Completed updating.");
    EXPECT_EQ(nextValue("Select count(*) from SPDet").toInt(), 1);
}

TEST_F(StockCarry, TheWindowStepsItsBarPerCarriedCode) {
    addNextYear();
    // The number is padded to two digits, giving C01 to C12, twelve separate codes with a balance
    // of 4 each.
    for (int i = 1; i <= 12; ++i) line(134, QStringLiteral("C%1").arg(i, 2, 10, QChar('0')), 4);
    stock::opening::frmStkNxtYr w;
    testing_support::BarSteps steps(w.PrgBar);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    w.cmdUpdate->click();
    EXPECT_EQ(boxes.last().prompt, "Completed updating.");
    EXPECT_EQ(nextValue("Select count(*) from SPDet").toInt(), 12);
    EXPECT_GE(steps.distinct(), 12u);
    // The window is never shown, so isVisible would be false in either case; isHidden tells
    // whether the bar itself was hidden.
    EXPECT_TRUE(w.PrgBar->isHidden());
}

}  // namespace
