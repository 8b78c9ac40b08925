// The "Generate P.O." screen opened from the explorer: the proposed rows,
// the source grid of each product, the split typed into it, the order it
// writes for the explorer's print, and no work row left after any close.

#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "po_generation_screen_fixture.h"
#include "purchase/documents/frmGenPOExpSrc.h"
#include "purchase/documents/frmPOExp.h"
#include "purchase/documents/frmRateList.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"
#include "support/grid_typing.h"

namespace pur_doc_testing {
namespace {

using purchase::documents::frmGenPOExpSrc;

// Adds two helpers to the on-screen fixture: one rearranges the product groups for tests that
// start from the explorer's tree, the other reads the leading cells of a grid row. The tests act
// on the screen inside a callback, given to generate() or set as the screen's responder, because
// the screen runs its own loop while open. What must hold after the close is checked once that
// call has returned.
class PoGenerationScreen : public PoGenerationOnScreen {
  protected:
    // Every product in one group of one main group, for the explorer's tree.
    void oneGroupForAll() {
        // The group tables are emptied and refilled so that one main group holds every product;
        // ticking the tree's first top-level item then chooses them all.
        ASSERT_TRUE(db::exec(db::cnMst, "Update PrdMst set PrdGrpId = 1"));
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdGrpMn"));
        ASSERT_TRUE(db::exec(
            db::cnMst, "Insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName) values (7, ?, 'X')",
            {newId}));
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdGrpMst"));
        ASSERT_TRUE(
            db::exec(db::cnMst,
                     "Insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, PrdGrpName) values "
                     "(1, ?, 7, 'All')",
                     {newId}));
    }
    static QStringList row(const platform::FlexGrid* g, int r, int cols) {
        QStringList texts;
        for (int c = 0; c < cols; ++c) texts << g->TextMatrix(r, c);
        return texts;
    }
};

TEST_F(PoGenerationScreen, ShowsTheProposedRowsAndTheFirstProductsSources) {
    generate([](frmGenPOExpSrc& s) {
        // Rows() includes the heading row, so 3 means two products, numbered from 1.
        ASSERT_EQ(s.Fg->Rows(), 3);
        // After the serial, code and name come stock 4, minimum 10, deficit 10 - 4 = 6, re-order
        // level 20 and order quantity 6 + 20 = 26.
        EXPECT_EQ(row(s.Fg, 1, 8), QStringList({"1", "SH1", "SHIRT", "4", "10", "6", "20", "26"}));
        EXPECT_EQ(s.LblDate->text(), "15-Jun-2024");
        ASSERT_EQ(s.fgSource->Rows(), 3);
        EXPECT_EQ(s.fgSource->TextMatrix(2, 1), "Shyam Traders");
        EXPECT_EQ(s.fgSource->TextMatrix(2, 3), "0");
        EXPECT_TRUE(s.cmdAddU->isEnabled());
        // Changing the current product row is enough to refill the source grid.
        s.Fg->setRow(2);  // SOAP has no source
        // A product without sources leaves one blank row under the heading, not a bare heading,
        // and the buttons that need a source are disabled.
        EXPECT_EQ(s.fgSource->Rows(), 2);
        EXPECT_EQ(s.fgSource->TextMatrix(1, 1), "");
        EXPECT_FALSE(s.cmdAddU->isEnabled());
        EXPECT_FALSE(s.cmdRate->isEnabled());
    });
    choice.groupIds.clear();
    generate([](frmGenPOExpSrc& s) { EXPECT_EQ(s.Fg->Rows(), 1); });
}

TEST_F(PoGenerationScreen, TypedSplitsMakeTheOrderQuantityAndTheCloseRemovesThem) {
    generate([](frmGenPOExpSrc& s) {
        s.show();
        // Each committed share is saved and summed at once, and the sum replaces the proposed 26:
        // 5 + 3 = 8, then 0 + 3 = 3 once the first share is cleared.
        testing_support::TypeIntoCell(s.fgSource, s.txtSGrid, 1, 3, "5");
        testing_support::TypeIntoCell(s.fgSource, s.txtSGrid, 2, 3, "3");
        EXPECT_EQ(s.Fg->TextMatrix(1, frmGenPOExpSrc::colQty), "8");
        testing_support::TypeIntoCell(s.fgSource, s.txtSGrid, 1, 3, "0");
        EXPECT_EQ(s.Fg->TextMatrix(1, frmGenPOExpSrc::colQty), "3");
        // Correcting a share updates its work rows, so the count is still that of two sources.
        EXPECT_EQ(workRows(), 4);
        s.Fg->setRow(2);
        // The source grid was refilled for SOAP in between, so the 3 can only come from the saved
        // split.
        s.Fg->setRow(1);  // back on SHIRT: its split is shown again
        EXPECT_EQ(s.fgSource->TextMatrix(2, 3), "3");
        // Closing without Final or Ok must clean up too.
        s.close();
    });
    EXPECT_EQ(workRows(), 0);
}

TEST_F(PoGenerationScreen, FinaliseWritesTheOrderTheExplorerPrints) {
    oneGroupForAll();
    purchase::documents::frmPOExp exp;
    exp.DTPDate->setDate(QDate(2024, 6, 15));
    exp.TvwPrd->topLevelItem(0)->setCheckState(0, Qt::Checked);
    // The responder stands in for the user, and has to be set before the click that opens the
    // screen.
    frmGenPOExpSrc::setResponder([](frmGenPOExpSrc& s) {
        ASSERT_EQ(s.Fg->Rows(), 3) << s.LblDate->text().toStdString();
        testing_support::TypeIntoCell(s.Fg, s.txtGrid, 2, frmGenPOExpSrc::colQty, "0");
        s.cmdFinal->click();
    });
    exp.cmdGenPO->click();
    // SOAP was set to 0, so the order holds SHIRT's line alone.
    EXPECT_EQ(yearValue("Select group_concat(SrNo || ':' || Qty, '|') from SPDet").toString(),
              "1:26.0");
    // Cleared first, so that the id found afterwards can only have been put there by Print.
    core::ctx().lngCurTrnId = 0;
    exp.cmdPrint->click();
    EXPECT_EQ(core::ctx().lngCurTrnId, yearValue("Select SPId from SP").toInt());
    EXPECT_EQ(workRows(), 0);
}

TEST_F(PoGenerationScreen, OkHandsTheOrderedRowsToTheOrderScreenOrNothing) {
    QStringList opened;
    // The opener only notes which screen was asked for and returns null, so no order screen is
    // built.
    core::SetScreenOpener({[&](const QString& name, const core::ScreenRequest&, bool) {
                               opened << name;
                               return static_cast<QWidget*>(nullptr);
                           },
                           {}});
    generate([](frmGenPOExpSrc& s) {
        // With both quantities at 0 there is nothing to hand over, and Ok must not open the order
        // screen.
        for (int row : {1, 2})
            testing_support::TypeIntoCell(s.Fg, s.txtGrid, row, frmGenPOExpSrc::colQty, "0");
        s.cmdOk->click();
    });
    EXPECT_TRUE(opened.isEmpty());
    generate([this](frmGenPOExpSrc& s) {
        testing_support::TypeIntoCell(s.Fg, s.txtGrid, 2, frmGenPOExpSrc::colQty, "7");
        EXPECT_EQ(s.OrderedProducts(), (QList<QPair<qint32, double>>{{shirt, 26}, {soap, 7}}));
        s.cmdOk->click();
    });
    EXPECT_EQ(opened, QStringList({"frmPONew"}));
    // The opener outlives the test body and holds a reference to the local list, so it has to be
    // taken out before the list is gone.
    core::SetScreenOpener({});
}

TEST_F(PoGenerationScreen, ARateOrRemarkWantsAQuantityAndTheRateListFillsTheRate) {
    choice.sourceId = party;
    // Plays the rate list's side of its contract with the caller: the chosen rate goes into a line
    // edit named "TxtRate" found under the list's parent.
    purchase::documents::frmRateList::setResponder([](purchase::documents::frmRateList& list) {
        if (auto* rate = list.parentWidget()->findChild<QLineEdit*>("TxtRate"))
            rate->setText("42.5");
    });
    generate([](frmGenPOExpSrc& s) {
        s.show();
        testing_support::BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        testing_support::TypeIntoCell(s.Fg, s.txtGrid, 1, frmGenPOExpSrc::colQty, "0");
        testing_support::MakeCurrent(s.Fg, 1, frmGenPOExpSrc::colRate);
        // A key on the rate cell would normally open the editor. With the quantity at 0 it brings
        // the box instead, and the editor stays hidden.
        QTest::keyClick(s.Fg, Qt::Key_5);
        EXPECT_EQ(boxes.last().prompt, "Quantity can not be zero.");
        EXPECT_EQ(boxes.last().title, "Validation message");
        EXPECT_TRUE(s.txtGrid->isHidden());
        // The rate list is not held back by the zero quantity, and its 42.5 is shown with two
        // decimals.
        s.cmdRate->click();
        EXPECT_EQ(s.Fg->TextMatrix(1, frmGenPOExpSrc::colRate), "42.50");
    });
    purchase::documents::frmRateList::setResponder({});
}

TEST_F(PoGenerationScreen, TheProgressRunsOverTheProposedProductsAndTheOkRows) {
    QList<QPair<int, int>> told;
    frmGenPOExpSrc::setResponder([](frmGenPOExpSrc& s) {
        s.cmdOk->click();
        EXPECT_FALSE(s.PrgBar->isVisible());
        EXPECT_EQ(s.PrgBar->maximum(), 2);
        EXPECT_EQ(s.PrgBar->value(), 2);
    });
    core::SetScreenOpener({[](const QString&, const core::ScreenRequest&, bool) {
                               return static_cast<QWidget*>(nullptr);
                           },
                           {}});
    frmGenPOExpSrc screen;
    // The callback must be in place before DispInfo, which examines the products and reports as it
    // goes.
    screen.progress = [&told](int done, int total) { told << qMakePair(done, total); };
    screen.DispInfo(choice);
    screen.exec();
    core::SetScreenOpener({});
    // The calls are a start at 0, one for each of the two products, and a last one with -1 that
    // marks the end and still carries the total.
    EXPECT_EQ(told, (QList<QPair<int, int>>{{0, 2}, {1, 2}, {2, 2}, {-1, 2}}));
    // No product proposed: nothing is told.
    told.clear();
    // With no candidates not even a start or an end is reported, so a listener must not wait for
    // one.
    choice.groupIds.clear();
    frmGenPOExpSrc::setResponder([](frmGenPOExpSrc&) {});
    frmGenPOExpSrc none;
    none.progress = [&told](int done, int total) { told << qMakePair(done, total); };
    none.DispInfo(choice);
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(PoGenerationScreen, TheExplorersBarFollowsTheGenerationAndIsHiddenAfter) {
    oneGroupForAll();
    purchase::documents::frmPOExp exp;
    // The explorer has to be shown, since a bar in a window never shown is not visible anyway and
    // the check below would prove nothing.
    exp.show();
    exp.DTPDate->setDate(QDate(2024, 6, 15));
    exp.TvwPrd->topLevelItem(0)->setCheckState(0, Qt::Checked);
    frmGenPOExpSrc::setResponder([](frmGenPOExpSrc&) {});
    exp.cmdGenPO->click();
    EXPECT_FALSE(exp.PrgBar->isVisible());
    // Hiding the bar does not reset it: its range and last value can still be read.
    EXPECT_EQ(exp.PrgBar->maximum(), 2);
    EXPECT_EQ(exp.PrgBar->value(), 2);
}

// The explorer's bar steps once per candidate product examined, proposed or
// not; "&Ok" steps the screen's own bar once per grid row.
TEST_F(PoGenerationScreen, TheBarsStepPerCandidateAndPerOkRow) {
    for (int i = 1; i <= 16; ++i) {
        const qint32 item =
            companies.addProduct(newId, QStringLiteral("ITEM %1").arg(i, 2, 10, QLatin1Char('0')),
                                 QStringLiteral("IT%1").arg(i));
        setLevels(item, 5, 0);
        // Items 13 to 16 get a stock of 9 against a level of 5, which makes the number examined
        // differ from the number proposed.
        if (i > 12) setStock(item, 9);  // above its level: examined, not proposed
    }
    oneGroupForAll();
    purchase::documents::frmPOExp exp;
    exp.DTPDate->setDate(QDate(2024, 6, 15));
    exp.TvwPrd->topLevelItem(0)->setCheckState(0, Qt::Checked);
    std::size_t okSteps = 0;
    int okMaximum = 0;
    frmGenPOExpSrc::setResponder([&](frmGenPOExpSrc& s) {
        // Fifteen rows are the heading plus 2 + 12 products.
        ASSERT_EQ(s.Fg->Rows(), 15);  // shirt, soap and twelve items
        testing_support::BarSteps steps(s.PrgBar);
        s.cmdOk->click();
        okSteps = steps.distinct();
        okMaximum = s.PrgBar->maximum();
        // isHidden() asks whether the bar itself was hidden, so the answer does not depend on its
        // window being on show.
        EXPECT_TRUE(s.PrgBar->isHidden());
    });
    core::SetScreenOpener({[](const QString&, const core::ScreenRequest&, bool) {
                               return static_cast<QWidget*>(nullptr);
                           },
                           {}});
    testing_support::BarSteps generated(exp.PrgBar);
    exp.cmdGenPO->click();
    core::SetScreenOpener({});
    // Shirt, soap and the sixteen items; the comb has no level.
    EXPECT_EQ(exp.PrgBar->maximum(), 18);
    // A lower bound, since the bar may also pass through a starting value besides its 18 steps.
    EXPECT_GE(generated.distinct(), 18u);
    EXPECT_EQ(okMaximum, 14);
    EXPECT_GE(okSteps, 14u);
}

}  // namespace
}  // namespace pur_doc_testing
