// Where the keyboard goes when a box closes: a box an entry window asks by
// a key, closed with Enter, gives the keyboard back to that window and the
// control it was asked from, although another document window (a counter
// sales return, whose activation takes the keyboard to its salesman box)
// stands open behind it. A cashier's next scan must land in the document
// that asked, never in another.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "accounts/VoucherScreen.h"
#include "login/MDIOrvane24.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/purchase_columns.h"
#include "road_shop.h"
#include "sales/bill_document.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/trade/TradeDocScreen.h"
#include "x_input.h"

namespace road {

namespace {

// A code no product has.
const QString kUnknownCode = QStringLiteral("89019999999999");

// The column of the grid whose heading names the code.
int codeColumn(const platform::FlexGrid* grid) {
    for (int col = 0; col < grid->Cols(); ++col)
        if (grid->ColWidth(col) > 0 && grid->TextMatrix(0, col).contains(QLatin1String("Code")))
            return col;
    return -1;
}

class BoxFocus : public RoadShop {
  protected:
    // A counter sales return left open behind the window the test opens next.
    void SetUp() override {
        RoadShop::SetUp();
        if (HasFatalFailure()) return;
        behind = openByMenu("mnuSalRetMRP2");
        ASSERT_NE(behind, nullptr);
    }

    // The box the keys ask in the screen, answered with Enter: shown once,
    // with its text; then the screen is in front again and holds the
    // keyboard: on the control the box was asked from (askedFrom, set by the
    // keys; the grid will do for its cells' editor), where the keys name one.
    void expectKeyboardBack(QWidget* screen, const std::function<void()>& keys, const QString& text,
                            platform::FlexGrid* grid = nullptr) {
        ASSERT_NE(screen, nullptr);
        boxes->clear();
        askedFrom = nullptr;
        keys();
        ASSERT_EQ(boxes->texts(), QStringList{text}) << boxes->report();
        EXPECT_EQ(window->mdiArea()->activeSubWindow(), screen->parentWidget())
            << "another window came to the front";
        EXPECT_EQ(QApplication::activeWindow(), window.get());
        QWidget* now = focusedControl();
        EXPECT_EQ(screenOf(now), screen)
            << "the keyboard went to " << nameOf(now) << " of " << nameOf(screenOf(now));
        if (askedFrom)
            EXPECT_TRUE(now == askedFrom || (grid && now == grid))
                << "the keyboard is on " << nameOf(now) << ", the box was asked from "
                << nameOf(askedFrom);
    }

    // Types the code into the first line's code cell and records the editor
    // that asks when Enter comes.
    void typeCode(platform::FlexGrid* grid, int codeCol, const QString& code) {
        clickCell(grid, 1, codeCol);
        TypeText(code);
        askedFrom = focusedControl();
        PressKey(Qt::Key_Return);
    }

    QWidget* behind = nullptr;
    QWidget* askedFrom = nullptr;
};

// Each window in turn in front of the sales return, closed before the next.
TEST_F(BoxFocus, EachEntryWindowsBoxGivesTheKeyboardBackToIt) {
    {
        SCOPED_TRACE("cash bill");
        auto* counter = openByMenu<sales::counter::FrmSalCounterTP>("mnuSalCntrBill2");
        ASSERT_NE(counter, nullptr);
        expectKeyboardBack(
            counter, [&] { typeCode(counter->Fg, sales::colRetlCode, kUnknownCode); },
            QStringLiteral("There is no product with bar code!"), counter->Fg);
        closeScreen(counter);
    }
    {
        SCOPED_TRACE("purchase");
        auto* purchase = openByMenu<purchase::FrmPurRetl>("mnuPurch2");
        ASSERT_NE(purchase, nullptr);
        Click(purchase->CmdNew);
        expectKeyboardBack(
            purchase,
            [&] { typeCode(purchase->Fg, purchase->GridColOf(purchase::kCode), kUnknownCode); },
            QStringLiteral("There is no product with this code!"), purchase->Fg);
        closeScreen(purchase);
    }
    {
        SCOPED_TRACE("quotation");
        auto* quotation = openByMenu<sales::trade::TradeDocScreen>("mnuQtn1");
        ASSERT_NE(quotation, nullptr);
        expectKeyboardBack(
            quotation, [&] { Click(quotation->CmdNew); },
            QStringLiteral("Do you want to add new Quotation?"));
        const int codeCol = codeColumn(quotation->Fg);
        ASSERT_GT(codeCol, 0);
        expectKeyboardBack(
            quotation, [&] { typeCode(quotation->Fg, codeCol, kUnknownCode); },
            QStringLiteral("There is no product with this code!"), quotation->Fg);
        closeScreen(quotation);
    }
    {
        // A new voucher's question, then the grid's refusal of an amount
        // typed before the line's account.
        SCOPED_TRACE("receipt voucher");
        auto* voucher = openByMenu<accounts::VoucherScreen>("mnuRctVoc2");
        ASSERT_NE(voucher, nullptr);
        expectKeyboardBack(
            voucher, [&] { Click(voucher->cmdVchr[accounts::cmdNew]); },
            QStringLiteral("Do you want to add new voucher?"));
        expectKeyboardBack(
            voucher,
            [&] {
                clickCell(voucher->Fg, 1, accounts::vcAmount);
                askedFrom = focusedControl();
                PressKey(Qt::Key_5);
            },
            QStringLiteral("Please select the Account first."), voucher->Fg);
    }
}

}  // namespace

}  // namespace road
