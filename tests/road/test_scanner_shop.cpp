// A shop with a keyboard-wedge bar-code scanner: the company made on the
// Company Information screen with no setting changed, twenty coded
// products, and codes of 14 digits each followed by Enter typed into
// whatever holds the focus, with no click and no cursor set between codes,
// on the counter, the point-of-sale and the MRP windows. Then what the cursor
// option and the commission column do after a code, every grid row of the
// entry-form customisation hiding the column it names, and the control keys
// and window activations a scanning counter meets.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "core/clock.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/screen_registry.h"
#include "login/MDIOrvane24.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/purchase_columns.h"
#include "sales/bill_document.h"
#include "sales/counter/FrmCNTMst.h"
#include "sales/counter/FrmCNTOpti.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/returns/FrmRFS.h"
#include "sales/variants/mrp/FrmSalMRPPay.h"
#include "sales/variants/mrp/mrp_bill.h"
#include "sales/variants/pos/FrmVXPOS.h"
#include "sales/variants/pos_modes.h"
#include "support/box_recorder.h"
#include "support/new_shop.h"
#include "support/program_folder.h"
#include "support/rate_fixture.h"
#include "support/typing.h"

namespace {

namespace db = platform::db;
using sales::counter::FrmSalCounterTP;
using testing_support::BoxRecorder;
using testing_support::PressKey;
using testing_support::RateFixture;
using testing_support::TypeAtScannerSpeed;

constexpr int kCodes = 20;
const QString kCommissionRow = QStringLiteral("Commision (hide for bar-code scanning)");

QString codeOf(int i) {
    return QStringLiteral("8901%1").arg(i + 1, 10, 10, QLatin1Char('0'));
}

// A code whose batch sells at 0.00 (a free item).
const QString kFreeItemCode = QStringLiteral("22000000000001");

QString nameOf(int i) {
    return QStringLiteral("ITEM %1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

// A grid's heading without its alignment mark and blanks.
QString heading(const platform::FlexGrid* grid, int col) {
    QString text = grid->TextMatrix(0, col).trimmed();
    while (text.startsWith(QLatin1Char('>')) || text.startsWith(QLatin1Char('<')))
        text = text.mid(1).trimmed();
    return text;
}

QList<int> widths(const platform::FlexGrid* grid) {
    QList<int> all;
    for (int col = 0; col < grid->Cols(); ++col) all << grid->ColWidth(col);
    return all;
}

class ScannerShop : public ::testing::Test {
  protected:
    void SetUp() override {
        core::SetTodayForTests(QDate(2011, 2, 10));
        ASSERT_NO_FATAL_FAILURE(testing_support::StartWithNewCompany(window, "Scan Mart"));
        ASSERT_NO_FATAL_FAILURE(testing_support::LogInFirstYear(*window));
        window->show();
        QApplication::setActiveWindow(window.get());
        for (int i = 0; i < kCodes; ++i) addCodedProduct(i);
    }
    void TearDown() override {
        window.reset();
        core::SetTodayForTests(QDate());
    }

    // A product and the batch of its code, as a purchase leaves them.
    static void addCodedProduct(int i) {
        const qint16 newId = core::ctx().intNewId;
        const qint32 prdId = RateFixture::insertRow(
            db::cnMst, "PrdMst", "PrdId",
            {{"NewID", newId}, {"PrdName", nameOf(i)}, {"PrdUnit1Id", 1}, {"LocId", 0}});
        RateFixture::insertRow(db::cnCD, "CDMst", "CDId",
                               {{"NewId", newId},
                                {"DocId", 134},
                                {"DocDate", "2010-04-01"},
                                {"PrdId", prdId},
                                {"PrdName", nameOf(i)},
                                {"RetlCode", codeOf(i)},
                                {"UnitId", 1},
                                {"UnitName", "NOS"},
                                {"PurRate", 8},
                                {"MRPRate", 12 + i},
                                {"SalRate", 10 + i}});
    }

    static void addFreeItem() {
        const qint16 newId = core::ctx().intNewId;
        const qint32 prdId = RateFixture::insertRow(
            db::cnMst, "PrdMst", "PrdId",
            {{"NewID", newId}, {"PrdName", "FREE GIFT"}, {"PrdUnit1Id", 1}, {"LocId", 0}});
        RateFixture::insertRow(db::cnCD, "CDMst", "CDId",
                               {{"NewId", newId},
                                {"DocId", 134},
                                {"DocDate", "2010-04-01"},
                                {"PrdId", prdId},
                                {"PrdName", "FREE GIFT"},
                                {"RetlCode", kFreeItemCode},
                                {"UnitId", 1},
                                {"UnitName", "NOS"},
                                {"PurRate", 0},
                                {"MRPRate", 0},
                                {"SalRate", 0}});
    }

    // The screen of that name put in the main window, as its menu puts it.
    template <typename Screen>
    Screen* open(const QString& name) {
        auto* screen =
            qobject_cast<Screen*>(window->OpenScreen(name, {1, QString(), QString()}, true));
        settle();
        return screen;
    }
    FrmSalCounterTP* openCounter() {
        const int before = window->mdiArea()->subWindowList().size();
        window->findChild<QAction*>("mnuSalCntrBill2")->trigger();
        settle();
        if (window->mdiArea()->subWindowList().size() != before + 1) return nullptr;
        return qobject_cast<FrmSalCounterTP*>(window->mdiArea()->subWindowList().last()->widget());
    }
    // A purchase from the menu, a new document, and a party's name that is
    // not in the accounts typed and left by Tab: the box asking to add it.
    purchase::FrmPurRetl* purchaseWithANewParty(QMdiSubWindow** purchaseWindow) {
        window->findChild<QAction*>("mnuPurch2")->trigger();
        settle();
        auto* purchase = qobject_cast<purchase::FrmPurRetl*>(
            testing_support::ShownScreen(*window, "FrmPurRetl"));
        if (!purchase || window->mdiArea()->activeSubWindow()->widget() != purchase) return nullptr;
        *purchaseWindow = window->mdiArea()->activeSubWindow();
        purchase->CmdNew->click();
        purchase->CmbParty->setFocus(Qt::TabFocusReason);
        settle();
        TypeAtScannerSpeed("Mehta Suppliers");
        PressKey(Qt::Key_Tab);
        for (int i = 0; i < 3; ++i) settle();
        return purchase;
    }
    static void close(QWidget* screen) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget())) sub->close();
        settle();
    }
    static void settle() { QCoreApplication::processEvents(); }

    // The codes typed as the scanner types them, each key to whatever holds
    // the keyboard at that moment.
    static void scan(int first, int count) {
        for (int i = first; i < first + count; ++i) {
            TypeAtScannerSpeed(codeOf(i));
            PressKey(Qt::Key_Return);
        }
    }

    // The grid's lines from row 1: code, name and product id filled in
    // order, each line's amount above 0.
    static void expectLines(const platform::FlexGrid* grid, int count, int codeCol, int nameCol,
                            int prdIdCol) {
        for (int i = 0; i < count; ++i) {
            const int row = i + 1;
            ASSERT_LT(row, grid->Rows());
            EXPECT_EQ(grid->TextMatrix(row, codeCol), codeOf(i)) << row;
            EXPECT_EQ(grid->TextMatrix(row, nameCol), nameOf(i)) << row;
            EXPECT_FALSE(grid->TextMatrix(row, prdIdCol).isEmpty()) << row;
        }
        if (count + 1 < grid->Rows()) EXPECT_TRUE(grid->TextMatrix(count + 1, prdIdCol).isEmpty());
    }

    static void setCursorOption(const QString& option) {
        ASSERT_TRUE(db::exec(db::cnSys, "Update NewMst set NewRes2 = ? where NewId = ?",
                             {QString(35, QLatin1Char(' ')) + option, core::ctx().intNewId}));
    }
    // Only the grid row of that caption hidden (none for an empty caption).
    static void hideOnlyGridRow(int formDef1Id, const QString& caption) {
        ASSERT_TRUE(db::exec(db::cnSet,
                             "Update FormDef2 set Required = case when CtrlCaption = ? then 0 "
                             "else 1 end where FormDef1Id = ? and CtrlType = 'FG'",
                             {caption, formDef1Id}));
    }

    testing_support::ProgramFolder folder{false};
    std::unique_ptr<login::MDIOrvane24> window;
};

// ---- Twenty codes, one line each, no box -------------------------------------------

TEST_F(ScannerShop, TheCounterBillsTwentyCodesOneLineEach) {
    BoxRecorder boxes;
    FrmSalCounterTP* counter = openCounter();
    ASSERT_NE(counter, nullptr);
    scan(0, kCodes);
    expectLines(counter->Fg, kCodes, sales::colRetlCode, sales::colPrdName, sales::colPrdId);
    EXPECT_EQ(counter->Fg->Row(), kCodes + 1);
    EXPECT_EQ(counter->Fg->Col(), sales::colRetlCode);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(ScannerShop, ThePointOfSaleBillsTwentyCodesOneLineEach) {
    using sales::variants::PosGridColumn;
    using sales::variants::PosWindow;
    BoxRecorder boxes;
    auto* pos = open<sales::variants::FrmVXPOS>("FrmVXPOS");
    ASSERT_NE(pos, nullptr);
    // The window leaves an empty first line alone when activated: the
    // cashier puts the cursor in its code cell once.
    pos->Fg->setFocus();
    pos->Fg->setRow(1);
    pos->Fg->setCol(PosGridColumn(PosWindow::Pos, sales::colRetlCode));
    scan(0, kCodes);
    expectLines(pos->Fg, kCodes, PosGridColumn(PosWindow::Pos, sales::colRetlCode),
                PosGridColumn(PosWindow::Pos, sales::colPrdName),
                PosGridColumn(PosWindow::Pos, sales::colPrdId));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(ScannerShop, TheMrpWindowBillsTwentyCodesOneLineEach) {
    using namespace sales::mrp;
    BoxRecorder boxes;
    auto* mrp = open<FrmSalMRPPay>("FrmSalMRPPay");
    ASSERT_NE(mrp, nullptr);
    mrp->CmdNew->click();  // the window opens locked; New starts the bill
    scan(0, kCodes);
    expectLines(mrp->Fg, kCodes, mcCode, mcName, mcPrdId);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// ---- The cursor after a code ---------------------------------------------------------

// After a code the cursor goes to the next line's code when the commission
// column is hidden and the option is not "1" (standard): an empty option is
// the advanced movement, as the settings window shows it. Otherwise it moves
// right: past the name with the standard movement, onto the name while the
// commission is shown.
TEST_F(ScannerShop, TheCursorAfterACodeFollowsTheOptionAndTheCommissionColumn) {
    const struct {
        const char* option;
        bool commissionShown;
        int row;
        int col;
    } cases[] = {
        {"", false, 2, sales::colRetlCode}, {"0", false, 2, sales::colRetlCode},
        {"1", false, 1, sales::colBalStk},  {"", true, 1, sales::colPrdName},
        {"0", true, 1, sales::colPrdName},  {"1", true, 1, sales::colPrdName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("option '") + c.option + "', commission " +
                     (c.commissionShown ? "shown" : "hidden"));
        setCursorOption(c.option);
        hideOnlyGridRow(2, c.commissionShown ? QString() : kCommissionRow);
        BoxRecorder boxes;
        FrmSalCounterTP* counter = openCounter();
        ASSERT_NE(counter, nullptr);
        scan(0, 1);
        EXPECT_EQ(counter->Fg->TextMatrix(1, sales::colRetlCode), codeOf(0));
        EXPECT_EQ(counter->Fg->Row(), c.row);
        EXPECT_EQ(counter->Fg->Col(), c.col);
        EXPECT_TRUE(boxes.boxes().isEmpty());
        close(counter);
    }
}

// A code scanned onto an earlier line corrects that line; the next code goes
// to the bill's empty last line, not onto the filled line below the corrected
// one.
TEST_F(ScannerShop, AfterACorrectedLineTheNextCodeGoesToTheEmptyLastLine) {
    BoxRecorder boxes;
    FrmSalCounterTP* counter = openCounter();
    ASSERT_NE(counter, nullptr);
    scan(0, 3);
    settle();
    counter->Fg->setRow(1);
    counter->Fg->setCol(sales::colRetlCode);
    scan(3, 1);
    EXPECT_EQ(counter->Fg->Row(), 4);
    EXPECT_EQ(counter->Fg->Col(), sales::colRetlCode);
    scan(4, 1);
    QStringList codes;
    for (int row = 1; row < counter->Fg->Rows(); ++row)
        codes << counter->Fg->TextMatrix(row, sales::colRetlCode);
    EXPECT_EQ(codes, QStringList({codeOf(3), codeOf(1), codeOf(2), codeOf(4), QString()}));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// ---- The entry-form customisation --------------------------------------------------

struct GridRowCase {
    const char* caption;  // of the customisation row
    int col;              // of the grid the rows are numbered by
    const char* heading;  // of that column
};

// The counter's rows (definition 2), numbered by the counter's grid.
const QList<GridRowCase> kCounterRows = {
    {"Pack", sales::colPack, "Pack"},
    {"Unit", sales::colUnit, "Unit"},
    {"MRP", sales::colMRP, "MRP"},
    {"Disc%", sales::colDiscRate, "Disc %"},
    {"Disc Val", sales::colDiscVal, "Disc Val"},
    {"Tax Type", sales::colTaxName, "Tax Type"},
    {"Tax%", sales::colTaxRate, "Tax Rate"},
    {"Tax Val", sales::colTaxVal, "Tax Val"},
    {"Salesman", sales::colSManCode, "Sales man"},
    {"Commision (hide for bar-code scanning)", sales::colCommCode, "Commision"},
    {"Remarks", sales::colRemark, "Remarks"},
};

// The purchase screen's rows (definition 1).
const QList<GridRowCase> kPurchaseRows = {
    {"Bal Stk", purchase::kBalStk, "Bal Stk"},
    {"Free Qty", purchase::kFreeQty, "Free Qty"},
    {"Label Qty", purchase::kLabel, "Label"},
    {"Wst Qty", purchase::kWasteQty, "Wastage Qty"},
    {"Unit", purchase::kUnit, "Unit"},
    {"Amount", purchase::kAmount, "Amount"},
    {"Disc1 %", purchase::kDiscRate, "Disc %age"},
    {"Disc1 val", purchase::kDiscVal, "Disc Val"},
    {"Disc2 %", purchase::kCashRate, "Cash Disc %age"},
    {"Disc2 val", purchase::kCashVal, "Cash Disc Val"},
    {"Tax Type", purchase::kTaxType, "Tax Type"},
    {"Tax%", purchase::kTaxRate, "Tax %age"},
    {"Tax Val", purchase::kTaxVal, "Tax Val"},
    {"Tot Amount", purchase::kNet, "Amount"},
    {"MRP", purchase::kMRP, "MRP"},
    {"Landing rate", purchase::kLanding, "Landing Rate"},
    {"Margin", purchase::kMargin, "Margin"},
    {"Method", purchase::kSaleMethod, "Method"},
    {"Method%", purchase::kSalePct, "%age"},
    {"Method val", purchase::kSaleVal, "Value"},
    {"Sales rate", purchase::kSaleRate, "Sales Rate"},
    {"WS Qty", purchase::kWsQty, "WS Qty"},
    {"WS method", purchase::kWsMethod, "Method"},
    {"WS%", purchase::kWsPct, "% age"},
    {"WS VAL", purchase::kWsVal, "Value"},
    {"WS Rate", purchase::kWsRate, "WS Rate"},
    {"Pack date", purchase::kPackDate, "Pack Date"},
    {"Expiry date", purchase::kExpDate, "Expiry Date"},
    {"Remarks", purchase::kRemark, "Remarks"},
};

class ScannerShopCustomisation : public ScannerShop {
  protected:
    // Opens a screen and gives its line grid.
    using GridOpener = std::function<platform::FlexGrid*()>;
    // The screen's column of a row's column; -1 for none.
    using ColumnOf = std::function<int(int)>;

    static void closeScreenOf(QWidget* control) {
        for (QWidget* w = control; w; w = w->parentWidget())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
                sub->close();
                break;
            }
        settle();
    }

    // Each row of the definition hidden alone hides the column of the
    // heading it names, and every other column keeps its width.
    void expectEachRowHidesItsColumn(int formDef1Id, const QList<GridRowCase>& rows,
                                     const GridOpener& openGrid, const ColumnOf& columnOf) {
        ASSERT_EQ(core::GetScalar(db::cnSet,
                                  "Select count(*) from FormDef2 where FormDef1Id = ? and "
                                  "CtrlType = 'FG'",
                                  {formDef1Id})
                      .toInt(),
                  rows.size());
        hideOnlyGridRow(formDef1Id, QString());
        platform::FlexGrid* grid = openGrid();
        ASSERT_NE(grid, nullptr);
        const QList<int> shown = widths(grid);
        closeScreenOf(grid);
        for (const GridRowCase& row : rows) {
            SCOPED_TRACE(row.caption);
            hideOnlyGridRow(formDef1Id, row.caption);
            grid = openGrid();
            ASSERT_NE(grid, nullptr);
            QList<int> expected = shown;
            if (const int col = columnOf(row.col); col >= 0) {
                EXPECT_EQ(heading(grid, col), row.heading);
                expected[col] = 0;
            }
            EXPECT_EQ(widths(grid), expected);
            closeScreenOf(grid);
        }
    }
};

TEST_F(ScannerShopCustomisation, EachCounterRowHidesTheColumnItNames) {
    BoxRecorder boxes;
    expectEachRowHidesItsColumn(
        2, kCounterRows,
        [this]() -> platform::FlexGrid* {
            FrmSalCounterTP* counter = openCounter();
            return counter ? counter->Fg : nullptr;
        },
        [](int col) { return col; });
}

// The point-of-sale screen shares the counter's rows on its own columns.
TEST_F(ScannerShopCustomisation, EachCounterRowHidesItsColumnOnThePointOfSale) {
    using sales::variants::PosGridColumn;
    using sales::variants::PosWindow;
    BoxRecorder boxes;
    expectEachRowHidesItsColumn(
        2, kCounterRows,
        [this]() -> platform::FlexGrid* {
            auto* pos = open<sales::variants::FrmVXPOS>("FrmVXPOS");
            return pos ? pos->Fg : nullptr;
        },
        [](int col) { return PosGridColumn(PosWindow::Pos, col); });
}

TEST_F(ScannerShopCustomisation, EachPurchaseRowHidesTheColumnItNames) {
    BoxRecorder boxes;
    expectEachRowHidesItsColumn(
        1, kPurchaseRows,
        [this]() -> platform::FlexGrid* {
            window->findChild<QAction*>("mnuPurch2")->trigger();
            settle();
            auto* purchase = qobject_cast<purchase::FrmPurRetl*>(
                testing_support::ShownScreen(*window, "FrmPurRetl"));
            return purchase ? purchase->Fg : nullptr;
        },
        [](int col) { return col; });
}

// ---- Keys and activations a scanning counter meets ------------------------------------

// Escape or Ctrl+A on the empty code cell opens no character into the code:
// the code scanned next is the code.
TEST_F(ScannerShop, ControlKeysOnTheCodeCellTypeNothing) {
    BoxRecorder boxes;
    FrmSalCounterTP* counter = openCounter();
    ASSERT_NE(counter, nullptr);
    PressKey(Qt::Key_Escape);
    EXPECT_EQ(counter->txtGrid->text(), QString());
    PressKey(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(counter->txtGrid->text(), QString());
    scan(0, 2);
    expectLines(counter->Fg, 2, sales::colRetlCode, sales::colPrdName, sales::colPrdId);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// The window activated while a code is coming in (the window manager's
// activation of a freshly started program arriving late) keeps the code.
TEST_F(ScannerShop, AnActivationDuringAScanKeepsTheCode) {
    BoxRecorder boxes;
    FrmSalCounterTP* counter = openCounter();
    ASSERT_NE(counter, nullptr);
    TypeAtScannerSpeed(codeOf(0).left(5));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(counter, &activate);
    TypeAtScannerSpeed(codeOf(0).mid(5));
    PressKey(Qt::Key_Return);
    scan(1, 1);
    expectLines(counter->Fg, 2, sales::colRetlCode, sales::colPrdName, sales::colPrdId);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// A scanner's Enter that finds the focus out of the grid walks the window's
// controls, and a new bill's customer is the walk-in customer: an Enter that
// landed on the optical button opened its window over the bill, where the
// scanner typed on. The walk never lands there; its mnemonic still opens it.
TEST_F(ScannerShop, TheEnterWalkNeverReachesTheOpticalButton) {
    using sales::counter::FrmCNTOpti;
    int opened = 0;
    FrmCNTOpti::setResponder([&](FrmCNTOpti& s) {
        ++opened;
        s.cmdClose->click();
    });
    BoxRecorder boxes;
    FrmSalCounterTP* counter = openCounter();
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(counter->cmdOptiInfo->isVisible());
    counter->TxtDocPrefix->setFocus();
    for (int step = 0; step < 200; ++step) {
        platform::FocusNextControl(QApplication::focusWidget());
        ASSERT_NE(QApplication::focusWidget(), counter->cmdOptiInfo) << step;
    }
    EXPECT_EQ(opened, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    QElapsedTimer waited;  // the button flashes before it clicks
    waited.start();
    while (opened == 0 && waited.elapsed() < 2000) QTest::qWait(10);
    FrmCNTOpti::setResponder({});
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// A box closed on a desktop activates the window it was asked from again.
// With the commission column shown, a free item's code scanned (its line's
// amount 0.00) and the cursor moved on to the next line, the row check
// shows its box once and puts the cursor on the line's Rate, where it stays:
// the return from the box is no activation of the window, and the check
// asks nothing again.
TEST_F(ScannerShop, TheRowCheckAsksOnceAndLeavesTheCursorOnTheRate) {
    hideOnlyGridRow(2, QString());
    addFreeItem();
    BoxRecorder boxes;
    boxes.asWindows().answer(platform::vbOK);
    FrmSalCounterTP* counter = openCounter();
    ASSERT_NE(counter, nullptr);
    TypeAtScannerSpeed(kFreeItemCode);
    PressKey(Qt::Key_Return);
    ASSERT_EQ(counter->Fg->TextMatrix(1, sales::colAmount), "0.00");
    PressKey(Qt::Key_Down);
    for (int i = 0; i < 5; ++i) settle();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Amount should not be less than or zero.");
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_EQ(counter->Fg->Row(), 1);
    EXPECT_EQ(counter->Fg->Col(), sales::colRate);
    EXPECT_EQ(QApplication::focusWidget(), counter->Fg);
}

// A box of the window in front, closed on a desktop, leaves the keyboard
// there: the activation of the main window that follows reaches every child
// window, and a counter-family window behind takes nothing.
TEST_F(ScannerShop, ABoxOfTheWindowInFrontLeavesTheWindowsBehindAlone) {
    const struct {
        const char* behind;
        std::function<QWidget*()> open;
    } cases[] = {
        {"counter", [this] { return static_cast<QWidget*>(openCounter()); }},
        {"point of sale",
         [this] { return static_cast<QWidget*>(open<sales::variants::FrmVXPOS>("FrmVXPOS")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behind);
        BoxRecorder boxes;
        boxes.asWindows().answer(platform::vbNo);
        QWidget* behind = c.open();
        ASSERT_NE(behind, nullptr);
        FrmSalCounterTP* front = openCounter();
        ASSERT_NE(front, nullptr);
        front->txtRmk->setFocus();
        settle();
        ASSERT_EQ(QApplication::focusWidget(), front->txtRmk);
        front->CmdClose->click();  // "Are you sure to Quit?" No
        for (int i = 0; i < 3; ++i) settle();
        EXPECT_EQ(boxes.last().prompt, "Are you sure to Quit?");
        EXPECT_EQ(window->mdiArea()->activeSubWindow()->widget(), front);
        EXPECT_EQ(QApplication::focusWidget(), front->txtRmk);
        close(front);
        close(behind);
    }
}

// A new party's name answered Yes on the purchase window: the account master
// opens in front of it with the keyboard (not behind it, where Yes seemed to
// do nothing), and the purchase window, when the user comes back to it, waits
// in the party's name.
TEST_F(ScannerShop, TheAccountMasterForANewPartyComesToTheFront) {
    BoxRecorder boxes;
    boxes.asWindows().answer(platform::vbYes);
    QMdiSubWindow* purchaseWindow = nullptr;
    purchase::FrmPurRetl* purchase = purchaseWithANewParty(&purchaseWindow);
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(boxes.last().prompt,
              "There is no party with this name.\n Do you want to add new one?");
    QWidget* master = window->mdiArea()->activeSubWindow()->widget();
    EXPECT_EQ(master->objectName(), "frmActMst");
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(master->isAncestorOf(QApplication::focusWidget()));

    window->mdiArea()->setActiveSubWindow(purchaseWindow);
    settle();
    // The name box, or its list dropped open as on every entry.
    EXPECT_TRUE(QApplication::focusWidget() == purchase->CmbParty ||
                QApplication::focusWidget() == purchase->CmbParty->view());
}

// The account master opened for a new party, closed, hands the front back
// to the purchase window that asked for it, not to a window opened before
// it (the counter here), where the next keys would go into another bill.
TEST_F(ScannerShop, TheAccountMasterClosedGivesTheFrontBackToThePurchase) {
    FrmSalCounterTP* counter = openCounter();
    ASSERT_NE(counter, nullptr);
    BoxRecorder boxes;
    boxes.asWindows().answer(platform::vbYes);
    QMdiSubWindow* purchaseWindow = nullptr;
    ASSERT_NE(purchaseWithANewParty(&purchaseWindow), nullptr);
    QWidget* master = window->mdiArea()->activeSubWindow()->widget();
    ASSERT_EQ(master->objectName(), "frmActMst");
    master->findChild<QAbstractButton*>("cmdClose")->click();
    for (int i = 0; i < 3; ++i) settle();
    EXPECT_EQ(window->mdiArea()->activeSubWindow(), purchaseWindow);
    close(counter);
}

// A window closed hands the front back to the window used before it, not to
// the one opened first: the cashier who looked at a purchase from the bill
// and closed it scans into that bill again.
TEST_F(ScannerShop, AWindowClosedGivesTheFrontBackToTheOneUsedBeforeIt) {
    FrmSalCounterTP* first = openCounter();
    ASSERT_NE(first, nullptr);
    FrmSalCounterTP* used = openCounter();
    ASSERT_NE(used, nullptr);
    FrmSalCounterTP* last = openCounter();
    ASSERT_NE(last, nullptr);
    QMdiArea* area = window->mdiArea();
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(used->parentWidget()));
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(last->parentWidget()));
    settle();
    close(last);
    settle();
    ASSERT_NE(area->activeSubWindow(), nullptr);
    EXPECT_EQ(area->activeSubWindow()->widget(), used);
    close(used);
    close(first);
}

// A window shown as the program shows it, over the main window, that takes
// the activation and closes; the window manager then activates the main
// window again (the test does it once the bill's code has gone on).
template <typename Window>
void ShowAndClose(Window& shown, int* times) {
    ++*times;
    shown.setWindowModality(Qt::ApplicationModal);
    shown.show();
    QApplication::setActiveWindow(&shown);
    QCoreApplication::processEvents();
    shown.hide();
}

// The return window and the new-customer window, opened from a bill with a
// line by their access keys and closed: the bill takes the activation up as
// from any other window, and the next scan goes into its next line instead
// of being lost on the button whose Enter opened the window again.
TEST_F(ScannerShop, AfterItsOwnWindowsCloseTheNextScanGoesIntoTheBill) {
    using sales::variants::PosGridColumn;
    using sales::variants::PosWindow;
    struct ShownWindows {
        ~ShownWindows() {
            sales::returns::FrmRFS::setResponder({});
            sales::counter::FrmCNTMst::setResponder({});
        }
    } restored;
    int shown = 0;
    sales::returns::FrmRFS::setResponder(
        [&shown](sales::returns::FrmRFS& w) { ShowAndClose(w, &shown); });
    sales::counter::FrmCNTMst::setResponder(
        [&shown](sales::counter::FrmCNTMst& w) { ShowAndClose(w, &shown); });
    const struct {
        const char* bill;
        std::function<QWidget*()> open;
        int prdIdCol;
    } bills[] = {
        {"counter", [this] { return static_cast<QWidget*>(openCounter()); }, sales::colPrdId},
        {"point of sale",
         [this] { return static_cast<QWidget*>(open<sales::variants::FrmVXPOS>("FrmVXPOS")); },
         PosGridColumn(PosWindow::Pos, sales::colPrdId)},
    };
    const struct {
        const char* button;
        Qt::Key letter;
    } windows[] = {{"cmdSReturn", Qt::Key_U}, {"cmdNewCust", Qt::Key_W}};
    for (const auto& b : bills) {
        for (const auto& w : windows) {
            SCOPED_TRACE(std::string(b.bill) + " " + w.button);
            BoxRecorder boxes;
            QWidget* bill = b.open();
            ASSERT_NE(bill, nullptr);
            auto* grid = bill->findChild<platform::FlexGrid*>("Fg");
            grid->setFocus();
            grid->setRow(1);
            grid->setCol(1);
            scan(0, 1);
            auto* button = bill->findChild<QPushButton*>(QLatin1String(w.button));
            ASSERT_TRUE(button && button->isVisible() && button->isEnabled());
            shown = 0;
            PressKey(w.letter, Qt::AltModifier);
            QApplication::setActiveWindow(window.get());
            for (int i = 0; i < 3; ++i) settle();
            EXPECT_EQ(shown, 1);
            EXPECT_EQ(QApplication::focusWidget(), grid);
            scan(1, 1);
            EXPECT_EQ(shown, 1) << "the window opened again";
            EXPECT_EQ(grid->TextMatrix(2, b.prdIdCol).isEmpty(), false) << "the scan was lost";
            close(bill);
        }
    }
}

}  // namespace
