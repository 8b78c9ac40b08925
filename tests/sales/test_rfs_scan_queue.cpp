// Codes arriving in the return window at scanner speed: each code and its
// Enter come within a few milliseconds, so all the keys wait in the queue at
// once and each reaches the control that has the focus when it is handled.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include "platform/ui/flexgrid.h"
#include "rfs_fixture.h"
#include "sales/return_lines.h"

namespace {

using namespace rfs_testing;
using namespace sales::returns;

// Products are seeded with coded batches, the keys of three scans are queued on the window, and
// the queue is drained in one go before the grid is read. The codes therefore land in the right
// rows only if handling one Enter has already moved the focus to the next line's code cell.
class ReturnScanQueue : public RfsTest {
  protected:
    void batch(const QString& code, const QString& name, double salRate) {
        const qint32 prdId = RateFixture::insertRow(
            db::cnMst, "PrdMst", "PrdId",
            {{"NewID", newId}, {"PrdName", name}, {"PrdUnit1Id", 1}, {"LocId", 0}});
        // MRPRate is set 10 above SalRate, so a line priced from the wrong column shows: SOAP1
        // would read 110.00 instead of 100.00.
        RateFixture::insertRow(db::cnCD, "CDMst", "CDId",
                               {{"NewId", newId},
                                {"DocId", 134},
                                {"DocDate", "2024-05-01"},
                                {"PrdId", prdId},
                                {"PrdName", name},
                                {"RetlCode", code},
                                {"UnitId", 1},
                                {"UnitName", "PCS"},
                                {"MRPRate", salRate + 10},
                                {"SalRate", salRate}});
    }
    // The event queue owns posted events and deletes them, hence the bare new. Posting to the
    // QWindow leaves the choice of widget until the key is handled.
    static void post(QWindow* window, int key, const QString& text) {
        QCoreApplication::postEvent(window,
                                    new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
        QCoreApplication::postEvent(window,
                                    new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    }
};

TEST_F(ReturnScanQueue, EachCodeFillsALineInOrder) {
    batch("SOAP1", "SOAP", 100);
    batch("TEA22", "TEA", 40);
    batch("OIL33", "OIL", 150);
    FrmRFS& w = open(newBill());
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Fg->setRow(1);
    w.Fg->setCol(rcRetlCode);
    w.Fg->setFocus();
    // The scan order differs from the order of insertion, so rows filled by batch id would fail.
    const QStringList codes = {"TEA22", "SOAP1", "OIL33"};
    for (const QString& code : codes) {
        for (QChar c : code)
            post(w.windowHandle(),
                 c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A + (c.unicode() - 'A'),
                 QString(c));
        post(w.windowHandle(), Qt::Key_Return, "\r");
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // Five rows are the heading, three filled lines and the empty row 4, where the cursor waits.
    ASSERT_EQ(w.Fg->Rows(), 5);
    const QStringList rates = {"40.00", "100.00", "150.00"};
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(w.Fg->TextMatrix(row, rcRetlCode), codes[row - 1]) << row;
        EXPECT_EQ(w.Fg->TextMatrix(row, rcQty), "1.00") << row;
        EXPECT_EQ(w.Fg->TextMatrix(row, rcRate), rates[row - 1]) << row;
    }
    EXPECT_EQ(w.Fg->Row(), 4);
    EXPECT_EQ(w.document().filledLines().size(), 3);
}

}  // namespace
