// The seven document register dialogs through their controls: the run each
// hands the engine for the kind of the menu that opened it, the documents
// the engine then selects from a small year, and their checks and boxes.
#include "sales_reports_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include "core/ui/screen_registry.h"
#include "login/MDIOrvane24.h"
#include "login/main_menu.h"
#include "reports/sales/RegisterDialog.h"
#include "reports/sales/register_screens.h"
#include "support/typing.h"

namespace sales_reports_testing {
namespace {

using namespace reports::sales;

// Adds nothing to the shared fixture but a suite name. The tests follow one path: the document
// kind goes into core::ctx().intDocId, period() sets the dates, cmdOk is clicked, and the run, its
// error and its rendered rows are then read from runs and last(). Called without dates, period()
// sets the whole year, 1 April 2024 to 31 March 2025.
class RegisterDialogs : public SalesReportsTest {};

TEST_F(RegisterDialogs, PartyWisePurchaseRegisterOfAllPartiesOrOneTypedAnyHow) {
    core::ctx().intDocId = 134;
    auto d = open<RptPartyWise>();
    d->setWindowTitle("Party Wise Purchase Report");
    EXPECT_EQ(d->DTPFrDt->date(), QDate(2024, 4, 1));
    // The To date opens inside the year, not at its end, so the tests widen the period before they
    // count documents.
    EXPECT_EQ(d->DTPToDt->date(), QDate(2024, 9, 15));
    // The dialog starts on all parties with the list disabled, and the formula of the first run
    // therefore has no party clause.
    EXPECT_FALSE(d->frSelect->CmbSelected->isEnabled());
    EXPECT_FALSE(d->optFile->isVisible());
    period(*d);
    d->cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    // Kept as the common start of the three formulas in this test. The missing blank between the
    // bracket and the first "and" belongs to the expected text.
    const QString formula =
        "{Sp.DocDate} >= date(2024,04,01)and {Sp.DocDate} <= date(2025,03,31) "
        "and {SP.SPId} = {SPDet.SPId} and {SP.DocId} = 134" +
        yearClause();
    EXPECT_EQ(last().run.selectionFormula, formula);
    EXPECT_TRUE(last().run.templatePath.endsWith("/RptPartyWise.rpt"));
    EXPECT_EQ(last().run.formulas.value(7),
              "RptTitle= 'Party Wise Purchase report - from 01/04/2024 to 31/03/2025'");
    EXPECT_EQ(last().run.windowTitle, "Party Wise Purchase Report");
    EXPECT_TRUE(last().error.ok()) << last().error.description.toStdString();
    // GUPTA STORES before RAM DAS.
    EXPECT_EQ(column("DocNo"), QStringList({"P2", "P1"}));

    // Blanks around the name and small letters do not matter: the typed text still finds RAM DAS
    // and its account id.
    choose(d->frSelect, "  ram das ");
    d->cmdOk->click();
    EXPECT_EQ(last().run.selectionFormula,
              formula + " and {ActMst.ActId} = " + QString::number(ram));
    EXPECT_EQ(column("DocNo"), QStringList({"P1"}));

    // An empty name is not the same as all parties. The clause stays in the formula with id 0,
    // which no posting matches, so the register comes out empty.
    choose(d->frSelect, "");
    d->cmdOk->click();
    EXPECT_EQ(last().run.selectionFormula, formula + " and {ActMst.ActId} = 0");
    EXPECT_TRUE(last().rendered.rows.isEmpty());

    BoxRecorder boxes;
    // The answer is queued before the name is chosen, because the box appears on leaving the list
    // and not on OK. Focus then returns to the list so that the name can be corrected.
    boxes.answer(platform::vbOK);
    choose(d->frSelect, "NOBODY");
    EXPECT_EQ(boxes.last().prompt, "Party Name does not found");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_TRUE(d->frSelect->CmbSelected->hasFocus());
}

// Of two parties whose names read alike (one saved before names were
// trimmed), the one chosen in the list is the one reported.
TEST_F(RegisterDialogs, ThePartyChosenOfTwoAlikeIsReported) {
    core::ctx().intDocId = 134;
    companies.addAccount(company, "MEHTA AGENCIES", 4);
    // The trailing blank is the only difference between the two names. Both accounts are added
    // before the dialog opens, so that its list holds them.
    const qint32 blank = companies.addAccount(company, "MEHTA AGENCIES ", 4);
    auto d = open<RptPartyWise>();
    period(*d);
    d->frSelect->OptSelected->click();
    QComboBox* list = d->frSelect->CmbSelected;
    // Picks the row by the account id stored with it, as the text cannot tell the two apart. The
    // formula must then carry this id and not that of the first name that matches.
    testing_support::ChooseInList(list, list->findData(blank), testing_support::ChooseBy::Mouse);
    // Sends a press and a release as a user's mouse does, where click() would only trigger the
    // button from code.
    QTest::mouseClick(d->cmdOk, Qt::LeftButton);
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(
        last().run.selectionFormula.endsWith(" and {ActMst.ActId} = " + QString::number(blank)))
        << last().run.selectionFormula.toStdString();
}

TEST_F(RegisterDialogs, OneGeneralRegisterFollowsTheKindOfTheLastMenuItem) {
    auto d = open<RptSalesReport>();
    period(*d);
    // The kind is changed after the dialog was opened, here and twice more below. One open window
    // must therefore read the kind at each OK and not keep the one it started with.
    core::ctx().intDocId = 9;
    d->setWindowTitle("GRN Report");
    d->cmdOk->click();
    EXPECT_TRUE(last().run.templatePath.endsWith("/rptDCReport.rpt"));
    EXPECT_EQ(column("DocNo"), QStringList({"G1"}));
    EXPECT_EQ(last().run.formulas.value(7), "RptTitle= 'GRN report from 01/04/2024 To 31/03/2025'");

    core::ctx().intDocId = 134;
    d->setWindowTitle("Purchase Report");
    d->cmdOk->click();
    // "rptSalesReport.rpt" names the sales register's template in another case.
    EXPECT_TRUE(last().run.templatePath.endsWith("/RptSalesReport.rpt"));
    EXPECT_EQ(column("DocNo"), QStringList({"P1", "P2"}));
    EXPECT_EQ(last().run.windowTitle, "Purchase Report");

    // Kind 7 stands for a whole group: the formula lists twenty kinds instead of one, and bills of
    // several series appear together.
    core::ctx().intDocId = 7;
    d->cmdOk->click();
    EXPECT_TRUE(last().run.selectionFormula.contains(
        "{SP.DocId} In [2,5,7,14,87,93,108,110,112,114,116,118,120,122,124,135,141,146,148,186] "));
    // S1 appears twice because the register has one row for each line of a document, and this bill
    // has two.
    EXPECT_EQ(column("DocNo"), QStringList({"S1", "S1", "S2", "C1", "O1"}));

    BoxRecorder boxes;
    // Two answers are queued for the two refusals that follow, the file name first and the dates
    // second.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    d->optFile->click();
    d->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
    EXPECT_TRUE(d->txtFileName->hasFocus());
    period(*d, QDate(2024, 6, 2), QDate(2024, 6, 1));
    d->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "ToDate Should be Greater than From Date");
    // Still the three runs from the kinds 9, 134 and 7: neither refused click reached the engine.
    EXPECT_EQ(runs.size(), 3);
    // Any later year may be reported: the pickers have no upper limit.
    d->DTPToDt->setDate(QDate(2031, 3, 31));
    EXPECT_EQ(d->DTPToDt->date(), QDate(2031, 3, 31));
    EXPECT_EQ(d->DTPFrDt->minimumDate(), QDate(1990, 4, 30));
}

TEST_F(RegisterDialogs, FourRegistersRefuseAToDateBeforeTheFromDateAndRunAgainAfter) {
    core::ctx().intDocId = 134;
    BoxRecorder boxes;
    using Maker = RegisterDialog* (*)();
    // A lambda without captures converts to a plain function pointer, so the table can hold one
    // maker for each class and every round starts with a fresh dialog.
    const Maker makers[] = {
        []() -> RegisterDialog* { return new RptSalesReport; },
        []() -> RegisterDialog* { return new RptPartyWise; },
        []() -> RegisterDialog* { return new RptProductWise; },
        []() -> RegisterDialog* { return new RptSalesDatewise; },
    };
    for (Maker make : makers) {
        // Owned by the loop body, so each dialog is destroyed before the next one is made.
        std::unique_ptr<RegisterDialog> dialog(make());
        SCOPED_TRACE(dialog->objectName().toStdString());
        dialog->show();
        // Queued before the click, as the box asks for its answer while OK is still being handled.
        boxes.answer(platform::vbOK);
        period(*dialog, QDate(2024, 6, 2), QDate(2024, 6, 1));
        dialog->cmdOk->click();
        EXPECT_EQ(boxes.last().prompt, "ToDate Should be Greater than From Date");
        // The runs of all four dialogs gather in one list, so the count is compared with its value
        // just before the click.
        const int before = runs.size();
        // A period of one day is accepted; only a To date earlier than the From date is refused.
        period(*dialog, QDate(2024, 6, 1), QDate(2024, 6, 1));
        dialog->cmdOk->click();
        EXPECT_EQ(runs.size(), before + 1);
        EXPECT_TRUE(last().error.ok());
    }
}

TEST_F(RegisterDialogs, AKindOutsideTheRegistersGroupsRunsNothingAndSaysSo) {
    core::ctx().intDocId = 141;  // the party-wise register has no group for credit invoices
    auto d = open<RptPartyWise>();
    period(*d);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // The party-wise rules give no template for this kind. The dialog has to stop there and name
    // the kind in its message, without handing the engine a run that has no template.
    d->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "There is no register of document type 141.");
    EXPECT_TRUE(runs.isEmpty());
}

TEST_F(RegisterDialogs, ProductWiseOfOneProductOrNoneFound) {
    core::ctx().intDocId = 135;
    auto d = open<RptProductWise>();
    period(*d);
    // Small letters find SOAP as well, and the clause is on the product id where the party-wise
    // register has the account id.
    choose(d->frSelect, "soap");
    d->cmdOk->click();
    EXPECT_TRUE(
        last().run.selectionFormula.endsWith(" and {PrdMst.PrdId} = " + QString::number(soap)));
    EXPECT_TRUE(last().run.templatePath.endsWith("/RptProductWise.rpt"));
    // One row for each soap line. The other line of S1, a shirt, is left out although its bill is
    // selected.
    EXPECT_EQ(column("DocNo"), QStringList({"S1", "S2"}));
    EXPECT_EQ(column("ProductQty"), QStringList({"5", "5"}));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // No product has this name. The message comes as soon as the list is left, before OK is
    // pressed.
    choose(d->frSelect, "comb");
    EXPECT_EQ(boxes.last().prompt, "Product Name doesn't found");
    EXPECT_TRUE(d->frSelect->CmbSelected->hasFocus());
}

TEST_F(RegisterDialogs, SummarySelectsOnThePostingsAndChecksTheYear) {
    core::ctx().intDocId = 135;
    auto d = open<RptSummary>();
    period(*d);
    d->cmdOk->click();
    // The kind stands in quotes here because the summary selects on {File1.DocId}, which is
    // compared as text; the other registers compare {SP.DocId} with a number.
    EXPECT_TRUE(last().run.selectionFormula.endsWith("{File1.DocId} = '135'"));
    EXPECT_TRUE(last().run.templatePath.endsWith("/RptSales.rpt"));
    EXPECT_EQ(column("DocNo"), QStringList({"S1", "S2"}));
    // One total for each document, where the line registers would show S1 twice.
    EXPECT_EQ(column("Amount"), QStringList({"320.00", "30.00"}));
    EXPECT_EQ(last().run.formulas.value(7),
              "RptTitle= 'Date Wise Sales report - from 01/04/2024 to 31/03/2025'");
    EXPECT_EQ(last().run.dataFiles.size(), 3);

    BoxRecorder boxes;
    struct Case {
        QDate from, to;
        QDateEdit* focused;
        const char* message;
    };
    // The first two cases lie one day outside the year, 31 March 2024 before its start and 1 April
    // 2025 after its end, and each must put the focus on the picker at fault. The third lies
    // inside the year but is reversed, and its null pointer means that the focus is not checked.
    const Case cases[] = {
        {QDate(2024, 3, 31), QDate(2024, 6, 1), d->DTPFrDt, "Out of financial year."},
        {QDate(2024, 6, 1), QDate(2025, 4, 1), d->DTPToDt, "Out of financial year."},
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
    // Only the run from the start of the test counts, as all three periods were refused.
    EXPECT_EQ(runs.size(), 1);
    // A kind without a title of its own runs without the title of the last run.
    core::ctx().intDocId = 9;
    // Restores the full year, since the last refused case left reversed dates in the pickers.
    period(*d);
    d->cmdOk->click();
    EXPECT_EQ(last().run.formulas.value(7), "");
}

TEST_F(RegisterDialogs, GroupWiseSalesOfTheThreeKindsWhateverTheKind) {
    // A purchase kind on purpose: the group-wise report has its own fixed list of sales kinds and
    // must not follow this one.
    core::ctx().intDocId = 134;
    auto d = open<RptGrpSal>();
    period(*d);
    d->cmdOk->click();
    EXPECT_TRUE(last().run.templatePath.endsWith("/RptGrpSal.rpt"));
    EXPECT_EQ(column("GroupName"), QStringList({"-", "GARMENTS"}));
    EXPECT_EQ(column("Amount"), QStringList({"50.00", "700.00"}));
    // The box only switches to the narrow template; the same dialog and period are used again.
    d->Chk3->setChecked(true);
    d->cmdOk->click();
    EXPECT_TRUE(last().run.templatePath.endsWith("/RptGrpSal3.rpt"));
    EXPECT_EQ(d->Chk3->text(), "Report Size 3 Inch");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // One day after the end of the year, so the focus must go to the To picker.
    period(*d, QDate(2024, 6, 1), QDate(2025, 4, 1));
    d->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Date is out of financial year");
    EXPECT_TRUE(d->DTPToDt->hasFocus());
}

TEST_F(RegisterDialogs, DateWiseRegistersOfTheKindInWindowOrTextMode) {
    // The first dialog runs on sales returns and the second on cash bills, so each has to pick up
    // the kind set just before it.
    core::ctx().intDocId = 142;
    auto dateWise = open<RptSalesDatewise>();
    period(*dateWise);
    dateWise->cmdOk->click();
    EXPECT_EQ(column("DocNo"), QStringList({"R1"}));
    EXPECT_EQ(last().run.formulas.value(7),
              "RptTitle= 'Sales return report - Date wise - from 01/04/2024 to 31/03/2025'");

    core::ctx().intDocId = 135;
    auto d = open<RptDateWiseSales>();
    period(*d);
    d->cmdOk->click();
    // This register has a ninth formula for the period, at index 8, and its title at index 7
    // carries no dates.
    EXPECT_EQ(last().run.formulas.value(8), "DateRange= 'From 01/04/2024   To 31/03/2025'");
    EXPECT_EQ(last().run.formulas.value(7), "RptTitle= 'Date Wise Report of Sales '");
    EXPECT_EQ(column("DocNo"), QStringList({"S1", "S2"}));
    // The two bills fall on different days, so each day total equals the total of one bill.
    EXPECT_EQ(column("DayTotal"), QStringList({"320.00", "30.00"}));
    // The first mode button selects text output, which shows in the T of the template name. The
    // day total is then looked for in the rendered page itself.
    d->optMode[0]->click();
    d->cmdOk->click();
    EXPECT_TRUE(last().run.templatePath.endsWith("/RptSalesT.rpt"));
    EXPECT_TRUE(last().error.ok());
    EXPECT_TRUE(last().rendered.html.contains("Day total 320.00"));
}

TEST_F(RegisterDialogs, LeavingAPickerPullsItsDateIntoTheYear) {
    auto d = open<RptSummary>();
    BoxRecorder boxes;
    // Queued first, because the box opens while the signal below is being handled.
    boxes.answer(platform::vbOK);
    d->DTPToDt->setFocus();
    d->DTPToDt->setDate(QDate(2025, 5, 1));
    // setDate does not emit editingFinished, so the signal is sent by hand to act as a user
    // leaving the field. 1 May 2025 lies past the year and is pulled back to its last day, 31
    // March 2025.
    emit d->DTPToDt->editingFinished();
    EXPECT_EQ(d->DTPToDt->date(), QDate(2025, 3, 31));
    EXPECT_TRUE(boxes.last().prompt.startsWith("Date is after the selected financial year."));
}

TEST_F(RegisterDialogs, TheMenuItemsOpenTheRegisteredDialogs) {
    // The screens must be registered before the menu is asked, as an item counts as built through
    // the screen it opens.
    RegisterScreens();
    for (const char* item : {"mnuSalRegDat2", "mnuSalCrSum2", "mnuSalRetLG2", "mnuSalRetLPrty2",
                             "mnuGRNPrd2", "mnuGRNDt2", "mnuPurRegP2", "mnuQtnRptDt2", "mnuGrpSal2",
                             "mnu1Cust1", "mnuCustRptCr1", "mnuSalRptSum2"}) {
        SCOPED_TRACE(item);
        const login::MenuItem* found = login::FindMenuItem(item);
        // Stops this test on an unknown item, since the pointer is read on the next line.
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(login::IsItemBuilt(*found));
    }
    // This flag decides between a new window for every menu item and one shared window; the next
    // test shows both in use.
    EXPECT_TRUE(core::FindScreen("RptRetlCust")->newInstanceEachTime);
    EXPECT_FALSE(core::FindScreen("RptPartyWise")->newInstanceEachTime);
    EXPECT_FALSE(core::IsScreenRegistered("RptDateWiseSales"));
    EXPECT_FALSE(core::IsScreenRegistered("RptSalNRet"));
}

TEST_F(RegisterDialogs, MenuItemsShareOneWindowThatTakesTheirCaptionAndKind) {
    RegisterScreens();
    login::MDIOrvane24 window;
    window.show();
    // Focus and activation depend on an active window, which a test run does not get by itself.
    QApplication::setActiveWindow(&window);
    window.RunMenuItem(*login::FindMenuItem("mnuPurRegP2"));
    auto* d = window.findChild<RegisterDialog*>("RptPartyWise");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Party Wise Purchase Report");
    // May 2024 serves as a mark: if the dates are still there after the second menu item, the
    // window was reused and not reset.
    period(*d, QDate(2024, 5, 1), QDate(2024, 5, 31));
    window.RunMenuItem(*login::FindMenuItem("mnuGRNPrty2"));
    EXPECT_EQ(window.findChildren<RegisterDialog*>("RptPartyWise").size(), 1);
    EXPECT_EQ(d->windowTitle(), "Party Wise GRN Report");
    EXPECT_EQ(d->DTPFrDt->date(), QDate(2024, 5, 1));
    d->cmdOk->click();
    EXPECT_TRUE(last().run.templatePath.endsWith("/RptPartyWiseDC.rpt"));
    // The blank after the 9 is part of the check, as without it a kind such as 93 would match too.
    EXPECT_TRUE(last().run.selectionFormula.contains("{SP.DocId} = 9 "));
    EXPECT_EQ(column("DocNo"), QStringList({"G1"}));
    // The customer reports open a new window for every item.
    window.RunMenuItem(*login::FindMenuItem("mnu1Cust1"));
    window.RunMenuItem(*login::FindMenuItem("mnu1Cust1"));
    EXPECT_EQ(window.findChildren<QWidget*>("RptRetlCust").size(), 2);
}

}  // namespace
}  // namespace sales_reports_testing
