/*
 * Looks up one product by code or name on the stock screen and checks the stock, levels and rates
 * shown for a date. Leaving either box resolves the text to a product and keeps its id as the tag
 * of the code box, which the show button then relies on. The tests store opening stock, movements
 * and purchases first, then read the labels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/clock.h"
#include "core/context.h"
#include "masters/products/stock_info/FrmPrdStk.h"
#include "platform/db.h"
#include "platform/ui/tags.h"
#include "support/box_recorder.h"
#include "support/rate_fixture.h"

namespace {

namespace db = platform::db;
using stock_info::FrmPrdStk;
using testing_support::BoxRecorder;
using testing_support::RateFixture;

class QuickStock : public ::testing::Test {
  protected:
    void SetUp() override { core::SetTodayForTests(QDate(2024, 9, 1)); }
    void TearDown() override { core::SetTodayForTests(QDate()); }

    // Every product gets the levels 50 and 5.5, which the stock test expects to see in the labels.
    qint32 product(const QString& name, const QString& code) {
        const qint32 id = fx.addProduct(name);
        EXPECT_TRUE(db::exec(db::cnMst,
                             "Update PrdMst set PrdCode = ?, PrdMaxLevel = 50, PrdMinLevel = 5.5 "
                             "where PrdId = ?",
                             {code, id}));
        return id;
    }
    // Leaves a box as the user does, by Tab.
    static void leave(QWidget* box) {
        // Sent straight to the box, the event is handled before the call returns and needs no
        // shown or active window.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }
    static QStringList rates(const FrmPrdStk& s) {
        return {s.lblPurRate->text(), s.lblSalRate->text(), s.lblMRP->text()};
    }

    RateFixture fx;
};

TEST_F(QuickStock, ACompanyWithoutProductsIsToldAndTheScreenDoesNotOpen) {
    // The recorder must exist before the screen, because the message comes while the screen is
    // being built.
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    FrmPrdStk screen;
    EXPECT_FALSE(screen.isLoaded());
    EXPECT_EQ(boxes.last().prompt, "No products found in the master to show stock.");
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_EQ(boxes.last().style, platform::vbInformation);
}

TEST_F(QuickStock, AnUnknownCodeIsToldAndKeepsTheFocus) {
    product("Rice", "R01");
    FrmPrdStk screen;
    screen.show();
    screen.activateWindow();
    QApplication::processEvents();
    screen.TxtPrdCode->setFocus();
    screen.TxtPrdCode->setText("R99");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // The focus really moves here, in place of the event sent by leave, because the test must see
    // it come back to the code box.
    screen.dtpDate->setFocus();
    EXPECT_EQ(boxes.last().prompt, "Product code not found in the master.");
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_EQ(QApplication::focusWidget(), screen.TxtPrdCode);
    EXPECT_EQ(platform::Tag(screen.TxtPrdCode), "");
}

TEST_F(QuickStock, ShowGivesTheStockAtTheEndOfTheDateTheLevelsAndTheLatestPurchaseRates) {
    const qint32 rice = product("Rice", "R01");
    // The stock on 20 June is 10 + 5.25 - 2 = 13.25: type 134 adds and type 135 takes away. The 1
    // moved out on the 21st would make it 12.25. The rates of the opening stock give way to those
    // of the purchase.
    fx.addOpeningStock(rice, 10, 7, 84, {{"SalRate", 9.0}, {"MRPRate", 12.0}});
    fx.addMovement(134, "2024-06-01", rice, 5.25);
    fx.addMovement(135, "2024-06-20 18:00:00", rice, 2);  // the end of the day counts
    fx.addMovement(135, "2024-06-21", rice, 1);
    fx.addSale(134, "2024-06-01", rice, 5.25, 8.5, {{"ExRate", 10.0}, {"MRPRate", 13.0}});
    fx.addSale(134, "2024-06-25", rice, 1, 9.5, {{"ExRate", 11.0}, {"MRPRate", 14.0}});
    FrmPrdStk screen;
    screen.TxtPrdCode->setText(" r01 ");
    leave(screen.TxtPrdCode);
    EXPECT_EQ(platform::Tag(screen.TxtPrdCode), QString::number(rice));
    EXPECT_EQ(screen.CboPrd->currentText(), "Rice");
    screen.dtpDate->setDate(QDate(2024, 6, 20));
    screen.CmdShow->click();
    EXPECT_EQ(screen.LblStk->text(), "13.25");
    EXPECT_EQ(screen.LblMaxLvl->text(), "50");
    EXPECT_EQ(screen.LblMinLvl->text(), "5.5");
    EXPECT_EQ(rates(screen), (QStringList{"8.5", "10", "13"}));  // not the purchase of the 25th
}

TEST_F(QuickStock, TheRatesComeFromATransferInElseTheOpeningStockElseNone) {
    const qint32 moved = product("Moved", "M01");
    fx.addSale(197, "2024-05-01", moved, 1, 4.0, {{"ExRate", 6.0}, {"MRPRate", 7.0}});
    const qint32 opened = product("Opened", "O01");
    fx.addOpeningStock(opened, 3, 0, 84, {{"SalRate", 9.0}});
    ASSERT_TRUE(db::exec(db::cnYear, "Update OpStk set Rate = Null where PrdId = ?", {opened}));
    const qint32 bare = product("Bare", "B01");
    const struct {
        qint32 prdId;
        QString typed;
        QStringList rates;
    } cases[] = {
        {moved, " moved", {"4", "6", "7"}},
        {opened, "OPENED", {"0", "9", ""}},  // a Null purchase rate reads 0
        {bare, "Bare", {"", "", ""}},
    };
    // One screen serves the three cases, so the last one also proves that the rates of the product
    // before are cleared.
    FrmPrdStk screen;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        screen.CboPrd->setEditText(c.typed);
        leave(screen.CboPrd);
        EXPECT_EQ(platform::Tag(screen.TxtPrdCode), QString::number(c.prdId));
        screen.CmdShow->click();
        EXPECT_EQ(rates(screen), c.rates);
    }
}

TEST_F(QuickStock, ClearingTheCodeKeepsTheProductClearingTheNameClearsBoth) {
    const qint32 rice = product("Rice", "R01");
    FrmPrdStk screen;
    screen.CboPrd->setEditText("RICE");
    leave(screen.CboPrd);
    EXPECT_EQ(screen.TxtPrdCode->text(), "R01");
    screen.TxtPrdCode->clear();
    leave(screen.TxtPrdCode);
    // The tag still holds the product, so an emptied code box does not drop the choice; emptying
    // the name does, and showing stock is then refused.
    EXPECT_EQ(platform::Tag(screen.TxtPrdCode), QString::number(rice));
    screen.CboPrd->setEditText("");
    leave(screen.CboPrd);
    EXPECT_EQ(platform::Tag(screen.TxtPrdCode), "");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen.CmdShow->click();
    EXPECT_EQ(boxes.last().prompt, "Please select product to show stock.");
}

}  // namespace
