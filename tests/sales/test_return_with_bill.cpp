// Goods brought back with a bill: the scratch return the return window
// records is posted with the bill in its own transaction as the bill's
// linked sales return.

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "bill_save_fixture.h"
#include "support/box_recorder.h"

namespace {

using namespace counter_testing;
using sales::BillToSave;
using sales::SaveOutcome;

// Saves bills directly through the save routine, without any window, and checks the rows a return
// leaves in the year database. addScratch writes the return into the work database, billWithReturn
// builds a bill pointing to it by rfsId, and save posts the two together. The scratch id given to
// both helpers has to match, and so does the number of lines, since each derives its amounts from
// it. The tests then follow the links from the bill to the return, and from there to its stock and
// account postings.
class ReturnWithBill : public BillSaveTest {
  protected:
    // A scratch return of the amount with lines of one soap each at 50.
    void addScratch(qint32 id, const QString& pref, qint64 docNo, int lines) {
        // The header amount is worked out from the line count, so header and lines agree: two
        // lines give 100.
        ASSERT_TRUE(db::exec(db::cnWork,
                             "INSERT INTO SPT (SPId, DocPref, DocNo, DocDate, Grp1Id, Act1Id, "
                             "ReturnAmt, TPTName) VALUES (?, ?, ?, '2024-06-15', 2, 1, ?, '')",
                             {id, pref, docNo, 50.0 * lines}));
        // Line ids are built from the return's id, so two scratch returns with neighbouring ids
        // don't collide while each has at most ten lines. SrNo starts at 1 although i starts at 0.
        for (int i = 0; i < lines; ++i)
            ASSERT_TRUE(db::exec(db::cnWork,
                                 "INSERT INTO SPDetT (SPDetId, SPId, SrNo, PrdId, Qty, UnitId, "
                                 "Rate, RetlCode) VALUES (?, ?, ?, ?, 1, 1, 50, 'SOAP1')",
                                 {id * 10 + i, id, i + 1, soap}));
    }
    // A cash bill of 300 of which 50 per returned line came back as goods.
    BillToSave billWithReturn(qint32 scratchId, int returnedLines) {
        // Six soaps at 50 make 300. With two returned lines, returnAmt is 100 and the cash left to
        // pay is 200.
        BillToSave b = bill(135, {line(soap, 6, 50)});
        b.rfsId = scratchId;
        b.returnVisited = true;
        b.returnAmt = 50.0 * returnedLines;
        b.pay.cash = 300 - b.returnAmt;
        return b;
    }
    // Joins the document kind and the linked id, so one comparison checks that the row is of the
    // right kind and points to its partner.
    QString linkOf(qint32 spId) {
        return scalar(db::cnYear, "SELECT DocId || '/' || LinkId FROM SP WHERE SPId = ?", {spId})
            .toString();
    }
};

TEST_F(ReturnWithBill, TheReturnIsPostedLinkedBothWaysUnderAFreeNumber) {
    // Number 5 is taken under prefix "R" and the scratch return asks for 5 under "r". The expected
    // 6 below shows that prefixes differing only in case share one number series.
    const qint32 earlier = addBill(142, "R", 5, QDate(2024, 6, 1));
    addScratch(kScratch, "r", 5, 2);
    const SaveOutcome out = save(billWithReturn(kScratch, 2));
    ASSERT_TRUE(out.saved);
    const qint32 ret = out.keys.returnSpId;
    ASSERT_GT(ret, earlier);
    EXPECT_EQ(linkOf(out.keys.spId), QStringLiteral("135/%1").arg(ret));
    EXPECT_EQ(linkOf(ret), QStringLiteral("142/%1").arg(out.keys.spId));
    // The number moved from 5 to 6, while the amount is still the two lines at 50 each.
    EXPECT_EQ(scalar(db::cnYear, "SELECT DocNo || '/' || ReturnAmt FROM SP WHERE SPId = ?", {ret})
                  .toString(),
              "6/100.0");
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SPDet WHERE SPId = ?", {ret}), 2);
    // The stock header is reached through the MdlsDefM row with EngnId 2. It must carry the new
    // number 6 as well, not the 5 the scratch asked for.
    const qint32 retSf1 =
        scalar(db::cnYear, "SELECT EngnFrTrnId FROM MdlsDefM WHERE EngnId = 2 AND MdlFrTrnId = ?",
               {ret})
            .toInt();
    EXPECT_EQ(scalar(db::cnYear, "SELECT DocNo FROM SF1 WHERE SF1Id = ?", {retSf1}).toInt(), 6);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SF2 WHERE SF1Id = ?", {retSf1}), 2);
    const qint32 retFile1 =
        scalar(db::cnYear, "SELECT File1Id FROM SP WHERE SPId = ?", {ret}).toInt();
    // The return has an account posting of its own instead of sharing the bill's.
    EXPECT_NE(retFile1, out.keys.file1Id);
    // The row with EngnId 1 ties the return to its account posting and also names the bill it
    // belongs to.
    EXPECT_EQ(scalar(db::cnYear,
                     "SELECT EngnFrTrnId || '/' || MdlToTrnId FROM MdlsDefM WHERE EngnId = 1 AND "
                     "MdlFrTrnId = ?",
                     {ret})
                  .toString(),
              QStringLiteral("%1/%2").arg(retFile1).arg(out.keys.spId));
    // Both postings balance: the bill's cash carries the goods set against it.
    EXPECT_EQ(imbalance(out.keys.file1Id), 0);
    EXPECT_EQ(imbalance(retFile1), 0);
    EXPECT_EQ(postedLines(retFile1), (QStringList{"12 2 100.00 1"}));
    EXPECT_EQ(postedLines(out.keys.file1Id), (QStringList{"12 1 300.00 1"}));
    // PayCash keeps the 200 actually paid, although the posted line above is 300, which is that
    // cash plus the 100 of goods.
    EXPECT_EQ(
        scalar(db::cnYear, "SELECT PayCash FROM SP WHERE SPId = ?", {out.keys.spId}).toDouble(),
        200);
    // A successful save also clears the work database, header and lines alike.
    EXPECT_EQ(count(db::cnWork, "SELECT count(*) FROM SPT"), 0);
    EXPECT_EQ(count(db::cnWork, "SELECT count(*) FROM SPDetT"), 0);
}

TEST_F(ReturnWithBill, AnEmptyScratchStillGetsHeaderStockPostingAndLinks) {
    // No lines means a return amount of 0, so the bill is paid with the full 300 in cash and the
    // return has nothing to value.
    addScratch(kScratch, "R", 1, 0);
    const SaveOutcome out = save(billWithReturn(kScratch, 0));
    ASSERT_TRUE(out.saved);
    const qint32 ret = out.keys.returnSpId;
    EXPECT_EQ(linkOf(ret), QStringLiteral("142/%1").arg(out.keys.spId));
    // Two rows are expected even without goods, one for the stock side and one for the account
    // side.
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM MdlsDefM WHERE MdlFrTrnId = ?", {ret}), 2);
    EXPECT_EQ(
        count(db::cnYear,
              "SELECT count(*) FROM File1 WHERE File1Id = (SELECT File1Id FROM SP WHERE SPId = ?)",
              {ret}),
        1);
}

// Saved again with the goods recorded anew, the bill's return is rewritten
// in place; the bill's own rows stay as saved apart from its link.
TEST_F(ReturnWithBill, AnEditedBillRewritesItsReturnInPlace) {
    addScratch(kScratch, "R", 1, 2);
    BillToSave b = billWithReturn(kScratch, 2);
    const SaveOutcome first = save(b);
    ASSERT_TRUE(first.saved);
    // The second scratch return needs another id and asks for number 9 with one line, so any value
    // taken over from it can be told from the first save's.
    addScratch(kScratch + 1, "R", 9, 1);
    b = billWithReturn(kScratch + 1, 1);
    // Both the cleared flag and the saved id are needed to make this an edit of the first bill.
    b.newBill = false;
    b.spId = first.keys.spId;
    const SaveOutcome second = save(b);
    ASSERT_TRUE(second.saved);
    EXPECT_EQ(second.keys.returnSpId, first.keys.returnSpId);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SP WHERE DocId = 142"), 1);
    // The return keeps number 1 from its first posting; the 9 of the new scratch is not taken.
    EXPECT_EQ(scalar(db::cnYear, "SELECT DocNo FROM SP WHERE DocId = 142").toInt(), 1);
    EXPECT_EQ(
        count(db::cnYear, "SELECT count(*) FROM SPDet WHERE SPId = ?", {first.keys.returnSpId}), 1);
    // Bill and return have one stock header and one account posting each, and two MdlsDefM rows
    // each, hence 2, 2 and 4. Higher counts would mean the edit had added rows beside the old
    // ones.
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SF1"), 2);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM File1"), 2);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM MdlsDefM"), 4);
    EXPECT_EQ(second.keys.file1Id, first.keys.file1Id);
    const qint32 retFile1 =
        scalar(db::cnYear, "SELECT File1Id FROM SP WHERE SPId = ?", {first.keys.returnSpId})
            .toInt();
    EXPECT_EQ(imbalance(retFile1), 0);
    EXPECT_EQ(imbalance(first.keys.file1Id), 0);
    EXPECT_EQ(linkOf(first.keys.spId), QStringLiteral("135/%1").arg(first.keys.returnSpId));
}

// A failure in the return leaves neither the bill nor the return, and the
// scratch rows wait for another try.
TEST_F(ReturnWithBill, AFailingReturnLeavesNeitherBillNorReturn) {
    addScratch(kScratch, "R", 1, 1);
    // The trigger fires only for document kind 142, so the bill's own stock row, of kind 135, gets
    // through and the save breaks off at the return.
    db::exec(db::cnYear,
             "CREATE TRIGGER no_return BEFORE UPDATE ON SF1 WHEN NEW.DocId = 142 "
             "BEGIN SELECT RAISE(ABORT, 'return refused'); END");
    const SaveOutcome out = save(billWithReturn(kScratch, 1));
    ASSERT_FALSE(out.saved);
    EXPECT_EQ(out.failure.stage, 2);
    // The bill's rows must be gone too, which holds only if both are written in one transaction.
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SP"), 0);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM File1"), 0);
    EXPECT_EQ(count(db::cnWork, "SELECT count(*) FROM SPDetT"), 1);
}

// The refund and the bill's line that meets it name one account: a refund
// credited to the customer is met on the customer's line, not in cash.
TEST_F(ReturnWithBill, ACreditRefundIsMetOnTheCustomersLine) {
    addScratch(kScratch, "R", 1, 2);
    // The scratch header is switched from cash to the customer: the account becomes party and the
    // 100 refund is marked as credit.
    ASSERT_TRUE(db::exec(db::cnWork,
                         "UPDATE SPT SET Grp1Id = 4, Act1Id = ?, PayCredit = 100 WHERE SPId = ?",
                         {party, kScratch}));
    BillToSave b = billWithReturn(kScratch, 2);
    b.actId = party;
    const SaveOutcome out = save(b);
    ASSERT_TRUE(out.saved);
    const qint32 retFile1 =
        scalar(db::cnYear, "SELECT File1Id FROM SP WHERE SPId = ?", {out.keys.returnSpId}).toInt();
    // The last field is the account. The return's 100 and the bill's matching 100 both name party,
    // while the remaining 200 of the bill stays on account 1.
    EXPECT_EQ(postedLines(retFile1), (QStringList{QStringLiteral("14 2 100.00 %1").arg(party)}));
    EXPECT_EQ(postedLines(out.keys.file1Id),
              (QStringList{"12 1 200.00 1", QStringLiteral("14 1 100.00 %1").arg(party)}));
    EXPECT_EQ(imbalance(out.keys.file1Id), 0);
}

TEST_F(ReturnWithBill, BatchRowsAreFoundByRetailCode) {
    // The entry is stored as 'soap1' and the scratch line carries 'SOAP1', so the match has to
    // ignore case.
    db::exec(db::cnYear, "INSERT INTO PrdEnt (PrdEntId, PrdId, RgEntNo) VALUES (3, ?, 'soap1')",
             {soap});
    addScratch(kScratch, "R", 1, 1);
    sales::SaveRules rules;
    rules.codeStyle = "2";
    const SaveOutcome out = save(billWithReturn(kScratch, 1), rules);
    ASSERT_TRUE(out.saved);
    // PrdEntId 3 is the row inserted above, and 142 shows that the detail row was written for the
    // return and not for the bill.
    EXPECT_EQ(scalar(db::cnYear, "SELECT PrdEntId || '/' || DocId FROM PrdEntDet WHERE SPId = ?",
                     {out.keys.returnSpId})
                  .toString(),
              "3/142");
}

}  // namespace
