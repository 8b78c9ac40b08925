// The keys that leave the purchase window's boxes: Tab and Shift+Tab leave
// each footer figure box for its neighbours, with what was typed kept, and
// Enter walks the header to the lines without opening the order search.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/clock.h"
#include "platform/ui/enter_tab.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase_fixture.h"
#include "support/box_recorder.h"
#include "support/key_walk.h"
#include "support/typing.h"

namespace {

using purchase::FrmPurRetl;
using purchase_testing::PurchaseTest;
using testing_support::BoxRecorder;
using testing_support::FocusedControl;
using testing_support::PressKey;

class PurchaseKeys : public PurchaseTest {
  protected:
    void SetUp() override {
        openCompany();
        core::SetTodayForTests(QDate(2024, 6, 15));
        window = std::make_unique<FrmPurRetl>(1);
        window->show();
        QApplication::setActiveWindow(window.get());
        window->CmdNew->click();
        QApplication::processEvents();
    }
    void TearDown() override {
        window.reset();
        core::SetTodayForTests(QDate());
    }

    BoxRecorder boxes;
    std::unique_ptr<FrmPurRetl> window;
};

TEST_F(PurchaseKeys, TabAndShiftTabLeaveEveryFooterFigureBox) {
    for (QLineEdit* box : {window->TxtDiscRate, window->TxtDiscVal, window->TxtAORate,
                           window->TxtAOVal, window->TxtLORate, window->TxtLOVal}) {
        SCOPED_TRACE(box->objectName().toStdString());
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_Tab, Qt::NoModifier},
                                             std::pair{Qt::Key_Backtab, Qt::ShiftModifier}}) {
            // A list the last press dropped open closes first.
            if (QWidget* list = QApplication::activePopupWidget()) list->close();
            box->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            ASSERT_EQ(FocusedControl(), box);
            PressKey(key, modifiers);
            EXPECT_NE(FocusedControl(), box) << (key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        }
    }
}

TEST_F(PurchaseKeys, TabLeavesTheDiscountRateWithTheRateTyped) {
    window->TxtDiscRate->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    testing_support::TypeAtScannerSpeed(QStringLiteral("5"));
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(FocusedControl(), window->TxtDiscVal);
    EXPECT_EQ(window->TxtDiscRate->text(), QStringLiteral("5.00"));
}

TEST_F(PurchaseKeys, EnterWalksTheHeaderToTheLinesWithoutOpeningTheOrderSearch) {
    window->DTPDate->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Date, party code and name, due days and date, GRN number and date,
    // order number and date, bill number and date, stock, cash or credit,
    // location: fourteen presses to the lines.
    const testing_support::KeyWalk walk = testing_support::WalkByKey(Qt::Key_Return, 14);
    EXPECT_EQ(walk.names().last(), QStringLiteral("Fg")) << walk.names().join(" > ").toStdString();
    EXPECT_FALSE(walk.names().contains(QStringLiteral("CmdOrd")));
    EXPECT_EQ(walk.windowsOpened, QStringList());
    EXPECT_EQ(walk.kept(), QStringList()) << walk.names().join(" > ").toStdString();
}

}  // namespace
