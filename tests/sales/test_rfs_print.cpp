// F12 on the return window: the return saved, then printed in the format the
// company chose for returns (a text format of the window's dispatch, its own
// 80-column bill, or a report template) and the window closed.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/reports/report_engine.h"
#include "platform/text_print.h"
#include "printing/print_lookups.h"
#include "printing/print_test_support.h"
#include "rfs_fixture.h"
#include "sales/bill_print.h"
#include "sales/counter/frmPayMode.h"
#include "sales/returns/return_save.h"
#include "sales/text_bill.h"
#include "support/db_assert.h"
#include "support/year_fixture.h"

namespace {

using namespace rfs_testing;
using sales::counter::frmPayMode;
using testing_support::Succeeded;

// Saves a return with F12 and catches what would go to a printer, so nothing is printed for real.
// Text bills arrive in handOvers and report templates in reports, both through hooks that SetUp
// installs. The payment dialog that saving opens is answered by a responder pressing its Save
// button. A test first picks a format with setPrnFrmt(), then calls saveAndPrint() and looks at
// the messages, the saved rows and the caught output. The last test asks for the template path
// directly.
class RfsPrint : public RfsTest {
  protected:
    void SetUp() override {
        RfsTest::SetUp();
        // Saving posts the payment, so the company needs its payment accounts from the start of
        // the year.
        testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
        frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
        printing::SetPrinterListSource({});
        platform::setPrinterHandOver([this](const platform::PrinterHandOver& handOver) {
            handOvers << handOver;
            return platform::HandOverResult{};
        });
        platform::reports::setReportWatcher(
            [this](const platform::reports::ReportRecord& record) { reports << record; });
    }
    // The hooks are global and two of them write to this fixture's lists, so they are removed
    // before it is destroyed.
    void TearDown() override {
        frmPayMode::setResponder({});
        platform::setPrinterHandOver({});
        platform::reports::setReportWatcher({});
        RfsTest::TearDown();
    }

    // Replaces the row for this company and kind, so a second call changes the format instead of
    // adding a rival one. The new id is one above the highest, or 1 in an empty table. In these
    // tests kind 2 goes with the text formats and kind 1 with a report template.
    void setPrnFrmt(int kind, const QString& name) {
        ASSERT_TRUE(Succeeded(
            db::exec(db::cnSet, "DELETE FROM PrnFrmt WHERE NewId = ? AND OldId = ? AND DocId = 142",
                     {newId, kind})));
        ASSERT_TRUE(Succeeded(db::exec(db::cnSet,
                                       "INSERT INTO PrnFrmt (PrnFrmtId, NewId, OldId, DocId, "
                                       "FrmtName) VALUES ((SELECT coalesce(max(PrnFrmtId), 0) + 1 "
                                       "FROM PrnFrmt), ?, ?, 142, ?)",
                                       {newId, kind, name})));
    }
    // The own 80-column bill takes its margins from this row and is not printed without one.
    void setMargins(int top, int bottom) {
        ASSERT_TRUE(Succeeded(db::exec(db::cnFrmt,
                                       "INSERT INTO Frmt1 (FrmtId, DocId, FrmtName, TopMargin, "
                                       "BotMargin) VALUES (1, 142, 'Return', ?, ?)",
                                       {top, bottom})));
    }
    // A return of `lines` lines of 10 each, saved by F12.
    FrmRFS& saveAndPrint(int lines) {
        QList<std::pair<double, double>> goods;
        for (int i = 0; i < lines; ++i) goods.append({1, 10});
        FrmRFS& w = open(newBill(addScratch(goods, {{"DocPref", "R"}, {"DocNo", 1}})));
        QTest::keyClick(&w, Qt::Key_F12);
        return w;
    }
    // Counts the saved returns by their document number 142, to show that a print that is refused
    // does not undo the save.
    qint64 saved() {
        return scalar(db::cnYear, "SELECT count(*) FROM SP WHERE DocId = 142").toLongLong();
    }

    QList<platform::PrinterHandOver> handOvers;
    QList<platform::reports::ReportRecord> reports;
};

TEST_F(RfsPrint, AFormatNotAllowedHereSavesSaysSoAndCloses) {
    setPrnFrmt(2, "2");
    boxes.answer(platform::vbOK);
    FrmRFS& w = saveAndPrint(1);
    EXPECT_EQ(boxes.last().prompt, "Printing format is not allowd here.");
    // The format is refused after saving: the return is stored and the window closes, though
    // nothing reaches the printer.
    EXPECT_EQ(saved(), 1);
    EXPECT_TRUE(handOvers.isEmpty());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(RfsPrint, TheOwnBillWithoutPrintSettingsPrintsNothing) {
    setPrnFrmt(2, "4");
    boxes.answer(platform::vbOK);
    saveAndPrint(1);
    EXPECT_EQ(boxes.last().prompt,
              "Please define settings of bill printing.\nThey are set in Utilities > Print Bill "
              "Setting.");
    EXPECT_EQ(boxes.last().title, "Validation message.");
    EXPECT_EQ(saved(), 1);
    EXPECT_TRUE(handOvers.isEmpty());
}

// Sixteen lines fill a page; the seventeenth starts the next after three
// blank lines and the foot.
TEST_F(RfsPrint, TheSeventeenthLineStartsThePageAfterTheFoot) {
    setPrnFrmt(2, "4");
    setMargins(0, 0);
    saveAndPrint(17);
    EXPECT_EQ(boxes.boxes().size(), 0);
    ASSERT_EQ(handOvers.size(), 1);
    EXPECT_EQ(handOvers[0].printerName, "LPT1");
    const QStringList lines = print_tests::ReadPrintFile(folder.file(sales::TextBillFileName()));
    const QString head = "{18}" + QString(42, ' ') + "Cash / R 1";
    ASSERT_GE(lines.size(), 40);
    EXPECT_EQ(lines[0], head);
    EXPECT_TRUE(lines[6].startsWith("{15}1       Soap"));
    EXPECT_TRUE(lines[21].startsWith("{15}16      Soap"));
    for (int i = 22; i < 30; ++i)  // three blanks, the foot with no message of its own
        EXPECT_TRUE(lines[i].trimmed().isEmpty()) << i;
    EXPECT_EQ(lines[30], head);
    EXPECT_TRUE(lines[36].startsWith("{15}17      Soap"));
}

TEST_F(RfsPrint, TheTemplateOfTheCompanyPrintsACashReturn) {
    // The 35th option is set to 1, the print mode that uses report templates. The company is
    // opened anew for this, so its payment accounts are set again.
    openCompany(QString(34, '0') + "1" + QString(15, '0'), QString());
    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    setPrnFrmt(1, "RptSalRetl.rpt");
    FrmRFS& w = saveAndPrint(2);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].run.templatePath.endsWith("/RptSalRetl.rpt"))
        << reports[0].run.templatePath.toStdString();
    // The formula picks the return just saved by its id and joins the head to its lines.
    EXPECT_EQ(reports[0].run.selectionFormula,
              "{Sp.SPId} = " + QString::number(w.lngTrnId) + " and {SP.SPId} = {SPDet.SPId}");
    EXPECT_EQ(reports[0].run.destination, platform::reports::Destination::Printer);
}

// The credit test reads the document printed, not the one the window shows.
TEST_F(RfsPrint, AReturnPaidByCreditPrintsTheCreditTemplate) {
    const qint32 prdId = addProduct("Comb");
    // Makes a return of 40 paid wholly through the named column, so that the payment kind is the
    // only difference between the three.
    const auto returnPaid = [&](const char* column) {
        const qint32 spId = addReturnHead(db::cnYear, "SP", {{column, 40}});
        addReturnLine(db::cnYear, "SPDet", spId, 1, prdId, 1, 40);
        return spId;
    };
    const qint32 credit = returnPaid("PayCredit");
    const qint32 cheque = returnPaid("PayCheque");
    const qint32 cash = returnPaid("PayCash");
    sales::BillPrintScreen screen;
    screen.templateByCredit = true;
    const struct {
        qint32 printed, shown;
        const char* file;
    } cases[] = {{credit, cash, "rptSalRetlCr.rpt"},
                 {cheque, cash, "rptSalRetlCr.rpt"},
                 {cash, credit, "RptSalRetl.rpt"}};
    for (const auto& c : cases) {
        // The document to print is taken from the shared context, while the screen holds another
        // one. Each case pairs returns that call for different templates, so reading the wrong id
        // gives the wrong file. A cheque counts as credit here.
        core::ctx().lngCurTrnId = c.printed;
        screen.trnId = c.shown;
        EXPECT_TRUE(sales::BillTemplatePath("RptSalRetl.rpt", screen).endsWith(c.file))
            << c.printed;
    }
}

}  // namespace
