/*
 * Runs whole merges of a source set of files into a destination and checks the log text and the
 * rows they leave. MergeFixture supplies both sides and the choices, run() performs the merge and
 * returns its log, and mst(), yr() and codes() reach the destination's masters, year and retail
 * codes. BoxRecorder takes the message boxes, so the test that expects one queues its answer
 * before the run. The tests go from a full first merge to repeated merges, the choices for
 * existing rows, and steps that fail or find nothing to do.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "core/clock.h"
#include "merge_fixture.h"
#include "platform/vb_format.h"
#include "utilities/merge_transactions.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::MergeFixture;

namespace {

class Merge : public ::testing::Test {
  protected:
    MergeFixture f;
    BoxRecorder boxes;

    // Builds the master part of the log in the order the merge writes it: eight counted lines,
    // four for Part2 to Part5 expected as 0, the products and an empty line, 14 in all. The tests
    // compare it as a list, so the order matters.
    QStringList expectedMasterLines(int groups, int accounts, int terms, int units, int fields,
                                    int mains, int subs, int part1, int products) const {
        QStringList lines{QStringLiteral("Account Groups Merged : %1").arg(groups),
                          QStringLiteral("Accounts Merged : %1").arg(accounts),
                          QStringLiteral("Terms Merged : %1").arg(terms),
                          QStringLiteral("Units Merged : %1").arg(units),
                          QStringLiteral("Product Fields Merged : %1").arg(fields),
                          QStringLiteral("Product Main Groups Merged : %1").arg(mains),
                          QStringLiteral("Product Sub Groups Merged : %1").arg(subs),
                          QStringLiteral("Product Part1 Merged : %1").arg(part1)};
        for (int k = 2; k <= 5; ++k) lines << QStringLiteral("Product Part%1 Merged : 0").arg(k);
        lines << QStringLiteral("Products Merged : %1").arg(products) << QString();
        return lines;
    }
    // Looked up by name because the merge decides the product's id in the destination.
    qint64 prd(const char* name) const {
        return f.mst("Select PrdId from PrdMst where PrdName = ?", {name}).toLongLong();
    }
};

TEST_F(Merge, MastersAndOpeningStockAreAddedByNameWithTheirLogAndCode) {
    const QStringList log = f.run(f.choices(true, true));
    ASSERT_GE(log.size(), 5);
    EXPECT_TRUE(log[0].startsWith("Import/Merge                Date : "));
    EXPECT_TRUE(log[0].contains("  Time : "));
    EXPECT_EQ(log[1],
              "Merged From (Source) : SHREE TRADERS  \n (From 01-Apr-2024  To 31-Mar-2025)");
    EXPECT_EQ(log[2], "Current Company (Destination) : NEW SHOP");
    EXPECT_EQ(log[3], "Current Financial year : From 01-Apr-2024  To 31-Mar-2025");
    EXPECT_EQ(log[4], "");
    QStringList rest = expectedMasterLines(1, 2, 1, 2, 1, 1, 1, 1, 2);
    rest << "Opening Stock Merged : 1"
         << ""
         << "Accounts";
    // The first five entries are the heading, which holds the run's date and time, so only what
    // follows is compared whole.
    EXPECT_EQ(log.mid(5), rest);

    EXPECT_EQ(f.mst("Select ActGrpName from ActGrpMst where ActGrpId = 31").toString(),
              "RETAIL DEBTORS");
    EXPECT_EQ(f.mst("Select ActName || '|' || ActGrpId from ActMst where ActId = 32").toString(),
              "RAVI TEXTILES|31");
    EXPECT_EQ(f.mst("Select ActName from ActMst where ActId = 33").toString(), "D'SOUZA TRADERS");
    // This account was in the destination before, so it is not one of the two counted as merged,
    // and it keeps its own spelling, lower case and trailing space included.
    EXPECT_EQ(f.mst("Select ActName from ActMst where ActId = ?", {f.kaveriId}).toString(),
              "kaveri mills ");
    // It had no address row yet, so the source's address is filled in although the account itself
    // is not new.
    EXPECT_EQ(
        f.mst("Select MAdd1 || '|' || MCity from ActDet where ActId = ?", {f.kaveriId}).toString(),
        "MILL ROAD|ERODE");
    EXPECT_EQ(f.mst("Select MAdd1 || '|' || MCityId from ActDet where ActId = 32").toString(),
              "12 MG ROAD|7");

    const qint64 cotton = prd("COTTON SHIRT");
    // The joins go through the destination's own ids, so a group, unit or name part still carrying
    // a source id would give another text or no row.
    EXPECT_EQ(f.mst("Select g.PrdGrpName || '|' || m.PrdGrpMnName || '|' || u.UnitName || '|' || "
                    "p1.PrdName1 from PrdMst p join PrdGrpMst g on g.PrdGrpId = p.PrdGrpId join "
                    "PrdGrpMn m on m.PrdGrpMnId = g.PrdGrpMnId join UnitMst u on u.UnitId = "
                    "p.PrdUnit1Id join PrdMst1 p1 on p1.PrdId1 = p.PrdId1 where p.PrdId = ?",
                    {cotton})
                  .toString(),
              "SHIRTS|GARMENTS|PCS|COTTON");
    EXPECT_EQ(f.mst("Select ActId from PrdSource where PrdId = ?", {cotton}).toInt(), f.kaveriId);
    EXPECT_EQ(f.mst("Select RateType || '|' || RateDate || '|' || PurRate || '|' || SalRate || "
                    "'|' || coalesce(MRP, 'none') from PrtyWRate where PrdId = ?",
                    {cotton})
                  .toString(),
              "1|2024-04-01|200.0|300.0|none");
    EXPECT_EQ(f.mst("Select count(*) from PrtyWRate where PrdId = ?", {cotton}).toInt(), 1)
        << "a group's tax row of the same id is not the product's";
    EXPECT_EQ(f.mst("Select f.PrdFldName || '|' || d.PrdFldVal from PrdDetFld d join PrdFld f on "
                    "f.PrdFldId = d.PrdFldId where d.PrdId = ?",
                    {cotton})
                  .toString(),
              "RACK|A1");
    EXPECT_EQ(f.mst("Select u.UnitName from PrdMst p join UnitMst u on u.UnitId = p.PrdUnit1Id "
                    "where p.PrdName = 'LINEN SHIRT'")
                  .toString(),
              "MTR");

    // The stock row holds the code padded with spaces at the end, next to the first batch serial
    // 0001; the code table checked below is searched for the same code without padding.
    EXPECT_EQ(f.yr("Select DocId || '|' || PrdExt4 || '|' || PrdExt1 || '|' || Qty || '|' || RefId "
                   "from OpStk where PrdId = ?",
                   {cotton})
                  .toString(),
              "85|0001|1000001             |10.0|1");
    EXPECT_EQ(CompanyFixture::scalar(f.codes(),
                                     "Select PrdId || '|' || PrdName || '|' || PurRate || '|' || "
                                     "DocDate || '|' || DocId from CDMst where RetlCode = "
                                     "'1000001'")
                  .toString(),
              QString::number(cotton) + "|COTTON SHIRT|200.0|2024-04-01|85");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(Merge, AnAccountWithAnAddressKeepsIt) {
    // The destination's account gets an address before the merge. One row afterwards shows that
    // the source's address neither replaces it nor is added beside it.
    CompanyFixture::exec(f.masters(), "Insert into ActDet (ActId, MAdd1) values (?, 'OWN ROAD')",
                         {f.kaveriId});
    f.run(f.choices(true, false));
    EXPECT_EQ(
        f.mst("Select group_concat(MAdd1) from ActDet where ActId = ?", {f.kaveriId}).toString(),
        "OWN ROAD");
}

TEST_F(Merge, TheSameMergeAgainAddsNothing) {
    f.run(f.choices(true, true));
    const QStringList log = f.run(f.choices(true, true));
    QStringList rest = expectedMasterLines(0, 0, 0, 0, 0, 0, 0, 0, 0);
    rest << "Opening Stock Merged : 0"
         << ""
         << "Accounts";
    EXPECT_EQ(log.mid(5), rest);
    EXPECT_EQ(CompanyFixture::scalar(f.codes(), "Select count(*) from CDMst").toInt(), 1);
    // A name with a quote in it must be matched on the second run too, or the account would be
    // there twice.
    EXPECT_EQ(f.mst("Select count(*) from ActMst where ActName = 'D''SOUZA TRADERS'").toInt(), 1);
    // "&Add" adds the quantity to the row merged before.
    EXPECT_DOUBLE_EQ(f.yr("Select Qty from OpStk").toDouble(), 20);
}

TEST_F(Merge, ARowMergedBeforeRegistersItsOwnCodeAgain) {
    f.run(f.choices(true, true));
    // Only the code table is emptied. The stock row stays, so the second run has to register a
    // code for a row it does not merge.
    CompanyFixture::exec(f.codes(), "Delete from CDMst");
    utilities::MergeChoices again = f.choices(false, true);
    // With Skip the quantity stays at 10, where Add would make it 20.
    again.existing = utilities::ExistingRow::Skip;
    const QStringList log = f.run(again);
    EXPECT_TRUE(log.contains("Opening Stock Merged : 0"));
    EXPECT_EQ(CompanyFixture::scalar(f.codes(),
                                     "Select RetlCode || '|' || PrdName || '|' || "
                                     "PurRate from CDMst")
                  .toString(),
              "1000001|COTTON SHIRT|200.0");
    EXPECT_DOUBLE_EQ(f.yr("Select Qty from OpStk").toDouble(), 10);
}

TEST_F(Merge, OpeningBalancesByTheChoiceWithTheirBillWiseItems) {
    // The destination holds 100 for this account and the source brings 50: Add gives 150, Replace
    // gives 50 and Skip leaves 100.
    const struct {
        utilities::ExistingRow choice;
        double kaveri;
    } cases[] = {{utilities::ExistingRow::Add, 150},
                 {utilities::ExistingRow::Replace, 50},
                 {utilities::ExistingRow::Skip, 100}};
    for (const auto& c : cases) {
        // A fresh set of files for each choice, since a merge changes the balance the next case
        // would start from.
        MergeFixture g;
        // The day is fixed because the item of an opening balance takes it as its due date,
        // 2024-06-15 below.
        core::SetTodayForTests(QDate(2024, 6, 15));
        utilities::MergeChoices choices = g.choices(true, false, true);
        choices.existing = c.choice;
        const QStringList log = g.run(choices);
        // Only the new balance of account 32 is counted; the one already present is not, whichever
        // choice applies.
        EXPECT_TRUE(log.contains("Opening Balance Merged : 1"));
        EXPECT_DOUBLE_EQ(g.yr("Select OpAmt from OpBal where ActId = ?", {g.kaveriId}).toDouble(),
                         c.kaveri);
        EXPECT_DOUBLE_EQ(g.yr("Select OpAmt from OpBal where ActId = 32").toDouble(), -500);
        // A negative balance becomes side 2 with a positive amount: -500 gives 2 and 500.0, while
        // the positive balance below gives side 1.
        EXPECT_EQ(g.yr("Select ActEffect || '|' || DocAmt || '|' || DocId || '|' || DueDate || "
                       "'|' || DocDate from AgA1 where ActId = 32")
                      .toString(),
                  "2|500.0|-1|2024-06-15|2024-04-01");
        // The existing balance's item stands at its new amount (none when skipped).
        const QVariant item =
            g.yr("Select ActEffect || '|' || DocAmt from AgA1 where ActId = ?", {g.kaveriId});
        if (c.choice == utilities::ExistingRow::Skip)
            EXPECT_FALSE(item.isValid());
        else
            EXPECT_EQ(item.toString(), QStringLiteral("1|%1").arg(c.kaveri, 0, 'f', 1));
    }
}

TEST_F(Merge, AccountsThatTakeNoBillWiseItemGetNone) {
    const QString m = f.sourceMasters();
    CompanyFixture::exec(m,
                         "Insert into ActMst (ActId, NewId, OldId, ActName, ActGrpId) values "
                         "(40, 1, 1, 'CITY BANK', 3), (41, 1, 1, 'RENT', 8)");
    // Account 13 goes into both masters files, so the source's balance finds an account that is
    // already there.
    for (const QString& file : {m, f.masters()})
        CompanyFixture::exec(file,
                             "Insert into ActMst (ActId, NewId, OldId, ActName, ActGrpId) "
                             "values (13, 1, 1, 'OPENING STOCK', 19)");
    // The amounts differ from one another so that the rows can be counted by amount, without
    // knowing the ids the merge gives accounts 40 and 41.
    CompanyFixture::exec(f.sourceYear(),
                         "Insert into OpBal (OpBalId, NewId, OldId, ActId, OpAmt) values (3, 1, 1, "
                         "40, 900), (4, 1, 1, 41, 60), (5, 1, 1, 1, 70), (6, 1, 1, 13, 300)");
    f.run(f.choices(true, false, true));
    EXPECT_EQ(f.yr("Select count(*) from OpBal where OpAmt in (900, 60, 70, 300)").toInt(), 4);
    EXPECT_EQ(f.yr("Select count(*) from AgA1").toInt(), 2) << "RAVI TEXTILES and kaveri mills";
}

TEST_F(Merge, ASourceYearBeginningOutsideMergesNoOpeningRows) {
    MergeFixture g(QDate(2023, 4, 1));
    const QStringList log = g.run(g.choices(false, true, true));
    // The opening steps are left out altogether: not even a line with a count of 0 is logged.
    EXPECT_EQ(log.mid(5), QStringList({"", "Accounts"}));
    EXPECT_EQ(g.yr("Select count(*) from OpStk").toInt(), 0);
    // The one balance is the destination's own from before the run.
    EXPECT_EQ(g.yr("Select count(*) from OpBal").toInt(), 1);
}

TEST_F(Merge, AFailedMasterStepIsUndoneWholeAndItsRowsAreNotMergedLater) {
    // The trigger makes an insert into ActMst fail, which breaks the account step while the other
    // tables stay writable.
    CompanyFixture::exec(f.masters(),
                         "Create trigger refuse before insert on ActMst begin select "
                         "raise(abort, 'refused'); end");
    boxes.answer(platform::vbOK);
    const QStringList log = f.run(f.choices(true, true, true));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt,
              "(Merging accounts) This step could not be merged; what it had merged was undone.");
    EXPECT_EQ(boxes.last().title, "Information message");
    EXPECT_TRUE(log.contains("Accounts Merged : 0"));
    EXPECT_EQ(f.mst("Select count(*) from ActMst where ActId > 31").toInt(), 0);
    // The address for the account that was already there belongs to the same step and is undone
    // with it.
    EXPECT_EQ(f.mst("Select count(*) from ActDet").toInt(), 0);
    EXPECT_TRUE(log.contains("Not merged, no such account: RAVI TEXTILES"));
    EXPECT_TRUE(log.contains("Opening Balance Merged : 0"));
    EXPECT_EQ(f.yr("Select count(*) from OpBal where ActId <> ?", {f.kaveriId}).toInt(), 0);
    // The account that was there before still gets its balance, 100 + 50 = 150, so a failed step
    // does not stop the later ones.
    EXPECT_DOUBLE_EQ(f.yr("Select OpAmt from OpBal where ActId = ?", {f.kaveriId}).toDouble(), 150);
}

TEST_F(Merge, OpeningStockOfAnUnknownProductIsNotWritten) {
    // Masters are not chosen, so the destination lacks the product the stock row names; the row is
    // passed over and logged by name.
    const QStringList log = f.run(f.choices(false, true));
    EXPECT_TRUE(log.contains("Not merged, no such product: COTTON SHIRT"));
    EXPECT_TRUE(log.contains("Opening Stock Merged : 0"));
    EXPECT_EQ(f.yr("Select count(*) from OpStk").toInt(), 0);
}

TEST_F(Merge, ADocumentKindWithoutItsStepSaysSoAndMergesNothing) {
    utilities::MergeChoices choices = f.choices(false, false);
    choices.kinds.sales = true;
    // documentSteps() gives access to a shared table of steps. The entry is kept and put back
    // after the run, since later tests in the same process use it too.
    const utilities::DocumentStep built = utilities::documentSteps().tradeDocs;
    utilities::documentSteps().tradeDocs = nullptr;
    const QStringList log = f.run(choices);
    utilities::documentSteps().tradeDocs = built;
    EXPECT_EQ(log.mid(5), QStringList({"Sales Invoice: not available in this version of the "
                                       "program",
                                       "", "Accounts"}));
}

TEST_F(Merge, AMissingSourceMastersFileChangesNothing) {
    QFile::remove(f.sourceMasters());
    // The outcome comes back through the pointer given to run(), and the count below shows that no
    // account was written.
    utilities::MergeOutcome outcome{};
    f.run(f.choices(true, true), &outcome);
    EXPECT_EQ(outcome, utilities::MergeOutcome::SourceNotFound);
    EXPECT_EQ(f.mst("Select count(*) from ActMst where ActId > 31").toInt(), 0);
}

}  // namespace
