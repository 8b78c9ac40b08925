// Printing from the two point-of-sale screens: the text formats each takes,
// the report templates with the credit template, returned goods, copies and
// tax rows, the own 80-column bill, the extra copies after Print, and Save,
// Print, Next with its refusals.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "printing/format_catalogue.h"
#include "printing/ui/frmPrntNewSet.h"
#include "sales/counter/frmPayMode.h"
#include "sales/print_fixture.h"
#include "sales/text_bill.h"
#include "sales/variants/common_window/FrmSalCW.h"
#include "sales/variants/common_window/register_screens.h"
#include "sales/variants/pos/FrmVXPOS.h"
#include "sales/variants/pos/register_screens.h"
#include "support/year_fixture.h"

namespace {

namespace db = platform::db;
using counter_testing::CounterPrintTest;
using printing::ui::frmPrntNewSet;
using sales::counter::frmPayMode;
using sales::variants::PosGridColumn;
using sales::variants::PosScreen;

const char* const kPos = "FrmVXPOS";
const char* const kCommonWindow = "FrmSalCW";

class PosPrint : public CounterPrintTest {
  protected:
    void SetUp() override {
        CounterPrintTest::SetUp();
        sales::variants::RegisterPosScreens();
        sales::variants::RegisterCommonWindowScreens();
        addAccountsAndProducts();
    }
    void TearDown() override {
        windows.clear();
        frmPrntNewSet::setResponder({});
        frmPayMode::setResponder({});
        printing::SetPrinterListSource({});
        CounterPrintTest::TearDown();
    }

    PosScreen& screen(const char* name, int intDecide = 1) {
        windows.emplace_back(core::FindScreen(name)->factory({intDecide, QString(), {}}));
        windows.back()->show();
        return static_cast<PosScreen&>(*windows.back());
    }
    // A saved cash bill of soap twice and a comb, shown.
    PosScreen& showBill(const char* name) {
        spId = addBill(135, "A", 7, QDate(2024, 6, 15), 100);
        addLine(spId, 1, 501, 2, 25);
        addLine(spId, 2, 501, 1, 25);
        addLine(spId, 3, 502, 1, 25);
        PosScreen& w = screen(name);
        w.ShowBill(spId);
        return w;
    }
    // A new bill's line: soap, quantity 2, unit "Nos" at the rate.
    static void putSoap(PosScreen& w, int row, const QString& name, const QString& rate) {
        w.Fg->setRows(row + 2);
        const auto put = [&](int lineCol, const QString& text) {
            w.Fg->setTextMatrix(row, PosGridColumn(w.window(), lineCol), text);
        };
        put(sales::colPrdId, "501");
        put(sales::colPrdName, name);
        put(sales::colQty, "2");
        put(sales::colUnit, "Nos");
        put(sales::colRate, rate);
        put(sales::colMRP, rate);
        put(sales::colAmount, QString::number(2 * rate.toDouble(), 'f', 2));
        w.LineChanged();
    }
    // The company made again with these options, its accounts and products.
    void reopen(const QString& newRes1) {
        openCompany(newRes1, QString());
        addAccountsAndProducts();
    }
    void addAccountsAndProducts() {
        testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
        addProduct(501, "Soap");
        addProduct(502, "Comb");
    }
    void setTextFormat(const QString& number) {
        db::exec(db::cnSet, "DELETE FROM PrnFrmt");
        setPrnFrmt(135, 2, number);
    }
    int bills() { return count(db::cnYear, "SP"); }

    qint32 spId = 0;
    std::vector<std::unique_ptr<QWidget>> windows;
};

// The stand-in of a customer layout: says it ran and with what.
struct LayoutCalls {
    QStringList calls;
    printing::TextLayout as(const QString& name) {
        return [this, name](const printing::LayoutCall& call) {
            calls << name + "/" + QString::number(call.request->tendered) + "/" +
                         QString::number(call.request->change);
            return db::Result{};
        };
    }
};

TEST_F(PosPrint, EachWindowTakesItsTextFormats) {
    LayoutCalls layouts;
    const printing::ScopedTextLayout taxInvoice("PrintBillSumbTaxInv",
                                                layouts.as("PrintBillSumbTaxInv"));
    const printing::ScopedTextLayout cashBill("PrintBillSumbra", layouts.as("PrintBillSumbra"));
    const QString notValid = "Either selected printing format is not valid OR format not selected.";
    const QString notHere = "Printing format is not allowd here.";
    const struct {
        const char* window;
        const char* number;
        bool taxInvoice;
        const char* layout;  // empty: refused with the prompt
        QString prompt;
        QString title;
    } cases[] = {
        {kPos, "2", false, "", notHere, "Validation message"},
        {kCommonWindow, "3", false, "", notHere, "Validation message"},
        {kPos, "", false, "", notValid, platform::applicationTitle()},
        {kPos, " 4", false, "", notValid, platform::applicationTitle()},
        {kPos, "04", false, "", notValid, platform::applicationTitle()},
        {kPos, "99", false, "", notValid, platform::applicationTitle()},
        {kPos, "44", true, "PrintBillSumbTaxInv", {}, {}},
        {kPos, "44", false, "PrintBillSumbra", {}, {}},
        {kPos, "45", false, "PrintBillSumbTaxInv", {}, {}},
        {kPos, "53", false, "PrintBillSumbTaxInv", {}, {}},
        {kCommonWindow, "53", false, "", notValid, platform::applicationTitle()},
        {kCommonWindow, "45", true, "PrintBillSumbTaxInv", {}, {}},
    };
    PosScreen& pos = showBill(kPos);
    PosScreen& cw = showBill(kCommonWindow);
    for (PosScreen* w : {&pos, &cw}) {
        w->txtTenderAmt->setText("500");
        w->txtChange->setText("400");
    }
    for (const auto& c : cases) {
        PosScreen& w = QLatin1String(c.window) == QLatin1String(kPos) ? pos : cw;
        setTextFormat(c.number);
        w.chkTaxInvoice->setChecked(c.taxInvoice);
        layouts.calls.clear();
        boxes.clear();
        if (!*c.layout) boxes.answer(platform::vbOK);
        w.CmdPrint->click();
        if (*c.layout) {
            EXPECT_EQ(layouts.calls, QStringList{QString(c.layout) + "/500/400"})
                << c.window << " " << c.number;
            continue;
        }
        EXPECT_TRUE(layouts.calls.isEmpty()) << c.window << " " << c.number;
        ASSERT_EQ(boxes.boxes().size(), 1) << c.window << " " << c.number;
        EXPECT_EQ(boxes.last().prompt, c.prompt) << c.window << " " << c.number;
        EXPECT_EQ(boxes.last().title, c.title) << c.window << " " << c.number;
    }
    EXPECT_TRUE(handOvers.isEmpty());
}

// Asked and closed, Print prints nothing; Save, Print, Next never asks and
// runs the company's template.
TEST_F(PosPrint, AskingTheOptionsOnlyOnPrint) {
    reopen(options({{35, '3'}}));
    setPrnFrmt(135, 1, "RptSalRetl.rpt");
    PosScreen& shown = showBill(kPos);
    int asked = 0;
    frmPrntNewSet::setResponder([&asked](frmPrntNewSet& dialog) {
        ++asked;
        dialog.cmdclose->click();
    });
    shown.CmdPrint->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_TRUE(handOvers.isEmpty());

    PosScreen& w = screen(kPos);
    putSoap(w, 1, "Soap", "25");
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    w.CmdsavePrint->click();
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].run.templatePath, folder.file("RptSalRetl.rpt"));
    EXPECT_EQ(reports[0].run.selectionFormula,
              "{Sp.SPId} = " + scalar(db::cnYear, "SELECT max(SPId) FROM SP").toString() +
                  " and {SP.SPId} = {SPDet.SPId}");
    EXPECT_TRUE(reports[0].error.ok()) << reports[0].error.description.toStdString();
    EXPECT_EQ(bills(), 2);
    EXPECT_TRUE(w.blnNew);
    EXPECT_EQ(w.Fg->TextMatrix(1, PosGridColumn(w.window(), sales::colPrdId)), "");
}

// The POS screen prints a bill paid on credit or by cheque through the
// credit template whatever is named, with the company's copies; the common
// window prints the template named, one copy, and one tax row a product.
TEST_F(PosPrint, TemplatesOfEachWindow) {
    reopen(options({{35, '1'}, {48, '3'}}));
    addTaxRate(501, QDate(2024, 4, 1), 1, 12);
    setPrnFrmt(135, 1, "RptSalRetl.rpt");
    const struct {
        const char* window;
        const char* printed;
        int copies;
    } cases[] = {{kPos, "rptSalRetlCr.rpt", 3}, {kCommonWindow, "RptSalRetl.rpt", 0}};
    for (const auto& c : cases) {
        PosScreen& w = showBill(c.window);
        db::exec(db::cnYear, "UPDATE SP SET PayCash = 60, PayCredit = 40 WHERE SPId = ?", {spId});
        reports.clear();
        w.CmdPrint->click();
        ASSERT_EQ(reports.size(), 1) << c.window;
        const platform::reports::ReportRun& run = reports[0].run;
        EXPECT_EQ(run.templatePath, folder.file(c.printed)) << c.window;
        EXPECT_EQ(run.destination, platform::reports::Destination::Printer) << c.window;
        EXPECT_EQ(run.copies, c.copies) << c.window;
        EXPECT_TRUE(reports[0].error.ok()) << reports[0].error.description.toStdString();
        EXPECT_EQ(scalar(db::cnWork, "SELECT group_concat(PrdId || '/' || TaxRate) FROM TempTax")
                      .toString(),
                  "501/12.0")
            << c.window;
    }

    // The dialog's template gives way to the credit template too.
    reopen(options({{35, '3'}}));
    PosScreen& w = showBill(kPos);
    db::exec(db::cnYear, "UPDATE SP SET PayCheque = 40 WHERE SPId = ?", {spId});
    frmPrntNewSet::setResponder([](frmPrntNewSet& dialog) {
        dialog.frmParent->intPubPrnMod = 2;
        dialog.frmParent->strPubFrmtId = "RptNoSuch.rpt";
        dialog.accept();
    });
    reports.clear();
    w.CmdPrint->click();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].run.templatePath, folder.file("rptSalRetlCr.rpt"));
}

TEST_F(PosPrint, AMissingTemplateIsNamed) {
    reopen(options({{35, '2'}}));
    setPrnFrmt(135, 1, "RptNoSuch.rpt");
    PosScreen& w = showBill(kCommonWindow);
    boxes.answer(platform::vbOK);
    w.CmdPrint->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt,
              "Following file not found. Make sure that follwoing file exists.\n\n" +
                  folder.file("RptNoSuch.rpt"));
    EXPECT_EQ(boxes.last().title, "File not found");
}

// The template of returned goods shows the return on the screen when
// printed by Print; Save, Print, Next clears it first.
TEST_F(PosPrint, ReturnedGoodsTemplateShowsTheReturnOnPrintOnly) {
    reopen(options({{35, '1'}}));
    setPrnFrmt(135, 1, "RptSalRetl5.rpt");
    auto& shown = static_cast<sales::variants::FrmVXPOS&>(showBill(kPos));
    shown.labReturn->setText("25.00");
    shown.CmdPrint->click();
    ASSERT_EQ(reports.size(), 1);
    ASSERT_GE(reports[0].run.formulas.size(), 12);
    EXPECT_EQ(reports[0].run.formulas[11], "SalesReturn = '25.00'");

    // A delivery challan: saved without a posting that the return would
    // have to balance.
    setPrnFrmt(10, 1, "RptSalRetl5.rpt");
    auto& w = static_cast<sales::variants::FrmVXPOS&>(screen(kPos, 8));
    putSoap(w, 1, "Soap", "50");
    w.labReturn->setText("25.00");
    w.CmdsavePrint->click();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[1].run.formulas[11], "SalesReturn = '0'");
    EXPECT_EQ(w.labReturn->text(), "0.00");  // the next bill's
}

// Copies 2 and on of a text print follow Print on the POS screen only, to
// the location's printer or "LPT1".
TEST_F(PosPrint, ExtraCopiesAfterPrint) {
    const struct {
        const char* window;
        char copies;
        const char* printer;  // of the location; empty for none
        QStringList sentTo;
    } cases[] = {
        {kPos, '1', "", {"LPT1"}},
        {kPos, '3', "", {"LPT1", "LPT1", "LPT1"}},
        {kPos, '3', "Counter", {"LPT1", "Counter", "Counter"}},
        {kCommonWindow, '3', "", {"LPT1"}},
    };
    for (const auto& c : cases) {
        windows.clear();
        reopen(options({{48, c.copies}}));
        setMargins(135, 0, 0);
        setTextFormat("4");
        printing::SetPrinterListSource([] { return QStringList{"Counter"}; });
        if (*c.printer)
            db::exec(db::cnSet,
                     "INSERT INTO PrintSet (PrintSetId, NewId, PrintName) VALUES (1, ?, ?)",
                     {newId, c.printer});
        PosScreen& w = showBill(c.window);
        handOvers.clear();
        w.CmdPrint->click();
        QStringList sentTo;
        for (const auto& handOver : handOvers) {
            sentTo << handOver.printerName;
            EXPECT_EQ(handOver.filePath, folder.file("SalesBill99.txt"));
        }
        EXPECT_EQ(sentTo, c.sentTo) << c.window << " " << c.copies << " " << c.printer;
    }
}

// Format "4" after Save, Print, Next: the lines as the grid shows them, the
// party without its list marker on the POS screen, as shown on the common
// window; without margin settings nothing is written.
TEST_F(PosPrint, TheOwnBillPrintsTheScreen) {
    setTextFormat("4");
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    PosScreen& none = screen(kPos);
    putSoap(none, 1, "Soap", "25");
    boxes.answer(platform::vbOK);
    none.CmdsavePrint->click();
    EXPECT_EQ(boxes.last().prompt,
              "Please define settings of bill printing.\nThey are set in Utilities > Print Bill "
              "Setting.");
    EXPECT_EQ(boxes.last().title, "Validation message.");
    EXPECT_FALSE(QFileInfo::exists(folder.file("SalesBill99.txt")));
    EXPECT_EQ(bills(), 1);  // saved all the same

    setMargins(135, 0, 0);
    const struct {
        const char* window;
        QString party;
    } cases[] = {{kPos, "WALK IN"}, {kCommonWindow, "Ravi Kumar Shah"}};
    for (const auto& c : cases) {
        PosScreen& w = screen(c.window);
        putSoap(w, 1, QString(38, 'S'), "12.5");
        if (QLatin1String(c.window) == QLatin1String(kCommonWindow))
            w.CmbParty->setEditText("Ravi Kumar Shah");
        w.CmdsavePrint->click();
        const QStringList out = readProgramFile("SalesBill99.txt");
        ASSERT_GE(out.size(), 8) << c.window;
        EXPECT_EQ(out[2], "{18}  " + QString("WI").leftJustified(10) + c.party.leftJustified(31) +
                              "15/06/2024")
            << c.window;
        EXPECT_EQ(out[6], "{15}" + QString("1").leftJustified(8) + QString(37, 'S') +
                              QString("2").rightJustified(10) + QString(5, ' ') +
                              QString("Nos").leftJustified(6) +
                              QString("12.50").rightJustified(13) +
                              QString("25.00").rightJustified(16))
            << c.window;
        EXPECT_EQ(out[7], "{15}" + QString(8, ' ') + QString("S").leftJustified(37)) << c.window;
    }
}

TEST_F(PosPrint, SavePrintNextRefusesAShownBillAndAnUnpaidOne) {
    setPrnFrmt(135, 2, "4");
    setMargins(135, 0, 0);
    for (const char* name : {kPos, kCommonWindow}) {
        PosScreen& shown = showBill(name);
        const int before = bills();
        boxes.clear();
        boxes.answer(platform::vbOK);
        shown.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
        QTest::keyClick(&shown, Qt::Key_F12);
        ASSERT_EQ(boxes.boxes().size(), 1) << name;
        EXPECT_EQ(boxes.last().prompt,
                  "Presently this bill is in display mode. To 'Save and print' you have to first "
                  "press button 'Edit'.");
        EXPECT_EQ(boxes.last().title, "Help message");

        PosScreen& w = screen(name);
        putSoap(w, 1, "Soap", "25");
        frmPayMode::setResponder([](frmPayMode& d) { d.cmdCancel->click(); });
        boxes.answer(platform::vbOK);
        w.CmdsavePrint->click();
        EXPECT_EQ(boxes.last().prompt, "You have not entered Mode of Payment!") << name;
        EXPECT_EQ(bills(), before) << name;
        EXPECT_TRUE(handOvers.isEmpty()) << name;
        EXPECT_EQ(w.Fg->TextMatrix(1, PosGridColumn(w.window(), sales::colPrdId)), "501");
    }
}

}  // namespace

namespace {

// An item whose name runs over three more lines, starting on the page's
// sixteenth line, stays whole on that page; the next item opens page two.
TEST_F(PosPrint, AnItemCarryingThePageOverSixteenLinesStaysWhole) {
    setMargins(135, 0, 0);
    sales::TextBill bill;
    bill.docId = 135;
    for (int i = 1; i <= 17; ++i)
        bill.lines.append({QString::number(i), i == 16 ? QString(120, 'L') : QString("Item"), "1",
                           "Nos", 10, 10});
    ASSERT_TRUE(sales::PrintBill99(bill));
    const QStringList out = readProgramFile("SalesBill99.txt");
    // Six head lines, fifteen items, the long one in four lines, three
    // blank lines and a foot of five: page two's head follows.
    ASSERT_GT(out.size(), 40);
    EXPECT_TRUE(out[21].startsWith("{15}16      " + QString(37, 'L'))) << out[21].toStdString();
    EXPECT_EQ(out[24], "{15}" + QString(8, ' ') + QString(9, 'L').leftJustified(37));
    for (int i = 25; i < 33; ++i) EXPECT_TRUE(out[i].trimmed().isEmpty()) << i;
    EXPECT_TRUE(out[33].contains("Cash / ")) << out[33].toStdString();
    EXPECT_TRUE(out[39].startsWith("{15}17      Item")) << out[39].toStdString();
}

}  // namespace
