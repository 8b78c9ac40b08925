// From a purchase screen to the counter: a product named on the spot in a
// purchase, bought and saved, is sold at once by the code the save gave its
// line, typed into a cash bill's grid. The live purchase window and the
// second purchase screen take the same road.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/clock.h"
#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/variants/pelor/FrmPurRetlPelor.h"
#include "purchase_save_fixture.h"
#include "sales/bill_document.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter/register_screens.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"

namespace {

using namespace purchase;
using namespace purchase_testing;
using sales::counter::FrmSalCounterTP;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;

const QString kNewProduct = QStringLiteral("Masala Chai 250g");

class RoadPurchaseToCounter : public PurSaveTest {
  protected:
    void SetUp() override {
        openStyled(u'3');
        // No labels after the save.
        QString newRes2(37, QLatin1Char('0'));
        newRes2[18] = u'2';
        CompanyFixture::exec(CompanyFixture::systemFile(),
                             "Update NewMst set NewRes2 = ? where NewId = ?", {newRes2, newId});
        core::SetTodayForTests(QDate(2024, 6, 15));
        sales::counter::RegisterScreens();
    }
    void TearDown() override {
        counter.reset();
        purchaseWindow.reset();
        core::SetTodayForTests(QDate());
        PurSaveTest::TearDown();
    }

    // Types the text into the purchase grid's cell of the document column
    // and presses Enter: the first key opens the cell's editor, the rest go
    // into it.
    static void typeCell(FrmPurRetl& w, int docCol, const QString& text) {
        const int col = w.GridColOf(docCol);
        w.Fg->setCol(col);
        w.Fg->setFocus();
        QTest::keyClicks(w.Fg, text.left(1));
        ASSERT_TRUE(w.txtGrid->isVisible()) << col;
        QTest::keyClicks(w.txtGrid, text.mid(1));
        QTest::keyClick(w.txtGrid, Qt::Key_Return);
    }

    void buyNewProductAndSellIt();
    QString grid(int row, int docCol) const {
        return purchaseWindow->Fg->TextMatrix(row, purchaseWindow->GridColOf(docCol));
    }

    std::unique_ptr<FrmPurRetl> purchaseWindow;
    std::unique_ptr<FrmSalCounterTP> counter;
    BoxRecorder boxes;
};

TEST_F(RoadPurchaseToCounter, ANewProductBoughtIsSoldByItsCodeAtOnce) {
    purchaseWindow = std::make_unique<FrmPurRetl>(1);
    buyNewProductAndSellIt();
}

TEST_F(RoadPurchaseToCounter, ANewProductBoughtOnTheSecondScreenIsSoldByItsCodeAtOnce) {
    purchaseWindow = std::make_unique<purchase::pelor::FrmPurRetlPelor>(1);
    buyNewProductAndSellIt();
}

void RoadPurchaseToCounter::buyNewProductAndSellIt() {
    // The purchase: a new document on the supplier.
    FrmPurRetl& pur = *purchaseWindow;
    pur.show();
    QApplication::setActiveWindow(&pur);
    pur.CmdNew->click();
    ASSERT_TRUE(pur.NewDoc());
    pur.TxtParty->setFocus();
    QTest::keyClicks(pur.TxtParty, "MEH");
    QTest::keyClick(pur.TxtParty, Qt::Key_Return);
    ASSERT_EQ(pur.PartyId(), supplier);

    // The product is named on the spot and added to the masters.
    pur.Fg->setRow(1);
    pur.Fg->setCol(pur.GridColOf(kName));
    pur.Fg->setFocus();
    QTest::keyClicks(pur.Fg, kNewProduct.left(1));
    ASSERT_TRUE(pur.cmbPrd->isVisible());
    QTest::keyClicks(pur.cmbPrd, kNewProduct.mid(1));
    ASSERT_EQ(pur.cmbPrd->currentText(), kNewProduct);
    boxes.answer(platform::vbYes);
    QTest::keyClick(pur.cmbPrd, Qt::Key_Return);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("The following product not found in master."));
    const qint32 added = value("cnMst", "Select PrdId from PrdMst where PrdName = ? and NewID = ?",
                               {kNewProduct, newId})
                             .toInt();
    ASSERT_GT(added, 0);
    EXPECT_EQ(grid(1, kName), kNewProduct);
    EXPECT_EQ(grid(1, kPrdId), QString::number(added));

    // Bought 3 at 80.00, MRP 120.00.
    pur.Fg->setRow(1);
    typeCell(pur, kQty, "3");
    typeCell(pur, kRate, "80");
    typeCell(pur, kMRP, "120");
    EXPECT_EQ(grid(1, kQty), "3.00");
    EXPECT_EQ(grid(1, kRate), "80.00");
    EXPECT_EQ(grid(1, kAmount), "240.00");
    EXPECT_EQ(grid(1, kMRP), "120.00");
    EXPECT_EQ(pur.LblNet->text(), "240.00");

    // Saved with F12.
    pur.Fg->setFocus();
    QTest::keyClick(pur.Fg, Qt::Key_F12);
    ASSERT_TRUE(pur.blnSaved);
    EXPECT_EQ(boxes.boxes().size(), 1) << "no box on the way";
    EXPECT_EQ(yearCount("Select count(*) from SP where DocId = 134 and Act1Id = ?", {supplier}), 1);
    ASSERT_EQ(yearCount("Select count(*) from SPDet"), 1);
    EXPECT_EQ(yearCount("Select count(*) from SPDet where PrdId = ? and Qty = 3 and Rate = 80 "
                        "and MRPRate = 120",
                        {added}),
              1);
    const QString code = yearValue("Select RetlCode from SPDet").toString();
    ASSERT_FALSE(code.isEmpty());
    EXPECT_EQ(
        count("cnCD", "Select count(*) from CDMst where RetlCode = ? and PrdId = ?", {code, added}),
        1);

    // A cash bill opened after it takes the code from the grid with Enter.
    const core::ScreenEntry* entry = core::FindScreen("FrmSalCounterTP");
    ASSERT_NE(entry, nullptr);
    counter.reset(static_cast<FrmSalCounterTP*>(entry->factory({1, QString(), {}})));
    FrmSalCounterTP& bill = *counter;
    bill.show();
    QApplication::setActiveWindow(&bill);
    bill.Fg->setRow(1);
    bill.Fg->setCol(sales::colRetlCode);
    bill.Fg->setFocus();
    QTest::keyClicks(bill.Fg, code.left(1));
    ASSERT_TRUE(bill.txtGrid->isVisible());
    QTest::keyClicks(bill.txtGrid, code.mid(1));
    QTest::keyClick(bill.txtGrid, Qt::Key_Return);
    EXPECT_EQ(boxes.boxes().size(), 1) << boxes.last().prompt.toStdString();
    EXPECT_EQ(bill.Fg->TextMatrix(1, sales::colRetlCode), code);
    EXPECT_EQ(bill.Fg->TextMatrix(1, sales::colPrdId), QString::number(added));
    EXPECT_EQ(bill.Fg->TextMatrix(1, sales::colPrdName).toUpper(), kNewProduct.toUpper());
    EXPECT_EQ(bill.Fg->TextMatrix(1, sales::colMRP), "120.00");
    EXPECT_EQ(bill.Fg->TextMatrix(1, sales::colQty), "1.00");
    EXPECT_EQ(bill.Fg->Rows(), 3) << "the next line is ready";
}

}  // namespace
