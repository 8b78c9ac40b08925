// The retail bills' text bill: its page and lines on each screen, the
// Print command, and the counter bill's print after "S&ave, Print, Next" by
// the company's format number, made from the bill as saved.

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "core/ui/screen_registry.h"
#include "platform/text_print.h"
#include "printing/print_test_support.h"
#include "retail_saved_fixture.h"
#include "sales/variants/retail/retail_print.h"

using namespace retail_testing;
using testing_support::BoxRecorder;

namespace {

// The text has 63 characters, more than the 35 that its first printed row takes, so the tests can
// see where it is cut.
const QString kMessage = "Thank you, visit again. Goods once sold will not be taken back.";

// Prints bills to text files in the test's folder and reads them back line by line. The saved
// bills are written straight to the tables, so the printing is tested apart from the screens' own
// save, and handOvers records what would have gone to the printer.
class RetailPrint : public RetailSavedTest {
  protected:
    testing_support::DocumentFixture fixture() const { return {newId, oldId}; }
    QStringList printed(const QString& name) const {
        return print_tests::ReadPrintFile(folder.file(name));
    }
    // Each line comes to 2 x 10 = 20.00, so a bill's total can be worked out from its count of
    // lines: three make 60.00, twenty make 400.00.
    QList<SavedLine> shortLines(int count) const {
        QList<SavedLine> lines;
        for (int i = 1; i <= count; ++i)
            lines.append({QStringLiteral("Item %1").arg(i), 2, 10, {}});
        return lines;
    }
    // The company's text print format of counter cash bills (PrnFrmt kind 2).
    void textFormat(const QString& number) {
        // The old row goes first, so that the lookup finds one format for the counter bill. A
        // failed ASSERT in here leaves this helper but not the calling test.
        ASSERT_TRUE(db::exec(db::cnSet, "DELETE FROM PrnFrmt WHERE OldId = 2 AND DocId = 135"));
        ASSERT_TRUE(db::exec(db::cnSet,
                             "INSERT INTO PrnFrmt (PrnFrmtId, NewId, OldId, DocId, FrmtName) "
                             "VALUES ((SELECT coalesce(max(PrnFrmtId), 0) + 1 FROM PrnFrmt), ?, 2, "
                             "135, ?)",
                             {newId, number}));
    }
    // The counter bill's save stands in as the save writes: the bill is
    // saved under the next number and its id left in lngCurTrnId.
    void counterSaveWrites(const QList<SavedLine>& lines, const QVariantMap& header) {
        // Lines and header are captured by value, because the hook runs at a later click, when the
        // caller's temporary lists are gone. The number is read from the screen at that moment, so
        // the bill is saved under the number then shown.
        screen->saveBill = [this, lines, header](RetailBillScreen& s, bool print) {
            EXPECT_TRUE(print);
            core::ctx().lngCurTrnId = saveBill(135, "", s.TxtDocNo->text().toInt(), lines, header);
            ++saves;
            return true;
        };
        screen->CmdCancel->click();  // the new bill takes the save's buttons
    }
    RecordedHandOvers handOvers;
    // Counts the runs of the save hook over a whole test, to show that a refused print does not
    // keep the bill from being saved.
    int saves = 0;
};

// The 37 lines are 2 of top margin, 6 of heading, 17 for items, 4 for the added value, the total
// and the amount in words, 5 of foot and 3 of bottom margin. Every index below is moved down by
// the top margin of 2.
TEST_F(RetailPrint, ThreeShortLinesWithMargins2And3Make37Lines) {
    contact(701, "C7", "ASHA", "", "RAO", 0);
    // Three lines of 20.00 plus the added value of 5 give the 65.00 printed as the total. TPTName
    // supplies the label in front of the 5.00.
    saveBill(135, "A", 1, shortLines(3),
             {{"CNTId", 701}, {"AddOthVal", 5}, {"TPTName", "Packing"}});
    fixture().setMargins(135, 2, 3);
    fixture().setMessage(135, kMessage);
    open(RetailKind::CashBill);
    showByNumber("A", 1);
    screen->CmdPrint->click();
    const QStringList out = printed("SalesBill99.txt");
    ASSERT_EQ(out.size(), 37);
    EXPECT_EQ(out[2], "{18}" + QString(42, ' ') + "Cash / A 1");
    EXPECT_EQ(out[4], "{18}  " + QString("C7").leftJustified(10) +
                          QString("ASHA  RAO").leftJustified(31) + "01/05/2024");
    EXPECT_TRUE(out[8].startsWith("{15}1       Item 1"));
    // Three items leave 17 - 3 = 14 blank rows, 11 to 24, so the total stays at the same place on
    // the page however few items there are.
    for (int i = 11; i < 25; ++i) EXPECT_EQ(out[i], "") << i;
    EXPECT_EQ(out[25], "{18}     " + QString("Packing : ").rightJustified(41) +
                           QString("5.00").rightJustified(10));
    EXPECT_EQ(out[26], "{18}" + QString("65.00").rightJustified(56));
    // The words are taken from the screen, so paper and screen must agree. The first 36 characters
    // follow the label and the next 54 go on a second row.
    const QString words = screen->lblAmtTxt->text();
    EXPECT_EQ(out[27], "  Amount In Words : " + words.left(36));
    EXPECT_EQ(out[28], "  " + words.mid(36, 54));
    EXPECT_EQ(out[31], "  " + kMessage.left(35));
    ASSERT_EQ(handOvers.size(), 1);
    EXPECT_EQ(handOvers[0].printerName, "LPT1");
    EXPECT_EQ(screen->state(), State::Viewing);
}

// The margins double as the sign that printing has been set up. With none stored, the command
// stops at the message before it writes a file or hands anything to the printer.
TEST_F(RetailPrint, WithoutMarginSettingsNothingIsPrinted) {
    saveBill(135, "A", 1, shortLines(1));
    open(RetailKind::CashBill);
    showByNumber("A", 1);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->CmdPrint->click();
    EXPECT_EQ(boxes.last().prompt,
              "Please define settings of bill printing.\nThey are set in Utilities > Print Bill "
              "Setting.");
    EXPECT_EQ(boxes.last().title, "Validation message.");
    EXPECT_FALSE(QFileInfo::exists(folder.file("SalesBill99.txt")));
    EXPECT_TRUE(handOvers.isEmpty());
}

// The return fits 17 items on a full page, one more than the cash bill, and writes to a file of
// its own. Twenty lines of 20.00 less the discount of 50 make 350.00; the line tax of 2 is not in
// that total.
TEST_F(RetailPrint, TheReturnPrintsItsOwnFileHeadingPagesAndTotal) {
    const qint32 party = account("Mehta Stores", 4, "MS");
    QList<SavedLine> lines = shortLines(20);
    lines[0].columns = {{"Disc2Rate", 10}, {"Disc2Val", 2}};  // the line tax is not printed
    saveBill(142, "R", 2, lines, {{"Act1Id", party}, {"DiscVal", 50}});
    fixture().setMargins(142, 0, 0);
    open(RetailKind::Return);
    showByNumber("R", 2);
    screen->CmdPrint->click();
    EXPECT_FALSE(QFileInfo::exists(folder.file("SalesBill99.txt")));
    const QStringList out = printed("SalesRet.txt");
    EXPECT_EQ(out[0], "{18}" + QString(49, ' ') + "R 2");
    EXPECT_EQ(out[1], "{18}  Sales Return");
    // Page 1: 6 heading lines, 17 items, 3 blanks, a foot of 5; page 2
    // repeats the heading, prints items 18 to 20, fills 18 lines, totals.
    EXPECT_TRUE(out[22].startsWith("{15}17 "));
    // Page 1 takes 6 + 17 + 3 + 5 = 31 lines, so index 31 is the first line of page 2. Its items
    // start 6 heading lines later, at 37.
    EXPECT_EQ(out[31], "{18}" + QString(49, ' ') + "R 2");
    EXPECT_TRUE(out[37].startsWith("{15}18 "));
    // The total follows the 18 item rows: 37 + 18 = 55. The discount takes 40 columns and the
    // amount 16, which keeps the amount ending at column 56 as on a bill without discount.
    EXPECT_EQ(out[55], "{18}" + QString("Discount : 50.00").rightJustified(40) +
                           QString("350.00").rightJustified(16));
    EXPECT_TRUE(out[56].startsWith("  Amount In Words : "));
    EXPECT_EQ(out.size(), 31 + 6 + 18 + 3 + 5);
}

TEST_F(RetailPrint, TheCreditInvoicePrintsItsNarrationBesideTheLessOtherValue) {
    const qint32 party = account("Mehta Stores", 4, "MS");
    // For the credit invoice CNTId is given an account id, unlike the cash bill's contact id.
    saveBill(141, "CR", 4, shortLines(1),
             {{"CNTId", party}, {"LessOthVal", 3}, {"DocRmk", "Returned crate"}});
    fixture().setMargins(141, 0, 0);
    open(RetailKind::CreditInvoice);
    showByNumber("CR", 4);
    screen->CmdPrint->click();
    const QStringList out = printed("SalesBill99.txt");
    EXPECT_EQ(out[0], "{18}" + QString(42, ' ') + "CR 4");
    // Index 23 is the row before the total, 6 heading lines plus 17 item rows. The narration
    // serves as the label of the amount taken off.
    EXPECT_EQ(out[23], "{18}     " + QString("Returned crate : ").rightJustified(41) +
                           QString("3.00").rightJustified(10));
}

// Calls the print function directly with a document built in memory, so page breaks and total line
// are tested without a saved bill or a screen.
TEST_F(RetailPrint, TwentyLinesEndPageOneAfterRow16AndTheTotalLineTakesTheDiscount) {
    fixture().setMargins(135, 0, 0);
    sales::trade::TradeDocument doc(sales::retail::RetailProfileOf(RetailKind::CashBill).lines);
    for (int row = 1; row <= 20; ++row) {
        doc.setCell(row, sales::trade::fName, QStringLiteral("Item %1").arg(row));
        doc.setCell(row, sales::trade::fQty, "1.00");
        doc.setCell(row, sales::trade::fRate, "52.26");
        doc.setCell(row, sales::trade::fAmount, "52.26");
        // Appending after each item leaves an empty row 21 at the end, like the entry row of a
        // screen. It must not be printed as an item.
        doc.appendRow();
    }
    const struct {
        const char* discount;
        QString totalLine;
    } cases[] = {
        {"100", "{18}" + QString("Discount : 100.00").rightJustified(40) +
                    QString("945.25").rightJustified(16)},
        {"", "{18}" + QString("945.25").rightJustified(56)},
    };
    for (const auto& c : cases) {
        sales::retail::RetailPrintView view;
        view.prefix = "A";
        view.number = "1";
        view.doc = &doc;
        view.discText = c.discount;
        // The total is printed as given and not added up from the lines: 20 x 52.26 is 1045.20,
        // yet both cases expect 945.25, with or without a discount text.
        view.roundNet = 945.25;
        ASSERT_TRUE(sales::retail::PrintRetailTextBill(
            sales::retail::RetailProfileOf(RetailKind::CashBill), view));
        const QStringList out = printed("SalesBill99.txt");
        // Page 1: 6 heading lines, rows 1 to 16, 3 blanks and a foot of 5.
        EXPECT_TRUE(out[21].startsWith("{15}16 "));
        EXPECT_EQ(out[22], "");
        EXPECT_EQ(out[30], "{18}" + QString(42, ' ') + "Cash / A 1");
        // Page 2: rows 17 to 20, 13 blank lines, the line before the total.
        EXPECT_TRUE(out[36].startsWith("{15}17 "));
        EXPECT_TRUE(out[39].startsWith("{15}20 "));
        // Four items on page 2 leave 17 - 4 = 13 blank rows, 40 to 52. Row 53, meant for an added
        // or deducted value, is blank too because the view gives none.
        for (int i = 40; i < 54; ++i) EXPECT_EQ(out[i], "") << i;
        EXPECT_EQ(out[54], c.totalLine);
        // The second case gives the same 62 lines, so each print starts the file afresh and does
        // not add to the one before.
        EXPECT_EQ(out.size(), 30 + 6 + 17 + 4 + 5);
    }
}

// Formats are checked after the save. Format 2 and a missing format each bring their own message
// and print nothing, format 4 prints; in all three cases the bill is saved and the screen goes on
// to the next number.
TEST_F(RetailPrint, TheCounterPrintsTheSavedBillByItsFormatNumber) {
    contact(701, "C7", "ASHA", "", "RAO", 0);
    fixture().setMargins(135, 0, 0);
    struct Case {
        const char* format;  // empty: none chosen
        const char* box;
        bool printed;
    } cases[] = {
        {"2", "Printing format is not allowd here.", false},
        {"", "Either selected printing format is not valid OR format not selected.", false},
        {"4", "", true},
    };
    for (const Case& c : cases) {
        // The whole table is emptied, which the case without a format depends on: a row left by
        // the case before would count as a choice.
        db::exec(db::cnSet, "DELETE FROM PrnFrmt");
        if (*c.format) textFormat(c.format);
        open(RetailKind::Counter);
        const QString number = screen->TxtDocNo->text();
        // 3 x 33.25 = 99.75, and the round-up of 0.25 makes the 100.00 expected as the printed
        // total.
        counterSaveWrites({{"TEA", 3, 33.25, {}}}, {{"CNTId", 701}, {"RoundUp", 0.25}});
        BoxRecorder boxes;
        if (*c.box) boxes.answer(platform::vbOK);
        handOvers.clear();
        screen->CmdsavePrint->click();
        if (*c.box) EXPECT_EQ(boxes.last().prompt, c.box);
        EXPECT_EQ(handOvers.size(), c.printed ? 1 : 0) << c.format;
        // The bill stays saved; the screen is on the next bill.
        EXPECT_EQ(screen->state(), State::New);
        EXPECT_EQ(screen->TxtDocNo->text(), QString::number(number.toInt() + 1));
        if (!c.printed) continue;
        const QStringList out = printed("SalesBill99.txt");
        // The counter bill has no prefix, which leaves two blanks between the slash and the
        // number.
        EXPECT_EQ(out[0], "{18}" + QString(42, ' ') + "Cash /  " + number);
        EXPECT_TRUE(out[2].startsWith("{18}  C7        ASHA  RAO"));
        EXPECT_TRUE(out[6].startsWith("{15}1       TEA"));
        EXPECT_EQ(out[24], "{18}" + QString("100.00").rightJustified(56));
    }
    EXPECT_EQ(saves, 3);
}

// Unlike on the cash bill, Print on the counter screen writes no text file. It opens RptSales,
// which learns the bill from the shared context, so document id and bill id must be set there
// before the screen is made.
TEST_F(RetailPrint, TheCounterPrintCommandOpensThePrintDialogOnTheBillShown) {
    const qint32 spId = saveBill(135, "", 3, shortLines(1));
    const core::ScreenEntry* real = core::FindScreen("RptSales");
    const core::ScreenFactory before = real ? real->factory : core::ScreenFactory{};
    QList<std::pair<qint16, qint32>> asked;
    core::RegisterScreen("RptSales", [&asked](const core::ScreenRequest&) -> QWidget* {
        asked.append({core::ctx().intDocId, core::ctx().lngCurTrnId});
        return nullptr;
    });
    open(RetailKind::Counter);
    search(spId);
    screen->CmdPrint->click();
    // The former factory is put back before the first ASSERT. A failed ASSERT leaves the test at
    // once, and later tests would then find a factory that refers to a list already gone.
    core::RegisterScreen("RptSales", before, true);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], std::make_pair(qint16(135), spId));
    EXPECT_FALSE(QFileInfo::exists(folder.file("SalesBill99.txt")));
}

}  // namespace
