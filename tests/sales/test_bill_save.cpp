// The save of a counter bill as plain values: every row of the document in
// one transaction, the number taken again at the save, an edited bill kept
// or saved anew, incentive rows, the failure route, and the rows of other
// databases written only once the bill stands.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSqlQuery>
#include <algorithm>

#include <QCheckBox>
#include <QLabel>

#include "bill_save_fixture.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "sales/counter/counter_bill_wise.h"
#include "sales/pack_rows.h"
#include "support/box_recorder.h"

namespace {

using namespace counter_testing;
using sales::BillToSave;
using sales::SaveOutcome;

// Saves bills given as plain values and reads back the rows they leave in the databases. A test
// takes a bill from the fixture's bill(), changes the fields it is about and passes it to save(),
// whose outcome carries the keys used in the queries that follow. For an edit, the same value is
// saved again with newBill off and spId set from the first outcome. Calls to the bill-wise step
// are recorded in billWise, except in the test that runs the real dialog.
class BillSave : public BillSaveTest {
  protected:
    // Answers message boxes and keeps their texts. An answer has to be queued before the call that
    // opens the box.
    testing_support::BoxRecorder boxes;
};

TEST_F(BillSave, ACashBillIsWrittenWholeWithStockPostingAndLinks) {
    BillToSave b = bill(135, {line(soap, 2, 30), line(oil, 1, 40)});
    // One paid and one free piece on the second line, so its stock quantity below is 1 + 1 = 2,
    // while Qty3 holds just the free 1.
    b.lines[1].set(sales::colFreeQty, "1");
    const SaveOutcome out = save(b);
    ASSERT_TRUE(out.saved);
    EXPECT_EQ(out.keys.spId, 1);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SPDet WHERE SPId = 1"), 2);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SF2 WHERE SF1Id = ?", {out.keys.sf1Id}), 2);
    // The stock line moves quantity and free quantity; the line keeps them apart.
    EXPECT_EQ(scalar(db::cnYear, "SELECT Qty FROM SF2 WHERE SrNo = 2").toDouble(), 2);
    EXPECT_EQ(scalar(db::cnYear, "SELECT Qty3 FROM SPDet WHERE SrNo = 2").toDouble(), 1);
    EXPECT_EQ(scalar(db::cnYear, "SELECT PartyId FROM SF1").toInt(), 1);
    // Two link rows lead from the bill: engine 1 points to the posting in File1, engine 2 to the
    // stock document in SF1.
    EXPECT_EQ(count(db::cnYear,
                    "SELECT count(*) FROM MdlsDefM WHERE MdlId = 2 AND MdlFrTrnId = 1 AND "
                    "((EngnId = 1 AND EngnFrTrnId = ?) OR (EngnId = 2 AND EngnFrTrnId = ?))",
                    {out.keys.file1Id, out.keys.sf1Id}),
              2);
    EXPECT_EQ(scalar(db::cnYear, "SELECT File1Id FROM SP WHERE SPId = 1").toInt(),
              out.keys.file1Id);
    EXPECT_EQ(scalar(db::cnYear, "SELECT Act1Id || '/' || Act2Id FROM SP").toString(), "1/2");
    EXPECT_EQ(imbalance(out.keys.file1Id), 0);
}

// Net 100.60 rounded to 101.00: the discount and the rounding are posted
// exactly when their lines are written, so both postings balance.
TEST_F(BillSave, TheRoundedCashBillPostsItsDiscountAndRoundOff) {
    // One bill saved with and without a discount account. The expected lines read as tag, side,
    // amount and account, the tag being the ChqNo column of File2.
    struct Case {
        bool discountAccount;
        double docAmt;
        QStringList lines;
        QString packed;
    };
    const QString discTag = QStringLiteral("6 1 10.00 %1").arg(discAct);
    // With the account, 101.00 cash + 10.00 discount = 111.00 on side 1, against 110.60 in the
    // header + 0.40 round-off on side 2. Without it neither extra line is written, and the header
    // drops to the 101.00 received.
    const QList<Case> cases = {
        {true,
         110.60,
         {"12 1 101.00 1", "17 2 0.40 26", discTag},
         QStringLiteral("%1").arg(discAct, 5, 10, QChar('0')) + "00000"},
        {false, 101.00, {"12 1 101.00 1"}, "0000000000"},
    };
    for (const Case& c : cases) {
        BillToSave b = bill(135, {line(soap, 1, 110.60)}, 101.00);
        // Both cases save into the same year, so the second bill takes a number of its own.
        b.docNo = c.discountAccount ? 1 : 2;
        b.discVal = 10;
        b.net = 100.60;
        b.discActId = c.discountAccount ? discAct : 0;
        const SaveOutcome out = save(b);
        ASSERT_TRUE(out.saved);
        EXPECT_EQ(
            scalar(db::cnYear, "SELECT DocAmt FROM File1 WHERE File1Id = ?", {out.keys.file1Id})
                .toDouble(),
            c.docAmt);
        // Account 2 joined to side 2: the header stands opposite the cash line, which is on side
        // 1.
        EXPECT_EQ(scalar(db::cnYear, "SELECT ActId || ActEffect FROM File1 WHERE File1Id = ?",
                         {out.keys.file1Id})
                      .toString(),
                  "22");
        QStringList expected = c.lines;
        expected.sort();
        EXPECT_EQ(postedLines(out.keys.file1Id), expected);
        EXPECT_EQ(scalar(db::cnYear, "SELECT TPTName FROM SP WHERE SPId = ?", {out.keys.spId}),
                  c.packed);
        EXPECT_EQ(imbalance(out.keys.file1Id), 0);
    }
}

TEST_F(BillSave, CardAndCashAreTwoLines) {
    BillToSave b = bill(135, {line(soap, 1, 101)});
    // 41 + 60 covers the bill of 101. Cash is posted under tag 12 to account 1, the card part
    // under tag 13 to the card's bank account.
    b.pay.cash = 41;
    b.pay.card = 60;
    const SaveOutcome out = save(b);
    ASSERT_TRUE(out.saved);
    EXPECT_EQ(postedLines(out.keys.file1Id),
              (QStringList{"12 1 41.00 1", QStringLiteral("13 1 60.00 %1").arg(pay.cardBank)}));
}

// A cash bill left on a customer's credit names the customer as its party,
// as the registers read it; one paid in full stays on the cash account.
TEST_F(BillSave, ACashBillOnCreditNamesItsCustomer) {
    BillToSave credit = bill(135, {line(soap, 1, 100)});
    credit.actId = party;
    credit.pay.cash = 40;
    // The unpaid 60 is what makes the customer the party. The second bill names the same customer
    // but leaves nothing open, so its Act1Id is 1.
    credit.pay.balance = 60;
    ASSERT_TRUE(save(credit).saved);
    BillToSave paid = bill(135, {line(soap, 1, 100)});
    paid.docNo = 2;
    paid.actId = party;
    ASSERT_TRUE(save(paid).saved);
    EXPECT_EQ(scalar(db::cnYear,
                     "SELECT group_concat(Act1Id, '/') FROM (SELECT Act1Id FROM SP "
                     "ORDER BY SPId)")
                  .toString(),
              QStringLiteral("%1/1").arg(party));
}

TEST_F(BillSave, ACreditInvoiceDebitsThePartyAndOpensTheBillWiseAdjustment) {
    const SaveOutcome out = save(bill(141, {line(soap, 10, 50)}));
    ASSERT_TRUE(out.saved);
    // 10 x 50 = 500 goes to the party in one line under tag 14, and the bill-wise step is called
    // once, as new, for the same amount.
    EXPECT_EQ(postedLines(out.keys.file1Id),
              (QStringList{QStringLiteral("14 1 500.00 %1").arg(party)}));
    EXPECT_EQ(billWise.calls, (QStringList{QStringLiteral("new %1 500.00").arg(party)}));
    EXPECT_EQ(scalar(db::cnYear, "SELECT Act1Id FROM SP").toInt(), party);
}

// At the window the bill-wise step is the adjustment dialog: it opens for
// the new invoice and keeps the amount on the party's account.
TEST_F(BillSave, TheWindowsBillWiseStepOpensTheAdjustmentDialog) {
    int shown = 0;
    // The lambda holds a reference to the local counter shown, so it must not stay registered once
    // this test ends.
    account_masters::FrmBilAdjDoc::setResponder([&](account_masters::FrmBilAdjDoc& dialog) {
        ++shown;
        EXPECT_EQ(dialog.lblTotal->text(), "500.00");
        dialog.ChZero->setChecked(true);
        dialog.CmdSaveClose->click();
    });
    sales::counter::CounterBillWise window;
    // Calls SaveBill directly, because the fixture's save() would use the recorder instead of the
    // real dialog step.
    const SaveOutcome out = sales::SaveBill(bill(141, {line(soap, 10, 50)}), {}, window);
    // Cleared before the assertion below, which on failure leaves the test at once and would keep
    // a dangling responder.
    account_masters::FrmBilAdjDoc::setResponder({});
    ASSERT_TRUE(out.saved);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(scalar(db::cnYear,
                     "SELECT ActId || '/' || ActEffect || '/' || DocAmt FROM AgA1 WHERE "
                     "File1Id = ?",
                     {out.keys.file1Id})
                  .toString(),
              QStringLiteral("%1/1/500.0").arg(party));
}

// A return's lines take the side opposite a bill's, its round-off too.
TEST_F(BillSave, ASalesReturnBalancesWithDiscountAndRounding) {
    // 210.60 less the discount of 10 is 200.60, rounded up to 201.00, which gives a round-off of
    // 0.40 as in the cash bill above.
    BillToSave b = bill(142, {line(soap, 1, 210.60)}, 201.00);
    b.net = 200.60;
    b.discVal = 10;
    b.discActId = discAct;
    const SaveOutcome out = save(b);
    ASSERT_TRUE(out.saved);
    // A bill has its header and its round-off on side 2; for the return both must be on side 1.
    // The bill-wise step gets the rounded 201.00, not the net.
    EXPECT_EQ(scalar(db::cnYear, "SELECT ActEffect FROM File1").toString(), "1");
    EXPECT_EQ(scalar(db::cnYear, "SELECT ActEffect FROM File2 WHERE ChqNo = '17'").toString(), "1");
    EXPECT_EQ(imbalance(out.keys.file1Id), 0);
    EXPECT_EQ(billWise.calls, (QStringList{QStringLiteral("new %1 201.00").arg(party)}));
}

TEST_F(BillSave, AChallanHasStockButNoPosting) {
    BillToSave b = bill(10, {line(soap, 1, 50)});
    // For this document the remark goes into TPTName, the column where a cash bill keeps its
    // packed discount account.
    b.aoRmk = "Freight paid";
    const SaveOutcome out = save(b);
    ASSERT_TRUE(out.saved);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM File1"), 0);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM File2"), 0);
    EXPECT_EQ(scalar(db::cnYear, "SELECT File1Id || '/' || TPTName FROM SP").toString(),
              "0/Freight paid");
    // Only the stock link is written. With no posting, File1Id stays 0 and there is nothing for an
    // engine 1 link to point to.
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM MdlsDefM WHERE EngnId = 2"), 1);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM MdlsDefM WHERE EngnId = 1"), 0);
    EXPECT_TRUE(billWise.calls.isEmpty());
}

TEST_F(BillSave, ANumberTakenMeanwhileSavesUnderTheNext) {
    // The prefix is stored with a blank and in lower case, yet it must count as the same series,
    // so number 7 is taken and the bill gets 8.
    addBill(135, " a", 7, QDate(2024, 6, 1));
    BillToSave b = bill(135, {line(soap, 1, 50)});
    b.docNo = 7;
    const SaveOutcome out = save(b);
    ASSERT_TRUE(out.saved);
    EXPECT_EQ(out.keys.docNo, 8);
    EXPECT_EQ(scalar(db::cnYear, "SELECT DocNo FROM SP WHERE SPId = ?", {out.keys.spId}).toInt(),
              8);
}

TEST_F(BillSave, AnEditedBillKeepsItsKeysAndRewritesItsRows) {
    BillToSave b = bill(135, {line(soap, 1, 50), line(oil, 1, 40)});
    b.sManId = salesman;
    // A commission together with a salesman gives one incentive row, which the edit below has to
    // replace.
    b.lines[0].set(sales::colCommAmt, "5");
    const SaveOutcome first = save(b);
    ASSERT_TRUE(first.saved);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM Incen"), 1);

    b.newBill = false;
    b.edited = true;
    b.spId = first.keys.spId;
    // A number the save must ignore: an edited bill stays number 1.
    b.docNo = 99;
    // Moves the bill to another date, so its old incentive row cannot be found by the new date.
    b.docDate = QDate(2024, 6, 20);
    b.lines = {line(oil, 3, 40)};
    b.lines[0].set(sales::colSrNo, "1");
    b.lines[0].set(sales::colCommAmt, "2");
    // The totals are separate values in the bill and do not follow the lines, so they are set by
    // hand to 3 x 40 = 120, with the payment to match.
    b.gross = b.net = b.roundNet = 120;
    b.pay.cash = 0;
    b.pay.card = 120;
    const SaveOutcome second = save(b);
    ASSERT_TRUE(second.saved);
    EXPECT_EQ(second.keys.spId, first.keys.spId);
    EXPECT_EQ(second.keys.sf1Id, first.keys.sf1Id);
    EXPECT_EQ(second.keys.file1Id, first.keys.file1Id);
    EXPECT_EQ(second.keys.mdl1Id, first.keys.mdl1Id);
    EXPECT_EQ(second.keys.docNo, 1);  // an edited bill keeps its number
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SP"), 1);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SPDet"), 1);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SF2"), 1);
    // Still two link rows, not four: the edit reuses the rows of the first save.
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM MdlsDefM"), 2);
    // The incentive rows of the old date are replaced too.
    EXPECT_EQ(scalar(db::cnYear, "SELECT group_concat(IncAmt) FROM Incen").toString(), "2.0");
    EXPECT_EQ(postedLines(first.keys.file1Id),
              (QStringList{QStringLiteral("13 1 120.00 %1").arg(pay.cardBank)}));
}

// The rules choose which link row a new bill writes first, and so which
// takes the lower key; an edit keeps both rows under their keys.
TEST_F(BillSave, TheLinkRowsTakeTheirKeysInTheOrderTheRulesAsk) {
    // Gives a link row as "engine:target key", so one comparison shows both which kind of link has
    // the key and what it points to.
    const auto linkOf = [this](qint64 id) {
        return scalar(db::cnYear,
                      "SELECT EngnId || ':' || EngnFrTrnId FROM MdlsDefM WHERE MdlDefMId = ?", {id})
            .toString();
    };
    for (const bool stockFirst : {false, true}) {
        SCOPED_TRACE(stockFirst);
        sales::SaveRules rules;
        rules.stockLinkFirst = stockFirst;
        BillToSave b = bill(135, {line(soap, 1, 50)});
        const SaveOutcome first = save(b, rules);
        ASSERT_TRUE(first.saved);
        // The two keys are consecutive, and the rule decides which is lower: mdl2Id, the stock
        // link, when stockLinkFirst is set, otherwise mdl1Id, the posting link.
        const qint64 lower = std::min(first.keys.mdl1Id, first.keys.mdl2Id);
        EXPECT_EQ(first.keys.mdl2Id == lower, stockFirst);
        EXPECT_EQ(std::max(first.keys.mdl1Id, first.keys.mdl2Id), lower + 1);
        EXPECT_EQ(linkOf(first.keys.mdl1Id), QStringLiteral("1:%1").arg(first.keys.file1Id));
        EXPECT_EQ(linkOf(first.keys.mdl2Id), QStringLiteral("2:%1").arg(first.keys.sf1Id));

        b.newBill = false;
        b.edited = true;
        b.spId = first.keys.spId;
        // Saved again under the same rule; keys and targets must stay as they were, with no third
        // link row for the bill.
        const SaveOutcome again = save(b, rules);
        ASSERT_TRUE(again.saved);
        EXPECT_EQ(again.keys.mdl1Id, first.keys.mdl1Id);
        EXPECT_EQ(again.keys.mdl2Id, first.keys.mdl2Id);
        EXPECT_EQ(linkOf(again.keys.mdl1Id), QStringLiteral("1:%1").arg(first.keys.file1Id));
        EXPECT_EQ(linkOf(again.keys.mdl2Id), QStringLiteral("2:%1").arg(first.keys.sf1Id));
        EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM MdlsDefM WHERE MdlFrTrnId = ?",
                        {first.keys.spId}),
                  2);
    }
}

TEST_F(BillSave, AChangedBillLeftWithoutCreditRemovesItsBillWiseItems) {
    BillToSave b = bill(141, {line(soap, 2, 50)});
    const SaveOutcome first = save(b);
    ASSERT_TRUE(first.saved);
    b.newBill = false;
    b.spId = first.keys.spId;
    // The whole 100 moves from credit to cash. Balance and cash change together, otherwise the
    // payments would no longer add up to the bill.
    b.pay.balance = 0;
    b.pay.cash = 100;
    ASSERT_TRUE(save(b).saved);
    // With no credit left, the save must ask for the old bill-wise items to be removed; they would
    // otherwise keep showing an amount the party no longer owes.
    EXPECT_EQ(billWise.calls.last(), QStringLiteral("remove %1").arg(party));
    EXPECT_EQ(imbalance(first.keys.file1Id), 0);
}

TEST_F(BillSave, AnEditedBillDeletedElsewhereIsSavedAsNew) {
    addBill(135, "A", 4, QDate(2024, 6, 1));
    BillToSave b = bill(135, {line(soap, 1, 50)});
    b.newBill = false;
    b.edited = true;
    // No bill has key 77, which is how a bill deleted by another counter looks to the save. It
    // tells the user and goes on as for a new bill.
    b.spId = 77;
    boxes.answer(platform::vbOK);
    const SaveOutcome out = save(b);
    ASSERT_TRUE(out.saved);
    EXPECT_EQ(boxes.last().prompt,
              "Somebody else has deleted this record. Now saving this as new bill.");
    EXPECT_EQ(boxes.last().title, "Informative message");
    // Key and number are both taken afresh: the bill added above has key 1 and number 4, so this
    // one gets 2 and 5.
    EXPECT_EQ(out.keys.spId, 2);
    EXPECT_EQ(out.keys.docNo, 5);
}

TEST_F(BillSave, TextsWithApostrophesAreStoredAsTyped) {
    BillToSave b = bill(135, {line(soap, 1, 50)});
    // Apostrophes in the prefix, the remark and the card name would end a quoted SQL text early if
    // the values were pasted into the statement.
    b.docPref = "O'K";
    b.docRmk = "Mr. D'Souza's order";
    b.pay.cash = 0;
    b.pay.card = 50;
    b.pay.cardName = "D'Souza";
    b.pay.cardNo = "4111";
    ASSERT_TRUE(save(b).saved);
    EXPECT_EQ(
        scalar(db::cnYear, "SELECT DocPref || '|' || DocRmk || '|' || CardName FROM SP").toString(),
        "O'K|Mr. D'Souza's order|D'Souza");
}

// Another counter holds the year file past the busy timeout: the conflict
// message with the stage, nothing written, and the number as it was.
TEST_F(BillSave, ALockedYearFileGivesTheConflictMessageAndSavesNothing) {
    // Waits only 100 ms for the lock, so the test reaches the failure quickly.
    QSqlQuery(db::database(db::cnYear)).exec("PRAGMA busy_timeout = 100");
    db::PrivateConnection other(db::filePath(db::cnYear));
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything, so the second
    // connection acts as the other counter.
    ASSERT_TRUE(db::exec(other.name(), "BEGIN IMMEDIATE"));
    const SaveOutcome out = save(bill(135, {line(soap, 1, 50)}));
    // Released before the assertion, so the lock is gone even if the test stops there.
    db::exec(other.name(), "ROLLBACK");
    ASSERT_FALSE(out.saved);
    EXPECT_EQ(out.failure.branch, sales::SaveFailure::Conflict);
    // Two answers, because a conflict is told in two boxes: the help text with the stage, then the
    // notice that the bill is not saved.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    sales::TellSaveFailure(out.failure, 0);
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_TRUE(boxes.boxes()[0].prompt.contains(
        "1. Someone else on network is working on same bill. Please save this bill after some "
        "time. \r\n0 Stage:1\r\n\r\n 2. OR The text data you entered is more in lenght, please "
        "enter less data."));
    EXPECT_EQ(boxes.boxes()[0].title, "Help message - Save bill after some time");
    EXPECT_EQ(boxes.boxes()[1].prompt, "This bill is not saved.");
    EXPECT_EQ(boxes.boxes()[1].title, "Information message");
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SP"), 0);
}

// A failure half way (a line row whose key is taken) leaves nothing, also
// in the retail-code rates, which are written only after the commit.
TEST_F(BillSave, AFailedSaveChangesNothingAnywhere) {
    // The code's stored rate is 60 while the bill sells at 50, so a rate update that slipped
    // through would show.
    db::exec(db::cnCD,
             "INSERT INTO CDMst (CDId, NewId, DocId, DocDate, RetlCode, PrdId, MRPRate, SalRate) "
             "VALUES (1, ?, 134, '2024-05-01', 'SOAP1', ?, 60, 60)",
             {newId, soap});
    // The trigger refuses the first stock line, which makes the save fail in the middle of its
    // transaction.
    db::exec(db::cnYear,
             "CREATE TRIGGER no_stock BEFORE INSERT ON SF2 BEGIN SELECT "
             "RAISE(ABORT, 'stock refused'); END");
    sales::SaveRules rules;
    // Both rate updates are switched on; with them off, the unchanged rates at the end would prove
    // nothing.
    rules.upRtlRate = 1;
    rules.upGenRate = 1;
    const SaveOutcome out = save(bill(135, {line(soap, 1, 50, "SOAP1")}), rules);
    ASSERT_FALSE(out.saved);
    EXPECT_EQ(out.failure.stage, 5);
    // Each table a save writes in the year file is checked, so rows written before the refused
    // stock line must have been rolled back too.
    for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM", "Incen"})
        EXPECT_EQ(count(db::cnYear, QStringLiteral("SELECT count(*) FROM %1").arg(table)), 0)
            << table;
    // The rates live in other databases, which a rollback of the year file does not cover. They
    // stay unchanged only because the save never got as far as writing them.
    EXPECT_EQ(scalar(db::cnCD, "SELECT SalRate FROM CDMst").toDouble(), 60);
    EXPECT_EQ(count(db::cnMst, "SELECT count(*) FROM PrtyWRate"), 0);
}

TEST_F(BillSave, AnIncentiveRowIsWrittenOnlyWithASalesman) {
    BillToSave b = bill(135, {line(soap, 2, 50), line(oil, 1, 40)});
    // A commission alone is not enough: the first save has no salesman and must leave Incen empty.
    b.lines[0].set(sales::colCommAmt, "5");
    b.lines[0].set(sales::colDiscVal, "10");
    b.customerId = 9;
    ASSERT_TRUE(save(b).saved);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM Incen"), 0);
    b.docNo = 2;
    b.sManId = salesman;
    ASSERT_TRUE(save(b).saved);
    // Amt is 2 x 50 less the discount of 10, so 90, and ERate is 90 / 2 = 45 a piece. Customer 9
    // fills both PrtyId and CNTId, and the bill number is 2.
    EXPECT_EQ(scalar(db::cnYear,
                     "SELECT DocPref || DocNo || '/' || PrtyId || '/' || CNTId || '/' || SMANId "
                     "|| '/' || Amt || '/' || ERate || '/' || IncAmt FROM Incen")
                  .toString(),
              QStringLiteral("A2/9/9/%1/90.0/45.0/5.0").arg(salesman));
}

// The window's pack rows of a new cash bill go beside its saved line.
TEST_F(BillSave, PackRowsAreCopiedBesideTheSavedLine) {
    // Packs of 2 x 5 and 1 x 2 add up to the 12 pieces of the line. The leading 3 has to match
    // tempLanId below, or the save would not find these rows.
    ASSERT_TRUE(sales::ReplacePackRows({3, 1, 1, 0}, soap, {{2, 5}, {1, 2}}));
    BillToSave b = bill(135, {line(soap, 12, 10)});
    b.tempLanId = 3;
    const SaveOutcome out = save(b);
    ASSERT_TRUE(out.saved);
    EXPECT_EQ(scalar(db::cnYear,
                     "SELECT group_concat(q.Qty1 || 'x' || q.Qty2) FROM SpDetQty q JOIN SPDet d ON "
                     "d.SPDetId = q.SPDetId WHERE q.SPId = ?",
                     {out.keys.spId})
                  .toString(),
              "2.0x5.0,1.0x2.0");
}

// An edited bill another counter deleted is saved as new: its pack rows,
// kept under the id it was shown with, still go beside its lines.
TEST_F(BillSave, PackRowsOfABillSavedAsNewAreKept) {
    // These rows are stored under bill 77, whereas those of a new bill, as in the test above, have
    // 0 in that place.
    ASSERT_TRUE(sales::ReplacePackRows({3, 1, 0, 77}, soap, {{2, 5}, {1, 2}}));
    BillToSave b = bill(135, {line(soap, 12, 10)});
    b.newBill = false;
    b.edited = true;
    b.spId = 77;
    b.tempLanId = 3;
    boxes.answer(platform::vbOK);
    const SaveOutcome out = save(b);
    ASSERT_TRUE(out.saved);
    // The bill must really have got another key, otherwise the query below could not tell moved
    // rows from rows left under 77.
    ASSERT_NE(out.keys.spId, 77);
    // Both the pack row and the line it hangs on must carry the new key.
    EXPECT_EQ(scalar(db::cnYear,
                     "SELECT group_concat(q.Qty1 || 'x' || q.Qty2) FROM SpDetQty q JOIN SPDet d ON "
                     "d.SPDetId = q.SPDetId WHERE q.SPId = ? AND d.SPId = ?",
                     {out.keys.spId, out.keys.spId})
                  .toString(),
              "2.0x5.0,1.0x2.0");
}

TEST_F(BillSave, BatchRowsOnlyForCodeStyleTwo) {
    // The entry is stored as 'B1' and typed as 'b1', so the match must not depend on case.
    db::exec(db::cnYear, "INSERT INTO PrdEnt (PrdEntId, PrdId, RgEntNo) VALUES (5, ?, 'B1')",
             {soap});
    sales::SaveRules rules;
    // With the default rules the same code writes no batch row, although a matching entry exists.
    ASSERT_TRUE(save(bill(135, {line(soap, 1, 50, "b1")}), rules).saved);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM PrdEntDet"), 0);
    rules.codeStyle = "2";
    BillToSave b = bill(135, {line(soap, 1, 50, "b1")});
    b.docNo = 2;
    ASSERT_TRUE(save(b, rules).saved);
    // Entry 5, bill 2 and quantity 1: only the second bill, saved under code style 2, left a row.
    EXPECT_EQ(scalar(db::cnYear, "SELECT PrdEntId || '/' || SPId || '/' || PrdQty FROM PrdEntDet")
                  .toString(),
              "5/2/1.0");
}

}  // namespace
