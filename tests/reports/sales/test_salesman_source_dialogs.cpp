// The sales with product source, salesman incentive and salesman-wise
// dialogs through their controls: the lists, the runs they write and hand
// the engine, their checks and what closing leaves.
#include "sales_reports_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTreeWidget>

#include "core/ui/screen_registry.h"
#include "login/main_menu.h"
#include "platform/statement_cache.h"
#include "reports/sales/CheckedNameList.h"
#include "reports/sales/RptSManRpt.h"
#include "reports/sales/RptSalMan.h"
#include "reports/sales/RptSalPrdSource.h"
#include "reports/sales/register_screens.h"
#include "support/bar_steps.h"

namespace sales_reports_testing {
namespace {

using namespace reports::sales;

// Opens each dialog through its controls and checks three things: the runs it hands over,
// collected by the base fixture in runs, the temporary rows it writes to the work database, and
// what remains of those rows after closing. The helpers read and tick the lists by row number, so
// a row is looked up by name first or its place is known from the list's order.
class SalesmanSourceDialogs : public SalesReportsTest {
  protected:
    // If the select fails, row stays empty and value(0) gives 0, but the failed EXPECT still marks
    // the test. The table name is pasted into the SQL, so it has to be one of the tests' own
    // literals.
    static int count(const char* table) {
        QVariantList row;
        EXPECT_TRUE(
            db::selectFirstRow(db::cnWork, QString("Select count(*) from ") + table, {}, &row));
        return row.value(0).toInt();
    }
    // Keeps the order of the list, so a position found here can be passed straight to tick.
    static QStringList names(const QTreeWidget* list) {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(0);
        return out;
    }
    // The row has to exist: topLevelItem returns null beyond the end of the list, and that is not
    // checked here.
    static void tick(QTreeWidget* list, int row, bool on) {
        list->topLevelItem(row)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
    // The selection shared by the product source reports, compared as exact text: the mixed case
    // of the field names and the two spaces before the first "and {SP.NewId}" are part of it.
    QString period135() const {
        return QString(
                   "{Sp.docdate} >= date(2024,04,01) and {Sp.docdate} <= date(2025,03,31)  "
                   "and {SP.NewId} = %1 and {SP.OldId} = %2 and {SP.DocId} = 135 and "
                   "{SP.SPId} = {SPDet.SPId}")
            .arg(company)
            .arg(year);
    }
};

TEST_F(SalesmanSourceDialogs, GroupedProductSourceWritesOneRunAndDeletesItOnClose) {
    auto d = open<RptSalPrdSourceGrp>();
    EXPECT_EQ(d->DTPFrDt->displayFormat(), "dd-MM-yyyy");
    EXPECT_TRUE(d->optGroup[0]->isChecked());
    d->optGroup[1]->click();
    EXPECT_TRUE(names(d->lvwGroup).contains("GARMENTS"));
    // Ticks the whole list on purpose, so that the next click can show that changing the group
    // drops both the ticks and the "select all" mark. Ids ticked in one list would mean nothing in
    // another.
    d->chSelAll->click();
    d->optGroup[2]->click();
    EXPECT_FALSE(d->chSelAll->isChecked());
    EXPECT_TRUE(d->lvwGroup->TickedIds().isEmpty());
    const QStringList accounts = names(d->lvwGroup);
    ASSERT_TRUE(accounts.contains("GUPTA STORES") && accounts.contains("RAM DAS"))
        << accounts.join(',').toStdString();
    tick(d->lvwGroup, accounts.indexOf("GUPTA STORES"), true);
    tick(d->lvwGroup, accounts.indexOf("RAM DAS"), true);
    period(*d);
    d->optMode[0]->click();

    BoxRecorder boxes;
    d->optFile->click();
    // File output without a name stops the run. The empty TmpActMst below shows that the check
    // comes before anything is written, and Ok stays enabled for another try.
    boxes.answer(platform::vbOK);
    d->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
    EXPECT_TRUE(d->cmdOk->isEnabled());
    EXPECT_EQ(count("TmpActMst"), 0);
    d->optScreen->click();
    d->cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(last().run.templatePath.endsWith("/RptSalPrdSrcActT.rpt"))
        << last().run.templatePath.toStdString();
    // The usual selection is extended by the id of this run, which keeps the report to the
    // accounts written for it.
    EXPECT_TRUE(
        last().run.selectionFormula.startsWith(period135() + " And {TmpActMst.TmpActId} = "));
    EXPECT_TRUE(last().error.ok()) << last().error.description.toStdString();
    // One row for each ticked account, GUPTA STORES and RAM DAS.
    EXPECT_EQ(count("TmpActMst"), 2);
    EXPECT_FALSE(d->cmdOk->isEnabled());
    // The group is changed before closing, so the cleanup has to remove the account rows even
    // though accounts are no longer the chosen group.
    d->optGroup[0]->click();
    d->close();
    EXPECT_EQ(count("TmpActMst"), 0);
}

TEST_F(SalesmanSourceDialogs, GroupedProductSourceStepsItsBarsPerRow) {
    // Twelve extra groups make the list long enough for the steps to be counted. They are added
    // before the dialog opens and fills its list.
    for (int i = 1; i <= 12; ++i)
        ASSERT_TRUE(db::exec(db::cnMst, "Insert into PrdGrpMn (NewId, PrdGrpMnName) values (?, ?)",
                             {company, QString("GROUP %1").arg(i, 2, 10, QChar('0'))}));
    auto d = open<RptSalPrdSourceGrp>();
    EXPECT_TRUE(d->PrgBarGrp->isHidden());
    // The first group is already chosen on opening, so the test moves away and back to have that
    // list filled again with the recorder attached.
    d->optGroup[1]->click();
    testing_support::BarSteps listed(d->PrgBarGrp);
    d->optGroup[0]->click();
    const int rows = d->lvwGroup->topLevelItemCount();
    ASSERT_GE(rows, 12);
    EXPECT_GE(listed.distinct(), 12u);
    EXPECT_EQ(d->PrgBarGrp->maximum(), rows);
    EXPECT_TRUE(d->PrgBarGrp->isHidden());
    d->chSelAll->click();
    tick(d->lvwGroup, 0, false);  // an unticked row writes nothing but is a step
    period(*d);
    d->optScreen->click();
    testing_support::BarSteps written(d->PrgBarRpt);
    d->cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    // With one row unticked the table gets rows - 1 entries, while the bar below still runs to
    // rows.
    EXPECT_EQ(count("TmpPrdGrpMn"), rows - 1);
    EXPECT_GE(written.distinct(), 12u);
    EXPECT_EQ(d->PrgBarRpt->maximum(), rows);
    EXPECT_EQ(d->PrgBarRpt->value(), rows);
    EXPECT_TRUE(d->PrgBarRpt->isHidden());
}

TEST_F(SalesmanSourceDialogs, ProductSourceDateChecks) {
    auto d = open<RptSalPrdSource>();
    BoxRecorder boxes;
    struct Case {
        QDate from, to;
        QDateEdit* focused;
        const char* message;
    };
    // The first two cases miss the year by a single day, 1 April 2025 after its end and 31 March
    // 2024 before its start, and the focus must go to the date at fault. The third has both dates
    // inside the year but reversed, and null means its focus is not checked.
    const Case cases[] = {
        {QDate(2024, 6, 1), QDate(2025, 4, 1), d->DTPToDt, "Out of financial year."},
        {QDate(2024, 3, 31), QDate(2024, 6, 1), d->DTPFrDt, "Out of financial year."},
        {QDate(2024, 6, 2), QDate(2024, 6, 1), nullptr,
         "From Date Should not be Greater than To Date"},
    };
    for (const Case& c : cases) {
        boxes.answer(platform::vbOK);
        period(*d, c.from, c.to);
        d->cmdOk->click();
        EXPECT_EQ(boxes.last().prompt, c.message);
        if (c.focused) EXPECT_TRUE(c.focused->hasFocus()) << c.message;
    }
    EXPECT_TRUE(runs.isEmpty());
    // The first and last day of the year are allowed, so the checks above refuse only dates beyond
    // them.
    period(*d, QDate(2024, 4, 1), QDate(2025, 3, 31));
    d->cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(last().run.templatePath.endsWith("/RptSalPrdSource.rpt"));
    EXPECT_EQ(last().run.selectionFormula, period135());
    EXPECT_TRUE(last().error.ok()) << last().error.description.toStdString();
}

TEST_F(SalesmanSourceDialogs, SalesmanReportOneAndTwo) {
    auto d = open<RptSManRpt>();
    EXPECT_TRUE(d->optRpt1->isChecked());
    EXPECT_FALSE(d->cmbSalMan->isEnabled());
    period(*d);
    d->cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(last().run.selectionFormula,
              QString("{INCEN.DocDate} >= date(2024,04,01) And {INCEN.DocDate} <= "
                      "date(2025,03,31) And {INCEN.NewId} = %1")
                  .arg(company));
    EXPECT_EQ(last().run.formulas.value(7), "Salesman= 'All'");
    EXPECT_EQ(last().run.formulas.value(8),
              "RptTitle= 'Salesman Report from 01-04-2024   To 31-03-2025'");
    EXPECT_TRUE(last().error.ok()) << last().error.description.toStdString();
    // Choosing "selected salesman" without picking one does not stop the run; it reports on
    // everyone.
    d->optSelSM->click();
    d->cmdOk->click();  // nothing picked: as "All"
    EXPECT_EQ(last().run.formulas.value(7), "Salesman= 'All'");
    // findText gives -1 for a missing name, which would clear the choice and bring back "All", so
    // the checks below would catch it.
    d->cmbSalMan->setCurrentIndex(d->cmbSalMan->findText("VIJAY"));
    d->cmdOk->click();
    EXPECT_TRUE(
        last().run.selectionFormula.contains(QString(" And {INCEN.SManId} = %1").arg(vijay)));
    EXPECT_EQ(last().run.formulas.value(7), "Salesman= 'VIJAY'");
    // A stale row: this test adds no rates, so the fill writes no lines, and the final count is 0
    // only if the fill also cleared this one.
    ASSERT_TRUE(db::exec(db::cnWork, "Insert into TmpSMComInc (SManId) values (99)"));
    d->optRpt2->click();
    d->cmdOk->click();
    EXPECT_TRUE(last().run.templatePath.endsWith("/RptSmanComm.Rpt"));
    EXPECT_TRUE(last().run.selectionFormula.isEmpty());
    EXPECT_TRUE(last().error.ok()) << last().error.description.toStdString();
    EXPECT_EQ(count("TmpSMComInc"), 0);
}

// Adds nothing of its own; it gives the bar test a separate suite name while keeping the same
// setup and helpers.
class SalesmanBars : public SalesmanSourceDialogs {};

// "Report 2" moves the dialog's bar through the period while its lines are
// written, and hides it again when the run is handed on.
TEST_F(SalesmanBars, ReportTwoMovesTheBarThroughThePeriod) {
    auto d = open<RptSManRpt>();
    period(*d);
    d->optRpt2->click();
    testing_support::BarSteps steps(d->PrgBar);
    d->cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(last().error.ok()) << last().error.description.toStdString();
    // No bill is added by this test, so the steps have to come from the days of the period and not
    // from the lines written.
    EXPECT_GE(steps.distinct(), 10u);
    EXPECT_EQ(d->PrgBar->value(), d->PrgBar->maximum());
    EXPECT_TRUE(d->PrgBar->isHidden());
}

TEST_F(SalesmanSourceDialogs, ProductIncentiveNeedsASalesman) {
    // Here the dialog is made directly and shown with its own starting dates, as no period is set.
    // Without a salesman it must ask for one and hand over nothing.
    RptSManPrdIncenRpt d;
    d.show();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    d.cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please select the Sales Man");
    EXPECT_TRUE(runs.isEmpty());
    d.cmbSalMan->setCurrentIndex(d.cmbSalMan->findText("SUNIL"));
    d.cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(last().run.selectionFormula.contains(QString("{SP.SManId} = %1").arg(sunil)));
    EXPECT_TRUE(last().error.ok()) << last().error.description.toStdString();
}

TEST_F(SalesmanSourceDialogs, SalesmanWiseWritesTheTickedSalesmenPerRun) {
    auto d = open<RptSalMan>();
    EXPECT_EQ(names(d->LVWSalMan), QStringList({"SUNIL", "VIJAY"}));
    // "Select all" ticks both names, then row 1, VIJAY, is taken out, which leaves SUNIL as the
    // only salesman written.
    d->ChkSelAll->click();
    tick(d->LVWSalMan, 1, false);
    period(*d);
    d->cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(last().run.templatePath.endsWith("/RptSalesSM.Rpt"));
    EXPECT_TRUE(last().error.ok()) << last().error.description.toStdString();
    EXPECT_EQ(count("RemLet"), 1);
    EXPECT_EQ(column("DocNo"), QStringList({"S2"}));  // SUNIL
    tick(d->LVWSalMan, 1, true);
    d->chkSalRet->click();
    d->cmdOk->click();
    // Two rows and not three: a second run replaces the rows of the first instead of adding to
    // them.
    EXPECT_EQ(count("RemLet"), 2);
    EXPECT_TRUE(last().run.templatePath.endsWith("/RptSalSMRet.Rpt"));
    EXPECT_EQ(last().run.dataFiles.size(), 7);
    EXPECT_EQ(last().run.formulas.value(7),
              "RptTitle= 'Salles exchange report salesman wise from 01/04/2024   To 31/03/2025'");
    // This click takes all the ticks away. The run is still handed on, the third one, but no
    // salesman is written and the earlier rows are gone.
    d->ChkSelAll->click();
    d->cmdOk->click();
    EXPECT_EQ(runs.size(), 3);
    EXPECT_EQ(count("RemLet"), 0);
    // Ticks the list again so that the last run leaves rows behind, which closing the dialog then
    // has to delete.
    d->ChkSelAll->click();
    d->cmdOk->click();
    d->close();
    EXPECT_EQ(count("RemLet"), 0);
}

// The bar steps once per salesman of the list, an unticked one too.
TEST_F(SalesmanSourceDialogs, SalesmanWiseStepsItsBarPerListedSalesman) {
    // Added before the dialog opens, because the list is filled at that point. Twelve new names
    // with SUNIL and VIJAY give the 14 rows expected below.
    for (int i = 1; i <= 12; ++i)
        companies.addAccount(company, QString("SALESMAN %1").arg(i, 2, 10, QChar('0')), 23);
    auto d = open<RptSalMan>();
    EXPECT_TRUE(d->PrgBar->isHidden());
    const int rows = d->LVWSalMan->topLevelItemCount();
    ASSERT_EQ(rows, 14);
    d->ChkSelAll->click();
    tick(d->LVWSalMan, 0, false);
    period(*d);
    testing_support::BarSteps steps(d->PrgBar);
    d->cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    // The unticked row 0 writes nothing, so 13 salesmen are stored while the bar goes to 14.
    EXPECT_EQ(count("RemLet"), rows - 1);
    EXPECT_GE(steps.distinct(), 14u);
    EXPECT_EQ(d->PrgBar->maximum(), rows);
    EXPECT_EQ(d->PrgBar->value(), rows);
    EXPECT_TRUE(d->PrgBar->isHidden());
}

TEST_F(SalesmanSourceDialogs, MenuItemsAreBuilt) {
    // Registration has to come first, as IsItemBuilt is expected to be true only for items whose
    // screens are known.
    RegisterScreens();
    for (const char* item :
         {"mnuSlPrdSrc2", "mnuSlPrdSrcGrp2", "mnuSManIncen2", "mnuSalManRpt2", "mnuShVist2"}) {
        const login::MenuItem* found = login::FindMenuItem(item);
        // Stops the test on an unknown item name, since the pointer is used in the next check.
        ASSERT_NE(found, nullptr) << item;
        EXPECT_TRUE(login::IsItemBuilt(*found)) << item;
    }
}

}  // namespace
}  // namespace sales_reports_testing
