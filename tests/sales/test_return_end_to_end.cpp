// Goods brought back with a counter bill, from the Sales Return button to
// the bill saved: the goods scanned in the return window and kept with OK
// are posted once, as the bill's linked sales return, with those lines.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter/frmPayMode.h"
#include "sales/returns/FrmRFS.h"
#include "sales/returns/register_screens.h"
#include "sales/return_lines.h"
#include "scan_fixture.h"
#include "support/year_fixture.h"

namespace {

using namespace counter_testing;
using sales::counter::frmPayMode;
using sales::counter::FrmSalCounterTP;
using sales::returns::FrmRFS;

// Drives a counter bill and its return window through widget clicks and key presses, then reads
// the saved rows back from the year database. SetUp prepares two batches with retail codes; the
// test opens a bill, returnGoods fills the return window through a responder, and saving the bill
// has to turn that work into posted rows. Lines are compared as text made by lineText on both
// sides, so the window's own lines serve as the expected value. Responders must be set before the
// click that opens their window, and TearDown clears them.
class ReturnEndToEnd : public ScanWindow {
  protected:
    void SetUp() override {
        ScanWindow::SetUp();
        sales::returns::RegisterScreens();
        testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
        batch("SOAP1", product("SOAP"), "SOAP", {.salRate = 100, .mrp = 120});
        batch("TEA22", product("TEA"), "TEA", {.salRate = 40, .mrp = 45});
    }
    void TearDown() override {
        // The responder left by returnGoods refers to that function's locals, so it is dropped
        // here before the base fixture tears the windows down.
        FrmRFS::setResponder({});
        frmPayMode::setResponder({});
        ScanWindow::TearDown();
    }
    // Scans the codes into the return window and presses OK; the lines the
    // window kept, as "product|quantity|rate".
    QStringList returnGoods(FrmSalCounterTP& bill, const QStringList& codes) {
        QStringList kept;
        FrmRFS::setResponder([&](FrmRFS& r) {
            r.show();
            for (int row = 1; row <= codes.size(); ++row) {
                r.Fg->setRow(row);
                r.Fg->setCol(sales::returns::rcRetlCode);
                r.Fg->setFocus();
                // The first character goes to the grid, which hands over to the cell editor; the
                // rest is typed there. For "SOAP1" the grid gets "S" and txtGrid gets "OAP1".
                QTest::keyClicks(r.Fg, codes[row - 1].left(1));
                QTest::keyClicks(r.txtGrid, codes[row - 1].mid(1));
                QTest::keyClick(r.txtGrid, Qt::Key_Return);
            }
            // Lines are copied before the button is clicked, so kept holds what the window showed
            // at that moment.
            for (const sales::BillLine& l : r.document().filledLines())
                kept << lineText(l.number(sales::colPrdId), l.number(sales::colQty),
                                 l.number(sales::colRate));
            r.CmdCancel->click();
        });
        // The responder runs within this click, which is why kept is already filled on the next
        // line.
        bill.cmdSReturn->click();
        return kept;
    }
    // Fixing the rate at two decimals lets a cell text and a database number compare equal:
    // product 7, quantity 1, rate 40 gives "7|1|40.00" from either.
    static QString lineText(double prdId, double qty, double rate) {
        return QStringLiteral("%1|%2|%3").arg(prdId).arg(qty).arg(rate, 0, 'f', 2);
    }
    QStringList postedLines(qint32 spId) {
        QSqlQuery q(db::database(db::cnYear));
        q.prepare("SELECT PrdId, Qty, Rate FROM SPDet WHERE SPId = ? ORDER BY SrNo");
        q.addBindValue(spId);
        q.exec();
        QStringList lines;
        while (q.next())
            lines << lineText(q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble());
        return lines;
    }
};

TEST_F(ReturnEndToEnd, TheSavedBillHasOneLinkedReturnOfTheGoodsKept) {
    FrmSalCounterTP& w = open(10);
    typeAt(w, 1, sales::colRetlCode, "SOAP1");
    const QStringList kept = returnGoods(w, {"SOAP1", "TEA22"});
    ASSERT_EQ(kept.size(), 2);
    ASSERT_GT(w.lngRFSId, 0);
    ASSERT_TRUE(w.IsVisitedChild);
    ASSERT_TRUE(boxes.boxes().isEmpty());

    frmPayMode::setResponder([](frmPayMode&) { ADD_FAILURE() << "payment dialog opened"; });
    w.CmdSave->click();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // Exactly one return must exist before its id is read below, as the query by DocId would not
    // tell two apart.
    ASSERT_EQ(scalar(db::cnYear, "SELECT count(*) FROM SP WHERE DocId = 142").toInt(), 1);
    const qint32 billId = scalar(db::cnYear, "SELECT SPId FROM SP WHERE DocId = 141").toInt();
    const qint32 returnId = scalar(db::cnYear, "SELECT SPId FROM SP WHERE DocId = 142").toInt();
    EXPECT_EQ(scalar(db::cnYear, "SELECT LinkId FROM SP WHERE SPId = ?", {billId}).toInt(),
              returnId);
    EXPECT_EQ(scalar(db::cnYear, "SELECT LinkId FROM SP WHERE SPId = ?", {returnId}).toInt(),
              billId);
    EXPECT_EQ(postedLines(returnId), kept);
    EXPECT_EQ(scalar(db::cnWork, "SELECT count(*) FROM SPT").toInt(), 0);
    EXPECT_EQ(scalar(db::cnWork, "SELECT count(*) FROM SPDetT").toInt(), 0);
}

}  // namespace
