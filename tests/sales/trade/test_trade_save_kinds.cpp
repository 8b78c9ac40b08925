// The saves of the sales return (with its journal vouchers), the delivery
// challan and the quotation.

#include <gtest/gtest.h>

#include "trade_save_fixture.h"

namespace {

using namespace trade_testing;

// Checks what a sales return, a delivery challan and a quotation write, and as much what they
// leave out. A return posts its whole net between the sales account and the party, then sets the
// sales account right with one journal voucher for each footer component that has a value. A
// challan writes stock and its link but no posting, and a quotation writes neither, only its
// header, lines and terms. The tests go from document to request to save, then query by the ids in
// the outcome.
class ReturnSave : public TradeSaveTest {
  protected:
    // Gives no rounding, so the net is the plain sum of the gross and the four components.
    TradeDocument returnOf(double disc, double tax, double addOth, double lessOth) const {
        TradeDocument doc = twoLines(TradeKind::Return);
        setFooter(doc, disc, tax, addOth, lessOth);
        return doc;
    }
    // Journal vouchers sit in File1 beside the ordinary postings and are told apart by DocId '69'.
    // The count covers the whole table, not one return.
    qint64 vouchers() const { return yearCount("Select count(*) from File1 where DocId = '69'"); }
};

TEST_F(ReturnSave, TaxOnlyMakesOneVoucherWithTheTaxAccountDebited) {
    defineAccounts(11);
    const TradeDocument doc = returnOf(0, 14.50, 0, 0);
    // The number 3 and prefix SR, with the date set below, make up the "SR3 dated on 05-Mar-2025"
    // expected in the voucher's remark.
    TradeSaveRequest request = requestOf(doc, 3, QStringLiteral("SR"));
    request.header.salesActId = 2;
    request.header.docDate = QDate(2025, 3, 5);
    const TradeSaveOutcome out = save(request);
    ASSERT_EQ(vouchers(), 1);
    const qint32 jv = out.links.file1IdTax;
    // The net is 300.30 + 14.50 = 314.80, and the return debits account 2 with all of it. The
    // voucher debits the tax account with 14.50 and credits account 2 with the same, which leaves
    // 300.30 on account 2, the gross of the goods.
    EXPECT_EQ(yearCount("Select count(*) from File1 where File1Id = ? And LinkId = 7 And ActId = ? "
                        "And ActEffect = '1' And DocAmt = 14.5 And DocPref = '' And DocRmk = 'JV "
                        "Passed from Sales Return No SR3 dated on 05-Mar-2025'",
                        {jv, taxAct}),
              1);
    EXPECT_EQ(yearCount("Select count(*) from File2 where File1Id = ? And ActId = 2 And ActEffect "
                        "= '2' And Amt = 14.5",
                        {jv}),
              1);
    // The return's own posting carries the whole net.
    EXPECT_EQ(yearCount("Select count(*) from File1 f, File2 l where f.File1Id = ? And f.DocId = "
                        "'11' And f.ActId = 2 And f.ActEffect = '1' And f.DocAmt = 314.8 And "
                        "l.File1Id = f.File1Id And l.ActId = ? And l.ActEffect = '2'",
                        {out.links.file1Id, party}),
              1);
    // One link is for the return's own posting and one for the tax voucher; each further voucher
    // would add another.
    EXPECT_EQ(
        yearCount("Select count(*) from MdlsDefM where MdlFrTrnId = ? And EngnId = 1", {out.spId}),
        2);
    EXPECT_EQ(yearCount("Select count(*) from SF2 where UnitId = 0"), 2);
    EXPECT_EQ(unbalancedPostings(), 0);
    EXPECT_EQ(billWiseShown, 0);
}

// An invoice and its full return leave every account as it was.
TEST_F(ReturnSave, AFullReturnUndoesItsInvoice) {
    defineAccounts(7);
    defineAccounts(11);
    TradeDocument invoice = twoLines(TradeKind::Invoice);
    setFooter(invoice, 10.30, 14.50, 6.00, 2.00);
    save(requestOf(invoice));
    const TradeDocument doc = returnOf(10.30, 14.50, 6.00, 2.00);
    save(requestOf(doc, 1, QStringLiteral("SR")));
    // On account 2 the invoice credits 300.30. The return debits 308.50, the tax and packing
    // vouchers credit 14.50 and 6.00, and the discount and rebate vouchers debit 10.30 and 2.00,
    // which comes to 300.30 again. A voucher posted on the wrong side would leave twice its amount
    // behind.
    EXPECT_EQ(vouchers(), 4);
    for (qint32 actId : {party, 2, discAct, taxAct, addAct, lessAct})
        EXPECT_NEAR(balanceOf(actId), 0, 0.001) << actId;
    EXPECT_EQ(unbalancedPostings(), 0);
}

TEST_F(ReturnSave, VouchersContinueTheSeriesWithoutPrefix) {
    defineAccounts(11);
    // Two vouchers are planted: number 41 without a prefix and number 99 under the prefix X. The
    // next voucher must be 42; a 100 would mean that the prefix was ignored when the highest
    // number was looked up.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Insert into File1 (File1Id, DocId, DocPref, DocNo, NewId, OldId) values "
                         "(50, '69', '', 41, ?, ?), (51, '69', 'X', 99, ?, ?)",
                         {newId, oldId, newId, oldId}));
    const TradeDocument doc = returnOf(0, 14.50, 0, 0);
    const TradeSaveOutcome first = save(requestOf(doc, 1, QStringLiteral("SR")));
    const TradeSaveOutcome second = save(requestOf(doc, 2, QStringLiteral("SR")));
    EXPECT_EQ(yearValue("Select DocNo from File1 where File1Id = ?", {first.links.file1IdTax}), 42);
    EXPECT_EQ(yearValue("Select DocNo from File1 where File1Id = ?", {second.links.file1IdTax}),
              43);
}

// Saved again on a new date: the voucher keeps its number and follows the
// date; a component that lost its value loses its voucher.
TEST_F(ReturnSave, AResaveKeepsVoucherNumbersAndDropsLostComponents) {
    defineAccounts(11);
    TradeDocument doc = returnOf(10.30, 14.50, 0, 0);
    const TradeSaveRequest request = requestOf(doc, 7, QStringLiteral("SR"));
    const TradeSaveOutcome first = save(request);
    // Read before the edit, because the edit must update this voucher in place and not draw a new
    // number from the series.
    const QVariant number =
        yearValue("Select DocNo from File1 where File1Id = ?", {first.links.file1IdDisc});
    // Only the tax is taken away. The discount stays at 10.30, so one voucher has to survive and
    // the other has to go.
    setFooter(doc, 10.30, 0, 0, 0);
    TradeSaveRequest edit = editOf(request, first);
    edit.header.docDate = QDate(2024, 6, 20);
    const TradeSaveOutcome second = save(edit);
    EXPECT_EQ(second.links.file1IdDisc, first.links.file1IdDisc);
    EXPECT_EQ(second.links.file1IdTax, 0);
    EXPECT_EQ(vouchers(), 1);
    EXPECT_EQ(yearCount("Select count(*) from File1 where File1Id = ? And DocNo = ? And DocDate = "
                        "'2024-06-20' And DocRmk like '% dated on 20-Jun-2024'",
                        {first.links.file1IdDisc, number}),
              1);
    // The dropped voucher's lines and link must go with its header, or they would point at a File1
    // row that no longer exists.
    EXPECT_EQ(yearCount("Select count(*) from File2 where File1Id = ?", {first.links.file1IdTax}),
              0);
    EXPECT_EQ(yearCount("Select count(*) from MdlsDefM where EngnFrTrnId = ? And EngnId = 1",
                        {first.links.file1IdTax}),
              0);
    // The three links are the return's posting, the discount voucher and the stock movement, and
    // each has to carry the new date.
    EXPECT_EQ(yearCount("Select count(*) from MdlsDefM where MdlFrTrnId = ? And MdlFrDate = "
                        "'2024-06-20'",
                        {first.spId}),
              3);
    EXPECT_EQ(unbalancedPostings(), 0);
}

TEST_F(ReturnSave, WithoutComponentsThereIsNoVoucher) {
    defineAccounts(11);
    const TradeDocument doc = returnOf(0, 0, 0, 0);
    TradeSaveRequest request = requestOf(doc, 1, QStringLiteral("SR"));
    request.header.billNo = QString("");
    save(request);
    EXPECT_EQ(vouchers(), 0);
    // The one line is the party's side of the return's own posting; the other side is held in
    // File1 itself.
    EXPECT_EQ(yearCount("Select count(*) from File2"), 1);
    // A return leaves CNTId at 0, where an invoice stores its party there.
    EXPECT_EQ(yearCount("Select count(*) from SP where BillNo = '' And CNTId = 0"), 1);
}

using KindSave = TradeSaveTest;

TEST_F(KindSave, AChallanMovesStockAndPostsNothing) {
    TradeDocument doc(TradeKind::Challan);
    // The figures fit together: 2 x 100 is 200, less the first discount of 5 is 195, and 5 percent
    // of that is the second discount of 9.75.
    addLine(doc, shirt, 2, 100, 5, 9.75);
    setFooter(doc);
    TradeSaveRequest request = requestOf(doc, 1, QStringLiteral("DC"));
    request.header.billNo = QStringLiteral("B-7");
    request.header.billDate = QDate(2024, 6, 2);
    const TradeSaveOutcome out = save(request);
    EXPECT_EQ(yearCount("Select count(*) from File1"), 0);
    EXPECT_EQ(yearCount("Select count(*) from MdlsDefM where EngnId = 2 And EngnFrTrnId = ?",
                        {out.links.sf1Id}),
              1);
    // The total of one shows that the stock link counted above is the only link, with none for a
    // posting.
    EXPECT_EQ(yearCount("Select count(*) from MdlsDefM"), 1);
    EXPECT_EQ(yearCount("Select count(*) from SPDet where Disc2Rate = 5 And Disc2Val = 9.75 And "
                        "PrdExt5 = '1' And Disc1Val = 5"),
              1);
    EXPECT_EQ(yearCount("Select count(*) from SP where STaxType = '' And STaxVal = 0 And Act2Id = "
                        "2 And Grp2Id = 6 And BillNo = 'B-7' And BillDate = '2024-06-02'"),
              1);
    EXPECT_EQ(yearCount("Select count(*) from SF2 where SF1Id = ? And Qty = 2", {out.links.sf1Id}),
              1);
}

TEST_F(KindSave, AQuotationKeepsItsTermsAndAnEditReplacesThem) {
    TradeDocument doc(TradeKind::Quotation);
    addLine(doc, soap, 3, 20, 0, 3);
    setFooter(doc);
    TradeSaveRequest request = requestOf(doc, 1, QStringLiteral("Q"));
    // The location comes from the shared context and not from the request, so it has to be set
    // before the save.
    core::ctx().intLocId = 4;
    // Term 1 is given twice and term 2 without a value. All three rows are kept: a repeated term
    // is not merged, and a null text is stored as an empty one.
    request.terms = {{1, QStringLiteral("30 days")}, {1, QStringLiteral("again")}, {2, QString()}};
    const TradeSaveOutcome out = save(request);
    EXPECT_EQ(yearCount("Select count(*) from SPTerm where SPId = ?", {out.spId}), 3);
    EXPECT_EQ(yearCount("Select count(*) from SPTerm where TermId = 2 And TermVal = ''"), 1);
    EXPECT_EQ(yearCount("Select count(*) from SPDet where RetlCode = ' ' And PrdExt4 = ' ' And "
                        "PrdExt5 = '1' And Disc2Val = 3"),
              1);
    EXPECT_EQ(yearCount("Select count(*) from SP where LocId = 4 And SttsId is null And "
                        "FreightType = '0'"),
              1);
    // Counts cannot be negative, so a sum of zero means that both tables are empty.
    EXPECT_EQ(yearCount("Select count(*) from SF1") + yearCount("Select count(*) from MdlsDefM"),
              0);
    TradeSaveRequest edit = editOf(request, out);
    // An empty list on an edit removes the terms saved before; it does not mean that they are left
    // as they were.
    edit.terms.clear();
    save(edit);
    EXPECT_EQ(yearCount("Select count(*) from SPTerm"), 0);
    EXPECT_EQ(yearCount("Select count(*) from SP"), 1);
}

// No terms means no rows at all, not one blank row, while the line of the quotation is still
// written.
TEST_F(KindSave, AQuotationWithoutTermsWritesNoTermRow) {
    TradeDocument doc(TradeKind::Quotation);
    addLine(doc, soap, 3, 20);
    setFooter(doc);
    save(requestOf(doc, 1, QStringLiteral("Q")));
    EXPECT_EQ(yearCount("Select count(*) from SPTerm"), 0);
    EXPECT_EQ(yearCount("Select count(*) from SPDet"), 1);
}

}  // namespace
