// The advanced register dialogs through their controls: the products chosen
// with "&Advance ...", the run each writes and hands the engine, the
// documents the engine then selects from a small year, and their checks.
#include "sales_reports_fixture.h"

#include <QProgressBar>

#include "core/ui/screen_registry.h"
#include "login/MDIOrvane24.h"
#include "login/main_menu.h"
#include "masters/products/search/frmSrchMultiPrd.h"
#include "platform/statement_cache.h"
#include "reports/sales/AdvancedRegisterDialog.h"
#include "reports/sales/register_screens.h"
#include "support/bar_steps.h"

namespace sales_reports_testing {
namespace {

using namespace reports::sales;
using products::search::frmSrchMultiPrd;

// The product search is answered by a responder instead of a person. Its choice travels to the
// dialog through strSelPrdIds in the context, and an Ok with chosen products writes them to PrdAdv
// under a run id, which most of these dialogs name in their selection formula.
class AdvancedDialogs : public SalesReportsTest {
  protected:
    void TearDown() override {
        // The responder is shared by the whole program, so it is removed before the base fixture
        // is taken down.
        frmSrchMultiPrd::setResponder({});
        SalesReportsTest::TearDown();
    }
    // The product search answers with these ids ("" is a cancel).
    static void answer(const QString& ids) {
        // The ids are captured by value because the function runs later, when the search is
        // opened.
        frmSrchMultiPrd::setResponder([ids](frmSrchMultiPrd&) { core::ctx().strSelPrdIds = ids; });
    }
    static void advance(AdvancedRegisterDialog& d, const QString& ids) {
        // The responder has to be in place before the click opens the search.
        answer(ids);
        d.CmdAdvance->click();
    }
    static QStringList runRows(qint32 runId) {
        QSqlQuery q;
        // Sorting by rowid gives the rows in the order they were written, so the tests can check
        // the order of the products too.
        EXPECT_TRUE(db::select(db::cnWork, "Select PrdId from PrdAdv where Id = ? order by rowid",
                               {runId}, &q));
        QStringList ids;
        while (q.next()) ids << q.value(0).toString();
        return ids;
    }
    static int rowCount() {
        QVariantList row;
        // Counts the rows of all runs, including those that belong to another window.
        EXPECT_TRUE(db::selectFirstRow(db::cnWork, "Select count(*) from PrdAdv", {}, &row));
        return row.value(0).toInt();
    }
    QString period141() const {
        // Compared character by character, so the missing space before the first "and" is part of
        // the expected text. The document kind 141 is fixed here; a test using this text must run
        // under that kind.
        return "{Sp.DocDate} >= date(2024,04,01)and {Sp.DocDate} <= date(2025,03,31) and "
               "{SP.SPId} = {SPDet.SPId} and {SP.DocId} = 141" +
               yearClause();
    }
};

TEST_F(AdvancedDialogs, ProductGroupCustomerReportOfChosenProductsGroupsAndParty) {
    // The fixture leaves group 7 without a main group. It is put under GENERAL so that choosing
    // GENERAL offers GARMENTS in the second list.
    CompanyFixture::exec(CompanyFixture::companyFile("M", company),
                         "Update PrdGrpMst set PrdGrpMnId = (Select PrdGrpMnId from PrdGrpMn "
                         "where PrdGrpMnName = 'GENERAL' and NewId = ?) where PrdGrpId = 7",
                         {company});
    core::ctx().intDocId = 141;
    auto d = open<RptPrdGrpCustPrd>();
    EXPECT_EQ(d->DTPFrDt->displayFormat(), "dd/MM/yyyy");
    EXPECT_FALSE(d->frSelect->CmbSelected->isEnabled());
    EXPECT_FALSE(d->PrgBar1->isVisible());
    EXPECT_FALSE(d->optFile->isVisible());
    period(*d);
    d->cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    // With no products chosen the formula has no PrdAdv condition, and the table stays empty, as
    // the row count below confirms.
    EXPECT_EQ(last().run.selectionFormula, period141());
    EXPECT_TRUE(last().run.templatePath.endsWith("/RptPrtyWseAdvPrd.rpt"));
    EXPECT_EQ(last().run.formulas.value(7),
              "RptTitle= 'Product Group, Customer, Product wise report - from 01/04/2024 to "
              "31/03/2025'");
    EXPECT_EQ(last().run.dataFiles.size(), 7);
    EXPECT_TRUE(last().error.ok()) << last().error.description.toStdString();
    // C1 is the one document of kind 141 in the fixture's year.
    EXPECT_EQ(column("DocNo"), QStringList({"C1"}));
    EXPECT_EQ(rowCount(), 0);

    advance(*d, QString::number(shirt));
    advance(*d, "");  // cancelled: the choice stays
    advance(*d, QString::number(soap) + ',' + QString::number(shirt));
    // Each search adds to the list and repeats are kept: the shirt, nothing from the cancel, then
    // soap and shirt give shirt, soap, shirt.
    EXPECT_EQ(d->strPrdIdList, QString("%1,%2,%1").arg(shirt).arg(soap));
    const int group = d->cmbPrdMn->findText("GENERAL");
    // Entry 0 is the empty one and findText() gives -1 for a missing name, so a real group lies
    // above 0.
    ASSERT_GT(group, 0);
    d->cmbPrdMn->setCurrentIndex(group);
    EXPECT_EQ(d->cmbPrdSubGrp->itemText(0), "");
    d->cmbPrdSubGrp->setCurrentIndex(d->cmbPrdSubGrp->findText("GARMENTS"));
    // The leading space and small letters must still find RAM DAS, as the account id in the
    // formula shows.
    choose(d->frSelect, " ram das");
    d->cmdOk->click();
    const qint32 run = d->runId();
    EXPECT_EQ(run, 1);
    // The run holds each product once, in the order first chosen, though the list above names the
    // shirt twice.
    EXPECT_EQ(runRows(run), QStringList({QString::number(shirt), QString::number(soap)}));
    const QString mainId = d->cmbPrdMn->currentData(Qt::UserRole).toString();
    // The conditions are added in a set order: run, main group, group, party.
    EXPECT_EQ(last().run.selectionFormula,
              period141() + " And {PrdAdv.Id} = 1 and {PrdGrpMn.PrdGrpMnId} = " + mainId +
                  " and {PrdGrpMst.PrdGrpId} = 7 and {ActMst.ActId} = " + QString::number(ram));
    EXPECT_TRUE(last().error.ok()) << last().error.description.toStdString();
    EXPECT_EQ(column("DocNo"), QStringList({"C1"}));

    // The main group alone when no group; the empty main group empties the
    // groups.
    // Another window's run stays.
    ASSERT_TRUE(db::exec(db::cnWork, "Insert into PrdAdv (Id, PrdId) values (5, 1)"));
    d->cmbPrdSubGrp->setCurrentIndex(0);
    // A chosen but empty party name becomes account 0 instead of dropping the condition, so the
    // report comes out empty.
    choose(d->frSelect, "");
    d->cmdOk->click();
    // The highest id in the table is 5, the other window's row, so this run gets 6. The dialog's
    // own rows under 1 are gone.
    EXPECT_EQ(d->runId(), 6);
    EXPECT_TRUE(runRows(run).isEmpty());
    EXPECT_EQ(runRows(5), QStringList({"1"}));
    EXPECT_EQ(last().run.selectionFormula, period141() +
                                               " And {PrdAdv.Id} = 6 and "
                                               "{PrdGrpMn.PrdGrpMnId} = " +
                                               mainId + " and {ActMst.ActId} = 0");
    EXPECT_TRUE(last().rendered.rows.isEmpty());
    d->cmbPrdMn->setCurrentIndex(0);
    EXPECT_EQ(d->cmbPrdSubGrp->count(), 0);

    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    choose(d->frSelect, "NOBODY");
    // The message comes when the name box is left, without Ok, and the focus goes back to the box.
    EXPECT_EQ(boxes.last().prompt, "Party Name does not found");
    EXPECT_TRUE(d->frSelect->CmbSelected->hasFocus());

    // Closing the window deletes its run.
    d->cmdClose->click();
    // The row that remains is the other window's, with id 5.
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(AdvancedDialogs, TheChosenProductsStepTheBarOneByOne) {
    core::ctx().intDocId = 141;
    auto d = open<RptPrdGrpCustPrd>();
    period(*d);
    QStringList ids;
    // The ids 1001 to 1012 need no products behind them, since the test looks at the written rows
    // and the bar, not at the report's rows.
    for (int i = 1; i <= 12; ++i) ids << QString::number(1000 + i);
    advance(*d, ids.join(','));
    // Attached before Ok, because the bar is hidden again once the run has finished.
    testing_support::BarSteps steps(d->PrgBar1);
    d->cmdOk->click();
    EXPECT_EQ(runRows(d->runId()), ids);
    // Twelve products must give at least twelve different bar values, so a bar that jumps straight
    // to its end fails.
    EXPECT_GE(steps.distinct(), 12u);
    EXPECT_FALSE(d->PrgBar1->isVisible());
}

TEST_F(AdvancedDialogs, PartyWiseKeepsTheProductConditionWhicheverPartyOption) {
    auto d = open<RptPrtyWseAdv>();
    period(*d);
    advance(*d, QString::number(soap));
    // The kind is changed while the dialog is open, so it must be read at Ok and not when the
    // dialog is built. Both kinds share one title.
    for (int kind : {135, 141}) {
        core::ctx().intDocId = qint16(kind);
        d->cmdOk->click();
        EXPECT_TRUE(last().run.formulas.value(7).startsWith(
            "RptTitle= 'Party Wise Sales report - from 01/04/2024"));
    }
    EXPECT_TRUE(last().run.templatePath.endsWith("/RptPrtyWseAdv.rpt"));
    EXPECT_EQ(last().run.dataFiles.size(), 5);
    // The loop ended with kind 141, so the expected text for that kind applies here.
    EXPECT_EQ(last().run.selectionFormula,
              period141() + " And {PrdAdv.Id} = " + QString::number(d->runId()));
    EXPECT_TRUE(last().rendered.rows.isEmpty());  // C1 sold only shirts
    core::ctx().intDocId = 135;
    choose(d->frSelect, "");
    d->cmdOk->click();
    // The empty party adds its condition for account 0 behind the product condition and does not
    // replace it.
    EXPECT_TRUE(last().run.selectionFormula.endsWith(
        " And {PrdAdv.Id} = " + QString::number(d->runId()) + " and {ActMst.ActId} = 0"));
    d->frSelect->OptAll->click();
    d->cmdOk->click();
    EXPECT_TRUE(last().error.ok()) << last().error.description.toStdString();
    // With all parties the product condition still holds. S1 and S2 both sold soap, and S1 appears
    // once because its shirt line is left out.
    EXPECT_EQ(column("DocNo"), QStringList({"S1", "S2"}));
}

TEST_F(AdvancedDialogs, ProductWiseNeedsProductsForSelectedAndIgnoresThemForAll) {
    core::ctx().intDocId = 142;
    auto d = open<RptPrdWseAdv>();
    period(*d);
    EXPECT_FALSE(d->CmdAdvance->isEnabled());
    d->frSelect->OptSelected->click();
    EXPECT_TRUE(d->CmdAdvance->isEnabled());
    // In this dialog "selected" refers to products picked in the search, so the name box stays
    // disabled under that option as well.
    EXPECT_FALSE(d->frSelect->CmbSelected->isEnabled());
    {
        // The recorder lives in its own block and is gone before another one is made further down.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        d->cmdOk->click();
        EXPECT_EQ(boxes.last().prompt, "Select the products.");
        EXPECT_EQ(boxes.last().title, "Validation Message");
        EXPECT_TRUE(d->CmdAdvance->hasFocus());
        // The check stops before the engine is called, so there is no run at all.
        EXPECT_TRUE(runs.isEmpty());
    }
    advance(*d, QString::number(soap));
    d->cmdOk->click();
    EXPECT_EQ(last().run.formulas.value(7),
              "RptTitle= 'Product Wise Sales Return report - from 01/04/2024 to 31/03/2025'");
    EXPECT_TRUE(last().run.selectionFormula.endsWith(" And {PrdAdv.Id} = 1"));
    EXPECT_TRUE(last().error.ok()) << last().error.description.toStdString();
    EXPECT_EQ(column("DocNo"), QStringList({"R1"}));

    // The soap chosen earlier is ignored under this option: the next formula has no product
    // condition and the run id stays as it was.
    d->frSelect->OptAll->click();
    EXPECT_FALSE(d->CmdAdvance->isEnabled());
    core::ctx().intDocId = 12;
    d->cmdOk->click();
    EXPECT_FALSE(last().run.selectionFormula.contains("PrdAdv"));
    EXPECT_EQ(d->runId(), 1);  // no new run
    EXPECT_EQ(last().run.formulas.value(7),
              "RptTitle= 'Product Wise Purchase Return report - from 01/04/2024 to 31/03/2025'");

    // Kind 7 left by another screen covers the sales kinds.
    core::ctx().intDocId = 7;
    d->cmdOk->click();
    EXPECT_TRUE(last().run.selectionFormula.contains("{SP.DocId} in [2,5,7,14,"));
    // The rows come product by product: the shirt lines of S1, C1 and O1, then the soap lines of
    // S1 and S2. S1 holds both products and so appears twice.
    EXPECT_EQ(column("DocNo"), QStringList({"S1", "C1", "O1", "S1", "S2"}));

    // A missing template: "Help message".
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // Removing the template from the test's own program folder makes the next Ok fail before a
    // report is shown.
    QFile::remove(folder.file("RptPrdWseAdv.rpt"));
    d->cmdOk->click();
    EXPECT_EQ(boxes.last().title, "Help message");
    EXPECT_TRUE(boxes.last().prompt.startsWith("Following file is missing."));
}

TEST_F(AdvancedDialogs, DateWiseFileNeedsANameAndDatesStayInTheYear) {
    core::ctx().intDocId = 135;
    auto d = open<RptDatewiseAdv>();
    EXPECT_EQ(d->DTPFrDt->displayFormat(), "dd-MM-yyyy");
    EXPECT_EQ(d->frDest->title(), "Out Put");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    d->DTPFrDt->setDate(QDate(2024, 4, 1));
    // The From date is valid and the To date lies two days past the year, so the focus must go to
    // the To picker.
    d->DTPToDt->setDate(QDate(2025, 4, 2));
    d->cmdOk->click();
    // This answer is for the next refused Ok. The check below still reads the box already shown.
    boxes.answer(platform::vbOK);
    EXPECT_EQ(boxes.last().prompt, "Out of financial year.");
    EXPECT_TRUE(d->DTPToDt->hasFocus());
    // Now the From date lies a month before the year and the To date is inside it, so the focus
    // must change to the From picker.
    d->DTPFrDt->setDate(QDate(2024, 3, 1));
    d->DTPToDt->setDate(QDate(2025, 3, 1));
    d->cmdOk->click();
    EXPECT_TRUE(d->DTPFrDt->hasFocus());
    // Both dates lie in the year but in the wrong order, so the year check passes and the order
    // check gives the message.
    d->DTPFrDt->setDate(QDate(2024, 9, 1));
    d->DTPToDt->setDate(QDate(2024, 8, 1));
    boxes.answer(platform::vbOK);
    d->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "From Date Should not be Greater than To Date");
    EXPECT_TRUE(runs.isEmpty());

    period(*d);
    d->optFile->click();
    d->txtFileName->clear();
    boxes.answer(platform::vbOK);
    d->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
    EXPECT_TRUE(runs.isEmpty());
    // The refused attempts must leave no rows behind in the work table.
    EXPECT_EQ(rowCount(), 0);

    d->optScreen->click();
    d->cmdOk->click();
    // This dialog writes its field names and spaces differently from the others, and the text is
    // compared exactly.
    EXPECT_EQ(last().run.selectionFormula,
              QString("{Sp.docdate} >= date(2024,04,01) And {Sp.docdate} <= date(2025,03,31)  "
                      "And {SP.NewId} = %1 and {SP.OldId} = %2 And {SP.DocId} = 135 and "
                      "{SP.SPId} = {SPDet.SPId}")
                  .arg(company)
                  .arg(year));
    EXPECT_TRUE(last().run.templatePath.endsWith("/RptSalesAdv.rpt"));
    // With no products chosen there is one row for each line: two for S1 and one for S2.
    EXPECT_EQ(column("DocNo"), QStringList({"S1", "S1", "S2"}));
    advance(*d, QString::number(shirt));
    d->cmdOk->click();
    EXPECT_TRUE(last().run.selectionFormula.endsWith(" And {PrdAdv.Id} = 1"));
    EXPECT_TRUE(last().error.ok()) << last().error.description.toStdString();
    // Choosing the shirt leaves just the shirt line of S1.
    EXPECT_EQ(column("DocNo"), QStringList({"S1"}));
}

TEST_F(AdvancedDialogs, SummaryListsTheChosenIdsAndShowsItsFormula) {
    core::ctx().intDocId = 135;
    RptSummaryAdv d;
    d.show();
    // The From date starts at the fixed today and not at the start of the year, so period() is
    // needed to reach the documents.
    EXPECT_EQ(d.DTPFrDt->date(), QDate(2024, 9, 15));
    period(d);
    advance(d, QString::number(soap));
    advance(d, QString::number(soap));
    BoxRecorder boxes;
    // This dialog shows its selection formula in a message box on a normal run, so an answer is
    // needed although nothing is wrong.
    boxes.answer(platform::vbOK);
    d.cmdOk->click();
    const QString ids = QString("%1,%1").arg(soap);
    // The ids go straight into the formula, and a product picked twice is listed twice. That does
    // not double the rows: S1 and S2 still come once each.
    EXPECT_TRUE(boxes.last().prompt.endsWith(" And {SpDet.PrdId} IN [" + ids + "]"));
    EXPECT_EQ(last().run.selectionFormula, boxes.last().prompt);
    EXPECT_TRUE(last().run.templatePath.endsWith("/RptSalessp.rpt"));
    EXPECT_EQ(last().run.dataFiles.size(), 3);
    EXPECT_TRUE(last().error.ok()) << last().error.description.toStdString();
    EXPECT_EQ(column("DocNo"), QStringList({"S1", "S2"}));
    // As the ids stand in the formula, no run is written to PrdAdv.
    EXPECT_EQ(rowCount(), 0);
    core::ctx().intDocId = 9;
    RptSummaryAdv other;
    other.show();
    period(other);
    boxes.answer(platform::vbOK);
    other.cmdOk->click();
    EXPECT_TRUE(last().run.templatePath.endsWith("/rptDC.rpt"));
    EXPECT_EQ(column("DocNo"), QStringList({"G1"}));
}

// The kinds whose summary totals each document into one row select the
// documents holding a line of a chosen product, each with its whole amount.
TEST_F(AdvancedDialogs, SummaryOfDocumentTotalsFiltersByTheirLines) {
    struct Case {
        qint16 docId;
        const char* templateName;
        bool shirt;
        QStringList docs;
    };
    // G2 holds both products, while G1 has shirts alone. Choosing the soap must therefore find G2
    // and choosing the shirt must find both.
    add({"G2", 9, "2024-05-12", ram, 0, 0, 0, 3, {{shirt, 1, 50}, {soap, 2, 10}}});
    const Case cases[] = {{9, "/rptDC.rpt", false, {"G2"}},
                          {9, "/rptDC.rpt", true, {"G1", "G2"}},
                          {142, "/RptSales.rpt", false, {"R1"}},
                          {142, "/RptSales.rpt", true, {}}};
    BoxRecorder boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.docId);
        core::ctx().intDocId = c.docId;
        RptSummaryAdv d;
        d.show();
        period(d);
        // The product is passed twice on purpose: a repeated id must not make a document appear
        // twice.
        advance(d, QString("%1,%2").arg(c.shirt ? shirt : soap).arg(c.shirt ? shirt : soap));
        boxes.answer(platform::vbOK);
        d.cmdOk->click();
        EXPECT_TRUE(last().run.templatePath.endsWith(c.templateName));
        EXPECT_TRUE(last().error.ok()) << last().error.description.toStdString();
        EXPECT_EQ(column("DocNo"), c.docs);
    }
}

TEST_F(AdvancedDialogs, SummaryByProductShowsTheWholeDocument) {
    add({"G2", 9, "2024-05-12", ram, 0, 0, 0, 3, {{shirt, 1, 50}, {soap, 2, 10}}});
    core::ctx().intDocId = 9;
    RptSummaryAdv d;
    d.show();
    period(d);
    advance(d, QString::number(soap));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    d.cmdOk->click();
    EXPECT_EQ(column("DocNo"), QStringList({"G2"}));
    // Just the soap was chosen, yet both lines of the document are counted, and the amount is 1 ×
    // 50 + 2 × 10 = 70. The choice decides which documents appear, not which of their lines add
    // up.
    EXPECT_EQ(column("Lines"), QStringList({"2"}));
    EXPECT_EQ(column("Amount"), QStringList({"70.00"}));
}

TEST_F(AdvancedDialogs, MenuItemsOpenTheirRegistersWithTheirCaptionAndKind) {
    // The screens are registered first, because a menu item counts as built only when its screen
    // is known.
    RegisterScreens();
    for (const char* item :
         {"mnuSalRegG2", "mnuSalRegP2", "mnuSalRegParty2", "mnuSalCrDet2", "mnuSalCrPrty2",
          "mnuSalCrPrd2", "mnuSalRetLPrd2", "mnuPurRegParty2", "mnuPurRetPrd2", "mnuMIS3"}) {
        SCOPED_TRACE(item);
        const login::MenuItem* found = login::FindMenuItem(item);
        // Stops the test on a missing item, since the pointer is dereferenced next.
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(login::IsItemBuilt(*found));
    }
    EXPECT_FALSE(core::IsScreenRegistered("RptSummaryAdv"));
    login::MDIOrvane24 window;
    window.show();
    QApplication::setActiveWindow(&window);
    window.RunMenuItem(*login::FindMenuItem("mnuPurRetPrd2"));
    // Both menu items lead to the same dialog. The second one must reuse the open window and
    // change the document kind to 142, so a single RptPrdWseAdv is found.
    window.RunMenuItem(*login::FindMenuItem("mnuSalRetLPrd2"));
    const auto found = window.findChildren<AdvancedRegisterDialog*>("RptPrdWseAdv");
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(core::ctx().intDocId, 142);
    window.RunMenuItem(*login::FindMenuItem("mnuMIS3"));
    auto* d = window.findChild<AdvancedRegisterDialog*>("RptPrdGrpCustPrd");
    // A missing dialog ends the test here, before its title is read through the pointer.
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Product Group Wise Customer Wise Product Sales");
    EXPECT_EQ(core::ctx().intDocId, 141);
}

}  // namespace
}  // namespace sales_reports_testing
