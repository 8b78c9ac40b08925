// The ledger printed from its screen: the text file for the dot-matrix
// printer (and the file destination) line by line, and the pages drawn in
// window mode.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>
#include <string>
#include <vector>

#include "accounts/ledgers/rptLedger.h"
#include "core/clock.h"
#include "core/context.h"
#include "platform/text_print.h"
#include "platform/ui/window_print.h"
#include "support/accounts_fixture.h"
#include "support/box_recorder.h"
#include "support/program_folder.h"
#include "tests/accounts/ledgers/ledger_test_support.h"

namespace {

using ledger_test_support::C14;
using ledger_test_support::C15;
using ledger_test_support::C18;
using ledger_test_support::S;

using accounts::ledgers::rptLedger;
using testing_support::AccountsFixture;
using testing_support::AccountsPosting;
using testing_support::BoxRecorder;

// Tests that click "&Ok" on a ledger screen already set to the Cash account and the printer
// destination, then read back what came out. Text mode is judged by the file left in the program
// folder and by the hand-overs the printer recorder noted; window mode by the items passed to the
// print recorder. The screen is not shown: the tests set its boxes directly and call the
// validation themselves, since setting a text from code does not run it.
class LedgerPrint : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(company.open());
        ledger_test_support::UseAccountsYear(AccountsFixture::kYearEnd);
        core::ctx().strCompAdd1 = "12 Market Road";
        core::ctx().strCompCity = "Pune";
        screen = std::make_unique<rptLedger>();
        // The unique_ptr owns the screen, so Qt must not delete it on close as well.
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        screen->txtActCode->setText("CASH");
        ASSERT_TRUE(screen->txtActCode_Validate());
        screen->optPrinter->setChecked(true);
    }
    void TearDown() override {
        screen.reset();
        // These hooks are set through free functions and outlive the test, while their lambdas
        // refer to its local variables; left in place, a later print would write to variables that
        // are gone.
        platform::setWindowPrinterSetup({});
        platform::setWindowPrintRecorder({});
        core::SetTodayForTests({});
    }
    std::vector<std::string> fileLines(const QString& name) {
        return ledger_test_support::PrintedLines(folder.file(name));
    }
    void addPayment(const QDate& date, double amount, const QString& remark = {},
                    const QString& chqNo = {}) {
        // Both sides carry the same amount: the head credits Cash (effect "2") and the one line
        // debits Rent (effect "1"). In the ledger of Cash the row therefore reads "Rent" with the
        // amount under Cr.
        AccountsPosting payment;
        payment.docId = 68;
        payment.date = date;
        payment.docNo = 9;
        payment.actId = AccountsFixture::kCash;
        payment.effect = "2";
        payment.amount = amount;
        payment.remark = remark;
        payment.chqNo = chqNo;
        payment.drawnBank = AccountsFixture::kCash;
        payment.lines = {{AccountsFixture::kRent, "1", amount, {}, {}, 0}};
        company.addPosting(payment);
    }

    // Declared first, so the folder is made before the company and the screen and is removed after
    // them.
    testing_support::ProgramFolder folder;
    AccountsFixture company;
    std::unique_ptr<rptLedger> screen;
    ledger_test_support::PrinterRecorder printer;
};

TEST_F(LedgerPrint, TextModeWritesLedgerTxtAndCopiesItToThePrinter) {
    screen->cmdOk->click();
    const std::vector<std::string> lines = fileLines("Ledger.txt");
    // The size is asserted before the fixed indexes below are used. The opening row stands at 10,
    // six postings at 11 to 16 and the closing rule at 17.
    ASSERT_EQ(lines.size(), 23);
    EXPECT_EQ(lines[0], "");
    // The 28 spaces and the 12 characters of the name make 40 columns.
    EXPECT_EQ(lines[1], S(28, ' ') + C14 + "Asha Traders");
    EXPECT_EQ(lines[5], "  Ledger of Cash");
    EXPECT_EQ(lines[6], "  From:01/04/2024  To:31/03/2025   Page 1 Of 1");
    EXPECT_EQ(lines[8], C15 + " Date    DocNo DocType " + C18 + "Particulars              " +
                            "InnerCo      Dr Amt       Cr Amt Bal Amt");
    EXPECT_EQ(lines[10], C15 + " 01/04/24" + S(14, ' ') + C18 + "Opening Balance          " + C15 +
                             S(13, ' ') + C18 + "    50000.00" + " " + S(12, ' ') + C15 +
                             S(15, ' '));
    // The balance runs on from the opening row: 50000 less the 500 paid gives 49500.00Dr.
    EXPECT_EQ(lines[11], C15 + " 12/04/24 1       PMNT " + C18 + "Freight Inward           " + C15 +
                             S(13, ' ') + C18 + S(12, ' ') + " " + "      500.00" + C15 +
                             "     49500.00Dr");
    EXPECT_EQ(lines[17], C18 + S(80, '-'));
    EXPECT_EQ(lines[18],
              S(9, ' ') + "Page Total without opening balance :" + "     13000.00      10000.00");
    // Only the debit side differs from the line before, because the opening balance is a debit:
    // 13000 + 50000 = 63000.
    EXPECT_EQ(lines[19],
              S(12, ' ') + "Page Total with opening balance :" + "     63000.00      10000.00");
    EXPECT_EQ(lines[21], C15 + C14 + S(23, ' ') + "Period Total:" + "     13000.00      10000.00");
    EXPECT_EQ(lines[22], C15 + C14 + S(24, ' ') + "Grand Total:" + "     63000.00      10000.00");
    ASSERT_EQ(printer.handOvers.size(), 1);
    EXPECT_EQ(printer.handOvers[0].filePath, folder.file("Ledger.txt"));
    EXPECT_EQ(printer.handOvers[0].printerName, "LPT1");
}

TEST_F(LedgerPrint, NarrationChequeAndALongCompanyName) {
    core::ctx().strCompName = QString(45, 'N');
    // The line break becomes one space, so the narration is 40 + 1 + 48 = 89 characters and is cut
    // into pieces of 42, 42 and 5.
    addPayment(QDate(2024, 9, 1), 100, QString(40, 'a') + "\r\n" + QString(48, 'b'), "4711");
    // The payment is dated on the first day of the period, which still belongs to it.
    screen->DTPFrDt->setDate(QDate(2024, 9, 1));
    screen->cmdOk->click();
    const std::vector<std::string> lines = fileLines("Ledger.txt");
    EXPECT_EQ(lines[1], C14 + S(45, 'N'));
    size_t row = 0;
    while (row < lines.size() && lines[row].find("Rent") == std::string::npos) ++row;
    ASSERT_LT(row + 4, lines.size());
    // The first piece holds the 40 a's, the space and one b; the next two hold the other 42 + 5
    // b's. The bank and cheque line follows the narration.
    EXPECT_EQ(lines[row + 1], C15 + S(23, ' ') + S(40, 'a') + " b");
    EXPECT_EQ(lines[row + 2], C15 + S(23, ' ') + S(42, 'b'));
    EXPECT_EQ(lines[row + 3], C15 + S(23, ' ') + S(5, 'b'));
    EXPECT_EQ(lines[row + 4], C15 + S(23, ' ') + "Cash  Ch.No 4711");
}

TEST_F(LedgerPrint, StartPagesAFailingCopyAndTheFileDestination) {
    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen->chSelPg->setChecked(true);
    screen->cmdOk->click();
    EXPECT_EQ(boxes.boxes()[0].prompt, "Enter Page No.");
    // The run is already in the work table when the page number is asked for, so it has an id
    // although nothing was printed.
    EXPECT_GT(screen->lngActLedgId(), 0);
    EXPECT_TRUE(printer.handOvers.isEmpty());

    // A start page above the last writes an empty file and still copies it;
    // a failing copy says nothing and leaves the file.
    printer.fail = true;
    screen->txtPgNo->setText("3");
    screen->cmdOk->click();
    EXPECT_TRUE(fileLines("Ledger.txt").empty());
    EXPECT_EQ(printer.handOvers.size(), 1);
    EXPECT_TRUE(QFile::exists(folder.file("Ledger.txt")));

    // The file destination needs a name and always starts at page 1.
    screen->optFile->setChecked(true);
    screen->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
    EXPECT_EQ(boxes.last().title, "Validation message");
    screen->txtFileName->setText("cash.txt");
    screen->cmdOk->click();
    // The start page is still ticked and still 3, yet the file has the full 23 lines of a print
    // from page 1, and the printer gets no further hand-over.
    EXPECT_EQ(fileLines("cash.txt").size(), 23);
    EXPECT_EQ(printer.handOvers.size(), 1);
}

TEST_F(LedgerPrint, WindowModeDrawsTheRowsAtTheirPlacesAndRepeatsTheColumnHeader) {
    for (int day = 1; day <= 30; ++day) addPayment(QDate(2024, 9, day), day);
    QList<platform::WindowPrintItem> drawn;
    const QString pdf = folder.file("ledger.pdf");
    platform::setWindowPrinterSetup([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // A small sheet, so that the 30 payments are sure to run over a page end.
        printer.setPageSize(QPageSize(QPageSize::A6));
    });
    platform::setWindowPrintRecorder([&](const platform::WindowPrintItem& item) { drawn << item; });
    screen->optWinMode->setChecked(true);
    screen->cmdOk->click();

    // Gives the first text equal to the one asked for, without its padding. The pointer leads into
    // the list of drawn items and holds only while nothing more is drawn.
    const auto find = [&](const QString& text) -> const platform::WindowPrintItem* {
        for (const auto& item : drawn)
            if (item.kind == platform::WindowPrintItem::Text && item.text.trimmed() == text)
                return &item;
        return nullptr;
    };
    const platform::WindowPrintItem* name = find("Asha Traders");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->bold);
    EXPECT_EQ(name->pointSize, 12);
    const platform::WindowPrintItem* rent = find("Rent");
    ASSERT_NE(rent, nullptr);
    EXPECT_EQ(rent->x, 2500);
    EXPECT_EQ(rent->pointSize, 10);
    const platform::WindowPrintItem* balance = find("57000.00Dr");
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->x, 9000);
    const platform::WindowPrintItem* date = find("30/06/24");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->x, 100);
    EXPECT_EQ(date->pointSize, 8);
    // The same height shows that the date and the balance belong to one row.
    EXPECT_EQ(date->y, balance->y);

    int pages = 1, headersAfterBreak = 0;
    bool justBroke = false;
    for (const auto& item : drawn) {
        if (item.kind == platform::WindowPrintItem::NewPage) {
            ++pages;
            justBroke = true;
        } else if (justBroke && item.kind == platform::WindowPrintItem::Text) {
            // Just the first text after a page break is looked at: it has to be the rule of 150
            // dashes that opens the column header.
            if (item.text == QString(150, '-')) ++headersAfterBreak;
            justBroke = false;
        }
    }
    // Without a second page the next check would compare 0 with 0 and prove nothing.
    EXPECT_GT(pages, 1);
    EXPECT_EQ(headersAfterBreak, pages - 1);
    EXPECT_NE(find("Periodic Total :"), nullptr);
    EXPECT_TRUE(QFile::exists(pdf));
}

}  // namespace
