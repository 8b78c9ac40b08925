/*
 * Saves a two-line purchase order, opens the RptGenPO dialog on it and checks where each output
 * choice leads. Text mode to the printer writes a print file and is seen in handOvers, whereas
 * window and file output go through the report engine and are seen in runs. The tests check both
 * lists where it matters, so an order that takes the wrong route is noticed.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/reports/report_engine.h"
#include "printing/bill_test_support.h"
#include "reports/RptGenPO.h"
#include "reports/register_screens.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
namespace rpt = platform::reports;

namespace {

class PurchaseOrderPrint : public print_tests::BillPrintTest {
  protected:
    void SetUp() override {
        BillPrintTest::SetUp();
        // A fatal assertion in the base setup only returns from that function, so without this
        // check the code below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        reports::RegisterScreens();
        rpt::setReportWatcher([this](const rpt::ReportRecord& r) { runs.append(r); });
        // The document id and the saved order's id are both in the context before the dialog is
        // created.
        core::ctx().intDocId = 143;
        core::ctx().lngCurTrnId = save(
            143,
            {{"DocPref", "PO/"}, {"DocNo", 8}, {"DocDate", "2024-05-20"}, {"Act1Id", supplier}},
            {{"Basmati Rice", 5, 120}, {"Toor Dal", 10, 95.5}});
        dialog.reset(static_cast<reports::RptGenPO*>(core::FindScreen("RptGenPO")->factory({})));
    }
    void TearDown() override {
        // The watcher points into this fixture, so it goes first. The dialog itself lives on until
        // the fixture is destroyed, after TearDown.
        rpt::setReportWatcher({});
        BillPrintTest::TearDown();
    }
    // Gives the company a format row for document 143. The two placeholders are filled in order,
    // company id and then format number. The row id is fixed at 900, and no test here calls this
    // more than once.
    void chooseTextFormat(const QString& number) {
        CompanyFixture::exec(
            CompanyFixture::companyFile("X", newId),
            "Insert into PrnFrmt (PrnFrmtId, NewId, OldId, DocId, FrmtName, "
            "FrmtListId, FormListId, RptHdng) values (900, ?, 2, 143, ?, 0, 0, '')",
            {newId, number});
    }

    std::unique_ptr<reports::RptGenPO> dialog;
    QList<rpt::ReportRecord> runs;
};

TEST_F(PurchaseOrderPrint, TextModeOnThePrinterPrintsTheOrderLetterOfFormat23) {
    chooseTextFormat("23");
    EXPECT_EQ(dialog->windowTitle(), "Purchase Order");
    EXPECT_TRUE(dialog->optTextMode->isChecked());
    dialog->optPrinter->click();
    EXPECT_FALSE(dialog->txtFileName->isEnabled());
    dialog->cmdOk->click();
    // The text route bypasses the report engine, so the watcher sees nothing and the result is
    // found in handOvers.
    EXPECT_TRUE(runs.isEmpty());
    ASSERT_EQ(handOvers.size(), 1);
    EXPECT_EQ(handOvers[0].filePath, folder.path() + "/PO6X6.txt");
    const QStringList out = print_tests::ReadPrintFile(folder.path() + "/PO6X6.txt");
    EXPECT_TRUE(out.join("\n").contains("PURCHASE ORDER"));
}

TEST_F(PurchaseOrderPrint, TextModeOnThePrinterRefusesAMissingOrForeignFormat) {
    const struct {
        const char* number;  // nullptr: the company chose none
        const char* message;
    } cases[] = {
        {nullptr, "Select printing format of Bill"},
        {"5", "Either selected printing format is not valid OR format not selected."},
    };
    // The order of the cases matters: the one without a format must come first, because the row
    // inserted for format 5 stays in the company's file for the rest of the test.
    for (const auto& c : cases) {
        if (c.number) chooseTextFormat(c.number);
        dialog->optPrinter->click();
        // A new recorder for each case keeps last() from returning the previous case's message.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        dialog->cmdOk->click();
        EXPECT_EQ(boxes.last().prompt, c.message);
    }
    // Checked after the loop, so it covers both refusals: neither may hand over a file or start a
    // report.
    EXPECT_TRUE(handOvers.isEmpty());
    EXPECT_TRUE(runs.isEmpty());
}

TEST_F(PurchaseOrderPrint, WindowModeRunsTheOrderTemplateWithTheCompany) {
    const core::WorkingContext& c = core::ctx();
    dialog->optWinMode->click();
    dialog->cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    const rpt::ReportRecord& run = runs[0];
    ASSERT_TRUE(run.error.ok()) << run.error.description.toStdString();
    EXPECT_EQ(run.run.templatePath, folder.file("RptGenPO.rpt"));
    // The filter names only the transaction id, which save returned during setup.
    EXPECT_EQ(run.run.selectionFormula, "{Sp.SPId} = " + QString::number(c.lngCurTrnId));
    EXPECT_EQ(run.run.formulas,
              QStringList({"CompName= 'Alpha Traders'", "Address= '12 Market Road, Near Bus Stand'",
                           "City= 'Pune - 411001'"}));
    EXPECT_EQ(run.run.destination, rpt::Destination::Window);
    // Entries 0 to 2 point to the masters file, 3 and 4 to the year file. The whole map is
    // compared, so a missing or extra entry fails as well.
    const QMap<int, QString> files{
        {0, c.strMstDb}, {1, c.strMstDb}, {2, c.strMstDb}, {3, c.strYrDb}, {4, c.strYrDb}};
    EXPECT_EQ(run.run.dataFiles, files);
    // Only this order's lines, with its supplier.
    ASSERT_EQ(run.rendered.rows.size(), 2);
    // The rows are expected in the order the lines were saved, which puts the second line at index
    // 1.
    EXPECT_EQ(run.rendered.rows[1].value("PrdName").toString(), "Toor Dal");
    EXPECT_EQ(run.rendered.rows[0].value("ActName").toString(), "Deccan Wholesale Suppliers");
    EXPECT_TRUE(run.rendered.html.contains("Alpha Traders"));
}

TEST_F(PurchaseOrderPrint, FileNeedsANameThenTakesThePlainTemplate) {
    dialog->optFile->click();
    EXPECT_TRUE(dialog->txtFileName->isEnabled());
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // The file name is still blank, so this click must stop at the message; the same dialog is
    // then used again with a name.
    dialog->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_TRUE(runs.isEmpty());

    const QString file = folder.path() + "/order.txt";
    dialog->txtFileName->setText(file);
    dialog->cmdOk->click();
    // Exactly one run after two clicks confirms that the refused attempt left none behind.
    ASSERT_EQ(runs.size(), 1);
    ASSERT_TRUE(runs[0].error.ok()) << runs[0].error.description.toStdString();
    EXPECT_EQ(runs[0].run.templatePath, folder.file("RptGenPOT.rpt"));
    EXPECT_EQ(runs[0].run.destination, rpt::Destination::File);
    EXPECT_EQ(runs[0].run.printFileName, file);
    // The record only holds the requested path; this confirms that a file was really written
    // there.
    EXPECT_TRUE(QFileInfo::exists(file));
}

}  // namespace
