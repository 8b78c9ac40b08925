/*
 * Checks the double-entry posting of a purchase: a File1 header that credits the party, and File2
 * lines for the purchase account, discount, tax, other charges and rounding. The usual path is to
 * set up accounts, call beginSave, fill a PurPostingInput through inputOf, post it and read the
 * rows back as short strings. ChqNo in File2 carries a tag that tells the lines apart, and it is
 * empty for the purchase account. Passing the File1 id of an earlier post edits that posting,
 * which is how the tests follow a bill through several saves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/clock.h"
#include "core/posting_balance.h"
#include "platform/msgbox.h"
#include "purchase/save/purchase_posting.h"
#include "purchase/save/purchase_save.h"
#include "purchase/save/save_fixture.h"
#include "support/box_recorder.h"

using namespace purchase;
using purchase_testing::SaveTest;
using testing_support::Succeeded;
namespace db = platform::db;

namespace {

class PurchasePosting : public SaveTest {
  protected:
    void SetUp() override {
        openCompany();
        // Today is four days after the bill date in inputOf, so a test can tell which of the two
        // dates a column received.
        core::SetTodayForTests(QDate(2024, 6, 5));
        party = addParty("Mehta Agencies");
        discAccount = addAccount("Discount Received", 11);
        taxAccount = addAccount("VAT Input", 12);
        addOther = addAccount("Freight", 9);
        lessOther = addAccount("Rebate", 10);
        // The posting writes its File1 id and the charge accounts back to this SP row, so the row
        // has to exist first.
        spId = addDocument(134, "A", 7, party);
    }
    // The fixed day is set outside the fixture object, so it is taken back here and does not carry
    // over into the next test.
    void TearDown() override { core::SetTodayForTests(QDate()); }

    qint32 addAccount(const QString& name, qint32 group) {
        return insert("cnMst", "ActMst", "ActId",
                      {{"NewId", newId}, {"ActName", name}, {"ActGrpId", group}});
    }
    // The tax settings of purchases from a date: the discount and VAT accounts.
    void addTaxSettings(const QString& from) {
        const qint32 id =
            insert("cnSet", "TaxSet1", "TaxSet1Id",
                   {{"NewId", newId}, {"OldId", oldId}, {"TaxDt", from}, {"DocId", 134}});
        // The three rows hang on the TaxSet1 key returned above. Type 1 names the discount
        // account; type 2 has one row for each StaxType, and the tests' tax lands on the account
        // of StaxType "1", although the row of "2" is inserted first.
        insert("cnSet", "TaxSet2", "TaxSet2Id",
               {{"TaxSet1Id", id}, {"ValType", 1}, {"StaxType", ""}, {"ValActId", discAccount}});
        insert("cnSet", "TaxSet2", "TaxSet2Id",
               {{"TaxSet1Id", id}, {"ValType", 2}, {"StaxType", "2"}, {"ValActId", 1}});
        insert("cnSet", "TaxSet2", "TaxSet2Id",
               {{"TaxSet1Id", id}, {"ValType", 2}, {"StaxType", "1"}, {"ValActId", taxAccount}});
    }
    // Prefix, number and party match the document added in SetUp. Amounts and charge accounts
    // other than net and rounding are left for the test to fill in.
    PurPostingInput inputOf(double net, double rounding = 0) const {
        PurPostingInput input;
        input.spId = spId;
        input.docPref = "A";
        input.docNo = 7;
        input.docDate = QDate(2024, 6, 1);
        input.partyId = party;
        input.net = net;
        input.rounding = rounding;
        return input;
    }
    // The id is a local copy that PostPurchase fills: 0 asks for a new posting, an earlier id
    // edits that one. The id returned is the one to pass to the next post.
    qint32 post(const PurPostingInput& input, qint32 file1Id = 0) {
        EXPECT_TRUE(Succeeded(PostPurchase(input, &file1Id)));
        return file1Id;
    }
    // The posting's lines: "tag account side amount", in key order.
    QStringList lines(qint32 file1Id) const {
        QSqlQuery query;
        EXPECT_TRUE(db::select(db::cnYear,
                               "Select ChqNo, ActId, ActEffect, Amt from File2 where File1Id = ? "
                               "order by File2Id",
                               {file1Id}, &query));
        // An empty tag leaves a leading space: " 3 1 1000" is no tag, account 3, side 1 (debit)
        // and amount 1000. Side 2 is credit.
        QStringList out;
        while (query.next())
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(query.value(0).toString(), query.value(1).toString(),
                            query.value(2).toString(), QString::number(query.value(3).toDouble()));
        return out;
    }
    // Debits less credits of the whole posting, header included.
    double imbalance(qint32 file1Id) const {
        const double header =
            value("cnYear", "Select DocAmt from File1 where File1Id = ?", {file1Id}).toDouble();
        const double others =
            value("cnYear",
                  "Select Sum(case when ActEffect = '1' then Amt else -Amt end) from File2 "
                  "where File1Id = ?",
                  {file1Id})
                .toDouble();
        return others - header;
    }
    // Finds a line by its exact tag, so "7" does not match "17". An empty string means that the
    // posting has no such line.
    QString line(qint32 file1Id, const QString& tag) const {
        for (const QString& l : lines(file1Id))
            if (l.section(' ', 0, 0) == tag) return l;
        return QString();
    }
    // The row's key shows whether an edit updated a line in place or wrote a new one; 0 means no
    // such line.
    qint32 file2Id(qint32 file1Id, const QString& tag) const {
        return value("cnYear", "Select File2Id from File2 where File1Id = ? and ChqNo = ?",
                     {file1Id, tag})
            .toInt();
    }

    qint32 party = 0, discAccount = 0, taxAccount = 0, addOther = 0, lessOther = 0, spId = 0;
};

TEST_F(PurchasePosting, WithoutAccountsThePartyAndThePurchaseAccountTakeTheNet) {
    beginSave();
    PurPostingInput input = inputOf(1050.4, 0.4);
    input.discVal = 20;
    input.lineTaxSum = 50;
    input.addOthVal = 15;
    input.lessOthVal = 5;
    const qint32 file1Id = post(input);
    // No tax settings and no charge accounts are given, so discount, tax and charges stay inside
    // the purchase amount. The rounding of 0.4 does too, whereas it gets a line of its own in
    // ChargesThatCancelStillBalance, where charge accounts are set.
    EXPECT_EQ(lines(file1Id), QStringList{" 3 1 1050.4"});
    // The bill date goes to DocDate and today to ChqDate, both matched by prefix because a time
    // may follow the day.
    EXPECT_EQ(count("cnYear",
                    "Select count(*) from File1 where File1Id = ? and DocId = '134' and "
                    "DocPref = 'A' and DocNo = 7 and ActId = ? and GrpId = 5 and "
                    "ActEffect = '2' and DocAmt = 1050.4 and ChqNo = '' and "
                    "DocDate like '2024-06-01%' and ChqDate like '2024-06-05%' and "
                    "DocTime = '00:00'",
                    {file1Id, party}),
              1);
    EXPECT_EQ(
        count("cnYear", "Select count(*) from SP where SPId = ? and File1Id = ? and TPTName = ''",
              {spId, file1Id}),
        1);
    EXPECT_NEAR(imbalance(file1Id), 0, 0.001);
}

TEST_F(PurchasePosting, LineDiscountsPostOnTheDiscountAccountAndKeepTheirLine) {
    addTaxSettings("2024-04-01");
    beginSave();
    PurPostingInput input = inputOf(900);
    input.lineDiscSum = 100;
    const qint32 file1Id = post(input);
    // The purchase account is debited with the amount before discount, 900 + 100 = 1000, and the
    // discount account is credited with 100.
    EXPECT_EQ(lines(file1Id), (QStringList{" 3 1 1000", QString("6 %1 2 100").arg(discAccount)}));
    const qint32 discLine = file2Id(file1Id, "6");

    input.lineDiscSum = 80;
    input.net = 920;
    // The edit moves 20 from discount to net, so the purchase amount stays 920 + 80 = 1000. The
    // same File1 and File2 keys show that rows are updated and not replaced.
    EXPECT_EQ(post(input, file1Id), file1Id);
    EXPECT_EQ(file2Id(file1Id, "6"), discLine);
    EXPECT_EQ(line(file1Id, "6"), QString("6 %1 2 80").arg(discAccount));
    EXPECT_EQ(count("cnYear", "Select count(*) from File1"), 1);
    EXPECT_NEAR(imbalance(file1Id), 0, 0.001);
}

TEST_F(PurchasePosting, AnAddOtherRemovedOnEditDropsItsLineAndComesBackAsNew) {
    beginSave();
    PurPostingInput input = inputOf(1015);
    input.addOthVal = 15;
    input.addOthActId = addOther;
    const qint32 file1Id = post(input);
    // The charge is taken out of the purchase amount: 1015 splits into 1000 on account 3 and 15 on
    // the charge account.
    EXPECT_EQ(line(file1Id, "8"), QString("8 %1 1 15").arg(addOther));

    // The account stays chosen and only the amount becomes 0, which is enough to drop the line.
    input.addOthVal = 0;
    input.net = 1000;
    post(input, file1Id);
    EXPECT_EQ(lines(file1Id), QStringList{" 3 1 1000"});

    input.addOthVal = 15;
    input.net = 1015;
    post(input, file1Id);
    EXPECT_EQ(line(file1Id, "8"), QString("8 %1 1 15").arg(addOther));
    EXPECT_NEAR(imbalance(file1Id), 0, 0.001);
}

TEST_F(PurchasePosting, RoundingGetsItsOwnLineWhenAnAccountIsSet) {
    addTaxSettings("2024-04-01");
    beginSave();
    // Lines 1000, tax 50: 1050.40 rounded down to 1050.
    PurPostingInput input = inputOf(1050, -0.4);
    input.lineTaxSum = 50;
    const qint32 file1Id = post(input);
    // The purchase line is the net less tax and less rounding: 1050 - 50 + 0.4 = 1000.4. A
    // negative rounding is posted as a positive amount on the credit side.
    EXPECT_EQ(lines(file1Id),
              (QStringList{" 3 1 1000.4", QString("7 %1 1 50").arg(taxAccount), "17 26 2 0.4"}));
    EXPECT_NEAR(imbalance(file1Id), 0, 0.001);
    // Rounded up on the next save: the same line changes side.
    input.rounding = 0.6;
    input.net = 1051;
    post(input, file1Id);
    // The purchase amount is unchanged, 1051 - 50 - 0.6 = 1000.4; a positive rounding goes to the
    // debit side.
    EXPECT_EQ(line(file1Id, "17"), "17 26 1 0.6");
    EXPECT_NEAR(imbalance(file1Id), 0, 0.001);
    // No rounding: the line goes.
    input.rounding = 0;
    input.net = 1050.4;
    post(input, file1Id);
    EXPECT_EQ(line(file1Id, "17"), "");
    EXPECT_NEAR(imbalance(file1Id), 0, 0.001);
}

TEST_F(PurchasePosting, ChargesThatCancelStillBalance) {
    beginSave();
    PurPostingInput input = inputOf(1000, 0.3);
    input.addOthVal = 10;
    input.addOthActId = addOther;
    input.lessOthVal = 10;
    input.lessOthActId = lessOther;
    const qint32 file1Id = post(input);
    // The two charges of 10 add up to nothing, yet both get lines, and only the rounding moves the
    // purchase amount: 1000 - 10 + 10 - 0.3 = 999.7.
    EXPECT_EQ(lines(file1Id), (QStringList{" 3 1 999.7", QString("8 %1 1 10").arg(addOther),
                                           QString("9 %1 2 10").arg(lessOther), "17 26 1 0.3"}));
    EXPECT_NEAR(imbalance(file1Id), 0, 0.001);
    // The header's ChqNo holds the account of the deducted charge; it is empty when none is set,
    // as the first test shows.
    EXPECT_EQ(value("cnYear", "Select ChqNo from File1 where File1Id = ?", {file1Id}).toString(),
              QString::number(lessOther));
}

TEST_F(PurchasePosting, ACashPurchaseCreditsTheCashAccount) {
    beginSave();
    PurPostingInput input = inputOf(500);
    // Account 1 is the cash account. The header then carries group 2, where the ordinary party
    // above has group 5.
    input.partyId = 1;
    const qint32 file1Id = post(input);
    EXPECT_EQ(
        count("cnYear", "Select count(*) from File1 where File1Id = ? and ActId = 1 and GrpId = 2",
              {file1Id}),
        1);
}

TEST_F(PurchasePosting, TaxSettingsDatedAfterThePurchaseAreUnused) {
    // The settings start one day after the bill's date, so the bill must be posted as if there
    // were none.
    addTaxSettings("2024-06-02");
    beginSave();
    PurPostingInput input = inputOf(1050, 0.2);
    input.lineTaxSum = 50;
    input.lineDiscSum = 10;
    const qint32 file1Id = post(input);
    EXPECT_EQ(lines(file1Id), QStringList{" 3 1 1050"});
    // The lookup gives 0 when no settings apply yet, and settings count from their own date on: 1
    // June finds none, 2 June finds them.
    EXPECT_EQ(TaxSettingsId(newId, oldId, 134, QDate(2024, 6, 1)), 0);
    EXPECT_GT(TaxSettingsId(newId, oldId, 134, QDate(2024, 6, 2)), 0);
}

TEST_F(PurchasePosting, TheChargeAccountsCode) {
    // The code is two fields of five digits, first the deducted charge's account and then the
    // added one's: 12 and 345 give "00012" and "00345". With neither account the code is empty,
    // and an id too long for its field, such as 123456, is written as zeros.
    EXPECT_EQ(ChargeAccountsCode(12, 0), "0001200000");
    EXPECT_EQ(ChargeAccountsCode(0, 345), "0000000345");
    EXPECT_EQ(ChargeAccountsCode(12, 345), "0001200345");
    EXPECT_EQ(ChargeAccountsCode(0, 0), "");
    EXPECT_EQ(ChargeAccountsCode(123456, 7), "0000000007");
}

TEST_F(PurchasePosting, TheSPRowKeepsTheChargeAccountsChosen) {
    beginSave();
    PurPostingInput input = inputOf(1000);
    input.lessOthActId = 12;  // chosen, with no amount to post
    const qint32 file1Id = post(input);
    // The account chosen for the deducted charge fills the first field, even though no line is
    // posted for it.
    EXPECT_EQ(value("cnYear", "Select TPTName from SP where SPId = ?", {spId}).toString(),
              "0001200000");
    EXPECT_EQ(lines(file1Id), QStringList{" 3 1 1000"});
}

TEST_F(PurchasePosting, AChargePostedOnTheRoundingAccountIsNotTakenForTheRounding) {
    beginSave();
    PurPostingInput input = inputOf(1015, 0.2);
    input.addOthVal = 15;
    input.addOthActId = 26;
    const qint32 file1Id = post(input);
    // The second post makes the edit look up its own lines while two of them share account 26.
    // They must be told apart by tag, 8 for the charge and 17 for the rounding; the purchase line
    // stays 1015 - 15 - 0.2 = 999.8.
    post(input, file1Id);
    EXPECT_EQ(lines(file1Id), (QStringList{" 3 1 999.8", "8 26 1 15", "17 26 1 0.2"}));
    EXPECT_NEAR(imbalance(file1Id), 0, 0.001);
}

TEST_F(PurchasePosting, APostingOutOfBalanceIsRefusedAndToldInOneBox) {
    beginSave();
    // The hook changes the written lines before the balance is checked. It takes 0.5 off the
    // single debit line, leaving 999.50 against the header's 1000.00.
    core::SetBeforePostingCheck([](qint32 file1Id) {
        db::exec(db::cnYear, "Update File2 set Amt = Amt - 0.5 where File1Id = ?", {file1Id});
    });
    qint32 file1Id = 0;
    const db::Result refused = PostPurchase(inputOf(1000), &file1Id);
    // The hook is global, so it is cleared before the first ASSERT; a failure there would
    // otherwise leave it active for later tests.
    core::SetBeforePostingCheck({});
    ASSERT_FALSE(refused);
    EXPECT_TRUE(core::IsPostingRefused(refused.error()));
    // Recording starts after the post, so the one box counted below comes from ReportSaveFailure.
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    PurSaveResult result;
    result.failure = refused;
    ReportSaveFailure(result);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt,
              "The bill's accounts do not balance; it is not saved.\r\rDebit: 999.50\rCredit: "
              "1000.00");
}

}  // namespace
