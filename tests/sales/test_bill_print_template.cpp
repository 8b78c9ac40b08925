// Counter bills through report templates: which template, the formulas and
// data files handed over, the returned goods' subreport, the tax work rows
// and the customer's address.

#include <gtest/gtest.h>

#include <QPushButton>

#include "core/context.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "print_fixture.h"
#include "printing/ui/frmPrntNewSet.h"
#include "sales/bill_print.h"

namespace {

namespace db = platform::db;
using counter_testing::CounterPrintTest;
using printing::ui::frmPrntNewSet;
using sales::counter::FrmSalCounterTP;

// Prints counter bills and checks the report run that results, down to the formulas, data files
// and rendered text. The screen tests call openCompany with option settings, then showBill, click
// CmdPrint and read the captured run from reports or the message from boxes. The other tests skip
// the window and call FillTempTax, GetCustAdd or BillReportRun with plain values. Options, formats
// and dialog answers must be in place before the click, because the whole print runs inside it.
class TemplatePrint : public CounterPrintTest {
  protected:
    // The responder is static state of the dialog class and would outlive the test, so it is
    // cleared here, before the base fixture takes its own state down.
    void TearDown() override {
        frmPrntNewSet::setResponder({});
        CounterPrintTest::TearDown();
    }
    // Needs an open company. Two lines of 2 x 25 make up the bill amount of 100. The rows are
    // written first, because DispDoc loads the bill by its id.
    FrmSalCounterTP& showBill() {
        addProduct(501, "Soap");
        addProduct(502, "Comb");
        spId = addBill(135, "A", 7, QDate(2024, 6, 15), 100);
        addLine(spId, 1, 501, 2, 25);
        addLine(spId, 2, 502, 2, 25);
        FrmSalCounterTP& w = open(1);
        w.DispDoc(spId);
        return w;
    }
    // 0 until a test or showBill stores a bill's key; the expected selection formulas are built
    // from it.
    qint32 spId = 0;
};

// Format RptSalRetl5.rpt is set up for document 135 but must be ignored: option 47 is not switched
// on here, as it is in the next test.
TEST_F(TemplatePrint, WithoutSeparateFormatsTheCreditTemplateOfTheProgramFolderPrints) {
    openCompany(options({{35, '1'}}), QString());
    setPrnFrmt(135, 1, "RptSalRetl5.rpt");
    FrmSalCounterTP& w = showBill();
    w.CmdPrint->click();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].run.templatePath, folder.file("rptSalRetlCr.rpt"));
    EXPECT_EQ(reports[0].run.destination, platform::reports::Destination::Printer);
    EXPECT_EQ(reports[0].run.selectionFormula,
              "{Sp.SPId} = " + QString::number(spId) + " and {SP.SPId} = {SPDet.SPId}");
    EXPECT_TRUE(reports[0].error.ok()) << reports[0].error.description.toStdString();
    EXPECT_EQ(count(db::cnChg, "ActivityLog"), 0);  // a template print logs nothing
}

TEST_F(TemplatePrint, AMissingTemplateIsNamedWithItsPath) {
    // With option 47 on as well, the configured name is used, so a name without a file reaches the
    // check for missing templates.
    openCompany(options({{35, '1'}, {47, '1'}}), QString());
    setPrnFrmt(135, 1, "RptNoSuch.rpt");
    FrmSalCounterTP& w = showBill();
    // Queued before the click, since the box opens and needs its answer while the click is still
    // running.
    boxes.answer(platform::vbOK);
    w.CmdPrint->click();
    EXPECT_EQ(boxes.last().prompt,
              "Following file not found. Make sure that follwoing file exists.\n\n" +
                  platform::files::programFolder() + "/RptNoSuch.rpt");
    EXPECT_EQ(boxes.last().title, "File not found");
}

TEST_F(TemplatePrint, TheDialogsTemplateGetsTheCompanyFormulasCopyTypeAndReturnedGoods) {
    openCompany(options({{35, '3'}}), QString());
    core::ctx().strCompName = "Ram's Store";
    core::ctx().strCompPhone = "020-1234";
    core::ctx().strSSTNo = "S1";
    core::ctx().strCSTNo = "C1";
    FrmSalCounterTP& w = showBill();
    const qint32 returned = addBill(142, "A", 3, QDate(2024, 6, 15));
    addLine(returned, 1, 502, 1, 25);
    // The link is stored after the window has already shown the bill, so the print has to look the
    // return up itself and cannot rely on what DispDoc loaded.
    db::exec(db::cnYear, "UPDATE SP SET LinkId = ? WHERE SPId = ?", {returned, spId});
    // Plays the user: the choices go into the public fields of the parent window, and accept()
    // lets the print go on with them. Copy type 2 comes out as DUPLICATE below, and print mode 2
    // goes to the printer.
    frmPrntNewSet::setResponder([](frmPrntNewSet& dialog) {
        dialog.frmParent->intPubPrnMod = 2;
        dialog.frmParent->strPubFrmtId = "RptSalRetl5.rpt";
        dialog.frmParent->intPubNoCopies = 3;
        dialog.frmParent->intPubCopyType = 2;
        dialog.accept();
    });
    w.CmdPrint->click();
    ASSERT_EQ(reports.size(), 1);
    const platform::reports::ReportRun& run = reports[0].run;
    EXPECT_TRUE(reports[0].error.ok()) << reports[0].error.description.toStdString();
    EXPECT_EQ(run.templatePath, folder.file("RptSalRetl5.rpt"));
    // Formulas are compared by position, and slot 0 is empty, so CompName is number 1. An empty
    // second phone still leaves the " / " separator.
    const QStringList expected = {"",
                                  "CompName= 'Ram's Store'",
                                  "CompAdd1= ''",
                                  "CompAdd2= ''",
                                  "CompCity= ''",
                                  "CompPin= ''",
                                  "CompState= ''",
                                  "CompPhone='020-1234 / '",
                                  "LST='S1'",
                                  "CST='C1'",
                                  "RptHdng='Sales Invoice'",
                                  "SalesReturn = '0'"};
    // Stops the test before formulas[20] is read from a list that is too short.
    ASSERT_GE(run.formulas.size(), 21);
    EXPECT_EQ(run.formulas.mid(0, 12), expected);
    EXPECT_EQ(run.formulas[20], "CopyType='DUPLICATE'");
    // The apostrophe in the name is passed on undoubled, and the rendered value must still be the
    // whole name, not cut off at "Ram".
    EXPECT_EQ(reports[0].rendered.formulas.value("CompName"), "Ram's Store");
    EXPECT_EQ(run.destination, platform::reports::Destination::Printer);
    EXPECT_EQ(run.copies, 3);
    EXPECT_EQ(run.dataFiles.keys(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(run.dataFiles.value(9), core::ctx().strCntDb);
    ASSERT_EQ(run.subreports.size(), 1);
    EXPECT_EQ(run.subreports[0].name, "SRSalRet");
    EXPECT_EQ(run.subreports[0].selectionFormula,
              "{Sp.SPId} = " + QString::number(returned) + " and {SP.SPId} = {SPDet.SPId}");
    // The return holds only product 502, so finding "Comb" shows that its line reached the
    // subreport.
    EXPECT_TRUE(reports[0].rendered.subreports.value("SRSalRet").contains("Comb"));
}

TEST_F(TemplatePrint, TheTaxWorkTableHoldsOneRowPerTaxedProduct) {
    addTaxRate(501, QDate(2024, 4, 1), 1, 5);
    addTaxRate(501, QDate(2024, 6, 1), 1, 12);  // the latest on or before the bill
    addTaxRate(501, QDate(2024, 7, 1), 1, 18);  // after the bill
    addTaxRate(503, QDate(2024, 4, 1), 2, 0);   // no tax: no row
    // A leftover row from earlier work; the count of 1 below shows that filling the table clears
    // it first.
    db::exec(db::cnWork, "INSERT INTO TempTax (TempId, PrdId) VALUES (9, 999)");
    // 501 is passed twice but gets one row, and 504 has no rate at all and gets none. For 501 the
    // rates of 1 April and 1 June both qualify on 15 June, and the later one, 12, wins.
    ASSERT_TRUE(sales::FillTempTax({501, 503, 501, 504}, QDate(2024, 6, 15), newId));
    EXPECT_EQ(count(db::cnWork, "TempTax"), 1);
    EXPECT_EQ(scalar(db::cnWork, "SELECT TempId || '/' || PrdId || '/' || TaxRate FROM TempTax")
                  .toString(),
              "1/501/12.0");
}

TEST_F(TemplatePrint, CustomerAddressFormulasCarryTheAddressOrEmptyTexts) {
    // The city name and the address are in different databases, joined only by CityId 4.
    ASSERT_TRUE(db::exec(db::cnMst, "INSERT INTO CityMst (CityId, CityName) VALUES (4, 'Pune')"));
    ASSERT_TRUE(db::exec(db::cnCnt,
                         "INSERT INTO CNTAdd (CNTAddId, CNTId, Add1, Add2, CityId, PhoneO1, "
                         "PhoneO2, Mobile1) VALUES (1, 21, 'Lane 1', 'Camp', 4, '111', '222', "
                         "'98')"));
    const sales::CustomerAddress found = sales::GetCustAdd(21);
    EXPECT_EQ(
        QStringList({found.add1, found.add2, found.city, found.phone1, found.phone2, found.mobile}),
        QStringList({"Lane 1", "Camp", "Pune", "111", "222", "98"}));
    sales::BillPrintScreen screen;
    screen.intSepFrmt = 1;
    // Customer 22 has no address row. The formulas must still be sent with empty texts and keep
    // their positions.
    const platform::reports::ReportRun run =
        sales::BillReportRun("RptSalRetl3.rpt", screen, sales::GetCustAdd(22));
    ASSERT_GE(run.formulas.size(), 20);
    EXPECT_EQ(run.formulas[14], "CustAdd1= ''");
    EXPECT_EQ(run.formulas[17], "CustPhone1 = ''");
    EXPECT_EQ(run.formulas[19], "CustMobile= ''");
}

TEST_F(TemplatePrint, EveryTemplateTheBillPrintKnowsRendersTheBill) {
    addProduct(501, "Soap");
    spId = addBill(135, "A", 7, QDate(2024, 6, 15), 50);
    addLine(spId, 1, 501, 2, 25);
    // No window is open to set the current bill, so the test puts its id in the context as well as
    // in the screen values.
    core::ctx().lngCurTrnId = spId;
    sales::BillPrintScreen screen;
    screen.docId = 135;
    screen.trnId = spId;
    screen.intSepFrmt = 1;
    for (const char* name :
         {"rptSalRetlCr.rpt", "RptSalesQYT.rpt", "RPTDCRETL.RPT", "RptSlRtl3In-1.rpt",
          "RptSalRetl.rpt", "RptSalRetl1.rpt", "RptSalRetl2.rpt", "RptSalRetl3.rpt",
          "RptSalRetl5.rpt", "RptSalRetl6.rpt", "RptSalRetl7.rpt", "RptSalRetl8.rpt",
          "RptSalRetl9.rpt", "RptSalRetlCr1.rpt", "RptSalRetlSL.rpt", "RptDCBill.rpt",
          "RptSalRetlWTax.rpt"}) {
        const platform::reports::ReportRun run = sales::BillReportRun(name, screen, {});
        platform::reports::RenderedReport out;
        const platform::reports::ReportError error = platform::reports::Render(run, &out);
        // The checks in this loop do not stop the test, so one run reports each failing template
        // by name.
        EXPECT_TRUE(error.ok()) << name << ": " << error.description.toStdString();
        EXPECT_TRUE(out.html.contains("Soap")) << name;
    }
}

TEST_F(TemplatePrint, ACreditInvoiceFollowsItsOwnModeIntoTheWindow) {
    sales::BillPrintScreen screen;
    screen.docId = 141;
    screen.intPrnMode = 0;
    // The two modes differ on purpose: document 141 must follow intPrnModeCr, where 2 means the
    // window and 1 the printer, while intPrnMode stays 0 throughout.
    screen.intPrnModeCr = 2;
    EXPECT_EQ(sales::BillReportRun("x.rpt", screen, {}).destination,
              platform::reports::Destination::Window);
    screen.intPrnModeCr = 1;
    EXPECT_EQ(sales::BillReportRun("x.rpt", screen, {}).destination,
              platform::reports::Destination::Printer);
}

}  // namespace
