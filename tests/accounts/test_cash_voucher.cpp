// The cash deposit and withdrawal as documents: the denominations counted,
// the checks before a save, and the rows the save writes.

#include <gtest/gtest.h>

#include "accounts/cash_voucher.h"
#include "accounts/voucher_save.h"
#include "accounts/voucher_store.h"
#include "voucher_fixture.h"

namespace {

using namespace voucher_testing;
using accounts::DenominationRow;

// Takes cash deposits and withdrawals through the checks, the save and the reading back, and
// compares the rows written to File1, File2 and File4 as joined text. A test builds a document
// with voucher(), which leaves the notes empty, fills them from a counted grid where it wants them
// kept, and then hands the document to saveAs(). The tests run CheckCashVoucher separately, and it
// receives the counted total as an argument of its own. An edit reuses the id and number that the
// first save returned.
class CashVoucher : public VoucherTest {
  protected:
    // A failed read is reported with EXPECT_TRUE because ASSERT macros can't be used in a function
    // that returns a value; the list is then returned as it stands.
    QList<DenominationRow> notes() {
        QList<DenominationRow> rows;
        EXPECT_TRUE(Succeeded(accounts::ReadNoteList(&rows)));
        return rows;
    }
    // The grid with the counts typed against the notes named.
    QList<DenominationRow> counted(const QList<std::pair<QString, double>>& counts) {
        // Rows are matched on the stored note text, so coins must be named "-1" and not "Coins". A
        // note that is not in the list changes nothing and raises no error.
        QList<DenominationRow> rows = notes();
        for (DenominationRow& row : rows)
            for (const auto& [note, nos] : counts)
                if (row.note == note) row.nos = nos;
        return rows;
    }
    // The cash account is not set here: bank is the header account, and the tests find cash in
    // File2 as account 1 of group 2.
    VoucherDocument voucher(double amount, const QString& chqNo = {}) {
        VoucherDocument d;
        d.prefix = "C";
        d.date = QDate(2024, 7, 10);
        d.actId = bank;
        d.grpId = 3;
        d.chqNo = chqNo;
        return accounts::CashVoucher(d, amount);
    }
    // With newDoc false the document must carry the file1Id of the voucher being replaced.
    static accounts::VoucherSaveOutcome saveAs(const accounts::VoucherProfile& profile,
                                               const VoucherDocument& d, bool newDoc = true) {
        accounts::VoucherSaveRequest r;
        r.profile = &profile;
        r.doc = d;
        r.newDoc = newDoc;
        return accounts::SaveVoucher(r);
    }
    // The inner select puts the rows in File4Id order before group_concat joins them. Without rows
    // the result is null, which becomes an empty string.
    static QString file4() {
        return scalar(
                   "select group_concat(Note || ':' || Nos, ',') from (select * from File4 "
                   "order by File4Id)")
            .toString();
    }
};

TEST_F(CashVoucher, NoteListRunsByValueWithCoinsLast) {
    // Coins are stored as -1, so falling numeric order puts them after 10. Falling text order
    // would put 50 ahead of 1000.
    QStringList shown;
    for (const DenominationRow& row : notes()) shown << row.noteText();
    EXPECT_EQ(shown.join(','), "1000,500,100,50,20,10,Coins");
}

TEST_F(CashVoucher, DepositChecksInTheirOrder) {
    const auto& dep = accounts::CashDepositProfile();
    struct Case {
        qint32 actId;
        double amount;
        QList<std::pair<QString, double>> counts;
        const char* message;
    };
    // Three notes of 1000 make 3000 against 5000 and are refused; four with two of 500 make 5000
    // and pass. An empty count also passes, so counting is optional. For coins the count is the
    // money itself: 12.5 must total 12.5, although the note is -1.
    const QList<Case> cases = {
        {0, 5000, {}, "Enter Account name."},
        {1, 0, {}, "Amount can not be zero."},
        {1, 5000, {{"1000", 3}}, "Total Amount is not matching."},
        {1, 5000, {{"1000", 4}, {"500", 2}}, ""},
        {1, 5000, {}, ""},
        {1, 12.5, {{"-1", 12.5}}, ""},
    };
    for (const Case& c : cases) {
        VoucherDocument d = voucher(c.amount);
        // The actId of a case only tells whether an account is given; any non-zero value becomes
        // the fixture's bank.
        d.actId = c.actId ? bank : 0;
        const auto refusal =
            accounts::CheckCashVoucher(d, dep, accounts::CountedTotal(counted(c.counts)));
        EXPECT_EQ(refusal.message, QString(c.message)) << c.amount;
        if (refusal.refused()) EXPECT_EQ(refusal.title, "Validation Message");
    }
}

TEST_F(CashVoucher, DepositKeepsOnlyTheCountedNotesAndPostsBankAgainstCash) {
    const auto grid = counted({{"1000", 4}, {"500", 2}});
    EXPECT_EQ(accounts::CountedTotal(grid), 5000.0);
    VoucherDocument d = voucher(5000);
    // Five of the seven grid rows have no count and are dropped here, so File4 receives just the
    // two counted ones.
    d.notes = accounts::DenominationsToKeep(grid);
    const auto out = saveAs(accounts::CashDepositProfile(), d);
    ASSERT_TRUE(Succeeded(out.result));
    // The bank is the header with effect 1, and cash is the single File2 row with the opposite
    // effect 2.
    EXPECT_EQ(scalar("select DocId || '|' || ActId || '|' || ActEffect || '|' || DocAmt from File1")
                  .toString(),
              QString("62|%1|1|5000.0").arg(bank));
    EXPECT_EQ(scalar("select ActId || '|' || GrpId || '|' || ActEffect || '|' || Amt from File2")
                  .toString(),
              "1|2|2|5000.0");
    EXPECT_EQ(file4(), "1000:4.0,500:2.0");

    // An edit lists the counted notes first, then the missing ones.
    QList<accounts::Denomination> stored;
    ASSERT_TRUE(Succeeded(accounts::ReadDenominations(out.file1Id, &stored)));
    QList<DenominationRow> master;
    ASSERT_TRUE(Succeeded(accounts::ReadNoteMaster(&master)));
    QStringList shown;
    // Only two rows were stored, so the other five come from the master with a count of 0, which
    // lets an edit count any note.
    for (const DenominationRow& row :
         accounts::WithMissingNotes(accounts::RowsOfStored(stored), master))
        shown << row.noteText() + "=" + QString::number(row.nos);
    EXPECT_EQ(shown.join(','), "1000=4,500=2,100=0,50=0,20=0,10=0,Coins=0");

    // Saved again with coins only: the old rows go.
    d.file1Id = out.file1Id;
    d.docNo = out.docNo;
    // The amount changes from 5000 to 12.5, so the document is built again before the new notes
    // are put in.
    d = accounts::CashVoucher(d, 12.5);
    d.notes = accounts::DenominationsToKeep(counted({{"-1", 12.5}}));
    ASSERT_TRUE(Succeeded(saveAs(accounts::CashDepositProfile(), d, false).result));
    EXPECT_EQ(file4(), "-1:12.5");
}

TEST_F(CashVoucher, DepositWithNothingCountedKeepsOneEmptyCoinsRow) {
    VoucherDocument d = voucher(5000);
    // With no counts at all, a -1 row with count 0 is still stored, and it reads back as a coins
    // row worth 0.
    d.notes = accounts::DenominationsToKeep(notes());
    const auto out = saveAs(accounts::CashDepositProfile(), d);
    ASSERT_TRUE(Succeeded(out.result));
    EXPECT_EQ(file4(), "-1:0.0");
    QList<accounts::Denomination> stored;
    ASSERT_TRUE(Succeeded(accounts::ReadDenominations(out.file1Id, &stored)));
    const auto rows = accounts::RowsOfStored(stored);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].noteText(), "Coins");
    EXPECT_EQ(rows[0].amount(), 0.0);
}

TEST_F(CashVoucher, WithdrawalCreditsTheBankDebitsCashAndKeepsNoNotes) {
    const auto& wi = accounts::CashWithdrawalProfile();
    // The deposit cases pass without a cheque number, so this demand comes from the withdrawal
    // profile.
    EXPECT_EQ(accounts::CheckCashVoucher(voucher(2000), wi, 0).message, "Enter Cheque No.");
    const VoucherDocument d = voucher(2000, "123456");
    ASSERT_FALSE(accounts::CheckCashVoucher(d, wi, 0).refused());
    ASSERT_TRUE(Succeeded(saveAs(wi, d).result));
    EXPECT_EQ(scalar("select DocId || '|' || ActId || '|' || ActEffect || '|' || DocAmt || '|' || "
                     "ChqNo from File1")
                  .toString(),
              QString("63|%1|2|2000.0|123456").arg(bank));
    EXPECT_EQ(scalar("select ActId || '|' || GrpId || '|' || ActEffect || '|' || Amt from File2")
                  .toString(),
              "1|2|1|2000.0");
    // A deposit with nothing counted leaves a -1 row in File4; a withdrawal must leave none.
    EXPECT_EQ(count("File4"), 0);
}

}  // namespace
