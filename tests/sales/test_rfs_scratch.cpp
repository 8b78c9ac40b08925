// OK on the return window: the goods entered are kept as the bill's scratch
// return (SPT, SPDetT), whole or not at all, and handed back to the bill.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/ui/flexgrid.h"
#include "rfs_fixture.h"
#include "sales/return_lines.h"
#include "sales/returns/return_scratch.h"
#include "support/db_assert.h"

namespace {

using namespace rfs_testing;
using namespace sales::returns;
using testing_support::Succeeded;

// The window's OK is driven from opening to the bill's fields, and the scratch writer is also
// called directly for column forms, ids and party accounts. Results are read back from the work
// database rather than from the window, so a test sees what was really stored. The window tests
// also check what the bill received, because the tables and the bill must change together or stay
// as they were.
class ScratchSave : public RfsTest {
  protected:
    int rows(const char* sql, const QVariantList& values = {}) {
        return scalar(db::cnWork, sql, values).toInt();
    }
    // The columns text is pasted into the SELECT, so it may be an expression joining several
    // columns. Only the id is bound.
    QString head(const char* columns, qint32 spId) {
        return scalar(db::cnWork, QStringLiteral("SELECT %1 FROM SPT WHERE SPId = ?").arg(columns),
                      {spId})
            .toString();
    }
    // Only the product, tax rate and salesman vary; quantity 1, rate 100.00 and tax type 2 are
    // fixed.
    sales::BillLine line(qint32 prdId, const QString& taxRate, const QString& salesman) {
        sales::BillLine l;
        l.set(sales::colSrNo, "1");
        l.set(sales::colPrdId, QString::number(prdId));
        l.set(sales::colQty, "1");
        l.set(sales::colRate, "100.00");
        l.set(sales::colTaxRate, taxRate);
        l.set(sales::colTaxType, "2");
        l.set(sales::colSManId, salesman);
        return l;
    }
};

TEST_F(ScratchSave, FirstOkAddsTheHeaderAndHandsItBack) {
    FrmRFS& w = open(newBill());
    w.optCash->setChecked(true);
    // CmdCancel is the button captioned OK on this window.
    w.CmdCancel->click();
    ASSERT_EQ(boxes.boxes().size(), 0);
    // Cash payment gives group 2 and account 1, and a first save sets UpInd to 1. A return without
    // lines still gets its header.
    EXPECT_EQ(head("SPId || '/' || UpInd || '/' || Grp1Id || '/' || Act1Id || '/' || DocId", 1),
              "1/1/2/1/142");
    EXPECT_EQ(rows("SELECT count(*) FROM SPDetT"), 0);
    EXPECT_EQ(bill.lngRFSId, 1);
    EXPECT_TRUE(bill.IsVisitedChild);
    EXPECT_EQ(bill.labReturn, w.lblRoundNet->text());
    EXPECT_TRUE(w.flgSave);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ScratchSave, ReopenedWithALineRemovedRewritesTheSameReturn) {
    const qint32 rfsId = addScratch({{1, 50}, {2, 30}});
    FrmRFS& w = open(newBill(rfsId));
    // Row 1, the line of 1 at 50, is deleted, which leaves 2 at 30 as the only line to be written.
    w.DelGridRow(1, w.Fg->Rows() - 1, rcRemark);
    QTest::keyClick(w.Fg, Qt::Key_F7);  // F7 is OK
    ASSERT_EQ(boxes.boxes().size(), 0);
    // The fixture leaves UpInd empty, so 2 comes from rewriting an existing header, where a newly
    // added one gets 1.
    EXPECT_EQ(head("UpInd", rfsId), "2");
    EXPECT_EQ(rows("SELECT count(*) FROM SPT"), 1);
    EXPECT_EQ(scalar(db::cnWork, "SELECT group_concat(Qty || '@' || Rate) FROM SPDetT").toString(),
              "2.0@30.0");
    EXPECT_EQ(bill.lngRFSId, rfsId);
    // Compared as numbers, because the bill holds the amount as formatted text.
    EXPECT_EQ(head("ReturnAmt", rfsId).toDouble(), bill.labReturn.toDouble());
}

TEST_F(ScratchSave, AFailureLeavesTablesAndBillAsTheyWere) {
    const qint32 rfsId = addScratch({{1, 50}});
    FrmRFS& w = open(newBill(rfsId));
    // The column is renamed only after the window has loaded its lines, so the save is the first
    // to miss it. Renaming keeps the row, which can still be counted afterwards.
    ASSERT_TRUE(Succeeded(
        db::exec(db::cnWork, "ALTER TABLE SPDetT RENAME COLUMN DRemark1 TO DRemarkGone")));
    boxes.answer(platform::vbOK);
    w.CmdCancel->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Saving) "));
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_TRUE(head("UpInd", rfsId).isEmpty());  // the header as the fixture wrote it
    // The old line must survive: a save that removed it before failing has to bring it back.
    EXPECT_EQ(rows("SELECT count(*) FROM SPDetT"), 1);
    EXPECT_EQ(bill.lngRFSId, 0);
    EXPECT_FALSE(bill.IsVisitedChild);
    EXPECT_FALSE(w.flgSave);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(ScratchSave, ColumnsAsThePostingReadsThem) {
    const qint32 prdId = addProduct("Soap");
    const qint32 salesman = companies.addAccount(newId, "Salesman One", 23);
    ScratchReturn s;
    s.docPref = "R";
    s.docNo = 4;
    s.docDate = QDate(2024, 6, 10);
    // The rounding stored is the rounded net less the net: 118.00 - 118.40 = -0.40. ReturnAmt
    // takes the rounded figure.
    s.net = 118.40;
    s.roundNet = "118.00";
    s.payBy = ReturnPayBy::Cash;
    s.lines = {line(prdId, "5.678", QString::number(salesman)), line(prdId, "5", "")};
    ScratchSaved saved;
    ASSERT_TRUE(Succeeded(WriteScratchReturn(s, &saved)));
    EXPECT_TRUE(saved.added);
    EXPECT_NEAR(head("RoundUp", saved.rfsId).toDouble(), -0.40, 1e-9);
    EXPECT_EQ(head("ReturnAmt", saved.rfsId).toDouble(), 118.0);
    // The rate 5.678 is stored as 5.68, and an empty salesman as 0.
    EXPECT_EQ(scalar(db::cnWork,
                     "SELECT group_concat(STRate || '/' || TaxType || '/' || DetSManId, ' ') "
                     "FROM SPDetT WHERE SPId = ?",
                     {saved.rfsId})
                  .toString(),
              QStringLiteral("5.68/2/%1 5.0/2/0").arg(salesman));
    // A second return's lines continue the line ids of the whole table.
    const int lastLineId = rows("SELECT max(SPDetId) FROM SPDetT");
    // The new id comes back only in saved, while s keeps its own rfsId, so the same s is added
    // again as return 2.
    ASSERT_TRUE(Succeeded(WriteScratchReturn(s, &saved)));
    EXPECT_EQ(saved.rfsId, 2);
    EXPECT_EQ(rows("SELECT min(SPDetId) FROM SPDetT WHERE SPId = 2"), lastLineId + 1);
    // A scratch id whose header is gone is saved under a new id.
    s.rfsId = 77;
    // Ids 1 and 2 are taken, so the return sent with id 77 becomes 3 and counts as added.
    ASSERT_TRUE(Succeeded(WriteScratchReturn(s, &saved)));
    EXPECT_EQ(saved.rfsId, 3);
    EXPECT_TRUE(saved.added);
}

TEST_F(ScratchSave, PartySideByPayment) {
    const qint32 party = companies.addAccount(newId, "Ravi Kumar", 4);
    const qint32 withAccount = addContact("RK", "Ravi", "", "Kumar");
    // ActId ties the contact to a ledger account; the second contact is left without one.
    ASSERT_TRUE(Succeeded(
        db::exec(db::cnCnt, "UPDATE CNTMst SET ActId = ? WHERE CNTId = ?", {party, withAccount})));
    const qint32 without = addContact("AS", "Asha", "", "");
    const qint32 card = companies.addAccount(newId, "Card Bank", 5);
    // Cash ignores the contact's account and gives 2/1. Credit takes the contact's account with
    // its group, or 0/0 when there is none. Card takes the card account and its group 5, whoever
    // the contact is.
    struct Case {
        ReturnPayBy payBy;
        qint32 cntId, cardActId, grp, act;
    } cases[] = {
        {ReturnPayBy::Cash, withAccount, 0, 2, 1},
        {ReturnPayBy::Credit, withAccount, 0, 4, party},
        {ReturnPayBy::Credit, without, 0, 0, 0},
        {ReturnPayBy::Card, without, card, 5, card},
    };
    for (const Case& c : cases) {
        ScratchReturn s;
        s.payBy = c.payBy;
        s.cntId = c.cntId;
        s.cardActId = c.cardActId;
        db::Result r;
        const PartySide side = ReturnPartySide(s, &r);
        ASSERT_TRUE(Succeeded(r));
        EXPECT_EQ(side.grpId, c.grp) << c.cntId;
        EXPECT_EQ(side.actId, c.act) << c.cntId;
    }
}

}  // namespace
