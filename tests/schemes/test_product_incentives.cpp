// Product incentives: the rates of a sub group typed in the grid, saved with
// consecutive keys and the effective date as a date, shown again, replaced
// by the next save, set all at once by the tick box, and printed through the
// report of the sub group.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <memory>

#include "platform/reports/report_engine.h"
#include "platform/ui/grid_cell_editor.h"
#include "scheme_screen_fixture.h"
#include "schemes/ui/RptPrdIncen.h"
#include "schemes/ui/frmPrdIncen.h"
#include "support/box_recorder.h"
#include "support/figure_texts.h"

namespace {

using scheme_tests::SchemeScreenTest;
using schemes::ui::frmPrdIncen;
using schemes::ui::RptPrdIncen;
using testing_support::BoxRecorder;
using testing_support::Succeeded;
namespace db = platform::db;
namespace rpt = platform::reports;

// Works the product incentive screen for the main group and sub group of the year's first product.
// chooseGroups() loads the grid, typeRate() enters a rate by keys as a user would, and stored()
// reads the PrdIncen rows after a save. A save replaces all rates of the sub group and empties the
// screen, so the groups must be chosen again before the grid can be checked or another save made.
// Printing runs through a responder for the report window and a watcher that records the report
// run.
class ProductIncentiveTest : public SchemeScreenTest {
  protected:
    void SetUp() override {
        SchemeScreenTest::SetUp();
        if (HasFatalFailure()) return;
        sub = product(year.firstPrdId).subGroupId;
        mainGroup = product(year.firstPrdId).mainGroupId;
        s = std::make_unique<frmPrdIncen>();
        s->show();
    }
    // The responder and the watcher capture locals of a test by reference, so they are cleared
    // before anything else is taken down.
    void TearDown() override {
        frmPrdIncen::setReportResponder({});
        rpt::setReportWatcher({});
        SchemeScreenTest::TearDown();
    }
    // The main group is set first, so the sub group is looked up in the list as that choice leaves
    // it.
    void chooseGroups() {
        s->cmbMnPrd->setCurrentIndex(s->cmbMnPrd->findData(mainGroup));
        s->cmbSubPrd->setCurrentIndex(s->cmbSubPrd->findData(sub));
    }
    // The first character goes to the grid and opens the editor, the rest goes to the editor, and
    // Return takes the text over. For "2.5" the grid gets 2 and the editor gets .5; for "1"
    // nothing is left for the editor but Return.
    void typeRate(int row, const QString& rate) {
        s->FG->setRow(row);
        s->FG->setCol(3);
        QTest::keyClicks(s->FG, rate.left(1));
        QTest::keyClicks(s->txtGrid, rate.mid(1));
        QTest::keyClick(s->txtGrid, Qt::Key_Return);
    }
    QStringList stored() {
        return rows(db::cnMst,
                    "Select PrdIncenId, NewId, PrdGrpMnId, PrdGrpId, PrdId, IncenEffDt, IncenRate "
                    "from PrdIncen Order by PrdIncenId");
    }
    QString prdIdAt(int row) const { return s->FG->TextMatrix(row, 4); }

    qint32 sub = 0, mainGroup = 0;
    std::unique_ptr<frmPrdIncen> s;
};

TEST_F(ProductIncentiveTest, RatesAboveZeroAreSavedWithConsecutiveKeysAndShownAgain) {
    chooseGroups();
    // One header row and at least three products, since the test types into rows 1 and 3.
    ASSERT_GE(s->FG->Rows(), 4);
    EXPECT_EQ(column(s->FG, 3).mid(0, 3), QStringList({"0.00", "0.00", "0.00"}));
    typeRate(1, "2.5");
    EXPECT_EQ(s->FG->Row(), 2);  // on to the next row
    // Row 2 is left at 0.00 on purpose: it must give no stored row and no gap, so the third
    // product gets key 2.
    typeRate(3, "1");
    const QString first = prdIdAt(1), third = prdIdAt(3);
    s->CmdSave->click();
    const QString newId = QString::number(year.newId);
    const QString groups = QString("%1|%2").arg(mainGroup).arg(sub);
    EXPECT_EQ(stored(), QStringList({"1|" + newId + "|" + groups + "|" + first + "|2024-04-01|2.5",
                                     "2|" + newId + "|" + groups + "|" + third + "|2024-04-01|1"}));
    EXPECT_EQ(s->cmbSubPrd->currentIndex(), -1);  // back to the empty state
    chooseGroups();
    // The stored 2.5 comes back with two decimals, and the skipped product shows 0.00 again.
    EXPECT_EQ(column(s->FG, 3).mid(0, 3), QStringList({"2.50", "0.00", "1.00"}));
}

TEST_F(ProductIncentiveTest, ASaveReplacesTheSubGroupsRatesOfAnyDate) {
    // Plants a rate with an earlier date. The grid must show it, and the save must remove it
    // although the new rates carry another date.
    ASSERT_TRUE(Succeeded(db::exec(db::cnMst,
                                   "Insert into PrdIncen values (7, ?, ?, ?, ?, '2023-01-01', 9)",
                                   {year.newId, mainGroup, sub, year.firstPrdId})));
    chooseGroups();
    EXPECT_TRUE(column(s->FG, 3).contains("9.00"));
    s->DTPEffDt->setDate(QDate(2024, 5, 10));
    s->chkIncen->click();
    ASSERT_TRUE(s->txtIncen->isEnabled());
    s->txtIncen->setText("3");
    // Setting the text in code moves no focus, so the handler that spreads the rate over the grid
    // is called directly.
    s->txtIncen_LostFocus();
    const QStringList rates = column(s->FG, 3);
    // The header row is not a product.
    const int products = s->FG->Rows() - 1;
    EXPECT_EQ(rates.count("3.00"), products);
    s->CmdSave->click();
    const QStringList saved = stored();
    ASSERT_EQ(saved.size(), products);
    for (const QString& row : saved) {
        EXPECT_TRUE(row.endsWith("|2024-05-10|3")) << row.toStdString();
        EXPECT_FALSE(row.startsWith("7|"));
    }
    // Clearing the box sets every rate to 0.00, and a save removes them all.
    chooseGroups();
    // The first click ticks the box and the second clears it; the clearing is what sets the rates
    // to 0.00.
    s->chkIncen->click();
    s->chkIncen->click();
    EXPECT_EQ(column(s->FG, 3).count("0.00"), s->FG->Rows() - 1);
    s->CmdSave->click();
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(ProductIncentiveTest, ZeroIsRefusedInTheCellEditor) {
    chooseGroups();
    s->FG->setRow(1);
    s->FG->setCol(3);
    QTest::keyClick(s->FG, Qt::Key_0);
    QTest::keyClick(s->txtGrid, Qt::Key_Return);
    // The editor stays open on a zero and the cell keeps its old text. An empty box, tried next,
    // is taken and leaves the cell empty.
    EXPECT_TRUE(s->txtGrid->isVisible());
    EXPECT_EQ(s->FG->TextMatrix(1, 3), "0.00");
    s->txtGrid->clear();
    QTest::keyClick(s->txtGrid, Qt::Key_Return);
    EXPECT_EQ(s->FG->TextMatrix(1, 3), "");
}

// A rate typed or pasted shows the figure read, the one saved.
TEST_F(ProductIncentiveTest, ACellShowsTheFigureReadAndSavesIt) {
    const QMap<QString, QString> shown{{"1,000", "1000"}, {"1e2", "100"}, {"0.005", "0.005"}};
    for (const QString& text : shown.keys()) {
        for (const bool pasted : {false, true}) {
            SCOPED_TRACE(text.toStdString() + (pasted ? " pasted" : " typed"));
            // The save at the end of each pass empties the screen, so the groups are chosen again
            // every time.
            chooseGroups();
            testing_support::EnterIntoCell(s->FG, s->txtGrid, 1, 3, text, pasted);
            // A typed figure is shown as read, without the two fixed decimals of a loaded rate, so
            // 0.005 isn't rounded away.
            EXPECT_EQ(s->FG->TextMatrix(1, 3), shown.value(text));
            const QString prdId = prdIdAt(1);
            s->CmdSave->click();
            // One row only, because each save replaces the one of the pass before.
            EXPECT_EQ(rows(db::cnMst, "Select PrdId, IncenRate from PrdIncen"),
                      QStringList({prdId + "|" + shown.value(text)}));
        }
    }
}

TEST_F(ProductIncentiveTest, PrintNeedsBothGroupsAndSelectsThem) {
    s->cmbMnPrd->setCurrentIndex(s->cmbMnPrd->findData(mainGroup));
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        s->CmdPrint->click();
        EXPECT_EQ(boxes.last().prompt, "Please select Sub Group");
        EXPECT_EQ(boxes.last().title, "Validation");
    }
    chooseGroups();
    // Stores one rate above zero so that the report has exactly one row to show.
    typeRate(1, "4");
    s->CmdSave->click();
    QList<rpt::ReportRecord> runs;
    rpt::setReportWatcher([&](const rpt::ReportRecord& r) { runs.append(r); });
    QString caption;
    // Pressing OK in the report window starts the run that the watcher records, so both must be
    // set before Print is clicked.
    frmPrdIncen::setReportResponder([&](RptPrdIncen& report) {
        caption = report.windowTitle();
        report.cmdOk->click();
    });
    chooseGroups();
    s->CmdPrint->click();
    EXPECT_EQ(caption, "Report View");
    ASSERT_EQ(runs.size(), 1);
    ASSERT_TRUE(runs[0].error.ok()) << runs[0].error.description.toStdString();
    // The formula limits the report to the company, main group and sub group on the screen, with
    // no condition on the date.
    EXPECT_EQ(runs[0].run.selectionFormula,
              QString("{PrdIncen.NewId} = %1 And {PrdIncen.PrdGrpMnId} = %2 And "
                      "{PrdIncen.PrdGrpId} = %3")
                  .arg(year.newId)
                  .arg(mainGroup)
                  .arg(sub));
    EXPECT_EQ(runs[0].run.formulas.size(), 7);
    ASSERT_EQ(runs[0].rendered.rows.size(), 1);
    EXPECT_EQ(runs[0].rendered.rows[0].value("IncenRate").toDouble(), 4);
}

}  // namespace
