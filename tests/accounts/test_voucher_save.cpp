// The receipt's save and deletion on the posting tables, the bill-wise
// records and the tied sales bill: whole or not at all.

#include <gtest/gtest.h>

#include "accounts/voucher_accounts.h"
#include "accounts/voucher_store.h"
#include "core/posting_balance.h"
#include "core/voucher_numbering.h"
#include "voucher_fixture.h"

namespace {

using namespace voucher_testing;
using accounts::SaveFailure;

// Drives SaveVoucher through the fixture's save(), which passes the receipt profile, and judges it
// by reading the year's tables back with scalar(), count() and snapshot(). A case builds its
// document with receipt() and passes newDoc = false to save over an existing header. The fixture's
// responder closes the adjustment dialog with its save button and adds one to dialogs, so that
// number tells how often a save asked about settlement.
class ReceiptSave : public VoucherTest {};

TEST_F(ReceiptSave, BankReceiptFromTwoCustomersWritesItsHeaderAndLines) {
    VoucherDocument d = receipt(bank, 3, {{customerA, 600}, {customerB, 400}});
    d.chqNo = "123456";
    d.drawnBank = otherBank;
    const auto out = save(d);
    ASSERT_TRUE(Succeeded(out.result));
    EXPECT_EQ(out.docNo, 1);
    EXPECT_EQ(scalar("Select DocId || '|' || DocPref || '|' || DocNo || '|' || ActId || '|' || "
                     "GrpId || '|' || ActEffect || '|' || DocAmt || '|' || ChqNo || '|' || "
                     "DrawnBank || '|' || LocId || '|' || DocTime || '|' || SttsId from File1")
                  .toString(),
              QString("67|R|1|%1|3|1|1000.0|123456|%2|1|00:00|1").arg(bank).arg(otherBank));
    // The lines carry effect 2 against the header's 1. Their cheque number must be empty text, not
    // null: a null would make the whole concatenation null, and group_concat would skip the row.
    EXPECT_EQ(scalar("Select group_concat(ActId || ':' || ActEffect || ':' || Amt || ':' || "
                     "ChqNo || ':' || GrpId, ',') from (select * from File2 order by File2Id)")
                  .toString(),
              QString("%1:2:600.0::4,%2:2:400.0::4").arg(customerA).arg(customerB));
    EXPECT_EQ(count("File3"), 0);
    EXPECT_EQ(dialogs, 2);
    // Nothing to settle: each customer's receipt stays on account.
    EXPECT_EQ(count("AgA1", "DocId = 67 and ActEffect = '2'"), 2);
}

// The lines' open items are read once for the whole receipt: a customer on
// two lines still finds, on the second, only what the first left open, and
// a bill settled by an earlier receipt is never offered again.
TEST_F(ReceiptSave, ACustomerOnTwoLinesSettlesOnlyWhatTheFirstLineLeftOpen) {
    // Receipt 1 closes bill 1. In receipt 2 the first line puts 200 on bill 2, which leaves 100
    // for the third line; the remaining 50 of its 150 stay on account.
    openBill(customerA, 1, 300);
    openBill(customerA, 2, 300);
    openBill(customerB, 3, 200);
    ASSERT_TRUE(Succeeded(save(receipt(bank, 3, {{customerA, 300}})).result));
    ASSERT_TRUE(Succeeded(
        save(receipt(bank, 3, {{customerA, 200}, {customerB, 50}, {customerA, 150}})).result));
    // Goes from a settlement to the bill it settles; 7 is the DocId openBill() gives its bills.
    // total() yields 0 where no row matches, while sum() would yield null.
    const auto adjusted = [](qint32 bill) {
        return scalar(
                   "Select total(AgA2.AdjAmt) from AgA2 join AgA1 on AgA1.AgA1Id = "
                   "AgA2.AgA1Id where AgA1.DocId = 7 and AgA1.DocNo = ?",
                   {bill})
            .toDouble();
    };
    EXPECT_EQ(adjusted(1), 300);
    EXPECT_EQ(adjusted(2), 300);
    EXPECT_EQ(adjusted(3), 50);
    EXPECT_EQ(count("AgA2", "DocNo = 2 and ActId = ?", {customerA}), 2);
    EXPECT_EQ(scalar("Select total(DocAmt) from AgA1 where DocId = 67 and DocNo = 2").toDouble(),
              50);
}

TEST_F(ReceiptSave, LinesOnLedgersCashOrBankNeverOpenTheDialog) {
    const qint32 income = account("Interest Received", 11, "INT");
    const qint32 expense = account("Freight", 8, "FRT");
    const qint32 purchase = 3;
    const auto out = save(receipt(
        bank, 3,
        {{kSales, 100}, {otherBank, 50}, {kCash, 5}, {income, 7}, {expense, 9}, {purchase, 2}}));
    ASSERT_TRUE(Succeeded(out.result));
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(count("AgA1"), 0);
}

// The series is found by the prefix trimmed and in capitals, so " r " continues R at 2, while the
// empty prefix and O'K start their own at 1. The quote in O'K must come through numbering and
// storing unchanged.
TEST_F(ReceiptSave, NumbersRunPerPrefixTrimmedAndInCapitalsAndAreStoredAsTyped) {
    EXPECT_EQ(save(receipt(kCash, 2, {{kSales, 10}}, "R")).docNo, 1);
    EXPECT_EQ(save(receipt(kCash, 2, {{kSales, 10}}, " r ")).docNo, 2);
    EXPECT_EQ(save(receipt(kCash, 2, {{kSales, 10}}, "")).docNo, 1);
    // A number taken meanwhile gives way to the next free one.
    EXPECT_EQ(save(receipt(kCash, 2, {{kSales, 10}}, "R", 1)).docNo, 3);
    EXPECT_EQ(save(receipt(kCash, 2, {{kSales, 10}}, "O'K")).docNo, 1);
    EXPECT_EQ(scalar("Select group_concat('[' || DocPref || ']' || DocNo, ',') from "
                     "(select * from File1 order by File1Id)")
                  .toString(),
              "[R]1,[ r ]2,[]1,[R]3,[O'K]1");
    // The lookup follows the same prefix rule as the numbering and returns 0 for a number that is
    // not there.
    EXPECT_EQ(core::FindVoucherNo({newId, oldId, "67", " r"}, 2), 2);
    EXPECT_EQ(core::FindVoucherNo({newId, oldId, "67", "R"}, 9), 0);
}

TEST_F(ReceiptSave, EditKeepsKeyPrefixAndNumberAndGivesTheLinesNewKeys) {
    const auto first = save(receipt(kCash, 2, {{customerA, 600}, {kSales, 50}}));
    ASSERT_TRUE(first.saved());
    const QString oldKeys = scalar("Select group_concat(File2Id) from File2").toString();
    VoucherDocument d = receipt(kCash, 2, {{customerA, 500}, {kSales, 70}});
    // file1Id names the header to overwrite; the number must be given too, as receipt() leaves it
    // at 0.
    d.file1Id = first.file1Id;
    d.docNo = 1;
    const auto again = save(d, false);
    ASSERT_TRUE(again.saved());
    EXPECT_EQ(count("File1"), 1);
    EXPECT_EQ(scalar("Select File1Id || DocPref || DocNo || ':' || DocAmt from File1").toString(),
              QString("%1R1:570.0").arg(first.file1Id));
    const QString newKeys = scalar("Select group_concat(File2Id) from File2").toString();
    EXPECT_EQ(count("File2"), 2);
    // A count of two would also hold if the old rows were updated in place, so the keys themselves
    // are compared.
    for (const QString& key : oldKeys.split(',')) EXPECT_FALSE(newKeys.split(',').contains(key));
    EXPECT_EQ(scalar("Select DocAmt from AgA1 where DocId = 67").toDouble(), 500);
}

TEST_F(ReceiptSave, RemovingACustomersLineRemovesTheReceiptsRecordsOfThatCustomer) {
    openBill(customerB, 4, 300);
    const auto first = save(receipt(kCash, 2, {{customerA, 600}, {customerB, 200}}));
    ASSERT_TRUE(first.saved());
    ASSERT_EQ(count("AgA2", "ActId = ?", {customerB}), 1);
    VoucherDocument d = receipt(kCash, 2, {{customerA, 600}});
    d.file1Id = first.file1Id;
    d.docNo = 1;
    ASSERT_TRUE(save(d, false).saved());
    EXPECT_EQ(count("AgA2", "ActId = ?", {customerB}), 0);
    // The filter on 67 is needed because the bill from openBill() is an AgA1 row of customerB too,
    // and it does not belong to the receipt.
    EXPECT_EQ(count("AgA1", "ActId = ? and DocId = 67", {customerB}), 0);
    EXPECT_EQ(count("AgA1", "ActId = ? and DocId = 67", {customerA}), 1);
}

TEST_F(ReceiptSave, LoweringBelowWhatOthersAdjustedCutsWithoutTheDialog) {
    const auto first = save(receipt(kCash, 2, {{customerA, 600}}));
    ASSERT_TRUE(first.saved());
    const qint64 item = scalar("Select AgA1Id from AgA1 where DocId = 67").toLongLong();
    // A later bill settled 500 of the receipt's amount on account.
    settledByLaterBill(item, customerA, 500);
    dialogs = 0;
    VoucherDocument d = receipt(kCash, 2, {{customerA, 300}});
    d.file1Id = first.file1Id;
    d.docNo = 1;
    ASSERT_TRUE(save(d, false).saved());
    EXPECT_EQ(dialogs, 0);
    // The later bill had taken 500, more than the new total of 300, so its settlement is cut to
    // 300. That uses up the receipt and leaves no amount to ask about.
    EXPECT_EQ(scalar("Select AdjAmt from AgA2 where AgA2Id = 90").toDouble(), 300);
}

TEST_F(ReceiptSave, APersonalLineKeepsItsPersonAndUnderAccountAndItsRecordsFollowThePerson) {
    VoucherDocument d = receipt(kCash, 2, {{person, 250}});
    d.lines[0].underActId = customerA;
    const auto first = save(d);
    ASSERT_TRUE(first.saved());
    // File2 gets the account the person stands under and File3 the person; the open item is filed
    // under the person, not under customerA.
    EXPECT_EQ(scalar("Select ActId from File2").toInt(), customerA);
    EXPECT_EQ(scalar("Select PersId || ':' || ActEffect || ':' || Amt from File3").toString(),
              QString("%1:1:250.0").arg(person));
    EXPECT_EQ(count("AgA1", "ActId = ?", {person}), 1);
    VoucherDocument shown;
    ASSERT_TRUE(accounts::LoadVoucher(first.file1Id, &shown, nullptr));
    ASSERT_EQ(shown.lines.size(), 1);
    EXPECT_EQ(shown.lines[0].actId, person);
    EXPECT_EQ(shown.lines[0].underActId, customerA);
    EXPECT_EQ(shown.lines[0].grpType, "PERS");
    // Saving the loaded document unchanged must write the same rows again. Had the load left
    // customerA in actId, the open item would move to customerA and the counts below would differ.
    ASSERT_TRUE(save(shown, false).saved());
    EXPECT_EQ(scalar("Select PersId from File3").toInt(), person);
    EXPECT_EQ(scalar("Select ActId from File2").toInt(), customerA);
    EXPECT_EQ(count("AgA1", "ActId = ?", {person}), 1);
    EXPECT_EQ(count("AgA1", "ActId = ?", {customerA}), 0);
    ASSERT_TRUE(Succeeded(accounts::DeleteVoucher(accounts::ReceiptProfile(), shown)));
    EXPECT_EQ(count("AgA1"), 0);
}

TEST_F(ReceiptSave, ATiedReceiptKeepsTheBillsAmountReceivedAndItsDeletionClearsIt) {
    const auto first = save(receipt(kCash, 2, {{kSales, 300}}));
    // The link row needs the receipt's File1Id, so the bill is tied after the first save; the edit
    // is then the first save that finds the link.
    const qint32 spId = tieToBill(first.file1Id, 300);
    VoucherDocument d = receipt(kCash, 2, {{kSales, 450}});
    d.file1Id = first.file1Id;
    d.docNo = 1;
    ASSERT_TRUE(save(d, false).saved());
    EXPECT_EQ(scalar("Select AmtRct from SP where SPId = ?", {spId}).toDouble(), 450);
    ASSERT_TRUE(Succeeded(accounts::DeleteVoucher(accounts::ReceiptProfile(), d)));
    EXPECT_EQ(scalar("Select AmtRct from SP where SPId = ?", {spId}).toDouble(), 0);
    EXPECT_EQ(count("MdlsDefM"), 0);
}

TEST_F(ReceiptSave, DeleteLeavesNoRowAndNoBillWiseRecord) {
    openBill(customerA, 3, 400);
    const auto first = save(receipt(bank, 3, {{customerA, 600}, {kSales, 50}}));
    ASSERT_TRUE(first.saved());
    // Of the 600, 400 settle the bill and 200 stay on account, so the deletion has both kinds of
    // record to clear.
    ASSERT_GT(count("AgA2"), 0);
    VoucherDocument shown;
    ASSERT_TRUE(accounts::LoadVoucher(first.file1Id, &shown, nullptr));
    ASSERT_TRUE(Succeeded(accounts::DeleteVoucher(accounts::ReceiptProfile(), shown)));
    for (const char* table : {"File1", "File2", "File3"}) EXPECT_EQ(count(table), 0) << table;
    EXPECT_EQ(count("AgA2"), 0);
    EXPECT_EQ(count("AgA1", "DocId = 67"), 0);
    EXPECT_EQ(scalar("Select DocAmt from AgA1").toDouble(), 400);
}

TEST_F(ReceiptSave, AnEditedVoucherDeletedMeanwhileIsToldAndNothingIsWritten) {
    const auto first = save(receipt(kCash, 2, {{customerA, 600}}));
    VoucherDocument shown;
    ASSERT_TRUE(accounts::LoadVoucher(first.file1Id, &shown, nullptr));
    ASSERT_TRUE(Succeeded(accounts::DeleteVoucher(accounts::ReceiptProfile(), shown)));
    const QStringList before = snapshot();
    // shown still holds the key of the deleted header. With newDoc false the save must not insert
    // it afresh, and deletedElsewhere tells this case from a database error.
    const auto again = save(shown, false);
    EXPECT_TRUE(again.deletedElsewhere);
    EXPECT_FALSE(again.saved());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ReceiptSave, APostingOutOfBalanceIsRefusedAndNothingIsWritten) {
    // The hook runs once the rows are written and before they are checked. Taking 0.01 from both
    // lines leaves credits of 999.98 against a debit of 1000.00.
    core::SetBeforePostingCheck([](qint32 file1Id) {
        db::exec(db::cnYear, "UPDATE File2 SET Amt = Amt - 0.01 WHERE File1Id = ?", {file1Id});
    });
    const QStringList before = snapshot();
    const auto out = save(receipt(kCash, 2, {{customerA, 600}, {customerB, 400}}));
    // The hook outlives the save and would spoil those of later cases, so it is cleared before the
    // expectations.
    core::SetBeforePostingCheck({});
    EXPECT_FALSE(out.saved());
    EXPECT_TRUE(core::IsPostingRefused(out.result.error()));
    EXPECT_EQ(snapshot(), before);
}

// Amounts past what a document keeps are refused whatever their sides: in
// paise they pass a 64-bit integer, where two different sums round alike.
TEST_F(ReceiptSave, AnAmountPastTheLargestFigureIsRefusedAtAnySize) {
    // The amounts are text because they go straight into the SQL, where SQLite reads 1e999 as
    // infinity. 9.3e16 rupees are 9.3e18 paise, just over the 64-bit limit of about 9.22e18, and
    // 100000000000 is one paisa above the largest figure. Three pairs are equal on both sides, so
    // their refusal cannot come from a difference.
    const struct {
        const char* header;
        const char* line;
    } cases[] = {{"1e20", "1e20 + 1e5"},
                 {"1e20", "1e20"},
                 {"9.3e16", "9.3e16 + 64"},
                 {"100000000000", "100000000000"},
                 {"1e999", "1e999"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        core::SetBeforePostingCheck([&c](qint32 file1Id) {
            db::exec(db::cnYear,
                     QStringLiteral("UPDATE File1 SET DocAmt = %1 WHERE File1Id = ?")
                         .arg(QLatin1String(c.header)),
                     {file1Id});
            db::exec(db::cnYear,
                     QStringLiteral("UPDATE File2 SET Amt = %1 WHERE File1Id = ?")
                         .arg(QLatin1String(c.line)),
                     {file1Id});
        });
        const QStringList before = snapshot();
        const auto out = save(receipt(kCash, 2, {{customerA, 600}}));
        core::SetBeforePostingCheck({});
        EXPECT_FALSE(out.saved());
        EXPECT_TRUE(core::IsPostingRefused(out.result.error()));
        // The text tells this refusal from the out-of-balance one, which IsPostingRefused() also
        // accepts.
        EXPECT_EQ(out.result.error().description,
                  "The voucher posts an amount too large to keep; it is not saved.\r\r"
                  "An amount can be at most 99999999999.99.");
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(ReceiptSave, APaisaOffAtTheLargestFigureIsStillOutOfBalance) {
    core::SetBeforePostingCheck([](qint32 file1Id) {
        // The header stands exactly at the limit, which is still allowed, so the balance check
        // gets its turn. In paise the sides are 9999999999999 and 9999999999998.
        db::exec(db::cnYear, "UPDATE File1 SET DocAmt = 99999999999.99 WHERE File1Id = ?",
                 {file1Id});
        db::exec(db::cnYear, "UPDATE File2 SET Amt = 99999999999.98 WHERE File1Id = ?", {file1Id});
    });
    const auto out = save(receipt(kCash, 2, {{customerA, 600}}));
    core::SetBeforePostingCheck({});
    EXPECT_FALSE(out.saved());
    EXPECT_EQ(out.result.error().description,
              "The voucher's accounts do not balance; it is not saved.\r\r"
              "Debit: 99999999999.99\rCredit: 99999999999.98");
}

TEST_F(ReceiptSave, ALockedYearFileIsAConflictAndNothingIsWritten) {
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear, "PRAGMA busy_timeout = 20")));
    db::PrivateConnection other(db::filePath(db::cnYear));
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything, so the save
    // meets a file held by another connection. The timeout of 20 ms above keeps its wait short.
    ASSERT_TRUE(Succeeded(db::exec(other.name(), "BEGIN IMMEDIATE")));
    const auto out = save(receipt(kCash, 2, {{customerA, 600}}));
    db::exec(other.name(), "ROLLBACK");
    EXPECT_EQ(out.failure(), SaveFailure::Busy);
    EXPECT_EQ(count("File1"), 0);
}

TEST_F(ReceiptSave, AFailureMidwayUndoesTheHeaderAndTheBillWiseRecords) {
    openBill(customerA, 3, 400);
    const QStringList before = snapshot();
    // The trigger fails the first insert into File2. Being temporary, it belongs to this
    // connection and is not stored in the year file.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                   "Create temp trigger no_lines before insert on File2 begin "
                                   "select raise(abort, 'disk full'); end")));
    const auto out = save(receipt(kCash, 2, {{customerA, 600}}));
    EXPECT_EQ(out.failure(), SaveFailure::Other);
    // The dialog had been answered before the failure, so its settlements must be undone as well.
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ReceiptSave, AKeyThatCannotBeReadEndsTheSaveWithItsRollback) {
    openBill(person, 3, 400);
    const QStringList before = snapshot();
    // The line below is on a person, since that is what makes the save use File3; under another
    // name the table cannot be found.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear, "Alter table File3 rename to File3Moved")));
    VoucherDocument d = receipt(kCash, 2, {{person, 250}});
    d.lines[0].underActId = customerA;
    const auto out = save(d);
    // The name goes back before the snapshot, which reads File3. The snapshot uses the save's own
    // connection, so rows of a transaction left open would show up in it.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear, "Alter table File3Moved rename to File3")));
    EXPECT_EQ(out.failure(), SaveFailure::Other);
    EXPECT_EQ(snapshot(), before);
}

TEST(SaveFailures, MapOntoTheThreeBranches) {
    // The numbers are SQLite's result codes: 5 for busy, 1 for a general error, 19 for a
    // constraint. Code 1 covers many errors; here the detail tells that the transaction was
    // already over.
    db::DbError busy;
    busy.number = 5;
    busy.busy = true;
    db::DbError ended;
    ended.number = 1;
    ended.description = "The data could not be read or saved.";
    ended.detail = "cannot commit - no transaction is active";
    db::DbError other;
    other.number = 19;
    other.description = "The data refused a value that does not fit.";
    other.detail = "constraint failed";
    EXPECT_EQ(accounts::KindOfFailure(db::Result()), SaveFailure::None);
    EXPECT_EQ(accounts::KindOfFailure(busy), SaveFailure::Busy);
    EXPECT_EQ(accounts::KindOfFailure(ended), SaveFailure::Ended);
    EXPECT_EQ(accounts::KindOfFailure(other), SaveFailure::Other);
}

TEST_F(ReceiptSave, ChecksStopAtTheFirstFailure) {
    using Field = accounts::VoucherRefusal::Field;
    struct Case {
        const char* name;
        std::function<void(VoucherDocument&)> change;
        bool bankOwn;
        const char* message;
        Field field;
    };
    // receipt() leaves cheque number and drawn bank empty, so in the second case both are missing
    // and the cheque is named first; the third fills it in to reach the bank. The zero sits behind
    // a valid line, so the check must go past the first.
    const QList<Case> cases{
        {"no own account", [](VoucherDocument& d) { d.actId = 0; }, false, "Enter Account name.",
         Field::Account},
        {"bank without cheque", [](VoucherDocument& d) { d.drawnBank = 0; }, true,
         "Enter Cheque No.", Field::ChqNo},
        {"bank without bank", [](VoucherDocument& d) { d.chqNo = "1"; }, true, "Enter Bank Name.",
         Field::Bank},
        {"no line", [](VoucherDocument& d) { d.lines.clear(); }, false,
         "Enter atleast one credit transaction.", Field::Grid},
        {"line of 0", [](VoucherDocument& d) { d.lines[1].amt = 0; }, false,
         "Credit Amount should not be zero.", Field::Grid},
        {"all well", [](VoucherDocument&) {}, false, "", Field::None},
    };
    for (const Case& c : cases) {
        VoucherDocument d = receipt(kCash, 2, {{customerA, 10}, {customerB, 20}});
        c.change(d);
        const auto refusal = accounts::CheckVoucher(d, accounts::ReceiptProfile(), c.bankOwn);
        EXPECT_EQ(refusal.message, c.message) << c.name;
        EXPECT_EQ(refusal.field, c.field) << c.name;
    }
}

TEST_F(ReceiptSave, ABalanceCountsTheReceiptOfTheSameDay) {
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                   "Insert into OpBal (OpBalId, NewId, OldId, SttsId, ActId, "
                                   "OpAmt) values (1, ?, ?, '1', ?, 1500)",
                                   {newId, oldId, customerA})));
    // The opening 1500 less the 600 received leaves 900. The receipt is dated 10 July, the very
    // day asked for, so the closing balance has to include that day.
    EXPECT_EQ(accounts::ClosingBalanceText(customerA, QDate(2024, 7, 10)), "1500.00 Dr");
    ASSERT_TRUE(save(receipt(kCash, 2, {{customerA, 600}})).saved());
    EXPECT_EQ(accounts::ClosingBalanceText(customerA, QDate(2024, 7, 10)), "900.00 Dr");
}

}  // namespace
