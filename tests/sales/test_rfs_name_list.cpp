// The product list over the return grid's name cell drops open as the
// cashier starts a name; opening it judges nothing.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "rfs_fixture.h"
#include "sales/return_lines.h"

namespace {

using namespace rfs_testing;

TEST_F(RfsTest, TheNameListDropsOpenWithoutCheckingTheName) {
    addProduct("Soap");
    addProduct("Sugar");
    FrmRFS& w = open(newBill());
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Fg->setRow(1);
    w.Fg->setCol(sales::returns::rcPrdName);
    w.Fg->setFocus();
    QTest::keyClicks(w.Fg, "S");
    QApplication::processEvents();
    EXPECT_TRUE(w.cmbPrd->isVisible());
    EXPECT_TRUE(w.cmbPrd->view()->isVisible());
    EXPECT_EQ(w.cmbPrd->currentText(), "S");
    EXPECT_TRUE(boxes.boxes().isEmpty());
    w.cmbPrd->hidePopup();
}

}  // namespace
