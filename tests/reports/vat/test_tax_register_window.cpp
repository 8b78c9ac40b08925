// The tax register window, opened by the main window's "Tax Register
// Purchase" and driven through its named controls; the report engine's runs
// are watched, so nothing is shown or printed.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "core/ui/screen_registry.h"
#include "login/MDIOrvane24.h"
#include "platform/files.h"
#include "platform/reports/report_document.h"
#include "platform/reports/report_engine.h"
#include "platform/ui/print_dialog.h"
#include "reports/vat/register/RptTaxRegNew.h"
#include "reports/vat/register_screens.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"
#include "vat_fixture.h"

namespace vat_tests {
namespace {

using reports::vat::reg::RptTaxRegNew;
namespace rpt = platform::reports;

// Document type codes that make up the purchase side of the selection formula. The text is
// compared as part of the whole formula, so the order and the comma-and-blank separators matter.
// Types 12 and 3 are not in the list, which is why the tests use them for bills the purchase
// register must leave out.
const QString kPurchaseTypes = QStringLiteral(
    "1, 6, 8, 13, 86, 92, 107, 109, 111, 113, 115, 117, 119, 121, 123, 134, 150, 151, 170, 225");

// Sets up two suppliers, an employee and two purchase accounts of one name for the register's
// tests. It collects each report run in runs and each message box in boxes, so a test presses OK
// and then reads what was recorded.
class TaxRegister : public VatFixture {
  protected:
    // The base SetUp comes first because the accounts are added under its newId. The fixed date of
    // 10 September 2024 is what the window offers as the end of the period and falls back to after
    // a date error.
    void SetUp() override {
        VatFixture::SetUp();
        core::SetTodayForTests(QDate(2024, 9, 10));
        core::ctx().strCompName = QStringLiteral("Ram's Traders");
        core::ctx().strCompCity = QStringLiteral("Pune");
        // The accounts added with 5 and 28 are expected among the parties, those with 7 among the
        // purchase accounts. The two called "Local Purchase" differ by id alone, so a lookup by
        // name cannot tell them apart.
        supplier = companies.addAccount(newId, "Supplier One", 5);
        other = companies.addAccount(newId, "Supplier Two", 5);
        employee = companies.addAccount(newId, "Staff Member", 28);
        purchase2 = companies.addAccount(newId, "Local Purchase", 7);
        twin = companies.addAccount(newId, "Local Purchase", 7);
        reports::vat::RegisterScreens();
        // The watcher holds this fixture's pointer and copies each record into runs, so it has to
        // be taken off again before the fixture goes.
        rpt::setReportWatcher([this](const rpt::ReportRecord& r) { runs.append(r); });
    }
    // The hooks go first, since they can hold references to the fixture or to a test's locals. The
    // main window goes before the base is torn down, because a register window deletes its TempTax
    // rows on closing and needs the database for that. Deleting a null pointer does nothing, so
    // tests without a main window pass through here too.
    void TearDown() override {
        rpt::setReportWatcher({});
        platform::setPrinterChooser({});
        delete window.data();
        core::SetScreenOpener({});
        VatFixture::TearDown();
    }

    // Creates the main window on the first call and triggers the menu action on each call, so a
    // second call shows what choosing the menu again does to a register that is already open. The
    // result is null when no such screen is found, so callers check it or rely on the first test
    // having done so.
    RptTaxRegNew* openFromMenu() {
        if (!window) window = new login::MDIOrvane24;
        window->findChild<QAction*>("mnuTaxRptPurPrd2")->trigger();
        return qobject_cast<RptTaxRegNew*>(window->findChildScreen("RptTaxRegNew"));
    }
    // A purchase line as a purchase stores it: its tax type code in TaxType,
    // its rate in STRate, its pricing methods in PrdExt5 and no cash discount.
    qint32 purchaseLine(int docId, const QString& date, qint32 party, qint32 prdId,
                        const QString& taxType, double rate, qint32 account = 3) {
        // The party becomes the bill's first account and the account argument its second, which
        // the formula names Act1Id and Act2Id. The default 3 is the "Purchase Account". The line
        // is 2 x 50 = 100 with a tax value of 4, whatever rate is passed, so tests that look at
        // amounts update the line afterwards.
        const qint32 spId = addBill(docId, date, {}, party, account);
        EXPECT_TRUE(
            db::exec(db::cnYear,
                     "INSERT INTO SPDet (SPId, PrdId, Qty, Rate, PrdExt5, TaxType, Disc2Rate, "
                     "STRate, STVal) VALUES (?, ?, 2, 50, '22 0.00', ?, 0, ?, 4)",
                     {spId, prdId, taxType, rate}));
        return spId;
    }
    // Counts rows of all runs unless the condition names a TempId. The condition goes into the
    // statement as written. The result is -1 when there is no row to read, which no expected count
    // equals.
    int tempTaxRows(const QString& where = "1=1") {
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnWork, "SELECT count(*) FROM TempTax WHERE " + where, {}, &q));
        return q.next() ? q.value(0).toInt() : -1;
    }
    // Reads the texts in list order, so a comparison also fixes the indexes that other tests pass
    // to setCurrentIndex.
    static QStringList entries(const QComboBox* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
        return texts;
    }

    QPointer<login::MDIOrvane24> window;
    testing_support::BoxRecorder boxes;
    // Records in the order the runs happened. A test that presses OK several times either indexes
    // them by run or clears the list before each press.
    QList<rpt::ReportRecord> runs;
    qint32 supplier = 0, other = 0, employee = 0, purchase2 = 0, twin = 0;
};

TEST_F(TaxRegister, OpensFromThePurchaseMenu) {
    RptTaxRegNew* w = openFromMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Tax Register - Purchase Product Wise");
    // The menu action leaves its choice in the shared context as well as in the window: kind 2 for
    // this menu entry and side 2 for purchase.
    EXPECT_EQ(core::ctx().intTaxRegKind, 2);
    EXPECT_EQ(w->intSalPur, 2);
    EXPECT_EQ(w->optSal->text(), "Purchase");
    EXPECT_EQ(w->optSalRet->text(), "Purchase Return");
    // The two cash memo options belong to the sales side, so the purchase side hides them and
    // relabels the options it shares with sales.
    EXPECT_TRUE(w->optCashMem->isHidden());
    EXPECT_TRUE(w->optSalNCM->isHidden());
    EXPECT_FALSE(w->optSalRet->isHidden());
    EXPECT_FALSE(w->CmbActPur->isHidden());
    EXPECT_TRUE(w->CmbActSal->isHidden());
    // Both accounts of the same name are listed, each as its own entry after "All Account" and the
    // standard purchase account.
    EXPECT_EQ(entries(w->CmbActPur),
              (QStringList{"All Account", "Purchase Account", "Local Purchase", "Local Purchase"}));
    EXPECT_EQ(w->cmbParty->itemText(0), "All Parties");
    const QStringList parties = entries(w->cmbParty);
    EXPECT_TRUE(parties.contains("Staff Member")) << "employees are parties";
    EXPECT_TRUE(parties.contains("Supplier One"));
    EXPECT_FALSE(parties.contains("Sales Account"));
    EXPECT_EQ(w->CboTax->currentText(), "All taxes");
    // The order counts: later tests choose index 1 for VAT and index 7 for "No tax".
    EXPECT_EQ(entries(w->CboTax),
              (QStringList{"All taxes", "VAT", "CST", "LST", "RST", "URD", "S.T.", "No tax"}));
    EXPECT_FALSE(w->Frame2->isHidden());
    EXPECT_EQ(w->optPrd->text(), "&With Products");
    EXPECT_EQ(w->optNoPrd->text(), "Without Products");
    EXPECT_TRUE(w->optPrd->isChecked());
    EXPECT_TRUE(w->optScreen->isChecked());
    EXPECT_TRUE(w->TxtFilename->isHidden());
    // The period offered runs from 1 April 2024 to the date set as today in SetUp.
    EXPECT_EQ(w->DTPFrDt->date(), QDate(2024, 4, 1));
    EXPECT_EQ(w->DTPToDt->date(), QDate(2024, 9, 10));

    boxes.answer(platform::vbOK);
    // An indicator of 3 is neither sales (1) nor purchase (2). The call must report it and leave
    // the window as it was, so side 2 and the products frame are checked again afterwards.
    QMetaObject::invokeMethod(w, "SalOrPur", Q_ARG(int, 3), Q_ARG(int, 2));
    EXPECT_EQ(boxes.last().prompt, "Invalid Indicator Passed");
    EXPECT_EQ(w->intSalPur, 2);
    EXPECT_FALSE(w->Frame2->isHidden());
    EXPECT_EQ(openFromMenu(), w) << "the one window, configured again";
}

TEST_F(TaxRegister, OkHandsTheEngineTheFormulaAndItSelectsTheMatchingLines) {
    // The one line that meets every condition. Its type is stored as "1 " with a trailing blank,
    // so it is found through the Trim in the formula, and its time of day must not put it outside
    // the period. Each of the next five lines fails one condition.
    const qint32 match = purchaseLine(1, "2024-05-02 10:00:00", supplier, 1, "1 ", 4);
    purchaseLine(13, "2024-05-03", supplier, 2, "1", 5);  // another rate
    purchaseLine(6, "2024-05-04", supplier, 3, "11", 4);  // URD
    purchaseLine(1, "2024-05-05", other, 4, "1", 4);      // another party
    purchaseLine(12, "2024-05-06", supplier, 5, "1", 4);  // a return
    purchaseLine(1, "2024-09-11", supplier, 6, "1", 4);   // after the period
    RptTaxRegNew* w = openFromMenu();
    w->txtTax->setText("4");
    w->CboTax->setCurrentIndex(1);
    w->cmbParty->setCurrentIndex(w->cmbParty->findText("Supplier One"));
    w->cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    const rpt::ReportRecord& r = runs[0];
    // The whole text is compared, including the missing blank before the first "and", so any
    // change to how the window joins its conditions shows up here. Rate, tax type and party follow
    // the fixed part in that order.
    EXPECT_EQ(r.run.selectionFormula,
              "{Sp.DocDate} >= date(2024,04,01)and {Sp.DocDate} <= date(2024,09,10) and {SP.SPId} "
              "= {SPDet.SPId} and {SP.DocId} In [" +
                  kPurchaseTypes + "] and {SP.NewId} = " + QString::number(newId) +
                  " and {SP.OldId} = " + QString::number(oldId) +
                  " and {SPDet.STRate} = 4 and Trim({SPDet.TaxType}) = '1' and {SP.Act1Id} = " +
                  QString::number(supplier));
    EXPECT_EQ(r.run.templatePath, platform::files::inProgramFolder("RptTaxRegDtPrdPur.rpt"));
    EXPECT_EQ(w->lblRpt->text(), r.run.templatePath);
    const core::WorkingContext& c = core::ctx();
    // Each number stands for one of the report's tables and points to the database file that holds
    // it: the master database for 0, 1 and 4, the year database for 2 and 3. A reverse lookup adds
    // a fifth entry for the work database.
    EXPECT_EQ(
        r.run.dataFiles,
        (QMap<int, QString>{
            {0, c.strMstDb}, {1, c.strMstDb}, {2, c.strYrDb}, {3, c.strYrDb}, {4, c.strMstDb}}));
    // The company name is handed over with its apostrophe inside the quotes, and the rendered
    // CompName further down shows that the engine still reads it as one text. The heading is put
    // together from the tax, side, account, period and rate chosen in the window.
    EXPECT_EQ(r.run.formulas,
              (QStringList{"CompName= 'Ram's Traders'", "CompAdd1= ''", "CompAdd2= ''",
                           "CompCity= 'Pune'",
                           "RptHead='VAT Tax Register Purchase of All Account From 01-Apr-2024 To "
                           "10-Sep-2024 @ 4 %'"}));
    ASSERT_TRUE(r.error.ok()) << r.error.description.toStdString();
    ASSERT_EQ(r.rendered.rows.size(), 1);
    EXPECT_EQ(r.rendered.rows[0].value("PartyName").toString(), "Supplier One");
    EXPECT_EQ(r.rendered.formulas.value("CompName"), "Ram's Traders");
    EXPECT_TRUE(r.rendered.html.contains("VAT Tax Register Purchase of All Account"));
    Q_UNUSED(match);

    // Without products, the bills of those lines; "No tax" matches none of them.
    w->optNoPrd->setChecked(true);
    // Index 7 is "No tax". Clearing the rate and returning to "All Parties" takes those two
    // conditions out, so the tax condition is the last one in the formula.
    w->CboTax->setCurrentIndex(7);
    w->txtTax->clear();
    w->cmbParty->setCurrentIndex(0);
    w->cmdOk->click();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[1].run.templatePath, platform::files::inProgramFolder("RptTaxRegDt.rpt"));
    // An untaxed line may hold either a blank type or "0", so the condition accepts both. None of
    // the six lines has either.
    EXPECT_TRUE(runs[1].run.selectionFormula.endsWith(
        " and (Trim({SPDet.TaxType}) = '' or Trim({SPDet.TaxType}) = '0')"));
    EXPECT_TRUE(runs[1].rendered.rows.isEmpty());
    w->CboTax->setCurrentIndex(0);
    w->cmdOk->click();
    ASSERT_EQ(runs.size(), 3);
    ASSERT_TRUE(runs[2].error.ok()) << runs[2].error.description.toStdString();
    // Of the six lines, the return (type 12) and the bill of 11 September drop out. The other
    // rate, the URD line and the other party's bill stay now that nothing filters them.
    EXPECT_EQ(runs[2].rendered.rows.size(), 4) << "the four purchases of the period";
}

// Purchase lines keep their tax in TaxType and STRate; PrdExt5 holds their
// pricing methods ("22 0.00"), which no tax type matches.
TEST_F(TaxRegister, APurchaseRegisterFilteredToVatListsTheVatLinesWithTheirTypeAndRate) {
    const qint32 atFive = purchaseLine(1, "2024-05-02", supplier, 1, "1", 5);
    const qint32 atTwelve = purchaseLine(1, "2024-05-03", supplier, 2, "1", 12.5);
    purchaseLine(1, "2024-05-04", supplier, 3, "2", 5);  // CST
    const qint32 untaxed = purchaseLine(1, "2024-05-05", supplier, 4, "0", 0);
    RptTaxRegNew* w = openFromMenu();
    // Clears runs first, so record 0 belongs to this press. It reads with value(0), which gives an
    // empty record if nothing ran, because a lambda that returns a value cannot use the ASSERT
    // macros to stop.
    const auto run = [&](const QString& tax, const QString& rate) {
        w->CboTax->setCurrentIndex(w->CboTax->findText(tax));
        w->txtTax->setText(rate);
        runs.clear();
        w->cmdOk->click();
        EXPECT_EQ(runs.size(), 1);
        EXPECT_TRUE(runs.value(0).error.ok()) << runs.value(0).error.description.toStdString();
        QList<QPair<QString, double>> lines;
        for (const QVariantMap& row : runs.value(0).rendered.rows)
            lines.append({row.value("TaxType").toString(), row.value("TaxRate").toDouble()});
        return lines;
    };
    using Lines = QList<QPair<QString, double>>;
    // With the rate left empty, only the type filters: the CST line and the untaxed one go, and
    // the two VAT lines remain in date order.
    EXPECT_EQ(run("VAT", ""), (Lines{{"1", 5}, {"1", 12.5}}));
    // The CST line is also at 5 %, so this result needs both conditions to hold together.
    EXPECT_EQ(run("VAT", "5"), (Lines{{"1", 5}}));
    EXPECT_EQ(run("No tax", ""), (Lines{{"0", 0}}));
    // "All taxes" sets no type condition, but the rate still filters on its own.
    EXPECT_EQ(run("All taxes", "12.5"), (Lines{{"1", 12.5}}));
    EXPECT_EQ(run("All taxes", "").size(), 4);
    Q_UNUSED(atFive);
    Q_UNUSED(atTwelve);
    Q_UNUSED(untaxed);
}

// The register as the preview and the printer lay it out on a portrait A4
// page: an amount, a date and a word each stay on one line.
TEST_F(TaxRegister, TheRegisterKeepsAmountsDatesAndWordsWholeOnThePage) {
    // The line refers to product 1, and the register prints the product's name from the master
    // table, so the product has to exist for "Turmeric" to appear.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "INSERT INTO PrdMst (PrdId, NewId, PrdCode, PrdName) VALUES "
                         "(1, ?, 'TP1', 'Turmeric')",
                         {newId}));
    const qint32 spId = purchaseLine(1, "2024-05-02", supplier, 1, "1", 5);
    // With quantity 2 the amount becomes 2 x 1650 = 3300.00, and 165 is 5 % of it. These are wider
    // figures than the fixture's usual 100 and so a better trial of the column widths.
    ASSERT_TRUE(
        db::exec(db::cnYear, "UPDATE SPDet SET Rate = 1650, STVal = 165 WHERE SPId = ?", {spId}));
    RptTaxRegNew* w = openFromMenu();
    w->CboTax->setCurrentIndex(w->CboTax->findText("VAT"));
    w->cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    ASSERT_EQ(runs[0].rendered.rows.size(), 1);

    QTextDocument document;
    rpt::BuildDocument(runs[0].rendered.html, &document);
    // An A4 portrait page with no margins passed in. The document must be fitted to this width
    // before the loop, since the line counts come from the finished layout.
    const qreal width = rpt::PageTextWidth(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    rpt::FitToWidth(&document, document.defaultFont(), width);
    QStringList whole;
    // Stepping through the blocks also enters table cells, so headings, dates and amounts each
    // turn up as a block of their own.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        // Only a block whose whole text is one of these six is looked at. A longer text that
        // merely contains one of them is passed over.
        if (!QStringList{"3300.00", "1650.00", "2024-05-02", "Product", "Amount", "Turmeric"}
                 .contains(text))
            continue;
        EXPECT_EQ(block.layout()->lineCount(), 1) << text.toStdString();
        whole << text;
    }
    whole.removeDuplicates();  // the total repeats the amount
    // All six texts must have been met, otherwise the loop could pass without having checked
    // anything.
    EXPECT_EQ(whole.size(), 6) << whole.join(", ").toStdString();
}

TEST_F(TaxRegister, TheAccountIsTheChosenEntryOrATypedName) {
    // The bill is booked to the second "Local Purchase", so taking the first account of that name
    // would give an empty register.
    purchaseLine(1, "2024-05-02", supplier, 1, "1", 4, twin);
    RptTaxRegNew* w = openFromMenu();
    // The chosen entry's own account must be used. Looking up its text would not tell purchase2
    // from twin.
    w->CmbActPur->setCurrentIndex(3);  // the second "Local Purchase"
    w->cmdOk->click();
    EXPECT_EQ(w->lngSelActId, twin);
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(
        runs[0].run.selectionFormula.contains(" And {Sp.Act2Id} = " + QString::number(twin)));
    EXPECT_EQ(runs[0].rendered.rows.size(), 1);
    // Blanks around the name and the case of its letters do not matter: "  purchase account "
    // finds "Purchase Account", whose id is 3.
    w->CmbActPur->setEditText("  purchase account ");
    w->cmdOk->click();
    EXPECT_EQ(w->lngSelActId, 3) << "a typed name is looked up";
    // A name that matches no account gives id 0. The run still goes ahead without an account
    // condition, while the heading shows the name as typed.
    w->CmbActPur->setEditText("Nobody's Account");
    w->cmdOk->click();
    EXPECT_EQ(w->lngSelActId, 0);
    ASSERT_EQ(runs.size(), 3);
    EXPECT_FALSE(runs[2].run.selectionFormula.contains("Act2Id"));
    EXPECT_TRUE(runs[2].run.formulas.value(4).startsWith(
        "RptHead='All taxes Tax Register Purchase of Nobody's Account From"));
}

TEST_F(TaxRegister, ChecksBeforeTheRun) {
    RptTaxRegNew* w = openFromMenu();
    // The start lies one day after the end. OK must report it, put both dates back to today, which
    // is 10 September 2024 here, and start no run.
    w->DTPFrDt->setDate(QDate(2024, 6, 2));
    w->DTPToDt->setDate(QDate(2024, 6, 1));
    // The answer is given before the click because the box opens and closes inside click().
    boxes.answer(platform::vbOK);
    w->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Invalid Date Entered.\rPlease Enter New Date");
    EXPECT_EQ(boxes.last().title, "Date Input Error");
    EXPECT_EQ(w->DTPFrDt->date(), QDate(2024, 9, 10));
    EXPECT_EQ(w->DTPToDt->date(), QDate(2024, 9, 10));
    EXPECT_TRUE(runs.isEmpty());

    // Choosing file output brings up the name field. It is still empty, so OK stops with a message
    // before any run.
    w->optFile->setChecked(true);
    EXPECT_FALSE(w->TxtFilename->isHidden());
    boxes.answer(platform::vbOK);
    w->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_TRUE(runs.isEmpty());

    // The name is typed without folder or extension: "TaxReg" becomes TaxReg.Txt in the program
    // folder.
    w->TxtFilename->setText("TaxReg");
    boxes.answer(platform::vbOK);
    w->cmdOk->click();
    const QString path = platform::files::inProgramFolder("TaxReg.Txt");
    EXPECT_EQ(boxes.last().prompt, "Report Transferd in " + path + " File Successfully.");
    EXPECT_EQ(boxes.last().title, "Stock Transfer Out Report ( To File )");
    EXPECT_TRUE(QFile::exists(path));

    // This comes last because every earlier press that gets past the checks needs the template.
    // The message must name the full path of the missing file.
    ASSERT_TRUE(QFile::remove(platform::files::inProgramFolder("RptTaxRegDtPrdPur.rpt")));
    boxes.answer(platform::vbOK);
    w->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Following file not found. Please make it available.\r\r" +
                                       platform::files::inProgramFolder("RptTaxRegDtPrdPur.rpt"));
    EXPECT_EQ(boxes.last().title, "File not found");
}

TEST_F(TaxRegister, ThePrinterIsChosenFirst) {
    RptTaxRegNew* w = openFromMenu();
    w->optPrinter->setChecked(true);
    int asked = 0;
    // Returning no value means the user cancelled. The count shows that the chooser is asked once
    // per OK, and the empty runs list that nothing started.
    platform::setPrinterChooser([&]() -> std::optional<QString> {
        ++asked;
        return std::nullopt;
    });
    w->cmdOk->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(runs.isEmpty()) << "cancelled";
    // The name returned here must reach the run as its printer. Replacing the chooser also drops
    // the reference to the local counter.
    platform::setPrinterChooser([]() -> std::optional<QString> { return QString("Office"); });
    w->cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].run.destination, rpt::Destination::Printer);
    EXPECT_EQ(runs[0].run.printerName, "Office");
}

TEST_F(TaxRegister, TheReverseLookupAsksThenFillsTempTaxForTheRegister) {
    ASSERT_TRUE(db::exec(db::cnMst,
                         "INSERT INTO PrdMst (PrdId, NewId, PrdName, PrdGrpId) VALUES "
                         "(1, ?, 'Tea', NULL), (2, ?, 'Soap', NULL)",
                         {newId, newId}));
    // Only product 1 has a tax definition, type 1 at 5 %. Product 2 has none, to show what the
    // lookup writes in that case.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "INSERT INTO PrtyWRate (NewId, PrdId, DefType, RateType, "
                         "RateDate, TaxType, TaxRate) VALUES (?, 1, '1', '1', "
                         "'2024-04-01', 1, 5)",
                         {newId}));
    // Both lines carry a blank type and a zero rate, so any tax shown later can only come from the
    // lookup.
    purchaseLine(1, "2024-05-02", supplier, 1, "", 0);
    purchaseLine(3, "2024-05-03", supplier, 2, "", 0);  // a stock transfer
    RptTaxRegNew* w = openFromMenu();
    w->chkRev->setChecked(true);
    boxes.answer(platform::vbYes);
    w->cmdOk->click();
    EXPECT_EQ(boxes.last().title, "It may take some time");
    // The second button, No, is the default, so pressing Enter by habit does not start the long
    // calculation.
    EXPECT_EQ(boxes.last().style,
              platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
    // The count of 2 includes the product of the stock transfer: products are gathered from the
    // period's documents of any type used here, and the selection formula narrows them to
    // purchases only afterwards.
    EXPECT_EQ(boxes.last().prompt,
              "You have asked to calculate in reverse fashion. \r\rThis is used when you had not "
              "given tax type and tax rate in bills, and, you want software to calculate tax as "
              "per definition in product master.\rNow it will start searching tax definition for "
              "2 products, and time taken will depend of the speed of computer.\rDo you want to "
              "continue?");
    EXPECT_EQ(w->pic->text(), "2");
    EXPECT_EQ(w->pg->value(), 2);
    // The id marks the rows of this window's latest run in TempTax. The report is tied to it
    // through the last condition of its formula.
    const qint32 first = w->lngTempId;
    EXPECT_GT(first, 0);
    EXPECT_EQ(tempTaxRows("TempId = " + QString::number(first)), 2);
    EXPECT_EQ(tempTaxRows("PrdId = 1 AND TaxType = 1 AND TaxRate = 5"), 1);
    // A product without a definition still gets a row, with type 0 and rate 0.
    EXPECT_EQ(tempTaxRows("PrdId = 2 AND TaxType = 0 AND TaxRate = 0"), 1);
    ASSERT_EQ(runs.size(), 1);
    const rpt::ReportRecord& r = runs[0];
    EXPECT_EQ(r.run.templatePath, platform::files::inProgramFolder("RptTaxRegDtPrdRGrp.rpt"));
    // TempTax lies in the work database, so the reverse run hands the engine one more data file,
    // under number 5.
    EXPECT_EQ(r.run.dataFiles.value(5), core::ctx().strWorkDb);
    EXPECT_TRUE(
        r.run.selectionFormula.endsWith(" and {TempTax.TempId} = " + QString::number(first)));
    ASSERT_TRUE(r.error.ok()) << r.error.description.toStdString();
    EXPECT_EQ(r.rendered.rows.size(), 1) << "the purchase; the transfer is no purchase type";
    // The line itself has rate 0, so the 5 shows that the register took the rate from TempTax.
    EXPECT_EQ(r.rendered.rows[0].value("TaxRate").toDouble(), 5);

    // A second run replaces the first; No runs nothing and writes nothing.
    boxes.answer(platform::vbYes);
    w->cmdOk->click();
    // The total without a TempId stays at 2 and not 4, and the next check finds both rows under
    // the current id, so the first run's rows are gone.
    EXPECT_EQ(tempTaxRows(), 2);
    EXPECT_EQ(tempTaxRows("TempId = " + QString::number(w->lngTempId)), 2);
    boxes.answer(platform::vbNo);
    w->cmdOk->click();
    EXPECT_EQ(runs.size(), 2);
    EXPECT_EQ(tempTaxRows(), 2);

    // A period without documents asks nothing.
    w->DTPFrDt->setDate(QDate(2024, 8, 1));
    w->cmdOk->click();
    EXPECT_EQ(runs.size(), 3);
    EXPECT_EQ(tempTaxRows(), 0);

    // Fills the table once more, so that closing the window has rows to delete.
    w->DTPFrDt->setDate(QDate(2024, 4, 1));
    boxes.answer(platform::vbYes);
    w->cmdOk->click();
    EXPECT_EQ(tempTaxRows(), 2);
    w->close();
    EXPECT_EQ(tempTaxRows(), 0) << "closing deletes the window's run";
}

TEST_F(TaxRegister, TheReverseLookupStepsItsBarPerProduct) {
    for (int prdId = 1; prdId <= 12; ++prdId) {
        ASSERT_TRUE(db::exec(db::cnMst,
                             "INSERT INTO PrdMst (PrdId, NewId, PrdName) VALUES (?, ?, ?)",
                             {prdId, newId, QStringLiteral("Item %1").arg(prdId)}));
        purchaseLine(1, "2024-05-02", supplier, prdId, "", 0);
    }
    RptTaxRegNew* w = openFromMenu();
    w->chkRev->setChecked(true);
    // The watcher is attached before the click, since the bar's steps all happen inside it.
    testing_support::BarSteps steps(w->pg);
    boxes.answer(platform::vbYes);
    w->cmdOk->click();
    EXPECT_EQ(w->pic->text(), "12");
    // One step for each of the 12 products at least. Jumping straight to the end would give far
    // fewer distinct values.
    EXPECT_GE(steps.distinct(), 12u);
    EXPECT_EQ(tempTaxRows("TempId = " + QString::number(w->lngTempId)), 12);
}

// Adds nothing to the fixture; it gives the next test a suite name of its own.
class TaxRegisterBars : public TaxRegister {};

// The period's products are found a span of days at a time: the bar has
// moved through the period before the question, and through the products
// after it.
TEST_F(TaxRegisterBars, TheReverseLookupMovesTheBarWhileItFindsThePeriodsProducts) {
    for (int prdId = 1; prdId <= 3; ++prdId) {
        ASSERT_TRUE(db::exec(db::cnMst,
                             "INSERT INTO PrdMst (PrdId, NewId, PrdName) VALUES (?, ?, ?)",
                             {prdId, newId, QStringLiteral("Item %1").arg(prdId)}));
        // The month is 4 + 2 x prdId, padded to two digits, so the bills fall on 2 June, 2 August
        // and 2 October and the products lie in different parts of the period.
        purchaseLine(1, QStringLiteral("2024-%1-02").arg(4 + prdId * 2, 2, 10, QLatin1Char('0')),
                     supplier, prdId, "", 0);
    }
    RptTaxRegNew* w = openFromMenu();
    w->DTPFrDt->setDate(QDate(2024, 4, 1));
    // The offered end date of 10 September would leave out the October bill, so the period is
    // widened to the full year.
    w->DTPToDt->setDate(QDate(2025, 3, 31));
    w->chkRev->setChecked(true);
    testing_support::BarSteps steps(w->pg);
    std::size_t beforeQuestion = 0;
    // The callback runs while the question is open and so counts only the steps made while finding
    // products.
    boxes.whileNextBoxIsOpen([&] { beforeQuestion = steps.distinct(); }).answer(platform::vbYes);
    w->cmdOk->click();
    // There are just three products, so ten or more values before the question can only come from
    // moving through the days.
    EXPECT_GE(beforeQuestion, 10u);
    EXPECT_EQ(w->pic->text(), "3");
    EXPECT_EQ(w->pg->value(), w->pg->maximum());
    EXPECT_EQ(tempTaxRows("TempId = " + QString::number(w->lngTempId)), 3);
}

TEST_F(TaxRegister, TheSalesSideAndEveryTemplateRun) {
    // One bill each of types 2 and 5, both booked to account 2. Every case below expects one row,
    // so each option must separate the two.
    purchaseLine(2, "2024-05-02", supplier, 1, "1", 4, 2);
    purchaseLine(5, "2024-05-03", supplier, 1, "1", 4, 2);
    // Puts type and rate on the bill headers as well, next to those on the lines.
    ASSERT_TRUE(db::exec(db::cnYear, "UPDATE SP SET STaxType = '1', STaxRate = 4"));
    // The window lives on the stack, so it must not delete itself on closing. It is built without
    // the menu, and SalOrPur puts it on the sales side.
    RptTaxRegNew w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.SalOrPur(1, 2);
    EXPECT_EQ(w.intSalPur, 1);
    EXPECT_FALSE(w.CmbActSal->isHidden());
    EXPECT_TRUE(w.CmbActPur->isHidden());
    EXPECT_TRUE(w.Frame2->isHidden());
    EXPECT_FALSE(w.optCashMem->isHidden());
    // One choice of report kind, bill option, product detail and tax picking, with the template
    // and row count it must lead to.
    struct Case {
        int kind;
        QRadioButton* option;
        bool withProducts;
        int taxPick;
        const char* templateName;
        int rows;
    };
    // Kind 3 leads to RptTaxReg.rpt for both options tried. For kind 1 the template depends on the
    // products choice, and with products a tax picking of 3 changes it to RptTaxRevRetl.rpt.
    const Case cases[] = {
        {3, w.optSal, false, 0, "RptTaxReg.rpt", 1},
        {3, w.optCashMem, false, 0, "RptTaxReg.rpt", 1},
        {1, w.optSalNCM, true, 0, "RptTaxRegDtPrd.rpt", 1},
        {1, w.optSal, true, 3, "RptTaxRevRetl.rpt", 1},
        {1, w.optSal, false, 0, "RptTaxRegDt.rpt", 1},
    };
    for (const Case& c : cases) {
        runs.clear();
        // The menu would normally set this kind. It is set in the context before OK, which is when
        // the template is chosen.
        core::ctx().intTaxRegKind = c.kind;
        c.option->setChecked(true);
        (c.withProducts ? w.optPrd : w.optNoPrd)->setChecked(true);
        // Assigned for every case, so the 3 of one case does not carry over into the next.
        w.intTaxPick = c.taxPick;
        w.cmdOk->click();
        ASSERT_EQ(runs.size(), 1) << c.templateName;
        const rpt::ReportRecord& r = runs[0];
        EXPECT_EQ(r.run.templatePath, platform::files::inProgramFolder(c.templateName));
        ASSERT_TRUE(r.error.ok()) << c.templateName << ": " << r.error.description.toStdString();
        EXPECT_EQ(r.rendered.rows.size(), c.rows) << c.templateName;
        // The cash-memo options hand no heading.
        const bool cashMemo = c.option == w.optCashMem || c.option == w.optSalNCM;
        EXPECT_EQ(r.run.formulas.size(), cashMemo ? 4 : 5) << c.templateName;
    }
}

// A company whose rates include the tax: the digit 3 at position 25 of its
// option string.
class TaxRegisterRatesWithTax : public TaxRegister {
  protected:
    // The 24 ones fill positions 1 to 24, which puts the 3 at position 25 when counting from one.
    QVariant newRes1() const override { return QString(24, '1') + "3"; }
};

TEST_F(TaxRegisterRatesWithTax, ReadsTheTaxPickingAtLoad) {
    // Constructing the window is enough: neither the menu nor SalOrPur is needed for the picking
    // to be read.
    RptTaxRegNew w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(w.intTaxPick, 3);
}

}  // namespace
}  // namespace vat_tests
