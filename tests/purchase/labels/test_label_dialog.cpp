// The label dialog: its rows all ticked, Print remembering the company's
// layout and handing the layout's file, the company formula and the masters
// and work files to the report engine, the missing layout reported, the
// label table emptied when the dialog closes, the count editor of the list,
// and the purchase window's "Print La&bels" printing at once.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "purchase/entry/FrmPurRetl.h"
#include "purchase/labels/register_screens.h"

#include "platform/reports/report_engine.h"
#include "purchase/labels/frmLabel.h"
#include "purchase/labels/label_print.h"
#include "purchase/purchase_fixture.h"
#include "purchase/saved_purchase_fixture.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"

namespace {

using namespace purchase;
using namespace purchase_testing;
namespace db = platform::db;
namespace reports = platform::reports;

// Runs the label dialog, and the purchase window's label button, against a small purchase and
// watches what reaches the report engine. The dialog finds its document through the shared
// context, fills a work table with one row per label and starts the report of the chosen layout. A
// report watcher copies each run into a list, where the tests read its template, formulas, data
// files and rendered rows. The work table has to be empty again once the dialog is gone.
class LabelDialog : public PurchaseTest {
  protected:
    void SetUp() override {
        openCompany();
        core::ctx().strCompName = "Sharma Stores";
        const qint32 soap = companies.addProduct(newId, "Soap 100g", "S1");
        spId = AddRow(db::cnYear, "SP", "SPId", {{"NewId", newId}, {"DocId", 134}});
        // The serial number doubles as the label count, so the two lines ask for 1 + 2 = 3 labels
        // in all.
        for (int sr : {1, 2})
            AddRow(db::cnYear, "SPDet", "SPDetId",
                   {{"SPId", spId},
                    {"SrNo", sr},
                    {"PrdId", soap},
                    {"QtyLbl", sr},
                    {"RetlCode", QString("S%1").arg(sr)}});
        // frmLabel takes no arguments, so the document type and the transaction must be in the
        // context before a dialog is constructed.
        core::ctx().intDocId = 134;
        core::ctx().lngCurTrnId = spId;
        reports::setReportWatcher([this](const reports::ReportRecord& r) { runs << r; });
    }
    // The watcher holds a pointer to this fixture and must be removed before the list it fills is
    // destroyed.
    void TearDown() override { reports::setReportWatcher({}); }

    qint32 spId = 0;
    QList<reports::ReportRecord> runs;
};

TEST_F(LabelDialog, PrintRemembersTheLayoutAndRunsItsFile) {
    {
        // The dialog lives in its own block, so it is destroyed before the work table is counted
        // again below.
        frmLabel dialog;
        EXPECT_EQ(dialog.windowTitle(), "Print Label");
        ASSERT_EQ(dialog.lvwPrd->topLevelItemCount(), 2);
        EXPECT_EQ(dialog.lvwPrd->topLevelItem(0)->checkState(0), Qt::Checked);
        dialog.optPrMode[2]->setChecked(true);
        // The bill number is handed over by property name, and the count by BillNo further down
        // shows that it reached the label rows.
        dialog.setProperty("strBillNo", "P7");
        dialog.cmdOk->click();
        ASSERT_EQ(runs.size(), 1);
        EXPECT_TRUE(runs[0].run.templatePath.endsWith("RptPrdLblLsr.rpt"));
        EXPECT_EQ(runs[0].run.formulas, QStringList({"CompName = 'Sharma Stores'"}));
        // Key 0 is the masters' database and key 1 the work database.
        EXPECT_EQ(runs[0].run.dataFiles.value(0), core::ctx().strMstDb);
        EXPECT_EQ(runs[0].run.dataFiles.value(1), core::ctx().strWorkDb);
        EXPECT_TRUE(runs[0].error.ok()) << runs[0].error.description.toStdString();
        EXPECT_EQ(runs[0].rendered.rows.size(), 3);
        // Counted while the dialog still exists, because its end empties the table.
        EXPECT_EQ(CountRows(db::cnWork, "Select Count(*) from TblPrintLbl where BillNo = 'P7'"), 3);
    }
    EXPECT_EQ(CountRows(db::cnWork, "Select Count(*) from TblPrintLbl"), 0);
    // A second dialog shows that the choice was stored and not just held in the first one's
    // buttons.
    frmLabel again;
    EXPECT_TRUE(again.optPrMode[2]->isChecked());
}

TEST_F(LabelDialog, WithNoLayoutYetTheMissingFileIsReported) {
    frmLabel dialog;
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    dialog.cmdOk->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Printing label) "));
    EXPECT_EQ(boxes.last().title, "Informative message");
    // The failed print must store nothing: 0 is what a company without a layout reads back.
    EXPECT_EQ(ReadLabelLayout(newId), 0);
}

TEST_F(LabelDialog, EveryRowStartsTickedAndTheCountTakesDigitsOnly) {
    frmLabel dialog;
    dialog.show();
    // Key presses and focus need an active window, so the dialog is shown and activated first.
    QApplication::setActiveWindow(&dialog);
    ASSERT_EQ(dialog.lvwPrd->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(dialog.lvwPrd->topLevelItem(i)->checkState(0), Qt::Checked) << i;
    EXPECT_TRUE(dialog.ChkAll->isChecked());
    QTreeWidgetItem* first = dialog.lvwPrd->topLevelItem(0);
    dialog.lvwPrd->setFocus();
    dialog.lvwPrd->setCurrentItem(first);
    // A letter must not even open the editor, so no child named "txtCount" may exist yet.
    QTest::keyClick(dialog.lvwPrd, Qt::Key_X);
    EXPECT_EQ(dialog.lvwPrd->findChild<QLineEdit*>("txtCount"), nullptr);
    // The digit that opens the editor is also its first character.
    QTest::keyClick(dialog.lvwPrd, Qt::Key_9);
    auto* editor = dialog.lvwPrd->findChild<QLineEdit*>("txtCount");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "9");
    // The editor drops the "a" and appends the "0", so "9" becomes "90".
    QTest::keyClicks(editor, "a0");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the editor hands its text over queued
    EXPECT_EQ(first->text(0), "90");
    // A cleared tick prints nothing of the row; clearing "Select All" clears all.
    dialog.ChkAll->setChecked(false);
    EXPECT_EQ(dialog.lvwPrd->topLevelItem(1)->checkState(0), Qt::Unchecked);
}

// The purchase window with the company's choice to print labels at once.
// The bar steps once per list row, ticked or not, and is hidden after.
TEST_F(LabelDialog, TheBarStepsThroughEveryListRow) {
    const qint32 comb = companies.addProduct(newId, "Comb", "C1");
    // Ten more lines join the two of SetUp, making 12 list rows.
    for (int sr = 3; sr <= 12; ++sr)
        AddRow(db::cnYear, "SPDet", "SPDetId",
               {{"SPId", spId}, {"SrNo", sr}, {"PrdId", comb}, {"QtyLbl", 1}});
    frmLabel dialog;
    ASSERT_EQ(dialog.lvwPrd->topLevelItemCount(), 12);
    // The first, a middle and the last row are unticked; if the bar skipped such rows it would
    // step only 9 times.
    for (int row : {0, 5, 11}) dialog.lvwPrd->topLevelItem(row)->setCheckState(0, Qt::Unchecked);
    dialog.optPrMode[2]->setChecked(true);
    // Attached before the click, since the bar runs and is hidden again within it.
    testing_support::BarSteps steps(dialog.PrgBar);
    dialog.cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    // A lower bound, as the bar may also show values besides one per row.
    EXPECT_GE(steps.distinct(), 12u);
    EXPECT_EQ(dialog.PrgBar->maximum(), 12);
    EXPECT_EQ(dialog.PrgBar->value(), 12);
    EXPECT_TRUE(dialog.PrgBar->isHidden());
}

// Sets up a saved purchase of two lines for the button of the purchase window. The company is
// opened with option strings, and these must be ready before openCompany() because they are passed
// to it.
class PrintLabelsButton : public PurchaseTest {
  protected:
    void SetUp() override {
        QString newRes2(37, QLatin1Char('0'));
        newRes2[18] = QLatin1Char('1');
        openCompany(QString(50, QLatin1Char('0')), newRes2);
        core::ctx().strCompName = "Sharma Stores";
        ASSERT_EQ(companies.addProduct(newId, "Soap 100g", "S1"), 1);  // the lines' product
        const SavedPurchase p = AddSavedPurchase(newId, oldId, "P", 7, 1, {"C1", "C2"});
        spId = p.spId;
        // One label for each of the lines C1 and C2, hence the two rendered rows expected later.
        ASSERT_TRUE(db::exec(db::cnYear, "Update SPDet set QtyLbl = 1 where SPId = ?", {spId}));
        RegisterLabelScreens();
        reports::setReportWatcher([this](const reports::ReportRecord& r) { runs << r; });
    }
    void TearDown() override { reports::setReportWatcher({}); }

    qint32 spId = 0;
    QList<reports::ReportRecord> runs;
};

TEST_F(PrintLabelsButton, PrintsAtOnceInTheRememberedLayout) {
    FrmPurRetl w(1);
    // The purchase must be loaded first, as the button prints the document the window shows.
    ASSERT_TRUE(w.ShowDoc(spId));
    ASSERT_TRUE(w.CmdPrintLbl->isEnabled());
    {
        // No layout chosen yet: the engine has no file to run.
        testing_support::BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        w.CmdPrintLbl->click();
        ASSERT_FALSE(boxes.boxes().isEmpty());
        EXPECT_TRUE(boxes.last().prompt.startsWith("(Printing label) "));
        EXPECT_EQ(boxes.last().title, "Informative message");
    }
    ASSERT_TRUE(SaveLabelLayout(newId, 5));
    // Forgets anything the failed attempt recorded, so the count of 1 belongs to the second click
    // alone.
    runs.clear();
    w.CmdPrintLbl->click();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].run.templatePath.endsWith("RptPrdLblLsr513.rpt"));
    ASSERT_TRUE(runs[0].error.ok()) << runs[0].error.description.toStdString();
    ASSERT_EQ(runs[0].rendered.rows.size(), 2);
    // The bill number joins the prefix P and the number 7 of the saved purchase.
    EXPECT_EQ(runs[0].rendered.rows[0].value("BillNo").toString(), "P7");
    EXPECT_EQ(runs[0].rendered.rows[1].value("RetlCode").toString(), "C2");
    EXPECT_EQ(ReadLabelLayout(newId), 5);
    // The dialog closed unseen and left no labels behind.
    EXPECT_EQ(CountRows(db::cnWork, "Select Count(*) from TblPrintLbl"), 0);
}

}  // namespace
