/*
 * Kills a separate merge process at a random moment, checks what it left in the destination, then
 * runs the merge again in this process and checks that the result is complete. Each step may have
 * happened or not, but its row counts must be either the old or the full ones. The tests fill the
 * source with enough rows to give the kill some work to interrupt, and repeat on a fresh fixture
 * because the moment differs from run to run.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <chrono>
#include <memory>

#include "core/connections.h"
#include "merge_fixture.h"
#include "support/killed_runs.h"
#include "support/save_loop.h"

using testing_support::CompanyFixture;
using testing_support::MergeFixture;
using namespace std::chrono_literals;

namespace {

// The added rows are numbered 3 to 2000, which makes 1998, and the fixture's two bring the total
// to 2000. Opening stock is one fewer, 1999.
constexpr int kProducts = 2000;        // with the fixture's two
constexpr int kStock = kProducts - 1;  // LINEN SHIRT has none

// A source of some hundred products, each with its opening stock.
void AddProducts(const MergeFixture& f) {
    // The recursion starts at 3 because ids 1 and 2 belong to the fixture's products. The same
    // number serves as id and as the tail of name and code, so all of these stay distinct.
    CompanyFixture::exec(f.sourceMasters(),
                         "With recursive n(i) as (select 3 union all select i + 1 from n where i "
                         "< ?) Insert into PrdMst (PrdId, NewID, PrdName, PrdCode, Prdtype, "
                         "PrdGrpId, PrdUnit1Id, PrdId1) select i, ?, 'PRODUCT ' || i, 'P' || i, "
                         "'1', 2, 2, 1 from n",
                         {kProducts, f.srcNewId});
    // Stock row i points to product i, so this range must stay the same as in the insert above.
    CompanyFixture::exec(f.sourceYear(),
                         "With recursive n(i) as (select 3 union all select i + 1 from n where i "
                         "< ?) Insert into OpStk (OpStkId, NewId, OldId, DocId, SrNo, PrdId, Qty, "
                         "UnitId, Rate) select i, ?, ?, 85, i, i, 2, 2, 10 from n",
                         {kProducts, f.srcNewId, f.srcOldId});
}

// Starts the merge program on the fixture and kills it at a random point
// before `latest`.
bool MergeKilledAtRandom(const MergeFixture& f, std::chrono::microseconds latest) {
    // This process closes its own connections first, because the started program works on the same
    // files.
    core::lists().closeAll();
    const std::unique_ptr<QProcess> program = testing_support::StartSavingProgram(
        QStringLiteral(MERGE_LOOP),
        {f.folder.path(), QString::number(f.newId), QString::number(f.oldId), "1", "K",
         f.sourceFolder(), QString::number(f.srcNewId), QString::number(f.srcOldId)});
    return testing_support::KillAtRandomPoint(*program, 0us, latest);
}

// Killed at a random point, the destination holds each step whole or not at
// all; the merge run again completes it, every merged row with its code.
TEST(MergeKill, AKilledMergeLeavesEachStepWholeAndTheNextRunCompletesIt) {
    for (int run = 0; run < 6; ++run) {
        MergeFixture f;
        AddProducts(f);
        testing_support::BoxRecorder boxes;
        ASSERT_TRUE(MergeKilledAtRandom(f, 300000us));
        // The counts are checked one by one, since the kill may fall between two steps: all 2000
        // products may be there while the stock is still 0.
        const int products = f.mst("Select count(*) from PrdMst").toInt();
        EXPECT_TRUE(products == 0 || products == kProducts) << products;
        const int accounts = f.mst("Select count(*) from ActMst where ActId > 31").toInt();
        EXPECT_TRUE(accounts == 0 || accounts == 2) << accounts;
        const int stock = f.yr("Select count(*) from OpStk").toInt();
        EXPECT_TRUE(stock == 0 || stock == kStock) << stock;
        // One balance is there before the merge, so the untouched state is 1 and not 0.
        const int balances = f.yr("Select count(*) from OpBal").toInt();
        EXPECT_TRUE(balances == 1 || balances == 2) << balances;

        // The connections were closed before the kill, so the working year has to be opened again
        // before the merge can run here.
        ASSERT_TRUE(CompanyFixture::openWorkingYear(f.newId, f.oldId));
        testing_support::SetTestYearDates();
        f.run(f.choices(true, true, true));
        // An exact count also catches duplicates: products that the killed run had already stored
        // must not be added a second time.
        EXPECT_EQ(f.mst("Select count(*) from PrdMst").toInt(), kProducts);
        EXPECT_EQ(f.yr("Select count(*) from OpStk").toInt(), kStock);
        // Counting distinct codes shows that no two stock rows share one: 1999 rows need 1999
        // codes.
        EXPECT_EQ(
            CompanyFixture::scalar(f.codes(), "Select count(distinct RetlCode) from CDMst").toInt(),
            kStock);
        EXPECT_EQ(f.yr("Select count(*) from OpBal").toInt(), 2);
    }
}

constexpr int kDocs = 1500;

// A source of some thousand sales, each with two coded lines.
void AddSales(const MergeFixture& f) {
    CompanyFixture::exec(f.sourceYear(),
                         "With recursive n(i) as (select 1 union all select i + 1 from n where i "
                         "< ?) Insert into SP (SPId, NewId, OldId, DocId, DocPref, DocNo, DocDate, "
                         "Act1Id, Act2Id, UpStk, DueDays) select i, ?, ?, 7, 'K', i, "
                         "'2024-06-01', 32, 2, '1', '0' from n",
                         {kDocs, f.srcNewId, f.srcOldId});
    CompanyFixture::exec(f.sourceYear(),
                         "With recursive n(i) as (select 1 union all select i + 1 from n where i "
                         "< ?) Insert into SPDet (SPDetId, SPId, SrNo, PrdId, UnitId, Qty, Rate, "
                         "RetlCode) select i, (i + 1) / 2, 1, 1 + i % 2, 2, 1, 10, 'C' || i from n",
                         {2 * kDocs});
}

// Killed at a random point, the destination holds the sales step's
// documents whole or not at all; run again, every code is registered.
TEST(MergeKill, AKilledDocumentMergeLeavesWholeDocumentsAndTheNextRunCompletesIt) {
    for (int run = 0; run < 4; ++run) {
        MergeFixture f;
        AddSales(f);
        testing_support::BoxRecorder boxes;
        ASSERT_TRUE(MergeKilledAtRandom(f, 1500000us));
        const int docs = f.yr("Select count(*) from SP").toInt();
        EXPECT_TRUE(docs == 0 || docs == kDocs) << docs;
        // The dependent tables are measured against the sales actually found, so 0 sales must have
        // 0 lines and 1500 sales must have 3000. A sale without its lines or postings fails here.
        EXPECT_EQ(f.yr("Select count(*) from SPDet").toInt(), 2 * docs);
        EXPECT_EQ(f.yr("Select count(*) from SF2").toInt(), 2 * docs);
        EXPECT_EQ(f.yr("Select count(*) from File2").toInt(), docs);
        EXPECT_EQ(f.yr("Select count(*) from AgA1 where DocId = 7").toInt(), docs);
        EXPECT_EQ(f.yr("Select count(*) from MdlsDefM").toInt(), 2 * docs);

        ASSERT_TRUE(CompanyFixture::openWorkingYear(f.newId, f.oldId));
        testing_support::SetTestYearDates();
        utilities::MergeChoices choices = f.choices(true, false);
        // Sales are switched on separately, on top of the choices the fixture makes.
        choices.kinds.sales = true;
        f.run(choices);
        EXPECT_EQ(f.yr("Select count(*) from SP").toInt(), kDocs);
        EXPECT_EQ(f.yr("Select count(*) from AgA1 where DocId = 7").toInt(), kDocs);
        // All 3000 line codes must be registered under document kind 7, including those of sales
        // that were already stored before the kill.
        EXPECT_EQ(CompanyFixture::scalar(f.codes(),
                                         "Select count(distinct RetlCode) from CDMst where DocId "
                                         "= 7")
                      .toInt(),
                  2 * kDocs);
    }
}

}  // namespace
