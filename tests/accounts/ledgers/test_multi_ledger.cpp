// The multiple ledgers: the page numbering of the build against the lines
// the text print writes, and the screen's run over a group's accounts to
// each destination, its look-ups and checks.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QRadioButton>

#include "accounts/ledgers/ledger_build.h"
#include "accounts/ledgers/ledger_pages.h"
#include "accounts/ledgers/multi_ledger_print.h"
#include "accounts/ledgers/register_screens.h"
#include "accounts/ledgers/rptLedgMulti.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/reports/report_engine.h"
#include "platform/text_print.h"
#include "platform/ui/tags.h"
#include "platform/ui/window_print.h"
#include "support/accounts_fixture.h"
#include "support/box_recorder.h"
#include "support/program_folder.h"
#include "support/report_runs.h"
#include "tests/accounts/ledgers/ledger_test_support.h"

namespace {

namespace db = platform::db;
using accounts::ledgers::LedgerBuilder;
using accounts::ledgers::LedgerPageCounter;
using accounts::ledgers::LedgerRequest;
using accounts::ledgers::LedgerRow;
using accounts::ledgers::PageLayout;
using accounts::ledgers::rptLedgMulti;
using ledger_test_support::PrintedLines;
using testing_support::AccountsFixture;
using testing_support::AccountsPosting;
using testing_support::BoxRecorder;

// The pages the rows of a counted run fall on, one row after another.
std::vector<int> PagesOf(const PageLayout& layout, const QVector<LedgerRow>& rows) {
    // The page is read before the row is counted, so the result is the page on which a row starts,
    // even when its notes run over to the next.
    LedgerPageCounter counter(layout);
    std::vector<int> pages;
    for (const LedgerRow& row : rows) {
        pages.push_back(counter.page());
        counter.countRow(row);
    }
    return pages;
}

TEST(LedgerPages, AnA4PageHolds56CountedLinesFirstAnd58ThenAndNotesCountTheirLines) {
    // 120 rows reach into the third page: 56 on the first and 58 on the second make 114, so index
    // 113 is the last of page 2 and index 114 the first of page 3.
    const QVector<LedgerRow> plain(120);
    const std::vector<int> pages = PagesOf({}, plain);
    EXPECT_EQ(pages[55], 1);
    EXPECT_EQ(pages[56], 2);
    EXPECT_EQ(pages[56 + 57], 2);
    EXPECT_EQ(pages[56 + 58], 3);

    LedgerRow noted;
    noted.narration = QString(85, 'n');  // three pieces of 42
    noted.chNo = "123";
    LedgerPageCounter counter({});
    counter.countRow(noted);
    // The count begins at 14. The row adds one line, the narration three (85 = 42 + 42 + 1) and
    // the cheque number one, which gives 19.
    EXPECT_EQ(counter.lines(), 14 + 1 + 3 + 1);

    // A row starting on the page's last line keeps its page; its notes carry
    // the count onto the next page.
    LedgerPageCounter edge({});
    // 14 + 55 = 69, one line short of the 70 at which the page turns. The noted row fills that
    // line, the count starts again at 12 for the new page, and its four lines of notes bring it to
    // 16.
    for (int i = 0; i < 55; ++i) edge.countRow({});
    EXPECT_EQ(edge.page(), 1);
    edge.countRow(noted);
    EXPECT_EQ(edge.page(), 2);
    EXPECT_EQ(edge.lines(), 12 + 4);

    // Margins that leave no room: a row past the page length sets the count
    // to 8, so that pages hold 62 lines.
    PageLayout huge;
    // The top margin moves the start to 14 + 40 = 54 and the bottom margin moves the end to 70 -
    // 20 = 50, so the very first row is already past the end.
    huge.topMargin = 40;
    huge.bottomMargin = 20;
    LedgerPageCounter crowded(huge);
    crowded.countRow({});
    EXPECT_EQ(crowded.page(), 2);
    EXPECT_EQ(crowded.lines(), 8);
    // A tie goes to the even neighbour: 2.5 down to 2, but 3.5 up to 4. Ordinary rounding would
    // give 3 for the first.
    EXPECT_EQ(accounts::ledgers::RoundHalfEven(2.5), 2);
    EXPECT_EQ(accounts::ledgers::RoundHalfEven(3.5), 4);
}

// Builds Kiran's ledger with the real builder and prints it without a screen. Row numbers in these
// tests count the opening row as well, so a ledger of nine payments has ten rows.
class MultiLedgerText : public ledger_test_support::LedgerBuildTest {
  protected:
    void SetUp() override {
        // The base class has to go first: it prepares the company to which the account is added.
        LedgerBuildTest::SetUp();
        ledger_test_support::UseAccountsYear(AccountsFixture::kYearEnd);
        kiran = company.addAccount("Kiran", 1, "KIRAN");
    }
    // Payments of 100 from Cash to Kiran, one a day from 01-10-2024.
    void pay(int count) {
        for (int i = 0; i < count; ++i) {
            AccountsPosting payment;
            payment.docId = 68;
            // The day starts over after 150 payments, which keeps the dates between 01-10-2024 and
            // 27-02-2025 and so inside the accounts year, however many are asked for.
            payment.date = QDate(2024, 10, 1).addDays(i % 150);
            payment.docNo = 100 + i;
            payment.actId = AccountsFixture::kCash;
            payment.effect = "2";
            payment.amount = 100;
            // The line debits Kiran, so his balance grows by 100 Dr with each payment.
            payment.lines = {{kiran, "1", 100, {}, {}, 0}};
            company.addPosting(payment);
        }
    }
    // Kiran's ledger built with page numbers and printed from fromPage.
    std::vector<std::string> print(const PageLayout& layout, int fromPage = 1) {
        LedgerRequest r = ledger_test_support::YearRequest(company, kiran);
        LedgerPageCounter pages(layout);
        // The builder counts lines through this pointer while it makes the rows. The counter must
        // therefore outlive the build, and its line count is of use only afterwards, when it tells
        // the writer how far the last page is filled.
        r.pages = &pages;
        const QVector<LedgerRow> rows = build(r);
        const QString path = QDir(folder.path()).filePath("multi.txt");
        platform::TextPrintFile file;
        // An ASSERT cannot be used here, because it returns without a value and this method gives
        // back the lines.
        EXPECT_TRUE(file.open(path));
        accounts::ledgers::WriteMultiLedgerText(
            file, {{"Kiran", r.fromDate, r.toDate}, layout, pages.lines()}, rows, fromPage);
        // Closed before it is read back, so that the lines still held in memory are in the file.
        file.close();
        return PrintedLines(path);
    }

    qint32 kiran = 0;
};

TEST_F(MultiLedgerText, TenRowsMakeOnePageOf72LinesAnd70WithABottomMarginOf2) {
    pay(9);
    const std::vector<std::string> lines = print({});
    ASSERT_EQ(lines.size(), 72u);
    EXPECT_EQ(lines[0], "<18>");
    // The name is centred for a wider line than in the single ledger: 55 less its 12 characters
    // leaves 43 spaces before the print code.
    EXPECT_EQ(lines[1], std::string(55 - 12, ' ') + "<14>Asha Traders");
    EXPECT_EQ(lines[5], "  Ledger of Kiran");
    EXPECT_EQ(lines[6], "  From:01-04-2024  To:31-03-2025   Page 1 Of 1");
    EXPECT_EQ(lines[10].find("<15> 01-04-24"), 0u);
    EXPECT_EQ(lines[11].find("<15> 01-10-24 100"), 0u);
    // Nine payments fill the indexes 11 to 19, the last of them dated 09-10-2024.
    EXPECT_EQ(lines[19].find("<15> 09-10-24"), 0u);
    EXPECT_EQ(lines[21].find("Page Total without opening balance :"), 9u);
    EXPECT_EQ(lines[24], "<15><14>" + std::string(36 - 13, ' ') +
                             "Period Total:" + std::string(15 - 6, ' ') + "900.00" +
                             std::string(1 + 13 - 4, ' ') + "0.00");
    // The printed part ends at index 25, and 46 blank lines bring the page to 72.
    for (size_t i = 26; i < 72; ++i) EXPECT_EQ(lines[i], "") << i;

    PageLayout bottom;
    bottom.bottomMargin = 2;
    const std::vector<std::string> margin = print(bottom);
    // The margin of 2 shortens the blank part from 46 to 44 lines; the printed part above it keeps
    // its place.
    ASSERT_EQ(margin.size(), 70u);
    EXPECT_EQ(margin[25].find("<15><14>"), 0u);
    for (size_t i = 26; i < 70; ++i) EXPECT_EQ(margin[i], "") << i;
}

TEST_F(MultiLedgerText, EveryFullPageHasThePageLengthAndLaterPagesTheirHeadingFromTheChosenPage) {
    pay(130);  // with the opening row: 56 + 58 + 17 rows
    PageLayout layout;
    layout.topMargin = 1;
    layout.bottomMargin = 1;  // 54 and 56 rows a page
    const std::vector<std::string> lines = print(layout);
    // Each page's period line, at its page's start + top margin + 7 (first)
    // or + 5 (later pages): every page before the last is 70 lines long.
    std::vector<size_t> periodLines;
    // Each page has exactly one such line, so their number is the number of pages and their
    // distance is the page length.
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find("  From:") == 0) periodLines.push_back(i);
    ASSERT_EQ(periodLines.size(), 3u);
    EXPECT_EQ(periodLines[0], 1u + 6);
    EXPECT_EQ(periodLines[1], 70u + 1 + 4);
    EXPECT_EQ(periodLines[2], 140u + 1 + 4);
    // Later pages write the dates with slashes, the first page with dashes; the search above stops
    // before the dates and finds both.
    EXPECT_EQ(lines[periodLines[1]], "  From:01/04/2024  To:31/03/2025   Page 2 Of 3");
    EXPECT_EQ(lines[69], "");  // page 1's bottom margin
    EXPECT_EQ(lines[68].substr(0, 10), "----------");
    // The last page: its 21 rows leave the count at 14 + 21; the fill runs to
    // 70 less the bottom margin, then the margin: 1 + 8 + 21 + 4 + 2 + 34 + 1.
    EXPECT_EQ(lines.size(), 140u + 71);

    const std::vector<std::string> fromTwo = print(layout, 2);
    ASSERT_GT(fromTwo.size(), 5u);
    // Printing from page 2 leaves page 1 out but does not number the pages anew. The heading now
    // stands at the top of the file: one line of margin and four before it.
    EXPECT_EQ(fromTwo[5], "  From:01/04/2024  To:31/03/2025   Page 2 Of 3");
    const std::string periodTotal = "<15><14>" + std::string(36 - 13, ' ') + "Period Total:";
    // The total is searched for by its beginning, because its index depends on how many rows the
    // last page holds.
    const auto total = std::find_if(fromTwo.begin(), fromTwo.end(),
                                    [&](const std::string& l) { return l.find(periodTotal) == 0; });
    ASSERT_NE(total, fromTwo.end());
    // Pages 2 and 3 hold 130 − 53 payments of 100.
    EXPECT_NE(total->find("7700.00"), std::string::npos) << *total;
}

TEST_F(MultiLedgerText, WindowSheetsBreakWithAPTOAndTheLastEndsWithTheTotalAndBalance) {
    pay(60);
    // The build also leaves the closing balance in the builder, which the drawing below takes as
    // its last figure, so the build has to come first.
    const QVector<LedgerRow> rows = build(ledger_test_support::YearRequest(company, kiran));
    QList<platform::WindowPrintItem> drawn;
    platform::setWindowPrinterSetup([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(folder.path()).filePath("kiran.pdf"));
        printer.setPageSize(QPageSize(QPageSize::A6));
    });
    platform::setWindowPrintRecorder([&](const platform::WindowPrintItem& item) { drawn << item; });
    {
        // The printer has a block of its own, so that it is gone before the hooks are taken off.
        platform::WindowPrinter printer;
        ASSERT_TRUE(printer.begin());
        accounts::ledgers::DrawMultiLedgerWindow(
            printer,
            {{"Kiran", AccountsFixture::kYearStart, AccountsFixture::kYearEnd},
             360,
             360,
             1,
             builder.closingBalance},
            rows);
        printer.endDoc();
    }
    // Cleared in the test itself, since the recorder refers to the local list of items and this
    // class has no clean-up of its own for it.
    platform::setWindowPrinterSetup({});
    platform::setWindowPrintRecorder({});
    int sheets = 1, ptos = 0;
    QStringList pageLines, ends;
    for (const platform::WindowPrintItem& item : drawn) {
        if (item.kind == platform::WindowPrintItem::NewPage) ++sheets;
        if (item.text.trimmed() == "P.T.O.") ++ptos;
        if (item.text.contains("From:01/04/2024"))
            pageLines << item.text.mid(item.text.lastIndexOf("Page "));
        if (item.text.trimmed().startsWith("Total :") ||
            item.text.trimmed().startsWith("Balance as on"))
            ends << item.text.trimmed();
    }
    // Three sheets or more, so that at least one sheet stands between the first and the last.
    ASSERT_GT(sheets, 2);
    EXPECT_EQ(ptos, sheets - 1);
    ASSERT_EQ(pageLines.size(), sheets);
    EXPECT_EQ(pageLines.first(), "Page 1");
    EXPECT_EQ(pageLines.last(), QString("Page %1").arg(sheets));
    // The list holds one total and one balance for the entire print, which shows that the sheets
    // before the last end without them. The balance is 60 x 100 = 6000.00Dr.
    EXPECT_EQ(ends, QStringList({"Total :", "Balance as on 31-03-2025 is 6000.00Dr"}));
}

// Tests that run the multiple ledger screen over the accounts of the Capital group. One click on
// "&Ok" goes through these accounts by name, Asha and then Bharat, and gives each its own print,
// template window or part of a file, so most counts here are twice those of a single ledger.
class MultiLedgerScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(company.open());
        ledger_test_support::UseAccountsYear(AccountsFixture::kYearEnd);
        accounts::ledgers::RegisterScreens();
        // The screen is made through its registry entry, the way the program opens it, so a
        // missing registration or a factory of another type fails here and not later in a test.
        const core::ScreenEntry* entry = core::FindScreen("rptLedgMulti");
        ASSERT_NE(entry, nullptr);
        screen = qobject_cast<rptLedgMulti*>(entry->factory({}));
        ASSERT_NE(screen, nullptr);
        // Shown because isVisible() is false for each control of a hidden window; checks that a
        // label is not visible would otherwise pass whatever the mode.
        screen->show();
    }
    void TearDown() override {
        delete screen;
        core::SetTodayForTests({});
    }
    void chooseCapital() {
        screen->txtActCode->setText(" cap ");
        ASSERT_TRUE(screen->txtActCode_Validate());
    }
    // Clicks "&Ok" and returns the template runs that this click caused, in the order of the
    // accounts.
    QList<platform::reports::ReportRecord> templateRuns() {
        return testing_support::ReportRunsOf([this] { screen->cmdOk->click(); });
    }
    QString programFile(const QString& name) const { return QDir(folder.path()).filePath(name); }

    testing_support::ProgramFolder folder;
    AccountsFixture company;
    QPointer<rptLedgMulti> screen;
};

TEST_F(MultiLedgerScreen, OpensOnTheTextPrinterAndTheGroupFillsItsAccountsByName) {
    EXPECT_EQ(screen->windowTitle(), "Multiple ledger printing");
    EXPECT_TRUE(screen->optPrinter->isChecked());
    EXPECT_TRUE(screen->optTextMode->isChecked());
    EXPECT_TRUE(screen->optA4->isChecked());
    EXPECT_FALSE(screen->cmbAct->isEnabled());
    EXPECT_FALSE(screen->txtPgNo->isEnabled());
    EXPECT_FALSE(screen->labPage->isVisible());
    EXPECT_EQ(screen->lblHlp->text(), accounts::ledgers::TextModeHelp());
    chooseCapital();
    EXPECT_EQ(screen->cmbActName->currentText(), "Capital Account");
    // The tag of the name box carries the id of the chosen group, which the text alone does not
    // give.
    EXPECT_EQ(platform::Tag(screen->cmbActName).toInt(), 1);
    ASSERT_EQ(screen->cmbAct->count(), 2);
    EXPECT_EQ(screen->cmbAct->itemText(0), "Asha");
    EXPECT_EQ(screen->cmbAct->itemText(1), "Bharat");

    screen->cmbActName->setEditText("sundry debtors");
    ASSERT_TRUE(screen->cmbActName_Validate());
    EXPECT_EQ(screen->txtActCode->text(), "SDR");
    // Choosing another group replaces the account list; Asha and Bharat are gone and one account
    // is left.
    ASSERT_EQ(screen->cmbAct->count(), 1);
    EXPECT_EQ(screen->cmbAct->itemText(0), "Mohan");

    screen->optWinMode->setChecked(true);
    EXPECT_EQ(screen->lblHlp->text(), accounts::ledgers::WindowModeHelp());
    // The change to window mode also writes new margins, in inches instead of lines.
    EXPECT_EQ(screen->txtTop->text(), "0.25");
    EXPECT_EQ(screen->labTop->text(), "Top Inch");
    EXPECT_TRUE(screen->labPage->text().startsWith("Page Size - "));
    EXPECT_TRUE(screen->labPrnName->text().startsWith("Printer - "));
    EXPECT_FALSE(screen->optA4->isVisible());
    screen->optFile->setChecked(true);
    EXPECT_EQ(screen->lblHlp->text(), "");
}

TEST_F(MultiLedgerScreen, LookUpsAndMarginsRefuseWithTheirMessagesAndFindAnApostrophe) {
    BoxRecorder boxes;
    for (int i = 0; i < 5; ++i) boxes.answer(platform::vbOK);
    screen->txtActCode->setText("NOPE");
    EXPECT_FALSE(screen->txtActCode_Validate());
    screen->cmbActName->setEditText("Nobody");
    EXPECT_FALSE(screen->cmbActName_Validate());
    screen->cmbAct->setEditText("Nobody's");
    EXPECT_FALSE(screen->cmbAct_Validate());
    screen->txtTop->setText("x");
    EXPECT_FALSE(screen->txtTop_Validate());
    // The mode is changed before the margins are typed, because the change overwrites the margin
    // boxes.
    screen->optWinMode->setChecked(true);
    screen->txtTop->setText("1.5");
    screen->txtBottom->setText("1.25");
    // Margins are held against the page size. With 1.5 at the top, a bottom of 1.25 is refused and
    // 1 is taken further down, so the limit lies between the two.
    EXPECT_FALSE(screen->txtBottom_Validate());
    const QList<platform::BoxRequest>& shown = boxes.boxes();
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[0].prompt, "There is no Group Account with this code!");
    EXPECT_EQ(shown[1].prompt, "There is no Group Account with this name!");
    EXPECT_EQ(shown[2].prompt, "Account does Not Exist");
    EXPECT_EQ(shown[2].title, "Information Message");
    EXPECT_EQ(shown[3].prompt, "Please Enter Proper Value");
    EXPECT_EQ(shown[4].prompt,
              "Please Enter Proper Margin Values. Values Entered are beyond Page Size.");
    screen->txtBottom->setText("1");
    EXPECT_TRUE(screen->txtBottom_Validate());

    // The apostrophe stands in the name and in the code, and the look-up gets the name in small
    // letters; all of it has to reach the database without ending the text too early.
    const qint32 obrien = company.addAccount("O'Brien", 1, "OB'1");
    screen->cmbAct->setEditText("o'brien");
    EXPECT_TRUE(screen->cmbAct_Validate());
    EXPECT_EQ(platform::Tag(screen->cmbAct).toInt(), obrien);
    // The doubled quote is SQL's way of writing one apostrophe inside a text, so the group is now
    // called Partners' Capital.
    ASSERT_TRUE(db::exec(
        db::cnMst, "Update ActGrpMst set ActGrpName = 'Partners'' Capital' where ActGrpId = 1"));
    screen->cmbActName->setEditText("partners' capital");
    EXPECT_TRUE(screen->cmbActName_Validate());
    EXPECT_EQ(screen->txtActCode->text(), "CAP");
}

TEST_F(MultiLedgerScreen,
       ScreenAndPreviewOpenATemplateWindowPerAccountSkippingAnAccountWithoutEntries) {
    // A third account in the group. It gets no window, so the two expected below are those of Asha
    // and Bharat.
    company.addAccount("Chetan", 1, "CHETAN");  // no opening row, no posting
    ASSERT_TRUE(db::exec(db::cnWork, "Insert into ActLedg (ActLedgId, SrNo) values (7, 1)"));
    chooseCapital();
    screen->optScreen->setChecked(true);
    const QList<platform::reports::ReportRecord> shown = templateRuns();
    ASSERT_EQ(shown.size(), 2);
    // value() gives an empty text for an index that is not there, so a missing formula fails the
    // comparison and does not stop the program.
    EXPECT_EQ(shown[0].run.formulas.value(3),
              "RptTitle = 'Ledger of Asha from 01-Apr-2024 to 31-Mar-2025'");
    EXPECT_EQ(shown[1].run.formulas.value(3),
              "RptTitle = 'Ledger of Bharat from 01-Apr-2024 to 31-Mar-2025'");
    EXPECT_EQ(shown[0].run.formulas.value(2),
              "CompName= 'Asha Traders, " + core::ctx().strCompZip + "'");
    EXPECT_TRUE(shown[0].error.ok()) << shown[0].error.description.toStdString();
    EXPECT_TRUE(shown[0].run.templatePath.endsWith("rptLedger.rpt", Qt::CaseInsensitive));
    EXPECT_EQ(shown[0].rendered.rows.size(), 1);  // the opening row

    screen->optPreview->setChecked(true);
    const QList<platform::reports::ReportRecord> previews = templateRuns();
    ASSERT_EQ(previews.size(), 2);
    // The preview names the group in its heading, the same for both windows, where the screen
    // destination names the account.
    for (const auto& record : previews)
        EXPECT_EQ(record.run.formulas.value(3),
                  "RptHdng = 'Ledger of Capital Account from 01-Apr-2024 to 31-Mar-2025'");
    // Another screen's run stays; this screen replaces its own.
    EXPECT_EQ(
        core::GetScalar(db::cnWork, "Select count(*) from ActLedg where ActLedgId = 7").toInt(), 1);
    // One above the planted run 7. It is still 8 after the second click, as the screen gave up its
    // own run before it took a new id.
    EXPECT_EQ(screen->lngActLedgId(), 8);
}

TEST_F(MultiLedgerScreen, TwoRunsOneAfterTheOtherReuseRunIdOne) {
    chooseCapital();
    ledger_test_support::PrinterRecorder printer;
    screen->cmdOk->click();
    EXPECT_EQ(screen->lngActLedgId(), 1);
    screen->cmdOk->click();
    EXPECT_EQ(screen->lngActLedgId(), 1);
    // Two accounts in two runs make four hand-overs. All use the same Ledger.txt, so what remains
    // on disk afterwards is the last account's print.
    ASSERT_EQ(printer.handOvers.size(), 4);
    EXPECT_TRUE(printer.handOvers[0].filePath.endsWith("/Ledger.txt"));
    const std::vector<std::string> lines = PrintedLines(programFile("Ledger.txt"));
    ASSERT_EQ(lines.size(), 72u);
    EXPECT_EQ(lines[5], "  Ledger of Bharat");
}

TEST_F(MultiLedgerScreen, SelectedPagesStartAtTheChosenAccountAndPageOrPrintNothing) {
    chooseCapital();
    screen->chSelPg->setChecked(true);
    EXPECT_TRUE(screen->cmbAct->isEnabled());
    // Bharat is the second account of the group. Starting with him passes over Asha, which is why
    // one hand-over is expected and not two.
    screen->cmbAct->setEditText("Bharat");
    ASSERT_TRUE(screen->cmbAct_Validate());
    screen->txtPgNo->setText("3");
    {
        ledger_test_support::PrinterRecorder printer;
        screen->cmdOk->click();
        ASSERT_EQ(printer.handOvers.size(), 1);  // Bharat's, from a page it has not
        EXPECT_TRUE(PrintedLines(programFile("Ledger.txt")).empty());
    }
    {
        screen->txtPgNo->clear();
        // A recorder for each block starts its count from zero.
        ledger_test_support::PrinterRecorder printer;
        screen->cmdOk->click();
        ASSERT_EQ(printer.handOvers.size(), 1);
        // An empty page box means the start at page 1, so the full page of 72 lines is written.
        EXPECT_EQ(PrintedLines(programFile("Ledger.txt")).size(), 72u);
    }
    {
        // Cash is a valid account but not one of this group. The box accepts it, the run then
        // never meets its starting account, and nothing is printed and no message shown.
        screen->cmbAct->setEditText("Cash");
        ASSERT_TRUE(screen->cmbAct_Validate());
        BoxRecorder boxes;
        ledger_test_support::PrinterRecorder printer;
        screen->cmdOk->click();
        EXPECT_TRUE(printer.handOvers.isEmpty());
        EXPECT_TRUE(boxes.boxes().isEmpty());
    }
}

TEST_F(MultiLedgerScreen, FileHoldsEveryAccountsPagesOneAfterAnotherOrAsksForItsName) {
    chooseCapital();
    screen->optFile->setChecked(true);
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen->cmdOk->click();
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
    }
    // Only the name at the end of the path is used: the file is expected as capital.txt in the
    // program folder, not in the folder typed before it.
    screen->txtFileName->setText("../elsewhere/capital.txt");
    screen->cmdOk->click();
    const std::vector<std::string> lines = PrintedLines(programFile("capital.txt"));
    // Two pages of 72 lines in one file. The second account starts at index 72, so each of its
    // lines is found at its place in a page plus 72, as the opening row at 10 + 72 = 82.
    ASSERT_EQ(lines.size(), 144u);
    EXPECT_EQ(lines[5], "  Ledger of Asha");
    EXPECT_EQ(lines[72 + 5], "  Ledger of Bharat");
    // Each with its own opening balance, on the credit side.
    for (const auto& [at, amount] : {std::pair{10, "30000.00"}, std::pair{82, "20000.00"}}) {
        EXPECT_NE(lines[at].find("Opening Balance"), std::string::npos) << lines[at];
        // The amount directly before the print code is the one in the last amount column, the
        // credit side; the blanks before it show that no debit figure touches it.
        EXPECT_NE(lines[at].find(std::string("           ") + amount + "<15>"), std::string::npos)
            << lines[at];
    }
}

TEST_F(MultiLedgerScreen,
       WindowModeDrawsEachAccountEndingWithItsBalanceOrTellsOfTheMissingPrinter) {
    chooseCapital();
    const QString pdf = programFile("multi.pdf");
    QList<platform::WindowPrintItem> drawn;
    platform::setWindowPrinterSetup([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    });
    platform::setWindowPrintRecorder([&](const platform::WindowPrintItem& item) { drawn << item; });
    screen->optWinMode->setChecked(true);
    // Both accounts have an opening balance, so they are drawn although nothing was posted in the
    // period, and the closing figure equals the opening one.
    screen->DTPFrDt->setDate(QDate(2025, 1, 5));  // a period without postings
    screen->cmdOk->click();
    QStringList balances, headings;
    for (const platform::WindowPrintItem& item : drawn) {
        if (item.text.trimmed().startsWith("Balance as on")) balances << item.text.trimmed();
        if (item.text.startsWith("       Ledger of ")) headings << item.text.trimmed();
    }
    EXPECT_EQ(headings, QStringList({"Ledger of Asha", "Ledger of Bharat"}));
    EXPECT_EQ(balances, QStringList({"Balance as on 31-03-2025 is 30000.00Cr",
                                     "Balance as on 31-03-2025 is 20000.00Cr"}));
    // Skips blank texts and other kinds of items, to reach the first words that can be seen on the
    // sheet.
    const auto first = std::find_if(drawn.begin(), drawn.end(), [](const auto& item) {
        return item.kind == platform::WindowPrintItem::Text && !item.text.trimmed().isEmpty();
    });
    ASSERT_NE(first, drawn.end());
    // The default top margin of 0.25 inch at 1440 units to the inch is 360.
    EXPECT_EQ(first->y, 0.25 * 1440);
    EXPECT_TRUE(first->bold);

    platform::setWindowPrinterSetup([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The folder does not exist, so the PDF cannot be opened and the print fails to start, as
        // with a printer that is not there.
        printer.setOutputFileName(programFile("no/such/folder/multi.pdf"));
    });
    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen->cmdOk->click();
    // The first failure does not end the run: a second box follows in this group of two accounts,
    // which is why two answers are prepared.
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.last().prompt, "Please check that printer is connected and working properly.");
    EXPECT_EQ(boxes.last().title, "Information message");
    // Both hooks refer to variables of this test, and TearDown does not take them off.
    platform::setWindowPrinterSetup({});
    platform::setWindowPrintRecorder({});
}

}  // namespace
