// A keyboard-wedge scanner on the shop's entry windows: twenty codes, each
// typed by the scanner with every key held 5 ms and ended with Enter, in a
// shuffled order, into whatever has the keyboard, with no click between
// codes. On the cash bill, the credit invoice, the counter's sales return,
// the point of sale and the purchase every code makes its line, in scan
// order, with no box and nothing added to the product master. With the
// other cursor movements after a code, and with the commission column
// shown, the cursor goes where the shop asked instead (the next column of
// the line, so that the scanner's next code goes there), but no key ever
// brings more than one box and no box comes back once closed.

#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>
#include <utility>

#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/ui/flexgrid.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/purchase_columns.h"
#include "road_shop.h"
#include "sales/bill_document.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/variants/pos/FrmVXPOS.h"
#include "sales/variants/pos_modes.h"
#include "support/coded_products.h"
#include "x_input.h"

namespace road {

namespace {

using sales::counter::FrmSalCounterTP;
using testing_support::CodeOf;

const QString kAmountBox = QStringLiteral("Amount should not be less than or zero.");

// Every product once, in an order that is not the products' own.
QList<int> ScanOrder(int count) {
    QList<int> order;
    for (int i = 0; i < count; ++i) order << (i * 7 + 3) % count;
    return order;
}

// A line grid and the columns of its code and product id.
struct LineGrid {
    platform::FlexGrid* grid = nullptr;
    int codeCol = 0;
    int prdIdCol = 0;
};

class Scanning : public RoadShop {
  protected:
    LineGrid openCounter(const char* item) {
        auto* counter = openByMenu<FrmSalCounterTP>(item);
        if (!counter) return {};
        return cursorOnFirstCode({counter->Fg, sales::colRetlCode, sales::colPrdId});
    }
    LineGrid openPointOfSale() {
        using sales::variants::PosGridColumn;
        using sales::variants::PosWindow;
        auto* pos = qobject_cast<sales::variants::FrmVXPOS*>(openByName("FrmVXPOS"));
        if (!pos) return {};
        return cursorOnFirstCode({pos->Fg, PosGridColumn(PosWindow::Pos, sales::colRetlCode),
                                  PosGridColumn(PosWindow::Pos, sales::colPrdId)});
    }
    // A new purchase: its New button clicked, the codes of a style that
    // carries bar codes.
    LineGrid openPurchase() {
        setCodeStyle(6);
        auto* purchase = openByMenu<purchase::FrmPurRetl>("mnuPurch2");
        if (!purchase) return {};
        Click(purchase->CmdNew);
        return cursorOnFirstCode({purchase->Fg, purchase->GridColOf(purchase::kCode),
                                  purchase->GridColOf(purchase::kPrdId)});
    }

    // The cashier's click on the first line's code, where the window did not
    // put the cursor itself.
    static LineGrid cursorOnFirstCode(const LineGrid& lines) {
        if (focusedControl() != lines.grid || lines.grid->Row() != 1 ||
            lines.grid->Col() != lines.codeCol)
            clickCell(lines.grid, 1, lines.codeCol);
        EXPECT_EQ(focusedControl(), lines.grid);
        EXPECT_EQ(lines.grid->Row(), 1);
        EXPECT_EQ(lines.grid->Col(), lines.codeCol);
        return lines;
    }

    // Scans the codes of the products in the order.
    static void scan(const QList<int>& order) {
        for (int product : order) Scan(CodeOf(product));
    }

    // The codes of the grid's lines that hold a product, from the first line.
    static QStringList codesOfLines(const LineGrid& lines) {
        QStringList codes;
        for (int row = 1; row < lines.grid->Rows(); ++row)
            if (!lines.grid->TextMatrix(row, lines.prdIdCol).trimmed().isEmpty())
                codes << lines.grid->TextMatrix(row, lines.codeCol);
        return codes;
    }
    static QStringList codesOf(const QList<int>& order) {
        QStringList codes;
        for (int product : order) codes << CodeOf(product);
        return codes;
    }

    static int productsInMaster() {
        return core::GetScalar(platform::db::cnMst, "Select count(*) from PrdMst").toInt();
    }

    // Twenty codes, twenty lines in scan order, no box, no product added.
    void expectTwentyLines(const LineGrid& lines) {
        ASSERT_NE(lines.grid, nullptr);
        const QList<int> order = ScanOrder(kCodes);
        scan(order);
        EXPECT_EQ(codesOfLines(lines), codesOf(order));
        EXPECT_TRUE(boxes->seen().isEmpty()) << boxes->report();
        EXPECT_EQ(productsInMaster(), kCodes);
    }

    // The first code makes the first line; for the codes after it, each
    // box answered with Escape, as a cashier who wants none of it: no key
    // brings more than one box, and none comes back once closed.
    void expectNoBoxComesBack(const LineGrid& lines, int codes) {
        ASSERT_NE(lines.grid, nullptr);
        boxes->answerBoxesWith(Qt::Key_Escape);
        const QList<int> order = ScanOrder(kCodes).mid(0, codes);
        scan(order);
        EXPECT_LE(boxes->mostForOneKey(), 1) << boxes->report();
        EXPECT_EQ(boxes->unshown(), 0) << "a box kept coming back:" << boxes->report();
        EXPECT_FALSE(boxes->anyStuck()) << boxes->report();
        EXPECT_EQ(lines.grid->TextMatrix(1, lines.codeCol), CodeOf(order.first()));
    }
};

// Each window in turn, each closed before the next opens.
TEST_F(Scanning, EachEntryWindowTakesTwentyCodesInScanOrder) {
    const std::pair<const char*, std::function<LineGrid()>> windows[] = {
        {"cash bill", [this] { return openCounter("mnuSalCntrBill2"); }},
        {"credit invoice", [this] { return openCounter("mnuSal2Inv2"); }},
        {"counter sales return", [this] { return openCounter("mnuSalRetMRP2"); }},
        {"point of sale", [this] { return openPointOfSale(); }},
        {"purchase", [this] { return openPurchase(); }},
    };
    for (const auto& [name, open] : windows) {
        SCOPED_TRACE(name);
        expectTwentyLines(open());
        boxes->clear();
        closeScreen(activeScreen());
    }
}

// The cash bill with each other setting of the cursor movement after a code
// and of the commission column (the test above has the new shop's: an
// empty option, the column hidden). The advanced movement ("0", and an
// empty option as the settings window shows it) takes the cursor to the
// next line's code while the column is hidden. The standard movement ("1")
// moves right after a code, and so does every movement while the
// commission column is shown: the scanner's next code lands in the line's
// next column, and whatever the window makes of it, it never asks more than
// once for a key nor again once answered.
TEST_F(Scanning, OnTheCashBillCodesGoWhereTheShopAsked) {
    const struct {
        const char* option;
        bool commission;
        bool twentyLines;
    } movements[] = {{"0", false, true},
                     {"1", false, false},
                     {"", true, false},
                     {"0", true, false},
                     {"1", true, false}};
    for (const auto& m : movements) {
        SCOPED_TRACE(std::string("cursor option '") + m.option + "', commission column " +
                     (m.commission ? "shown" : "hidden"));
        setCursorOption(QString::fromLatin1(m.option));
        showCommissionColumn(m.commission);
        const LineGrid lines = openCounter("mnuSalCntrBill2");
        if (m.twentyLines)
            expectTwentyLines(lines);
        else
            expectNoBoxComesBack(lines, 4);
        boxes->clear();
        closeScreen(activeScreen());
    }
}

// The line check's box, once a scan has left a line without an amount, is
// shown once; Enter closes it for good.
TEST_F(Scanning, TheAmountBoxOfTheCommissionColumnComesOnceAndGoes) {
    showCommissionColumn(true);
    const LineGrid lines = openCounter("mnuSalCntrBill2");
    ASSERT_NE(lines.grid, nullptr);
    scan(ScanOrder(kCodes).mid(0, 3));
    EXPECT_LE(boxes->texts().count(kAmountBox), 1) << boxes->report();
    EXPECT_EQ(boxes->unshown(), 0) << "the box kept coming back:" << boxes->report();
    // Nothing comes back after the last Enter either.
    const int seen = boxes->seen().size();
    Settle();
    EXPECT_EQ(boxes->seen().size(), seen) << boxes->report();
}

}  // namespace

}  // namespace road
