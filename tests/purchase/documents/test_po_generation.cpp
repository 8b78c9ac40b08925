// An order proposed from the minimum stock levels: which products are
// proposed and with what quantity, the sources and their rates, the split
// over the sources kept as work rows and removed at the close, and the
// order written from the proposal.

#include "po_generation_fixture.h"
#include "purchase/documents/po_generation.h"

namespace pur_doc_testing {
namespace {

using namespace purchase::documents::po;

// The order quantity is the deficit plus the re-order level. SHIRT has a minimum of 10 and a stock
// of 4, so the deficit is 6 and the order 6 + 20 = 26. SOAP stands exactly at its minimum of 0 and
// is still proposed, and its null re-order level counts as 0, which gives an order of 0. COMB with
// 1 in stock is above its minimum of 0 and is left out.
TEST_F(PoGeneration, ProposesProductsAtOrBelowTheirMinimumWithDeficitAndOrderQuantity) {
    setLevels(shirt, 10, 20);
    setStock(shirt, 4);
    setLevels(soap, 0, QVariant());  // stock 0, no re-order level
    setLevels(comb, 0, 5);
    setStock(comb, 1);
    QList<GenRow> rows = candidates();
    ASSERT_EQ(names(rows), QStringList({"SHIRT", "SOAP"}));
    EXPECT_EQ(rows[0].stock, 4);
    EXPECT_EQ(rows[0].deficit, 6);
    EXPECT_EQ(rows[0].reOrder, 20);
    EXPECT_EQ(rows[0].orderQty, 26);
    EXPECT_EQ(rows[1].orderQty, 0);
    // setStock moves the stock by the quantity given rather than replacing it: 1 and then -2 leave
    // -1. That is below the minimum of 0, so COMB joins the proposal.
    setStock(comb, -2);  // stock -1 now
    EXPECT_EQ(names(candidates()), QStringList({"COMB", "SHIRT", "SOAP"}));
}

TEST_F(PoGeneration, NoMinimumLevelNoGroupOrAnotherGroupProposesNothing) {
    EXPECT_TRUE(candidates().isEmpty());  // no level recorded
    // With a minimum of 5 and no stock COMB would qualify, so the two empty results below come
    // from the group choice alone.
    setLevels(comb, 5, 0);
    choice.groupIds = {1};
    EXPECT_TRUE(candidates().isEmpty());
    // An empty group list means no products, not all of them.
    choice.groupIds.clear();
    EXPECT_TRUE(candidates().isEmpty());
}

TEST_F(PoGeneration, AChosenSourceListsOnlyItsProductsAndOnlyItselfAsSource) {
    for (qint32 p : {shirt, soap}) setLevels(p, 5, 0);
    addSource(shirt, party, "R-SH");
    addSource(shirt, supplier, "S-SH");
    addSource(soap, party, "R-SO");
    // The chosen source narrows two things: the candidates to products it supplies, and each
    // product's source list to itself. SOAP is supplied by the other party only, so it drops out
    // although it is below its level.
    choice.sourceId = supplier;
    ASSERT_EQ(names(candidates()), QStringList({"SHIRT"}));
    QList<SourceRow> sources;
    ASSERT_TRUE(testing_support::Succeeded(SourcesOfProduct(choice, shirt, 0, &sources)));
    ASSERT_EQ(sources.size(), 1);
    EXPECT_EQ(sources[0].name, "Shyam Traders");
    // A source id of 0 lifts the filter and brings SOAP back.
    choice.sourceId = 0;
    EXPECT_EQ(names(candidates()), QStringList({"SHIRT", "SOAP"}));
    // A product without sources is a successful read with an empty list, not an error.
    ASSERT_TRUE(testing_support::Succeeded(SourcesOfProduct(choice, comb, 0, &sources)));
    EXPECT_TRUE(sources.isEmpty());
}

TEST_F(PoGeneration, ASourceTakesItsLatestPartyRateUpToTheDateElseZero) {
    addSource(shirt, party, "R-SH");
    addSource(shirt, supplier, "S-SH");
    // The rates lie on both sides of the order date, 15 June 2024. The row of that day carries a
    // time, and as text '2024-06-15 00:00:00' sorts after '2024-06-15', so a plain text comparison
    // with the bare date would lose it and fall back to 40.
    ASSERT_TRUE(db::exec(
        db::cnMst,
        "Insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, RateDate, "
        "ActId, PurRate) values (1, ?, ?, '2', '2024-05-01', ?, 40), "
        "(2, ?, ?, '2', '2024-06-15 00:00:00', ?, 45), "
        "(3, ?, ?, '2', '2024-06-16', ?, 50), "
        "(4, ?, ?, '2', '2024-06-17', ?, 70)",
        {newId, shirt, party, newId, shirt, party, newId, shirt, party, newId, shirt, supplier}));
    QList<SourceRow> sources;
    ASSERT_TRUE(testing_support::Succeeded(SourcesOfProduct(choice, shirt, 0, &sources)));
    ASSERT_EQ(sources.size(), 2);
    // 45 is the latest of 40, 45 and 50 that is not after the date. The supplier's only rate, 70,
    // starts two days later, so it gets 0 rather than a future rate or a failure.
    EXPECT_EQ(sources[0].rate, 45);
    EXPECT_EQ(sources[1].rate, 0);
}

TEST_F(PoGeneration, TheSplitUpdatesItsWorkRowsAndTheCloseRemovesThem) {
    addSource(shirt, party, "R-SH");
    addSource(shirt, supplier, "S-SH");
    QList<SourceRow> sources;
    ASSERT_TRUE(testing_support::Succeeded(SourcesOfProduct(choice, shirt, 0, &sources)));
    sources[0].qty = 5;
    sources[1].qty = 3;
    // Run id 0 asks for a new run. The id returned has to be passed to the later saves, reads and
    // the removal, because it ties the work rows together.
    SplitOutcome split = SaveSplit(0, shirt, sources);
    ASSERT_TRUE(testing_support::Succeeded(split.result));
    ASSERT_GT(split.runId, 0);
    EXPECT_EQ(split.total, 8);
    sources[0].qty = 0;
    split = SaveSplit(split.runId, shirt, sources);
    ASSERT_TRUE(testing_support::Succeeded(split.result));
    EXPECT_EQ(split.total, 3);
    // The count covers more than SpDetTmp, which holds just two of these four rows. It would have
    // grown if the second save had inserted again instead of updating.
    EXPECT_EQ(workRows(), 4);
    // A source set to 0 keeps its row with quantity 0; it is not deleted.
    EXPECT_EQ(value(db::cnWork,
                    "Select group_concat(SuplCode || ':' || Qty, '|') from "
                    "(Select * from SpDetTmp order by SpDetTmpId)")
                  .toString(),
              "R-SH:0.0|S-SH:3.0");
    // Given a run id, the same reader that lists the sources also brings back the quantities saved
    // for them.
    QList<SourceRow> again;
    ASSERT_TRUE(testing_support::Succeeded(SourcesOfProduct(choice, shirt, split.runId, &again)));
    ASSERT_EQ(again.size(), 2);
    EXPECT_EQ(again[1].name, "Shyam Traders");
    EXPECT_EQ(again[1].qty, 3);
    const SplitOutcome other = SaveSplit(0, soap, {{supplier, "", 0, 2}});
    ASSERT_NE(other.runId, split.runId);
    // Removal goes by run id, so a second run open at the same time must survive it.
    ASSERT_TRUE(testing_support::Succeeded(RemoveRun(split.runId)));
    EXPECT_EQ(workRows(), 2);  // the other run's rows stay
}

TEST_F(PoGeneration, AFailedSplitWritesNothing) {
    QList<SourceRow> sources{{party, "", 1, 5}, {supplier, "", 2, 3}};
    // The trigger lets the first row in and aborts the second, so the failure comes when the split
    // is half written. Only a rollback of the whole save leaves no work rows.
    ASSERT_TRUE(db::exec(db::cnWork,
                         "Create trigger failSecond before insert on SpDetTmp when "
                         "(Select count(*) from SpDetTmp) >= 1 begin select raise(abort, "
                         "'disk full'); end"));
    const SplitOutcome split = SaveSplit(0, shirt, sources);
    EXPECT_FALSE(split.result.ok());
    EXPECT_EQ(split.runId, 0);
    EXPECT_EQ(workRows(), 0);
}

TEST_F(PoGeneration, FinalisingWritesTheOrderWithGapsForRowsLeftAtZero) {
    addSource(shirt, supplier, "S-SH");
    // Two orders exist under different prefixes. The new id follows the highest id of both, 8 + 1
    // = 9, while the number follows only the orders with the same empty prefix, 4 + 1 = 5, and
    // ignores the 40 under 'PO'.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Insert into SP (SPId, NewId, OldId, DocId, DocPref, DocNo) values "
                         "(7, ?, ?, 143, '', 4), (8, ?, ?, 143, 'PO', 40)",
                         {newId, oldId, newId, oldId}));
    choice.sourceId = supplier;
    QList<GenRow> rows(3);
    rows[0] = {shirt, "SH1", "SHIRT", 0, 0, 0, 0, 12, 80, "urgent"};
    rows[1] = {soap, "SO1", "SOAP", 0, 0, 0, 0, 0, 0, {}};
    rows[2] = {comb, "CO1", "COMB", 0, 0, 0, 0, 2.5, 0, {}};
    const FinalOutcome out = FinaliseOrder(choice, rows);
    ASSERT_TRUE(testing_support::Succeeded(out.result));
    EXPECT_EQ(out.spId, 9);
    EXPECT_EQ(out.docNo, 5);
    EXPECT_EQ(yearCount("Select count(*) from SP where SPId = 9 and DocId = 143 and DocPref = '' "
                        "and DocNo = 5 and DocDate like '2024-06-15%' and Act1Id = ? and Grp1Id = "
                        "5 and Grp2Id = 6 and Act2Id = 2 and LocId is null and UpStk = '1'",
                        {supplier}),
              1);
    // SrNo is the row's place in the proposal, not a running count: SOAP with quantity 0 is
    // skipped and COMB stays 3. SHIRT's line takes the code its source uses for it, S-SH, and
    // COMB, which has no source, gets an empty one.
    EXPECT_EQ(yearValue("Select group_concat(SrNo || ':' || PrdId || ':' || Qty || ':' || UnitId "
                        "|| ':' || Rate || ':' || PrdExt3 || ':' || PrdExt4, '|') from (Select * "
                        "from SPDet where SPId = 9 order by SrNo)")
                  .toString(),
              QString("1:%1:12.0:1:80.0:S-SH:urgent|3:%2:2.5:1:0.0::").arg(shirt).arg(comb));
}

TEST_F(PoGeneration, FinalisingForAllSourcesWithNothingOrderedWritesTheHeaderAlone) {
    // The row's omitted fields default to zero, so nothing is ordered, yet the header is still
    // written and numbered.
    const FinalOutcome out = FinaliseOrder(choice, {{shirt, "SH1", "SHIRT"}});
    ASSERT_TRUE(testing_support::Succeeded(out.result));
    EXPECT_EQ(out.docNo, 1);
    EXPECT_EQ(yearCount("Select count(*) from SP where SPId = ? and Act1Id = 0 and Grp1Id = 0",
                        {out.spId}),
              1);
    EXPECT_EQ(yearCount("Select count(*) from SPDet"), 0);
}

TEST_F(PoGeneration, AFailedFinalWritesNothing) {
    // Every line insert fails here, so a header written before its lines must be rolled back with
    // them.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Create trigger failLine before insert on SPDet begin "
                         "select raise(abort, 'disk full'); end"));
    QList<GenRow> rows{{shirt, "SH1", "SHIRT", 0, 0, 0, 0, 1}};
    const FinalOutcome out = FinaliseOrder(choice, rows);
    EXPECT_FALSE(out.result.ok());
    EXPECT_EQ(out.spId, 0);
    EXPECT_EQ(yearCount("Select count(*) from SP"), 0);
}

}  // namespace
}  // namespace pur_doc_testing
