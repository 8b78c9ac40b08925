/*
 * Checks the bar code stock report as it is printed, once as a text file and once drawn on a page.
 * The fixture diverts the printer hand-over into a list, opens the window with the printer chosen,
 * and takes its global hooks away at the end. The text tests go through PrintText, which runs the
 * report and reads the written file back as lines, and they rely on fixed line positions. The
 * drawing test records each item with its place while the pages go to a PDF in a temporary folder.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <memory>

#include "barcode_fixture.h"
#include "platform/text_print.h"
#include "platform/ui/window_print.h"
#include "reports/stock/ui/ProductTreePanel.h"
#include "reports/stock/ui/barcode_print.h"
#include "reports/stock/ui/rptStkMntTree.h"
#include "support/box_recorder.h"

using namespace reports::stock;
namespace db = platform::db;

namespace {

// The file as the issue shows it: {14}, {15} and {18} for the control
// characters and "|" at each line's end.
const char* kGolden = R"(|
|
                     {14}SHREE TRADERS|
                                12 MG ROAD CAMP                                |
                  PUNE-411001, MAHARASHTRA, . Phone: 2612345,                   |
|
{18}Bar Code Wise Stock Movement / Stock Valuation Report.|
From: 01-05-2024  To: 30-06-2024                               Page No:- 1|
{18}--------------------------------------------------------------------------------|
{15}Particulars         Code          Opening  Purchase S. Return    Excess  Received     Sales P. Return  Shortage    Issued   Balance           Rate          Value |
{18}--------------------------------------------------------------------------------|
GARMENTS                                                                        |
                    SHIRTS                                                      |
{15}COTTON SHIRT        CS0001           20.00      0.00      1.00      0.00      1.00     12.00      0.00      0.00     12.00      9.00         210.00        1890.00|
{15}LINEN SHIRT         LS0001            8.00      0.00      0.00      0.00      0.00      0.00      0.00      0.00      0.00      8.00         300.00        2400.00|
{15}Sub Group Total                      28.00      0.00      1.00      0.00      1.00     12.00      0.00      0.00     12.00     17.00         510.00        4290.00|
{15}Main group Total                     28.00      0.00      1.00      0.00      1.00     12.00      0.00      0.00     12.00     17.00         510.00        4290.00|
{18}--------------------------------------------------------------------------------|
{15}Grand Total                          28.00      0.00      1.00      0.00      1.00     12.00      0.00      0.00     12.00     17.00         510.00        4290.00|
{18}--------------------------------------------------------------------------------|
)";

// The raw string ends with a line break, so split leaves an empty last piece that must go. The
// closing "|" keeps trailing blanks visible in the source and is cut off here, leaving those
// blanks to be compared.
QStringList Lines(QString text) {
    text.replace("{14}", QChar(14)).replace("{15}", QChar(15)).replace("{18}", QChar(18));
    QStringList lines = text.split('\n');
    lines.removeLast();
    for (QString& line : lines) line.chop(1);  // the "|"
    return lines;
}

// Line by line, so that a difference names its line.
void ExpectLines(const QStringList& actual, const QStringList& expected) {
    // A wrong count is reported, but the lines both lists have are still compared, and the loop
    // stops at the shorter one.
    EXPECT_EQ(actual.size(), expected.size());
    for (int i = 0; i < actual.size() && i < expected.size(); ++i)
        EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
}

class BarCodeOutput : public ::testing::Test {
  protected:
    BarCodeOutput() {
        // Notes the hand-over instead of sending anything to a printer, and answers with a default
        // result.
        platform::setPrinterHandOver([this](const platform::PrinterHandOver& handOver) {
            handOvers << handOver;
            return platform::HandOverResult{};
        });
        window = testing_support::OpenBarCodeWindow();
        window->OptDest[1]->click();
    }
    ~BarCodeOutput() override {
        // The window goes first, while the hooks are still in place. The hooks are global, and the
        // hand-over and the recorder hold this, so they are emptied before the fixture's lists are
        // destroyed.
        window.reset();
        platform::setPrinterHandOver({});
        platform::setWindowPrinterSetup({});
        platform::setWindowPrintRecorder({});
    }

    // Runs the report in text mode and returns the file's lines without their ends. Latin-1 turns
    // each byte into one character, so the control characters 14, 15 and 18 arrive unchanged. The
    // file must end in CR LF, which leaves an empty last piece to drop.
    QStringList PrintText() {
        window->OptText->click();
        window->cmdOk->click();
        QFile file(platform::files::inProgramFolder("BarcodePrint.txt"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(file.readAll());
        EXPECT_TRUE(text.endsWith("\r\n"));
        QStringList lines = text.split("\r\n");
        lines.removeLast();
        return lines;
    }

    // Gives every product of many main groups one code with 1 in stock.
    void ManyMainGroups(int count) {
        for (int g = 1; g <= count; ++g) {
            // Two digits keep the names in number order: GROUP 02 sorts before GROUP 10.
            const QString name = QStringLiteral("GROUP %1").arg(g, 2, 10, QChar('0'));
            const qint32 sub = shop.subGroup(shop.mainGroup(name), "ITEMS");
            const qint32 prd = shop.product(name + " ITEM", sub);
            const QString code = QStringLiteral("G%1").arg(g);
            // 5 April lies before the period, so the piece counts in the opening and the balance,
            // not as a receipt.
            shop.line(134, "2024-04-05", prd, 1, code);
            shop.code(prd, name, code, 10);
        }
        // The window was opened before these groups were added, so its tree is loaded again.
        // Unticking the box first makes sure that the click turns it on; a box already ticked
        // would be turned off.
        window->panel->PopPrdTree();
        window->panel->chSel->setChecked(false);
        window->panel->chSel->click();
    }

    testing_support::BarCodeShop shop;
    testing_support::BoxRecorder boxes;
    std::unique_ptr<rptStkMntTree> window;
    QList<platform::PrinterHandOver> handOvers;
    QTemporaryDir pdfFolder;
    QList<platform::WindowPrintItem> drawn;
};

TEST_F(BarCodeOutput, TextModeWritesTheReportAndHandsItToThePrinter) {
    ExpectLines(PrintText(), Lines(kGolden));
    ASSERT_EQ(handOvers.size(), 1);
    EXPECT_EQ(handOvers[0].printerName, "LPT1");
    EXPECT_TRUE(handOvers[0].filePath.endsWith("/BarcodePrint.txt"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(BarCodeOutput, TheSwitchesChooseTheColumnsOfEveryLine) {
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Update StkColOptions set Purchase = '0', SalesRet = '0', Excess = '0', "
                         "Received = '0', PurchaseRet = '0', Shortage = '0', Issued = '0', "
                         "Rate = '0'"));
    // Switching columns off narrows the lines but removes none, so the positions are those of the
    // full report: 9 holds the captions, 13 the cotton shirt and 16 the main group total.
    const QStringList lines = PrintText();
    const QString c15 = QString(QChar(15));
    EXPECT_EQ(lines[9], c15 +
                            "Particulars         Code          Opening     Sales   Balance "
                            "         Value ");
    EXPECT_EQ(lines[13], c15 +
                             "COTTON SHIRT        CS0001           20.00     12.00      9.00 "
                             "       1890.00");
    EXPECT_EQ(lines[16], c15 +
                             "Main group Total                     28.00     12.00     17.00 "
                             "       4290.00");
}

TEST_F(BarCodeOutput, WithoutASwitchRowOnlyTheHeadingAndTheFooterPrint) {
    ASSERT_TRUE(db::exec(db::cnYear, "Delete from StkColOptions"));
    const QStringList lines = PrintText();
    const QString c15 = QString(QChar(15)), c18 = QString(QChar(18));
    // Of the twenty lines of the full report seven go: the captions, two group headings, two
    // products and two totals. The grand total stands without figures: its 11 characters and 21
    // blanks fill the 32 places before the first figure column.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[9], c18 + QString(80, '-'));
    EXPECT_EQ(lines[11], c15 + "Grand Total" + QString(21, ' '));
}

TEST_F(BarCodeOutput, ASecondRowOfAProductShowsABlankName) {
    // The row at 205 sorts first and takes the name. The row at 210 has twenty blanks in its
    // place, the width of the name column.
    shop.code(shop.cotton, "COTTON SHIRT", "CS0001", 205);
    const QStringList lines = PrintText();
    EXPECT_TRUE(lines[13].startsWith(QChar(15) + QString("COTTON SHIRT        CS0001 ")));
    EXPECT_TRUE(lines[13].endsWith("         205.00        1845.00"));
    EXPECT_TRUE(lines[14].startsWith(QChar(15) + QString(20, ' ') + "CS0001 "));
    EXPECT_TRUE(lines[14].endsWith("         210.00        1890.00"));
}

TEST_F(BarCodeOutput, AFullPageEndsWithTheGrandTotalSoFarAndTurnsOver) {
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Update StkColOptions set Purchase = '0', SalesRet = '0', Excess = '0', "
                         "Received = '0', Sales = '0', PurchaseRet = '0', Shortage = '0', "
                         "Issued = '0', Rate = '0', StkValue = '0'"));
    ManyMainGroups(20);
    const QStringList lines = PrintText();
    const QString c15 = QString(QChar(15)), c18 = QString(QChar(18));
    // The rule is 60 + 8 + 12 = 80 characters wide, like the others. It marks the page turn, and
    // the lines around it are found by counting from it.
    const int pto = lines.indexOf(c18 + QString(60, '-') + " P.T.O. " + QString(12, '-'));
    ASSERT_GT(pto, 0);
    // The shirts and eighteen groups are complete when the nineteenth's
    // heading fills the page.
    EXPECT_EQ(lines[pto - 1], c15 + "Grand Total" + QString(21, ' ') + "     46.00     35.00");
    EXPECT_EQ(lines[pto - 2], c18 + QString(80, '-'));
    EXPECT_TRUE(lines[pto - 3].startsWith("GROUP 19"));
    // The new page begins right after the turn, so its page number is on its eighth line. The main
    // group heading is not repeated: at pto + 12, where the first page has GARMENTS, the sub group
    // comes at once.
    EXPECT_TRUE(lines[pto + 8].endsWith(" Page No:- 2"));
    EXPECT_TRUE(lines[pto + 12].contains("ITEMS"));
    // The last line is a rule, so the total is the one before it, now with all twenty groups: 28 +
    // 20 = 48 and 17 + 20 = 37.
    EXPECT_EQ(lines[lines.size() - 2],
              c15 + "Grand Total" + QString(21, ' ') + "     48.00     37.00");
}

TEST_F(BarCodeOutput, WindowModeDrawsTheSameReport) {
    const QString pdf = pdfFolder.filePath("barcode.pdf");
    // Output to a PDF needs no real printer, and the fixed A4 size keeps the page turns the same
    // on every machine.
    platform::setWindowPrinterSetup([pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
    });
    // Recording does not replace the painting: the PDF must exist at the end as well.
    platform::setWindowPrintRecorder(
        [this](const platform::WindowPrintItem& item) { drawn << item; });
    ManyMainGroups(30);
    window->optWindow->click();
    window->cmdOk->click();
    EXPECT_TRUE(handOvers.isEmpty());
    // Gives the first item with exactly this text at or after the index from, or -1. The items are
    // kept in drawing order, so a search from the page turn skips what the first page shows.
    auto text = [this](const QString& t, int from = 0) {
        for (int i = from; i < drawn.size(); ++i)
            if (drawn[i].kind == platform::WindowPrintItem::Text && drawn[i].text == t) return i;
        return -1;
    };
    const int name = text("SHREE TRADERS");
    ASSERT_EQ(name, 0);
    EXPECT_TRUE(drawn[name].bold);
    EXPECT_EQ(drawn[name].pointSize, 12);
    EXPECT_EQ(drawn[name].y, 360);
    EXPECT_GT(drawn[name].x, 360 + 4000);
    const int title = text("Bar Code Wise Stock Movement / Stock Valuation Report.");
    EXPECT_TRUE(drawn[title].bold);
    EXPECT_EQ(drawn[title].x, 360);
    const int period = text("From:01-05-2024  To:30-06-2024");
    ASSERT_GT(period, 0);
    EXPECT_EQ(drawn[text(" Page No:-1")].x, 9000);
    EXPECT_EQ(drawn[text(" Page No:-1")].y, drawn[period].y);
    // Headings wider than their column are cut to it, as every cell is.
    const int code = text("Code ");
    // The code stands at 360 + 2370 = 2730 and the figures follow from 4000 in steps of 1070. Ten
    // of them put the rate at 14700 or beyond, and the value at least 1270 further, at 15970.
    EXPECT_EQ(drawn[code].x, 360 + 2370);
    EXPECT_EQ(drawn[code + 1].x, 4000);
    EXPECT_EQ(drawn[code + 2].x, 4000 + 1070);
    const int rate = text("Rate ");
    EXPECT_GE(drawn[rate].x, 4000 + 10 * 1070);
    EXPECT_GE(drawn[rate + 1].x, 4000 + 10 * 1070 + 1270);
    const int sub = text("Sub Group Total.");
    ASSERT_GT(sub, 0);
    EXPECT_EQ(drawn[sub].x, 360);
    EXPECT_EQ(drawn[sub - 1].kind, platform::WindowPrintItem::Rule);
    EXPECT_EQ(drawn[sub - 1].y, drawn[sub].y);
    const int pto = text(" P.T.O. ");
    ASSERT_GT(pto, 0);
    EXPECT_EQ(drawn[pto].x, 10550);
    // The new page must follow the P.T.O. mark directly, and the heading is then drawn again on
    // page 2.
    EXPECT_EQ(drawn[pto + 1].kind, platform::WindowPrintItem::NewPage);
    EXPECT_EQ(drawn[text("SHREE TRADERS", pto)].page, 2);
    EXPECT_GT(text(" Page No:-2", pto), pto);
    EXPECT_EQ(drawn[text("Grand Total.", pto)].x, 360);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

}  // namespace
