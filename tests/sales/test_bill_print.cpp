// Printing from the counter window: the format dispatch of Print, Print
// Previous Bill and the print after Save, Print, Next, with the options
// dialog, extra copies and the log row.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/context.h"
#include "login/SubMainOrvane24.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "print_fixture.h"
#include "printing/format_catalogue.h"
#include "printing/print_lookups.h"
#include "printing/ui/frmPrntNewSet.h"
#include "sales/counter/frmPayMode.h"
#include "support/typing.h"
#include "support/year_fixture.h"

namespace {

namespace db = platform::db;
using counter_testing::CounterPrintTest;
using printing::ui::frmPrntNewSet;
using sales::counter::frmPayMode;
using sales::counter::FrmSalCounterTP;

// Shows or enters a bill in the counter window, starts a print by button, key or printSavedBill,
// and checks where the output went. Text layouts arrive in handOvers as file paths, report
// templates in reports, refusals in boxes, and the Printed rows of the log are counted in cnChg.
// The company options and the PrnFrmt row of the document decide which way a print takes, so a
// test sets them before it starts one. Dialogs that would wait for a user are answered by
// responders, which outlive the test unless they are cleared.
class BillPrint : public CounterPrintTest {
  protected:
    // Without this the responders would answer the dialogs of later tests. The one of frmPayMode
    // is not cleared here, so the tests that set it do so themselves.
    void TearDown() override {
        frmPrntNewSet::setResponder({});
        account_masters::FrmBilAdjDoc::setResponder({});
        CounterPrintTest::TearDown();
    }
    // A party account whose new bills the bill-wise dialog leaves on account.
    qint32 partyOnAccount() {
        account_masters::FrmBilAdjDoc::setResponder([](account_masters::FrmBilAdjDoc& dialog) {
            dialog.ChZero->setChecked(true);
            dialog.CmdSaveClose->click();
        });
        return companies.addAccount(newId, "Credit Party", 4);
    }
    // A saved cash bill of two lines, shown in a new window.
    FrmSalCounterTP& showBill(int intDecide = 1, qint16 docId = 135) {
        // Two lines of 2 at 25 make the 100 of the header. Product 501 is added on each call, so a
        // test that calls this twice has to delete it in between.
        addProduct(501, "Soap");
        spId = addBill(docId, "A", 7, QDate(2024, 6, 15), 100);
        addLine(spId, 1, 501, 2, 25);
        addLine(spId, 2, 501, 2, 25);
        FrmSalCounterTP& w = open(intDecide);
        w.DispDoc(spId);
        return w;
    }
    // The options dialog answers text mode in a format with copies.
    void answerOptions(qint16 mode, const QString& format, qint16 copies, qint16 copyType = 0) {
        // The answers are written to the fields of the parent window, not to the dialog's own
        // boxes. Mode 0 closes the dialog with reject(), and copyType 0 leaves that field as it
        // was.
        frmPrntNewSet::setResponder([=](frmPrntNewSet& dialog) {
            dialog.frmParent->intPubPrnMod = mode;
            dialog.frmParent->strPubFrmtId = format;
            dialog.frmParent->intPubNoCopies = copies;
            if (copyType) dialog.frmParent->intPubCopyType = copyType;
            mode ? dialog.accept() : dialog.reject();
        });
    }
    int logRows(const QString& action) {
        return count(db::cnChg, "ActivityLog", "Action = ?", {action});
    }
    qint32 spId = 0;
};

TEST_F(BillPrint, FormatsTheWindowRefusesSayWhyAndStillLogTheRightOnes) {
    const struct {
        const char* format;
        const char* message;
        int logged;
    } cases[] = {
        {"2", "Printing format is not allowd here.", 1},
        {"3", "Printing format is not allowd here.", 1},
        {"99",
         "Either selected printing format is not valid OR format not selected.\nThe format of each "
         "bill is chosen in Utilities > Document Print Format Setting - Windows.",
         1},
        {"",
         "Either selected printing format is not valid OR format not selected.\nThe format of each "
         "bill is chosen in Utilities > Document Print Format Setting - Windows.",
         1},
    };
    // One window serves all the cases, so the format has to be looked up again on each click.
    FrmSalCounterTP& w = showBill();
    for (const auto& c : cases) {
        db::exec(db::cnSet, "DELETE FROM PrnFrmt");
        db::exec(db::cnChg, "DELETE FROM ActivityLog");
        // The empty string stands for no PrnFrmt row at all, which gives the same message as the
        // unknown format 99.
        if (*c.format) setPrnFrmt(135, 2, c.format);
        boxes.answer(platform::vbOK);
        w.CmdPrint->click();
        EXPECT_EQ(boxes.last().prompt, c.message) << c.format;
        EXPECT_EQ(logRows("Printed"), c.logged) << c.format;
    }
    // The log is emptied in each round, so this is the row of the last case: bill A 7 with its
    // amount of 100.
    EXPECT_EQ(
        scalar(db::cnChg, "SELECT DocPref || DocNo || '/' || AmtNew FROM ActivityLog").toString(),
        "A7/100.0");
    EXPECT_TRUE(handOvers.isEmpty());
}

TEST_F(BillPrint, TaxInvoiceOfFormat65PrintsTheTaxTemplate) {
    openCompany(options({{47, '1'}}), QString());
    FrmSalCounterTP& w = showBill();
    setPrnFrmt(135, 2, "65");
    w.chkTaxInvoice->setChecked(true);
    w.CmdPrint->click();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].run.templatePath.endsWith("/RptSalRetlWTax.rpt"))
        << reports[0].run.templatePath.toStdString();
    EXPECT_TRUE(reports[0].error.ok()) << reports[0].error.description.toStdString();
    EXPECT_EQ(logRows("Printed"), 1);
}

TEST_F(BillPrint, CopiesAskedInTheDialogSendTheLayoutsFileAgainOnPrintOnly) {
    openCompany(options({{35, '3'}}), QString());
    // Takes the place of the real layout while it is in scope. It writes a short file and hands it
    // over once, so a second hand-over must come from the window.
    printing::ScopedTextLayout layout("PrintBill6X6", [](const printing::LayoutCall&) {
        QFile file(printing::PrintFilePath("Bill6X6.txt"));
        file.open(QIODevice::WriteOnly);
        file.write("bill\r\n");
        file.close();
        printing::CopyToCompanyPrinter(file.fileName());
        return db::Result{};
    });
    FrmSalCounterTP& w = showBill();
    answerOptions(1, "5", 2);
    w.CmdPrint->click();
    // Two copies were asked for: one is sent by the layout, one by the window. The log counts the
    // print and not the copies, so it gains one row.
    ASSERT_EQ(handOvers.size(), 2);
    EXPECT_TRUE(handOvers[1].filePath.endsWith("/Bill6X6.txt"));
    EXPECT_EQ(logRows("Printed"), 1);

    handOvers.clear();
    w.printSavedBill(spId);
    // The dialog again answers 2 copies, but the print after a save sends the file once.
    EXPECT_EQ(handOvers.size(), 1);
    EXPECT_EQ(logRows("Printed"), 2);
    EXPECT_TRUE(w.blnNew);  // cleared for the next bill
}

TEST_F(BillPrint, ClosingTheOptionsDialogPrintsNothingAndLogsNothing) {
    openCompany(options({{35, '3'}}), QString());
    // Format 99 brings a box and a log row when it is printed, as the first test shows. A print
    // that went on after the dialog was closed would therefore be noticed below.
    setPrnFrmt(135, 2, "99");
    FrmSalCounterTP& w = showBill();
    answerOptions(0, "0", 0);
    w.CmdPrint->click();
    w.printSavedBill(spId);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(logRows("Printed"), 0);
    EXPECT_EQ(w.lngTrnId, spId);  // the saved bill stays on the window
}

// F12 on a saved bill shown and not under Edit prints it as it stands and
// saves nothing.
TEST_F(BillPrint, F12OnAShownBillPrintsItAsItStands) {
    openCompany(options({{47, '1'}}), QString());
    FrmSalCounterTP& w = showBill();
    setPrnFrmt(135, 2, "65");
    w.chkTaxInvoice->setChecked(true);
    QTest::keyClick(w.Fg, Qt::Key_F12);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].run.templatePath.section('/', -1), "RptSalRetlWTax.rpt");
    EXPECT_EQ(logRows("Printed"), 1);
    // Still one row: F12 did not save the shown bill a second time.
    EXPECT_EQ(count(db::cnYear, "SP"), 1);
    EXPECT_EQ(w.lngTrnId, spId);
}

TEST_F(BillPrint, SaveAndPrintLooksTheFormatUpForReturnsAndChallansToo) {
    for (const auto& [decide, docId] : {std::pair{2, 142}, std::pair{8, 10}}) {
        db::exec(db::cnSet, "DELETE FROM PrnFrmt");
        // The format is stored under 142 or 10 and not under 135. A lookup under the cash bill's
        // number would find no row and bring the other message.
        setPrnFrmt(docId, 2, "2");
        FrmSalCounterTP& w = showBill(decide, static_cast<qint16>(docId));
        boxes.answer(platform::vbOK);
        w.printSavedBill(spId);
        EXPECT_EQ(boxes.last().prompt, "Printing format is not allowd here.") << docId;
        // showBill writes product 501 and bill A 7 anew in the next round, so those of this round
        // are removed.
        db::exec(db::cnYear, "DELETE FROM SP");
        db::exec(db::cnYear, "DELETE FROM SPDet");
        db::exec(db::cnMst, "DELETE FROM PrdMst WHERE PrdId = 501");
    }
}

TEST_F(BillPrint, PrintPreviousBillWithoutAPreviousBillDoesNothing) {
    FrmSalCounterTP& w = open(1);
    // Printing in format 2 gives a box and a log row, so the absence of both shows that no print
    // was tried.
    setPrnFrmt(135, 2, "2");
    QTest::keyClick(w.TxtParty, Qt::Key_F5, Qt::AltModifier);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(logRows("Printed"), 0);
}

TEST_F(BillPrint, PrintPreviousBillLogsTheBillItPrinted) {
    addProduct(501, "Soap");
    const qint32 last = addBill(135, "B", 41, QDate(2024, 6, 14), 250);
    addLine(last, 1, 501, 1, 250);
    FrmSalCounterTP& w = open(1);
    setPrnFrmt(135, 2, "2");
    // Format 2 is refused, but the print is still logged, and the row tells which bill was taken.
    // The window itself shows no bill, so B 41 has to be found as the last one saved.
    boxes.answer(platform::vbOK);
    QTest::keyClick(w.TxtParty, Qt::Key_F5, Qt::AltModifier);
    EXPECT_EQ(core::ctx().lngCurTrnId, last);
    EXPECT_EQ(
        scalar(db::cnChg, "SELECT DocPref || DocNo || '/' || AmtNew FROM ActivityLog").toString(),
        "B41/250.0");
}

TEST_F(BillPrint, TheWindowsOwnBillIsSentAgainFromTheProgramFolder) {
    openCompany(options({{48, '2'}}), QString());
    setMargins(135, 0, 0);
    setPrnFrmt(135, 2, "4");
    FrmSalCounterTP& w = showBill();
    // A print folder of its own: the other layouts write there, this one not.
    QDir(folder.path()).mkdir("prn");
    core::ctx().strPrnFldr = folder.path() + "/prn";
    w.CmdPrint->click();
    // Both hand-overs name the same file directly in the program folder, not one under prn.
    ASSERT_EQ(handOvers.size(), 2);
    for (const auto& handOver : handOvers)
        EXPECT_EQ(handOver.filePath, folder.file("SalesBill99.txt"));
    const QStringList out = readProgramFile("SalesBill99.txt");
    // Guards the index below: out[6] is the seventh line, where the first product line, with
    // serial number 1, is expected.
    ASSERT_GT(out.size(), 7);
    EXPECT_TRUE(out[6].startsWith("{15}1       Soap")) << out[6].toStdString();
}

// A company as it is made, with no print settings chosen yet: F12 saves the
// cash bill and prints it with the shop's name, address and column heads.
TEST_F(BillPrint, ANewCompanysCashBillPrintsTheShopsHeading) {
    CompanyFixture::exec(CompanyFixture::systemFile(),
                         "UPDATE NewMst SET NewAdd1 = '12 Market Road' WHERE NewId = ?", {newId});
    // The address was changed in the system file after the company was made, so its record is read
    // again for the heading.
    ASSERT_TRUE(login::ReadCompRec(newId, db::cnSys));
    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    FrmSalCounterTP& w = open(1);
    putProductLine(w, companies.addProduct(newId, "Soap", "S1"), "120.00");
    // Pays the whole net amount in cash, whatever the window has worked out, and saves.
    frmPayMode::setResponder([](frmPayMode& d) {
        d.txtCash->setText(d.txtNetAmount->text());
        d.cmdSave->click();
    });
    QTest::keyClick(w.Fg, Qt::Key_F12);
    frmPayMode::setResponder({});
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
    ASSERT_EQ(handOvers.size(), 1);
    const QString printed = print_tests::ReadPrintFile(handOvers[0].filePath).join("\n");
    for (const char* text : {"Counter Shop", "12 Market Road", "Particulars", "Amount", "Soap"})
        EXPECT_TRUE(printed.contains(text)) << text << "\n" << printed.toStdString();
}

// A company as it is made prints the counter's credit invoice and return in
// the standard text layout too, instead of stopping at the format box.
TEST_F(BillPrint, ANewCompanysCreditInvoiceAndReturnPrintInTheStandardLayout) {
    const struct {
        int intDecide;
        qint16 docId;
    } cases[] = {{10, 141}, {2, 142}};
    ASSERT_TRUE(login::ReadCompRec(newId, db::cnSys));
    // Added once for both rounds. showBill would add it again, so the bills are written in the
    // loop instead.
    addProduct(501, "Soap");
    for (const auto& c : cases) {
        handOvers.clear();
        spId = addBill(c.docId, "A", 7, QDate(2024, 6, 15), 100);
        addLine(spId, 1, 501, 2, 25);
        FrmSalCounterTP& w = open(c.intDecide);
        w.DispDoc(spId);
        w.CmdPrint->click();
        EXPECT_TRUE(boxes.boxes().isEmpty()) << c.docId << " " << boxes.last().prompt.toStdString();
        ASSERT_EQ(handOvers.size(), 1) << c.docId;
        // Both documents print to a file of the same name, so the text is read within the round.
        EXPECT_TRUE(handOvers[0].filePath.endsWith("/Pur.txt")) << c.docId;
        const QString printed = print_tests::ReadPrintFile(handOvers[0].filePath).join("\n");
        for (const char* text : {"Counter Shop", "A 7", "Particulars", "Soap"})
            EXPECT_TRUE(printed.contains(text)) << c.docId << " " << text << "\n"
                                                << printed.toStdString();
        w.close();
    }
}

// A new company's counter bills, saved by F12 and printed in the standard
// layout: the counter keeps "0" for the delivery note, order and dispatch
// numbers it is not given, dated 01/01/2000, and its packed payment
// reference where other documents keep their terms of delivery. None of
// them is a trade field, and none prints.
TEST_F(BillPrint, ANewCompanysCounterBillsPrintNoTradeFieldsTheyWereNotGiven) {
    ASSERT_TRUE(login::ReadCompRec(newId, db::cnSys));
    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    const qint32 soap = companies.addProduct(newId, "Soap", "S1");
    frmPayMode::setResponder([](frmPayMode& d) {
        d.txtCash->setText(d.txtNetAmount->text());
        d.cmdSave->click();
    });
    const struct {
        int intDecide;
        qint16 docId;
    } cases[] = {{1, 135}, {10, 141}, {2, 142}};
    // This also sets the responder of the bill-wise dialog, so it has to come before the first F12
    // on a party's bill.
    const qint32 party = partyOnAccount();
    for (const auto& c : cases) {
        handOvers.clear();
        FrmSalCounterTP& w = open(c.intDecide);
        // The cash bill 135 keeps the account the window opens with; 141 and 142 are made out to
        // the party.
        if (c.docId != 135)
            testing_support::ChooseInList(w.cmbAct, w.cmbAct->findData(party),
                                          testing_support::ChooseBy::Mouse);
        putProductLine(w, soap, "120.00");
        QTest::keyClick(w.Fg, Qt::Key_F12);
        EXPECT_TRUE(boxes.boxes().isEmpty()) << c.docId << " " << boxes.last().prompt.toStdString();
        // Makes sure that the zeros are really stored. Otherwise the checks of the printed text
        // would pass without proving anything.
        EXPECT_EQ(
            scalar(db::cnYear, "SELECT DcNo || '/' || PONo FROM SP WHERE DocId = ?", {c.docId})
                .toString(),
            "0/0")
            << "as the counter stores them";
        ASSERT_EQ(handOvers.size(), 1) << c.docId;
        ASSERT_TRUE(handOvers[0].filePath.endsWith("/Pur.txt")) << c.docId;
        const QStringList printed = print_tests::ReadPrintFile(handOvers[0].filePath);
        const QString whole = printed.join("\n");
        EXPECT_TRUE(whole.contains("Soap")) << c.docId;
        for (const QString& line : printed) {
            // Looks for a colon from position 42 on, so one further left is not taken. The label
            // is the whole text before it, left part included, and is therefore compared by its
            // end. Without such a colon the result is -1 and the line is skipped.
            const qsizetype colon = line.indexOf(": ", 42);
            const QString label = line.left(colon).trimmed();
            // The bill's number and its days of payment are no trade fields.
            if (colon < 0 || label.endsWith("DocNo") || label.endsWith("Terms Of Payment"))
                continue;
            const QString value = line.mid(colon + 1).trimmed();
            EXPECT_NE(value, "0") << c.docId << " " << line.toStdString();
            EXPECT_FALSE(value.contains("01/01/2000")) << c.docId << " " << line.toStdString();
            EXPECT_FALSE(value.contains("00000")) << c.docId << " " << line.toStdString();
        }
        // The loop tests only the values behind such a colon; this covers the rest of the page as
        // well.
        EXPECT_EQ(whole.count("01/01/2000"), 0) << c.docId << "\n" << whole.toStdString();
        EXPECT_EQ(whole.count("00000"), 0) << c.docId << "\n" << whole.toStdString();
        w.close();
    }
    frmPayMode::setResponder({});
}

// A challan or order number, a carrier and a lorry receipt typed on a
// credit invoice are stored as typed (trimmed), shown again when the bill
// is brought back, and printed.
TEST_F(BillPrint, TypedDispatchReferencesAreStoredShownAndPrintedAsTyped) {
    ASSERT_TRUE(login::ReadCompRec(newId, db::cnSys));
    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    const qint32 soap = companies.addProduct(newId, "Soap", "S1");
    const qint32 party = partyOnAccount();
    FrmSalCounterTP& w = open(10);
    testing_support::ChooseInList(w.cmbAct, w.cmbAct->findData(party),
                                  testing_support::ChooseBy::Keys);
    putProductLine(w, soap, "120.00");
    // Box and text are kept in pairs, so the same list fills the boxes and later reads them back
    // in the same order. The spaces around DC/12 are there for the trimming.
    const QList<std::pair<QLineEdit*, QString>> typed = {{w.txtNewDocNo, " DC/12 "},
                                                         {w.txtPONo, "PO-7"},
                                                         {w.txtDisThrgh, "VRL Logistics"},
                                                         {w.txtDisDocNo, "LR-5521"}};
    for (const auto& [box, text] : typed) box->setText(text);
    QTest::keyClick(w.Fg, Qt::Key_F12);
    // Only one bill is in the table, so no condition is needed. This local spId hides the member
    // of the fixture.
    const qint32 spId = scalar(db::cnYear, "SELECT SPId FROM SP").toInt();
    EXPECT_EQ(scalar(db::cnYear,
                     "SELECT DcNo || '|' || PONo || '|' || DispThrough || '|' || DispDocNo FROM SP")
                  .toString(),
              "DC/12|PO-7|VRL Logistics|LR-5521");
    ASSERT_EQ(handOvers.size(), 1);
    const QString printed = print_tests::ReadPrintFile(handOvers[0].filePath).join("\n");
    for (const char* text : {"DC/12", "PO-7", "VRL Logistics", "LR-5521"})
        EXPECT_TRUE(printed.contains(QLatin1String(text))) << text << "\n" << printed.toStdString();

    // Loads the bill again from its saved row. The first box was given spaces around DC/12, so the
    // text without them can't be what was typed.
    w.DispDoc(spId);
    QStringList shown;
    for (const auto& [box, text] : typed) shown << box->text();
    EXPECT_EQ(shown, QStringList({"DC/12", "PO-7", "VRL Logistics", "LR-5521"}));
}

}  // namespace
