/*
 * Tries the deleting passes, some called directly and others through the frmDelDat screen, where
 * an option and its check boxes choose the pass, cmdYes starts it, and boxes ask and report. The
 * fixtures write documents with their stock, posting and side rows, and the tests count what is
 * left in the files and read the last entry of ActivityLog. Answers must be queued in the order
 * the boxes come up. What a pass keeps is checked as well as what it deletes.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/files.h"
#include "recalc_fixture.h"
#include "utilities/delete_data.h"
#include "utilities/ui/frmDelDat.h"

namespace {

namespace db = platform::db;
using recalc_test::Doc;
using recalc_test::RecalcFixture;

const QString kSure = QStringLiteral("Are you sure you want to delete;\r\r");

// The tests treat ids up to 30 as built in, so group 31 is the first that must go. The screen is
// opened last, once the rows are in the files.
class DeleteData : public RecalcFixture {
  protected:
    void SetUp() override {
        RecalcFixture::SetUp();
        party = companies.addAccount(newId, "RAVI TEXTILES", 4);
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into ActGrpMst (ActGrpId, NewId, ActGrpName) values (31, ?, "
                             "'Own Group')",
                             {newId}));
        ASSERT_TRUE(db::exec(db::cnMst, "Insert into ActDet (ActId) values (1)"));
        ASSERT_TRUE(
            db::exec(db::cnMst, "Insert into UnitMst (UnitId, UnitName) values (99, 'Box')"));
        Doc d;
        d.lines = {{100, 1}};
        d.docAmt = 100;
        d.postings = {{"12", 1, 2, "1", 100}};
        addDoc(d);
        screen = std::make_unique<utilities::ui::frmDelDat>();
        screen->show();
    }

    static int count(const QString& cn, const QString& table, const QString& where = "1 = 1") {
        return core::GetScalar(cn, "Select count(*) from " + table + " where " + where).toInt();
    }
    static QString lastLog() {
        return core::GetScalar(db::cnChg,
                               "Select Action from ActivityLog order by ActivityId desc limit 1")
            .toString();
    }

    std::unique_ptr<utilities::ui::frmDelDat> screen;
    qint32 party = 0;
};

TEST_F(DeleteData, TheScreenWarnsAndShowsTheDatesForARange) {
    EXPECT_EQ(screen->Label1->text(),
              "This will delete complete data of the selected year.\r\n\r\n"
              "Are you sure you want to delete complete data?");
    EXPECT_FALSE(screen->DTPFrDt->isVisible());
    EXPECT_FALSE(screen->optCashTrn->isEnabled());
    screen->optDelRange->click();
    EXPECT_TRUE(screen->chkSaleRng->isVisible());
    EXPECT_EQ(screen->DTPFrDt->date(), QDate(2024, 4, 1));
    EXPECT_EQ(screen->DTPToDt->date(), QDate(2024, 6, 1));
    // The box is ticked and then hidden by another option, which must also untick it, as a tick on
    // a hidden box would go unseen.
    screen->chkSaleRng->setChecked(true);
    screen->optTrn->click();
    EXPECT_FALSE(screen->chkSaleRng->isVisible());
    EXPECT_FALSE(screen->chkSaleRng->isChecked());
}

// Accounts go by id: those above 30 are deleted, those up to 30 stay, and groups above 30 go too.
// The transactions go with their stock rows, postings and MdlsDefM links.
TEST_F(DeleteData, AccountsAndTransactionsKeepTheBuiltInOnes) {
    screen->optActTrn->click();
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    screen->cmdYes->click();
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes()[0].prompt, kSure + " All accounts and all transactions.?");
    EXPECT_EQ(boxes.boxes()[0].title, "Question");
    // The default is the second button, so that Enter alone does not say Yes.
    EXPECT_EQ(boxes.boxes()[0].style & platform::vbDefaultButton2, platform::vbDefaultButton2);
    EXPECT_EQ(boxes.last().prompt, "Deleted sucessfully Accounts and transactions.");
    EXPECT_EQ(boxes.last().title, "Confirmation message");
    EXPECT_EQ(count(db::cnMst, "ActMst", "ActId > 30"), 0);
    EXPECT_GT(count(db::cnMst, "ActMst", "ActId <= 30"), 0);
    EXPECT_EQ(count(db::cnMst, "ActGrpMst", "ActGrpId > 30"), 0);
    EXPECT_EQ(count(db::cnMst, "ActDet"), 0);
    for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM"})
        EXPECT_EQ(count(db::cnYear, table), 0) << table;
    EXPECT_EQ(lastLog(), "Accounts && Transactions");
}

TEST_F(DeleteData, NoDeletesAndLogsNothing) {
    screen->optTrn->click();
    boxes.answer(platform::vbNo);
    screen->cmdYes->click();
    EXPECT_EQ(count(db::cnYear, "SP"), 1);
    EXPECT_EQ(count(db::cnChg, "ActivityLog"), 0);
}

// With no option chosen there is no question, so no answer is queued, but the click is still
// logged.
TEST_F(DeleteData, YesWithNoOptionDeletesNothingAndLogsAnEmptyAction) {
    screen->cmdYes->click();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(count(db::cnYear, "SP"), 1);
    ASSERT_EQ(count(db::cnChg, "ActivityLog"), 1);
    // Counted in SQL because a null read through toString would look empty as well, while the
    // comparison with '' does not match null.
    EXPECT_EQ(count(db::cnChg, "ActivityLog", "Action = ''"), 1);
}

// DelPrdTrn empties the product master and leaves unit 99; DelCompleteData takes the units and the
// added accounts as well.
TEST_F(DeleteData, ProductsCompleteAndBarCodePasses) {
    ASSERT_TRUE(db::exec(db::cnMst, "Insert into PrdMst1 (PrdId1) values (1)"));
    ASSERT_TRUE(utilities::DelPrdTrn());
    EXPECT_EQ(count(db::cnMst, "PrdMst"), 0);
    EXPECT_EQ(count(db::cnMst, "PrdMst1"), 0);
    EXPECT_EQ(count(db::cnMst, "UnitMst", "UnitId = 99"), 1);

    ASSERT_TRUE(db::exec(db::cnMst, "Insert into PrdMst1 (PrdId1) values (1)"));
    // A masters table the company's file lacks is passed over.
    ASSERT_TRUE(db::exec(db::cnMst, "Drop table PrdDetFld"));
    ASSERT_TRUE(utilities::DelCompleteData());
    EXPECT_EQ(count(db::cnMst, "PrdMst1"), 1);
    EXPECT_EQ(count(db::cnMst, "UnitMst"), 0);
    EXPECT_EQ(count(db::cnMst, "ActMst", "ActId > 30"), 0);

    ASSERT_TRUE(db::exec(db::cnCD, "Insert into CDMst (CDId, NewId, RetlCode) values (1, ?, 'A')",
                         {newId}));
    // A row of another company in the same table: the bar code pass must leave it, so one of the
    // two remains.
    ASSERT_TRUE(db::exec(db::cnCD, "Insert into CDMst (CDId, NewId, RetlCode) values (2, ?, 'B')",
                         {newId + 1}));
    screen->optBarCode->click();
    boxes.answer(platform::vbYes);
    screen->cmdYes->click();
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(count(db::cnCD, "CDMst"), 1);
    EXPECT_EQ(lastLog(), "Delete Bar Code Information");
}

TEST_F(DeleteData, AFailingPassIsUndoneWholeAndTold) {
    // The trigger makes SQLite refuse to delete from SPDet, so the pass breaks off with the text
    // 'kept'.
    yearExec(
        "Create trigger NoDelete before delete on SPDet begin select raise(abort, 'kept'); "
        "end");
    screen->optActTrn->click();
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    screen->cmdYes->click();
    EXPECT_EQ(boxes.last().prompt,
              "(Deleting data) The data could not be deleted; nothing of this pass was deleted.");
    EXPECT_EQ(boxes.last().title, "Information message");
    QFile log(folder.file("orvane24.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    // The box speaks in general terms; the cause given by the database goes to the log file.
    EXPECT_TRUE(logged.contains("(Deleting data) ") && logged.contains(" kept "));
    EXPECT_EQ(count(db::cnYear, "SP"), 1);
    EXPECT_EQ(count(db::cnYear, "File1"), 1);
    // The masters file is checked beside the year file, since the pass deletes from both: the
    // account added in SetUp must still be there.
    EXPECT_EQ(count(db::cnMst, "ActMst", "ActId > 30"), 1);
    EXPECT_EQ(count(db::cnChg, "ActivityLog"), 0);
}

TEST_F(DeleteData, RefusedWhileAnotherProgramHoldsTheFolder) {
    ASSERT_TRUE(platform::files::HoldProgramLock());
    QLockFile other(folder.file("other.running.lock"));
    ASSERT_TRUE(other.tryLock(0));
    screen->optTrn->click();
    boxes.answer(platform::vbOK);
    screen->cmdYes->click();
    platform::files::ReleaseProgramLock();
    EXPECT_TRUE(boxes.last().prompt.startsWith("Someone else on network is working on same data."));
    EXPECT_EQ(count(db::cnYear, "SP"), 1);
}

// Adds helpers for passes limited to a period: doc makes a bill of 100 for the added account,
// runRange works the screen for May 2024, and stands tells whether a document is still there.
class DeleteRange : public DeleteData {
  protected:
    qint32 doc(qint16 docId, const QString& pref, int no, const QDate& date,
               const QString& code = QString()) {
        Doc d;
        d.docId = docId;
        d.docPref = pref;
        d.docNo = no;
        d.docDate = date;
        d.actId = party;
        d.lines = {{100, 1}};
        d.docAmt = 100;
        d.postings = {{"", party, 4, "1", 100}};
        const qint32 spId = addDoc(d);
        if (!code.isEmpty()) yearExec("Update SPDet set RetlCode = ? where SPId = ?", {code, spId});
        return spId;
    }
    // The option comes first, since it brings up the date and check boxes. All three boxes are set
    // on every call, so no tick is left from a call before. The answers have to be queued
    // beforehand.
    void runRange(bool sales, bool challans, bool purchases) {
        screen->optDelRange->click();
        screen->DTPFrDt->setDate(QDate(2024, 5, 1));
        screen->DTPToDt->setDate(QDate(2024, 5, 31));
        screen->chkSaleRng->setChecked(sales);
        screen->chkDCDel->setChecked(challans);
        screen->chkPurDel->setChecked(purchases);
        screen->cmdYes->click();
    }
    bool stands(qint32 spId) {
        return year("Select count(*) from SP where SPId = ?", {spId}).toInt() == 1;
    }
};

TEST_F(DeleteRange, DocumentsOfThePeriodGoWithEverythingTheyMadeAndTheCheckedOnesStay) {
    const qint32 dc = doc(10, "DC", 1, QDate(2024, 5, 2));
    const qint32 sb = doc(7, "SB", 3, QDate(2024, 5, 3));
    // DC1 is the challan SB3 was made from, so it stays, even though SB3 itself goes in the same
    // pass.
    yearExec("Update SP set DCGRN = ? where SPId = ?", {dc, sb});
    // The codes ab1 and ' AB1 ' count as the same, so the bill CB7 holds PB1 back, although CB7 is
    // of April and outside the period.
    const qint32 soldPurchase = doc(134, "PB", 1, QDate(2024, 5, 10), "ab1");
    doc(135, "CB", 7, QDate(2024, 4, 15), " AB1 ");
    // ZZ9 occurs again only on a document of kind 141, which does not hold PB2 back, so PB2 goes.
    const qint32 otherPurchase = doc(134, "PB", 2, QDate(2024, 5, 11), "ZZ9");
    doc(141, "CI", 4, QDate(2024, 4, 16), "zz9");
    const qint32 commission = doc(148, "SB", 9, QDate(2024, 5, 12));
    yearExec(
        "Insert into CommEnt (CommEntId, NewId, OldId, SpId, Commission) values (1, ?, ?, "
        "?, 5)",
        {newId, oldId, commission});
    // Read now, as the posting cannot be found through the bill once both are deleted.
    const qint32 file1 = file1Of(sb);
    yearExec("Insert into File3 (File3Id, File1Id, PersId) values (1, ?, 0)", {file1});
    yearExec("Insert into File4 (File4Id, File1Id) values (1, ?)", {file1});
    yearExec("Insert into SPTerm (SPTermId, SPId, TermId) values (1, ?, 1)", {sb});
    // This row and the AgA1 row below hold no SPId; they are tied to the bill by kind, prefix,
    // number and date, which must therefore equal those of SB3.
    yearExec(
        "Insert into Incen (IncenId, NewId, DocId, DocPref, DocNo, DocDate) values (1, ?, 7, "
        "'SB', 3, '2024-05-03')",
        {newId});
    yearExec(
        "Insert into AgA1 (AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, DocDate, "
        "ActId, ActEffect, DocAmt) values (1, ?, ?, 0, 7, 'SB', 3, '2024-05-03', ?, '1', 100)",
        {newId, oldId, party});
    // The AgA1 row names location 0, so the documents are put there too.
    yearExec("Update SP set LocId = 0");
    const int before = year("Select count(*) from SP").toInt();

    boxes.answer(platform::vbYes).answer(platform::vbYes);
    // After the two questions come four notices: three for documents that stay and the closing
    // one.
    for (int i = 0; i < 4; ++i) boxes.answer(platform::vbOK);
    runRange(true, true, true);
    ASSERT_EQ(boxes.boxes().size(), 6);
    EXPECT_EQ(boxes.boxes()[0].prompt,
              kSure + " Data of selected date range from 01-May-2024 to 31-May-2024?");
    EXPECT_EQ(boxes.boxes()[0].title, "Question");
    EXPECT_EQ(boxes.boxes()[1].prompt,
              kSure +
                  "Sales Invoice\rD.C. (Delivery challans)\rPurchase bills\r\rFrom date "
                  "01-May-2024 to 31-May-2024");
    EXPECT_EQ(boxes.boxes()[1].title, "Confirmation Question");
    EXPECT_EQ(boxes.boxes()[2].prompt,
              "Can't Delete DC 'DC1' Dated 02-05-2024. Sales bill 'SB3 "
              "Dated 03-05-2024' is prepared using this challan.");
    EXPECT_EQ(boxes.boxes()[3].prompt,
              "Cant't delete sales bill 'PB1' Dated 10-05-2024Can't "
              "Delete. Some Transactions are using this entry.");
    EXPECT_EQ(boxes.boxes()[3].title, "Message");
    EXPECT_EQ(boxes.boxes()[4].prompt,
              "Cant't delete sales bill 'SB9' Dated 12-05-2024. "
              "Commission is given for this Bill.");
    EXPECT_EQ(boxes.boxes()[4].title, "Deletion Message");
    EXPECT_EQ(boxes.last().prompt, "Data of selected date range has been deleted.");
    EXPECT_EQ(boxes.last().title, "Confirmation message");

    EXPECT_TRUE(stands(dc));
    EXPECT_TRUE(stands(soldPurchase));
    EXPECT_TRUE(stands(commission));
    EXPECT_FALSE(stands(sb));
    EXPECT_FALSE(stands(otherPurchase));
    // SB3, PB2 and the fixture's cash bill of 10-05-2024.
    EXPECT_EQ(year("Select count(*) from SP").toInt(), before - 3);
    for (const char* table : {"File3", "File4", "SPTerm", "Incen", "AgA1"})
        EXPECT_EQ(count(db::cnYear, table), 0) << table;
    EXPECT_EQ(year("Select count(*) from File1 where File1Id = ?", {file1}).toInt(), 0);
    EXPECT_EQ(year("Select count(*) from SPDet where SPId = ?", {sb}).toInt(), 0);
    EXPECT_EQ(year("Select count(*) from MdlsDefM where MdlFrTrnId = ?", {sb}).toInt(), 0);
    EXPECT_EQ(lastLog(),
              "Delete transactions of date range 01-May-2024 to 31-May-2024, D.C., "
              "Sales invoice, Purchase bill");
}

// In the first run nothing is ticked, so a notice ends it after the first Yes. In the second,
// sales is ticked and the second question gets a No. Each run leaves the documents alone and adds
// one log entry.
TEST_F(DeleteRange, AStoppedRangePassDeletesNothingAndIsStillLogged) {
    const int documents = count(db::cnYear, "SP");
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    runRange(false, false, false);
    EXPECT_EQ(boxes.last().prompt, "Please select any transaction option for to delete.");
    EXPECT_EQ(boxes.last().title, "Information message");
    EXPECT_EQ(count(db::cnChg, "ActivityLog"), 1);
    EXPECT_EQ(lastLog(), "Delete transactions of date range 01-May-2024 to 31-May-2024");

    boxes.answer(platform::vbYes).answer(platform::vbNo);
    runRange(true, false, false);
    EXPECT_EQ(boxes.last().title, "Confirmation Question");
    EXPECT_EQ(count(db::cnChg, "ActivityLog"), 2);
    EXPECT_EQ(lastLog(),
              "Delete transactions of date range 01-May-2024 to 31-May-2024, Sales invoice");
    EXPECT_EQ(count(db::cnYear, "SP"), documents);
}

TEST_F(DeleteRange, IncentivesOfThePeriod) {
    int id = 1;
    for (int kind : {135, 141, 10})
        for (const char* date : {"2024-05-01", "2024-06-01"})
            yearExec("Insert into Incen (IncenId, NewId, DocId, DocDate) values (?, ?, ?, ?)",
                     {id++, newId, kind, date});
    screen->optDelSMANIncen->click();
    screen->DTPFrDt->setDate(QDate(2024, 5, 1));
    screen->DTPToDt->setDate(QDate(2024, 5, 31));
    boxes.answer(platform::vbOK);
    screen->cmdYes->click();
    EXPECT_EQ(boxes.last().prompt, "Please select any transaction option for to delete.");
    // A stop for want of a tick is not logged here, unlike in the pass over documents.
    EXPECT_EQ(count(db::cnChg, "ActivityLog"), 0);

    screen->chkSaleRng->setChecked(true);
    boxes.answer(platform::vbYes);
    screen->cmdYes->click();
    EXPECT_EQ(boxes.last().prompt,
              "Are you sure you want to delete salesman incentive data of "
              "date range from 01-May-2024 to 31-May-2024?");
    // Of the rows dated 1 May, kinds 135 and 141 go (ids 1 and 3) and kind 10 stays; the three of
    // 1 June are outside the period. The inner order fixes the sequence in the joined text.
    EXPECT_EQ(year("Select group_concat(DocId || '@' || DocDate) from (Select * from Incen order "
                   "by IncenId)")
                  .toString(),
              "135@2024-06-01,141@2024-06-01,10@2024-05-01,10@2024-06-01");
    EXPECT_EQ(lastLog(), "Delete salesman incentives of date range from 01-05-2024 to 31-05-2024.");
}

}  // namespace

namespace {

TEST_F(DeleteRange, CashOnlyPassAsksForAVoucherMadeFromABill) {
    const qint32 bill = doc(135, "CB", 8, QDate(2024, 5, 20));
    yearExec("Update SP set Grp1Id = 2, AmtRct = 100 where SPId = ?", {bill});
    yearExec(
        "Insert into File1 (File1Id, NewId, OldId, DocId, DocPref, DocNo, DocDate, GrpId, "
        "ActId, ActEffect, DocAmt) values (500, ?, ?, '67', 'RV', 4, '2024-05-21', 2, 1, '1', "
        "100)",
        {newId, oldId});
    yearExec(
        "Insert into File2 (File2Id, File1Id, GrpId, ActId, ActEffect, Amt) values (500, 500, "
        "4, ?, '2', 100)",
        {party});
    // This row ties the voucher to the bill: MdlFrTrnId is the bill's SPId and EngnFrTrnId the
    // voucher's File1Id, 500.
    yearExec(
        "Insert into MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, EngnId, EngnFrTrnId) values "
        "(900, 2, ?, 1, 500)",
        {bill});
    utilities::CashKinds kinds;
    kinds.receipts = true;
    // No skips the voucher, yet the pass itself still counts as successful.
    boxes.answer(platform::vbNo);
    ASSERT_TRUE(utilities::DelCashTrn(kinds));
    EXPECT_EQ(boxes.last().prompt,
              "Receipt Voucher 'RV4' Dated 21-05-2024 is entered from Sales Bill 'CB 8' ; Deleting "
              "this will also change amount in Bill.\n Continue to delete this voucher? Press 'No' "
              "button to skip this voucher.");
    EXPECT_EQ(boxes.last().title, "Warning");
    EXPECT_EQ(count(db::cnYear, "File1", "File1Id = 500"), 1);

    // Yes removes the voucher's two rows and its link, and takes its 100 off the bill: AmtRct goes
    // from 100 to 0, and the bill stays.
    boxes.answer(platform::vbYes);
    ASSERT_TRUE(utilities::DelCashTrn(kinds));
    EXPECT_EQ(count(db::cnYear, "File1", "File1Id = 500"), 0);
    EXPECT_EQ(count(db::cnYear, "File2", "File1Id = 500"), 0);
    EXPECT_EQ(count(db::cnYear, "MdlsDefM", "MdlDefMId = 900"), 0);
    EXPECT_DOUBLE_EQ(year("Select AmtRct from SP where SPId = ?", {bill}).toDouble(), 0);
    EXPECT_TRUE(stands(bill));

    // Reset first, so that receipts is off again and sales runs alone. No answer is queued, as no
    // question is expected once the voucher is gone.
    kinds = {};
    kinds.sales = true;
    ASSERT_TRUE(utilities::DelCashTrn(kinds));
    EXPECT_FALSE(stands(bill));
}

}  // namespace
