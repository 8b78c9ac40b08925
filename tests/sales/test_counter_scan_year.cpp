// A built year's purchases leave their codes for the counter to scan, with
// a few active schemes.

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTest>

#include "core/clock.h"
#include "core/context.h"
#include "platform/db.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/bill_document.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"
#include "support/year_fixture.h"

namespace {

namespace db = platform::db;
using namespace testing_support;

// Builds a small year, gives its purchases retail codes and schemes, opens it as the working year
// and scans one of the codes in a counter window. The counts are checked in the databases first,
// then the discount on the scanned line. The helper returns -1 when a query fails or finds no row,
// so a broken query can't pass for a count of zero.
double number(const QString& cn, const QString& sql) {
    QSqlQuery q(db::database(cn));
    return q.exec(sql) && q.next() ? q.value(0).toDouble() : -1;
}

TEST(YearRetailCodes, EveryPurchaseLineLeavesItsCodeAndTheSchemesApply) {
    ProgramFolder folder;
    YearSizes sizes;
    sizes.products = 12;
    sizes.subGroups = 3;
    sizes.mainGroups = 2;
    sizes.purchases = 15;
    sizes.cashBills = 20;
    const BuiltYear year = YearFixture::build(sizes);
    ASSERT_TRUE(year.ok) << year.error.toStdString();
    const int codes = GiveYearRetailCodes(year);
    EXPECT_EQ(GiveYearSchemes(year), 3);
    // The first call's result is kept for the count below, since a repeated call finds nothing
    // left to do and returns 0.
    EXPECT_EQ(GiveYearRetailCodes(year), 0);  // once only
    ASSERT_TRUE(CompanyFixture::openWorkingYear(year.newId, year.oldId));
    core::ctx().dtYrStart = year.yearStart;
    core::ctx().dtYrEnd = year.yearEnd;
    core::SetTodayForTests(year.yearEnd);

    EXPECT_EQ(codes, number(db::cnYear,
                            "SELECT count(*) FROM SPDet INNER JOIN SP ON SP.SPId = "
                            "SPDet.SPId WHERE SP.DocId = 134"));
    // Some codes must stand on exactly two rows, and none on more, so the scan below may meet a
    // code with two batches.
    EXPECT_GT(number(db::cnCD,
                     "SELECT count(*) FROM (SELECT RetlCode FROM CDMst GROUP BY "
                     "RetlCode HAVING count(*) = 2)"),
              0);
    EXPECT_EQ(number(db::cnCD,
                     "SELECT count(*) FROM (SELECT RetlCode FROM CDMst GROUP BY "
                     "RetlCode HAVING count(*) > 2)"),
              0);

    // The first product stands in a scheme of 10 %.
    QSqlQuery q(db::database(db::cnCD));
    // The latest row, with the higher CDId deciding between equal dates, is the one whose rate the
    // window is expected to take.
    q.prepare(
        "SELECT RetlCode, SalRate FROM CDMst WHERE PrdId = ? ORDER BY DocDate DESC, CDId "
        "DESC LIMIT 1");
    q.addBindValue(year.firstPrdId);
    ASSERT_TRUE(q.exec() && q.next());
    const QString code = q.value(0).toString();
    const double salRate = q.value(1).toDouble();
    q.finish();
    QString hideLots(60, QLatin1Char('0'));
    // Index 28 is position 29 counted from one, the option that takes the latest batch without
    // opening the chooser.
    hideLots[28] = QLatin1Char('1');
    ASSERT_TRUE(db::exec(db::cnSys, "UPDATE NewMst SET NewRes2 = ? WHERE NewId = ?",
                         {hideLots, year.newId}));
    BoxRecorder boxes;
    sales::counter::FrmSalCounterTP w(1);
    w.show();
    w.Fg->setRow(1);
    w.Fg->setCol(sales::colRetlCode);
    w.Fg->setFocus();
    // The first key goes to the grid and opens its cell editor; the rest must go to the editor
    // itself.
    QTest::keyClicks(w.Fg, code.left(1));
    QTest::keyClicks(w.txtGrid, code.mid(1));
    QTest::keyClick(w.txtGrid, Qt::Key_Return);
    EXPECT_EQ(w.Fg->TextMatrix(1, sales::colPrdId), QString::number(year.firstPrdId));
    EXPECT_EQ(w.Fg->TextMatrix(1, sales::colDiscRate), "10.00");
    // The discount is rounded to two decimals, which moves it by at most 0.005; the rest of the
    // tolerance is for floating point.
    EXPECT_NEAR(w.Fg->TextMatrix(1, sales::colDiscVal).toDouble(),
                w.Fg->TextMatrix(1, sales::colRate).toDouble() / 10, 0.0051);
    EXPECT_EQ(w.Fg->TextMatrix(1, sales::colRate).toDouble(), salRate);
    core::SetTodayForTests(QDate());
}

}  // namespace
