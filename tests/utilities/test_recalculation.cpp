/*
 * Tests the recalculation of saved sales documents, from the bare arithmetic up to the screen that
 * starts a run. The first tests call the figure functions alone; later ones store documents with
 * the fixture's addDoc, run RecalcDocuments and read the year database back by SQL. Message boxes
 * get their answers in advance through boxes, so a reply is queued before the call that shows the
 * box, and the text is compared afterwards. Several tests compare yearDump before and after a run
 * to show that nothing stored has changed. Hooks that a test installs are taken out again with an
 * empty function before it ends.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QLockFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <memory>

#include "core/posting_balance.h"
#include "core/query_helpers.h"
#include "masters/accounts/bill_wise_step.h"
#include "platform/db.h"
#include "platform/files.h"
#include "recalc_fixture.h"
#include "utilities/recalculation.h"
#include "utilities/ui/FrmRecalcRetl.h"

namespace {

namespace db = platform::db;
using recalc_test::Doc;
using recalc_test::Line;
using recalc_test::Posting;
using recalc_test::RecalcFixture;
using utilities::RecalcDocuments;
using utilities::RecalcRequest;

// An empty rateChange recalculates at the stored rates; a text such as "10" or "-5" is a
// percentage that raises or lowers them first. No date range is set here, so a test that wants one
// fills in dateRange, from and to itself.
RecalcRequest salesRun(const QString& rateChange = QString()) {
    RecalcRequest request;
    request.kinds = utilities::RecalcSalesKinds();
    request.rateChange = rateChange;
    return request;
}

// Under options 1 and 2 the tax is added on top: 100 x 2 less 10 % is 180.00, 4 % of that is 7.20,
// and the value is 187.20. Under option 3 the rate already holds the tax, so 112 at 12 % splits
// into 100.00 and 12.00 and the value stays 112.00.
TEST(RecalcFigures, LinesByTheTaxPickingOption) {
    struct Case {
        int option;
        double rate, qty, disc1Rate;
        // A QVariant, so that a line with no tax rate can be given as null. The last case expects
        // such a line to come out with zero tax and its plain value.
        QVariant stRate;
        double disc, tax, value;
    };
    const Case cases[] = {
        {1, 100, 2, 10, 4.0, 20.00, 7.20, 187.20},
        {2, 100, 2, 10, 4.0, 20.00, 7.20, 187.20},
        {3, 112, 1, 0, 12.0, 0.00, 12.00, 112.00},
        {1, 100, 1, 0, QVariant(), 0.00, 0.00, 100.00},
    };
    for (const Case& c : cases) {
        const utilities::RecalcLineValues v =
            utilities::RecalcLine(c.option, c.rate, c.qty, c.disc1Rate, c.stRate);
        // The option printed on a failure does not single out a case, since the first and the last
        // both use 1; the expected value in the message tells them apart.
        EXPECT_DOUBLE_EQ(v.disc, c.disc) << c.option;
        EXPECT_DOUBLE_EQ(v.tax, c.tax) << c.option;
        EXPECT_DOUBLE_EQ(v.value, c.value) << c.option;
    }
}

// 105 raised by 10 % is 115.5 and goes to 116, but 105 lowered by 10 % is 94.5 and goes down to
// 94. Rounding halves upwards would pass the first check and give 95 in the second, so both are
// needed to pin the rule.
TEST(RecalcFigures, RateChangeRoundsHalvesToTheEvenWholeNumber) {
    EXPECT_EQ(utilities::ChangedRate(105, 10), 116);
    EXPECT_EQ(utilities::ChangedRate(105, -10), 94);
    EXPECT_EQ(utilities::ChangedRate(125, 10), 138);  // 137.5
    // Text that is blank, not a number or zero comes out false, the same as if no change of rate
    // had been asked for.
    for (const char* nothing : {"", "abc", "0", " "})
        EXPECT_FALSE(utilities::RateChangeOf(QString::fromLatin1(nothing))) << nothing;
    EXPECT_EQ(utilities::RateChangeOf("-10"), -10);
}

// ScalePayments keeps the proportions between the payments while bringing their sum to the second
// argument. It works both ways: 100 and 100 come down from 200 to 95.00 each, and 90 and 90 go up
// from 180 to the same figures.
TEST(RecalcFigures, PaymentsSplitToTheAmount) {
    using utilities::RecalcPayments;
    const RecalcPayments a = utilities::ScalePayments({100, 100, 0, 0, 0}, 190);
    EXPECT_DOUBLE_EQ(a.cash, 95.00);
    EXPECT_DOUBLE_EQ(a.card, 95.00);
    const RecalcPayments b = utilities::ScalePayments({90, 90, 0, 0, 0}, 190);
    EXPECT_DOUBLE_EQ(b.cash, 95.00);
    EXPECT_DOUBLE_EQ(b.card, 95.00);
    // Thirds leave a paisa, which goes on one payment: the sum is exact.
    const RecalcPayments c = utilities::ScalePayments({100, 100, 100, 0, 0}, 200);
    // Three shares rounded to 66.67 would add up to 200.01. The tolerance is there for summing
    // doubles and is far smaller than a paisa, so a lost or extra paisa still fails.
    EXPECT_NEAR(c.total(), 200.00, 1e-9);
    // Nothing paid: kept as it is.
    EXPECT_DOUBLE_EQ(utilities::ScalePayments({0, 0, 0, 0, 0}, 190).total(), 0);
}

// Adds nothing to the shared fixture except a suite name. Each test gets a fresh fixture object,
// so the documents a test stores are its own.
class Recalculation : public RecalcFixture {};

// RecalcHeader finds the rounding rule in the options of the company it is given, so setOptions
// has to come before each call. Only option 5 differs between the two halves: '1' rounds up and
// '2' rounds to the nearest rupee.
TEST_F(Recalculation, HeaderDiscountAndRounding) {
    // Rounding up to the rupee: 190.00 stays.
    setOptions({{4, '6'}, {5, '1'}});
    utilities::RecalcHeaderRates rates;
    rates.discRate = 5;
    utilities::RecalcHeaderValues v = utilities::RecalcHeader(200, 200, rates, newId);
    EXPECT_DOUBLE_EQ(v.discVal, 10.00);
    EXPECT_DOUBLE_EQ(v.net, 190.00);
    EXPECT_DOUBLE_EQ(v.roundUp, 0.00);
    // To the nearest rupee: 190.40 gives 190.00 and -0.40.
    setOptions({{4, '6'}, {5, '2'}});
    // 4.99 % of 200.40 is 9.99996, which becomes 10.00 when rounded to the paisa. That leaves
    // 190.40 before the rounding to the rupee.
    rates.discRate = 4.99;
    v = utilities::RecalcHeader(200.40, 200.40, rates, newId);
    EXPECT_DOUBLE_EQ(v.discVal, 10.00);
    EXPECT_DOUBLE_EQ(v.net, 190.00);
    EXPECT_DOUBLE_EQ(v.roundUp, -0.40);
}

// A bill of 100 paid in cash and lowered by 5 % must come to 95 in the document, its stock line,
// its payment and its ledger rows alike. The two rows posted with amount 0 are expected to go.
TEST_F(Recalculation, CashBillLowered) {
    Doc d;
    d.lines = {{100, 1}};
    d.header = {{"PayCash", 100.0}};
    d.docAmt = 100;
    d.postings = {{"12", 1, 2, "1", 100}, {"15", 31, 8, "1", 0}, {"", 31, 8, "1", 0}};
    const qint32 spId = addDoc(d);
    const qint32 file1Id = file1Of(spId);
    // The row's id is read before the run, so that the checks below can tell a row updated in
    // place from one deleted and inserted again with the same amount.
    const qint64 cashRow =
        year("Select File2Id from File2 where File1Id = ? and ChqNo = '12'", {file1Id})
            .toLongLong();

    const utilities::RecalcOutcome out = RecalcDocuments(salesRun("-5"), {});
    EXPECT_EQ(out.documents, 1);
    EXPECT_EQ(out.failed, 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_DOUBLE_EQ(year("Select Rate from SPDet where SPId = ?", {spId}).toDouble(), 95);
    // No where clause is needed here or in the File1 query below, because this test stores a
    // single document with a single line.
    EXPECT_DOUBLE_EQ(year("Select Rate from SF2").toDouble(), 95);
    EXPECT_DOUBLE_EQ(year("Select PayCash from SP where SPId = ?", {spId}).toDouble(), 95);
    EXPECT_EQ(year("Select count(*) from File2 where File1Id = ?", {file1Id}).toInt(), 1);
    EXPECT_EQ(year("Select File2Id from File2 where File1Id = ?", {file1Id}).toLongLong(), cashRow);
    EXPECT_DOUBLE_EQ(year("Select Amt from File2 where File2Id = ?", {cashRow}).toDouble(), 95);
    EXPECT_EQ(year("Select ActId || '/' || GrpId || '/' || DocAmt from File1").toString(),
              "2/6/95.0");
    EXPECT_EQ(year("Select PartyId from SF1 where SF1Id = ?", {sf1Of(spId)}).toInt(), 1);

    // A second run over the recalculated document changes nothing.
    const QString before = yearDump();
    // The rate change is left out on purpose. With "-5" again the rate would move on from 95 to
    // 90.25, rounded to 90, and the dumps could not match.
    RecalcDocuments(salesRun(), {});
    EXPECT_EQ(yearDump(), before);
}

// The bill starts with its cash row alone, and the run has to add the other two. The line of
// 200.40 less 10.00 discount is 190.40, rounded to 190, so the debits are 190 cash, 10 discount
// and 0.40 rounding, together 200.40 again.
TEST_F(Recalculation, DiscountAddsItsRowAndTheRoundingRow) {
    setOptions({{4, '6'}, {5, '2'}});
    const qint32 discAct = companies.addAccount(newId, "Discount Allowed", 8);
    Doc d;
    d.lines = {{200.40, 1}};
    // The discount account travels inside tptName as five digits padded with zeros, followed by
    // five more zeros; account 31, for instance, would give "0003100000".
    d.tptName = QStringLiteral("%1").arg(discAct, 5, 10, QLatin1Char('0')) + "00000";
    d.header = {{"PayCash", 190.0}, {"DiscRate", 4.99}};
    d.docAmt = 190;
    d.postings = {{"12", 1, 2, "1", 190}};
    const qint32 spId = addDoc(d);
    const qint32 file1Id = file1Of(spId);

    RecalcDocuments(salesRun(), {});
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_DOUBLE_EQ(year("Select RoundUp from SP").toDouble(), -0.40);
    EXPECT_EQ(year("Select ActId || '/' || GrpId || '/' || Amt || '/' || ActEffect from File2 "
                   "where File1Id = ? and ChqNo = '6'",
                   {file1Id})
                  .toString(),
              QString::number(discAct) + "/8/10.0/1");
    EXPECT_EQ(year("Select ActId || '/' || GrpId || '/' || Amt || '/' || ActEffect from File2 "
                   "where File1Id = ? and ChqNo = '17'",
                   {file1Id})
                  .toString(),
              "26/8/0.4/1");
    // The row checks above look at single amounts; this one confirms that the header and the rows
    // of the posting still agree as a whole.
    EXPECT_TRUE(core::CheckPostingBalance(file1Id));
    const QString before = yearDump();
    RecalcDocuments(salesRun(), {});
    EXPECT_EQ(yearDump(), before);
}

// The same figures as in the test before, but the document names no discount account in tptName.
// The rows "6" and "17" are then dropped, and the header falls from 200.40 to the 190 that the
// cash row holds.
TEST_F(Recalculation, NoDiscountAccountLosesTheDiscountAndRoundingRows) {
    setOptions({{4, '6'}, {5, '2'}});
    Doc d;
    d.lines = {{200.40, 1}};
    d.header = {{"PayCash", 190.0}, {"DiscRate", 4.99}};
    d.docAmt = 200.40;
    d.postings = {{"12", 1, 2, "1", 190}, {"6", 31, 8, "1", 10}, {"17", 26, 8, "1", 0.40}};
    const qint32 file1Id = file1Of(addDoc(d));
    RecalcDocuments(salesRun(), {});
    EXPECT_EQ(year("Select group_concat(ChqNo) from File2 where File1Id = ?", {file1Id}).toString(),
              "12");
    EXPECT_DOUBLE_EQ(year("Select DocAmt from File1").toDouble(), 190);
}

// The document is paid half in cash and half by cheque, but its postings still hold a card row
// "13" on the bank. The run must drop that row, since the header has no card payment, and post the
// cheque's 50 as row "14" on the party.
TEST_F(Recalculation, CardRowGoneAndChequeRowAddedWithTheBillWiseItem) {
    const qint32 bank = companies.addAccount(newId, "HDFC", 3);
    const qint32 party = companies.addAccount(newId, "RAVI TEXTILES", 4);
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into ActDef2 (ActDef2Id, NewId, CrdDate, CrdActId1, CrdActId2) "
                         "values (1, ?, '2024-04-01', ?, 0)",
                         {newId, bank}));
    Doc d;
    d.docId = 141;
    d.actId = party;
    d.lines = {{100, 1}};
    d.header = {{"PayCheque", 50.0}, {"PayCash", 50.0}};
    d.docAmt = 100;
    d.postings = {{"12", party, 4, "1", 50}, {"13", bank, 3, "1", 50}};
    const qint32 file1Id = file1Of(addDoc(d));
    const utilities::RecalcOutcome out = RecalcDocuments(salesRun(), {});
    // group_concat joins the rows in the order it receives them, so the inner select sorts them
    // first and the expected text does not depend on how the rows were stored.
    EXPECT_EQ(year("Select group_concat(ChqNo) from (Select ChqNo from File2 where File1Id = ? "
                   "order by ChqNo)",
                   {file1Id})
                  .toString(),
              "12,14");
    EXPECT_EQ(year("Select ActId || '/' || Amt from File2 where ChqNo = '14'").toString(),
              QString::number(party) + "/50.0");
    EXPECT_DOUBLE_EQ(year("Select DocAmt from AgA1 where ActId = ?", {party}).toDouble(), 50);
    // An ASSERT, because the next line reads the first element and would go out of range on an
    // empty list.
    ASSERT_EQ(out.toAdjust.size(), 1);
    EXPECT_EQ(out.toAdjust[0].VXActId, party);
    // The dialog after the run, its save a transaction of its own.
    int shown = 0;
    // The chooser replaces the dialog and merely counts its calls, so the test needs no one to
    // operate it and can still prove it was shown once.
    account_masters::SetBillWiseChooser([&shown](account_masters::BillAdjRows&) { ++shown; });
    utilities::AdjustListedDocuments(out.toAdjust);
    // The lambda holds the local counter by reference, so it has to be taken out before this test
    // returns.
    account_masters::SetBillWiseChooser({});
    EXPECT_EQ(shown, 1);
}

// Two equal bills are raised by 10 %, and the posting of the first is spoilt on purpose. It must
// stay at 100 throughout while the second reaches 110, which shows that one document's failure
// does not undo or stop another's.
TEST_F(Recalculation, AFailingDocumentIsLeftAsItWasAndTheRunGoesOn) {
    Doc first;
    first.lines = {{100, 1}};
    first.header = {{"PayCash", 100.0}};
    first.docAmt = 100;
    first.postings = {{"12", 1, 2, "1", 100}};
    const qint32 spFirst = addDoc(first);
    Doc second = first;
    second.docNo = 2;
    const qint32 spSecond = addDoc(second);
    const qint32 badFile1 = file1Of(spFirst);
    // Runs ahead of the balance check and adds 1 to the header amount of one posting, so that
    // header and rows no longer agree. The id is captured by value, and other postings pass
    // through untouched.
    core::SetBeforePostingCheck([badFile1](qint32 file1Id) {
        if (file1Id == badFile1)
            db::exec(db::cnYear, "Update File1 set DocAmt = DocAmt + 1 where File1Id = ?",
                     {file1Id});
    });
    boxes.answer(platform::vbOK);
    const utilities::RecalcOutcome out = RecalcDocuments(salesRun("10"), {});
    core::SetBeforePostingCheck({});
    EXPECT_EQ(out.failed, 1);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt,
              "(Saving main) The document could not be recalculated.\nDocument 'CB1' Dated "
              "10-05-2024 is left as it was.");
    EXPECT_EQ(boxes.last().title, "Information message");
    EXPECT_DOUBLE_EQ(year("Select Rate from SPDet where SPId = ?", {spFirst}).toDouble(), 100);
    // The header is back at 100, not 110 or 111, so the hook's own update was undone together with
    // the new figures.
    EXPECT_DOUBLE_EQ(year("Select DocAmt from File1 where File1Id = ?", {badFile1}).toDouble(),
                     100);
    EXPECT_DOUBLE_EQ(year("Select Rate from SPDet where SPId = ?", {spSecond}).toDouble(), 110);
    EXPECT_DOUBLE_EQ(
        year("Select DocAmt from File1 where File1Id = ?", {file1Of(spSecond)}).toDouble(), 110);
}

// Both ends of the range count: with from and to on the same day, the document of that day is
// recalculated. The one dated a day later keeps its rate of 100 and is not counted in documents.
TEST_F(Recalculation, TheDateRangeTakesOnlyItsDays) {
    Doc d;
    d.lines = {{100, 1}};
    d.docDate = QDate(2024, 4, 5);
    const qint32 inside = addDoc(d);
    d.docDate = QDate(2024, 4, 6);
    d.docNo = 2;
    const qint32 outside = addDoc(d);
    RecalcRequest request = salesRun("10");
    request.dateRange = true;
    request.from = request.to = QDate(2024, 4, 5);
    EXPECT_EQ(RecalcDocuments(request, {}).documents, 1);
    EXPECT_DOUBLE_EQ(year("Select Rate from SPDet where SPId = ?", {inside}).toDouble(), 110);
    EXPECT_DOUBLE_EQ(year("Select Rate from SPDet where SPId = ?", {outside}).toDouble(), 100);
}

// After the 10 % rise the rate is 110. The line tax is 10 % of that, 11.00, and the header tax is
// 5 % of 110, 5.50; taking it on 121 with the line tax included would give 6.05.
TEST_F(Recalculation, KindTwoTakesTheGrossTotalAndItsOwnLinks) {
    Doc d;
    d.docId = 2;
    d.lines = {{100, 1, 0, 10.0}};
    d.header = {{"STaxRate", 5.0}};
    const qint32 spId = addDoc(d);
    // Checked before the run, to make sure the stored document is linked under MdlId 3 and the SF2
    // check below really follows that link.
    EXPECT_EQ(year("Select MdlId from MdlsDefM where MdlFrTrnId = ?", {spId}).toInt(), 3);
    RecalcDocuments(salesRun("10"), {});
    EXPECT_DOUBLE_EQ(year("Select STVal from SPDet").toDouble(), 11.00);
    EXPECT_DOUBLE_EQ(year("Select Rate from SF2").toDouble(), 110);
    EXPECT_DOUBLE_EQ(year("Select STaxVal from SP").toDouble(), 5.50);
    EXPECT_DOUBLE_EQ(year("Select RoundUp from SP").toDouble(), 0.50);
}

// A trade invoice as its screen saves it at rate 100 with a header discount
// of 10 % on its own account: the party debited 90, the sales account
// credited 100 and the discount ("6") debited 10.
class TradeInvoiceRecalc : public RecalcFixture {
  protected:
    // The base SetUp has to come first, since the accounts and settings rows below need its
    // companies, newId and open databases. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        RecalcFixture::SetUp();
        party = companies.addAccount(newId, "RAVI TEXTILES", 4);
        discAct = companies.addAccount(newId, "DISCOUNT ALLOWED", 8);
        // The two settings rows belong together: TaxSet2 points at TaxSet1Id 1 and names the
        // discount account in ValActId. This is where trade invoices get that account, whereas the
        // cash bills above carry it in tptName.
        ASSERT_TRUE(db::exec(db::cnSet,
                             "Insert into TaxSet1 (TaxSet1Id, NewId, OldId, TaxDt, DocId) values "
                             "(1, ?, ?, '2024-04-01', 7)",
                             {newId, oldId}));
        ASSERT_TRUE(db::exec(db::cnSet,
                             "Insert into TaxSet2 (TaxSet2Id, TaxSet1Id, ValType, StaxType, "
                             "ValActId) values (1, 1, 1, '', ?)",
                             {discAct}));
        Doc d;
        d.docId = 7;
        d.docPref = "SI";
        d.actId = party;
        d.lines = {{100, 1}};
        d.header = {{"DiscRate", 10.0},
                    {"DiscVal", 10.0},
                    {"STaxType", "1"},
                    {"Act2Id", 2},
                    {"DueDays", "30"}};
        d.docAmt = 90;
        d.postings = {{"", 2, 6, "2", 100}, {"6", discAct, 8, "1", 10}};
        spId = addDoc(d);
        file1Id = file1Of(spId);
        // Puts the party on the debit side of the posting header. With 90 there and 10 on the
        // discount row, the debits equal the 100 credited to account 2.
        yearExec("Update File1 set ActId = ?, GrpId = 4, ActEffect = '1' where File1Id = ?",
                 {party, file1Id});
    }

    // Gives each ledger row as ChqNo:ActId:ActEffect:Amt, in the order of File2Id and separated by
    // blanks. A row with an empty ChqNo starts with a colon, so the sales row reads ":2:2:100.0"
    // before a run.
    QString lines() const {
        return year(
                   "Select group_concat(x, ' ') from (Select ChqNo || ':' || ActId || ':' || "
                   "ActEffect || ':' || Amt as x from File2 where File1Id = ? order by File2Id)",
                   {file1Id})
            .toString();
    }

    qint32 party = 0, discAct = 0, spId = 0, file1Id = 0;
};

// Raising 100 by 10 % gives 110, the 10 % discount becomes 11 and the party owes 99. The sales
// row, the discount row, the header and the bill-wise item must all show these figures.
TEST_F(TradeInvoiceRecalc, ARaisedRateIsPostedAndBillWiseAtTheNewNet) {
    // A first run records the invoice's bill-wise item as it stands.
    RecalcDocuments(salesRun(), {});
    EXPECT_DOUBLE_EQ(year("Select DocAmt from AgA1 where ActId = ?", {party}).toDouble(), 90);
    const utilities::RecalcOutcome out = RecalcDocuments(salesRun("10"), {});
    EXPECT_EQ(out.failed, 0);
    // The bill-wise item exists already and simply takes the new amount, so nothing is left for
    // the user to adjust after the run.
    EXPECT_TRUE(out.toAdjust.isEmpty());
    // The party keeps its header, now at the new net; the lines follow.
    EXPECT_EQ(year("Select ActId || '/' || GrpId || '/' || ActEffect || '/' || DocAmt from File1")
                  .toString(),
              QString::number(party) + "/4/1/99.0");
    EXPECT_EQ(lines(), ":2:2:110.0 6:" + QString::number(discAct) + ":1:11.0");
    EXPECT_TRUE(core::CheckPostingBalance(file1Id));
    // The due date is the document date of 10 May 2024 plus the 30 DueDays, which is 9 June.
    EXPECT_EQ(
        year("Select DocAmt || ' ' || substr(DueDate, 1, 10) from AgA1 where ActId = ?", {party})
            .toString(),
        "99.0 2024-06-09");
    // The second run must reuse the item from the first; a count of 2 would leave the party owing
    // the same invoice twice.
    EXPECT_EQ(year("Select count(*) from AgA1").toInt(), 1);
    // A second run changes nothing.
    const QString after = yearDump();
    RecalcDocuments(salesRun(), {});
    EXPECT_EQ(yearDump(), after);
}

// Comparing the whole dump goes further than checking single amounts: leftovers in any table of
// the year database, such as a bill-wise item from the failed attempt, would show up.
TEST_F(TradeInvoiceRecalc, AFailingInvoiceIsLeftAsItWas) {
    const QString before = yearDump();
    const qint32 bad = file1Id;
    core::SetBeforePostingCheck([bad](qint32 id) {
        if (id == bad)
            db::exec(db::cnYear, "Update File1 set DocAmt = DocAmt + 1 where File1Id = ?", {id});
    });
    boxes.answer(platform::vbOK);
    const utilities::RecalcOutcome out = RecalcDocuments(salesRun("10"), {});
    core::SetBeforePostingCheck({});
    EXPECT_EQ(out.failed, 1);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.endsWith("Document 'SI1' Dated 10-05-2024 is left as it was."));
    EXPECT_EQ(yearDump(), before);
}

// The party is held both in the posting header and in the document, so both are moved to account 1
// before the run. The amounts still change to 99, but AgA1 must stay empty.
TEST_F(TradeInvoiceRecalc, ACashInvoiceTakesNoBillWiseItem) {
    yearExec("Update File1 set ActId = 1, GrpId = 2 where File1Id = ?", {file1Id});
    yearExec("Update SP set Act1Id = 1 where SPId = ?", {spId});
    RecalcDocuments(salesRun("10"), {});
    EXPECT_EQ(year("Select ActId || '/' || DocAmt from File1").toString(), "1/99.0");
    EXPECT_TRUE(core::CheckPostingBalance(file1Id));
    EXPECT_EQ(year("Select count(*) from AgA1").toInt(), 0);
}

// With option 25 at '0' the run is refused before it touches a document: the outcome says refused,
// the user is told, and the rise of 10 % leaves no trace in the dump.
TEST_F(Recalculation, WithoutTaxPickingOptionNothingIsRecalculated) {
    setOptions({{25, '0'}});
    Doc d;
    d.lines = {{100, 2, 10, 4.0}};
    addDoc(d);
    const QString before = yearDump();
    boxes.answer(platform::vbOK);
    EXPECT_TRUE(RecalcDocuments(salesRun("10"), {}).refused);
    EXPECT_EQ(boxes.last().prompt,
              "Tax picking option of the company is not set. Nothing is "
              "recalculated.");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(yearDump(), before);
}

// Clearing Ext1 of the sales entry form takes away four settings at once. ReadRecalcOptions
// reports each in its own box and carries on to the next, so four answers are queued before the
// call. The prompts are compared as whole strings, order included.
TEST_F(Recalculation, EntryFormOptionsMissingAreToldAndTheRunGoesOn) {
    ASSERT_TRUE(
        db::exec(db::cnSet, "Update FormDef set Ext1 = '' where FormName = 'frmSalBilNew'"));
    for (int i = 0; i < 4; ++i) boxes.answer(platform::vbOK);
    utilities::ReadRecalcOptions();
    ASSERT_EQ(boxes.boxes().size(), 4);
    EXPECT_EQ(boxes.boxes()[0].prompt,
              "You have not defined that how the discount is to be calculated.Please go the menu "
              "'Utilities\\Entry Form Settings' and select 'Discount options'");
    EXPECT_EQ(boxes.boxes()[1].prompt,
              "You had not defined where you want tax, in footer or in products.Please go the "
              "menu 'Utilities\\Entry Form Settings' and select 'Discount options'");
    EXPECT_EQ(boxes.boxes()[2].prompt,
              "You have not defined Free Qty should be given or not.Please go the menu "
              "'Utilities\\Entry Form Settings' and select 'Free Qty Option'");
    EXPECT_EQ(boxes.boxes()[3].prompt,
              "You have not defined Exempted Rate should be or not.Please go the menu "
              "'Utlities\\Entry Form Settings' and select 'Exempted Rate Option'");
    for (const auto& box : boxes.boxes()) EXPECT_EQ(box.title, "Informative message");
}

// Goes through three clicks on one screen: nothing ticked, sales ticked with no document stored,
// and sales ticked with one bill. The tick has to be set again before the third click because the
// second one has cleared it.
TEST_F(Recalculation, ScreenRunsUnticksAndTells) {
    auto screen = std::make_unique<utilities::ui::FrmRecalcRetl>();
    screen->show();
    EXPECT_FALSE(screen->ChkDc->isEnabled());
    EXPECT_FALSE(screen->DTFrDate->isEnabled());
    boxes.answer(platform::vbOK);
    screen->CmdReCalc->click();
    EXPECT_EQ(boxes.last().prompt, "Please Select at least one Transaction.");
    EXPECT_EQ(boxes.last().title, "Validation Massage");

    screen->ChkSales->setChecked(true);
    boxes.answer(platform::vbOK);
    screen->CmdReCalc->click();
    EXPECT_EQ(boxes.last().prompt, "There is no record for Recalculation");
    EXPECT_FALSE(screen->ChkSales->isChecked());

    Doc d;
    d.lines = {{100, 1}};
    addDoc(d);
    screen->ChkSales->setChecked(true);
    screen->txtVal->setText("10");
    boxes.answer(platform::vbOK);
    screen->CmdReCalc->click();
    EXPECT_EQ(boxes.last().prompt, "Recalculation done successfully.");
    EXPECT_FALSE(screen->ChkSales->isChecked());
    EXPECT_FALSE(screen->ProgressBar1->isVisible());
    EXPECT_DOUBLE_EQ(year("Select Rate from SPDet").toDouble(), 110);
}

// The test holds its own program lock and a second lock file in the same folder, which plays the
// other program. The run must be refused with the rate left at 100, although a kind is ticked and
// a rate change is entered.
TEST_F(Recalculation, ScreenRefusesWhileAnotherProgramHoldsTheFolder) {
    Doc d;
    d.lines = {{100, 1}};
    addDoc(d);
    ASSERT_TRUE(platform::files::HoldProgramLock());
    // A lock file of another name ending in ".running.lock" is enough to count as a second user.
    // tryLock(0) does not wait, and the lock is released when the object goes out of scope.
    QLockFile other(folder.file("other.running.lock"));
    ASSERT_TRUE(other.tryLock(0));
    auto screen = std::make_unique<utilities::ui::FrmRecalcRetl>();
    screen->ChkSales->setChecked(true);
    screen->txtVal->setText("10");
    boxes.answer(platform::vbOK);
    screen->CmdReCalc->click();
    platform::files::ReleaseProgramLock();
    EXPECT_TRUE(boxes.last().prompt.startsWith("Someone else on network is working on same data."));
    EXPECT_DOUBLE_EQ(year("Select Rate from SPDet").toDouble(), 100);
}

// Older builds could save a credit invoice or a walk-in return with its
// credit on account 0. The run leaves each such document as it was and
// tells the shop once, after the run, which they are and which account to
// choose; the log keeps a line for each and the summary.
TEST_F(Recalculation, DocumentsWithCreditOnNoAccountAreToldOnceAfterTheRun) {
    Doc good;
    good.lines = {{100, 1}};
    good.header = {{"PayCash", 100.0}};
    good.docAmt = 100;
    good.postings = {{"12", 1, 2, "1", 100}};
    const qint32 spGood = addDoc(good);
    Doc invoice;
    invoice.docId = 141;
    invoice.docPref = "CI";
    invoice.actId = 0;
    invoice.lines = {{100, 1}};
    invoice.header = {{"PayCredit", 100.0}};
    invoice.docAmt = 100;
    // The row carries account 0 and group 0, which is the state the run has to recognise. The
    // return below has the same on the opposite side, with effect "2" and amount 50.
    invoice.postings = {{"14", 0, 0, "1", 100}};
    const qint32 spInvoice = addDoc(invoice);
    Doc walkIn;
    walkIn.docId = 142;
    walkIn.docPref = "SR";
    walkIn.docNo = 2;
    walkIn.docDate = QDate(2024, 5, 12);
    walkIn.actId = 0;
    walkIn.lines = {{50, 1}};
    walkIn.header = {{"PayCredit", 50.0}};
    walkIn.docAmt = 50;
    walkIn.postings = {{"14", 0, 0, "2", 50}};
    const qint32 spReturn = addDoc(walkIn);

    auto screen = std::make_unique<utilities::ui::FrmRecalcRetl>();
    screen->show();
    screen->ChkSales->click();
    QTest::keyClicks(screen->txtVal, "10");
    // Two answers, because two boxes follow one another: the list of documents left alone and then
    // the usual message of success.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen->CmdReCalc->click();

    const QString summary =
        "These documents were left as they were: the amount each leaves on account stands on no "
        "account.\nDocument 'CI1' Dated 10-05-2024\nDocument 'SR2' Dated 12-05-2024\n\nOpen each "
        "of them, choose the customer's account in its Account box and save it; then recalculate "
        "again.";
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes()[0].prompt, summary);
    EXPECT_EQ(boxes.boxes()[0].title, "Information message");
    EXPECT_EQ(platform::iconOf(boxes.boxes()[0].style), platform::vbInformation);
    EXPECT_EQ(boxes.boxes()[1].prompt, "Recalculation done successfully.");

    EXPECT_DOUBLE_EQ(year("Select Rate from SPDet where SPId = ?", {spGood}).toDouble(), 110);
    EXPECT_DOUBLE_EQ(
        year("Select DocAmt from File1 where File1Id = ?", {file1Of(spGood)}).toDouble(), 110);
    // Checks all four places that hold an amount, for both documents. Had the 10 % been applied,
    // they would read 110 and 55.
    for (const auto& [spId, amount] : {std::pair{spInvoice, 100.0}, std::pair{spReturn, 50.0}}) {
        EXPECT_DOUBLE_EQ(year("Select Rate from SPDet where SPId = ?", {spId}).toDouble(), amount);
        EXPECT_DOUBLE_EQ(year("Select PayCredit from SP where SPId = ?", {spId}).toDouble(),
                         amount);
        EXPECT_DOUBLE_EQ(
            year("Select DocAmt from File1 where File1Id = ?", {file1Of(spId)}).toDouble(), amount);
        EXPECT_DOUBLE_EQ(
            year("Select Amt from File2 where File1Id = ?", {file1Of(spId)}).toDouble(), amount);
    }

    QFile log(folder.file("orvane24.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    // The log writes a line break as a backslash and an n, so the expected text is changed the
    // same way. The replacement works on a copy, since replace alters the string it is called on.
    EXPECT_TRUE(logged.contains(QString(summary).replace("\n", "\\n")));
    for (const char* document : {"Document 'CI1' Dated 10-05-2024 is left as it was.",
                                 "Document 'SR2' Dated 12-05-2024 is left as it was."})
        EXPECT_TRUE(logged.contains(QLatin1String(document))) << document;
    EXPECT_EQ(logged.count("to no account; it is not saved."), 2);
}

}  // namespace
