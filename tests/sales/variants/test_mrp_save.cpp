// The save of an MRP bill through the counter's save: its rows, keys
// counted past TblIds, its payment posting in both modes (balanced, the
// carried balances on the customer's line), a shown bill saved again, the
// category in the bill's transaction and the points row as pending work
// after the commit.

#include <QFile>

#include "core/clock.h"
#include "core/connections.h"
#include "core/pending_writes.h"
#include "core/posting_balance.h"
#include "mrp_fixture.h"
#include "platform/vb_format.h"
#include "sales/variants/mrp/mrp_save.h"
#include "sales/variants/mrp/mrp_saved.h"
#include "support/own_words.h"
#include "support/year_fixture.h"

namespace mrp_testing {
namespace {

class MrpSave : public MrpTest {
  protected:
    void SetUp() override {
        MrpTest::SetUp();
        accounts = testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    }
    void TearDown() override {
        core::pending::SetBeforeWriteHook({});
        MrpTest::TearDown();
    }

    // A walk-in bill of one line at the price, paid in full by cash.
    static mrp::MrpBill billOf(double price, double points = 0) {
        mrp::MrpBill b;
        b.header.prefix = "M";
        b.header.docNo = 1;
        b.header.date = QDate(2024, 6, 15);
        b.header.cntId = 9;
        b.header.partyActId = 1;
        b.header.partyName = "WALK IN";
        mrp::MrpLine line;
        line.code = "B1";
        line.prdId = 1;
        line.unitId = 1;
        line.qty = 1;
        line.price = line.mrp = line.amount = line.total = price;
        line.points = points;
        b.lines = {line, mrp::MrpLine{}};
        b.points.earned = points;
        b.payment.cash = b.payment.tender = price;
        return b;
    }
    static mrp::MrpSaveFigures figuresOf(double net, int carryMode = 0, double carried = 0) {
        mrp::MrpSaveFigures f;
        f.gross = f.net = f.roundNet = net;
        f.carryMode = carryMode;
        f.netPayable = net + carried;
        return f;
    }

    mrp::MrpSaveOutcome save(const mrp::MrpBill& b, const mrp::MrpSaveFigures& f) {
        const mrp::MrpSaveOutcome out = mrp::SaveMrpBill(b, f);
        EXPECT_FALSE(out.refusal.refused()) << out.refusal.text.toStdString();
        EXPECT_TRUE(out.saved) << out.failure.error.description.toStdString();
        EXPECT_TRUE(out.pointsStep);
        return out;
    }

    // The bill's payment lines as "tag side amount account", in tag order.
    QString payLines(qint32 file1Id) {
        return scalar(db::cnYear,
                      "SELECT group_concat(ChqNo || ' ' || ActEffect || ' ' || printf('%.2f', Amt) "
                      "|| ' ' || ActId, ',') FROM (SELECT * FROM File2 WHERE File1Id = ? ORDER "
                      "BY ChqNo)",
                      {file1Id})
            .toString();
    }
    QString counts() {
        QSqlQuery q(db::database(db::cnYear));
        EXPECT_TRUE(q.exec("SELECT TblName, TblId FROM TblIds ORDER BY TblIdsId"));
        QStringList rows;
        while (q.next()) rows << q.value(0).toString() + "=" + q.value(1).toString();
        return rows.join(' ');
    }
    double spColumn(qint32 spId, const QString& column) {
        return scalar(db::cnYear, "SELECT " + column + " FROM SP WHERE SPId = ?", {spId})
            .toDouble();
    }

    testing_support::PaymentAccounts accounts;
};

TEST_F(MrpSave, FirstBillOfAnEmptyYearWritesItsRowsKeysAndPaymentLines) {
    mrp::MrpBill b = billOf(500, 2.5);
    b.payment.card = 200;
    b.payment.cash = b.payment.tender = 300;
    b.payment.cardName = "RAVI";
    b.payment.rcnNo = "R7";
    b.payment.remark = "Paid";
    b.footer.aoRemark = "Packing";
    const mrp::MrpSaveOutcome out = save(b, figuresOf(500));
    ASSERT_EQ(out.keys.spId, 1);
    EXPECT_EQ(counts(), "Sp=1 SpDet=1 SF1=1 SF2=1 File1=1 File2=2 MdlsDefM=2");

    EXPECT_EQ(payLines(out.keys.file1Id),
              QString("12 1 300.00 1,13 1 200.00 %1").arg(accounts.cardBank));
    EXPECT_DOUBLE_EQ(scalar(db::cnYear, "SELECT DocAmt FROM File1").toDouble(), 500);
    EXPECT_TRUE(core::CheckPostingBalance(out.keys.file1Id));
    EXPECT_DOUBLE_EQ(spColumn(1, "PayCash"), 300);
    EXPECT_DOUBLE_EQ(spColumn(1, "PayCard"), 200);
    EXPECT_DOUBLE_EQ(spColumn(1, "PayCredit"), 0);
    EXPECT_DOUBLE_EQ(spColumn(1, "PayCarry"), 0);
    EXPECT_EQ(scalar(db::cnYear,
                     "SELECT TermsDelevary || '|' || CardName || '|' || DocRmk || "
                     "'|' || TPTName || '|' || RemvTime FROM SP")
                  .toString(),
              "            00000R7        |RAVI |Paid|Packing|00:00");
    EXPECT_EQ(scalar(db::cnYear, "SELECT Disc2Rate || '/' || ExPUnit || '/' || RetlCode FROM SPDet")
                  .toString(),
              "2.5/0.0/B1");
    EXPECT_DOUBLE_EQ(scalar(db::cnCnt, "SELECT PntsEarned FROM SchmPnt WHERE SPId = 1").toDouble(),
                     2.5);
    EXPECT_EQ(scalar(db::cnYear, "SELECT CNTId FROM CNTCatCur").toInt(), 9);
}

TEST_F(MrpSave, KeysPassRowsOfOtherScreensAndTheCountsAndATakenNumberMovesOn) {
    save(billOf(100), figuresOf(100));
    // Another screen's bill adds rows without counting them.
    addBill(135, "C", 1, QDate(2024, 6, 15));
    ASSERT_TRUE(db::exec(db::cnYear, "INSERT INTO SPDet (SPDetId, SPId) VALUES (5, 2)"));
    // A count ahead of its table (rows since removed).
    ASSERT_TRUE(db::exec(db::cnYear, "UPDATE TblIds SET TblId = 9 WHERE TblName = 'File1'"));

    const mrp::MrpSaveOutcome out = save(billOf(100), figuresOf(100));  // number 1 again
    EXPECT_EQ(out.keys.spId, 3);
    EXPECT_EQ(out.keys.docNo, 2);
    EXPECT_EQ(out.keys.file1Id, 10);
    EXPECT_EQ(scalar(db::cnYear, "SELECT SPDetId FROM SPDet WHERE SPId = 3").toInt(), 6);
    EXPECT_EQ(counts(), "Sp=3 SpDet=6 SF1=2 SF2=2 File1=10 File2=2 MdlsDefM=4");
}

// Carry mode, carried 50 on a net of 200: the cash line takes the cash kept
// and the customer's line the balance carried on less the one carried in.
TEST_F(MrpSave, CarryModePostsTheCashKeptAndTheCarriedBalancesOnTheCustomer) {
    contact(12, "C12", "Ravi", "", "Kumar", 0);
    struct Case {
        double tender, change, returned, balance, carry;
        const char* cash;
        const char* customer;
    };
    const QList<Case> cases = {{230, 0, 0, 20, 20, "12 1 230.00 1", "14 2 30.00"},
                               {260, 10, 5, 0, -5, "12 1 255.00 1", "14 2 55.00"},
                               {250, 0, 0, 0, 0, "12 1 250.00 1", "14 2 50.00"}};
    for (const Case& c : cases) {
        mrp::MrpBill b = billOf(200);
        b.header.cntId = 12;
        b.header.partyName = "RAVI KUMAR";
        b.header.partyCode = "C12";
        b.payment.cash = 250;
        b.payment.tender = c.tender;
        b.payment.carried = 50;
        mrp::MrpSaveFigures f = figuresOf(200, 1, 50);
        f.balance = c.balance;
        f.change = c.change;
        f.returned = c.returned;
        const mrp::MrpSaveOutcome out = save(b, f);
        const qint32 ravi =
            scalar(db::cnMst, "SELECT ActId FROM ActMst WHERE ActName = 'RAVI KUMAR'").toInt();
        ASSERT_GT(ravi, 0);
        EXPECT_EQ(payLines(out.keys.file1Id),
                  QString("%1,%2 %3").arg(c.cash, c.customer).arg(ravi));
        EXPECT_DOUBLE_EQ(spColumn(out.keys.spId, "PayCarried"), 50);
        EXPECT_DOUBLE_EQ(spColumn(out.keys.spId, "PayCarry"), c.carry);
        EXPECT_DOUBLE_EQ(
            scalar(db::cnYear, "SELECT DocAmt FROM File1 WHERE File1Id = ?", {out.keys.file1Id})
                .toDouble(),
            200);
        EXPECT_TRUE(core::CheckPostingBalance(out.keys.file1Id));
        EXPECT_EQ(scalar(db::cnCnt, "SELECT ActId FROM CNTMst WHERE CNTId = 12").toInt(), ravi);
    }
}

TEST_F(MrpSave, ASavedBillSavedAgainRewritesItsLinesAndPaymentsInPlace) {
    mrp::MrpBill b = billOf(500, 3);
    b.payment.card = 200;
    b.payment.cash = b.payment.tender = 300;
    const mrp::MrpSaveOutcome first = save(b, figuresOf(500));
    const qint32 oldPoints = scalar(db::cnCnt, "SELECT SchmPntId FROM SchmPnt").toInt();

    b.spId = first.keys.spId;
    b.payment.card = 0;
    b.payment.giftVoucher = 100;
    b.payment.clp = 20;
    b.payment.other = 30;
    b.payment.cash = b.payment.tender = 350;
    b.points.earned = 0;
    const mrp::MrpSaveOutcome again = save(b, figuresOf(500));
    EXPECT_EQ(again.keys.spId, first.keys.spId);
    EXPECT_EQ(again.keys.file1Id, first.keys.file1Id);
    EXPECT_EQ(payLines(first.keys.file1Id),
              QString("12 1 350.00 1,16 1 150.00 %1").arg(accounts.giftVoucher));
    EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM SP").toInt(), 1);
    EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) || '/' || max(SPDetId) FROM SPDet").toString(),
              "1/2");
    EXPECT_DOUBLE_EQ(spColumn(first.keys.spId, "SPPntsVal"), 20);
    EXPECT_DOUBLE_EQ(spColumn(first.keys.spId, "PayOther"), 30);
    EXPECT_TRUE(core::CheckPostingBalance(first.keys.file1Id));
    // The counts of the kept rows stay; a bill earning no points keeps no
    // points row (the points it spends are worth nothing without a scheme).
    EXPECT_EQ(counts(), "Sp=1 SpDet=2 SF1=1 SF2=2 File1=1 File2=3 MdlsDefM=2");
    EXPECT_EQ(
        scalar(db::cnCnt, "SELECT count(*) FROM SchmPnt WHERE SchmPntId = ?", {oldPoints}).toInt(),
        0);
}

// The bill links to no return and earns its points in SchmPnt: both SP
// columns hold 0, not nothing, as do its lines' unused columns; its stock
// link row takes the first key, the
// accounts link the next, and an edit keeps them so.
TEST_F(MrpSave, UnlinkedColumnsHoldZeroAndTheStockLinkComesFirst) {
    mrp::MrpBill b = billOf(500, 3);
    const mrp::MrpSaveOutcome first = save(b, figuresOf(500));
    const auto check = [this](const mrp::MrpSaveOutcome& out) {
        EXPECT_EQ(scalar(db::cnYear,
                         "SELECT typeof(LinkId) || ' ' || LinkId || ' ' || "
                         "typeof(SPPnts) || ' ' || SPPnts FROM SP")
                      .toString(),
                  "integer 0 real 0.0");
        EXPECT_EQ(scalar(db::cnYear, "SELECT LinkId FROM SF1").toString(), "0");
        EXPECT_EQ(scalar(db::cnYear,
                         "SELECT count(*) FROM SPDet WHERE Pnts = 0 AND PrdExt6 = 0 AND WSRate = 0 "
                         "AND SalesRate = 0 AND LessRate1 = 0 AND LessVal1 = 0 AND AddRate1 = 0 "
                         "AND AddVal1 = 0 AND DRemark = '0' AND Disc3Rate = 0 AND Disc3Val = 0 "
                         "AND EduRate = 0 AND EduVal = 0 AND ExpDate = ?",
                         {platform::vb::StoredDate(core::Today())})
                      .toInt(),
                  1);
        EXPECT_EQ(scalar(db::cnYear,
                         "SELECT group_concat(MdlDefMId || ':' || EngnId || ':' || EngnFrTrnId) "
                         "FROM (SELECT * FROM MdlsDefM ORDER BY MdlDefMId)")
                      .toString(),
                  QString("1:2:%1,2:1:%2").arg(out.keys.sf1Id).arg(out.keys.file1Id));
        EXPECT_EQ(out.keys.mdl2Id, 1);
        EXPECT_EQ(out.keys.mdl1Id, 2);
    };
    check(first);
    b.spId = first.keys.spId;
    check(save(b, figuresOf(500)));
    mrp::MrpShownBill shown;
    ASSERT_TRUE(mrp::LoadMrpBill(first.keys.spId, false, &shown));
    EXPECT_EQ(shown.ids.mdlDefM2Id, 1);
    EXPECT_EQ(shown.ids.file1Id, first.keys.file1Id);
}

TEST_F(MrpSave, ARefusedBillWritesNothingAndAFailedPointsRowLeavesTheBillSaved) {
    mrp::MrpBill low = billOf(3.99);
    mrp::MrpSaveOutcome out = mrp::SaveMrpBill(low, figuresOf(3.99));
    EXPECT_EQ(out.refusal.text, "Price of product should not be less than 4.");
    EXPECT_FALSE(out.saved);
    EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM SP").toInt(), 0);

    ASSERT_TRUE(db::exec(db::cnCnt, "DROP TABLE SchmPnt"));
    out = mrp::SaveMrpBill(billOf(100, 1), figuresOf(100));
    EXPECT_TRUE(out.saved);
    EXPECT_FALSE(out.pointsStep);
    EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM SP").toInt(), 1);
    EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM PendWrite").toInt(), 1);  // kept
    boxes.answer(platform::vbOK);
    mrp::TellMrpSave(out);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Saving points) "));
    EXPECT_TRUE(boxes.last().prompt.endsWith("The bill is saved."));
}

// A program stopped between the bill's commit and its points row (here the
// contacts file held by another program, so that the write cannot run)
// leaves the row as pending work in the year file; the next open of the
// year writes it and says so in the log.
TEST_F(MrpSave, APointsRowLeftByAStoppedSaveIsWrittenAtTheNextOpen) {
    mrp::MrpBill b = billOf(100, 2.5);
    b.header.docNo = 4;
    {
        ASSERT_TRUE(db::exec(db::cnCnt, "PRAGMA busy_timeout = 50"));
        db::PrivateConnection other(db::filePath(db::cnCnt));
        ASSERT_TRUE(db::exec(other.name(), "BEGIN IMMEDIATE"));
        const mrp::MrpSaveOutcome out = mrp::SaveMrpBill(b, figuresOf(100));
        ASSERT_TRUE(out.saved);
        EXPECT_FALSE(out.pointsStep);
        ASSERT_TRUE(db::exec(other.name(), "ROLLBACK"));
    }
    EXPECT_EQ(scalar(db::cnCnt, "SELECT count(*) FROM SchmPnt").toInt(), 0);
    EXPECT_EQ(scalar(db::cnYear, "SELECT DocKey || '/' || CnName FROM PendWrite").toString(),
              "SP 1/cnCnt");

    core::CloseAll();
    ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
    EXPECT_EQ(scalar(db::cnCnt,
                     "SELECT SPId || '/' || CNTId || '/' || BillNo || '/' || BillAmt || '/' || "
                     "PntsEarned || '/' || count(*) OVER () FROM SchmPnt")
                  .toString(),
              "1/9/M4/100.0/2.5/1");
    EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM PendWrite").toInt(), 0);
    QFile log(folder.file("orvane24.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("interrupted save of SP 1 left (1 file(s))"));
}

// Killed after the contacts commit but before its record went, the points
// work runs again at the next open and leaves the very same row.
TEST_F(MrpSave, ThePointsWorkRunTwiceLeavesTheSameRow) {
    QString steps;
    core::pending::SetBeforeWriteHook([&steps](const QString& docKey, const QString&) {
        QSqlQuery q(db::database(db::cnYear));
        q.prepare("SELECT Steps FROM PendWrite WHERE DocKey = ?");
        q.addBindValue(docKey);
        if (q.exec() && q.next()) steps = q.value(0).toString();
    });
    mrp::MrpBill b = billOf(300, 3);
    b.payment.clp = 20;
    b.payment.cash = b.payment.tender = 280;
    save(b, figuresOf(300));
    core::pending::SetBeforeWriteHook({});
    ASSERT_FALSE(steps.isEmpty());
    const char* row =
        "SELECT group_concat(SchmPntId || '/' || SPId || '/' || BillNo || '/' || BillDate || '/' "
        "|| BillAmt || '/' || PntsEarned || '/' || PntsRedeem) FROM SchmPnt";
    const QString once = scalar(db::cnCnt, row).toString();
    ASSERT_FALSE(once.isEmpty());

    ASSERT_TRUE(db::exec(db::cnYear,
                         "INSERT INTO PendWrite (DocKey, CnName, Steps, MadeAt) VALUES ('SP 1', "
                         "'cnCnt', ?, '')",
                         {steps}));
    EXPECT_EQ(core::pending::FinishLeftOver(), 1);
    EXPECT_EQ(scalar(db::cnCnt, row).toString(), once);
    EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM PendWrite").toInt(), 0);
}

// The customer's category is written in the bill's own transaction: when
// it fails nothing of the bill stays, no points work is left, the save says
// so, and the same bill saved again takes the same keys.
TEST_F(MrpSave, ACategoryRowThatFailsTakesTheWholeBillBack) {
    ASSERT_TRUE(db::exec(db::cnYear,
                         "CREATE TRIGGER NoCategory BEFORE INSERT ON CNTCatCur BEGIN SELECT "
                         "RAISE(ABORT, 'category refused'); END"));
    const mrp::MrpBill b = billOf(100, 2.5);
    const mrp::MrpSaveOutcome out = mrp::SaveMrpBill(b, figuresOf(100));
    EXPECT_FALSE(out.saved);
    for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM", "TblIds",
                              "CNTCatCur", "PendWrite"})
        EXPECT_EQ(scalar(db::cnYear, QString("SELECT count(*) FROM %1").arg(table)).toInt(), 0)
            << table;
    EXPECT_EQ(scalar(db::cnCnt, "SELECT count(*) FROM SchmPnt").toInt(), 0);
    boxes.answer(platform::vbOK);
    mrp::TellMrpSave(out);
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        boxes.last().prompt, "The data refused a value that does not fit.", "category refused"));

    ASSERT_TRUE(db::exec(db::cnYear, "DROP TRIGGER NoCategory"));
    EXPECT_EQ(save(b, figuresOf(100)).keys.spId, 1);
    EXPECT_EQ(scalar(db::cnYear, "SELECT CNTId FROM CNTCatCur").toInt(), 9);
}

// A saved bill read back: its number found in any case of the prefix, its
// payments, references, carried amount and lines with their points.
TEST_F(MrpSave, ASavedBillReadsBackWithItsPaymentsAndLines) {
    mrp::MrpBill b = billOf(500, 2.5);
    b.header.prefix = "Mx";
    b.payment.giftVoucher = 50;
    b.payment.clp = 20;
    b.payment.other = 30;
    b.payment.rcnNo = "R7";
    b.payment.cardName = "RAVI";
    b.payment.cash = b.payment.tender = 400;
    b.footer.discRate = 2;
    b.footer.aoRemark = "Packing";
    const qint32 spId = save(b, figuresOf(500)).keys.spId;
    RateFixture::insertRow(
        db::cnYear, "SP", "SPId",
        {{"NewId", newId}, {"OldId", oldId}, {"DocId", 135}, {"DocPref", "MX"}, {"DocNo", 2}});

    EXPECT_EQ(mrp::FindMrpBill(" mx ", 1, newId, oldId), spId);
    EXPECT_EQ(mrp::FindMrpBill("MX", 2, newId, oldId), 0);  // a header without lines
    mrp::MrpShownBill shown;
    ASSERT_TRUE(mrp::LoadMrpBill(spId, false, &shown));
    const mrp::MrpPayment& p = shown.bill.payment;
    EXPECT_EQ(QString("%1 %2 %3 %4 %5 %6")
                  .arg(p.cash)
                  .arg(p.giftVoucher)
                  .arg(p.clp)
                  .arg(p.other)
                  .arg(p.rcnNo, p.cardName),
              "400 50 20 30 R7 RAVI");
    EXPECT_EQ(shown.bill.header.cntId, 9);
    EXPECT_EQ(shown.bill.header.partyActId, 1);
    EXPECT_DOUBLE_EQ(shown.bill.footer.discRate, 2);
    EXPECT_EQ(shown.bill.footer.aoRemark, "Packing");
    ASSERT_EQ(shown.bill.lines.size(), 2);
    EXPECT_EQ(shown.bill.lines[0].code, "B1");
    EXPECT_DOUBLE_EQ(shown.bill.lines[0].points, 2.5);
    EXPECT_DOUBLE_EQ(shown.bill.lines[0].total, 500);
    EXPECT_GT(shown.ids.file1Id, 0);
    EXPECT_FALSE(mrp::LoadMrpBill(spId + 5, false, &shown));
}

// A bill that carried a balance on may not go while a later bill of its
// customer stands; one that carried nothing goes with all its rows and its
// points row.
TEST_F(MrpSave, DeleteKeepsTheCarryCheckAndTakesEveryRowOfTheBill) {
    contact(12, "C12", "Ravi", "", "Kumar", 0);
    mrp::MrpBill b = billOf(200, 1);
    b.header.cntId = 12;
    b.header.partyName = "RAVI KUMAR";
    b.payment.cash = 200;
    b.payment.tender = 180;
    mrp::MrpSaveFigures f = figuresOf(200, 1);
    f.balance = 20;
    const qint32 carrying = save(b, f).keys.spId;
    b.header.docNo = 2;
    b.payment.tender = 200;
    f.balance = 0;
    const qint32 later = save(b, f).keys.spId;

    mrp::MrpShownBill first, second;
    ASSERT_TRUE(mrp::LoadMrpBill(carrying, false, &first));
    ASSERT_TRUE(mrp::LoadMrpBill(later, false, &second));
    EXPECT_TRUE(mrp::CarryLocked(first));
    mrp::MrpDeleteOutcome out = mrp::DeleteMrpBill(first, newId, oldId);
    EXPECT_TRUE(out.carryLocked);
    EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM SP").toInt(), 2);

    out = mrp::DeleteMrpBill(second, newId, oldId);
    ASSERT_TRUE(out.deleted());
    EXPECT_TRUE(out.points);
    for (const auto& [table, key, id] : {std::tuple{"SPDet", "SPId", later},
                                         {"SF1", "SF1Id", second.ids.sf1Id},
                                         {"SF2", "SF1Id", second.ids.sf1Id},
                                         {"File1", "File1Id", second.ids.file1Id},
                                         {"File2", "File1Id", second.ids.file1Id},
                                         {"MdlsDefM", "MdlFrTrnId", later}})
        EXPECT_EQ(scalar(db::cnYear,
                         QString("SELECT count(*) FROM %1 WHERE %2 = ?").arg(table, key), {id})
                      .toInt(),
                  0)
            << table;
    EXPECT_EQ(scalar(db::cnCnt, "SELECT count(*) FROM SchmPnt WHERE SPId = ?", {later}).toInt(), 0);
    EXPECT_TRUE(mrp::DeleteMrpBill(first, newId, oldId).deleted());
    EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM SP").toInt(), 0);
}

}  // namespace
}  // namespace mrp_testing
