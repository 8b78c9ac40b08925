// The year that the fixture builds is one a real shop's saves would leave:
// every bill's stock lines follow its document lines, every posting balances,
// and the same seed gives the same year.

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "platform/db.h"
#include "support/db_assert.h"
#include "support/program_folder.h"
#include "support/year_fixture.h"

using testing_support::BuiltYear;
using testing_support::ProgramFolder;
using testing_support::YearFixture;
using testing_support::YearSizes;
namespace db = platform::db;

namespace {

// One set of sizes serves the build and the expectations, so a changed number here moves both.
// These make 60 + 15 + 8 + 10 = 93 documents and, with 5 receipts and 3 payments, 101 postings.
YearSizes tinyYear() {
    YearSizes s;
    s.products = 25;
    s.subGroups = 5;
    s.mainGroups = 2;
    s.customers = 6;
    s.suppliers = 3;
    s.ledgers = 2;
    s.cashBills = 60;
    s.creditInvoices = 15;
    s.salesReturns = 8;
    s.purchases = 10;
    s.receipts = 5;
    s.payments = 3;
    return s;
}

// Reads the first column of the first row. A query without a row gives -1, which no count can
// equal, so it fails a comparison with 0 too. An SQL NULL reads as 0. EXPECT is used because a
// gtest ASSERT cannot stand in a function that returns a value.
double number(const QString& cn, const QString& sql) {
    QSqlQuery q;
    EXPECT_TRUE(testing_support::Succeeded(db::select(cn, sql, {}, &q))) << sql.toStdString();
    return q.next() ? q.value(0).toDouble() : -1;
}

class YearFixtureTest : public ::testing::Test {
  protected:
    // A failed ASSERT here keeps the test body from running, so no test queries a year that was
    // not built or selected.
    void SetUp() override {
        year = YearFixture::build(tinyYear());
        ASSERT_TRUE(year.ok) << year.error.toStdString();
        ASSERT_TRUE(YearFixture::select(year));
    }
    double year_(const char* sql) { return number(db::cnYear, QLatin1String(sql)); }
    // Declared first, so the program folder exists before SetUp builds into it.
    ProgramFolder folder;
    BuiltYear year;
};

}  // namespace

TEST_F(YearFixtureTest, WritesEveryDocumentOfTheSizes) {
    const YearSizes s = tinyYear();
    EXPECT_EQ(year.documents, s.cashBills + s.creditInvoices + s.salesReturns + s.purchases);
    EXPECT_EQ(year_("SELECT count(*) FROM SP"), year.documents);
    EXPECT_EQ(year_("SELECT count(*) FROM SPDet"), year.lines);
    // The sales returns are the documents with DocId 142, so this count must be 8 with the tiny
    // sizes.
    EXPECT_EQ(year_("SELECT count(*) FROM SP WHERE DocId = 142"), s.salesReturns);
    // Vouchers post without a document.
    EXPECT_EQ(year.postings, year.documents + s.receipts + s.payments);
    // File1 keeps DocId as text, hence the quoted numbers, while SP compares it as a number. Both
    // voucher kinds are counted together: 5 + 3 = 8.
    EXPECT_EQ(year_("SELECT count(*) FROM File1 WHERE DocId IN ('67', '68')"),
              s.receipts + s.payments);
    EXPECT_EQ(number(db::cnMst, "SELECT count(*) FROM PrdMst"), s.products);
}

// Each query counts the rows that break a rule and expects none. The first one proves there is
// exactly one stock link per document, which the joins of the later ones rely on to see each
// document once.
TEST_F(YearFixtureTest, StockLinesFollowTheDocumentLines) {
    // Each document has one stock link to a movement of its own type and
    // date, with one stock line per document line: same product, quantity
    // plus free quantity.
    EXPECT_EQ(year_("SELECT count(*) FROM SP s WHERE (SELECT count(*) FROM MdlsDefM m WHERE "
                    "m.MdlId = 2 AND m.EngnId = 2 AND m.MdlFrTrnId = s.SPId) <> 1"),
              0);
    // The LEFT JOIN keeps a document whose link points at no movement, so that the NULL test can
    // count it; an inner join would drop it unseen.
    EXPECT_EQ(year_("SELECT count(*) FROM SP s JOIN MdlsDefM m ON m.MdlId = 2 AND m.EngnId = 2 "
                    "AND m.MdlFrTrnId = s.SPId LEFT JOIN SF1 f ON f.SF1Id = m.EngnFrTrnId "
                    "WHERE f.SF1Id IS NULL OR f.DocId <> s.DocId OR f.DocDate <> s.DocDate"),
              0);
    // Lines pair up by SrNo within the linked movement. A document line with Qty 10 and Qty3 2
    // needs a stock line of 12. The tolerance absorbs floating point rounding.
    EXPECT_EQ(year_("SELECT count(*) FROM SP s JOIN MdlsDefM m ON m.MdlId = 2 AND m.EngnId = 2 "
                    "AND m.MdlFrTrnId = s.SPId JOIN SPDet d ON d.SPId = s.SPId LEFT JOIN SF2 f "
                    "ON f.SF1Id = m.EngnFrTrnId AND f.SrNo = d.SrNo WHERE f.SF2Id IS NULL OR "
                    "f.PrdId <> d.PrdId OR abs(f.Qty - (d.Qty + d.Qty3)) > 1e-9"),
              0);
    // The query above finds document lines without a stock line but not surplus stock lines; equal
    // totals rule those out.
    EXPECT_EQ(year_("SELECT count(*) FROM SF2"), year.lines);
    // Without a line that has free quantity, the sum Qty + Qty3 would never differ from Qty and
    // the check above would prove less.
    EXPECT_GT(year_("SELECT count(*) FROM SPDet WHERE Qty3 > 0"), 0);
}

// Products and stock lines are read through different connections, so the groups are fetched from
// the masters first and bound into a count on the year file, instead of being joined in one
// statement.
TEST_F(YearFixtureTest, StockLinesCarryTheProductsGroups) {
    QSqlQuery q;
    ASSERT_TRUE(db::select(db::cnMst,
                           "SELECT p.PrdId, p.PrdGrpId, g.PrdGrpMnId FROM PrdMst p JOIN "
                           "PrdGrpMst g ON g.PrdGrpId = p.PrdGrpId",
                           {}, &q));
    int checked = 0;
    while (q.next()) {
        const QVariantList ids{q.value(0), q.value(1), q.value(2)};
        // A table name cannot be a bound parameter, so it goes in through arg(), while the three
        // ids are bound in the order of the question marks.
        for (const char* table : {"SF2", "OpStk"}) {
            QSqlQuery wrong;
            ASSERT_TRUE(db::select(db::cnYear,
                                   QStringLiteral("SELECT count(*) FROM %1 WHERE PrdId = ? AND "
                                                  "(PrdGrpId <> ? OR PrdGrpMnId <> ?)")
                                       .arg(QLatin1String(table)),
                                   ids, &wrong));
            ASSERT_TRUE(wrong.next());
            EXPECT_EQ(wrong.value(0).toInt(), 0) << table << " product " << ids[0].toInt();
        }
        ++checked;
    }
    // The inner join skips a product whose group is missing. Comparing the count with the 25
    // products catches that, and also a loop that never ran.
    EXPECT_EQ(checked, tinyYear().products);
}

// Effect '1' counts as plus and anything else as minus. A header of 100 with effect '1' therefore
// needs lines that add up to -100. Without coalesce a posting with no lines would give NULL and
// slip through the comparison.
TEST_F(YearFixtureTest, EveryPostingBalances) {
    // Debits equal credits within each posting, and the opening balances
    // agree.
    EXPECT_EQ(year_("SELECT count(*) FROM File1 h WHERE abs((CASE h.ActEffect WHEN '1' THEN "
                    "h.DocAmt ELSE -h.DocAmt END) + coalesce((SELECT sum(CASE l.ActEffect WHEN "
                    "'1' THEN l.Amt ELSE -l.Amt END) FROM File2 l WHERE l.File1Id = "
                    "h.File1Id), 0)) > 0.001"),
              0);
    // A posting with amount 0 and no lines passes the balance check, so missing lines are looked
    // for separately.
    EXPECT_EQ(year_("SELECT count(*) FROM File1 h WHERE NOT EXISTS (SELECT 1 FROM File2 l "
                    "WHERE l.File1Id = h.File1Id)"),
              0);
    EXPECT_NEAR(year_("SELECT sum(OpAmt) FROM OpBal"), 0.0, 0.001);
    // The document's header points at its posting, as its link row does.
    EXPECT_EQ(year_("SELECT count(*) FROM SP s JOIN MdlsDefM m ON m.MdlId = 2 AND m.EngnId = 1 "
                    "AND m.MdlFrTrnId = s.SPId JOIN File1 h ON h.File1Id = m.EngnFrTrnId WHERE "
                    "h.File1Id <> s.File1Id OR h.DocId <> CAST(s.DocId AS TEXT) OR h.DocDate <> "
                    "s.DocDate"),
              0);
    // The join above says nothing about a document without a posting link. This count does: 93
    // links for 93 documents, and none for the vouchers.
    EXPECT_EQ(year_("SELECT count(*) FROM MdlsDefM WHERE EngnId = 1"), year.documents);
}

// A year file holds one company and one year, so an index on the company
// and year narrows nothing; the planner statistics shipped with the template
// say so. Without them SQLite searched, for instance, the opening stock of
// one product through the index of the whole year's opening stock, because
// that index also gives the order asked for.
TEST_F(YearFixtureTest, LookUpsOfOneProductOrAccountUseItsOwnIndex) {
    struct PlanCase {
        const char* cn;
        const char* sql;
        const char* index;
    };
    // The ids and dates in these statements need not match any row, since just the plan is read
    // and the statement itself is not run.
    const PlanCase cases[] = {
        {db::cnYear,
         "SELECT Rate FROM OpStk WHERE NewId = 1 AND OldId = 1 AND PrdId = 5 ORDER BY OpStkId "
         "LIMIT 1",
         "OpStk_PrdId"},
        {db::cnYear, "SELECT sum(Qty) FROM OpStk WHERE PrdGrpId = 3 AND NewId = 1 AND OldId = 1",
         "OpStk_PrdGrpId"},
        {db::cnYear,
         "SELECT sum(SF2.Qty) FROM SF2 JOIN SF1 ON SF1.SF1Id = SF2.SF1Id WHERE SF2.PrdId = 5 AND "
         "SF1.NewId = 1 AND SF1.OldId = 1 AND SF1.DocDate < '2024-10-01'",
         "SF2_PrdId"},
        {db::cnYear,
         "SELECT sum(DocAmt) FROM File1 WHERE ActId = 40 AND NewId = 1 AND OldId = 1 AND DocDate "
         "< '2024-10-01'",
         "File1_ActId"},
        {db::cnYear, "SELECT sum(OpAmt) FROM OpBal WHERE ActId = 40 AND NewId = 1 AND OldId = 1",
         "OpBal_ActId"},
        {db::cnMst,
         "SELECT PurRate FROM PrtyWRate WHERE PrdId = 5 AND RateType = '1' AND NewId = 1 AND "
         "RateDate < '2024-10-01' ORDER BY RateDate DESC, PrtyWRateId DESC LIMIT 1",
         "PrtyWRate_PrdId"},
    };
    for (const PlanCase& c : cases) {
        QSqlQuery plan;
        ASSERT_TRUE(db::select(QLatin1String(c.cn), QStringLiteral("EXPLAIN QUERY PLAN ") + c.sql,
                               {}, &plan));
        // Column 3 of SQLite's plan output is the readable detail, with the index name in it. A
        // join gives several rows, so they are joined into one text before searching.
        QStringList steps;
        while (plan.next()) steps << plan.value(3).toString();
        EXPECT_TRUE(steps.join(QLatin1Char('\n')).contains(QLatin1String(c.index)))
            << c.sql << "\n"
            << steps.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(YearFixtureSeed, SameSeedGivesTheSameYear) {
    // Each call builds in a program folder of its own, so the second year with seed 11 cannot pick
    // up files of the first.
    auto fingerprint = [](quint32 seed) {
        ProgramFolder folder;
        YearSizes sizes = tinyYear();
        sizes.seed = seed;
        const BuiltYear year = YearFixture::build(sizes);
        EXPECT_TRUE(year.ok && YearFixture::select(year)) << year.error.toStdString();
        // Multiplying by PrdId makes the sum depend on which product moved: 3 pieces of product 5
        // give 15, of product 6 give 18. Fixed decimals turn the sums into text that compares
        // exactly.
        return QStringList{
            QString::number(number(db::cnYear, "SELECT sum(PrdId * Qty) FROM SF2"), 'f', 2),
            QString::number(number(db::cnYear, "SELECT sum(DocAmt) FROM File1"), 'f', 2),
            QString::number(number(db::cnYear, "SELECT count(*) FROM SPDet"), 'f', 0)};
    };
    const QStringList first = fingerprint(11);
    EXPECT_EQ(first, fingerprint(11));
    // The lists differ as soon as one of the three figures does, so two seeds may still share a
    // line count.
    EXPECT_NE(first, fingerprint(12));
}
