// The bill-wise outstanding dialog of one account: opened by its menu name,
// the account chosen by code or name, and the run its Ok hands the report
// engine over the work table.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>

#include "accounts/registers/register_screens.h"
#include "accounts/registers/rptBWOST.h"
#include "accounts/registers/rptBWOSTGrp.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/ui/tags.h"
#include "support/box_recorder.h"
#include "support/report_runs.h"
#include "tests/accounts/registers/bill_wise_fixture.h"

namespace {

namespace db = platform::db;
using accounts::registers::rptBWOST;
using platform::reports::ReportRecord;
using testing_support::AccountsFixture;

// Drives the bill-wise dialogs for a single account and for an account group through their own
// widgets. Each fixture opens its dialog by menu name once the base fixture is ready. A test sets
// the account, goes through the validate call that resolves it, picks options and clicks Ok. The
// click runs inside a recorder that returns the report runs it caused, so template, formulas and
// rendered rows can be compared. Rows counted in the work table show how long a run's data lives
// there.
class BillWiseScreen : public bill_wise_test::BillWiseTest {
  protected:
    void SetUp() override {
        bill_wise_test::BillWiseTest::SetUp();
        screen = bill_wise_test::OpenScreen<rptBWOST>("rptBWOST");
        ASSERT_NE(screen, nullptr);
    }
    // The pointer is a QPointer, so it reads null if closing has already destroyed the dialog, and
    // deleting null does nothing. The empty date lifts the fixed day, which would otherwise carry
    // over into later tests.
    void TearDown() override {
        delete screen;
        core::SetTodayForTests({});
    }
    // Setting the text does not resolve the account by itself, so the validate step is called
    // directly. A failing ASSERT here leaves this helper but not the calling test.
    void chooseMohan() {
        screen->txtActCode->setText("mohan");
        ASSERT_TRUE(screen->txtActCode_Validate());
    }
    // The click has to happen inside the callback, because the runs returned are those started
    // while it executes. An empty list therefore means that Ok opened no report.
    QList<ReportRecord> ok() {
        return testing_support::ReportRunsOf([this] { screen->cmdOk->click(); });
    }
    // The rows of TmpBW, of every run.
    int workRows() {
        // Counts without a run filter, so rows left behind by an earlier run would show up. The
        // fallback of -1 keeps a failed read from passing as an empty table.
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnWork, "Select Count(*) from TmpBW", {}, &q));
        return q.next() ? q.value(0).toInt() : -1;
    }

    testing_support::BoxRecorder boxes;
    QPointer<rptBWOST> screen;
};

TEST_F(BillWiseScreen, OpensOnPendingBillsOfAllDocumentsAsOnToday) {
    EXPECT_EQ(screen->windowTitle(), "Bill Wise Adjustment Report");
    EXPECT_TRUE(screen->optPend->isChecked());
    EXPECT_TRUE(screen->optAll->isChecked());
    EXPECT_FALSE(screen->chkInt->isChecked());
    EXPECT_EQ(screen->DTPToDt->date(), QDate(2025, 3, 31));
    EXPECT_TRUE(screen->optScreen->isChecked());
    EXPECT_FALSE(screen->txtFileName->isEnabled());
}

TEST_F(BillWiseScreen, PendingBillsWithInterestRunTheTemplateOverTheRun) {
    chooseMohan();
    // The code was typed in lower case, yet the name box shows the account's name as stored:
    // validating one field fills the other.
    EXPECT_EQ(screen->cmbActName->currentText(), "Mohan");
    screen->chkInt->setChecked(true);
    screen->txtIntRate->setText("18");
    const QList<ReportRecord> runs = ok();
    // A fatal check, since runs[0] on an empty list would be out of range. The formula count below
    // guards its indexes in the same way.
    ASSERT_EQ(runs.size(), 1);
    const ReportRecord& r = runs[0];
    EXPECT_TRUE(r.error.ok()) << r.error.description.toStdString();
    EXPECT_TRUE(r.run.templatePath.endsWith("rptBillWisRpt.rpt"));
    // The work table can hold rows of more than one run, so the report is narrowed to the id this
    // dialog holds for its current run.
    EXPECT_EQ(r.run.selectionFormula, QStringLiteral("{TmpBW.TmpBWId} = %1").arg(screen->runId()));
    EXPECT_EQ(r.run.dataFiles.value(0), core::ctx().strWorkDb);
    ASSERT_GE(r.run.formulas.size(), 10);
    EXPECT_EQ(r.run.formulas[1], "CompName= 'Asha Traders'");
    EXPECT_EQ(r.run.formulas[7], "AccountName='Mohan'");
    EXPECT_EQ(r.run.formulas[8], "OnDate='31-Mar-2025'");
    EXPECT_EQ(r.run.formulas[9], "Interest = 'Int @ 18%'");
    ASSERT_EQ(r.rendered.rows.size(), 1);
    EXPECT_EQ(r.rendered.rows[0].value("DrAmt").toString(), "2000.00");
    // The figure agrees with simple interest over a 365-day year: 2000 * 0.18 * 254 / 365 =
    // 250.52, where 254 days is the span from 20 July 2024 to 31 March 2025.
    EXPECT_EQ(r.rendered.rows[0].value("Interest").toString(), "250.52");
}

TEST_F(BillWiseScreen, EachOkReplacesTheLastRunAndClosingDeletesIt) {
    chooseMohan();
    ok();
    EXPECT_EQ(workRows(), 1);
    // Switching the option before the second Ok makes the two runs tell apart: one pending row,
    // then one adjustment row. Had the first run stayed, the count below would be 2.
    screen->optAdj->setChecked(true);
    const QList<ReportRecord> runs = ok();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].run.templatePath.endsWith("rptBillWRAdj.rpt"));
    EXPECT_EQ(runs[0].rendered.rows.size(), 1);
    EXPECT_EQ(workRows(), 1);  // the adjustment; the pending row went with its run
    // Closing clears the rows of the last run too, so the dialog leaves nothing in the work table.
    screen->closeButton->click();
    EXPECT_EQ(workRows(), 0);
}

TEST_F(BillWiseScreen, TheLetterCarriesThePartysAddress) {
    // The address is stored before Ok is clicked so that the letter can find it. The third line is
    // left empty on purpose, to see what becomes of a blank part.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into ActDet (ActId, MAdd1, MAdd2, MAdd3, MCity, MPhoneO) values "
                         "(?, '12 Park Road', 'Near Bus Stand', '', 'Pune', '020-555')",
                         {AccountsFixture::kMohan}));
    chooseMohan();
    screen->optPendLet->setChecked(true);
    const QList<ReportRecord> runs = ok();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].run.templatePath.endsWith("rptBillWRLet.rpt"));
    const QStringList& f = runs[0].run.formulas;
    // Nine formulas come before the address (0 to 8) and five carry it (9 to 13), which makes 14.
    // In the interest run, position 9 held the interest text instead.
    ASSERT_EQ(f.size(), 14);
    EXPECT_EQ(f[9], "ActAdd1='12 Park Road'");
    EXPECT_EQ(f[10], "ActAdd2='Near Bus Stand'");
    // A blank address line is still passed, as an empty text, so the city and phone keep their
    // positions.
    EXPECT_EQ(f[11], "ActAdd3=''");
    EXPECT_EQ(f[12], "ActCity='Pune'");
    EXPECT_EQ(f[13], "ActPhone='020-555'");
}

TEST_F(BillWiseScreen, AskingForInterestWithoutARateStopsTheRun) {
    chooseMohan();
    screen->chkInt->setChecked(true);
    // The reply is queued before the click, because the box is raised and answered while the click
    // is still running.
    boxes.answer(platform::vbOK);
    EXPECT_TRUE(ok().isEmpty());
    EXPECT_EQ(boxes.last().prompt,
              "You have asked to calculate interest but you have not given rate interest.");
    // The id is still 0, so the refusal comes before a run has been numbered.
    EXPECT_EQ(screen->runId(), 0);
}

TEST_F(BillWiseScreen, PurchaseBillsOfASalesAccountOpenAnEmptyReport) {
    chooseMohan();
    // Mohan's bill is on the sales side, so asking for purchases matches nothing. Unlike the
    // missing rate, this does not stop the report: the message appears and a run with no rows
    // follows.
    screen->optPur->setChecked(true);
    boxes.answer(platform::vbOK);
    const QList<ReportRecord> runs = ok();
    EXPECT_EQ(boxes.last().prompt, "There is no any document pending.");
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].rendered.rows.isEmpty());
}

TEST_F(BillWiseScreen, AnUnknownCodeOrNameIsRefused) {
    // Two replies, one for each refusal below. The final lookup succeeds and is given none.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen->txtActCode->setText("NOBODY");
    EXPECT_FALSE(screen->txtActCode_Validate());
    EXPECT_EQ(boxes.boxes()[0].prompt, "There is no Account with this code!");
    screen->cmbActName->setEditText("Nobody");
    EXPECT_FALSE(screen->cmbActName_Validate());
    EXPECT_EQ(boxes.boxes()[1].prompt, "There is no Account with this name!");
    // The name matches regardless of case, and success writes the stored code back into the code
    // field, replacing the refused NOBODY.
    screen->cmbActName->setEditText("mohan");
    EXPECT_TRUE(screen->cmbActName_Validate());
    EXPECT_EQ(screen->txtActCode->text(), "MOHAN");
}

class BillWiseGroupScreen : public bill_wise_test::BillWiseTest {
  protected:
    void SetUp() override {
        bill_wise_test::BillWiseTest::SetUp();
        screen = bill_wise_test::OpenScreen<accounts::registers::rptBWOSTGrp>("rptBWOSTGrp");
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override {
        delete screen;
        core::SetTodayForTests({});
    }
    QList<ReportRecord> ok() {
        return testing_support::ReportRunsOf([this] { screen->cmdOk->click(); });
    }
    QPointer<accounts::registers::rptBWOSTGrp> screen;
};

TEST_F(BillWiseGroupScreen, TheDebtorsGroupListsMohansInvoiceWhateverTheFromDate) {
    EXPECT_EQ(screen->windowTitle(), "Bill Wise Adjustment - Group");
    EXPECT_TRUE(screen->optAllTrn->isChecked());
    EXPECT_TRUE(screen->optAll->isChecked());
    screen->cmbActName->setEditText("Sundry Debtors");
    ASSERT_TRUE(screen->cmbActName_Validate());
    // On this dialog the chosen id is a group's, kept as text in the tag of the code field. The
    // value must be set by the name's validation, as no code is typed here.
    EXPECT_EQ(platform::Tag(screen->txtActCode), "4");
    screen->optRec->setChecked(true);
    QList<ReportRecord> runs = ok();
    ASSERT_EQ(runs.size(), 1);
    const ReportRecord& r = runs[0];
    EXPECT_TRUE(r.error.ok()) << r.error.description.toStdString();
    EXPECT_TRUE(r.run.templatePath.endsWith("rptBillWisGrp.rpt"));
    // The heading joins the chosen kind of bill with the group's name. Reading through value()
    // yields an empty text for a missing position, so no size check is needed first.
    EXPECT_EQ(r.run.formulas.value(7), "AccountName='Bills receivable of Sundry Debtors'");
    EXPECT_EQ(r.run.formulas.value(8), "OnDate='31-Mar-2025'");
    ASSERT_EQ(r.rendered.rows.size(), 1);
    EXPECT_EQ(r.rendered.rows[0].value("Account").toString(), "Mohan");
    EXPECT_EQ(r.rendered.rows[0].value("DrAmt").toString(), "2000.00");
    screen->DTPFrDt->setDate(QDate(2024, 12, 1));
    runs = ok();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].rendered.rows, r.rendered.rows);
}

}  // namespace
