// The save of a purchase-window document: the rows it writes whole, its
// numbering, cash and credit, stock or none, edits, the bill-wise record,
// extra fields, the take-over of a document in transit, and a failure that
// leaves nothing behind.

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/context.h"
#include "core/pending_writes.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "purchase/entry/purchase_delete.h"
#include "purchase/save/purchase_checks.h"
#include "purchase_save_fixture.h"
#include "support/box_recorder.h"

namespace {

using namespace purchase;
using namespace purchase_testing;
using testing_support::BoxRecorder;
using testing_support::Succeeded;
namespace db = platform::db;

// Holds the tests of the save against one measure they share, the balance of an accounting
// posting. The tests build a document and a header, pass them to the save, and then read the
// tables back through the ids the result carries. An edit is a second save given the ids and state
// of the first.
class PurchaseSave : public PurSaveTest {
  protected:
    void SetUp() override { openStyled(); }

    // Debits less credits of a posting: the header credits the party.
    double postingImbalance(qint32 file1Id) {
        // The party's side stands only in the File1 header, not among the lines summed below, so
        // the two must be equal for the posting to balance.
        const double header =
            yearValue("Select DocAmt from File1 where File1Id = ?", {file1Id}).toDouble();
        // ActEffect '1' adds and any other value subtracts. For a header of 440 the lines must
        // come to 440 net debit, and the method returns 440 - 440 = 0. Sum over no rows is NULL,
        // read as 0, so a header without lines shows as minus its amount.
        const double lines = yearValue(
                                 "Select Sum(case when ActEffect = '1' then Amt else -Amt "
                                 "end) from File2 where File1Id = ?",
                                 {file1Id})
                                 .toDouble();
        return lines - header;
    }
};

// Follows one credit purchase through the tables it touches: SP and SPDet, stock, posting, links
// and bill-wise record, then the code and rate tables of two other databases.
TEST_F(PurchaseSave, CreditPurchaseIsWrittenWhole) {
    const PurDocument doc = purchaseOf();
    const PurSaveResult saved = save(doc, creditHeader());
    // The later checks look rows up by the ids in the result, so a failed save ends the test here
    // with the database's own description.
    ASSERT_TRUE(saved.saved) << saved.failure.error().description.toStdString();
    EXPECT_EQ(saved.docNo, 1);
    // In SQL a NULL in a || chain makes the whole result NULL, so this one comparison also proves
    // that none of the eight columns was left empty. The supplier is expected twice, as Act1Id and
    // as CNTId.
    EXPECT_EQ(yearValue("Select DocId || '/' || Grp1Id || '/' || Act1Id || '/' || CNTId || '/' || "
                        "Grp2Id || '/' || Act2Id || '/' || UpStk || '/' || DCGRN from SP where "
                        "SPId = ?",
                        {saved.spId})
                  .toString(),
              QString("134/5/%1/%1/7/3/1/0").arg(supplier));
    // Lines with their codes and serials; stock moves quantity and free, not wastage.
    EXPECT_EQ(yearCount("Select count(*) from SPDet where SPId = ? and RetlCode <> '' and "
                        "PrdExt4 <> ''",
                        {saved.spId}),
              2);
    EXPECT_DOUBLE_EQ(
        yearValue("Select Qty from SF2 where SF1Id = ? and PrdId = ?", {saved.links.sf1Id, shirt})
            .toDouble(),
        4);
    EXPECT_EQ(yearValue("Select PartyId from SF1 where SF1Id = ?", {saved.links.sf1Id}).toInt(),
              supplier);
    // Posting balanced, both links, the supplier's bill-wise item of the net.
    EXPECT_NEAR(postingImbalance(saved.links.file1Id), 0, 0.001);
    // The link rows tie the purchase to what was made from it: linkAccId must lead to the posting
    // in File1, and linkStkId, checked next, to the stock entry in SF1.
    EXPECT_EQ(
        yearValue("Select EngnFrTrnId from MdlsDefM where MdlDefMId = ?", {saved.links.linkAccId})
            .toInt(),
        saved.links.file1Id);
    EXPECT_EQ(
        yearValue("Select EngnFrTrnId from MdlsDefM where MdlDefMId = ?", {saved.links.linkStkId})
            .toInt(),
        saved.links.sf1Id);
    EXPECT_EQ(billWiseShown, 1);
    EXPECT_DOUBLE_EQ(
        yearValue("Select DocAmt from AgA1 where ActId = ? and ActEffect = '2'", {supplier})
            .toDouble(),
        440);
    // After the commit: the codes and the supplier's purchase rates.
    const QString code =
        yearValue("Select RetlCode from SPDet where SPId = ? and PrdId = ?", {saved.spId, shirt})
            .toString();
    // The code is read back from the saved line first, because the save gives it out. CDMst lies
    // in another database and must hold it once, for the same product.
    EXPECT_EQ(
        count("cnCD", "Select count(*) from CDMst where RetlCode = ? and PrdId = ?", {code, shirt}),
        1);
    EXPECT_DOUBLE_EQ(value("cnMst",
                           "Select PurRate from PrtyWRate where RateType = '2' and ActId = ? "
                           "and PrdId = ?",
                           {supplier, shirt})
                         .toDouble(),
                     80);
}

// A typed number already in use does not refuse the save; the document takes the next number of
// its own prefix, and the result reports the number really written.
TEST_F(PurchaseSave, TakenNumberSavesUnderTheNextOfItsSeries) {
    // "p " counts as the same series as "P", letter case and trailing blank aside, so 5 is taken.
    // "Q" is another series, so its 9 is left out: the next number is 6, not 10.
    addDocument(134, "p ", 5, supplier);
    addDocument(134, "Q", 9, supplier);
    const PurSaveResult saved = save(purchaseOf(134, "P"), creditHeader("5"));
    ASSERT_TRUE(saved.saved);
    EXPECT_EQ(saved.docNo, 6);
    EXPECT_EQ(yearValue("Select DocNo from SP where SPId = ?", {saved.spId}).toInt(), 6);
}

// Paid in cash, the purchase is posted to the cash account, while the supplier is still remembered
// in CNTId. Nothing is owed to him, so the bill-wise step is not run and AgA1 stays empty.
TEST_F(PurchaseSave, CashPurchaseOnTheCashAccountWithoutBillWise) {
    PurSaveHeader head = creditHeader();
    head.payment = PurSaveHeader::Cash;
    const PurSaveResult saved = save(purchaseOf(), head);
    ASSERT_TRUE(saved.saved);
    EXPECT_EQ(yearValue("Select Grp1Id || '/' || Act1Id || '/' || CNTId from SP where SPId = ?",
                        {saved.spId})
                  .toString(),
              QString("2/1/%1").arg(supplier));
    // The stock entry follows the account posted to, so it names account 1 here, where the credit
    // purchase names the supplier.
    EXPECT_EQ(yearValue("Select PartyId from SF1 where SF1Id = ?", {saved.links.sf1Id}).toInt(), 1);
    EXPECT_EQ(billWiseShown, 0);
    EXPECT_EQ(yearCount("Select count(*) from AgA1"), 0);
}

// Saves a transfer twice: first with stock, then as an edit that turns stock off, which must take
// back the stock rows the first save wrote.
TEST_F(PurchaseSave, TransferWithoutPartyAndDontUpdateStockOnAnEdit) {
    PurDocument doc = purchaseOf(197, "T");
    PurSaveHeader head = creditHeader();
    // With no party, Act1Id is saved as 0 and CNTId takes cntId, giving "0/9"; there is no one to
    // post to, so File1 gets no row.
    head.partyId = 0;
    head.cntId = 9;
    const PurSaveResult first = save(doc, head);
    ASSERT_TRUE(first.saved);
    EXPECT_EQ(
        yearValue("Select Act1Id || '/' || CNTId from SP where SPId = ?", {first.spId}).toString(),
        "0/9");
    EXPECT_EQ(yearCount("Select count(*) from SF2 where SF1Id = ?", {first.links.sf1Id}), 2);
    EXPECT_EQ(yearCount("Select count(*) from File1"), 0);

    // The edit needs the ids of the rows already saved, so they are brought into the document
    // before it is saved again.
    takeSavedIds(doc, first.spId);
    head.noStock = true;
    const PurSaveResult second = save(doc, head, editOf(first));
    ASSERT_TRUE(second.saved);
    EXPECT_EQ(yearCount("Select count(*) from SF1"), 0);
    EXPECT_EQ(yearCount("Select count(*) from SF2"), 0);
    EXPECT_EQ(yearValue("Select UpStk from SP where SPId = ?", {first.spId}).toString(), "2");
    // The stock link is emptied rather than deleted: its EngnFrTrnId falls to 0, so it points at
    // no removed stock entry, and the row keeps its id for later edits.
    EXPECT_EQ(
        yearValue("Select EngnFrTrnId from MdlsDefM where MdlDefMId = ?", {second.links.linkStkId})
            .toInt(),
        0);
    EXPECT_EQ(second.links.linkStkId, first.links.linkStkId);
}

// Saves two lines, then edits the purchase down to the first. The kept line must hold its id and
// code, and the rows made for the removed one must go.
TEST_F(PurchaseSave, EditKeepsLinesAndCodesAndDropsARemovedLine) {
    PurDocument doc = purchaseOf();
    const PurSaveResult first = save(doc, creditHeader());
    ASSERT_TRUE(first.saved);
    takeSavedIds(doc, first.spId);
    const QString shirtCode = doc.line(1).cell(kCode);
    // The id is taken while the line is still in the document; the edited copy built below no
    // longer has it.
    const qint32 soapLine = doc.line(2).cell(kDetId).toInt();
    PurDocument edited;
    edited.header = doc.header;
    // The copied line brings its saved id and code along, which is how the save can tell it from a
    // new line.
    edited.line(1) = doc.line(1);
    edited.AddEntryLine();
    total(edited);
    PurSaveState state = editOf(first);
    // A removed line is handed over by its id in delDetIds, besides being absent from the
    // document.
    state.delDetIds << soapLine;
    const PurSaveResult second = save(edited, creditHeader(), state);
    ASSERT_TRUE(second.saved);
    EXPECT_EQ(yearCount("Select count(*) from SPDet where SPId = ?", {first.spId}), 1);
    EXPECT_EQ(yearValue("Select RetlCode from SPDet where SPDetId = ?", {doc.line(1).cell(kDetId)})
                  .toString(),
              shirtCode);
    // One stock row means that the removed line's movement is gone and that the kept line's was
    // not added a second time.
    EXPECT_EQ(yearCount("Select count(*) from SF2"), 1);
    // The two link rows, one for the posting and one for stock, are used again by the edit, so
    // their number stays at 2.
    EXPECT_EQ(yearCount("Select count(*) from MdlsDefM"), 2);
    EXPECT_EQ(count("cnCD", "Select count(*) from CDMst where RetlCode = ?", {shirtCode}), 1);
    EXPECT_NEAR(postingImbalance(second.links.file1Id), 0, 0.001);
}

// The bill-wise record belongs to a party, so an edit that changes the party must remove the old
// party's record as well as write the new one's; otherwise both would show the same bill.
TEST_F(PurchaseSave, EditWithAnotherPartyRemovesTheFirstPartysRecords) {
    PurDocument doc = purchaseOf();
    const PurSaveResult first = save(doc, creditHeader());
    ASSERT_TRUE(first.saved);
    takeSavedIds(doc, first.spId);
    PurSaveHeader head = creditHeader();
    head.partyId = addParty("Jain Traders");
    const PurSaveResult second = save(doc, head, editOf(first));
    ASSERT_TRUE(second.saved);
    EXPECT_EQ(yearCount("Select count(*) from AgA1 where ActId = ?", {supplier}), 0);
    EXPECT_EQ(yearCount("Select count(*) from AgA1 where ActId = ?", {head.partyId}), 1);
}

// An edit whose SP row is gone must be given up, not written as a new purchase. The result tells
// this apart from a database failure through deletedElsewhere, from which ReportSaveFailure
// chooses its message.
TEST_F(PurchaseSave, EditedDocumentDeletedElsewhereIsNotWritten) {
    PurSaveState state;
    state.newDoc = false;
    // No purchase was saved in this test, so 77 names no row.
    state.trnId = 77;
    const PurSaveResult saved = save(purchaseOf(), creditHeader(), state);
    EXPECT_FALSE(saved.saved);
    EXPECT_TRUE(saved.deletedElsewhere);
    EXPECT_EQ(yearCount("Select count(*) from SP"), 0);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    ReportSaveFailure(saved);
    EXPECT_EQ(boxes.last().prompt, "Can't save. Somebody else has deleted this record.");
}

// Makes the bill-wise step fail, when other rows of the purchase may already be written, to prove
// that the year file is rolled back as a whole.
TEST_F(PurchaseSave, FailureLeavesNothingInAnyDatabase) {
    const auto failing = [](const account_masters::BillWiseStep&) {
        platform::db::DbError e;
        e.number = 19;
        e.description = QStringLiteral("constraint failed");
        return platform::db::Result(e);
    };
    // SavePurDoc is called directly so that the failing step can be passed in.
    const PurSaveResult saved = SavePurDoc(purchaseOf(), creditHeader(), {}, failing);
    EXPECT_FALSE(saved.saved);
    EXPECT_EQ(saved.stage, PurSaveStage::BillWise);
    for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM"})
        EXPECT_EQ(yearCount(QString("Select count(*) from %1").arg(table)), 0) << table;
    // Codes and rates lie in other databases, which the rollback of the year file would not reach;
    // they stay empty because they are written only after its commit.
    EXPECT_EQ(count("cnCD", "Select count(*) from CDMst"), 0);
    EXPECT_EQ(count("cnMst", "Select count(*) from PrtyWRate"), 0);
    EXPECT_EQ(count("cnMst", "Select count(*) from PrdSource"), 0);
}

// Another connection holds the year file, so the save fails with busy set and the user is asked to
// try later. The same document must save once the lock is gone.
TEST_F(PurchaseSave, YearHeldByAnotherStationKeepsThePurchaseForLater) {
    // A wait of 50 milliseconds makes the save give up soon instead of holding up the test.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear, "PRAGMA busy_timeout = 50")));
    db::PrivateConnection other(db::filePath(db::cnYear));
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without needing to write anything.
    ASSERT_TRUE(Succeeded(db::exec(other.name(), "BEGIN IMMEDIATE")));
    const PurDocument doc = purchaseOf();
    const PurSaveResult saved = save(doc, creditHeader());
    EXPECT_FALSE(saved.saved);
    EXPECT_TRUE(saved.failure.error().busy);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    ReportSaveFailure(saved);
    EXPECT_TRUE(boxes.last().prompt.startsWith(
        "1. Someone else on network is working on same bill. Please save this bill after some "
        "time. "));
    EXPECT_EQ(boxes.last().title, "Help message - Save bill after some time");
    ASSERT_TRUE(Succeeded(db::exec(other.name(), "ROLLBACK")));
    EXPECT_TRUE(save(doc, creditHeader()).saved);
}

// Locks only the code database. The purchase itself commits and counts as saved; the codes that
// could not follow are kept in PendWrite, and the next save writes them.
TEST_F(PurchaseSave, CodesThatCouldNotBeWrittenAreWrittenByTheNextSave) {
    ASSERT_TRUE(Succeeded(db::exec(db::cnCD, "PRAGMA busy_timeout = 50")));
    db::PrivateConnection other(db::filePath(db::cnCD));
    ASSERT_TRUE(Succeeded(db::exec(other.name(), "BEGIN IMMEDIATE")));
    PurDocument doc = purchaseOf();
    BoxRecorder boxes;
    // The answer is given before the save, since here the box opens during the save itself.
    boxes.answer(platform::vbOK);
    const PurSaveResult first = save(doc, creditHeader());
    ASSERT_TRUE(first.saved);
    // saved and laterFailure are separate: the first tells of the purchase, the second of what is
    // written after its commit. A caller that reads only saved misses the waiting codes.
    EXPECT_FALSE(first.laterFailure.ok());
    EXPECT_TRUE(boxes.last().prompt.startsWith("Saving bar code: "));
    EXPECT_EQ(count("cnCD", "Select count(*) from CDMst"), 0);
    // The codes wait in the year file; the rate rows, another file, went.
    EXPECT_EQ(yearCount("Select count(*) from PendWrite where CnName = 'cnCD'"), 1);
    // One row in all, the cnCD one just counted, shows that the rates did not have to wait.
    EXPECT_EQ(yearCount("Select count(*) from PendWrite"), 1);
    ASSERT_TRUE(Succeeded(db::exec(other.name(), "ROLLBACK")));
    takeSavedIds(doc, first.spId);
    const PurSaveResult again = save(doc, creditHeader(), editOf(first));
    ASSERT_TRUE(again.saved);
    EXPECT_TRUE(again.laterFailure.ok());
    // Both lines' codes arrive, once for each line, although the first save had queued them and
    // the second saved the same lines again.
    EXPECT_EQ(count("cnCD", "Select count(*) from CDMst where DocNo = 1"), 2);
    EXPECT_EQ(yearCount("Select count(*) from PendWrite"), 0);
}

// Codes still waiting when their purchase is deleted are never written.
TEST_F(PurchaseSave, ADeletedPurchaseLeavesNoCodesWaiting) {
    ASSERT_TRUE(Succeeded(db::exec(db::cnCD, "PRAGMA busy_timeout = 50")));
    // Held by pointer so that the connection can be dropped in mid-test.
    auto other = std::make_unique<db::PrivateConnection>(db::filePath(db::cnCD));
    ASSERT_TRUE(Succeeded(db::exec(other->name(), "BEGIN IMMEDIATE")));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    const PurSaveResult saved = save(purchaseOf(), creditHeader());
    ASSERT_TRUE(saved.saved);
    ASSERT_FALSE(saved.laterFailure.ok());
    // Dropping the connection gives up its lock. Were it still held, the codes would be missing at
    // the end whether or not the deletion had cleared them.
    other.reset();
    DocLinks links = saved.links;
    // The links of the save name the posting and stock rows; the purchase's own id is added for
    // the deletion.
    links.trnId = saved.spId;
    ASSERT_TRUE(Succeeded(DeletePurchaseDoc(1, links)));
    // Gives any write still waiting its chance, so that the empty CDMst below proves the deletion
    // took the codes out of the queue.
    core::pending::FinishLeftOver();
    EXPECT_EQ(yearCount("Select count(*) from PendWrite"), 0);
    EXPECT_EQ(count("cnCD", "Select count(*) from CDMst"), 0);
}

// Extra fields are typed into the work database and copied to the year file by the save. Rows
// there are told apart by TempLanId, so that one station's save does not take another's.
TEST_F(PurchaseSave, ExtraFieldsOfTheLinesComeFromTheScratchRows) {
    const qint16 lane = 7;
    // The two rows differ in TempLanId, 7 and 8, and only the first belongs to this save. The
    // doubled quote is SQL's way of writing O'Neil, whose apostrophe must survive the copy.
    ASSERT_TRUE(Succeeded(
        db::exec(db::cnWork,
                 "Insert into SPDetExt (SPDetExtId, SPId, SPDetId, SPDetFldDocType, SPDetFldId, "
                 "SPDetFldName, SPDetFldVal, TempId, TempLanId) values (1, 0, 2, '1', 4, 'Size', "
                 "'O''Neil 42', 1, ?), (2, 0, 2, '1', 5, 'Colour', 'Red', 1, 8)",
                 {lane})));
    PurSaveState state;
    state.tempLanId = lane;
    const PurSaveResult saved = save(purchaseOf(), creditHeader(), state);
    ASSERT_TRUE(saved.saved);
    // The copied row gets the new purchase's SPId in place of 0, and its TempId goes from 1 to 0.
    EXPECT_EQ(yearValue("Select SPId || '/' || SPDetId || '/' || SPDetFldName || '/' || "
                        "SPDetFldVal || '/' || TempId from SPDetExt")
                  .toString(),
              QString("%1/2/Size/O'Neil 42/0").arg(saved.spId));
    EXPECT_EQ(yearCount("Select count(*) from SPDetExt"), 1);
}

// Taking over a document in transit turns its own SP row into the transfer-in, with no second
// document made: DocId goes from 230 to 197 and the row gets a prefix and number, while its id
// stays.
TEST_F(PurchaseSave, DocumentInTransitIsRewrittenAsTransferIn) {
    const qint32 transit = addDocument(230, "", 0, 0);
    ASSERT_TRUE(
        Succeeded(db::exec(db::cnYear, "Update SP set SPIdOL = 55 where SPId = ?", {transit})));
    const qint32 line1 = addLine(transit, shirt, 80, 120, "");
    const qint32 line2 = addLine(transit, soap, 20, 25, "");
    // Number 3 of series T is taken, so the 3 typed in the header below becomes 4.
    addDocument(197, "T", 3, 0);
    PurDocument doc = purchaseOf(197, "T");
    // With the ids of the transit lines set, the save writes over those rows; the check by id
    // further down would fail if they were replaced by new ones.
    doc.line(1).set(kDetId, QString::number(line1));
    doc.line(2).set(kDetId, QString::number(line2));
    PurSaveHeader head = creditHeader("3");
    head.partyId = 0;
    PurSaveState state;
    state.transit = true;
    state.trnId = transit;
    state.spIdOL = 55;
    const PurSaveResult saved = save(doc, head, state);
    ASSERT_TRUE(saved.saved);
    EXPECT_EQ(saved.spId, transit);
    EXPECT_EQ(yearValue("Select DocId || '/' || DocPref || '/' || DocNo || '/' || SPIdOL from SP "
                        "where SPId = ?",
                        {transit})
                  .toString(),
              "197/T/4/55");
    EXPECT_EQ(yearCount("Select count(*) from SPDet where SPId = ? and SPDetId in (?, ?)",
                        {transit, line1, line2}),
              2);
    EXPECT_EQ(yearCount("Select count(*) from SF2 where SF1Id = ?", {saved.links.sf1Id}), 2);
}

// ---- The checks ---------------------------------------------------------------------

TEST_F(PurchaseSave, ChecksTellTheFirstFailureOnly) {
    const qint32 order = addDocument(143, "PO", 12, addParty("Other Supplier"));
    struct Case {
        const char* what;
        // Gets the document and the header, as a check may depend on either; a case changes the
        // one it needs.
        std::function<void(PurDocument&, PurSaveHeader&)> change;
        QString message;
        QString title;
    };
    const QList<Case> cases{
        {"no party", [](PurDocument&, PurSaveHeader& h) { h.partyId = 0; },
         "Please select the party.", "Validation message"},
        {"order of another party", [&](PurDocument&, PurSaveHeader& h) { h.orderSpId = order; },
         "Selected party not matches with Party of the Purchase Order.", "Message"},
        {"no number", [](PurDocument&, PurSaveHeader& h) { h.docNoText.clear(); },
         "Please enter the document number.", "Validation message"},
        {"amount zero", [](PurDocument& d, PurSaveHeader&) { d.line(2).set(kAmount, "0.00"); },
         "Amount can not be zero.", "Validation Message"},
        {"due before date", [](PurDocument&, PurSaveHeader& h) { h.dueDate = QDate(2024, 5, 31); },
         "The due date should be greather than or equal to document date", "Validation message"},
        {"duplicate code",
         [](PurDocument& d, PurSaveHeader&) {
             d.line(1).set(kCode, "AB1");
             d.line(2).set(kCode, "AB1");
         },
         "The code AB1 is already existing for product SOAP. Duplicate code is not allowed in "
         "one entry.",
         "Inforamtion Message"},
    };
    for (const Case& c : cases) {
        // Built afresh for each case, so that one case's change does not reach the next.
        PurDocument doc = purchaseOf();
        PurSaveHeader head = creditHeader();
        c.change(doc, head);
        const PurRefusal refusal = ValidatePurDoc(doc, head, 0);
        EXPECT_EQ(refusal.message, c.message) << c.what;
        EXPECT_EQ(refusal.title, c.title) << c.what;
    }
    PurDocument out = purchaseOf(196, "O");
    PurSaveHeader head = creditHeader();
    // The destination is asked for only when the last argument is not 0: with 1 and no toLocId the
    // transfer-out is refused, with 0 it passes, and with 1 and toLocId 2 it passes again.
    EXPECT_EQ(ValidatePurDoc(out, head, 1).message, "Please select the destination location.");
    EXPECT_FALSE(ValidatePurDoc(out, head, 0).refused());
    head.toLocId = 2;
    EXPECT_FALSE(ValidatePurDoc(out, head, 1).refused());
}

}  // namespace
