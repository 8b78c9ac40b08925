// A return saved by the return window as a document of its own, without the
// window: its checks, the header's sides, its accounts posting (balanced in
// every case), the customer's account made for a credit refund, the packed
// payment reference, the number, and a failure that leaves nothing behind.

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <functional>

#include "bill_save_fixture.h"
#include "sales/counter_scratch.h"
#include "sales/returns/return_save.h"
#include "support/box_recorder.h"
#include "support/db_assert.h"
#include "support/rate_fixture.h"

namespace {

using namespace counter_testing;
using sales::returns::OwnReturn;
using sales::returns::ReturnPayBy;
using testing_support::BoxRecorder;
using testing_support::RateFixture;
using testing_support::Succeeded;

// Each test builds an OwnReturn with cashReturn, which gives a cash refund that passes the check,
// then changes just the fields its case is about. saveReturn writes it through SaveReturnDoc, and
// the keys in the outcome lead back to the rows: spId finds the header in SP, the header's File1Id
// finds the posting, and from there the posted lines and their balance are read. The check tests
// call ValidateReturn directly and write no document.
class RfsOwnSave : public BillSaveTest {
  protected:
    // An actId of 0, the default, stands for a contact not yet linked to an account, the state in
    // which a credit refund has to make one. The code is the first two letters in capitals, so
    // "Ravi Kumar" gets RA.
    qint32 addContact(const QString& first, qint32 actId = 0) {
        return RateFixture::insertRow(db::cnCnt, "CNTMst", "CNTId",
                                      {{"NewId", newId},
                                       {"CNTCode", first.left(2).toUpper()},
                                       {"FName", first},
                                       {"MName", ""},
                                       {"LName", ""},
                                       {"ActId", actId}});
    }

    // A cash refund of one line whose amount is the net, rounded as given.
    OwnReturn cashReturn(double amount, double roundNet = -1) {
        OwnReturn own;
        // Left at -1, roundNet lets the net follow the line: cashReturn(150) is posted as 150.00.
        // Given a value, it sets the rounded net apart from the amount.
        own.bill = bill(142, {line(soap, 1, amount)}, roundNet);
        own.bill.actId = 0;
        own.bill.pay = {};
        // The split must add up to the rounded net, not to the line's amount, or ValidateReturn
        // refuses the return. Tests that refund another way clear pay first, so that no cash is
        // left in the split.
        own.bill.pay.cash = own.bill.roundNet;
        own.payBy = ReturnPayBy::Cash;
        own.party = {QStringLiteral("Walk In"), QStringLiteral("WI"), 9};
        own.partyTagId = 9;
        return own;
    }

    sales::SaveOutcome saveReturn(const OwnReturn& own) {
        return sales::returns::SaveReturnDoc(own, billWise);
    }

    qint32 file1Of(qint32 spId) {
        return scalar(db::cnYear, "SELECT File1Id FROM SP WHERE SPId = ?", {spId}).toInt();
    }
    // The column text goes into the statement as it stands, so a test can join several columns
    // with || and compare them as one string; the id alone is bound.
    QString head(const char* columns, qint32 spId) {
        return scalar(db::cnYear, QStringLiteral("SELECT %1 FROM SP WHERE SPId = ?").arg(columns),
                      {spId})
            .toString();
    }
    QString posting(const char* columns, qint32 file1Id) {
        return scalar(db::cnYear,
                      QStringLiteral("SELECT %1 FROM File1 WHERE File1Id = ?").arg(columns),
                      {file1Id})
            .toString();
    }

    // A box's answer is queued here before the call that raises it, and last() then gives the
    // prompt that was shown.
    BoxRecorder boxes;
};

TEST_F(RfsOwnSave, ACashRefundDebitsSalesAndCreditsCashWithNoRoundOff) {
    const sales::SaveOutcome out = saveReturn(cashReturn(150));
    ASSERT_TRUE(out.saved);
    const qint32 file1 = file1Of(out.keys.spId);
    // Account 1 of group 2 is the cash side and account 2 of group 6 the sales side; the closing 9
    // is the contact.
    EXPECT_EQ(head("DocId || '/' || Grp1Id || '/' || Act1Id || '/' || Grp2Id || '/' || Act2Id || "
                   "'/' || CNTId",
                   out.keys.spId),
              "142/2/1/6/2/9");
    EXPECT_EQ(posting("GrpId || '/' || ActId || '/' || ActEffect || '/' || DocAmt", file1),
              "6/2/1/150.0");
    EXPECT_EQ(postedLines(file1), QStringList{"12 2 150.00 1"});
    EXPECT_EQ(imbalance(file1), 0);
    // The first five digits are the discount's account, padded with zeros, so a return without one
    // shows zeros there.
    EXPECT_EQ(head("TPTName", out.keys.spId), "0000000000");
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SF2"), 1);
}

// The discount's account and the rounding both post; the round-off takes
// the side opposite a bill's, so that the return balances.
TEST_F(RfsOwnSave, ADiscountOnAnAccountWithARoundedNetBalances) {
    // 109.80 less the discount of 10 is 99.80, rounded to 100.00, which leaves a round-off of
    // 0.20.
    OwnReturn own = cashReturn(109.80, 100.00);
    own.bill.discVal = 10;
    own.bill.discActId = discAct;
    own.bill.net = 99.80;
    const sales::SaveOutcome out = saveReturn(own);
    ASSERT_TRUE(out.saved);
    const qint32 file1 = file1Of(out.keys.spId);
    // The header takes the amount before the discount, because the discount gets a line of its
    // own.
    EXPECT_EQ(posting("ActEffect || '/' || DocAmt", file1), "1/109.8");
    const QString disc = QString::number(discAct);
    // Side 1 is the header's 109.80 plus the round-off's 0.20, side 2 is cash 100.00 plus discount
    // 10.00: 110.00 on each. A round-off on the other side would leave them 0.40 apart.
    EXPECT_EQ(postedLines(file1),
              (QStringList{"12 2 100.00 1", "17 1 0.20 26", "6 2 10.00 " + disc}));
    EXPECT_EQ(imbalance(file1), 0);
    EXPECT_EQ(head("TPTName", out.keys.spId), disc.rightJustified(5, '0') + "00000");
}

// A discount typed without an account counts nowhere: no line, and the
// header takes the rounded net alone.
TEST_F(RfsOwnSave, ADiscountWithoutAnAccountLeavesTheHeaderAtTheRoundedNet) {
    OwnReturn own = cashReturn(109.80, 100.00);
    // discActId stays unset here, and that is the sole difference from the return of the test
    // before.
    own.bill.discVal = 10;
    own.bill.net = 99.80;
    const sales::SaveOutcome out = saveReturn(own);
    ASSERT_TRUE(out.saved);
    const qint32 file1 = file1Of(out.keys.spId);
    // The one line posted is cash of 100.00, so the header must be 100 too; with 109.80, or with a
    // round-off line of 0.20, the two sides would no longer agree.
    EXPECT_EQ(posting("DocAmt", file1).toDouble(), 100.0);
    EXPECT_EQ(postedLines(file1), QStringList{"12 2 100.00 1"});
    EXPECT_EQ(imbalance(file1), 0);
}

TEST_F(RfsOwnSave, ACreditRefundForAnUnknownAccountMakesOneInCapitals) {
    const qint32 cnt = addContact("Ravi Kumar");
    OwnReturn own = cashReturn(200);
    // The whole refund moves from cash to the balance owed to the party. The contact has no
    // account yet, so the save must make one before it can post.
    own.bill.pay = {};
    own.bill.pay.balance = 200;
    own.payBy = ReturnPayBy::Credit;
    own.party = {"Ravi Kumar", "RK", cnt};
    own.creditChosen = true;
    own.partyTagId = cnt;
    const sales::SaveOutcome out = saveReturn(own);
    ASSERT_TRUE(out.saved);
    const qint32 actId =
        scalar(db::cnCnt, "SELECT ActId FROM CNTMst WHERE CNTId = ?", {cnt}).toInt();
    ASSERT_GE(actId, 31);
    // The name is stored in capitals, in group 4. The code RK comes from own.party: the contact's
    // own code, made by addContact, is RA.
    EXPECT_EQ(scalar(db::cnMst,
                     "SELECT ActName || '/' || ActGrpId || '/' || ActType || '/' || ActUsrCode1 "
                     "FROM ActMst WHERE ActId = ?",
                     {actId})
                  .toString(),
              "RAVI KUMAR/4/3/RK");
    // The new account takes the place in the header that cash has in a cash refund.
    EXPECT_EQ(head("Grp1Id || '/' || Act1Id", out.keys.spId), "4/" + QString::number(actId));
    EXPECT_EQ(postedLines(file1Of(out.keys.spId)),
              QStringList{"14 2 200.00 " + QString::number(actId)});
    // A credit refund also registers its amount for bill-wise adjustment, once, under the account
    // just made.
    EXPECT_EQ(billWise.calls, QStringList{"new " + QString::number(actId) + " 200.00"});
}

// A party whose name has the capital sharp s: the account the first credit
// refund made is found again by the second, not made twice.
TEST_F(RfsOwnSave, ASecondCreditRefundToAPartyNamedWithACapitalSharpSTakesItsAccount) {
    // The capital sharp s becomes SS when the name is folded by Ucase, so the stored name has to
    // be matched as STRASSE MART. A search that folds the name in another way would miss the
    // account and add a second one.
    const QString name = QString::fromUtf8("STRAẞE MART");
    const qint32 cnt = addContact(name);
    OwnReturn own = cashReturn(200);
    own.bill.pay = {};
    own.bill.pay.balance = 200;
    own.payBy = ReturnPayBy::Credit;
    own.party = {name, "ST", cnt};
    own.creditChosen = true;
    own.partyTagId = cnt;
    const sales::SaveOutcome first = saveReturn(own);
    ASSERT_TRUE(first.saved);
    // The second return asks for the number after the first one's, so the two differ in nothing
    // else. own.party is unchanged and still carries no account id.
    own.bill.docNo = first.keys.docNo + 1;
    const sales::SaveOutcome second = saveReturn(own);
    ASSERT_TRUE(second.saved);
    EXPECT_EQ(scalar(db::cnMst, "SELECT count(*) FROM ActMst WHERE Ucase(ActName) = ?",
                     {QString::fromUtf8("STRASSE MART")})
                  .toInt(),
              1);
    // Both headers and the contact's link must name the same account; a count of one alone would
    // not show that the second return used it.
    const QString account = head("Act1Id", first.keys.spId);
    EXPECT_EQ(head("Act1Id", second.keys.spId), account);
    EXPECT_EQ(scalar(db::cnCnt, "SELECT ActId FROM CNTMst WHERE CNTId = ?", {cnt}).toString(),
              account);
}

TEST_F(RfsOwnSave, APartyOfACashGroupTakesItsCreditLineWithoutTheAdjustment) {
    // The account is in group 2, the group the cash account has in a cash refund's header. The
    // contact is linked to it from the start, so no account needs to be made.
    const qint32 till = companies.addAccount(newId, QStringLiteral("COUNTER TILL"), 2);
    const qint32 cnt = addContact("Counter Till", till);
    OwnReturn own = cashReturn(80);
    own.bill.pay = {};
    own.bill.pay.balance = 80;
    own.payBy = ReturnPayBy::Credit;
    own.party = {"Counter Till", "CO", cnt};
    const sales::SaveOutcome out = saveReturn(own);
    ASSERT_TRUE(out.saved);
    // The line keeps code 14 of a credit refund rather than the 12 of cash; the account's group
    // changes the adjustment alone, which is not called.
    EXPECT_EQ(postedLines(file1Of(out.keys.spId)),
              QStringList{"14 2 80.00 " + QString::number(till)});
    EXPECT_TRUE(billWise.calls.isEmpty());
}

TEST_F(RfsOwnSave, TheChequeReferenceIsPackedInTwentyEightCharacters) {
    OwnReturn own = cashReturn(100);
    own.bill.pay = {};
    own.bill.pay.cheque = 100;
    own.bill.pay.chequeNo = "12345";
    own.bill.pay.bankId = 7;
    own.bill.taxInvoice = true;
    own.party = {"Walk In", "WI", 9};
    const sales::SaveOutcome out = saveReturn(own);
    ASSERT_TRUE(out.saved);
    // 7 blanks, 5 digits of the cheque number, the bank id padded to 5, 10 blanks and a closing 1
    // make 28 characters. A change of one width would shift what follows it.
    EXPECT_EQ(head("TermsDelevary", out.keys.spId),
              QString(7, ' ') + "12345" + "00007" + QString(10, ' ') + "1");
}

TEST_F(RfsOwnSave, ATakenNumberSavesUnderTheNext) {
    // This takes number 1 of the same document type. The save moves on to 2 instead of failing, so
    // the number in the outcome's keys is the one to show or print, not the one asked for.
    addBill(142, "A", 1, QDate(2024, 6, 15));
    const sales::SaveOutcome out = saveReturn(cashReturn(50));
    ASSERT_TRUE(out.saved);
    EXPECT_EQ(out.keys.docNo, 2);
    EXPECT_EQ(head("DocNo", out.keys.spId), "2");
}

// The bill's scratch return goes once the return stands; the bill's save
// then posts no second return of the same goods.
TEST_F(RfsOwnSave, TheScratchGoesAndTheBillPostsNoSecondReturn) {
    const qint32 rfsId = RateFixture::insertRow(
        db::cnWork, "SPT", "SPId", {{"NewId", newId}, {"DocId", 142}, {"DocPref", "A"}});
    RateFixture::insertRow(
        db::cnWork, "SPDetT", "SPDetId",
        {{"SPId", rfsId}, {"SrNo", 1}, {"PrdId", soap}, {"Qty", 1}, {"Rate", 50}});
    OwnReturn own = cashReturn(50);
    // The id ties the saved return to its scratch rows, and the save removes the head and the
    // lines of that id.
    own.rfsId = rfsId;
    ASSERT_TRUE(saveReturn(own).saved);
    EXPECT_EQ(count(db::cnWork, "SELECT count(*) FROM SPT"), 0);
    EXPECT_EQ(count(db::cnWork, "SELECT count(*) FROM SPDetT"), 0);

    // The bill sells two of the same product that was returned, so a second posting of the goods
    // would show up as another SP row of type 142.
    sales::BillToSave cashBill = bill(135, {line(soap, 2, 60)});
    cashBill.docNo = 1;
    cashBill.rfsId = 0;  // the window told the bill it has no goods returned
    ASSERT_TRUE(save(cashBill).saved);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SP WHERE DocId = 142"), 1);
}

// The account made for the credit part and the contact's link to it go
// with the return that failed.
TEST_F(RfsOwnSave, AFailedSaveLeavesNoAccountNorLink) {
    const qint32 cnt = addContact("Mohan");
    const qint64 accounts = count(db::cnMst, "SELECT count(*) FROM ActMst");
    // With the column gone, the write to SF2 fails at stage 5, when the account and the contact's
    // link have already been dealt with. That makes the undoing of earlier steps visible.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear, "ALTER TABLE SF2 RENAME COLUMN Rate TO RateGone")));
    OwnReturn own = cashReturn(90);
    own.bill.pay = {};
    own.bill.pay.balance = 90;
    own.payBy = ReturnPayBy::Credit;
    own.party = {"Mohan", "MO", cnt};
    const sales::SaveOutcome out = saveReturn(own);
    EXPECT_FALSE(out.saved);
    EXPECT_EQ(out.failure.stage, 5);
    // The account, the link and the document are reached through three connections, so each has to
    // be looked at separately.
    EXPECT_EQ(count(db::cnMst, "SELECT count(*) FROM ActMst"), accounts);
    // This reads the contact's ActId itself, not a number of rows; 0 means the link was taken
    // back.
    EXPECT_EQ(count(db::cnCnt, "SELECT coalesce(ActId, 0) FROM CNTMst WHERE CNTId = ?", {cnt}), 0);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SP"), 0);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM File1"), 0);
}

TEST_F(RfsOwnSave, RefusalsOfTheCheckInTheirOrder) {
    struct Case {
        const char* name;
        std::function<void(OwnReturn&)> change;
        const char* message;
    };
    // Each entry spoils one thing in an otherwise valid return, and its message is compared letter
    // for letter, spelling included. The last one pays 40 against a net of 50.
    const Case cases[] = {
        {"credit without a party",
         [](OwnReturn& o) {
             o.creditChosen = true;
             o.partyTagId = 0;
         },
         "Please select the party."},
        {"no number", [](OwnReturn& o) { o.bill.docNo = 0; }, "Please enter the document number."},
        {"no lines", [](OwnReturn& o) { o.bill.lines.clear(); },
         "Please select at least one product."},
        {"a line of amount 0", [](OwnReturn& o) { o.bill.lines[0].set(sales::colAmount, "0.00"); },
         "Amount can not be zero."},
        {"a split short of the rounded net", [](OwnReturn& o) { o.bill.pay.cash = 40; },
         "Bill Amount and Paid Amount are not Matchimg, Please Check them!"},
    };
    for (const Case& c : cases) {
        // A new return for each case keeps one case's change out of the next.
        OwnReturn own = cashReturn(50);
        c.change(own);
        boxes.answer(platform::vbOK);
        EXPECT_FALSE(sales::returns::ValidateReturn(own).ok) << c.name;
        EXPECT_EQ(boxes.last().prompt, c.message) << c.name;
    }
    // The same return unchanged passes, so the refusals above come from the changes and not from
    // the starting document.
    EXPECT_TRUE(sales::returns::ValidateReturn(cashReturn(50)).ok);
}

TEST_F(RfsOwnSave, ALineOfAmountZeroIsRefusedAtItsRow) {
    OwnReturn own = cashReturn(50);
    own.bill.lines << line(oil, 1, 0);
    boxes.answer(platform::vbOK);
    const sales::BillCheck check = sales::returns::ValidateReturn(own);
    EXPECT_FALSE(check.ok);
    EXPECT_EQ(check.line, 1);
}

}  // namespace
