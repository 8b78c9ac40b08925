// The salesman-wise report without a window: the ticked salesmen as a run
// of RemLet replacing the previous one, and the run handed to the engine.
#include "sales_reports_fixture.h"

#include "accounts/registers/reminder_letters.h"
#include "platform/reports/report_engine.h"
#include "platform/statement_cache.h"
#include "reports/sales/salesman_wise.h"

namespace sales_reports_testing {
namespace {

using namespace reports::sales;

// The tests fill RemLet with one row per ticked salesman, then build the engine's run from the id
// that FillSalesmanRun returns. That id ties the steps together: it goes into the selection
// formula, and it is passed back to the next fill so that the old rows are removed. The cases
// check the rows kept in the work database, the formulas and data files of the run, and finally
// the rows rendered from the templates.
class SalesmanWise : public SalesReportsTest {
  protected:
    static QStringList runRows(qint32 runId) {
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnWork,
                               "Select ActId, DrBal from RemLet where RemLetId = ? order by rowid",
                               {runId}, &q));
        QStringList out;
        while (q.next()) out << q.value(0).toString() + ":" + q.value(1).toString();
        return out;
    }
    static int allRows() {
        QVariantList row;
        EXPECT_TRUE(db::selectFirstRow(db::cnWork, "Select count(*) from RemLet", {}, &row));
        return row.value(0).toInt();
    }
};

TEST_F(SalesmanWise, EachRunReplacesThePreviousRowsAndNoneTickedWritesNothing) {
    ASSERT_TRUE(db::exec(db::cnWork, "Insert into RemLet (RemLetId, ActId) values (5, 1)"));
    // A previous run of 0 means there is nothing to replace. The new id follows the highest one
    // stored: with run 5 already in the table, this fill gets 6.
    const qint32 first = FillSalesmanRun({vijay, sunil}, 0);
    EXPECT_EQ(first, 6);
    EXPECT_EQ(runRows(first),
              QStringList({QString("%1:0").arg(vijay), QString("%1:0").arg(sunil)}));
    const qint32 second = FillSalesmanRun({sunil}, first);
    ASSERT_GT(second, 0);
    EXPECT_EQ(runRows(second), QStringList({QString("%1:0").arg(sunil)}));
    // The rows of run 6 are gone: what remains is the single row of run 5 and the one for sunil.
    EXPECT_EQ(allRows(), 2);
    // An empty choice still deletes the previous run and still returns a positive id, so the
    // caller can carry on with a run that has no rows.
    const qint32 none = FillSalesmanRun({}, second);
    EXPECT_GT(none, 0);
    EXPECT_EQ(allRows(), 1);
    ASSERT_TRUE(core::DeleteRun(db::cnWork, accounts::registers::kRemLetTable,
                                FillSalesmanRun({vijay}, none)));
    // Run 5 was never passed as a previous run, so it outlives every fill and the delete. Its
    // DrBal was not set and reads as empty text, unlike the 0 that a fill writes.
    EXPECT_EQ(runRows(5), QStringList({"1:"}));
    EXPECT_EQ(allRows(), 1);
}

TEST_F(SalesmanWise, RunWithOrWithoutReturns) {
    const auto run = SalesmanWiseRun({QDate(2024, 4, 1), QDate(2025, 3, 31), 3, false});
    EXPECT_TRUE(run.templatePath.endsWith("/RptSalesSM.Rpt"));
    EXPECT_EQ(run.selectionFormula,
              QString("{Sp.docdate} >= date(2024,04,01) and {Sp.docdate} <= date(2025,03,31)  and "
                      "{SP.NewId} = %1 and {SP.OldId} = %2 and ({SP.DocId} = 135 or {SP.DocId} = "
                      "141 ) and {SP.SPId} = {SPDet.SPId} And {RemLet.RemLetId} = 3")
                  .arg(company)
                  .arg(year));
    EXPECT_EQ(run.formulas.value(7),
              "RptTitle= 'Salles exchange report salesman wise from 01/04/2024   To 31/03/2025'");
    EXPECT_EQ(run.formulas.value(1), "CompName= 'Alpha Traders'");
    EXPECT_EQ(run.dataFiles.size(), 5);
    const auto withReturns = SalesmanWiseRun({QDate(2024, 4, 1), QDate(2025, 3, 31), 3, true});
    EXPECT_TRUE(withReturns.templatePath.endsWith("/RptSalSMRet.Rpt"));
    EXPECT_EQ(withReturns.dataFiles.size(), 7);
    // The returns add two files to the five, and the last of the seven, index 6, is the year
    // database.
    EXPECT_EQ(withReturns.dataFiles.value(6), core::ctx().strYrDb);
}

TEST_F(SalesmanWise, TemplatesShowTheBillsOfTheChosenSalesmenWithTheirReturns) {
    add({"S3", 141, "2024-06-05", 1, counterAcc, 2, sunil, 5, {{soap, 2, 10}, {shirt, 1, 300}}});
    // Moves the shirt line of S3 to vijay while the bill itself stays with sunil. The salesman of
    // the line decides, so S3 appears under both: 20.00 for sunil (2 x 10) and 300.00 for vijay.
    ASSERT_TRUE(db::exec(db::cnYear, "Update SPDet set DetSManId = ? where SPDetId = ?",
                         {vijay, lastSpDetId}));
    // Links the return to bill S2, so the template with returns can take it off: sunil's total
    // falls from 50.00 to 40.00 while the bill amounts stay the same.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Update SP set LinkId = (Select SPId from SP where DocId = 142) where "
                         "DocPref = 'S' and DocNo = 2"));
    struct Case {
        QList<qint32> ticked;
        bool returns;
        QStringList bills, amounts;
        QString total;
    };
    // The second case ticks vijay first, yet sunil's bills come out first, so the order of ticking
    // does not set the order of the groups. Its total is 50.00 + 620.00 = 670.00.
    const Case cases[] = {
        {{sunil}, false, {"S2", "S3"}, {"30.00", "20.00"}, "50.00"},
        {{vijay, sunil},
         false,
         {"S2", "S3", "S1", "S3"},
         {"30.00", "20.00", "320.00", "300.00"},
         "670.00"},
        {{sunil}, true, {"S2", "S3"}, {"30.00", "20.00"}, "40.00"},
        {{}, true, {}, {}, ""},
    };
    qint32 runId = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bills.join(",").toStdString());
        // Each case hands over the id of the case before, so only the rows of the current choice
        // are left to render.
        runId = FillSalesmanRun(c.ticked, runId);
        rpt::RenderedReport out;
        const rpt::ReportError error = rpt::Render(
            SalesmanWiseRun({QDate(2024, 4, 1), QDate(2025, 3, 31), runId, c.returns}), &out);
        ASSERT_TRUE(error.ok()) << error.description.toStdString();
        QStringList bills, amounts;
        for (const QVariantMap& row : out.rows) {
            bills << row.value("DocNo").toString();
            amounts << row.value("Amount").toString();
        }
        EXPECT_EQ(bills, c.bills);
        EXPECT_EQ(amounts, c.amounts);
        // The total is read from the first row. With nobody ticked there are no rows, and value(0)
        // gives an empty map, hence the empty text expected.
        EXPECT_EQ(out.rows.value(0).value("Total").toString(), c.total);
    }
}

}  // namespace
}  // namespace sales_reports_testing
