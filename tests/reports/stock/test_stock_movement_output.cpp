/*
 * Checks how a stored stock movement run becomes a printed report: which template is picked, what
 * the report engine is handed and what the rendered rows hold. The fixture writes company details
 * into the shared context and stores a May to June 2024 run over three sub groups of the test
 * shop. Each rendering test stores a run first, wraps its id in a print request, builds the
 * engine's ReportRun from that and renders it.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "core/context.h"
#include "platform/files.h"
#include "platform/reports/report_engine.h"
#include "reports/stock/stock_movement.h"
#include "reports/stock/stock_movement_output.h"
#include "stock_fixture.h"

using namespace reports::stock;
namespace rep = platform::reports;

namespace {

TEST(StockMovementTemplate, TheChoiceFollowsKindRateSalesAndParts) {
    struct Case {
        StkMntPrintChoice choice;
        const char* name;
    };
    // These rows pin down which flag wins. The fourth gives the parts template both with the first
    // two set and with them clear. The third picks the sales quantity template with or without the
    // second, but gives way once the first is set: {true, true, true, false} yields
    // rptStkMntSmplVal.rpt.
    const Case cases[] = {
        {{false, false, false, false}, "rptStkMnt.rpt"},
        {{false, true, false, false}, "rptStkMntValue.rpt"},
        {{false, true, true, false}, "rptStkMntSalQty.rpt"},
        {{false, false, true, false}, "rptStkMntSalQty.rpt"},
        {{true, false, true, false}, "rptStkMntSmpl.rpt"},
        {{true, true, true, false}, "rptStkMntSmplVal.rpt"},
        {{true, true, false, true}, "rptStkMntPrdParts.rpt"},
        {{false, false, false, true}, "rptStkMntPrdParts.rpt"},
    };
    for (const Case& c : cases) EXPECT_EQ(StkMntTemplateName(c.choice), c.name);
}

class StockMovementOutput : public ::testing::Test {
  protected:
    // Members are built before this body runs, so the shop is set up first and these company
    // fields are the ones the headings show.
    StockMovementOutput() {
        core::ctx().strCompName = "RATE TRADERS";
        core::ctx().strCompAdd1 = "1 MG ROAD";
        core::ctx().strCompAdd2 = "";
        core::ctx().strCompCity = "PUNE";
        core::ctx().strCompZip = "411001";
    }
    qint32 Run(qint32 sourceActId = 0) {
        StkMntOptions o;
        o.startDate = QDate(2024, 5, 1);
        o.endDate = QDate(2024, 6, 30);
        o.subGroupIds = {shop.shirts, shop.trousers, shop.shoes};
        o.withRate = true;
        o.movement = MovementFilter::All;
        o.sourceActId = sourceActId;
        o.recTypes = kDefaultRecTypes;
        o.issTypes = kDefaultIssTypes;
        return RunStkMnt(o, 0);
    }
    StkMntPrintRun Print(qint32 runId, StkMntPrintChoice choice) {
        return {choice, runId, QDate(2024, 5, 1), QDate(2024, 6, 30), 0, QString(), true};
    }

    testing_support::StockShop shop;
};

TEST_F(StockMovementOutput, TheValueTemplateIsHandedTheRunAndItsHeading) {
    const qint32 runId = Run();
    StkMntPrintRun print = Print(runId, {false, true, false, false});
    // The run was stored for source 0, so the limit to one supplier comes from the selection
    // formula alone.
    print.sourceActId = shop.kaveri;
    print.sourceName = "KAVERI MILLS";
    const rep::ReportRun run = StkMntReportRun(print);
    EXPECT_EQ(run.templatePath, platform::files::inProgramFolder("rptStkMntValue.rpt"));
    EXPECT_EQ(run.selectionFormula, QStringLiteral("{StkMnt.StkId} = %1 And {PrdSource.ActId} = %2")
                                        .arg(runId)
                                        .arg(shop.kaveri));
    EXPECT_EQ(run.dataFiles.size(), 5);
    // Slot 3 is the work database, where the run's rows lie; the other four slots are the master
    // database.
    EXPECT_EQ(run.dataFiles.value(3), core::ctx().strWorkDb);
    for (int i : {0, 1, 2, 4}) EXPECT_EQ(run.dataFiles.value(i), core::ctx().strMstDb);
    // The lists are compared in order, and the empty second address line is still sent as an empty
    // quoted text.
    const QStringList formulas{"DateValues = 'From date : 01/05/2024    To Date : 30/06/2024'",
                               "CompName= 'RATE TRADERS'",
                               "CompAdd1= '1 MG ROAD'",
                               "CompAdd2= ''",
                               "CompCity= 'PUNE'",
                               "CompPin= '411001'",
                               "PrdSource= 'Source of the Product/Supplier : KAVERI MILLS'"};
    EXPECT_EQ(run.formulas, formulas);
    EXPECT_EQ(run.destination, rep::Destination::File);
    EXPECT_EQ(run.printFileName, platform::files::inProgramFolder("StockMVRpt.txt"));

    rep::RenderedReport rendered;
    ASSERT_TRUE(rep::Render(run, &rendered).ok());
    ASSERT_EQ(rendered.rows.size(), 2);  // the shirts of the supplier
    EXPECT_EQ(rendered.rows[0].value("PrdName"), "COTTON SHIRT");
    EXPECT_EQ(rendered.rows[1].value("SubEnd").toInt(), 1);
    // 19 cotton shirts at 210.00 make 3990.00 and 8 linen shirts at 300.00 make 2400.00, together
    // 6390.00 on the row that ends the sub group.
    EXPECT_EQ(rendered.rows[1].value("SubVal"), "6390.00");
}

TEST_F(StockMovementOutput, EveryTemplateRendersTheRunWithItsTotals) {
    const qint32 runId = Run();
    for (const StkMntPrintChoice choice :
         {StkMntPrintChoice{false, false, false, false},
          StkMntPrintChoice{false, true, false, false}, StkMntPrintChoice{false, true, true, false},
          StkMntPrintChoice{true, false, false, false}, StkMntPrintChoice{true, true, false, false},
          StkMntPrintChoice{false, true, false, true}}) {
        const rep::ReportRun run = StkMntReportRun(Print(runId, choice));
        SCOPED_TRACE(run.templatePath.toStdString());
        rep::RenderedReport rendered;
        const rep::ReportError error = rep::Render(run, &rendered);
        ASSERT_TRUE(error.ok()) << error.description.toStdString();
        EXPECT_EQ(rendered.rows.size(), 4);
        EXPECT_TRUE(rendered.html.contains("Grand Total"));
        EXPECT_TRUE(rendered.html.contains("33.00"));  // the closing stock of the run
    }
    // The grouped run: FOOTWEAR's SHOES first, then GARMENTS' SHIRTS and TROUSERS.
    rep::RenderedReport rendered;
    ASSERT_TRUE(
        rep::Render(StkMntReportRun(Print(runId, {false, true, false, false})), &rendered).ok());
    QStringList heads;
    for (const QVariantMap& row : rendered.rows)
        heads << row.value("MnHead").toString() + "/" + row.value("SubHead").toString();
    // Heads are filled on the first row of a group: the second shirt has neither, and the trousers
    // open a new sub group inside GARMENTS, so their main head stays blank.
    EXPECT_EQ(heads, (QStringList{"FOOTWEAR/SHOES", "GARMENTS/SHIRTS", "/", "/TROUSERS"}));
    // GARMENTS is 3990.00 + 2400.00 + 1200.00; the closing stock below also takes in the shoes, 3
    // + 19 + 8 + 3 = 33.
    EXPECT_EQ(rendered.rows[3].value("MnVal"), "7590.00");
    EXPECT_EQ(rendered.rows[3].value("GrCl"), "33.00");
}

TEST_F(StockMovementOutput, AnEmptyRunStillOpensItsTemplate) {
    rep::RenderedReport rendered;
    // An id seven past the stored run has no rows, which must still render without an error and
    // keep the total line.
    ASSERT_TRUE(
        rep::Render(StkMntReportRun(Print(Run() + 7, {false, false, false, false})), &rendered)
            .ok());
    EXPECT_TRUE(rendered.rows.isEmpty());
    EXPECT_TRUE(rendered.html.contains("Grand Total"));
}

}  // namespace
