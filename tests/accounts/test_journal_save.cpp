// The journal voucher's save and deletion: its rows on the side chosen, the
// bill-wise records of its header and line parties through an edit, and the
// sales bill it is tied to, whose surcharge or link follows it.

#include <gtest/gtest.h>

#include "accounts/voucher_accounts.h"
#include "accounts/voucher_store.h"
#include "voucher_fixture.h"

namespace {

using namespace voucher_testing;

// Saves, edits and deletes journal vouchers and checks the posted rows, the bill-wise records in
// AgA1 and AgA2, and the sales bill a voucher may be tied to. Most edits follow one path:
// journal() builds the document, saveJournal() stores it, saved() loads it back, and the changed
// copy is saved with newDoc false. The dialogs counter is shared with the base fixture, so a test
// that counts the dialogs of an edit sets it to 0 first. A tie can be made only after the first
// save, because it needs the File1Id.
class JournalSave : public VoucherTest {
  protected:
    void SetUp() override {
        VoucherTest::SetUp();
        // The tests use this account as the side without bill-wise records: posted against a
        // customer, it opens no dialog of its own.
        rent = account("Shop Rent", 8, "RENT");
    }
    // The side is that of the header, "1" or "2"; the lines are posted on the other one. The
    // entered amount is taken from the finished lines, so it agrees with their sum.
    VoucherDocument journal(qint32 header, const QString& side,
                            const QList<std::pair<qint32, double>>& lines) {
        VoucherDocument d = receipt(header, accounts::AccountById(header).grpId, lines, "J");
        d.headerSide = side;
        d.enteredAmt = d.Total();
        return d;
    }
    accounts::VoucherSaveOutcome saveJournal(const VoucherDocument& d, bool newDoc = true) {
        accounts::VoucherSaveRequest r;
        r.profile = &accounts::JournalProfile();
        r.doc = d;
        r.newDoc = newDoc;
        return accounts::SaveVoucher(r);
    }
    // An edit must start from the stored voucher, since that carries the ids the save needs to
    // find the rows it replaces.
    VoucherDocument saved(qint32 file1Id) {
        VoucherDocument d;
        EXPECT_TRUE(accounts::LoadVoucher(file1Id, &d, nullptr));
        return d;
    }
    // A sales bill of goods 1000.00 and tax 234.10, tied to the voucher with
    // the link kind.
    qint32 tieJournal(qint32 file1Id, int kind) {
        // The id is fixed, so a test can tie only one bill.
        const qint32 spId = 600;
        // The 9, 9 and 33 are marks: a field that still holds its mark afterwards was not touched
        // by the save or the deletion.
        EXPECT_TRUE(Succeeded(db::exec(db::cnYear,
                                       "Insert into SP (SPId, DocPref, DocNo, DocId, NewId, OldId, "
                                       "DiscVal, STaxVal, AddOthVal, SurRate, SurVal, LinkId) "
                                       "values (?, 'S', 12, 7, ?, ?, 0, 234.10, 0, 9, 9, 33)",
                                       {spId, newId, oldId})));
        // 250 x 2 and 100 x 5 give 500 each, which makes the goods value of 1000.00.
        for (const auto& [id, rate, qty] : {std::tuple{1, 250.0, 2.0}, std::tuple{2, 100.0, 5.0}})
            EXPECT_TRUE(Succeeded(db::exec(
                db::cnYear,
                "Insert into SPDet (SPDetId, SPId, SrNo, Rate, Qty, Disc1Val) values (?, ?, ?, "
                "?, ?, 0)",
                {id, spId, id, rate, qty})));
        // This row joins the two documents: MdlFrTrnId holds the bill's id and EngnFrTrnId the
        // voucher's.
        EXPECT_TRUE(Succeeded(db::exec(db::cnYear,
                                       "Insert into MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, "
                                       "EngnId, EngnFrTrnId) values (78, 2, ?, 1, ?)",
                                       {spId, file1Id})));
        // The kind is kept on the voucher itself, and it decides which field of the bill follows
        // the voucher.
        EXPECT_TRUE(Succeeded(db::exec(db::cnYear, "Update File1 set LinkId = ? where File1Id = ?",
                                       {kind, file1Id})));
        return spId;
    }
    qint32 rent = 0;
};

TEST_F(JournalSave, ACreditPartyHeaderAgainstAnExpenseLineOpensTheDialogForTheHeaderOnly) {
    // The bill of 800 is larger than the voucher's 500, so the whole voucher can be set against
    // it: one AgA2 row, and nothing left open in AgA1.
    openBill(customerA, 3, 800);
    const auto out = saveJournal(journal(customerA, "2", {{rent, 500}}));
    ASSERT_TRUE(out.saved());
    EXPECT_EQ(scalar("Select DocId || ':' || ActEffect || ':' || DocAmt || ':' || ActId from "
                     "File1")
                  .toString(),
              QString("69:2:500.0:%1").arg(customerA));
    EXPECT_EQ(count("File2"), 1);
    EXPECT_EQ(scalar("Select ActEffect || ':' || ActId from File2").toString(),
              QString("1:%1").arg(rent));
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(count("AgA2", "ActId = ?", {customerA}), 1);
    EXPECT_EQ(count("AgA1", "ActId = ? and DocId = 69", {customerA}), 0);  // all settled
}

TEST_F(JournalSave, TheSameAccountOnTwoLinesIsOneRecordOfItsSum) {
    const auto out = saveJournal(journal(rent, "1", {{customerA, 300}, {customerA, 200}}));
    ASSERT_TRUE(out.saved());
    // The posted rows stay apart as 300 and 200, while the bill-wise record is made per account:
    // one dialog and one AgA1 row of 500.
    EXPECT_EQ(count("File2", "ActEffect = '2'"), 2);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(scalar("Select DocAmt || ':' || ActEffect from AgA1 where DocId = 69").toString(),
              "500.0:2");
}

TEST_F(JournalSave, SwitchingTheSideRemovesTheOldRecordsBeforeTheNewAreMade) {
    const auto first = saveJournal(journal(customerA, "2", {{customerB, 700}}));
    ASSERT_TRUE(first.saved());
    EXPECT_EQ(count("AgA1", "DocId = 69 and ActId = ? and ActEffect = '2'", {customerA}), 1);
    EXPECT_EQ(count("AgA1", "DocId = 69 and ActId = ? and ActEffect = '1'", {customerB}), 1);
    VoucherDocument d = saved(first.file1Id);
    d.headerSide = "1";
    // Cleared so that the count below covers the edit alone; both parties change sides, so both
    // are asked again.
    dialogs = 0;
    ASSERT_TRUE(saveJournal(d, false).saved());
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(count("AgA1", "DocId = 69 and ActId = ? and ActEffect = '1'", {customerA}), 1);
    EXPECT_EQ(count("AgA1", "DocId = 69 and ActId = ? and ActEffect = '2'", {customerB}), 1);
    // The two counts above would also pass if the old records were still there. A total of two
    // proves that they are gone.
    EXPECT_EQ(count("AgA1", "DocId = 69"), 2);
    EXPECT_EQ(scalar("Select ActEffect from File1").toString(), "1");
    EXPECT_EQ(scalar("Select ActEffect from File2").toString(), "2");
}

TEST_F(JournalSave, AReplacedLineAccountLosesItsRecordsAndTheUnchangedKeepTheirs) {
    const auto first = saveJournal(journal(rent, "1", {{customerA, 300}, {customerB, 200}}));
    ASSERT_TRUE(first.saved());
    VoucherDocument d = saved(first.file1Id);
    // A person's line needs two ids: the person in actId and the account it is posted under in
    // underActId. The person is then found in File3.
    d.lines[1].actId = person;
    d.lines[1].underActId = kSales;
    ASSERT_TRUE(saveJournal(d, false).saved());
    EXPECT_EQ(count("AgA1", "DocId = 69 and ActId = ?", {customerB}), 0);
    EXPECT_EQ(count("AgA1", "DocId = 69 and ActId = ?", {customerA}), 1);
    EXPECT_EQ(count("AgA1", "DocId = 69 and ActId = ?", {person}), 1);
    EXPECT_EQ(scalar("Select PersId || ':' || ActEffect from File3").toString(),
              QString("%1:1").arg(person));
}

TEST_F(JournalSave, LoweringTheTotalBelowWhatIsAdjustedCutsWithoutTheDialog) {
    const auto first = saveJournal(journal(customerA, "2", {{rent, 600}}));
    ASSERT_TRUE(first.saved());
    const qint64 item = scalar("Select AgA1Id from AgA1 where DocId = 69").toLongLong();
    // Of the open 600, a later bill now uses 500. The new total of 300 is below that, so the
    // adjustment has to shrink from 500 to 300.
    settledByLaterBill(item, customerA, 500);
    VoucherDocument d = saved(first.file1Id);
    d.lines[0].amt = 300;
    dialogs = 0;
    ASSERT_TRUE(saveJournal(d, false).saved());
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(scalar("Select AdjAmt from AgA2 where AgA2Id = 90").toDouble(), 300);
}

TEST_F(JournalSave, DeleteRemovesTheRecordsRowsAndLinkRow) {
    openBill(customerB, 3, 400);
    const auto first = saveJournal(journal(customerA, "2", {{customerB, 250}, {rent, 50}}));
    ASSERT_TRUE(first.saved());
    // Kind 9 changes nothing on the bill, so its three marks must survive the deletion while the
    // link row goes.
    tieJournal(first.file1Id, 9);
    // Makes sure there are records to remove; otherwise the zero counts below would prove nothing.
    ASSERT_GT(count("AgA1", "DocId = 69"), 0);
    ASSERT_TRUE(
        Succeeded(accounts::DeleteVoucher(accounts::JournalProfile(), saved(first.file1Id))));
    for (const char* table : {"File1", "File2", "File3", "MdlsDefM"})
        EXPECT_EQ(count(table), 0) << table;
    EXPECT_EQ(count("AgA1", "DocId = 69"), 0);
    EXPECT_EQ(count("AgA2"), 0);
    EXPECT_EQ(scalar("Select SurRate || ':' || SurVal || ':' || LinkId from SP").toString(),
              "9.0:9.0:33");
}

// Each case pairs a link kind with the bill's three fields as text, after an edit and after the
// deletion. The bill starts as 9.0:9.0:33.
struct TieCase {
    int kind;
    const char* afterSave;  // SurRate:SurVal:LinkId
    const char* afterDelete;
};

// JournalSave already derives from the test class, so only the parameter interface is added to it.
class JournalTie : public JournalSave, public ::testing::WithParamInterface<TieCase> {};

TEST_P(JournalTie, TheBillFollowsTheVoucherAndIsReleasedByItsDeletion) {
    const auto first = saveJournal(journal(rent, "1", {{kSales, 10}}));
    ASSERT_TRUE(first.saved());
    const qint32 spId = tieJournal(first.file1Id, GetParam().kind);
    // Loaded after the tie, because tieJournal writes LinkId straight into File1 and a copy taken
    // earlier would not have it.
    VoucherDocument d = saved(first.file1Id);
    d.lines[0].amt = 24.70;
    ASSERT_TRUE(saveJournal(d, false).saved());
    // The edit writes File1 again and must not lose the kind, which the deletion still needs.
    EXPECT_EQ(scalar("Select LinkId from File1").toInt(), GetParam().kind);
    const QString bill = "Select SurRate || ':' || SurVal || ':' || LinkId from SP where SPId = ?";
    // Kind 3 sets only the rate and kind 4 only the value, which is the voucher's amount of 24.70
    // itself. Kinds 5 and 2 leave the bill alone on a save.
    EXPECT_EQ(scalar(bill, {spId}).toString(), GetParam().afterSave);
    ASSERT_TRUE(
        Succeeded(accounts::DeleteVoucher(accounts::JournalProfile(), saved(first.file1Id))));
    // The deletion sets to 0 the one field its kind governs: the rate for 3, the value for 4,
    // LinkId for 5. The earlier 9 is not brought back.
    EXPECT_EQ(scalar(bill, {spId}).toString(), GetParam().afterDelete);
    EXPECT_EQ(count("MdlsDefM"), 0);
}

// The base 1000.00 + 234.10 is taken as 1235: 24.70 is 2.00 per cent.
INSTANTIATE_TEST_SUITE_P(Kinds, JournalTie,
                         ::testing::Values(TieCase{3, "2.0:9.0:33", "0.0:9.0:33"},
                                           TieCase{4, "9.0:24.7:33", "9.0:0.0:33"},
                                           TieCase{5, "9.0:9.0:33", "9.0:9.0:0"},
                                           TieCase{2, "9.0:9.0:33", "9.0:9.0:33"}));

TEST_F(JournalSave, ABillWithoutABaseKeepsItsSurchargeAndTheVoucherIsSaved) {
    const auto first = saveJournal(journal(rent, "1", {{kSales, 10}}));
    const qint32 spId = tieJournal(first.file1Id, 3);
    // Without lines and with no tax the base is 0, so no percentage can be worked out. The rate
    // keeps its 9, and the voucher is still saved with 24.70.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear, "Delete from SPDet")));
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear, "Update SP set STaxVal = 0")));
    VoucherDocument d = saved(first.file1Id);
    d.lines[0].amt = 24.70;
    ASSERT_TRUE(saveJournal(d, false).saved());
    EXPECT_EQ(scalar("Select SurRate from SP where SPId = ?", {spId}).toDouble(), 9);
    EXPECT_EQ(scalar("Select DocAmt from File1").toDouble(), 24.70);
}

TEST_F(JournalSave, AFailureMidwayLeavesEverythingAsItWas) {
    const auto first = saveJournal(journal(customerA, "2", {{rent, 600}}));
    tieJournal(first.file1Id, 4);
    // Taken after the tie and before the failing edit, so it holds the state that must come back.
    const QStringList before = snapshot();
    // Kind 4 makes the save update SP, where the trigger stops it. In SQLite, abort undoes only
    // the failing statement, so the save has to roll back its earlier writes itself.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                   "Create temp trigger no_bill before update on SP begin "
                                   "select raise(abort, 'disk full'); end")));
    VoucherDocument d = saved(first.file1Id);
    // Amount and side both change, so rows or records left from a half-done save would show in the
    // snapshot.
    d.lines[0].amt = 650;
    d.headerSide = "1";
    const auto out = saveJournal(d, false);
    EXPECT_FALSE(out.saved());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(JournalSave, AnEditedVoucherDeletedMeanwhileIsToldAndNothingIsWritten) {
    const auto first = saveJournal(journal(customerA, "2", {{rent, 600}}));
    // This copy outlives the stored voucher and plays the part of a form still open while the
    // voucher is deleted.
    const VoucherDocument shown = saved(first.file1Id);
    ASSERT_TRUE(Succeeded(accounts::DeleteVoucher(accounts::JournalProfile(), shown)));
    const QStringList before = snapshot();
    const auto again = saveJournal(shown, false);
    // The save reports the loss through its own flag and does not create the voucher anew; the
    // equal snapshots confirm that nothing was written.
    EXPECT_TRUE(again.deletedElsewhere);
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
