// The direct label print of a purchase-type document: one work-table row per
// whole unit of each line, then the label report on the masters and the
// work database.

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/context.h"
#include "platform/db.h"
#include "platform/reports/report_engine.h"
#include "purchase/labels/direct_labels.h"
#include "purchase/purchase_save_fixture.h"
#include "support/box_recorder.h"

namespace {

using namespace purchase;
using namespace purchase_testing;
namespace db = platform::db;

// Checks how a quantity becomes a number of labels, then prints a saved document's labels and
// compares the work-table rows and the report run that follows. Halves go to the even neighbour
// (2.5 gives 2, 3.5 gives 4), a quantity below zero gives none and a huge one stops at 32767. A
// report watcher records the runs, so a failed write can be seen to start none.
TEST(DirectLabelCount, WholeUnitsWithHalvesToTheEvenNumber) {
    const struct {
        double qty;
        int labels;
    } cases[] = {{3, 3}, {0, 0}, {-2, 0}, {2.5, 2}, {3.5, 4}, {2.6, 3}, {1e9, 32767}};
    for (const auto& c : cases) EXPECT_EQ(DirectLabelCount(c.qty), c.labels) << c.qty;
}

class DirectLabels : public PurSaveTest {};

TEST_F(DirectLabels, EveryWholeUnitOfTheDocumentGetsARowAndTheReportRuns) {
    openStyled();
    const qint32 spId = addDocument(134, "P", 1, supplier);
    const struct {
        qint32 prdId;
        double qty;
        QVariant code;
    } lines[] = {{shirt, 3, "S1"}, {soap, 0, "S2"}, {soap, 2.5, QVariant()}};
    int srNo = 0;
    // Quantities 3, 0 and 2.5 give 3 + 0 + 2 = 5 rows. Braced lists are evaluated left to right,
    // so ++srNo has run before MRPRate reads it and the prices are 10, 20 and 30.
    for (const auto& line : lines)
        insert("cnYear", "SPDet", "SPDetId",
               {{"SPId", spId},
                {"SrNo", ++srNo},
                {"PrdId", line.prdId},
                {"Qty", line.qty},
                {"MRPRate", 10 * srNo},
                {"RetlCode", line.code}});
    // Another document's line and, below it, a leftover work row: neither may appear among the
    // five rows read back.
    addLine(addDocument(134, "P", 2, supplier), shirt, 80, 120, "OTHER");
    ASSERT_TRUE(db::exec(db::cnWork, "Insert into TblPrintLbl (PrintId, PrdId) values (9, 1)"));
    QList<platform::reports::ReportRecord> runs;
    platform::reports::setReportWatcher(
        [&runs](const platform::reports::ReportRecord& r) { runs << r; });
    const bool printed = PrintLabelsDirect(spId);
    // The watcher refers to the local runs, so it is taken off before the ASSERT below can leave
    // the test.
    platform::reports::setReportWatcher({});
    EXPECT_TRUE(printed);
    // A null RetlCode would make its joined text null and group_concat would skip the row, so row
    // 4 also shows that a missing code is stored as empty text.
    EXPECT_EQ(value("cnWork",
                    "Select group_concat(PrintId || ':' || PrdId || ':' || "
                    "cast(MRPRate as integer) || ':' || RetlCode, ' ') from "
                    "(Select * from TblPrintLbl order by PrintId)")
                  .toString(),
              QString("1:%1:10:S1 2:%1:10:S1 3:%1:10:S1 4:%2:30: 5:%2:30:").arg(shirt).arg(soap));
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].run.templatePath.endsWith("/RptPrdLbl.rpt"));
    EXPECT_EQ(runs[0].run.formulas, QStringList{"CompName = '" + core::ctx().strCompName + "'"});
    EXPECT_EQ(runs[0].run.dataFiles.value(0), core::ctx().strMstDb);
    EXPECT_EQ(runs[0].run.dataFiles.value(1), core::ctx().strWorkDb);
}

TEST_F(DirectLabels, AFailedWriteIsShownAndNothingRuns) {
    openStyled();
    const qint32 spId = addDocument(134, "P", 1, supplier);
    addLine(spId, shirt, 80, 120, "S1");
    // With the work table gone the label rows cannot be written.
    ASSERT_TRUE(db::exec(db::cnWork, "Drop table TblPrintLbl"));
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    int runs = 0;
    platform::reports::setReportWatcher(
        [&runs](const platform::reports::ReportRecord&) { ++runs; });
    EXPECT_FALSE(PrintLabelsDirect(spId));
    platform::reports::setReportWatcher({});
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(boxes.last().title, "Informative message");
}

}  // namespace
