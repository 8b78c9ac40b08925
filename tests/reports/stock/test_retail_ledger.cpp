/*
 * Checks the stock ledger per retail lot at two levels: the rows computed and stored in
 * TempTblLedg, and the window that builds that table and prints from it. The base fixture ties two
 * lots to the shop's documents, so that a period starting in May has the April purchase as its
 * opening. ComputeRetlLdg returns rows in memory, RunRetlLdg stores them and ClearRetlLdg empties
 * the table. The window fixture adds a fixed date, the year file's path and a watcher that
 * collects report runs, all of them global state which it has to undo.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <memory>
#include <vector>

#include "core/clock.h"
#include "platform/reports/report_engine.h"
#include "reports/stock/retail_ledger.h"
#include "reports/stock/ui/RptRetlStkLedg.h"
#include "stock_fixture.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"
#include "support/rate_fixture.h"

using namespace reports::stock;
namespace db = platform::db;
using testing_support::BoxRecorder;
using testing_support::RateFixture;

namespace {

// The lots of the shop: CS0001 of the cotton shirt (bought 20 on the
// purchase, 12 sold on the cash bill, 1 returned) and LS0001 of the linen
// shirt (bought 8), each line on its stock-updating document.
class RetailLedger : public ::testing::Test {
  protected:
    RetailLedger() {
        shop.NameDocuments();
        EXPECT_TRUE(db::exec(db::cnYear, "Update SP set UpStk = '1'"));
        // Each kind of document gets its party here, because the ledger shows that name as the
        // particular: the sale and the return read "Cash".
        for (const auto& [docId, partyId] :
             {std::pair{134, shop.kaveri}, std::pair{135, shop.cash}, std::pair{142, shop.cash}})
            EXPECT_TRUE(
                db::exec(db::cnYear, "Update SP set Act1Id = ? where DocId = ?", {partyId, docId}));
        cotton = entry(shop.cotton, "CS0001");
        linen = entry(shop.linen, "LS0001");
        // Quantities are stored without a sign and the kind of document gives the direction. From
        // May the cotton lot opens at 20, the sale takes it to 20 - 12 = 8 and the return to 8 + 1
        // = 9.
        move(cotton, 134, "PB", 20);
        move(linen, 134, "PB", 8);
        move(cotton, 135, "CB", 12);
        move(cotton, 142, "SR", 1);
    }

    qint32 entry(qint32 prdId, const char* code) {
        return RateFixture::insertRow(
            db::cnYear, "PrdEnt", "PrdEntId",
            {{"PrdId", prdId}, {"RgEntNo", code}, {"NewId", shop.f.newId}});
    }
    // A line of the lot on the (first) document of the kind.
    void move(qint32 prdEntId, int docId, const char* prefix, double qty, qint32 spId = 0) {
        QSqlQuery q;
        // An spId of 0 picks the lowest SPId of the kind. A test that adds a second document of
        // the same kind must pass its id, or the line lands on the first one.
        if (spId == 0) {
            EXPECT_TRUE(db::select(db::cnYear,
                                   "Select SPId, DocDate from SP where DocId = ? order by SPId",
                                   {docId}, &q));
            EXPECT_TRUE(q.next());
            spId = q.value(0).toInt();
        }
        // The line takes its date from its document, so the two agree when the ledger sorts or
        // cuts by date.
        EXPECT_TRUE(db::select(db::cnYear, "Select DocDate from SP where SPId = ?", {spId}, &q));
        EXPECT_TRUE(q.next());
        RateFixture::insertRow(db::cnYear, "PrdEntDet", "PrdEntDetId",
                               {{"PrdEntId", prdEntId},
                                {"DocId", docId},
                                {"SPId", spId},
                                {"DocDate", q.value(0)},
                                {"DocPref", prefix},
                                {"DocNo", 1},
                                {"PrdQty", qty}});
    }
    std::vector<RetlLdgRow> Rows(RetlLdgOptions o) {
        std::vector<RetlLdgRow> rows;
        EXPECT_TRUE(ComputeRetlLdg(o, &rows));
        return rows;
    }
    static RetlLdgOptions May() {
        RetlLdgOptions o;
        // The period runs from May to the end of June, which leaves the April purchase before it
        // and both the sale and the return inside it.
        o.fromDate = QDate(2024, 5, 1);
        o.toDate = QDate(2024, 6, 30);
        return o;
    }
    // Each row as "date|doc|particular|docNo|reIs|balance".
    static std::vector<QString> Texts(const std::vector<RetlLdgRow>& rows) {
        std::vector<QString> texts;
        for (const RetlLdgRow& r : rows)
            texts.push_back(QStringLiteral("%1|%2|%3|%4|%5|%6")
                                .arg(r.docDate)
                                .arg(r.docId)
                                .arg(r.particular, r.docNo)
                                .arg(r.reIs)
                                .arg(r.balQty));
        return texts;
    }

    testing_support::StockShop shop;
    qint32 cotton = 0, linen = 0;
};

TEST_F(RetailLedger, TheCodeGivesItsLotsOpeningAndLines) {
    RetlLdgOptions o = May();
    // Spaces around the code and small letters must not matter: this still finds the lot CS0001.
    o.code = " cs0001 ";
    ASSERT_TRUE(RunRetlLdg(o));
    QSqlQuery q;
    ASSERT_TRUE(db::select(db::cnYear,
                           "Select TempLedgId, PrdEntId, DocDate, DocId, Particular, DocNo, ReIs, "
                           "BalQty from TempTblLedg order by TempLedgId",
                           {}, &q));
    std::vector<QString> stored;
    while (q.next()) {
        EXPECT_EQ(q.value(1).toInt(), cotton);
        stored.push_back(QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                             .arg(q.value(0).toInt())
                             .arg(q.value(2).toString())
                             .arg(q.value(3).toInt())
                             .arg(q.value(4).toString(), q.value(5).toString())
                             .arg(q.value(6).toDouble())
                             .arg(q.value(7).toDouble()));
    }
    // The opening row comes first, with no date, kind 85 and a movement of 0; its balance of 20 is
    // what the later rows start from.
    EXPECT_EQ(stored,
              (std::vector<QString>{"1||85|Opening Stock||0|20", "2|05/05/2024|135|Cash|CB1|-12|8",
                                    "3|20/05/2024|142|Cash|SR1|1|9"}));
    // A second build replaces the first; closing empties the table.
    o.code.clear();
    // With the code cleared the product picks the lot. Linen has no movement in the period, so its
    // ledger is the opening row of 8 and nothing else.
    o.prdId = shop.linen;
    ASSERT_TRUE(RunRetlLdg(o));
    ASSERT_TRUE(db::select(db::cnYear, "Select PrdEntId, BalQty from TempTblLedg", {}, &q));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), linen);
    EXPECT_EQ(q.value(1).toDouble(), 8.0);
    EXPECT_FALSE(q.next());
    ASSERT_TRUE(ClearRetlLdg());
    ASSERT_TRUE(db::select(db::cnYear, "Select count(*) from TempTblLedg", {}, &q));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

TEST_F(RetailLedger, LinesWrittenOutOfOrderComeInTheOrderOfTheirDocuments) {
    const qint32 late = entry(shop.linen, "LS0002");
    // The return of 20 May is written before the sale of 5 May. In document order the balance goes
    // 0, -2, -1; in the order written it would go 0, 1, -1.
    move(late, 142, "SR", 1);
    move(late, 135, "CB", 2);
    RetlLdgOptions o = May();
    o.code = "LS0002";
    // The opening row is there even at 0, because the lot has movements in the period.
    EXPECT_EQ(Texts(Rows(o)),
              (std::vector<QString>{"|85|Opening Stock||0|0", "05/05/2024|135|Cash|CB1|-2|-2",
                                    "20/05/2024|142|Cash|SR1|1|-1"}));
}

TEST_F(RetailLedger, IdleLotsOnlyWithZeroStockAndOnlyStockDocumentsCount) {
    // This lot has an entry but no lines at all, so it can appear only through the zero stock
    // option.
    const qint32 idle = entry(shop.shoe, "SS0001");
    // Not updating stock: a sale before the period and one inside it.
    const qint32 draft = shop.f.addDocument(135, "2024-04-20", {{"UpStk", "0"}});
    // If this line counted, the opening would fall from 20 to 15. The second draft, inside the
    // period, would show up as a row of its own.
    move(cotton, 135, "CB", 5, draft);
    const qint32 draftMay = shop.f.addDocument(135, "2024-05-10", {{"UpStk", "0"}});
    move(cotton, 135, "CB", 5, draftMay);
    // A credit invoice stored with a negative quantity still issues.
    const qint32 credit = shop.f.addDocument(141, "2024-06-01", {{"UpStk", "1"}});
    // The sign stored must not turn the issue into a receipt: the balance goes from 9 to 7, not to
    // 11.
    move(cotton, 141, "CI", -2, credit);

    RetlLdgOptions o = May();
    std::vector<RetlLdgRow> rows = Rows(o);
    EXPECT_EQ(Texts(rows),
              (std::vector<QString>{"|85|Opening Stock||0|20", "05/05/2024|135|Cash|CB1|-12|8",
                                    "20/05/2024|142|Cash|SR1|1|9", "01/06/2024|141||CI1|-2|7",
                                    "|85|Opening Stock||0|8"}));
    // The option adds the idle lot as one opening row of 0 after the five rows above, which makes
    // six.
    o.zeroStock = true;
    rows = Rows(o);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows.back().prdEntId, idle);
    EXPECT_EQ(rows.back().balQty, 0.0);
}

TEST_F(RetailLedger, AFailedBuildKeepsTheLastOne) {
    RetlLdgOptions o = May();
    ASSERT_TRUE(RunRetlLdg(o));
    // The trigger lets rows 1 and 2 of the next build in and refuses row 3, so the failure comes
    // when the table has already been changed.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Create temp trigger RefuseLedg before insert on TempTblLedg when "
                         "new.TempLedgId = 3 begin select raise(abort, 'refused'); end"));
    o.zeroStock = true;
    EXPECT_FALSE(RunRetlLdg(o));
    ASSERT_TRUE(db::exec(db::cnYear, "Drop trigger RefuseLedg"));
    QSqlQuery q;
    ASSERT_TRUE(db::select(db::cnYear, "Select count(*) from TempTblLedg", {}, &q));
    ASSERT_TRUE(q.next());
    // The four rows are those of the first build: three for cotton and one for linen. Finding them
    // again shows that the clearing and the partial inserts were undone together.
    EXPECT_EQ(q.value(0).toInt(), 4);
}

int LedgRows() {
    QSqlQuery q;
    EXPECT_TRUE(db::select(db::cnYear, "Select count(*) from TempTblLedg", {}, &q));
    // A read that gives no row returns -1, which cannot be mistaken for an empty table.
    return q.next() ? q.value(0).toInt() : -1;
}

class RetailLedgerWindow : public RetailLedger {
  protected:
    RetailLedgerWindow() {
        // The fixed day makes the window's default To date predictable. The base fixture has run
        // by now, so the shop's year ids are there to name the year file.
        core::SetTodayForTests(QDate(2024, 6, 30));
        core::ctx().strYrDb = testing_support::CompanyFixture::yearFile(shop.f.newId, shop.f.oldId);
        platform::reports::setReportWatcher(
            [this](const platform::reports::ReportRecord& r) { runs.push_back(r.run); });
    }
    ~RetailLedgerWindow() override {
        // The watcher holds a pointer to this fixture and must go before runs is destroyed. The
        // date and the path are reset too, so that they do not carry over into later tests.
        platform::reports::setReportWatcher({});
        core::SetTodayForTests(QDate());
        core::ctx().strYrDb.clear();
    }
    std::vector<platform::reports::ReportRun> runs;
};

// Walks through the refusals in the order in which the window makes them: reversed dates, then the
// financial year, then the product. Each step corrects the previous mistake, since an earlier
// check would otherwise hide the next one.
TEST_F(RetailLedgerWindow, ChecksInTheirOrder) {
    RptRetlStkLedg window;
    EXPECT_EQ(window.DTPFrDt->date(), QDate(2024, 4, 1));
    EXPECT_EQ(window.DTPToDt->date(), QDate(2024, 6, 30));
    EXPECT_FALSE(window.CmbSelected->isEnabled());
    EXPECT_FALSE(window.txtOtherNo->isEnabled());
    BoxRecorder boxes;
    window.DTPFrDt->setDate(QDate(2024, 6, 1));
    window.DTPToDt->setDate(QDate(2024, 5, 1));
    boxes.answer(platform::vbOK);
    window.cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "To Date should not be smaller than from date");
    // One day past the year that starts on 1 April 2024 is enough to be refused, and the focus
    // goes to the date at fault.
    window.DTPToDt->setDate(QDate(2025, 4, 1));
    boxes.answer(platform::vbOK);
    window.cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Out of financial year.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(window.focusWidget(), window.DTPToDt);

    // The To date has to be valid again, or the click would stop at the date check and not reach
    // the missing product.
    window.DTPToDt->setDate(QDate(2024, 6, 30));
    window.OptSelected->setChecked(true);
    EXPECT_TRUE(window.CmbSelected->isEnabled());
    boxes.answer(platform::vbOK);
    window.cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please select the product name.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    window.CmbSelected->setEditText("NO SUCH");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(window.CmbSelected_Validate());
    EXPECT_EQ(boxes.last().prompt, "Product Name does not found");
    EXPECT_EQ(boxes.last().title, "validation Message");
    // None of the refused clicks may have built the table or started a report.
    EXPECT_EQ(LedgRows(), 0);
    EXPECT_TRUE(runs.empty());
}

TEST_F(RetailLedgerWindow, TheBuildStepsItsBarPerLot) {
    // Ten lots with the same code remain ten lots, since each entry has its own id. With cotton's
    // and linen's first lots that makes 12, the maximum expected of the bar.
    for (int i = 1; i <= 10; ++i) entry(shop.cotton, "CS1000");
    RptRetlStkLedg window;
    // The new lots have no stock, so without this option they would be left out of the ledger.
    window.ChZeroStk->setChecked(true);
    window.destination.options.screen->setChecked(true);
    // The recorder has to be attached before the click, because the steps happen while the click
    // is being handled.
    testing_support::BarSteps steps(window.PrBar);
    window.cmdOk->click();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_GE(steps.distinct(), 12u);
    EXPECT_EQ(window.PrBar->maximum(), 12);
}

TEST_F(RetailLedgerWindow, FileWithoutNameKeepsTheTableAndClosingEmptiesIt) {
    // The window is held by pointer so that the test can destroy it midway and look at the table
    // afterwards.
    auto window = std::make_unique<RptRetlStkLedg>();
    window->DTPFrDt->setDate(QDate(2024, 5, 1));
    window->txtSrNo->setText(" cs0001 ");
    window->destination.options.file->setChecked(true);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    window->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
    EXPECT_EQ(boxes.last().title, "Validation message");
    // The table is built before the file name is checked. The refusal therefore leaves cotton's
    // three rows (opening, sale and return) in place, though no report has run.
    EXPECT_EQ(LedgRows(), 3);
    EXPECT_TRUE(runs.empty());

    window->destination.options.screen->setChecked(true);
    window->OptSelected->setChecked(true);
    // The name is typed in small letters and must still match LINEN SHIRT.
    window->CmbSelected->setEditText("linen shirt");
    EXPECT_TRUE(window->CmbSelected_Validate());
    // The lot code of the first attempt is cleared so that the product alone decides. The result
    // is the single opening row of the linen lot.
    window->txtSrNo->clear();
    window->cmdOk->click();  // pressed again: a fresh build
    EXPECT_TRUE(window->cmdOk->isEnabled());
    EXPECT_EQ(LedgRows(), 1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].templatePath.endsWith("RptRetlStkLedg.rpt"));
    EXPECT_EQ(runs[0].formulas.value(6), "FrDate= '01/05/2024'");
    EXPECT_EQ(runs[0].formulas.value(7), "ToDate= '30/06/2024'");
    // The report's data files go by position: the master database first, then the year database.
    EXPECT_EQ(runs[0].dataFiles.value(0), core::ctx().strMstDb);
    EXPECT_EQ(runs[0].dataFiles.value(1), core::ctx().strYrDb);

    window->destination.options.file->setChecked(true);
    window->destination.fileName->setText("RetlLedg.txt");
    window->cmdOk->click();
    ASSERT_EQ(runs.size(), 2u);
    QFile written(runs[1].printFileName);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    // The file is removed as soon as it has been read, so a failing text check below does not
    // leave it behind.
    written.remove();
    EXPECT_TRUE(text.contains("LINEN SHIRT")) << text.toStdString();
    EXPECT_TRUE(text.contains("Retail Code : LS0001"));
    EXPECT_TRUE(text.contains("Opening Stock"));
    // Destroying the window is what empties the table; until then the rows of the last build stay
    // there.
    window.reset();
    EXPECT_EQ(LedgRows(), 0);
}

}  // namespace
