// The point-of-sale bills saved by the counter's save with the rules of the
// two screens: the account columns and rows of each kind, and the accounts
// posting of cash bills and returns, which always balances.

#include <gtest/gtest.h>

#include "sales/bill_save_fixture.h"
#include "sales/variants/pos_save.h"

namespace {

using namespace counter_testing;
using sales::variants::PosSaveRules;
using sales::variants::PosWindow;

class PosPosting : public BillSaveTest {
  protected:
    sales::SaveRules rules(PosWindow window = PosWindow::Pos) {
        return PosSaveRules(window, sales::CounterSettings{});
    }
    // A POS bill of one soap line worth the net, rounded to roundNet.
    sales::BillToSave posBill(qint16 docId, double net, double roundNet) {
        sales::BillToSave b = bill(docId, {line(soap, 1, net)}, roundNet);
        b.actId = 0;
        b.pay = {};
        return b;
    }
    sales::SavedKeys saved(const sales::BillToSave& b, PosWindow window = PosWindow::Pos) {
        const sales::SaveOutcome out = save(b, rules(window));
        EXPECT_TRUE(out.saved) << out.failure.error.description.toStdString();
        return out.keys;
    }
    QString header(qint32 file1Id) {
        return scalar(db::cnYear,
                      "SELECT printf('%.2f %s %s', DocAmt, ActEffect, coalesce(ChqNo, '')) FROM "
                      "File1 WHERE File1Id = ?",
                      {file1Id})
            .toString();
    }
    QString spText(const char* columns, qint32 spId) {
        return scalar(db::cnYear, QStringLiteral("SELECT %1 FROM SP WHERE SPId = ?").arg(columns),
                      {spId})
            .toString();
    }
};

TEST_F(PosPosting, ACashBillPaidInCashPostsOneCashLine) {
    sales::BillToSave b = posBill(135, 100, 100);
    b.pay.cash = 100;
    const sales::SavedKeys k = saved(b);
    EXPECT_EQ(header(k.file1Id), "100.00 2 ");
    EXPECT_EQ(postedLines(k.file1Id), QStringList{"12 1 100.00 1"});
    EXPECT_EQ(spText("TPTName || '/' || Grp1Id || Act1Id || Grp2Id || Act2Id", k.spId),
              "0000000000/2162");
    EXPECT_EQ(imbalance(k.file1Id), 0);
    EXPECT_TRUE(billWise.calls.isEmpty());
}

// The header counts the discount and the rounding exactly when their lines
// are written.
TEST_F(PosPosting, ADiscountAccountPostsTheDiscountAndTheRoundOff) {
    const QString code = QStringLiteral("%1").arg(discAct, 5, 10, QLatin1Char('0')) + "00000";
    const struct {
        double net, roundNet;
        const char* header;
        const char* roundOff;
    } cases[] = {
        {94.60, 95.00, "104.60 2 ", "17 2 0.40 26"},
        {95.35, 95.00, "105.35 2 ", "17 1 0.35 26"},
    };
    qint64 number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        sales::BillToSave b = posBill(135, c.net + 10, c.roundNet);
        b.net = c.net;
        b.discVal = 10;
        b.discActId = discAct;
        b.pay.cash = c.roundNet;
        b.docNo = ++number;
        const sales::SavedKeys k = saved(b);
        EXPECT_EQ(header(k.file1Id), QStringLiteral("%1%2").arg(c.header).arg(discAct));
        EXPECT_EQ(postedLines(k.file1Id),
                  (QStringList{QStringLiteral("12 1 %1 1").arg(c.roundNet, 0, 'f', 2), c.roundOff,
                               QStringLiteral("6 1 10.00 %1").arg(discAct)}));
        EXPECT_EQ(spText("TPTName", k.spId), code);
        EXPECT_EQ(imbalance(k.file1Id), 0);
    }
}

TEST_F(PosPosting, CashChangedToCardDropsTheCashLine) {
    sales::BillToSave b = posBill(135, 100, 100);
    b.pay.cash = 100;
    const sales::SavedKeys first = saved(b);
    b.newBill = false;
    b.edited = true;
    b.spId = first.spId;
    b.pay = {};
    b.pay.card = 100;
    const sales::SavedKeys second = saved(b);
    EXPECT_EQ(second.file1Id, first.file1Id);
    EXPECT_EQ(postedLines(second.file1Id),
              QStringList{QStringLiteral("13 1 100.00 %1").arg(pay.cardBank)});
    EXPECT_EQ(imbalance(second.file1Id), 0);
}

// The customer's line stands for any account; its open items are settled
// only for an account of no cash, bank, income or expense group.
TEST_F(PosPosting, TheCustomersLineIsSettledOnlyForAPartyAccount) {
    sales::BillToSave b = posBill(135, 100, 100);
    b.pay.balance = 100;
    b.actId = sales::kCashAccount;
    sales::SavedKeys k = saved(b);
    EXPECT_EQ(postedLines(k.file1Id), QStringList{"14 1 100.00 1"});
    EXPECT_TRUE(billWise.calls.isEmpty());
    b.actId = party;
    b.docNo = 2;
    k = saved(b);
    EXPECT_EQ(postedLines(k.file1Id), QStringList{QStringLiteral("14 1 100.00 %1").arg(party)});
    EXPECT_EQ(billWise.calls, QStringList{QStringLiteral("new %1 100.00").arg(party)});
}

TEST_F(PosPosting, TheCommonWindowPostsItsChequeOnTheChequeBank) {
    sales::BillToSave b = posBill(135, 80, 80);
    b.pay.cheque = 50;
    b.pay.balance = 30;
    b.actId = party;
    b.discVal = 5;  // no discount line: the common window has no charge accounts
    const sales::SavedKeys k = saved(b, PosWindow::CommonWindow);
    EXPECT_EQ(header(k.file1Id), "80.00 2 ");
    EXPECT_EQ(postedLines(k.file1Id),
              (QStringList{QStringLiteral("14 1 30.00 %1").arg(party),
                           QStringLiteral("15 1 50.00 %1").arg(pay.chequeBank)}));
    EXPECT_TRUE(billWise.calls.isEmpty());
    EXPECT_EQ(imbalance(k.file1Id), 0);
}

// A return's lines and its bill-wise record take the sides opposite a
// bill's, so that its posting balances.
TEST_F(PosPosting, AReturnPostsOnTheOppositeSides) {
    sales::BillToSave b = posBill(142, 100, 100);
    b.pay.cash = 60;
    b.pay.balance = 40;
    b.actId = party;
    const sales::SavedKeys k = saved(b);
    EXPECT_EQ(header(k.file1Id), "100.00 1 ");
    EXPECT_EQ(postedLines(k.file1Id),
              (QStringList{"12 2 60.00 1", QStringLiteral("14 2 40.00 %1").arg(party)}));
    EXPECT_EQ(spText("Grp1Id || Act1Id || Grp2Id || Act2Id", k.spId), "6221");
    EXPECT_EQ(imbalance(k.file1Id), 0);
}

// Transfers, challans and shortages write no posting; their account columns
// follow the kind.
TEST_F(PosPosting, KindsThatDoNotPostWriteStockAndItsLinkOnly) {
    const struct {
        qint16 docId;
        const char* accounts;
    } cases[] = {{196, "0000"}, {197, "0000"}, {10, "2162"}, {82, "2162"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.docId);
        const sales::SavedKeys k = saved(posBill(c.docId, 100, 100));
        EXPECT_EQ(k.file1Id, 0);
        EXPECT_EQ(spText("Grp1Id || Act1Id || Grp2Id || Act2Id || '/' || File1Id", k.spId),
                  QStringLiteral("%1/0").arg(c.accounts));
        EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM MdlsDefM WHERE MdlFrTrnId = ?", {k.spId}),
                  1);
        EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SF2 WHERE SF1Id = ?", {k.sf1Id}), 1);
    }
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM File1"), 0);
}

// No incentive or pack rows, the stock on the cash party, the rate type and
// "00:00" where the counter keeps its own values.
TEST_F(PosPosting, APosBillKeepsNoIncentivesOrPackRows) {
    sales::BillToSave b = posBill(135, 100, 100);
    b.lines[0].set(sales::colCommAmt, "5");
    b.sManId = salesman;
    b.pay.cash = 100;
    b.rateTypeText = " 2 ";
    b.returnAmt = 12.5;
    const sales::SavedKeys k = saved(b);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM Incen"), 0);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SpDetQty"), 0);
    EXPECT_EQ(spText("IssTime || '/' || RemvTime || '/' || ReturnAmt", k.spId), "00:00/2/12.5");
    EXPECT_EQ(scalar(db::cnYear, "SELECT PartyId FROM SF1 WHERE SF1Id = ?", {k.sf1Id}).toInt(), 1);
}

// The POS screen keeps the bill's rates as general rates when the company
// asks for it; the common window never does.
TEST_F(PosPosting, OnlyThePosScreenKeepsGeneralRatesByTheOption) {
    const struct {
        PosWindow window;
        int option;
        qint64 rows;
    } cases[] = {{PosWindow::CommonWindow, 1, 0}, {PosWindow::Pos, 0, 0}, {PosWindow::Pos, 1, 1}};
    const QString rates = "SELECT count(*) FROM PrtyWRate WHERE PrdId = ?";
    qint64 number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        const qint64 before = count(db::cnMst, rates, {soap});
        sales::BillToSave b = posBill(135, 100, 100);
        b.pay.cash = 100;
        b.docNo = ++number;
        sales::CounterSettings settings;
        settings.intUpGenRate = c.option;
        ASSERT_TRUE(save(b, PosSaveRules(c.window, settings)).saved);
        EXPECT_EQ(count(db::cnMst, rates, {soap}) - before, c.rows);
    }
}

}  // namespace
