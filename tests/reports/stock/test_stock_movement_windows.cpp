/*
 * Drives the stock movement window and the transaction option dialog through their own widgets and
 * checks what they show, store and report. The fixture fixes today's date, opens the window on May
 * to June 2024 and keeps a test shop behind it. Pressing Ok stores a run under the window's run id
 * and then shows a modal list or hands a report to the engine, so list contents are read from a
 * timer that fires while the list is open. Message boxes get their answer queued before the step
 * that raises them. The transaction kinds pass through the shared context as quoted lists.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <memory>

#include "core/clock.h"
#include "core/company_options.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/files.h"
#include "platform/reports/report_engine.h"
#include "reports/stock/ui/FrmTransOpt.h"
#include "reports/stock/ui/ProductTreePanel.h"
#include "reports/stock/ui/register_stock_screens.h"
#include "reports/stock/ui/rptStkMntTree.h"
#include "stock_fixture.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"

using namespace reports::stock;
namespace db = platform::db;
using testing_support::BoxRecorder;

namespace {

// What a list window showed while it was open.
struct ShownList {
    QString name, heading;
    QStringList rows;  // the cells of each row joined by "|"
    // A hidden column is recorded as 0, so a test can check the width alone.
    std::vector<int> widths;
    std::vector<QColor> firstCellColours;
    std::vector<bool> firstCellBold;
};

class StockMovementWindow : public ::testing::Test {
  protected:
    StockMovementWindow() {
        RegisterStockScreens();
        core::SetTodayForTests(QDate(2024, 6, 30));
        window = std::make_unique<rptStkMntTree>();
        window->dtpStartDate->setDate(QDate(2024, 5, 1));
        window->dtpEndDate->setDate(QDate(2024, 6, 30));
    }
    // The window goes first, while the shop's databases and the fixed date are still in place,
    // because destroying it also deletes its run.
    ~StockMovementWindow() override {
        window.reset();
        core::SetTodayForTests(QDate());
    }

    // The click toggles: a second one on the same window unticks the whole tree again, so call
    // this once per window.
    void SelectAll() { window->panel->chSel->click(); }

    // Presses "&Ok" and reads the list window it shows, then closes it.
    ShownList OkAndRead() {
        ShownList shown;
        // The timer has to be queued before the click, since the click does not return until the
        // modal list closes; the zero delay lets it fire inside the list's own event loop. The
        // result is captured by reference, which holds because this function is still waiting in
        // the click at that moment. Ok must therefore lead to a list when this helper is used.
        QTimer::singleShot(0, [&shown] {
            QWidget* list = QApplication::activeModalWidget();
            if (!list) return;
            shown.name = list->objectName();
            shown.heading = list->findChild<QLabel*>("lblHdng")->text();
            auto* lvw = list->findChild<QTreeWidget*>("lvwLedger");
            for (int c = 0; c < lvw->columnCount(); ++c)
                shown.widths.push_back(lvw->isColumnHidden(c) ? 0 : lvw->columnWidth(c));
            for (int r = 0; r < lvw->topLevelItemCount(); ++r) {
                QTreeWidgetItem* item = lvw->topLevelItem(r);
                QStringList cells;
                for (int c = 0; c < lvw->columnCount(); ++c) cells << item->text(c);
                shown.rows << cells.join('|');
                shown.firstCellColours.push_back(item->foreground(0).color());
                shown.firstCellBold.push_back(item->font(0).bold());
            }
            // Closing the list ends its event loop and lets the click below return.
            list->close();
        });
        window->cmdOk->click();
        return shown;
    }

    // Counts the stored rows in the work database, which hold products but not the heading and
    // total lines that the list adds.
    double RowsOfRun(qint32 runId) {
        return core::NumVal(
            core::GetScalar(db::cnWork, "Select Count(*) from StkMnt where StkId = ?", {runId}));
    }

    // Members are destroyed in reverse order, so the shop outlives both the box recorder and the
    // window.
    testing_support::StockShop shop;
    BoxRecorder boxes;
    std::unique_ptr<rptStkMntTree> window;
};

TEST_F(StockMovementWindow, TheTreeListsGroupsAndTicksSubGroupsWithTheirMainGroup) {
    QTreeWidget* tree = window->panel->TvwPrd;
    // The shop's two main groups by name, and the company's own GENERAL.
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "FOOTWEAR");
    EXPECT_EQ(tree->topLevelItem(2)->text(0), "GENERAL");
    QTreeWidgetItem* garments = tree->topLevelItem(1);
    ASSERT_EQ(garments->childCount(), 2);
    EXPECT_EQ(garments->child(1)->text(0), "TROUSERS");
    // Ticking a main group passes the tick down to its sub groups.
    garments->setCheckState(0, Qt::Checked);  // as the user's click does
    EXPECT_EQ(window->panel->TickedSubGroupIds(),
              (std::vector<qint32>{shop.shirts, shop.trousers}));
    // Unticking one sub group leaves the main group ticked, so the chosen ids have to come from
    // the sub groups and not from their parent.
    garments->child(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(garments->checkState(0), Qt::Checked);
    EXPECT_EQ(window->panel->TickedSubGroupIds(), (std::vector<qint32>{shop.trousers}));
    SelectAll();
    EXPECT_EQ(window->panel->TickedSubGroupIds().size(), 4u);  // with GENERAL's own
    window->panel->chSel->click();
    EXPECT_TRUE(window->panel->TickedSubGroupIds().empty());
    EXPECT_EQ(window->panel->cmbSource->count(), 1);
}

TEST_F(StockMovementWindow, TheDetailedRunShowsItsGroupsWithTheirTotals) {
    SelectAll();
    window->chRate->setChecked(true);
    const ShownList shown = OkAndRead();
    EXPECT_EQ(shown.name, "LVWStkMnt");
    EXPECT_EQ(core::ctx().intDocId, 1);
    EXPECT_EQ(shown.heading, " Stock Movement  From : 01/05/2024 To : 30/06/2024  ");
    // Three products moved, and the lines are 2 group heads for each of the shoes and shirts, 1
    // sub group head for the trousers, 3 products, 3 sub group totals, 2 main group totals, 2
    // blank lines and the grand total: 16. The linen shirt had no movement in the period and is
    // left out.
    ASSERT_EQ(shown.rows.size(), 16);
    // An issue of nothing shows as a blank while an opening stock of nothing shows as 0.00. The
    // last cell carries the product id, in the column whose width is checked as 0 below.
    EXPECT_EQ(shown.rows[2],
              QString("    SPORTS SHOE|SS01|PCS|0.00|3.00| |3.00|0.00|0.00|%1").arg(shop.shoe));
    // Opening 35 plus received 4 less issued 14 leaves 25. The value is 3990.00 for 19 cotton
    // shirts and 1200.00 for 3 trousers; the shoes have no rate and add nothing.
    EXPECT_EQ(shown.rows[15], "Grand Total| | |35.00|4.00|14.00|25.00| |5190.00|");
    EXPECT_EQ(shown.firstCellColours[0], QColor(0, 0, 255));
    EXPECT_EQ(shown.firstCellColours[1], QColor(255, 0, 255));
    EXPECT_TRUE(shown.firstCellBold[15]);
    EXPECT_GT(shown.widths[7], 0);
    EXPECT_EQ(shown.widths[9], 0);
    EXPECT_EQ(RowsOfRun(window->lngStkMntId), 3);
    EXPECT_EQ(core::ctx().strRecTypes, "'MRNS','PURC','SLRT','EXST','RPKI','OPST'");
    EXPECT_EQ(core::ctx().strIssTypes, "'DLCH','SALE','PRRT','SHST','RPKO'");

    // Without the rate the Rate column is hidden and every value is 0.
    window->chRate->setChecked(false);
    // The ticks in the tree are still set from the first run, so Ok can be pressed again without
    // selecting.
    const ShownList plain = OkAndRead();
    EXPECT_EQ(plain.widths[7], 0);
    EXPECT_TRUE(plain.rows[15].endsWith("| |0.00|"));
}

TEST_F(StockMovementWindow, TheSimpleRunShowsTheLocation) {
    // The field is created first because its new id ties the value A1 to the cotton shirt in the
    // row below.
    const qint32 field = shop.row("PrdFld", "PrdFldId", {{"NewId", shop.f.newId}});
    shop.row("PrdDetFld", "PrdDetFldId",
             {{"PrdId", shop.cotton}, {"PrdFldId", field}, {"PrdFldVal", "A1"}});
    SelectAll();
    window->OptSimple->setChecked(true);
    window->chRate->setChecked(true);
    const ShownList shown = OkAndRead();
    EXPECT_EQ(shown.name, "LVWStkMntSmpl");
    // 19 pieces at 210.00 give 3990.00. The blanks after the code, unit and location belong to the
    // cell texts of this list.
    EXPECT_TRUE(shown.rows.contains(
        QString("    COTTON SHIRT|CS01 |PCS |A1 |19.00|3990.00|%1").arg(shop.cotton)));
    window->chRate->setChecked(false);
    // In this list the value sits in column 5, and that is the one hidden without the rate.
    EXPECT_EQ(OkAndRead().widths[5], 0);
}

TEST_F(StockMovementWindow, DatesOutOfOrderStopTheRun) {
    window->dtpStartDate->setDate(QDate(2024, 7, 1));
    boxes.answer(platform::vbOK);
    window->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Start Date can not be greater than End Date");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    // The check comes before anything is computed, so the window has no run id yet.
    EXPECT_EQ(window->lngStkMntId, 0);
}

TEST_F(StockMovementWindow, ASupplierIsFoundByItsNameInAnyCase) {
    ProductTreePanel* panel = window->panel;
    // Surrounding blanks and letter case are ignored, and the box is then rewritten with the
    // stored spelling.
    panel->cmbSource->setEditText(" kaveri mills ");
    EXPECT_TRUE(panel->ValidateSource());
    EXPECT_EQ(panel->cmbSource->currentText(), "KAVERI MILLS");
    EXPECT_EQ(panel->SourceActId(), shop.kaveri);
    SelectAll();
    // With all products asked for, the unmoved linen shirt counts too, which makes two rows for
    // this supplier.
    window->OptAll->setChecked(true);
    OkAndRead();
    EXPECT_EQ(RowsOfRun(window->lngStkMntId), 2);

    // The beginning of a name is not enough; the whole name has to match.
    panel->cmbSource->setEditText("KAVERI");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(panel->ValidateSource());
    EXPECT_EQ(boxes.last().prompt, "Product Source not found.");
    EXPECT_EQ(boxes.last().title, "Validation Message");

    // An empty box is valid and means no limit by supplier, which is id 0.
    panel->cmbSource->setEditText("");
    EXPECT_TRUE(panel->ValidateSource());
    EXPECT_EQ(panel->SourceActId(), 0);
}

TEST_F(StockMovementWindow, TheFileDestinationHandsTheValueTemplateTheRun) {
    std::vector<platform::reports::ReportRecord> records;
    platform::reports::setReportWatcher(
        [&records](const platform::reports::ReportRecord& r) { records.push_back(r); });
    SelectAll();
    window->chRate->setChecked(true);
    window->OptDest[2]->setChecked(true);
    // A file left by an earlier run would make the existence check at the end pass without proof.
    QFile::remove(platform::files::inProgramFolder("StockMVRpt.txt"));
    window->cmdOk->click();
    // The watcher refers to a local vector, so it is removed before the assertions, any of which
    // may leave the test early.
    platform::reports::setReportWatcher({});
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].error.ok()) << records[0].error.description.toStdString();
    EXPECT_EQ(window->lblInfo->text(), platform::files::inProgramFolder("rptStkMntValue.rpt"));
    EXPECT_EQ(records[0].run.selectionFormula,
              QString("{StkMnt.StkId} = %1").arg(window->lngStkMntId));
    EXPECT_EQ(records[0].run.formulas.value(6),
              "PrdSource= 'Source of the Product/Supplier : All'");
    EXPECT_EQ(records[0].rendered.rows.size(), 3);
    EXPECT_TRUE(QFile::exists(platform::files::inProgramFolder("StockMVRpt.txt")));
}

TEST_F(StockMovementWindow, TheBarStepsThroughTheProducts) {
    // The 12 added shirts and the shop's own 4 products make the 16 steps expected of the bar. The
    // unmoved linen shirt is counted although it does not reach the list.
    shop.AddShirts(12);
    SelectAll();
    testing_support::BarSteps steps(window->PrgBar);
    OkAndRead();
    EXPECT_GE(steps.distinct(), 16u);
    EXPECT_EQ(window->PrgBar->value(), 16);
}

TEST_F(StockMovementWindow, ClosingTheWindowDeletesItsRun) {
    SelectAll();
    OkAndRead();
    // The id is copied because the window that holds it is gone when the rows are counted again.
    const qint32 runId = window->lngStkMntId;
    EXPECT_EQ(RowsOfRun(runId), 3);
    window.reset();
    EXPECT_EQ(RowsOfRun(runId), 0);
}

TEST_F(StockMovementWindow, APickerLeftBeforeTheYearTakesItsFirstDay) {
    window->dtpStartDate->setDate(QDate(2024, 3, 15));
    boxes.answer(platform::vbOK);
    // The window is never shown here, so the loss of focus is sent by hand to trigger the date
    // check.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(window->dtpStartDate, &leave);
    EXPECT_EQ(boxes.last().prompt,
              "Date is ealier than the selected financial year. 01-04-2024 will be assigned.");
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_EQ(window->dtpStartDate->date(), QDate(2024, 4, 1));
}

TEST_F(StockMovementWindow, AnUnknownSourceKeepsTheFocus) {
    window->show();
    window->activateWindow();
    // Real focus changes need an active window, so the test cannot go on without one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QComboBox* source = window->panel->cmbSource;
    source->setFocus();
    QCoreApplication::processEvents();
    source->hidePopup();  // the list that drops down on entering
    source->setEditText("KAVERI");
    boxes.answer(platform::vbOK);
    // Moving to another control makes the source box check its text. The focus has to be back at
    // once and still be there after the pending events have run.
    window->chRate->setFocus();
    EXPECT_EQ(boxes.last().prompt, "Product Source not found.");
    EXPECT_TRUE(source->hasFocus());
    QCoreApplication::processEvents();
    EXPECT_EQ(window->focusWidget(), source);
}

TEST_F(StockMovementWindow, NegativeStockIsValuedOnlyWhenTheCompanyAsks) {
    shop.f.addMovement(82, "2024-06-01", shop.cotton, 21);  // closes at -2
    SelectAll();
    window->chRate->setChecked(true);
    // The first place takes the value and the second the product id; stock, rate and closing
    // quantity are the same under both settings.
    const QString cotton = QString("    COTTON SHIRT|CS01|PCS|30.00|1.00|33.00|-2.00|210.00|%1|%2");
    // The company's option, stored and read back as the options window does.
    auto negativeStockValued = [](QChar choice) {
        // The stored option and the copy the program reads are separate, so the mirrors are
        // refreshed after the write. A failed assertion here leaves just the lambda, not the test.
        ASSERT_TRUE(core::WriteOptionChars(core::OptionString::NewRes1,
                                           {{core::opt::NegativeStockValue, choice}}, u' '));
        core::RefreshOptionMirrors();
    };
    negativeStockValued(u'1');
    const ShownList valued = OkAndRead();
    ASSERT_EQ(valued.rows.size(), 16);
    EXPECT_EQ(valued.rows[8], cotton.arg("-420.00").arg(shop.cotton));
    // The closing stock is 35 + 4 - 35 = 4, and the value is the trousers' 1200.00 less 2 x
    // 210.00, which is 780.00.
    EXPECT_EQ(valued.rows[15], "Grand Total| | |35.00|4.00|35.00|4.00| |780.00|");
    negativeStockValued(u'0');
    const ShownList unvalued = OkAndRead();
    ASSERT_EQ(unvalued.rows.size(), 16);
    EXPECT_EQ(unvalued.rows[8], cotton.arg("0.00").arg(shop.cotton));
    EXPECT_EQ(unvalued.rows[15], "Grand Total| | |35.00|4.00|35.00|4.00| |1200.00|");
}

TEST(TransactionOption, OkWritesTheTickedKindsAndCancelNothing) {
    // Marker values show whether the dialog touched the context at all.
    core::ctx().strRecTypes = "'X'";
    core::ctx().strIssTypes = "'Y'";
    {
        FrmTransOpt dialog;
        dialog.ChSale->setChecked(true);
        dialog.CmdCancel->click();
    }
    EXPECT_EQ(core::ctx().strRecTypes, "'X'");
    FrmTransOpt dialog;
    EXPECT_FALSE(dialog.ChGRN->isChecked());
    dialog.ChSale->setChecked(true);
    dialog.ChShStk->setChecked(true);
    dialog.ChPur->setChecked(true);
    dialog.cmdOk->click();
    EXPECT_EQ(core::ctx().strIssTypes, "'SALE','SHST'");
    EXPECT_EQ(core::ctx().strRecTypes, "'PURC'");
    // Ok with nothing ticked overwrites both lists with empty text and does not keep the earlier
    // choice.
    FrmTransOpt none;
    none.cmdOk->click();
    EXPECT_EQ(core::ctx().strIssTypes, "");
    EXPECT_EQ(core::ctx().strRecTypes, "");
}

}  // namespace
