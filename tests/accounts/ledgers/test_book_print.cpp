// The cash and bank books printed from their screens: the text files for
// the dot-matrix printer line by line, and the pages drawn in window mode.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <string>
#include <vector>

#include "accounts/ledgers/rptLedgerBank.h"
#include "accounts/ledgers/rptLedgerCash.h"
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

using accounts::ledgers::BookScreen;
using accounts::ledgers::rptLedgerBank;
using accounts::ledgers::rptLedgerCash;
using testing_support::AccountsFixture;
using testing_support::AccountsPosting;
using testing_support::BoxRecorder;

// Pads on the left to a column's width: Right(12, "500.00") gives six spaces and then the six
// characters. The pad count is the width less the text's length, so the text must not be longer
// than the width.
std::string Right(int width, const std::string& text) {
    return S(width - static_cast<int>(text.size())) + text;
}
std::string Left(int width, const std::string& text) {
    return text + S(width - static_cast<int>(text.size()));
}

// Runs a book screen on the fixture company with the printer and the window drawing recorded, so
// that a test can compare what would have gone to paper. A test calls open(), clicks "&Ok" itself
// or through drawWindowMode(), and then reads the text file or the drawn items.
class BookPrint : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(company.open());
        ledger_test_support::UseAccountsYear(AccountsFixture::kYearEnd);
        bank = company.addAccount("State Bank", 3, "SBI");
    }
    void TearDown() override {
        // The screen goes first, while the company it works on is still there. The print hooks and
        // the test date are set for the whole program, so they are cleared here or the next test
        // would inherit them.
        screen.reset();
        platform::setWindowPrinterSetup({});
        platform::setWindowPrintRecorder({});
        core::SetTodayForTests({});
    }
    template <class Screen>
    Screen* open(const char* code) {
        auto* s = new Screen;
        screen.reset(s);
        // The unique_ptr owns the screen, so closing it must not delete it as well.
        s->setAttribute(Qt::WA_DeleteOnClose, false);
        s->txtActCode->setText(code);
        // An ASSERT returns without a value and cannot stand in a function that returns a pointer,
        // so a failed check is only noted here and the test goes on.
        EXPECT_TRUE(s->txtActCode_Validate());
        s->DTPFrDt->setDate(AccountsFixture::kYearStart);
        s->DTPToDt->setDate(AccountsFixture::kYearEnd);
        s->optPrinter->setChecked(true);
        return s;
    }
    std::vector<std::string> fileLines(const QString& name) {
        return ledger_test_support::PrintedLines(folder.file(name));
    }
    // Draws the screen's run in window mode on small sheets.
    QList<platform::WindowPrintItem> drawWindowMode() {
        // The recorder copies each item into this list while the click runs, so the list is
        // complete when click() returns.
        QList<platform::WindowPrintItem> drawn;
        const QString pdf = folder.file("book.pdf");
        // A PDF file takes the place of a real printer, and the small A6 sheet makes a short book
        // run over several pages.
        platform::setWindowPrinterSetup([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A6));
        });
        platform::setWindowPrintRecorder(
            [&](const platform::WindowPrintItem& item) { drawn << item; });
        screen->optWinMode->setChecked(true);
        screen->cmdOk->click();
        return drawn;
    }
    // Gives the first text item whose trimmed text equals the wanted text in full, or null. The
    // full match keeps the credit "1200" apart from the balance "1200 Cr". The pointer leads into
    // the caller's list, which must outlive it and stay unchanged.
    static const platform::WindowPrintItem* find(const QList<platform::WindowPrintItem>& drawn,
                                                 const QString& text) {
        for (const auto& item : drawn)
            if (item.kind == platform::WindowPrintItem::Text && item.text.trimmed() == text)
                return &item;
        return nullptr;
    }
    // One payment of 1200 split over two accounts, so that the book shows a head and two inner
    // amounts. The lines must add up to the head, here 500 + 700, and only the rent line has a
    // narration and a cheque.
    void addBankPayment() {
        AccountsPosting payment;
        payment.docId = 68;
        payment.date = QDate(2024, 9, 2);
        payment.docNo = 5;
        payment.actId = bank;
        // Effect "2" puts the head on the credit side; its lines take the opposite side, "1".
        payment.effect = "2";
        payment.amount = 1200;
        payment.lines = {{AccountsFixture::kRent, "1", 500, "rent", "4711", bank},
                         {AccountsFixture::kFreight, "1", 700, {}, {}, 0}};
        company.addPosting(payment);
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlasts the company
    // and the screen.
    testing_support::ProgramFolder folder;
    AccountsFixture company;
    // Held by the base type, which is enough for the shared controls such as cmdOk. Controls of
    // one book, such as optBal, need the typed pointer that open() returns.
    std::unique_ptr<BookScreen> screen;
    ledger_test_support::PrinterRecorder printer;
    qint32 bank = 0;
};

// A closing or opening line of the text print.
std::string Carried(const char* label, const std::string& dr, const std::string& cr) {
    // An empty amount still fills its 14 characters. After C18 the line measures 25 + 11 + 14 + 1
    // + 14 = 65 characters, the same as a posting's line.
    return C15 + S(23) + C18 + Left(25, label) + S(11) + Right(14, dr) + " " + Right(14, cr);
}

TEST_F(BookPrint, MonthlyCashBookTextClosesAndOpensEachMonth) {
    auto* cash = open<rptLedgerCash>("CASH");
    cash->optBal[1]->setChecked(true);
    screen->cmdOk->click();
    const std::vector<std::string> lines = fileLines("CashLedger.txt");
    // Ten lines of heading come first, then the 20 lines of the monthly book at 10 to 29, then six
    // lines of foot: 36 in all.
    ASSERT_EQ(lines.size(), 36);
    EXPECT_EQ(lines[5], "  Monthly Cash Ledger of Cash");
    EXPECT_EQ(lines[6], "  From:01/04/2024  To:31/03/2025   Page 1 Of 1");
    EXPECT_EQ(lines[8], C15 + " Date    DocNo DocType " + C18 + Left(25, "Particulars") +
                            Right(15, "InnerCol ") + Right(13, "Dr Amt ") + Right(12, "Cr Amt"));
    EXPECT_EQ(lines[10], C15 + " 01/04/24" + S(14) + C18 + Left(25, "Opening Balance") + S(15) +
                             Right(12, "50000.00") + S(13));
    // Date, number and type fill 23 characters, as do the date and 14 spaces of the opening line,
    // so the particulars start in the same column on both.
    EXPECT_EQ(lines[11], C15 + " 12/04/24 1       PMNT " + C18 + Left(25, "Freight Inward") +
                             S(15) + S(12) + " " + Right(12, "500.00"));
    // The debit balance of 50000 - 500 = 49500 is closed on the credit side and brought forward on
    // the debit side.
    EXPECT_EQ(lines[12], Carried("Closing Balance C/F", "", "49500.00 Cr"));
    EXPECT_EQ(lines[13], "");
    EXPECT_EQ(lines[14], Carried("Opening Balance B/F", "49500.00Dr", ""));
    // No break between the two July postings.
    EXPECT_NE(lines[23].find("Mohan"), std::string::npos);
    EXPECT_NE(lines[24].find("Ravi Traders"), std::string::npos);
    EXPECT_EQ(lines[29], Carried("Closing Balance C/F", "", "53000.00 Cr"));
    EXPECT_EQ(lines[30], C18 + S(80, '-'));
    // The debits 9000 + 4000 make 13000 and the credits 500 + 1500 + 7000 + 1000 make 10000.
    EXPECT_EQ(lines[31], Right(55, "Page Total without opening balance :") + Right(13, "13000.00") +
                             " " + Right(13, "10000.00"));
    EXPECT_EQ(lines[34], C15 + C14 + Right(40, "Period Total:") + Right(13, "13000.00") + " " +
                             Right(13, "10000.00"));
    // Here the opening balance counts: 50000 + 13000 = 63000, and less 10000 this leaves the
    // closing 53000.
    EXPECT_EQ(lines[35], C15 + C14 + Right(40, "Grand Total:") + Right(13, "63000.00") + " " +
                             Right(13, "10000.00"));
    ASSERT_EQ(printer.handOvers.size(), 1);
    EXPECT_EQ(printer.handOvers[0].printerName, "LPT1");
}

TEST_F(BookPrint, DailyCashBookBreaksBetweenTheJulyPostingsAndNarrationsWrapAt42) {
    AccountsPosting payment;
    payment.docId = 68;
    payment.date = QDate(2024, 8, 10);
    payment.docNo = 8;
    payment.actId = AccountsFixture::kCash;
    payment.effect = "2";
    payment.amount = 100;
    // The line break prints as one space, which makes 40 + 1 + 59 = 100 characters. Cut at 42 they
    // fall as 42, 42 and 16, so the first line ends with the space and one b.
    payment.remark = QString(40, 'a') + "\r\n" + QString(59, 'b');
    payment.lines = {{AccountsFixture::kRent, "1", 100, {}, {}, 0}};
    company.addPosting(payment);
    open<rptLedgerCash>("CASH");
    screen->cmdOk->click();
    const std::vector<std::string> lines = fileLines("CashLedger.txt");
    EXPECT_EQ(lines[5], "  Daily Cash Ledger of Cash");
    // If the name is missing the loop stops at the list's size, and the ASSERT below ends the test
    // before a line past the end is read.
    size_t mohan = 0;
    while (mohan < lines.size() && lines[mohan].find("Mohan") == std::string::npos) ++mohan;
    ASSERT_LT(mohan + 4, lines.size());
    // Mohan's 4000 lifts 57000 to 61000. The next posting has another date, so closing, blank and
    // opening lines stand between the two.
    EXPECT_EQ(lines[mohan + 1], Carried("Closing Balance C/F", "", "61000.00 Cr"));
    EXPECT_EQ(lines[mohan + 3], Carried("Opening Balance B/F", "61000.00Dr", ""));
    EXPECT_NE(lines[mohan + 4].find("Ravi Traders"), std::string::npos);

    // The search runs from the end because the fixture's own rent posting prints the same name
    // earlier.
    size_t rent = lines.size() - 1;
    while (rent > 0 && lines[rent].find("Rent") == std::string::npos) --rent;
    ASSERT_LT(rent + 3, lines.size());
    EXPECT_EQ(lines[rent + 1], C15 + S(23) + S(40, 'a') + " b");
    EXPECT_EQ(lines[rent + 2], C15 + S(23) + S(42, 'b'));
    EXPECT_EQ(lines[rent + 3], C15 + S(23) + S(16, 'b'));
    // The fixture's postings end at 53000, and the 100 paid here leaves 52900.
    EXPECT_EQ(lines[rent + 4], Carried("Closing Balance C/F", "", "52900.00 Cr"));
}

TEST_F(BookPrint, ASecondPageStartPrintsAnEmptyFileAndStillCopiesItSilently) {
    open<rptLedgerCash>("CASH");
    printer.fail = true;
    // The book fills one page, so a start at page 2 leaves nothing to print.
    screen->chSelPg->setChecked(true);
    screen->txtPgNo->setText("2");
    BoxRecorder boxes;
    screen->cmdOk->click();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // No lines means that the file is there but empty; a missing file would read as the one line
    // "<missing>".
    EXPECT_TRUE(fileLines("CashLedger.txt").empty());
    EXPECT_EQ(printer.handOvers.size(), 1);
}

TEST_F(BookPrint, TheBankBookPrintsTheLedgerLayoutWithItsOwnTitle) {
    addBankPayment();
    open<rptLedgerBank>("SBI");
    screen->cmdOk->click();
    const std::vector<std::string> lines = fileLines("BnkLedger.txt");
    ASSERT_GT(lines.size(), 14u);
    EXPECT_EQ(lines[5], "  Bank Ledger of State Bank");
    EXPECT_NE(lines[8].find("Bal Amt"), std::string::npos);
    EXPECT_NE(lines[11].find("1200.00Cr"), std::string::npos);  // the head's balance
    EXPECT_NE(lines[12].find("Rent"), std::string::npos);
    EXPECT_NE(lines[12].find("500.00Cr"), std::string::npos);  // its inner amount
    EXPECT_EQ(lines[13], C15 + S(23) + "rent");
    // The text print writes "Ch.No" where window mode writes "Ch.No." with a point.
    EXPECT_EQ(lines[14], C15 + S(23) + "State Bank  Ch.No 4711");
    EXPECT_EQ(printer.handOvers.size(), 1);
}

TEST_F(BookPrint, TheBankBookInWindowModeHasItsOwnColumnsAndFoot) {
    addBankPayment();
    open<rptLedgerBank>("SBI");
    const QList<platform::WindowPrintItem> drawn = drawWindowMode();
    const platform::WindowPrintItem* title = find(drawn, "Bank Ledger of State Bank");
    ASSERT_NE(title, nullptr);
    // find() compares trimmed text, so the indent needs a check of its own.
    EXPECT_TRUE(title->text.startsWith(QString(7, ' ')));
    // Window mode shows an inner credit as a negative figure, where the text print writes
    // 500.00Cr.
    const platform::WindowPrintItem* inner = find(drawn, "-500");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->x, 5500);
    const platform::WindowPrintItem* balance = find(drawn, "1200 Cr");
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->x, 9400);
    const platform::WindowPrintItem* credit = find(drawn, "1200");
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(credit->x, 8100);
    // Equal heights show that the credit and the balance stand on one line.
    EXPECT_EQ(credit->y, balance->y);
    const platform::WindowPrintItem* cheque = find(drawn, "State Bank  Ch.No. 4711");
    ASSERT_NE(cheque, nullptr);
    EXPECT_EQ(cheque->x, 2800);
    EXPECT_EQ(cheque->pointSize, 8);
    const platform::WindowPrintItem* foot = find(drawn, "Page Total without opening balance :");
    ASSERT_NE(foot, nullptr);
    EXPECT_EQ(foot->x, 2800);
    const platform::WindowPrintItem* grand = find(drawn, "Grand Total :");
    ASSERT_NE(grand, nullptr);
    EXPECT_TRUE(grand->bold);
}

TEST_F(BookPrint, TheCashBookInWindowModeBreaksPagesAndRepeatsTheColumnHeader) {
    // In the daily book each of these days gets its own closing, blank and opening lines, which
    // makes the book longer than two A6 sheets. Only the first day has a narration, long enough to
    // show that window mode does not wrap at 42.
    for (int day = 1; day <= 30; ++day) {
        AccountsPosting payment;
        payment.docId = 68;
        payment.date = QDate(2024, 9, day);
        payment.docNo = 20 + day;
        payment.actId = AccountsFixture::kCash;
        payment.effect = "2";
        payment.amount = 10;
        payment.remark = day == 1 ? QString(100, 'n') : QString();
        payment.lines = {{AccountsFixture::kRent, "1", 10, {}, {}, 0}};
        company.addPosting(payment);
    }
    open<rptLedgerCash>("CASH");
    const QList<platform::WindowPrintItem> drawn = drawWindowMode();
    const platform::WindowPrintItem* narration = find(drawn, QString(100, 'n'));
    ASSERT_NE(narration, nullptr);  // one line, whole
    EXPECT_EQ(narration->x, 3500);
    EXPECT_EQ(narration->pointSize, 8);
    // The first closing line drawn is April's, 50000 - 500, so the figure looked for below is
    // 49500.
    const platform::WindowPrintItem* closing = find(drawn, "Closing Balance C/F");
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->x, 3500);
    const platform::WindowPrintItem* carried = find(drawn, "49500 Cr");
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->x, 9400);
    EXPECT_EQ(carried->y, closing->y);

    int pages = 1, headers = 0;
    double lastY = 0;
    for (const auto& item : drawn) {
        if (item.kind != platform::WindowPrintItem::Text) continue;
        // Pages are counted from the heights alone: text runs down the sheet, so a smaller y than
        // the item before means a new page. Items of one line share their y and do not count.
        if (item.y < lastY) ++pages;
        lastY = item.y;
        if (item.text.contains("Particulars") && item.bold) ++headers;
    }
    EXPECT_GT(pages, 2);
    EXPECT_EQ(headers, pages);
}

}  // namespace
