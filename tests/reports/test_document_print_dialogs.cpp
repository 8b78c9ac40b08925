/*
 * Exercises the dialogs that print a single document: purchases, sales, trade documents,
 * quotations and stock entries. The kind of document and its id travel through the working context
 * or through the last document remembered for an opening screen, and a click on cmdOk turns them
 * into a report run or a text layout. The fixture adds the documents, records the runs and can
 * replace a layout by one that notes its calls. Context, remembered documents and format rows
 * therefore have to be in place before the dialog is opened or its button clicked. Checks then
 * compare the template, formulas, data files and rendered text, or the message shown when nothing
 * can be printed.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <vector>

#include "core/context.h"
#include "core/last_document.h"
#include "core/ui/screen_registry.h"
#include "platform/reports/report_engine.h"
#include "printing/format_catalogue.h"
#include "printing/print_test_support.h"
#include "printing/text_layout.h"
#include "reports/RptBill.h"
#include "reports/RptQuotBill.h"
#include "reports/RptSales.h"
#include "reports/RptStock.h"
#include "reports/RptsalesBill.h"
#include "reports/register_screens.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/document_fixture.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
namespace rpt = platform::reports;

namespace {

// Shown for a format number that the kind of document cannot use, such as 5 for a purchase or 4
// for a sales invoice.
const QString kNotValid = "Either selected printing format is not valid OR format not selected.";

// A company with a supplier, a customer, a purchase, a challan, a purchase
// return and a quotation, each of two lines; the report runs are recorded
// instead of shown.
class DocumentPrintDialogs : public print_tests::PrintTest {
  protected:
    // A fatal failure in the base SetUp returns from that function alone, so it is checked here
    // before its ids are used.
    void SetUp() override {
        PrintTest::SetUp();
        if (HasFatalFailure()) return;
        docs = std::make_unique<testing_support::DocumentFixture>(newId, oldId);
        party = companies.addAccount(newId, "Deccan Wholesale", 5);
        // These lines come to 10 x 55 - 5 = 545 and 4 x 120 = 480, a net of 1025 that the purchase
        // and quotation tests count on.
        const QList<testing_support::DocumentLine> lines{{"Basmati Rice", 10, 55, 5},
                                                         {"Toor Dal", 4, 120, 0}};
        purchase = docs->addDocument(
            134, {{"DocPref", "P/"}, {"DocNo", 7}, {"DocDate", "2024-06-15"}, {"Act1Id", party}},
            lines);
        // The challan and the purchase return hold one line each with a product of their own, so
        // Sugar or Salt in the output tells which document was printed.
        challan = docs->addDocument(10, {{"DocNo", 3}, {"Act1Id", party}}, {{"Sugar", 2, 40, 0}});
        purReturn = docs->addDocument(12, {{"DocNo", 4}, {"Act1Id", party}}, {{"Salt", 1, 20, 0}});
        // TOTVal is added to the net of the lines, which makes the saved quotation 1035.
        quotation =
            docs->addDocument(77, {{"DocNo", 9}, {"Act1Id", party}, {"TOTVal", 10.0}}, lines);
        core::ctx().strDbPwd = "Jet-Secret-99";
        // Remembered documents are kept outside the fixture, so what another test left is cleared;
        // otherwise a dialog could print a document that this test did not set.
        core::ClearLastDocuments();
        reports::RegisterScreens();
        rpt::setReportWatcher([this](const rpt::ReportRecord& r) { runs.append(r); });
    }
    // The watcher's lambda captures this fixture and has to go before the fixture does.
    void TearDown() override {
        rpt::setReportWatcher({});
        PrintTest::TearDown();
    }

    // Sets the context before the factory runs, because the dialog takes its kind from there and
    // already has the matching title when it is returned. The cast is not checked, so Dialog must
    // be the class registered under the name. Tests that rely on a remembered document leave spId
    // at 0 or pass a different one on purpose.
    template <class Dialog>
    std::unique_ptr<Dialog> open(const QString& name, qint16 docId, qint32 spId = 0) {
        core::ctx().intDocId = docId;
        core::ctx().lngCurTrnId = spId;
        return std::unique_ptr<Dialog>(static_cast<Dialog*>(core::FindScreen(name)->factory({})));
    }
    // The company's format of a kind in a mode (1 window, 2 text) in place
    // of the shipped one; an empty name leaves none.
    void choose(qint16 docId, qint16 mode, const QString& name) {
        // Works on the settings file by its path. Removing the row first lets a test choose again
        // for the same kind and mode, as the loops below do.
        CompanyFixture::exec(CompanyFixture::companyFile("X", newId),
                             "Delete from PrnFrmt where DocId = ? and OldId = ?", {docId, mode});
        if (name.isEmpty()) return;
        // The id is made from kind and mode, for example 1342 for kind 134 in mode 2, so choices
        // for different kinds do not clash.
        CompanyFixture::exec(CompanyFixture::companyFile("X", newId),
                             "Insert into PrnFrmt (PrnFrmtId, NewId, OldId, DocId, FrmtName, "
                             "FrmtListId, FormListId, RptHdng) values (?, ?, ?, ?, ?, 0, 0, '')",
                             {docId * 10 + mode, newId, mode, docId, name});
    }
    // The text layout of a number is replaced by one that only counts its calls.
    void countLayout(const QString& layoutName) {
        // Each call is noted with the current document's id, so a test sees both that the layout
        // ran and for which document.
        stubbed.push_back(std::make_unique<printing::ScopedTextLayout>(
            layoutName, [this, layoutName](const printing::LayoutCall&) {
                printed << layoutName + " " + QString::number(core::ctx().lngCurTrnId);
                return platform::db::Result();
            }));
    }
    // Checks that exactly one run was recorded and that it succeeded. With no run a default record
    // is added, so there is still something to refer to after the failure is noted. The reference
    // points into runs, so it must not be used after runs is cleared; a test that prints again
    // clears the list first.
    const rpt::ReportRecord& onlyRun() {
        EXPECT_EQ(runs.size(), 1);
        if (runs.isEmpty()) runs.append(rpt::ReportRecord{});
        EXPECT_TRUE(runs[0].error.ok()) << runs[0].error.description.toStdString();
        return runs[0];
    }
    // Spells the expected data files as one letter per slot: Y is the year file and any other
    // letter the masters. "MYM" gives slot 0 masters, 1 year and 2 masters.
    QMap<int, QString> files(const QString& pattern) const {
        QMap<int, QString> out;
        for (int i = 0; i < pattern.size(); ++i)
            out.insert(i, pattern[i] == 'Y' ? core::ctx().strYrDb : core::ctx().strMstDb);
        return out;
    }
    // The password could leak through a formula or through the selection, so both are searched.
    void expectNoPassword(const rpt::ReportRun& run) const {
        for (const QString& formula : run.formulas)
            EXPECT_FALSE(formula.contains(core::ctx().strDbPwd));
        EXPECT_FALSE(run.selectionFormula.contains(core::ctx().strDbPwd));
    }

    std::unique_ptr<testing_support::DocumentFixture> docs;
    qint32 party = 0, purchase = 0, challan = 0, purReturn = 0, quotation = 0;
    QList<rpt::ReportRecord> runs;
    // Grows with every call of a replaced layout; loops empty it before each click.
    QStringList printed;
    // The layouts come back as they were when the test ends.
    std::vector<std::unique_ptr<printing::ScopedTextLayout>> stubbed;
};

TEST_F(DocumentPrintDialogs, PurchaseToScreenRunsThePurchaseTemplate) {
    auto dialog = open<reports::RptBill>("RptBill", 134, purchase);
    EXPECT_EQ(dialog->windowTitle(), "Report View");
    // Output to the screen is preset, and the print mode frame is off because text or window mode
    // matters to the printer alone.
    EXPECT_TRUE(dialog->optScreen->isChecked());
    EXPECT_FALSE(dialog->frPrMode->isEnabled());
    BoxRecorder noBoxes;
    dialog->cmdOk->click();
    const rpt::ReportRecord& run = onlyRun();
    EXPECT_EQ(run.run.templatePath, folder.file("RptPurBill.rpt"));
    EXPECT_EQ(run.run.destination, rpt::Destination::Window);
    EXPECT_EQ(run.run.selectionFormula,
              QString("{Sp.SPId} = %1 and {SP.SPId} = {SPDet.SPId}").arg(purchase));
    ASSERT_EQ(run.run.formulas.size(), 12);
    EXPECT_EQ(run.run.formulas[1], "CompName= 'Alpha Traders'");
    EXPECT_EQ(run.run.formulas[7], "CompPhone='020-2345678'");
    EXPECT_EQ(run.run.formulas[9], "CST='27150000001C'");
    // For a purchase slot 10 stays empty and the heading sits in slot 11; the other kinds printed
    // by this dialog have it in slot 10.
    EXPECT_EQ(run.run.formulas[10], "");
    EXPECT_EQ(run.run.formulas[11], "RptHdng = 'Purchase Voucher'");
    EXPECT_EQ(run.run.dataFiles, files("YYMMMM"));
    expectNoPassword(run.run);
    // One rendered row per document line, in the order the lines were added.
    ASSERT_EQ(run.rendered.rows.size(), 2);
    EXPECT_EQ(run.rendered.rows[0].value("PrdName").toString(), "Basmati Rice");
    EXPECT_TRUE(run.rendered.html.contains("Purchase Voucher"));
    EXPECT_TRUE(run.rendered.html.contains("Deccan Wholesale"));
    // 10 x 55 - 5 + 4 x 120
    EXPECT_TRUE(run.rendered.html.contains("Net Amount: 1025.00"))
        << run.rendered.html.toStdString();
}

TEST_F(DocumentPrintDialogs, PrintModeFrameAndFileNameFollowTheOutput) {
    auto dialog = open<reports::RptBill>("RptBill", 134, purchase);
    const struct {
        // The dialog opens with the screen option checked, so that option comes last: setting a
        // radio button that is already checked signals no change and would test nothing.
        QRadioButton* output;
        bool frame, fileName;
    } cases[] = {{dialog->optPrinter, true, false},
                 {dialog->optFile, false, true},
                 {dialog->optScreen, false, false}};
    for (const auto& c : cases) {
        c.output->setChecked(true);
        EXPECT_EQ(dialog->frPrMode->isEnabled(), c.frame) << c.output->objectName().toStdString();
        EXPECT_EQ(dialog->txtFileName->isEnabled(), c.fileName)
            << c.output->objectName().toStdString();
    }
}

TEST_F(DocumentPrintDialogs, ReceivedNotesAndChallansWithoutPricesShowTheirHeadingAndCaption) {
    // The price of 900 is stored with the document, so its absence from the output shows that the
    // template leaves prices out.
    const qint32 note = docs->addDocument(132, {{"DocNo", 2}}, {{"Gear Box", 1, 900, 0}});
    auto dialog = open<reports::RptBill>("RptBill", 132, note);
    EXPECT_EQ(dialog->windowTitle(), "Report of MRN");
    dialog->cmdOk->click();
    const rpt::ReportRecord& run = onlyRun();
    EXPECT_EQ(run.run.templatePath, folder.file("RptDCWP.rpt"));
    EXPECT_EQ(run.run.formulas.value(10), "RptHdng='MRN'");
    EXPECT_TRUE(run.rendered.html.contains("Gear Box"));
    EXPECT_FALSE(run.rendered.html.contains("900.00"));
}

TEST_F(DocumentPrintDialogs, MaterialReceivedForServiceHasFiveDataFiles) {
    const qint32 received = docs->addDocument(258, {{"DocNo", 1}}, {{"Gear Box", 1, 900, 0}});
    auto dialog = open<reports::RptBill>("RptBill", 258, received);
    dialog->cmdOk->click();
    const rpt::ReportRecord& run = onlyRun();
    EXPECT_EQ(run.run.templatePath, folder.file("rptMatReceived.rpt"));
    EXPECT_EQ(run.run.formulas.value(10), "RptHdng='MATERIAL RECEIVED FOR SERVICE'");
    // One masters file fewer than the six slots of an ordinary purchase.
    EXPECT_EQ(run.run.dataFiles, files("YYMMM"));
    EXPECT_EQ(run.rendered.rows.size(), 1);
}

TEST_F(DocumentPrintDialogs, PurchaseTypeKindsWithoutATemplateAreRefusedWithoutRunningTheEngine) {
    // The document stays an ordinary purchase throughout; the kind in the context alone decides
    // the refusal.
    for (const qint16 kind : {196, 197, 200, 203}) {
        auto dialog = open<reports::RptBill>("RptBill", kind, purchase);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        dialog->cmdOk->click();
        ASSERT_EQ(boxes.boxes().size(), 1) << kind;
        EXPECT_EQ(boxes.last().prompt, "There is no report template for this kind of document.");
    }
    EXPECT_TRUE(runs.isEmpty());
}

TEST_F(DocumentPrintDialogs, PurchaseOnThePrinterInTextModeFollowsTheCompanysFormat) {
    // Format 24 is expected to end in this layout, and replacing it keeps the test free of the
    // layout's own output.
    countLayout("PrintPur6X6");
    const struct {
        QString number;  // empty: no format row
        QString box;
    } cases[] = {
        {"", "Select printing format of Bill"}, {"5", kNotValid}, {"1", kNotValid}, {"24", ""}};
    for (const auto& c : cases) {
        // An empty number removes the row without adding one, which is a different case from a row
        // with an unusable number and has its own message.
        choose(134, 2, c.number);
        auto dialog = open<reports::RptBill>("RptBill", 134, purchase);
        dialog->optPrinter->setChecked(true);
        EXPECT_TRUE(dialog->frPrMode->isEnabled());
        EXPECT_FALSE(dialog->txtFileName->isEnabled());
        // Text mode is already selected when the printer is chosen, so the test does not have to
        // pick it.
        EXPECT_TRUE(dialog->findChild<QRadioButton*>("optTextMode")->isChecked());
        BoxRecorder boxes;
        if (!c.box.isEmpty()) boxes.answer(platform::vbOK);
        printed.clear();
        dialog->cmdOk->click();
        if (c.box.isEmpty()) {
            EXPECT_TRUE(boxes.boxes().isEmpty()) << c.number.toStdString();
            // The note carries the purchase's id, so the layout saw the right document in the
            // context.
            EXPECT_EQ(printed, QStringList{QString("PrintPur6X6 %1").arg(purchase)});
        } else {
            ASSERT_EQ(boxes.boxes().size(), 1) << c.number.toStdString();
            EXPECT_EQ(boxes.last().prompt, c.box);
            EXPECT_TRUE(printed.isEmpty());
        }
    }
    EXPECT_TRUE(runs.isEmpty());
}

TEST_F(DocumentPrintDialogs, FileWithoutANameIsRefusedInEveryDialog) {
    const QStringList names{"RptBill", "RptSales", "RptsalesBill", "RptQuotBill", "RptStock"};
    choose(134, 1, "RptPurBill.rpt");
    for (const QString& name : names) {
        // The dialogs are of different classes, so they are made through the registry as plain
        // widgets and their controls are found by object name.
        core::ctx().intDocId = 134;
        core::ctx().lngCurTrnId = purchase;
        std::unique_ptr<QWidget> dialog(core::FindScreen(name)->factory({}));
        auto* file = dialog->findChild<QRadioButton*>("optFile");
        auto* box = dialog->findChild<QLineEdit*>("txtFileName");
        // Looked at before any output is picked: the name box starts enabled, although RptBill
        // switches it off once the output changes to the printer or the screen.
        EXPECT_TRUE(box->isEnabled()) << name.toStdString();
        file->setChecked(true);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        dialog->findChild<QPushButton*>("cmdOk")->click();
        ASSERT_EQ(boxes.boxes().size(), 1) << name.toStdString();
        EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
        EXPECT_EQ(boxes.last().title, "Validation message");
        // QWidget::focusWidget() also works for a dialog that was never shown; it names the child
        // that would get the keyboard.
        EXPECT_EQ(dialog->focusWidget(), box) << name.toStdString();
    }
    // Refusal must come before either route starts, so neither a report run nor a printer
    // hand-over may have been recorded over the five dialogs.
    EXPECT_TRUE(runs.isEmpty());
    EXPECT_TRUE(handOvers.isEmpty());
}

TEST_F(DocumentPrintDialogs, SalesDialogPrintsTextFormatsOfTheSalesDispatcher) {
    countLayout("PrintBillRetlJXV");
    const qint32 invoice =
        docs->addDocument(7, {{"DocNo", 5}, {"Act1Id", party}}, {{"Sugar", 2, 40, 0}});
    // One number for each outcome: 22 prints, 2 is known but not allowed from here, and 4 is not
    // valid.
    const struct {
        QString number;
        QString box;
    } cases[] = {{"22", ""}, {"2", "Printing format is not allowd here."}, {"4", kNotValid}};
    for (const auto& c : cases) {
        choose(7, 2, c.number);
        auto dialog = open<reports::RptSales>("RptSales", 7, invoice);
        EXPECT_EQ(dialog->windowTitle(), "Sales Invoice Report");
        dialog->optPrinter->setChecked(true);
        BoxRecorder boxes;
        if (!c.box.isEmpty()) boxes.answer(platform::vbOK);
        printed.clear();
        dialog->cmdOk->click();
        if (c.box.isEmpty()) {
            EXPECT_TRUE(boxes.boxes().isEmpty());
            EXPECT_EQ(printed, QStringList{QString("PrintBillRetlJXV %1").arg(invoice)});
        } else {
            ASSERT_EQ(boxes.boxes().size(), 1) << c.number.toStdString();
            EXPECT_EQ(boxes.last().prompt, c.box);
        }
    }
    EXPECT_TRUE(runs.isEmpty());
}

TEST_F(DocumentPrintDialogs, SalesDialogsSixBySixOptionPrintsTheSixBySixBill) {
    const qint32 invoice =
        docs->addDocument(7, {{"DocNo", 5}, {"Act1Id", party}}, {{"Sugar", 2, 40, 0}});
    docs->setMargins(7, 2, 2);
    auto dialog = open<reports::RptSales>("RptSales", 7, invoice);
    dialog->optPrinter->setChecked(true);
    // The option itself selects the 6X6 bill; the test stores no format row for it.
    dialog->findChild<QRadioButton*>("OptText66")->setChecked(true);
    BoxRecorder noBoxes;
    dialog->cmdOk->click();
    EXPECT_TRUE(runs.isEmpty());
    // No layout is replaced here, so this reads the file the real layout wrote.
    EXPECT_TRUE(print_tests::ReadPrintFile(printFile("Bill6X6.txt")).join("\n").contains("Sugar"));
    ASSERT_EQ(handOvers.size(), 1);
}

TEST_F(DocumentPrintDialogs, SalesDialogWithoutAWindowTemplateSaysSo) {
    const qint32 invoice = docs->addDocument(7, {{"DocNo", 5}}, {{"Sugar", 2, 40, 0}});
    // Removes the window-mode row, so that no template name is left for invoices.
    choose(7, 1, "");
    // Both ways that need a template are tried: output to the screen, and the printer in window
    // mode. They have to fail with the same message.
    for (const bool toPrinter : {false, true}) {
        auto dialog = open<reports::RptSales>("RptSales", 7, invoice);
        if (toPrinter) {
            dialog->optPrinter->setChecked(true);
            dialog->findChild<QRadioButton*>("optWinMode")->setChecked(true);
        }
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        dialog->cmdOk->click();
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, "Report file name not found");
        EXPECT_EQ(boxes.last().title, "Validation Message");
    }
    EXPECT_TRUE(runs.isEmpty());
}

TEST_F(DocumentPrintDialogs, SalesDialogRunsTheChosenTemplateWithItsNamedFormulas) {
    const qint32 invoice =
        docs->addDocument(7, {{"DocNo", 5}, {"Act1Id", party}}, {{"Sugar", 2, 40, 0}});
    choose(7, 1, "RptSALStdVatPrd.rpt");
    auto dialog = open<reports::RptSales>("RptSales", 7, invoice);
    BoxRecorder noBoxes;
    dialog->cmdOk->click();
    const rpt::ReportRecord& run = onlyRun();
    EXPECT_EQ(run.run.templatePath, folder.file("RptSALStdVatPrd.rpt"));
    // The whole list is compared, so order and spacing count: slot 0 is empty and the heading is
    // in slot 10. This dialog joins both phone numbers, while the purchase dialog prints the first
    // alone.
    EXPECT_EQ(run.run.formulas,
              QStringList({"", "CompName= 'Alpha Traders'", "CompAdd1= '12 Market Road'",
                           "CompAdd2= 'Near Bus Stand'", "CompCity= 'Pune'", "CompPin= '411001'",
                           "CompState= ''", "CompPhone='020-2345678 / 9822012345'",
                           "LST='27150000001V'", "CST='27150000001C'", "RptHdng='Sales Invoice'"}));
    EXPECT_EQ(run.run.dataFiles, files("YYMMMM"));
    expectNoPassword(run.run);
    EXPECT_TRUE(run.rendered.html.contains("Sugar"));
}

TEST_F(DocumentPrintDialogs, TradeDialogsNameAMissingTemplateFile) {
    choose(7, 1, "RptGone.rpt");
    const qint32 invoice = docs->addDocument(7, {{"DocNo", 5}}, {{"Sugar", 2, 40, 0}});
    auto sales = open<reports::RptSales>("RptSales", 7, invoice);
    // The settings name a file that the program folder does not hold.
    BoxRecorder boxes;
    // The recorder serves both dialogs of this test, so the second message is checked as a count
    // of 2.
    boxes.answer(platform::vbOK);
    sales->cmdOk->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith(
        "Following file not found. Make sure that follwoing file exists.\n"));
    EXPECT_TRUE(boxes.last().prompt.endsWith("RptGone.rpt"));

    // No format is chosen for challans here. The dialog still looks for this file, so taking it
    // away is enough to cause the message.
    ASSERT_TRUE(QFile::remove(folder.file("RptDCBill.rpt")));
    auto bill = open<reports::RptsalesBill>("RptsalesBill", 10);
    boxes.answer(platform::vbOK);
    bill->cmdOk->click();
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_TRUE(boxes.last().prompt.endsWith("RptDCBill.rpt"));
}

TEST_F(DocumentPrintDialogs, TradeDocumentDialogPrintsTheOpenersLastDocument) {
    // The context is given the purchase while the opener's last document is the challan; the
    // selection below must name the challan, so the remembered document wins.
    core::SetLastDocument("frmDC", challan);
    auto dialog = open<reports::RptsalesBill>("RptsalesBill", 10, purchase);
    EXPECT_EQ(dialog->windowTitle(), "Delivery Challan Report");
    // This dialog has no choice between text and window mode.
    EXPECT_EQ(dialog->frPrMode, nullptr);
    BoxRecorder noBoxes;
    dialog->cmdOk->click();
    const rpt::ReportRecord& run = onlyRun();
    EXPECT_EQ(run.run.templatePath, folder.file("RptDCBill.rpt"));
    EXPECT_EQ(run.run.selectionFormula,
              QString("{Sp.SPId} = %1 and {SP.SPId} = {SPDet.SPId}").arg(challan));
    EXPECT_EQ(run.run.formulas.value(10), "RptHdng='Delivery Challan'");
    EXPECT_EQ(run.run.formulas.value(7), "CompPhone='020-2345678'");
    ASSERT_EQ(run.rendered.rows.size(), 1);
    EXPECT_EQ(run.rendered.rows[0].value("PrdName").toString(), "Sugar");
}

TEST_F(DocumentPrintDialogs, PurchaseReturnPrintsOnTheSalesInvoiceTemplate) {
    // The document is remembered under the name of the screen that opens the dialog, and open
    // leaves the context id at 0.
    core::SetLastDocument("FrmPurRet", purReturn);
    auto dialog = open<reports::RptsalesBill>("RptsalesBill", 12);
    EXPECT_EQ(dialog->windowTitle(), "Purchase Return Report");
    dialog->optPrinter->setChecked(true);
    dialog->cmdOk->click();
    const rpt::ReportRecord& run = onlyRun();
    EXPECT_EQ(run.run.templatePath, folder.file("RptSalesBilltemp.rpt"));
    EXPECT_EQ(run.run.destination, rpt::Destination::Printer);
    // The template is shared with other kinds, so the heading formula is what makes the page a
    // purchase return.
    EXPECT_EQ(run.run.formulas.value(10), "RptHdng='Purchase Return'");
    EXPECT_TRUE(run.rendered.html.contains("Purchase Return"));
    EXPECT_TRUE(run.rendered.html.contains("Salt"));
}

TEST_F(DocumentPrintDialogs, QuotationOpensOnScreenAndShowsTheTemplateWithItsTerms) {
    // Terms are master data and not part of the quotation; they reach the page through the
    // subreport.
    CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                         "Insert into TermMst (TermId, TermName) values (1, 'Valid for 15 days')");
    choose(77, 1, "RptQuatationSR.rpt");
    auto dialog = open<reports::RptQuotBill>("RptQuotBill", 77, quotation);
    EXPECT_EQ(dialog->windowTitle(), "Quotation Report");
    EXPECT_TRUE(dialog->optScreen->isChecked());
    EXPECT_TRUE(dialog->findChild<QRadioButton*>("OptText66")->isChecked());
    BoxRecorder noBoxes;
    dialog->cmdOk->click();
    const rpt::ReportRecord& run = onlyRun();
    EXPECT_EQ(run.run.destination, rpt::Destination::Window);
    EXPECT_EQ(run.run.templatePath, folder.file("RptQuatationSR.rpt"));
    // Unlike the purchase and trade dialogs, the selection names just the quotation and leaves out
    // the join to its lines.
    EXPECT_EQ(run.run.selectionFormula, QString("{Sp.SPId} = %1").arg(quotation));
    EXPECT_EQ(run.run.formulas.value(6), "Compstate= ''");
    // Thirteen slots, with the year file in 0, 1 and 6 and the masters in the rest.
    EXPECT_EQ(run.run.dataFiles, files("YYMMMMYMMMMMM"));
    ASSERT_EQ(run.run.subreports.size(), 1);
    EXPECT_EQ(run.run.subreports[0].name, "subRptTerm");
    EXPECT_EQ(run.run.subreports[0].selectionFormula, QString("{Sp.SPId} = %1").arg(quotation));
    // The subreport numbers its own slots from 0, with the masters first and the year after them.
    EXPECT_EQ(run.run.subreports[0].dataFiles, files("MYY"));
    EXPECT_EQ(run.rendered.rows.size(), 2);
    EXPECT_TRUE(run.rendered.html.contains("<li>Valid for 15 days</li>"))
        << run.rendered.html.toStdString();
}

TEST_F(DocumentPrintDialogs, QuotationWithoutATemplateSaysWhereToSetIt) {
    // With the row removed the quotation dialog points to the menu where a format is set, a
    // wording of its own compared with the sales dialog.
    choose(77, 1, "");
    auto dialog = open<reports::RptQuotBill>("RptQuotBill", 77, quotation);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    dialog->cmdOk->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt,
              "Printing format for this has not been set.\n\nGo to menu 'Utilities\\Document "
              "print format setting', set the format and proceed.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_TRUE(runs.isEmpty());
}

TEST_F(DocumentPrintDialogs, QuotationAmountInWordsIsTheSavedNetUnlessTheScreenGivesIt) {
    choose(77, 1, "rptqtnnew.rpt");
    // 10 x 55 - 5 + 4 x 120 + 10 (TOTVal)
    const struct {
        // Without a value the dialog uses the saved net, 545 + 480 + 10 = 1035; with 250.0 the
        // value from the screen replaces it.
        std::optional<double> net;
        QString words;
    } cases[] = {{std::nullopt, "AmtInWords='" + printing::AmountInWords(1035, 0) + "'"},
                 {250.0, "AmtInWords='" + printing::AmountInWords(250, 0) + "'"}};
    for (const auto& c : cases) {
        // onlyRun expects a single record, so the run of the previous case has to be dropped.
        runs.clear();
        auto dialog = open<reports::RptQuotBill>("RptQuotBill", 77, quotation);
        dialog->dblQtnNet = c.net;
        dialog->cmdOk->click();
        const rpt::ReportRecord& run = onlyRun();
        // The format was chosen in lowercase and the file is found under its own spelling in
        // capitals.
        EXPECT_EQ(run.run.templatePath, folder.file("RPTQTNNEW.RPT"));
        EXPECT_EQ(run.run.formulas.value(10), c.words);
        // Tests the expected text itself: if the words helper gave zero for any amount, a run with
        // the same fault would match it.
        EXPECT_FALSE(c.words.contains("Zero"));
    }
}

TEST_F(DocumentPrintDialogs, ThreePartQuotationGetsTheCaptionsOnlyWhenTheCompanyHasThem) {
    choose(77, 1, "RPTQTN3PART.RPT");
    const QString masters = CompanyFixture::companyFile("M", newId);
    // Captions that came with the company are removed, so the first run has none to add and stops
    // at ten formulas.
    CompanyFixture::exec(masters, "Delete from PrdCaption");
    auto dialog = open<reports::RptQuotBill>("RptQuotBill", 77, quotation);
    dialog->cmdOk->click();
    EXPECT_EQ(onlyRun().run.formulas.size(), 10);

    CompanyFixture::exec(masters,
                         "Insert into PrdCaption (PrdCapId, NewId, OldId, Cap1, Cap2, Cap3, Cap4, "
                         "Cap5) values (1, ?, 1, 'Size', 'Colour', 'Make', 'Grade', 'Pack')",
                         {newId});
    // The same dialog is used again, which shows that the captions are read at the click and not
    // when the dialog is made.
    runs.clear();
    dialog->cmdOk->click();
    const rpt::ReportRecord& run = onlyRun();
    // The captions follow the ten ordinary formulas, so slots 10 to 14 hold Part1 to Part5.
    EXPECT_EQ(run.run.formulas.mid(10),
              QStringList({"Part1='Size'", "Part2='Colour'", "Part3='Make'", "Part4='Grade'",
                           "Part5='Pack'"}));
    EXPECT_TRUE(run.rendered.html.contains("Size Colour Make Grade Pack"));
}

TEST_F(DocumentPrintDialogs, OpeningStockReadsItsActivationCaptionAndTheWholeYear) {
    const QString year = core::ctx().strYrDb;
    // Two rows of kind 85, with i serving as both the id and the serial number; both must appear
    // in the report.
    for (int i = 1; i <= 2; ++i)
        CompanyFixture::exec(year,
                             "Insert into OpStk (OpStkId, NewId, OldId, DocId, SrNo, PrdId, Qty, "
                             "Rate) values (?, ?, ?, 85, ?, 0, 5, 10)",
                             {i, newId, oldId, i});
    auto dialog = open<reports::RptStock>("RptStock", 85);
    // The title is read before and after show() because it changes when the dialog is activated;
    // the two spellings differ in their first letter.
    EXPECT_EQ(dialog->windowTitle(), "Opening Stock");
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), "opening Stock");
    dialog->cmdOk->click();
    const rpt::ReportRecord& run = onlyRun();
    EXPECT_EQ(run.run.templatePath, folder.file("RptOpStk.rpt"));
    // There is no single document to pick, so the selection goes by kind and takes in every
    // opening stock row of the year file.
    EXPECT_EQ(run.run.selectionFormula, "{OpStk.DocId} = 85");
    EXPECT_EQ(run.run.formulas.size(), 6);
    EXPECT_EQ(run.run.dataFiles, files("MYM"));
    EXPECT_EQ(run.rendered.rows.size(), 2);
    dialog->hide();
}

TEST_F(DocumentPrintDialogs, StockEntriesPrintTheOpenersEntry) {
    const QString year = core::ctx().strYrDb;
    // Both entries are stored under kind 83. That does not matter to the test, since the dialog
    // selects an entry by its id alone.
    for (const qint32 id : {1, 2})
        CompanyFixture::exec(year,
                             "Insert into SF1 (SF1Id, DocNo, NewId, OldId, DocId) values (?, ?, ?, "
                             "?, 83)",
                             {id, id, newId, oldId});
    // The line belongs to entry 2, and entry 1 stays without lines.
    CompanyFixture::exec(year,
                         "Insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty, Rate) values (1, 2, 1, "
                         "0, 3, 7)");
    // The ids are remembered crosswise to the order of entry, so mixing up the two openers would
    // select the wrong one.
    core::SetLastDocument("FrmExcsStk", 2);
    core::SetLastDocument("FrmShortStk", 1);
    const struct {
        qint16 kind;
        QString caption, heading, selection;
    } cases[] = {{83, "Excess Of Stock", "RptHdng='Excess Of Stock'", "{SF1.SF1Id} = 2"},
                 {82, "Shortage Of Stock", "RptHdng='Shortage Of Stock'", "{SF1.SF1Id} = 1"}};
    for (const auto& c : cases) {
        // Each pass needs its own single record for onlyRun.
        runs.clear();
        auto dialog = open<reports::RptStock>("RptStock", c.kind);
        EXPECT_EQ(dialog->windowTitle(), c.caption);
        dialog->cmdOk->click();
        const rpt::ReportRecord& run = onlyRun();
        EXPECT_EQ(run.run.templatePath, folder.file("RptShortStk.rpt"));
        EXPECT_EQ(run.run.formulas.value(6), c.heading);
        EXPECT_EQ(run.run.selectionFormula, c.selection);
        EXPECT_EQ(run.run.dataFiles, files("YYMM"));
        EXPECT_TRUE(run.rendered.html.contains(c.caption));
        // Only the excess entry has a line: 3 x 7.
        EXPECT_EQ(run.rendered.html.contains("21.00"), c.kind == 83);
    }
}

TEST_F(DocumentPrintDialogs, PhysicalStockReadsTheYearAndTheMasters) {
    // The product id 0 has no product behind it, and the row must still be rendered.
    CompanyFixture::exec(core::ctx().strYrDb,
                         "Insert into PhysStk (PhysStkId, NewId, OldId, DocId, SrNo, PrdId, Qty, "
                         "StkQty) values (1, ?, ?, 198, 1, 0, 4, 5)",
                         {newId, oldId});
    auto dialog = open<reports::RptStock>("RptStock", 198);
    EXPECT_EQ(dialog->windowTitle(), "Report View");
    dialog->cmdOk->click();
    const rpt::ReportRecord& run = onlyRun();
    EXPECT_EQ(run.run.templatePath, folder.file("RptPhysStk.rpt"));
    EXPECT_EQ(run.run.selectionFormula, "{PhysStk.DocId} = 198");
    EXPECT_EQ(run.run.dataFiles, files("MYM"));
    EXPECT_EQ(run.rendered.rows.size(), 1);
}

// A data file that cannot be opened: each dialog tells the engine's failure
// in its own words, and none claims success.
TEST_F(DocumentPrintDialogs, EngineFailuresAreToldInEachDialogsWords) {
    // The sales and quotation dialogs need a stored template name to reach the engine at all; the
    // other three are run without choosing one here.
    choose(7, 1, "RptSALStdVatPrd.rpt");
    choose(77, 1, "RptQuatationSR.rpt");
    core::SetLastDocument("frmDC", challan);
    const QString missing = folder.file("NoSuchYear.mdb");
    // The same engine text is expected with each dialog's own lead-in: RptBill puts "(Printing)"
    // before it, RptQuotBill a sentence and a blank line, and the others add nothing.
    const struct {
        QString dialog;
        qint16 kind;
        QString prefix, title;
    } cases[] = {
        {"RptBill", 134, "(Printing) Cannot open the data file NoSuchYear.mdb",
         "Informative message"},
        {"RptSales", 7, "Cannot open the data file NoSuchYear.mdb", "Informative message"},
        {"RptsalesBill", 10, "Cannot open the data file NoSuchYear.mdb", "Informative message"},
        {"RptQuotBill", 77,
         "Following internal error has occured\n\nCannot open the data file NoSuchYear.mdb",
         "Internal error occured"},
        {"RptStock", 82, "Cannot open the data file NoSuchYear.mdb", "Informative message"},
    };
    for (const auto& c : cases) {
        core::ctx().intDocId = c.kind;
        core::ctx().lngCurTrnId = purchase;
        std::unique_ptr<QWidget> dialog(core::FindScreen(c.dialog)->factory({}));
        const QString year = core::ctx().strYrDb;
        // The year file is swapped after the dialog is made and put back right after the click.
        // Restoring it before the ASSERT matters, because a failure there leaves the test at once
        // and the context would keep the missing file.
        core::ctx().strYrDb = missing;
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        dialog->findChild<QPushButton*>("cmdOk")->click();
        core::ctx().strYrDb = year;
        ASSERT_EQ(boxes.boxes().size(), 1) << c.dialog.toStdString();
        // Compares the beginning alone, so the engine may add details after the file name.
        EXPECT_TRUE(boxes.last().prompt.startsWith(c.prefix))
            << c.dialog.toStdString() << ": " << boxes.last().prompt.toStdString();
        EXPECT_EQ(boxes.last().title, c.title) << c.dialog.toStdString();
    }
}

}  // namespace
