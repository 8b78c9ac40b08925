/*
 * Runs the commission report form against a small set of stored entries and checks its opening
 * dates, its refusal of a reversed range, and the selection formula and rows of a finished run.
 * The fixture pins today's date, stores one bill with three commission entries, and registers a
 * watcher that appends the report records it is handed to a list. A test sets the two date fields,
 * clicks OK, then reads that list or the recorded message box. Watcher and pinned date sit outside
 * the fixture object, so TearDown has to undo both.
 */
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QPushButton>

#include "core/clock.h"
#include "platform/reports/report_engine.h"
#include "sales/trade/RptCommReport.h"
#include "support/box_recorder.h"
#include "trade_fixture.h"

using sales::trade::RptCommReport;
using testing_support::BoxRecorder;
namespace db = platform::db;
namespace rpt = platform::reports;

namespace {

class CommissionReport : public trade_testing::TradeTest {
  protected:
    void SetUp() override {
        TradeTest::SetUp();
        core::SetTodayForTests(QDate(2024, 6, 10));
        core::ctx().strCompName = "Alpha Traders";
        core::ctx().strCompPhone = "0484 22";
        // The lambda holds this fixture's address, so it must be taken off in TearDown before the
        // object is destroyed.
        rpt::setReportWatcher([this](const rpt::ReportRecord& r) { runs.append(r); });
        ASSERT_TRUE(db::exec(db::cnYear,
                             "insert into SP (SPId, DocPref, DocNo, DocId, DocDate) "
                             "values (1, 'AB', 12, 135, '2024-05-02')"));
        // One entry a day on three days in a row: a range of 3 May alone must give 7.50, and the
        // neighbours on the 2nd and 4th would show up if either bound were off by a day.
        const struct {
            int id;
            const char* date;
            double commission;
        } entries[] = {{1, "2024-05-02", 15}, {2, "2024-05-03", 7.5}, {3, "2024-05-04", 4}};
        for (const auto& e : entries)
            ASSERT_TRUE(db::exec(db::cnYear, "insert into CommEnt values (?, ?, ?, 1, ?, ?, 'x')",
                                 {e.id, newId, oldId, e.date, e.commission}));
    }
    void TearDown() override {
        rpt::setReportWatcher({});
        core::SetTodayForTests(QDate());
        TradeTest::TearDown();
    }
    QList<rpt::ReportRecord> runs;
};

TEST_F(CommissionReport, OpensOnTheYearStartAndToday) {
    RptCommReport report;
    EXPECT_EQ(report.DTPFrDt->date(), QDate(2024, 4, 1));
    EXPECT_EQ(report.DTPToDt->date(), QDate(2024, 6, 10));
}

TEST_F(CommissionReport, AToDateBeforeTheFromDateIsRefused) {
    RptCommReport report;
    report.DTPFrDt->setDate(QDate(2024, 5, 3));
    report.DTPToDt->setDate(QDate(2024, 5, 2));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    report.cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "To Date should not be smaller than from date");
    EXPECT_EQ(boxes.last().style, platform::vbOKOnly);
    // An empty list shows that the refusal comes before a report is started.
    EXPECT_TRUE(runs.isEmpty());
}

TEST_F(CommissionReport, TheSelectionRunsFromDateToDateWithCompanyAndYear) {
    RptCommReport report;
    report.DTPFrDt->setDate(QDate(2024, 5, 3));
    // Equal dates are a valid range, since both bounds of the formula include their day.
    report.DTPToDt->setDate(QDate(2024, 5, 3));
    report.cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    const rpt::ReportRecord& run = runs[0];
    EXPECT_TRUE(run.error.ok()) << run.error.description.toStdString();
    EXPECT_EQ(run.run.selectionFormula,
              QString("{CommEnt.CommDate} >= date(2024,05,03) and {CommEnt.CommDate} <= "
                      "date(2024,05,03)  and {CommEnt.NewId} = %1 and {CommEnt.OldId} = %2")
                  .arg(newId)
                  .arg(oldId));
    EXPECT_TRUE(run.run.templatePath.endsWith("RptCommission.rpt"));
    EXPECT_TRUE(run.run.formulas.contains("CompPhone1= '0484 22'"));
    ASSERT_EQ(run.rendered.rows.size(), 1);
    EXPECT_EQ(run.rendered.rows[0].value("Commission").toString(), "7.50");
    // The bill number is the prefix and the number joined: 'AB' and 12 give AB12.
    EXPECT_EQ(run.rendered.rows[0].value("BillNo").toString(), "AB12");
}

}  // namespace
