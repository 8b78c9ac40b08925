// The save of a trade invoice: header, stock, lines, the posting on the
// accounts of the tax-account definition, the bill-wise step, the links,
// and what an edit keeps.

#include <gtest/gtest.h>

#include "trade_save_fixture.h"

namespace {

using namespace trade_testing;

// Saves trade invoices and then reads the year database back to check the amounts, keys and links
// the save left there. A test builds a document, wraps it with requestOf and saves it; the outcome
// carries the ids of the header, posting, stock and link rows, and the queries use these as keys.
// For an edit, editOf joins the earlier request to the outcome of the save before it, so a chain
// of edits has to pass on the latest outcome. Where a refusal is expected, SaveTradeDoc is called
// directly and its result inspected.
class InvoiceSave : public TradeSaveTest {
  protected:
    // The invoice of the issue: 300.30 gross, discount 10.30, tax 14.50,
    // packing 6.00, rebate 2.00, the net 308.50 rounded to 309.
    TradeDocument fourComponents() const {
        TradeDocument doc = twoLines(TradeKind::Invoice);
        // The arguments run discount, tax, packing, rebate, rounding. The first four turn 300.30
        // into 308.50, and the last one brings it to 309.00.
        setFooter(doc, 10.30, 14.50, 6.00, 2.00, 0.50);
        return doc;
    }
    // Finds one component's line by its tag, since ChqNo tells the lines of a posting apart. The
    // trim lets a tag stored with padding blanks match as well.
    double file2Amount(qint32 file1Id, const QString& tag) const {
        return yearValue("Select Amt from File2 where File1Id = ? And trim(ChqNo) = ?",
                         {file1Id, tag})
            .toDouble();
    }
};

TEST_F(InvoiceSave, FourComponentsPostOnTheirAccountsAndBalance) {
    defineAccounts(7);
    const TradeDocument doc = fourComponents();
    const TradeSaveOutcome out = save(requestOf(doc));
    ASSERT_GT(out.spId, 0);
    const qint32 file1 = out.links.file1Id;
    EXPECT_EQ(yearValue("Select DocAmt from File1 where File1Id = ? And ActId = ? And ActEffect = "
                        "'1' And DocId = '7'",
                        {file1, party})
                  .toDouble(),
              309.00);
    // The sales line carries the gross plus the rounding.
    EXPECT_DOUBLE_EQ(file2Amount(file1, ""), 300.80);
    // The side '1' is the debit and '2' the credit. With the party's 309.00 the debits are 309.00
    // + 10.30 + 2.00 = 321.30, and the credits are 300.80 + 14.50 + 6.00 = 321.30. Without the
    // 0.50 of rounding on the sales line the two sides would differ by that amount.
    const struct {
        const char* tag;
        qint32 actId;
        const char* side;
        double amount;
    } lines[] = {{"6", discAct, "1", 10.30},
                 {"7", taxAct, "2", 14.50},
                 {"8", addAct, "2", 6.00},
                 {"9", lessAct, "1", 2.00}};
    for (const auto& line : lines)
        EXPECT_EQ(yearCount("Select count(*) from File2 where File1Id = ? And ChqNo = ? And ActId "
                            "= ? And ActEffect = ? And abs(Amt - ?) < 0.001",
                            {file1, line.tag, line.actId, line.side, line.amount}),
                  1)
            << line.tag;
    EXPECT_EQ(unbalancedPostings(), 0);
    EXPECT_EQ(billWiseShown, 1);
    // The link with EngnId 1 ties the invoice to its posting, so it must name both the SPId and
    // the File1Id.
    EXPECT_EQ(yearCount("Select count(*) from MdlsDefM where MdlFrTrnId = ? And EngnFrTrnId = ? "
                        "And EngnId = 1 And EngnDat = 'FY042003.MDB'",
                        {out.spId, file1}),
              1);
    // The link with EngnId 2 points at the stock header. The join counts the movements under it,
    // one for each of the two invoice lines.
    EXPECT_EQ(yearCount("Select count(*) from MdlsDefM m, SF2 where m.MdlFrTrnId = ? And "
                        "m.EngnId = 2 And SF2.SF1Id = m.EngnFrTrnId",
                        {out.spId}),
              2);
    // The doubled quotes in the remark are SQL escapes: the text is stored with single
    // apostrophes, so a remark holding them must come through the save unchanged.
    EXPECT_EQ(yearCount("Select count(*) from SP where SPId = ? And DocId = 7 And Act1Id = ? And "
                        "CNTId = ? And Act2Id = 2 And STaxType = '1' And UpStk = '1' And "
                        "FreightType = '2' And DocRmk = 'Mr. D''Souza''s order' And BillNo = '' "
                        "And RoundUp = 0.5 And DCGRN = 0",
                        {out.spId, party, party}),
              1);
}

// A definition counts only from its own date. With none in force the components have no accounts
// to go to, so the single sales line takes the whole net of 309.00 and the posting still balances
// against the party.
TEST_F(InvoiceSave, WithoutADefinitionPostsTheHeaderAndTheSalesLineOnly) {
    defineAccounts(7, QStringLiteral("2024-06-16"));  // after the invoice
    const TradeDocument doc = fourComponents();
    const TradeSaveOutcome out = save(requestOf(doc));
    EXPECT_EQ(yearCount("Select count(*) from File2 where File1Id = ?", {out.links.file1Id}), 1);
    EXPECT_DOUBLE_EQ(file2Amount(out.links.file1Id, ""), 309.00);
}

// A cash sale posts on account 1 of group 2 in place of the party, and the party is then kept only
// in CNTId. No party owes anything, so the bill-wise step is not shown.
TEST_F(InvoiceSave, CashInvoicePostsOnCashAndSkipsTheBillWiseStep) {
    const TradeDocument doc = twoLines(TradeKind::Invoice);
    TradeSaveRequest request = requestOf(doc);
    request.header.cash = true;
    const TradeSaveOutcome out = save(request);
    EXPECT_EQ(yearCount("Select count(*) from SP where SPId = ? And Grp1Id = 2 And Act1Id = 1 And "
                        "CNTId = ?",
                        {out.spId, party}),
              1);
    EXPECT_EQ(yearCount("Select count(*) from File1 where File1Id = ? And GrpId = 2 And ActId = 1",
                        {out.links.file1Id}),
              1);
    EXPECT_EQ(billWiseShown, 0);
}

// The bill-wise item follows the invoice to its new party.
TEST_F(InvoiceSave, AnotherPartyTakesOverTheBillWiseItem) {
    const TradeDocument doc = twoLines(TradeKind::Invoice);
    const TradeSaveRequest request = requestOf(doc);
    const TradeSaveOutcome first = save(request);
    // Shows that the first save did make the item, without which the zero expected after the edit
    // would prove nothing.
    ASSERT_EQ(yearCount("Select count(*) from AgA1 where ActId = ?", {party}), 1);
    TradeSaveRequest edit = editOf(request, first);
    edit.header.partyId = otherParty;
    save(edit);
    EXPECT_EQ(yearCount("Select count(*) from AgA1 where ActId = ?", {party}), 0);
    // The item keeps the File1Id of the first save, so it is moved to the new party along with the
    // same posting. Its amount is the bare gross, as this document was given no footer.
    EXPECT_EQ(yearCount("Select count(*) from AgA1 where ActId = ? And File1Id = ? And DocAmt = "
                        "300.3",
                        {otherParty, first.links.file1Id}),
              1);
    EXPECT_EQ(yearCount("Select count(*) from File1 where ActId = ?", {otherParty}), 1);
}

// A number is taken only within the same kind and prefix, and the prefix is compared without
// regard to case or trailing blanks.
TEST_F(InvoiceSave, ATakenNumberSavesUnderTheNextOfItsSeries) {
    const TradeDocument doc = twoLines(TradeKind::Invoice);
    save(requestOf(doc, 12, QStringLiteral("INV")));
    save(requestOf(doc, 5, QStringLiteral("OTHER")));
    // "inv " falls in the series of "INV", where 12 is used, so the save moves on to 13 by itself
    // and reports it in docNo. A caller has to show that number and not the one it asked for.
    const TradeSaveOutcome out = save(requestOf(doc, 12, QStringLiteral("inv ")));
    EXPECT_EQ(out.docNo, 13);
    EXPECT_EQ(yearValue("Select DocNo from SP where SPId = ?", {out.spId}).toLongLong(), 13);
    // The prefix is still stored just as it was typed; the loose comparison does not rewrite it.
    EXPECT_EQ(yearValue("Select DocPref from SP where SPId = ?", {out.spId}).toString(), "inv ");
    // The same number under another kind is free.
    TradeDocument challan = twoLines(TradeKind::Challan);
    EXPECT_EQ(save(requestOf(challan, 12, QStringLiteral("INV"))).docNo, 12);
}

// An edit whose header row has gone must be refused and must not turn into a new invoice.
TEST_F(InvoiceSave, AnEditedInvoiceDeletedElsewhereIsNotSaved) {
    const TradeDocument doc = twoLines(TradeKind::Invoice);
    const TradeSaveRequest request = requestOf(doc);
    const TradeSaveOutcome first = save(request);
    ASSERT_TRUE(db::exec(db::cnYear, "Delete from SP where SPId = ?", {first.spId}));
    // Only the SP row was deleted, so the old lines are still there. Their count is taken now to
    // show that the refused edit neither adds nor removes any.
    const qint64 lines = yearCount("Select count(*) from SPDet");
    const TradeSaveOutcome again = sales::trade::SaveTradeDoc(editOf(request, first));
    EXPECT_FALSE(again.result);
    EXPECT_TRUE(again.deletedElsewhere);
    EXPECT_EQ(again.result.error().description,
              "Can't save. Somebody else has deleted this record.");
    EXPECT_EQ(yearCount("Select count(*) from SP"), 0);
    EXPECT_EQ(yearCount("Select count(*) from SPDet"), lines);
}

// An edit keeps the rows' keys, rewrites the lines, drops the discount's
// line and never touches a line of another tag.
TEST_F(InvoiceSave, AnEditKeepsItsPostingLinesAndDropsTheDiscount) {
    defineAccounts(7);
    TradeDocument doc = fourComponents();
    const TradeSaveRequest request = requestOf(doc, 4);
    const TradeSaveOutcome first = save(request);
    const qint32 file1 = first.links.file1Id;
    // Two lines of another tag that balance each other: a posting out of
    // balance would be refused.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Insert into File2 (File2Id, File1Id, ActId, ActEffect, Amt, ChqNo) "
                         "values (900, ?, 23, '1', 1.5, '12'), (901, ?, 1, '2', 1.5, '12')",
                         {file1, file1}));
    // The row's own key is remembered, as an equal amount alone could not tell an updated line
    // from one deleted and inserted anew.
    const QVariant taxLine =
        yearValue("Select File2Id from File2 where File1Id = ? And ChqNo = '7'", {file1});
    // The footer is changed on doc after the request was made, and editOf is given only that
    // request and the first outcome. The new amounts therefore reach the save through the document
    // the request was built on.
    setFooter(doc, 0, 14.50, 6.00, 2.00, 0.80);
    TradeSaveRequest edit = editOf(request, first);
    edit.header.docNo = 99;  // an edit keeps its number
    const TradeSaveOutcome second = save(edit);
    EXPECT_EQ(second.spId, first.spId);
    EXPECT_EQ(second.docNo, 4);
    EXPECT_EQ(second.links.file1Id, file1);
    EXPECT_EQ(second.links.sf1Id, first.links.sf1Id);
    EXPECT_EQ(second.links.actLinkId, first.links.actLinkId);
    EXPECT_EQ(yearValue("Select File2Id from File2 where File1Id = ? And ChqNo = '7'", {file1}),
              taxLine);
    // A component that falls to zero loses its line; it is not kept with an amount of 0.
    EXPECT_EQ(yearCount("Select count(*) from File2 where File1Id = ? And ChqNo = '6'", {file1}),
              0);
    EXPECT_EQ(yearCount("Select count(*) from File2 where File2Id in (900, 901) And Amt = 1.5"), 2);
    // The gross is unchanged and only the rounding moved from 0.50 to 0.80, so the sales line goes
    // from 300.80 to 301.10.
    EXPECT_DOUBLE_EQ(file2Amount(file1, ""), 300.30 + 0.80);
    EXPECT_EQ(yearCount("Select count(*) from SPDet where SPId = ?", {first.spId}), 2);
    // Counted over the whole table, so movements or links left over from the first save would show
    // up here as 4.
    EXPECT_EQ(yearCount("Select count(*) from SF2"), 2);
    EXPECT_EQ(yearCount("Select count(*) from MdlsDefM"), 2);
}

// Turning the stock update off in an edit has to take back the movement already written, and
// turning it on again has to write it afresh.
TEST_F(InvoiceSave, DontUpdateStockWritesNoMovementAndAnEditRemovesIt) {
    const TradeDocument doc = twoLines(TradeKind::Invoice);
    const TradeSaveRequest request = requestOf(doc);
    const TradeSaveOutcome first = save(request);
    ASSERT_GT(first.links.sf1Id, 0);
    TradeSaveRequest edit = editOf(request, first);
    edit.header.noStockUpdate = true;
    const TradeSaveOutcome second = save(edit);
    EXPECT_EQ(second.links.sf1Id, 0);
    EXPECT_EQ(yearCount("Select count(*) from SF1"), 0);
    EXPECT_EQ(yearCount("Select count(*) from SF2"), 0);
    EXPECT_EQ(yearCount("Select count(*) from SP where UpStk = '2'"), 1);
    // The stock link stays in place with a zero id, so a zero in EngnFrTrnId means that the
    // invoice has no movement.
    EXPECT_EQ(yearCount("Select count(*) from MdlsDefM where EngnId = 2 And EngnFrTrnId = 0"), 1);
    // Built on the second outcome, whose sf1Id is 0, so this save starts from an invoice without
    // stock rows and has to create them.
    TradeSaveRequest again = editOf(edit, second);
    again.header.noStockUpdate = false;
    EXPECT_GT(save(again).links.sf1Id, 0);
    EXPECT_EQ(yearCount("Select count(*) from SF2"), 2);
}

// A statement that fails late leaves nothing of the document behind.
TEST_F(InvoiceSave, AFailingStatementRollsTheWholeInvoiceBack) {
    defineAccounts(7);
    // The trigger refuses the insert of the links. The test depends on the links being written
    // after the other rows: if they came first, there would be nothing to roll back.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Create Trigger RefuseLinks Before Insert On MdlsDefM Begin Select "
                         "Raise(Abort, 'refused'); End"));
    const TradeDocument doc = fourComponents();
    const TradeSaveOutcome out = sales::trade::SaveTradeDoc(requestOf(doc));
    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.spId, 0);
    // The posting and bill-wise tables are checked along with the document's own, since they all
    // have to share one transaction.
    for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "AgA1"})
        EXPECT_EQ(yearCount(QStringLiteral("Select count(*) from %1").arg(table)), 0) << table;
}

}  // namespace
