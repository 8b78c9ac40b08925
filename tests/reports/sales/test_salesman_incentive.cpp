// The incentive of "Report 2": the dated rate each counter line takes, its
// value and incentive, the lines left out and the table emptied by each run.
#include "sales_reports_fixture.h"

#include "platform/reports/report_engine.h"
#include "reports/sales/salesman_incentive.h"

namespace sales_reports_testing {
namespace {

using namespace reports::sales;

// Writes dated rates and counter bills, lets FillSalesmanIncentive fill the work table
// TmpSMComInc, and checks that table, the run descriptions built from it and the rendered
// templates. The products, salesmen, company and year come from SalesReportsTest. Bills and rates
// must be in place before the fill, and the fill must precede rendering "Report 2", whose run
// takes no period or salesman of its own.
class SalesmanIncentive : public SalesReportsTest {
  protected:
    // Rates live in the company's own file, not in the year's database. The date is passed as
    // text, so a test can store it with or without a time.
    void rate(const char* date, qint32 prdId, int type, double value) {
        CompanyFixture::exec(CompanyFixture::companyFile("M", company),
                             "Insert into PrdIncentive (NewId, PrdIncenDate, PrdId, IncenType, "
                             "IncenVal) values (?, ?, ?, ?, ?)",
                             {company, date, prdId, type, value});
    }
    // A counter bill of one line: rate 100, quantity 3, discount 10, tax 14.
    void bill(int docId, const char* date, qint32 prdId, qint32 lineSman, qint32 billSman = 0) {
        add({"B", docId, date, 1, counterAcc, 1, billSman, 3, {{prdId, 3, 100}}});
        // add writes the bill, then its line is completed by an update that finds it through
        // lastSpDetId, so this must follow add at once. The line is worth 3 × 100 - 10 + 14 = 304.
        // lineSman goes on the line and billSman on the bill's header, and the tests rely on the
        // two being separate.
        EXPECT_TRUE(db::exec(db::cnYear,
                             "Update SPDet set Disc1Val = 10, STVal = 14, DetSManId = ? "
                             "where SPDetId = ?",
                             {lineSman, lastSpDetId}));
    }
    // Reads the table in the order its rows were written, so a comparison also checks that order.
    // The incentive is rounded to four decimals to keep floating-point remainders out of the
    // expected text.
    static QStringList rows() {
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnWork,
                               "Select SManId, PrdId, Qty, LineValue, round(Incentive, 4) "
                               "from TmpSMComInc order by rowid",
                               {}, &q));
        QStringList out;
        while (q.next())
            out << QString("%1 %2 %3 %4 %5")
                       .arg(q.value(0).toInt())
                       .arg(q.value(1).toInt())
                       .arg(q.value(2).toDouble())
                       .arg(q.value(3).toDouble())
                       .arg(q.value(4).toDouble());
        return out;
    }
    // The whole financial year; tests pass narrower dates where they check the ends of a period.
    static const QDate kFrom, kTo;
};
const QDate SalesmanIncentive::kFrom(2024, 4, 1);
const QDate SalesmanIncentive::kTo(2025, 3, 31);

TEST_F(SalesmanIncentive, EachLineTakesTheLatestRateDatedByItsBill) {
    // Type 1 is a percentage of the line's value: 304 × 2% = 6.08.
    rate("2024-06-01", shirt, 1, 2);
    // Type 2 is an amount per piece: 3 × 5 = 15. The rate is stored with a midnight time and must
    // still apply to a bill of the same day.
    rate("2024-10-01 00:00:00", shirt, 2, 5);
    // A type that is neither 1 nor 2: the line is listed, but its incentive is 0.
    rate("2024-06-01", soap, 7, 9);
    bill(135, "2024-08-15", shirt, vijay);
    bill(141, "2024-10-01 18:20:00", shirt, sunil);
    // One day before the first shirt rate, so no rate applies and the line is left out.
    bill(135, "2024-05-31", shirt, vijay);
    // The salesman is on the bill's header only; the line has none and is left out, as just the
    // line's salesman earns.
    bill(135, "2024-08-16", shirt, 0, vijay);
    bill(135, "2024-08-17", soap, vijay);
    // A document of another type than 135 or 141, which the fill ignores.
    bill(5, "2024-08-18", shirt, vijay);
    // A leftover row of a salesman no bill uses; if a run did not empty the table first, 99 would
    // appear in the result.
    db::exec(db::cnWork, "Insert into TmpSMComInc (SManId) values (99)");
    ASSERT_TRUE(FillSalesmanIncentive({kFrom, kTo, 0}));
    // The rows stand in the order of the bills' dates, 15 August, 17 August and 1 October, not in
    // the order the bills were added.
    EXPECT_EQ(rows(), QStringList({QString("%1 %2 3 304 6.08").arg(vijay).arg(shirt),
                                   QString("%1 %2 3 304 0").arg(vijay).arg(soap),
                                   QString("%1 %2 3 304 15").arg(sunil).arg(shirt)}));
    ASSERT_TRUE(FillSalesmanIncentive({kFrom, kTo, sunil}));
    EXPECT_EQ(rows(), QStringList({QString("%1 %2 3 304 15").arg(sunil).arg(shirt)}));
    // A period of a single day still finds that day's bill, so both ends are included.
    ASSERT_TRUE(FillSalesmanIncentive({QDate(2024, 8, 15), QDate(2024, 8, 15), 0}));
    EXPECT_EQ(rows().size(), 1);
    // Only the bill of 31 May falls in this period, and it has no rate. The fill succeeds with an
    // empty table, so finding nothing is not a failure.
    ASSERT_TRUE(FillSalesmanIncentive({QDate(2024, 5, 1), QDate(2024, 5, 31), 0}));
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(SalesmanIncentive, ReportRuns) {
    const QString dates =
        "{INCEN.DocDate} >= date(2024,04,01) And {INCEN.DocDate} <= "
        "date(2025,03,31)";
    // With salesman 0 the name passed is ignored and "All" is printed. The same name with vijay's
    // id below is used, so the id decides and the name is only for show.
    const auto all = SalesmanReportRun({kFrom, kTo, 0}, "VIJAY");
    EXPECT_TRUE(all.templatePath.endsWith("/RptSmanRpt.Rpt"));
    EXPECT_EQ(all.selectionFormula, dates + QString(" And {INCEN.NewId} = %1").arg(company));
    EXPECT_EQ(all.formulas.value(7), "Salesman= 'All'");
    EXPECT_EQ(all.formulas.value(8), "RptTitle= 'Salesman Report from 01-04-2024   To 31-03-2025'");
    EXPECT_EQ(all.dataFiles.size(), 4);
    const auto one = SalesmanReportRun({kFrom, kTo, vijay}, "VIJAY");
    EXPECT_EQ(
        one.selectionFormula,
        dates + QString(" And {INCEN.SManId} = %1 And {INCEN.NewId} = %2").arg(vijay).arg(company));
    EXPECT_EQ(one.formulas.value(7), "Salesman= 'VIJAY'");
    // This run has no selection because the filled table already holds just the wanted lines. Its
    // second data file is the work database, where that table lives.
    const auto report2 = SalesmanIncentiveRun();
    EXPECT_TRUE(report2.templatePath.endsWith("/RptSmanComm.Rpt"));
    EXPECT_TRUE(report2.selectionFormula.isEmpty());
    EXPECT_EQ(report2.dataFiles.value(1), core::ctx().strWorkDb);
    // The product report reads the bills directly, so its selection has to fix the company, the
    // year and document type 135 itself.
    const auto products = SalesmanProductIncentiveRun({kFrom, kTo, sunil});
    EXPECT_TRUE(products.templatePath.endsWith("/RptSmanIncen.Rpt"));
    EXPECT_EQ(products.selectionFormula,
              QString("{SP.DocDate} >= date(2024,04,01) And {SP.DocDate} <= date(2025,03,31) And "
                      "{SP.SManId} = %1 And {SP.NewId} = %2 And {SP.OldId} = %3 And {SP.DocId} = "
                      "135")
                  .arg(sunil)
                  .arg(company)
                  .arg(year));
    EXPECT_TRUE(products.formulas.value(6).startsWith("CompPhone= '"));
    EXPECT_EQ(products.formulas.value(7),
              "Heading= 'Salesman Productwise Incentive Report from 01-04-2024   To 31-03-2025'");
    EXPECT_EQ(products.dataFiles.size(), 5);
}

TEST_F(SalesmanIncentive, TemplatesShowTheIncentives) {
    rate("2024-06-01", shirt, 1, 2);
    // The header gets the salesman too, because the product report selects on {SP.SManId}, while
    // the fill goes by the line's.
    bill(135, "2024-08-15", shirt, vijay, vijay);
    bill(141, "2024-08-20", shirt, sunil, sunil);
    // Report 1 prints from the stored Incen table and not from the work table, so its row is put
    // in by hand with the amounts of the first bill.
    ASSERT_TRUE(
        db::exec(db::cnYear,
                 "Insert into Incen (NewId, DocId, DocPref, DocNo, DocDate, SMANId, PrdId, "
                 "Qty, Amt, IncAmt) values (?, 135, 'B', 0, '2024-08-15', ?, ?, 3, 304, 6.08)",
                 {company, vijay, shirt}));
    // Renders a run and returns its rows. A failed render is reported with the engine's
    // description, and the rows gathered so far are still returned.
    const auto rendered = [](const platform::reports::ReportRun& run) {
        rpt::RenderedReport out;
        const rpt::ReportError error = rpt::Render(run, &out);
        EXPECT_TRUE(error.ok()) << error.description.toStdString();
        return out.rows;
    };
    const auto report1 = rendered(SalesmanReportRun({kFrom, kTo, vijay}, "VIJAY"));
    ASSERT_EQ(report1.size(), 1);
    EXPECT_EQ(report1[0].value("Incentive").toString(), "6.08");
    // Incen holds no row for sunil, and an empty selection must render without an error.
    EXPECT_TRUE(rendered(SalesmanReportRun({kFrom, kTo, sunil}, "SUNIL")).isEmpty());
    ASSERT_TRUE(FillSalesmanIncentive({kFrom, kTo, 0}));
    const auto report2 = rendered(SalesmanIncentiveRun());
    ASSERT_EQ(report2.size(), 2);
    // Salesmen are grouped by name, so SUNIL is row 0 although his bill is the later one.
    EXPECT_EQ(report2[0].value("GroupHead").toString(), "SUNIL");
    EXPECT_EQ(report2[1].value("Incentive").toString(), "6.08");
    // The total covers both salesmen, 6.08 + 6.08 = 12.16, and can be read from the first row
    // already.
    EXPECT_EQ(report2[0].value("Total").toString(), "12.16");
    const auto products = rendered(SalesmanProductIncentiveRun({kFrom, kTo, vijay}));
    ASSERT_EQ(products.size(), 2);  // with the fixture's bill S1 of shirt and soap
    EXPECT_EQ(products[0].value("PrdName").toString(), "SHIRT");
    // The new line's 304 and 300 from S1. Only the 304 earns the 2%, so the incentive stays 6.08.
    EXPECT_EQ(products[0].value("Amount").toString(), "604.00");
    EXPECT_EQ(products[0].value("Incentive").toString(), "6.08");
    EXPECT_EQ(products[1].value("Incentive").toString(), "0.00");
}

}  // namespace
}  // namespace sales_reports_testing
