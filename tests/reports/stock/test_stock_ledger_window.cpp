/*
 * Drives the stock ledger windows through their widgets and checks what a run leaves behind: rows
 * in the StkLdgr work table, a report handed to the engine, a list on screen or a written file.
 * The fixture sets up a small shop, a fixed current day and one window, and its report watcher
 * collects the runs sent to the report engine. Tests tick products in the tree or pick them
 * through the search, then click cmdOk. The rows of a run are found again by the window's lSLID.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>

#include "core/clock.h"
#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "platform/reports/report_engine.h"
#include "reports/stock/ui/ProductTreePanel.h"
#include "reports/stock/ui/RptStkLdgTreeSel.h"
#include "reports/stock/ui/register_stock_screens.h"
#include "stock_fixture.h"
#include "support/box_recorder.h"

using namespace reports::stock;
namespace db = platform::db;
using testing_support::BoxRecorder;

namespace {

// The ids the stand-in of the product search hands back.
QString g_picked;

class StockLedgerWindow : public ::testing::Test {
  protected:
    StockLedgerWindow() {
        RegisterStockScreens();
        testing_support::RegisterProductSearchStandIn(&g_picked);
        shop.NameDocuments();
        core::SetTodayForTests(QDate(2024, 6, 30));
        window = std::make_unique<RptStkLdgTreeSel>();
        window->dtpEndDate->setDate(QDate(2024, 6, 30));
        window->optPrinter->setChecked(true);
        platform::reports::setReportWatcher(
            [this](const platform::reports::ReportRecord& r) { runs.push_back(r.run); });
    }
    // The watcher's lambda holds this fixture, so it is removed first; a report run after the
    // fixture is gone would write into a dead vector. The window deletes its run from the work
    // table when it closes, so it must go while shop is still alive.
    ~StockLedgerWindow() override {
        platform::reports::setReportWatcher({});
        window.reset();
        core::SetTodayForTests(QDate());
    }

    // With b left at 0 the search hands back one id, otherwise both joined by a comma. The answer
    // has to be set before the click, because the search runs inside it.
    void Pick(qint32 a, qint32 b = 0) {
        g_picked = QString::number(a) + (b ? "," + QString::number(b) : QString());
        window->CmdAdv->click();
    }
    void Tick(const QString& name) {
        // The iterator visits nested items too, so a group name ticks as well as a product name.
        // The name must match exactly; a name that is not in the tree ticks nothing.
        for (QTreeWidgetItemIterator it(window->panel->TvwPrd); *it; ++it)
            if ((*it)->text(0) == name) (*it)->setCheckState(0, Qt::Checked);
    }
    // The product names of the window's run, by row.
    QStringList RunRows() {
        QSqlQuery q;
        // A googletest ASSERT can only be used in a function that returns void, so a failed read
        // is reported here with EXPECT and the rows come back empty.
        EXPECT_TRUE(db::select(
            db::cnWork, "Select PrdName, DocType from StkLdgr where SLId = ? order by TempId",
            {window->lSLID}, &q));
        QStringList rows;
        while (q.next()) rows << q.value(0).toString() + " " + q.value(1).toString();
        return rows;
    }

    testing_support::StockShop shop;
    std::unique_ptr<RptStkLdgTreeSel> window;
    std::vector<platform::reports::ReportRun> runs;
};

TEST_F(StockLedgerWindow, TickedProductBuildsAndHandsTheRunToTheTemplate) {
    // The fixture sets the end date only, so 1 April 2024 is the window's own choice of start.
    EXPECT_EQ(window->dtpStartDate->date(), QDate(2024, 4, 1));
    Tick("COTTON SHIRT");
    window->cmdOk->click();
    EXPECT_EQ(RunRows(), (QStringList{"COTTON SHIRT OPST", "COTTON SHIRT PURC", "COTTON SHIRT SALE",
                                      "COTTON SHIRT SLRT"}));
    // A finished run leaves the button disabled, so a second click builds nothing.
    EXPECT_FALSE(window->cmdOk->isEnabled());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].templatePath.endsWith("RptStkLdgrTree.rpt"));
    // The work table can hold the runs of several windows at once; this formula limits the
    // template to the rows of this one.
    EXPECT_EQ(runs[0].selectionFormula, "{StkLdgr.SLId} = " + QString::number(window->lSLID));
    EXPECT_EQ(runs[0].formulas.value(0),
              "DateValues = 'From date : 01/04/2024    To Date : 30/06/2024'");
    EXPECT_EQ(runs[0].dataFiles.value(0), core::ctx().strWorkDb);
    EXPECT_EQ(runs[0].dataFiles.value(3), core::ctx().strMstDb);
}

TEST_F(StockLedgerWindow, ScreenShowsTheRunUnderItsGroupsAndProduct) {
    window->optScreen->setChecked(true);
    Tick("COTTON SHIRT");
    QString heading;
    QStringList shown;
    // The click below does not return until the modal list closes. The timer is therefore queued
    // first, and its lambda runs inside the list's own event loop, reads the cells and closes it.
    QTimer::singleShot(0, [&] {
        QWidget* list = QApplication::activeModalWidget();
        // Without a modal window the lambda leaves heading and shown empty, and the comparisons
        // after the click fail.
        if (!list) return;
        heading = list->findChild<QLabel*>("lblHdng")->text();
        auto* lvw = list->findChild<QTreeWidget*>("lvwLedger");
        for (int r = 0; r < lvw->topLevelItemCount(); ++r) {
            QStringList cells;
            for (int c = 2; c <= 8; ++c) cells << lvw->topLevelItem(r)->text(c);
            shown << cells.join('|');
        }
        list->close();
    });
    window->cmdOk->click();
    EXPECT_EQ(heading, " Stock Ledger  From : 01/04/2024 To : 30/06/2024  ");
    // The last column is the running stock: 10 opening, 10 + 20 = 30, 30 - 12 = 18, 18 + 1 = 19.
    // The totals count the opening stock as received, 10 + 20 + 1 = 21 against 12 issued, which
    // again leaves 19.
    const QStringList expected{" |GARMENTS| | | | | ",
                               " |SHIRTS| | | | | ",
                               " |COTTON SHIRT| | | | | ",
                               "OPST|Opening Stock|10.00|200.00| | |10.00",
                               "PURC|KAVERI MILLS|20.00|210.00| | |30.00",
                               "SALE|Cash| | |12.00|350.00|18.00",
                               "SLRT|Cash|1.00|350.00| | |19.00",
                               " |Product Total|21.00| |12.00| | ",
                               " |Sub Group Total|21.00| |12.00| | ",
                               " |Main Group Total|21.00| |12.00| | "};
    EXPECT_EQ(shown, expected);
    // isHidden() tells only whether the bar itself was hidden explicitly, so the check works
    // although the test never shows the window.
    EXPECT_FALSE(window->PrgBar1->isHidden());
}

TEST_F(StockLedgerWindow, FileWritesTheLedgerDocument) {
    window->optFile->setChecked(true);
    Tick("COTTON SHIRT");
    window->cmdOk->click();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].destination, platform::reports::Destination::File);
    EXPECT_TRUE(runs[0].printFileName.endsWith("StkLdgr.doc"));
    EXPECT_EQ(runs[0].printFileType, 17);
    // The document has a .doc name but holds HTML text, so it can be read back and searched as
    // plain text.
    QFile written(runs[0].printFileName);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    EXPECT_TRUE(text.startsWith("<!DOCTYPE HTML")) << text.left(80).toStdString();
    EXPECT_TRUE(text.contains("KAVERI MILLS"));
    EXPECT_TRUE(text.contains("19.00"));
    written.close();
    written.remove();
}

TEST_F(StockLedgerWindow, PickedListAndTheTreeTakeTurns) {
    // The same product picked twice stays twice in the list, in the order picked. A later pick is
    // added at the end instead of replacing the list.
    Pick(shop.cotton, shop.cotton);
    EXPECT_EQ(window->ChosenProducts(), (std::vector<qint32>{shop.cotton, shop.cotton}));
    window->panel->chSel->click();  // "Select All" keeps the list
    EXPECT_EQ(window->ChosenProducts(), (std::vector<qint32>{shop.cotton, shop.cotton}));
    Pick(shop.shoe);
    EXPECT_EQ(window->ChosenProducts(), (std::vector<qint32>{shop.cotton, shop.cotton, shop.shoe}));
    // The final choice is the linen shirt alone, so this click must leave no other product ticked.
    // Ticking a single product by hand is what empties the picked list; the Select All box does
    // not.
    window->panel->chSel->click();
    Tick("LINEN SHIRT");
    EXPECT_TRUE(window->strAdvPrdIds.isEmpty());
    EXPECT_EQ(window->ChosenProducts(), std::vector<qint32>{shop.linen});
}

TEST_F(StockLedgerWindow, NewListClearsTheTree) {
    window->panel->chSel->click();
    Pick(shop.shoe);
    // A first pick made while the whole tree is ticked unticks it, so the run below holds the shoe
    // and nothing else.
    EXPECT_FALSE(window->panel->chSel->isChecked());
    EXPECT_TRUE(window->panel->TickedProductIds().empty());
    window->cmdOk->click();
    EXPECT_EQ(RunRows(), QStringList{"SPORTS SHOE EXSTK"});
}

TEST_F(StockLedgerWindow, DateChecksBuildNothing) {
    struct Case {
        QDate start, end;
        QString text, title;
    };
    // The first two cases lie one day outside the financial year, which runs from 1 April 2024 to
    // 31 March 2025. The third has both dates inside it but in the wrong order, and so gets the
    // other message and title.
    for (const Case& c : {Case{QDate(2024, 3, 31), QDate(2024, 6, 30), "Out of financial year.",
                               "Validation Message"},
                          Case{QDate(2024, 4, 1), QDate(2025, 4, 1), "Out of financial year.",
                               "Validation Message"},
                          Case{QDate(2024, 6, 1), QDate(2024, 5, 1),
                               "Start Date should not be greater than end date", "Billing.."}}) {
        window->dtpStartDate->setDate(c.start);
        window->dtpEndDate->setDate(c.end);
        Tick("COTTON SHIRT");
        // A new recorder for each case keeps the count at one box. The answer is set before the
        // click because the box is asked for during it.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        window->cmdOk->click();
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].prompt, c.text);
        EXPECT_EQ(boxes.boxes()[0].title, c.title);
        // lSLID stays 0 until a run has been built, so this shows that the check stops the click
        // before any row is written.
        EXPECT_EQ(window->lSLID, 0);
        EXPECT_TRUE(window->cmdOk->isEnabled());
    }
}

TEST_F(StockLedgerWindow, ClosingDeletesOnlyItsOwnRun) {
    Tick("COTTON SHIRT");
    window->cmdOk->click();
    RptStkLdgTreeSel other;
    other.optPrinter->setChecked(true);
    other.dtpEndDate->setDate(QDate(2024, 6, 30));
    other.strAdvPrdIds = QString::number(shop.shoe);
    other.cmdOk->click();
    ASSERT_GT(other.lSLID, window->lSLID);
    // Destroying the window is what deletes its run. The fixture's destructor later resets an
    // empty pointer, which does nothing.
    window.reset();
    QSqlQuery q;
    ASSERT_TRUE(db::select(db::cnWork, "Select SLId from StkLdgr group by SLId", {}, &q));
    std::vector<qint32> runs;
    while (q.next()) runs.push_back(q.value(0).toInt());
    EXPECT_EQ(runs, std::vector<qint32>{other.lSLID});
}

// The linen shirt repacked on 01-06-2024 by KAVERI MILLS.
void AddRepacking(testing_support::StockShop& shop) {
    shop.f.addMovement(200, "2024-06-01", shop.linen, 2);
    // The update finds the movement by its DocId, so the movement has to be added first. The party
    // set here is the name the ledger rows are expected to show for the repacking.
    EXPECT_TRUE(db::exec(db::cnYear,
                         "Update SF1 set DocPrefix = 'RP', DocNo = 1, PartyId = ? "
                         "where DocId = 200",
                         {shop.kaveri}));
}

void TickIn(ProductTreePanel* panel, const QString& name) {
    for (QTreeWidgetItemIterator it(panel->TvwPrd); *it; ++it)
        if ((*it)->text(0) == name) (*it)->setCheckState(0, Qt::Checked);
}

TEST_F(StockLedgerWindow, GroupTreeBuildsTheGroupsProductsAsStoredAndPrints) {
    AddRepacking(shop);
    // Mixed case and a trailing space show whether the run keeps the name as stored; trimming or
    // upper-casing it would change the rows below.
    EXPECT_TRUE(db::exec(db::cnMst, "Update PrdMst set PrdName = 'Cotton shirt ' where PrdId = ?",
                         {shop.cotton}));
    RptStkLdgrTree tree;
    EXPECT_EQ(tree.objectName(), "RptStkLdgrTree");
    EXPECT_EQ(tree.CmdAdv, nullptr);
    EXPECT_EQ(tree.optPrinter->text(), "&Printer");
    tree.dtpEndDate->setDate(QDate(2024, 6, 30));
    TickIn(tree.panel, "SHIRTS");
    tree.optPrinter->setChecked(true);
    tree.cmdOk->click();
    ASSERT_GT(tree.lSLID, 0);
    QSqlQuery q;
    ASSERT_TRUE(db::select(db::cnWork,
                           "Select PrdName, DocType, PartyName, ifnull(PrdSubGrp, ''), "
                           "ifnull(Unit, '') from StkLdgr where SLId = ? order by TempId",
                           {tree.lSLID}, &q));
    QStringList rows;
    while (q.next()) {
        rows << q.value(0).toString() + "|" + q.value(1).toString() + "|" + q.value(2).toString();
        // ifnull turns a NULL into an empty string, so this form may leave group and unit either
        // NULL or empty.
        EXPECT_TRUE(q.value(3).toString().isEmpty() && q.value(4).toString().isEmpty());
    }
    EXPECT_EQ(rows,
              (QStringList{"Cotton shirt |OPST|Opening Stock", "Cotton shirt |PURC|KAVERI MILLS",
                           "Cotton shirt |SALE|Cash", "Cotton shirt |SLRT|Cash",
                           "LINEN SHIRT|PURC|KAVERI MILLS", "LINEN SHIRT|REPK|KAVERI MILLS"}));
    // The watcher is not tied to one window, so the report of this separate form also lands in the
    // fixture's runs.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].templatePath.endsWith("RptStkLdgrTree.rpt"));
    EXPECT_EQ(runs[0].destination, platform::reports::Destination::Printer);
    EXPECT_FALSE(tree.cmdOk->isEnabled());
}

TEST_F(StockLedgerWindow, ProductTreeShowsItsRunInTheListAsSourceTwo) {
    AddRepacking(shop);
    RptStkLdgrTreePrd tree;
    EXPECT_EQ(tree.objectName(), "RptStkLdgrTreePrd");
    EXPECT_EQ(tree.CmdAdv, nullptr);
    tree.dtpEndDate->setDate(QDate(2024, 6, 30));
    TickIn(tree.panel, "LINEN SHIRT");
    // Cleared first so that the 2 read while the list is open must have been set by this run. No
    // output option is chosen, so the list coming up also shows that the form starts on screen
    // output.
    core::ctx().intDocId = 0;
    QStringList parties;
    qint16 docId = 0;
    QTimer::singleShot(0, [&] {
        QWidget* list = QApplication::activeModalWidget();
        if (!list) return;
        docId = core::ctx().intDocId;
        auto* lvw = list->findChild<QTreeWidget*>("lvwLedger");
        for (int r = 0; r < lvw->topLevelItemCount(); ++r) parties << lvw->topLevelItem(r)->text(3);
        list->close();
    });
    tree.cmdOk->click();
    EXPECT_EQ(docId, 2);
    EXPECT_TRUE(parties.contains("KAVERI MILLS"));
    EXPECT_FALSE(parties.contains("Repacking"));
    EXPECT_TRUE(runs.empty());
}

}  // namespace
