// The cash book's template screen and the two book screens that run
// nothing.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "accounts/ledgers/BookStubScreen.h"
#include "accounts/ledgers/frmRptCashBook.h"
#include "core/context.h"
#include "platform/db.h"
#include "platform/reports/report_engine.h"
#include "platform/ui/twips.h"
#include "support/accounts_fixture.h"
#include "support/program_folder.h"
#include "support/report_runs.h"
#include "tests/accounts/ledgers/ledger_test_support.h"

namespace {

namespace db = platform::db;
using testing_support::AccountsFixture;

// Drives three book screens through their own buttons and checks the report runs that those clicks
// leave behind. The template screen gets Trn1 rows of several codes and must hand one filtered run
// to the window and one to the printer, while the two plain book screens must produce no run. The
// program folder is declared before the company, so it is built first and destroyed last. SetUp
// fixes the accounts year, and TearDown clears the test date because it is shared state that would
// reach the next test.
class CashBookStubs : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(company.open());
        ledger_test_support::UseAccountsYear(AccountsFixture::kYearEnd);
    }
    void TearDown() override { core::SetTodayForTests({}); }

    testing_support::ProgramFolder folder;
    AccountsFixture company;
};

TEST_F(CashBookStubs, TheTemplateScreenHandsTheSilverRegisterToTheWindowOrThePrinter) {
    for (int code : {2, 3, 4})
        ASSERT_TRUE(db::exec(db::cnYear,
                             "Insert into Trn1 (TrnCode, BillNoId, DocNo) values (?, 1, ?)",
                             {code, 10 + code}));
    // The guarded pointer turns null when the widget is destroyed, which is how the end of the
    // test can tell whether Close deleted it.
    QPointer<accounts::ledgers::frmRptCashBook> screen = new accounts::ledgers::frmRptCashBook;
    screen->show();
    EXPECT_EQ(screen->windowTitle(), "Cash Book");
    screen->dtpFrDt->setDate(QDate(2024, 4, 1));
    screen->dtpToDt->setDate(QDate(2024, 6, 30));
    // The records are read in click order: index 0 is the run with the screen option, index 1 the
    // one with the print option.
    const QList<platform::reports::ReportRecord> runs = testing_support::ReportRunsOf([&] {
        screen->optScreen->setChecked(true);
        screen->cmdOk->click();
        screen->optPrint->setChecked(true);
        screen->cmdOk->click();
    });

    ASSERT_EQ(runs.size(), 2);
    const platform::reports::ReportRun& run = runs[0].run;
    EXPECT_TRUE(runs[0].error.ok()) << runs[0].error.description.toStdString();
    EXPECT_TRUE(run.templatePath.endsWith("/cashbook.rpt"));
    // Trn1 names no product: the selection asks only what its rows can
    // answer, and the template reads no product table for it.
    EXPECT_EQ(run.selectionFormula, "{Trn1.TrnCode} = 2");
    QFile rpt(run.templatePath);
    ASSERT_TRUE(rpt.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QString::fromUtf8(rpt.readAll()).contains("PrdMst"));
    ASSERT_EQ(run.formulas.size(), 6);
    EXPECT_EQ(run.formulas[0], "CoName= 'Asha Traders'");
    EXPECT_EQ(run.formulas[3], "RepName= 'Sales Register - Silver'");
    // The expected dates go through the system locale as well, since a fixed text would match on
    // some machines and fail on others.
    const QLocale locale = QLocale::system();
    EXPECT_EQ(run.formulas[4],
              "FrDate= " + locale.toString(QDate(2024, 4, 1), QLocale::ShortFormat));
    EXPECT_EQ(run.formulas[5],
              "ToDate= " + locale.toString(QDate(2024, 6, 30), QLocale::ShortFormat));
    EXPECT_EQ(run.destination, platform::reports::Destination::Window);
    EXPECT_EQ(runs[1].run.destination, platform::reports::Destination::Printer);
    // Code 2 is taken, not codes 3 and 4.
    EXPECT_EQ(runs[0].rendered.rows.size(), 1);

    screen->cmdClose->click();  // does nothing
    // A deferred delete waits for an event loop, and none runs here, so it is flushed by hand;
    // without this a screen due for deletion would still look alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(screen.isNull());
    delete screen;
}

TEST_F(CashBookStubs, TheCashAndBankBookScreensOpenAtTheirSizesRunNothingAndClose) {
    const struct {
        QWidget* screen;
        const char* title;
        int width, height;
    } cases[] = {{new accounts::ledgers::frmCashBook, "Cash Book", 5940, 3555},
                 {new accounts::ledgers::frmBankBook, "Bank Book", 5970, 3600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Close destroys the widget, leaving the table's raw pointer dangling, so the guarded copy
        // is the one that can be asked afterwards.
        QPointer<QWidget> screen = c.screen;
        screen->show();
        EXPECT_EQ(screen->windowTitle(), c.title);
        EXPECT_EQ(screen->width(), platform::TwipsToPixels(c.width));
        EXPECT_EQ(screen->height(), platform::TwipsToPixels(c.height));
        EXPECT_TRUE(testing_support::ReportRunsOf([&] {
                        screen->findChild<QPushButton*>("cmdOk")->click();
                    }).isEmpty());
        EXPECT_TRUE(screen->isVisible());
        screen->findChild<QPushButton*>("cmdClose")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(screen.isNull());
    }
}

}  // namespace
