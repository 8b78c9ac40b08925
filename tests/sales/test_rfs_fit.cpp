// The return-from-sale window on a 1366x768 display: it opens inside the
// screen with its controls whole and its totals wide enough for the largest
// amount.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "rfs_fixture.h"
#include "support/screen_fit.h"

namespace {

using namespace rfs_testing;

TEST_F(RfsTest, ReturnWindowFitsTheShopDisplayWhole) {
    FrmRFS& w = open(newBill());
    QApplication::processEvents();
    const QRect display = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(display.size(), QSize(1366, 768));
    EXPECT_TRUE(display.contains(w.frameGeometry())) << w.width() << "x" << w.height();
    const QStringList misfits = testing_support::BrokenControls(&w) +
                                testing_support::CutBoxTexts(&w) +
                                testing_support::NarrowFigureLabels(&w);
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QLatin1String("\n")).toStdString();
}

}  // namespace
