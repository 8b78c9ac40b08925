// Saved returns found on the return window: F9 through the document search,
// and Page Up and Page Down in the prefix box stepping through the series.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "core/context.h"
#include "core/ui/frmSearchDoc.h"
#include "platform/ui/flexgrid.h"
#include "rfs_fixture.h"
#include "sales/return_lines.h"

namespace {

using namespace rfs_testing;
using core::frmSearchDoc;
using sales::returns::rcPrdName;

// Returns are seeded in the year database and then reached from the window by key, either through
// the search dialog or by stepping from the prefix box. The dialog is answered by a responder that
// must be set before F9 is pressed, since the key is handled before keyClick returns. Each test
// then checks lngTrnId, which holds the id of the return shown and is 0 when there is none.
class RfsSearch : public RfsTest {
  protected:
    // The responder is static and would outlive the test along with the locals its lambda captured
    // by reference, so it is cleared first.
    void TearDown() override {
        frmSearchDoc::setResponder({});
        RfsTest::TearDown();
    }
    // A saved return of one line of the product, dated the fixture's today.
    qint32 saved(const QString& prefix, int docNo, const QString& product) {
        const qint32 spId = addReturnHead(
            db::cnYear, "SP", {{"DocPref", prefix}, {"DocNo", docNo}, {"DocDate", "2024-06-15"}});
        addReturnLine(db::cnYear, "SPDet", spId, 1, addProduct(product), 1, 20);
        return spId;
    }
    // A disabled widget takes no keys, so the box is enabled before each step, whatever state the
    // last one left it in.
    static void step(FrmRFS& w, Qt::Key key) {
        w.TxtDocPrefix->setEnabled(true);
        QTest::keyClick(w.TxtDocPrefix, key);
    }
};

TEST_F(RfsSearch, AChosenReturnReplacesTheOneShown) {
    saved("A", 1, "Soap");
    const qint32 comb = saved("A", 2, "Comb");
    frmSearchDoc::setResponder([&](frmSearchDoc& d) {
        // The search runs under 142, the document id of returns.
        EXPECT_EQ(core::ctx().intDocId, 142);
        // A failed ASSERT here leaves only the lambda, not the test. Column 3 of the list holds
        // the return's id, by which the row is picked.
        ASSERT_EQ(d.lvwDoc->topLevelItemCount(), 2);
        for (int i = 0; i < 2; ++i)
            if (d.lvwDoc->topLevelItem(i)->text(3).toInt() == comb)
                d.lvwDoc->setCurrentItem(d.lvwDoc->topLevelItem(i));
        d.cmdOk->click();
    });
    FrmRFS& w = open(newBill());
    QTest::keyClick(&w, Qt::Key_F9);
    EXPECT_EQ(boxes.boxes().size(), 0);
    EXPECT_EQ(w.lngTrnId, comb);
    EXPECT_EQ(w.TxtDocNo->text(), "2");
    EXPECT_EQ(w.Fg->TextMatrix(1, rcPrdName), "Comb");
    EXPECT_TRUE(w.CmdEdit->isEnabled());
    EXPECT_FALSE(w.CmdSaveNext->isEnabled());
}

// The search first put the empty number and prefix of no return into the
// boxes: the new return is numbered for the empty prefix.
TEST_F(RfsSearch, CancelledWithNoneShownANewReturnOfTheEmptyPrefix) {
    bill.prefix = "B";
    // Number 4 is the last under the empty prefix, so the new return gets 5.
    saved("", 4, "Soap");
    frmSearchDoc::setResponder([](frmSearchDoc& d) { d.cmdCancel->click(); });
    FrmRFS& w = open(newBill());
    ASSERT_EQ(w.TxtDocPrefix->text(), "B");
    QTest::keyClick(&w, Qt::Key_F9);
    EXPECT_EQ(w.lngTrnId, 0);
    EXPECT_EQ(w.TxtDocPrefix->text(), "");
    EXPECT_EQ(w.TxtDocNo->text(), "5");
    EXPECT_TRUE(w.blnNew);
}

TEST_F(RfsSearch, StepsUpToTheLastOfTheSeriesAndStayThere) {
    const qint32 first = saved("A", 1, "Soap");
    const qint32 second = saved("A", 2, "Comb");
    // A return of another series, which stepping through A must not reach.
    saved("B", 1, "Oil");
    bill.prefix = "A";
    FrmRFS& w = open(newBill());
    // From a new return the first Page Up shows the first of the series, not the last.
    step(w, Qt::Key_PageUp);
    EXPECT_EQ(w.lngTrnId, first);
    step(w, Qt::Key_PageUp);
    EXPECT_EQ(w.lngTrnId, second);
    // The answer is queued before the key, because the message box comes up while the key is
    // handled.
    boxes.answer(platform::vbOK);
    step(w, Qt::Key_PageUp);
    EXPECT_EQ(boxes.last().prompt, "Last Bill of the series");
    EXPECT_EQ(w.lngTrnId, second);
    EXPECT_EQ(w.Fg->TextMatrix(1, rcPrdName), "Comb");
    step(w, Qt::Key_PageDown);
    EXPECT_EQ(w.lngTrnId, first);
    boxes.answer(platform::vbOK);
    step(w, Qt::Key_PageDown);
    EXPECT_EQ(boxes.last().prompt, "First Bill of the series");
    EXPECT_EQ(w.lngTrnId, first);
}

TEST_F(RfsSearch, AnEmptySeriesHasNoRecords) {
    saved("A", 1, "Soap");
    // A return exists under A, so finding none shows that the step keeps to the prefix in the box.
    bill.prefix = "Z";
    FrmRFS& w = open(newBill());
    boxes.answer(platform::vbOK);
    step(w, Qt::Key_PageUp);
    EXPECT_EQ(boxes.last().prompt, "No records");
    EXPECT_EQ(boxes.last().title, "Search Bill");
    EXPECT_EQ(w.lngTrnId, 0);
}

}  // namespace
