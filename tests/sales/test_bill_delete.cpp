// Deleting a saved counter bill from the window: the password, the
// commission check, the question, and every row saved with the bill and its
// return removed in one transaction.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "core/pending_writes.h"
#include "login/edit_delete_password.h"
#include "login/frmEdtDelPass.h"
#include "platform/msgbox.h"
#include "print_fixture.h"

namespace {

namespace db = platform::db;
using counter_testing::CounterPrintTest;
using sales::counter::FrmSalCounterTP;

// The tables a saved bill writes to, with the condition that finds the rows
// of the documents of the test.
const QStringList kTables = {"SP",  "SPDet", "SpDetQty", "PrdEntDet", "SF1",
                             "SF2", "File1", "File2",    "MdlsDefM",  "Incen"};

// Writes saved bills straight into the tables of the year database, opens the counter window on
// one of them, clicks CmdDelete and compares the rows that are left. The password prompt is
// answered by a responder set in SetUp; the boxes after it take the answers a test has queued, so
// these must be queued before the click. counts() gives one figure per table in the order of
// kTables, and the tests of a stopped delete compare that list before and after. The log row of a
// delete is looked for in another database, cnChg.
class BillDelete : public CounterPrintTest {
  protected:
    // The responder reads the password at the moment the prompt opens, so a test can change it
    // between two clicks.
    void SetUp() override {
        CounterPrintTest::SetUp();
        login::frmEdtDelPass::setResponder([this](login::frmEdtDelPass& prompt) {
            prompt.txtPassword->setText(password);
            prompt.cmdOK->click();
        });
        addProduct(501, "Soap");
    }
    // The responder holds a pointer to this fixture, which is gone after the test, so it must be
    // taken away here.
    void TearDown() override {
        login::frmEdtDelPass::setResponder({});
        CounterPrintTest::TearDown();
    }

    // A failed ASSERT leaves only this function: the test is marked as failed, but the caller goes
    // on with its next statement.
    void exec(const QString& sql, const QVariantList& values) {
        ASSERT_TRUE(db::exec(db::cnYear, sql, values)) << sql.toStdString();
    }
    // A document as a save leaves it: header, line, pack row, batch row,
    // stock movement, posting and their two link rows; `id` numbers them all.
    qint32 writeDocument(qint16 docId, qint64 docNo, qint32 actId, int id) {
        const qint32 spId = addBill(docId, "A", docNo, QDate(2024, 6, 15), 100);
        exec("UPDATE SP SET Act1Id = ? WHERE SPId = ?", {actId, spId});
        addLine(spId, 1, 501, 4, 25);
        exec("INSERT INTO SpDetQty (SPDetQtyId, SPId) VALUES (?, ?)", {id, spId});
        exec("INSERT INTO PrdEntDet (PrdEntDetId, SPId) VALUES (?, ?)", {id, spId});
        exec("INSERT INTO SF1 (SF1Id, DocId) VALUES (?, ?)", {id, docId});
        exec("INSERT INTO SF2 (SF2Id, SF1Id) VALUES (?, ?)", {id, id});
        exec("INSERT INTO File1 (File1Id, DocId) VALUES (?, ?)", {id, docId});
        exec("INSERT INTO File2 (File2Id, File1Id) VALUES (?, ?)", {id, id});
        // The ids of the two link rows are built from id, 11 and 12 for document 1, 31 and 32 for
        // document 3, so the documents of one test don't collide.
        exec(
            "INSERT INTO MdlsDefM (MdlDefMId, MdlId, EngnId, MdlFrTrnId, EngnFrTrnId) VALUES "
            "(?, 2, 1, ?, ?), (?, 2, 2, ?, ?)",
            {id * 10 + 1, spId, id, id * 10 + 2, spId, id});
        return spId;
    }
    // A cash bill with a linked return, incentive rows of two dates and rows
    // of another bill that must stay.
    qint32 writeBillWithReturn(qint16 docId = 135, qint32 actId = 1) {
        // The order of writing matters: the tests expect the return at bill + 1 and the other bill
        // at bill + 2.
        const qint32 bill = writeDocument(docId, 7, actId, 1);
        const qint32 ret = writeDocument(142, 3, actId, 2);
        exec("UPDATE SP SET LinkId = ?, ReturnAmt = 40 WHERE SPId = ?", {ret, bill});
        exec("UPDATE SP SET LinkId = ? WHERE SPId = ?", {bill, ret});
        // Both rows belong to bill A 7, but only the first has its date. A delete that also
        // matched the date would leave row 2 behind.
        exec(
            "INSERT INTO Incen (IncenId, NewId, DocId, DocPref, DocNo, DocDate) VALUES "
            "(1, ?, ?, 'A', 7, '2024-06-15'), (2, ?, ?, 'A', 7, '2024-06-01')",
            {newId, docId, newId, docId});
        writeDocument(docId, 8, actId, 3);
        exec(
            "INSERT INTO Incen (IncenId, NewId, DocId, DocPref, DocNo, DocDate) VALUES "
            "(3, ?, ?, 'A', 8, '2024-06-15')",
            {newId, docId});
        return bill;
    }
    QList<int> counts() {
        QList<int> rows;
        for (const QString& table : kTables) rows << count(db::cnYear, table);
        return rows;
    }
    FrmSalCounterTP& show(qint32 spId, int intDecide = 1) {
        FrmSalCounterTP& w = open(intDecide);
        w.DispDoc(spId);
        return w;
    }

    QString password;
};

TEST_F(BillDelete, TheBillItsReturnAndEverythingSavedWithThemGoInOneStep) {
    const qint32 bill = writeBillWithReturn();
    FrmSalCounterTP& w = show(bill);
    // The window has to know the return before the delete: its SPId follows the bill's, and its
    // File1Id is 2 because it was written with id 2.
    EXPECT_EQ(w.intLinkId, bill + 1);
    EXPECT_EQ(w.lngFile1IdT, 2);
    boxes.answer(platform::vbYes);
    w.CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the bill?");
    // Only the other bill's rows are left: one of each, and its incentive.
    EXPECT_EQ(counts(), QList<int>({1, 1, 1, 1, 1, 1, 1, 1, 2, 1}));
    EXPECT_EQ(count(db::cnYear, "PrdEntDet", "SPId = 3"), 1);
    EXPECT_EQ(count(db::cnYear, "SP", "DocNo = 8"), 1);
    EXPECT_EQ(count(db::cnYear, "Incen", "DocNo = 8"), 1);
    EXPECT_EQ(
        scalar(db::cnChg, "SELECT Action || ' ' || DocPref || DocNo FROM ActivityLog").toString(),
        "Deleted A7");
    // The window is back to a new bill and no longer holds the id of the deleted one.
    EXPECT_TRUE(w.blnNew);
    EXPECT_EQ(w.lngTrnId, 0);
}

TEST_F(BillDelete, WritesTheBillStillOwedOtherFilesGoWithIt) {
    const qint32 bill = writeBillWithReturn();
    // As a program killed after the bill's commit leaves them.
    exec(
        "INSERT INTO PendWrite (PendWriteId, DocKey, CnName, Steps) VALUES (1, ?, 'cnCnt', '[]'),"
        " (2, ?, 'cnCnt', '[]')",
        {core::pending::DocKey(bill), core::pending::DocKey(bill + 2)});
    FrmSalCounterTP& w = show(bill);
    boxes.answer(platform::vbYes);
    w.CmdDelete->click();
    // The second row carries the key of the other bill, so a total of 1 shows that it was left
    // alone.
    EXPECT_EQ(count(db::cnYear, "PendWrite", "DocKey = '" + core::pending::DocKey(bill) + "'"), 0);
    EXPECT_EQ(count(db::cnYear, "PendWrite"), 1);
}

TEST_F(BillDelete, AFailureInTheMiddleLeavesEveryTableAsItWas) {
    const qint32 bill = writeBillWithReturn();
    FrmSalCounterTP& w = show(bill);
    const QList<int> before = counts();
    // The incentive rows come after the bill's own rows are gone.
    exec("ALTER TABLE Incen RENAME TO IncenGone", {});
    // Yes is for the question, OK for the error box that the failed step brings up.
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    w.CmdDelete->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("Deleting ")) << boxes.last().prompt.toStdString();
    // The table gets its name back first, because counts() reads Incen too.
    exec("ALTER TABLE IncenGone RENAME TO Incen", {});
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(count(db::cnChg, "ActivityLog"), 0);
}

TEST_F(BillDelete, CommissionGivenStopsTheDeleteAfterThePassword) {
    const qint32 bill = writeBillWithReturn();
    exec("INSERT INTO CommEnt (CommEntId, SpId) VALUES (5, ?)", {bill});
    FrmSalCounterTP& w = show(bill);
    const QList<int> before = counts();
    // Only OK is queued: the refusal is the one box, and the question is not reached.
    boxes.answer(platform::vbOK);
    w.CmdDelete->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Cant't delete. Commission is given for this Bill.");
    EXPECT_EQ(boxes.last().title, "Deletion Message");
    EXPECT_EQ(counts(), before);
}

TEST_F(BillDelete, AWrongPasswordOrANoDeletesNothing) {
    bool passwordSet = false;
    ASSERT_TRUE(login::SetEditDeletePassword(newId, "right", &passwordSet));
    const qint32 bill = writeBillWithReturn();
    FrmSalCounterTP& w = show(bill);
    const QList<int> before = counts();
    // Two stops in turn: the wrong password ends in a message, then the right one leads to the
    // question, which gets No.
    password = "wrong";
    boxes.answer(platform::vbOK);
    w.CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Sorry your passward for Edit / Delete is not correct!");
    password = "right";
    boxes.answer(platform::vbNo);
    w.CmdDelete->click();
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(w.lngTrnId, bill);
}

TEST_F(BillDelete, OnlyACreditPartysBillWiseRecordsAreRemoved) {
    ASSERT_TRUE(db::exec(db::cnMst,
                         "INSERT INTO ActMst (ActId, NewId, OldId, ActName, ActGrpId) VALUES "
                         "(40, 1, 1, 'Mehta', 4)"));
    const struct {
        int intDecide;
        qint16 docId;
        qint32 actId;
        int left;
    } cases[] = {{10, 141, 40, 0}, {1, 135, 1, 1}};
    for (const auto& c : cases) {
        // Both rounds insert AgA1Id 1, so a row left by the first must not stand in the way of the
        // second.
        db::exec(db::cnYear, "DELETE FROM AgA1");
        const qint32 bill = writeDocument(c.docId, 7, c.actId, 1);
        exec(
            "INSERT INTO AgA1 (AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, ActId, "
            "ActEffect, DocAmt) VALUES (1, ?, ?, 0, ?, 'A', 7, ?, '1', 100)",
            {newId, oldId, c.docId, c.actId});
        FrmSalCounterTP& w = show(bill, c.intDecide);
        boxes.answer(platform::vbYes);
        w.CmdDelete->click();
        // The bill itself goes in both rounds. The AgA1 row goes only with document 141 of party
        // 40; the one of cash bill 135 stays.
        EXPECT_EQ(count(db::cnYear, "SP"), 0) << c.docId;
        EXPECT_EQ(count(db::cnYear, "AgA1"), c.left) << c.docId;
    }
}

}  // namespace
