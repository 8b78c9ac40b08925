// The customer reports, the user-wise sales report and the sales and return
// report by salesman through their controls: the runs they hand the engine
// and the bills the engine then selects from a small year.
#include "sales_reports_fixture.h"

#include <QLabel>
#include <QTest>

#include "reports/sales/RptRetlCust.h"
#include "reports/sales/RptSalNRet.h"
#include "reports/sales/RptSalesSum.h"

namespace sales_reports_testing {
namespace {

using namespace reports::sales;

class CustomerReports : public SalesReportsTest {
  protected:
    // The document id goes into the context before the window is opened, because the window takes
    // its kind from there when it is made. The period is then set to the full year, so a test can
    // click OK at once.
    std::unique_ptr<RptRetlCust> openMode(int mode, qint16 docId = 135) {
        core::ctx().intDocId = docId;
        auto d = open<RptRetlCust>(mode);
        period(*d);
        return d;
    }
    // The part of the selection shared by the customer reports. Tests append the clause they
    // expect to it, so an unwanted extra clause fails the comparison.
    QString base(int docId = 135) const {
        return QStringLiteral(
                   "{Sp.DocDate} >= date(2024,04,01)and {Sp.DocDate} <= "
                   "date(2025,03,31) and {SP.SPId} = {SPDet.SPId} and {SP.DocId} = ") +
               QString::number(docId) + yearClause();
    }
};

TEST_F(CustomerReports, CustomerTotalsOfAllAccountsOneAccountAndOneType) {
    auto d = openMode(5);
    EXPECT_EQ(d->windowTitle(), "Party wise Document Report");
    EXPECT_FALSE(d->frOptions->isVisible());
    EXPECT_TRUE(d->options[2]->isChecked());  // optPrtyTot
    EXPECT_EQ(d->cmbActName->currentText(), "All sales accounts");
    EXPECT_EQ(d->cmbActGrp->currentText(), "All groups");
    // Both lists stand on their first item, which stands for everything and adds no clause.
    d->cmdOk->click();
    EXPECT_EQ(last().run.selectionFormula, base());
    EXPECT_TRUE(last().run.templatePath.endsWith("/RptRetlSMSum.rpt"));
    EXPECT_EQ(last().run.formulas.value(7),
              "RptTitle= ' Sales report - Customer wise total Summary - from 01/04/2024  to  "
              "31/03/2025 All sales accounts'");
    EXPECT_EQ(last().run.dataFiles.size(), 7);
    EXPECT_TRUE(last().error.ok()) << last().error.description.toStdString();
    EXPECT_EQ(column("Customer"), QStringList({"Anil", "Bina"}));
    // Anil's 320.00 is the bill S1 alone. His credit bill C1 is of document 141 and stays out of a
    // run for 135.
    EXPECT_EQ(column("Amount"), QStringList({"320.00", "30.00"}));

    // Choosing an account changes two things: the selection gains a clause on Act2ID, and the
    // account's name replaces "All sales accounts" at the end of the title.
    d->cmbActName->setCurrentIndex(d->cmbActName->findText("SALES A/C"));
    d->cmdOk->click();
    EXPECT_EQ(last().run.selectionFormula,
              base() + " and {SP.Act2ID} = " + QString::number(salesAcc));
    EXPECT_TRUE(last().run.formulas.value(7).endsWith("31/03/2025 SALES A/C'"));
    EXPECT_EQ(column("Customer"), QStringList({"Anil"}));

    // The account goes back to the first item, so the next formula shows the group clause by
    // itself.
    d->cmbActName->setCurrentIndex(0);
    d->cmbActGrp->setCurrentIndex(d->cmbActGrp->findText("Supplier"));
    d->cmdOk->click();
    EXPECT_EQ(last().run.selectionFormula, base() + " and {CNTTYPE.CNTTYPEID} = 2");
    EXPECT_EQ(column("Customer"), QStringList({"Bina"}));
}

TEST_F(CustomerReports, OneCustomerTypedAnyHowOrNoneFound) {
    auto d = openMode(8);
    // The name is matched without regard to case or outer spaces, so " anil " finds customer 1.
    choose(d->frCustomer, " anil ");
    d->cmdOk->click();
    EXPECT_EQ(last().run.selectionFormula, base() + " and {CNTMst.CNTID} = 1");
    EXPECT_TRUE(last().run.templatePath.endsWith("/RptRetlSMWseSmpl.rpt"));
    EXPECT_EQ(last().run.dataFiles.size(), 6);
    // This template gives S1 two rows, while mode 9 in the next test lists each bill once.
    EXPECT_EQ(column("DocNo"), QStringList({"S1", "S1"}));
    // "Selected" with no customer named runs for all customers.
    choose(d->frCustomer, "");
    d->cmdOk->click();
    EXPECT_EQ(last().run.selectionFormula, base());
    BoxRecorder boxes;
    // The answer is queued before the click that opens the box.
    boxes.answer(platform::vbOK);
    // 31/03/2024 is one day before the year begins, so the check fails on the From date and puts
    // the focus there.
    period(*d, QDate(2024, 3, 31), QDate(2024, 6, 1));
    d->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Out of financial year.");
    EXPECT_TRUE(d->DTPFrDt->hasFocus());
    period(*d);
    boxes.answer(platform::vbOK);
    // An unknown name is refused as soon as it is chosen, without a click on OK. The period was
    // made valid again first, so this box can only concern the name.
    choose(d->frCustomer, "Zara");
    EXPECT_EQ(boxes.last().prompt, "Party Name does not found");
    EXPECT_TRUE(d->frCustomer->CmbSelected->hasFocus());
    // The recorder is declared after the window and destroyed before it. Clearing the name leaves
    // nothing unknown in the window once boxes are no longer answered.
    choose(d->frCustomer, "");
}

TEST_F(CustomerReports, CreditReportsHideTheAccountsAndSelectCreditInvoices) {
    auto d = openMode(9, 141);
    EXPECT_FALSE(d->cmbActName->isVisible());
    EXPECT_FALSE(d->lblAccount->isVisible());
    // In this mode the list of groups is left empty too, without even an "All groups" item.
    EXPECT_EQ(d->cmbActGrp->count(), 0);
    d->cmdOk->click();
    EXPECT_EQ(last().run.selectionFormula, base(141));
    EXPECT_EQ(last().run.formulas.value(7),
              "RptTitle= 'Customer sales report from 01/04/2024  to  31/03/2025'");
    EXPECT_EQ(column("DocNo"), QStringList({"C1"}));
    // A window made for cash bills keeps its kind whatever is opened later.
    auto cash = openMode(9, 135);
    // The context changes after the window is opened and before OK. A window that read it on the
    // click would list C1 instead of S1 and S2.
    core::ctx().intDocId = 141;
    cash->cmdOk->click();
    EXPECT_EQ(column("DocNo"), QStringList({"S1", "S2"}));
}

TEST_F(CustomerReports, EveryModeRunsItsTemplateOverItsDataFiles) {
    // One count for each mode from 3 to 9, read as files[mode - 3]: mode 5 takes the third, 7, and
    // mode 8 the sixth, 6.
    const int files[] = {5, 7, 7, 7, 7, 6, 6};
    for (int mode = 3; mode <= 9; ++mode) {
        auto d = openMode(mode);
        d->cmdOk->click();
        EXPECT_TRUE(last().error.ok()) << mode << ": " << last().error.description.toStdString();
        // A run without an error could still select nothing, so each mode must also give at least
        // one row.
        EXPECT_FALSE(last().rendered.rows.isEmpty()) << mode;
        EXPECT_EQ(last().run.dataFiles.size(), files[mode - 3]) << mode;
    }
}

class CounterReports : public SalesReportsTest {};

TEST_F(CounterReports, UserWiseCombinedOfAllUsersWithItsSubreport) {
    auto d = open<RptSalesSum>();
    EXPECT_TRUE(d->optComb->isChecked());
    EXPECT_TRUE(d->optAllUsers->isChecked());
    EXPECT_FALSE(d->cmbUser->isEnabled());
    // Read before period() overwrites it: the window opens with a To date of its own.
    EXPECT_EQ(d->DTPToDt->date(), QDate(2024, 9, 15));
    period(*d);
    d->cmdOk->click();
    // These dates use DateTime with unpadded months and days, unlike the customer reports. The
    // brackets keep both documents under the date conditions; without them the "or" could let in
    // bills of 141 from any date.
    const QString formula =
        "{SP.DocDate} >= DateTime(2024,4,1) and {SP.DocDate} <= "
        "DateTime(2025,3,31) and ({SP.DocId} = 135 or {SP.DocId} = 141)";
    EXPECT_EQ(last().run.selectionFormula, formula);
    EXPECT_TRUE(last().error.ok()) << last().error.description.toStdString();
    EXPECT_EQ(column("DocNo"), QStringList({"S1", "S2", "C1"}));
    EXPECT_EQ(column("UserName"), QStringList({"Ravi", "Meena", "Ravi"}));
    ASSERT_EQ(last().run.subreports.size(), 1);
    // The subreport gets the same selection as the main report, so its totals cover the same
    // bills.
    EXPECT_EQ(last().run.subreports[0].selectionFormula, formula);
    const QString summary = last().rendered.subreports.value("UsrSum");
    // The summary gives each user's number of bills and their sum: Meena has S2 for 30.00, and
    // Ravi has S1 and C1 for 620.00 together.
    EXPECT_TRUE(summary.contains("Meena</td><td align=\"right\">1</td><td align=\"right\">30.00"));
    EXPECT_TRUE(summary.contains("Ravi</td><td align=\"right\">2</td><td align=\"right\">620.00"));
    for (QRadioButton* layout : {d->OptDet, d->optSum, d->optDateWise}) {
        layout->click();
        d->cmdOk->click();
        EXPECT_TRUE(last().error.ok()) << layout->objectName().toStdString();
    }
    // The loop ends on optDateWise, so this looks at the subreport of that layout.
    EXPECT_TRUE(last().rendered.subreports.value("UsrSum").contains("Ravi"));
}

TEST_F(CounterReports, UserWiseOfOneUserAndItsChecks) {
    auto d = open<RptSalesSum>();
    period(*d);
    BoxRecorder boxes;
    // Two answers are queued, one for the missing user and one for the wrong period further down.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    d->optSelUser->click();
    d->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please, Select User name!");
    EXPECT_EQ(boxes.last().title, "Validation Messgae");
    d->cmbUser->setCurrentIndex(d->cmbUser->findText("Ravi"));
    d->OptDet->click();
    d->cmdOk->click();
    // Ravi's user id is 3. The clause is added after the bracketed documents, so both his cash and
    // his credit bill remain.
    EXPECT_TRUE(last().run.selectionFormula.endsWith(" and {SP.UserId} =3"));
    EXPECT_EQ(last().run.formulas.value(5), "UserName = ' User: Ravi '");
    EXPECT_EQ(column("DocNo"), QStringList({"S1", "C1"}));
    // 1 April 2025 is one day past the year. This time the To date gets the focus, and the refusal
    // leaves the choice of one user as it was.
    period(*d, QDate(2024, 4, 1), QDate(2025, 4, 1));
    d->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Out of financial year.");
    EXPECT_TRUE(d->DTPToDt->hasFocus());
    EXPECT_TRUE(d->optSelUser->isChecked());
    // Going back to all users disables the list and also clears it, so Ravi does not stay chosen
    // behind the disabled control.
    d->optAllUsers->click();
    EXPECT_TRUE(d->optAllUsers->isChecked());
    EXPECT_FALSE(d->cmbUser->isEnabled());
    EXPECT_EQ(d->cmbUser->currentIndex(), -1);
}

TEST_F(CounterReports, SalesAndReturnsAllTogetherOrBySalesman) {
    auto all = open<RptSalNRet>(1);
    EXPECT_FALSE(all->frSalesMan->isVisible());
    period(*all);
    all->cmdOk->click();
    EXPECT_EQ(last().run.formulas.value(6),
              "RptTitle=' Sales and Return report- from 01/04/2024  to  31/03/2025'");
    EXPECT_EQ(column("DocNo"), QStringList({"S1", "S2", "R1"}));
    // The return R1 is listed among the sales, with its 10.00 in a column of its own; the sales
    // show 0.00 there.
    EXPECT_EQ(column("Returns"), QStringList({"0.00", "0.00", "10.00"}));

    auto bySalesman = open<RptSalNRet>(2);
    EXPECT_TRUE(bySalesman->frSalesMan->isVisible());
    EXPECT_TRUE(bySalesman->frSalesMan->OptAll->isChecked());
    period(*bySalesman);
    bySalesman->cmdOk->click();
    // For all salesmen the clause only ties the account to the bill's salesman; for one salesman,
    // below, both fields are set to his id.
    EXPECT_TRUE(last().run.selectionFormula.endsWith(" and{actmst.actid}={SP.SMANID}"));
    EXPECT_TRUE(last().run.templatePath.endsWith("/RptSalNRetSM.rpt"));
    // Rows are ordered by salesman, so S2 of SUNIL comes before S1. R1 has an empty cell but
    // belongs to VIJAY, as the run for him alone shows.
    EXPECT_EQ(column("SalesMan"), QStringList({"SUNIL", "VIJAY", ""}));
    EXPECT_EQ(column("DocNo"), QStringList({"S2", "S1", "R1"}));
    choose(bySalesman->frSalesMan, " vijay");
    bySalesman->cmdOk->click();
    const QString id = QString::number(vijay);
    EXPECT_TRUE(last().run.selectionFormula.endsWith(" and{SP.SMANID}=" + id +
                                                     " and {ActMst.ActId}=" + id));
    EXPECT_EQ(column("DocNo"), QStringList({"S1", "R1"}));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // The salesman list refuses an unknown name in the same way as the customer list, at once and
    // with the same message.
    choose(bySalesman->frSalesMan, "NOBODY");
    EXPECT_EQ(boxes.last().prompt, "Party Name does not found");
    EXPECT_TRUE(bySalesman->frSalesMan->CmbSelected->hasFocus());
    choose(bySalesman->frSalesMan, "");
}

TEST_F(CounterReports, AnApostropheCannotBeTypedIntoANameList) {
    auto d = open<RptSalNRet>(2);
    d->frSalesMan->OptSelected->click();
    d->frSalesMan->CmbSelected->setFocus();
    // The name is typed key by key, as a user would do it. The apostrophe is dropped and the
    // letters after it still arrive.
    QTest::keyClicks(d->frSalesMan->CmbSelected->lineEdit(), "O'NEIL");
    EXPECT_EQ(d->frSalesMan->CmbSelected->currentText(), "ONEIL");
    // No recorder answers boxes in this test, so the typed name is cleared before the window
    // closes.
    d->frSalesMan->CmbSelected->setEditText("");
}

}  // namespace
}  // namespace sales_reports_testing
