// The accounts drill-down window on the accounts fixture company, driven
// through its named controls: the five levels with their rows, the chart,
// the walk back with Esc, the boxes of empty levels, printing, and the
// callers that open it (the main window's menu and the trial balance list).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <memory>
#include <optional>

#include "accounts/final/frmActTally.h"
#include "accounts/final/frmTotBal.h"
#include "accounts/final/register_screens.h"
#include "accounts/final/rptTotBal.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/drill_down_lists.h"
#include "core/ui/screen_registry.h"
#include "login/MDIOrvane24.h"
#include "platform/db.h"
#include "platform/text_print.h"
#include "platform/ui/tags.h"
#include "platform/ui/window_print.h"
#include "support/accounts_fixture.h"
#include "support/box_recorder.h"
#include "support/drill_lists.h"
#include "support/program_folder.h"

namespace {

namespace db = platform::db;
using accounts::final_accounts::frmActTally;
using testing_support::AccountsFixture;
using testing_support::BoxRecorder;

using testing_support::OpenedDocuments;

// In the group, account, month and day lists the first four columns are the name or date, the
// debit, the credit and the balance; a larger count also reads the columns behind them, such as a
// month's number and year.
QStringList rowOf(const QTreeWidget* list, int row, int columns = 4) {
    return testing_support::RowTexts(list, row, columns);
}

// Matches the first column exactly and gives the first such row, or null when the name is not
// listed, so a caller must check before it reads the item.
const QTreeWidgetItem* rowNamed(const QTreeWidget* list, const QString& name) {
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == name) return list->topLevelItem(i);
    return nullptr;
}

// The cast only satisfies Qt's parameter type; the item is not changed. A name that is not listed
// gives -1.
int indexNamed(const QTreeWidget* list, const QString& name) {
    return list->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(rowNamed(list, name)));
}

class DrillDownScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        // The record of opened documents is shared by the tests, so what an earlier one left must
        // go first.
        OpenedDocuments().clear();
        ASSERT_TRUE(company.open());
        core::ctx().dtYrStart = AccountsFixture::kYearStart;
        core::ctx().dtYrEnd = AccountsFixture::kYearEnd;
        testing_support::RegisterDocumentStandIn("frmPayVchrWP");
        testing_support::OpenScreensInto(&openedScreens);
        screen = std::make_unique<frmActTally>();
        screen->show();
    }
    void TearDown() override {
        screen.reset();
        openedScreens.clear();
        // The opener was given the address of openedScreens, so it is taken away before that
        // member is destroyed with the fixture.
        core::SetScreenOpener({});
    }

    // The controls are filled before DecideDisp runs, because it reads the level code and the ids
    // from them. The account goes to the second txtAct, the group to txtActGrp; an id left out is
    // written as 0.
    void openAt(const QString& level, qint32 grpId = 0, qint32 actId = 0) {
        screen->txtAct[0]->setText(level);
        screen->txtActGrp->setText(QString::number(grpId));
        screen->txtAct[1]->setText(QString::number(actId));
        screen->DecideDisp();
    }
    void press(QTreeWidget* list, Qt::Key key, int row = 0) {
        testing_support::PressOnRow(list, key, row);
    }
    // The lists' names run one step behind their content: lwYear holds the months of the year,
    // lwMonth the days of a month and lwDay the postings of a day.
    QTreeWidget* shown() const {
        return testing_support::OnlyShownList(
            {screen->lwActGrp, screen->lwAct, screen->lwYear, screen->lwMonth, screen->lwDay});
    }
    // From the groups down to July's days of Cash.
    void drillToJuly() {
        openAt("GRP");
        press(screen->lwActGrp, Qt::Key_Return, indexNamed(screen->lwActGrp, "Cash-in-hand"));
        press(screen->lwAct, Qt::Key_Return, indexNamed(screen->lwAct, "Cash"));
        press(screen->lwYear, Qt::Key_Return, 3);
    }

    testing_support::ProgramFolder folder;
    AccountsFixture company;
    std::vector<std::unique_ptr<QWidget>> openedScreens;
    std::unique_ptr<frmActTally> screen;
};

TEST_F(DrillDownScreen, TheGroupsWithAFigureByName) {
    openAt("GRP");
    QTreeWidget* groups = screen->lwActGrp;
    EXPECT_EQ(shown(), groups);
    EXPECT_TRUE(screen->chrt->isHidden());
    const struct {
        const char* name;
        QStringList figures;
    } expected[] = {{"Capital Account", {"0.00", "50000.00", "50000.00 Cr"}},
                    {"Cash-in-hand", {"63000.00", "10000.00", "53000.00 Dr"}},
                    {"Sales Accounts", {"1000.00", "15000.00", "14000.00 Cr"}},
                    {"Sundry Debtors", {"6000.00", "4000.00", "2000.00 Dr"}}};
    // Debits less credits give the balance, with its side as a suffix: Cash-in-hand has 63000 less
    // 10000, so 53000.00 Dr, and Capital Account 0 less 50000, so 50000.00 Cr.
    for (const auto& e : expected) {
        const QTreeWidgetItem* row = rowNamed(groups, e.name);
        ASSERT_NE(row, nullptr) << e.name;
        EXPECT_EQ((QStringList{row->text(1), row->text(2), row->text(3)}), e.figures) << e.name;
    }
    QStringList names;
    for (int i = 0; i < groups->topLevelItemCount(); ++i) names << groups->topLevelItem(i)->text(0);
    QStringList sorted = names;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(names, sorted);
    // The column after the balance holds the group's id.
    EXPECT_EQ(rowNamed(groups, "Capital Account")->text(4), "1");
    // The message counts the groups read, not the rows shown, so the expected number comes from
    // the table.
    const int read = core::GetScalar(db::cnMst, "Select count(*) from ActGrpMst where NewId = ?",
                                     {company.newId})
                         .toInt();
    EXPECT_GT(read, groups->topLevelItemCount());  // groups without figures are left out
    EXPECT_EQ(screen->PicMsg->text(), QString("Completed %1 A/c groups").arg(read));
    EXPECT_EQ(platform::Tag(groups),
              "Accounts groups wise summary report. 01-04-2024 to 31-03-2025~");
}

TEST_F(DrillDownScreen, CashsTwelveMonthsWithTheirChart) {
    openAt("YER", 2, AccountsFixture::kCash);
    QTreeWidget* months = screen->lwYear;
    ASSERT_EQ(shown(), months);
    EXPECT_FALSE(screen->chrt->isHidden());
    ASSERT_EQ(months->topLevelItemCount(), 12);
    EXPECT_EQ(rowOf(months, 0, 6),
              (QStringList{"April", "50000.00", "500.00", "49500.00 Dr", "4", "2024"}));
    EXPECT_EQ(rowOf(months, 1), (QStringList{"May", "9000.00", "0.00", "58500.00 Dr"}));
    EXPECT_EQ(rowOf(months, 3), (QStringList{"July", "4000.00", "7000.00", "54000.00 Dr"}));
    // From September on nothing is posted, so the 53000 reached in August is repeated. August, row
    // 4, is left out of the loop as it has a movement of its own: the balance falls from 54000 to
    // 53000.
    for (int i = 5; i < 12; ++i)
        EXPECT_EQ(rowOf(months, i).mid(1), (QStringList{"0.00", "0.00", "53000.00 Dr"})) << i;
    EXPECT_EQ(rowOf(months, 11, 6).mid(4), (QStringList{"3", "2025"}));
    // The chart plots the closing balances of the twelve rows in their order, not the months'
    // debits or credits.
    EXPECT_EQ(core::MonthChartValues(screen->chrt),
              (QList<double>{49500, 58500, 57000, 54000, 53000, 53000, 53000, 53000, 53000, 53000,
                             53000, 53000}));
    EXPECT_EQ(screen->lblGrp->text(), "Cash-in-hand");
    EXPECT_EQ(screen->lblAct->text(), "Cash");
    EXPECT_EQ(screen->PicMsg->text(), "Completed 12 months");
}

TEST_F(DrillDownScreen, JulysDaysThenAPostingOpensItsVoucher) {
    drillToJuly();
    QTreeWidget* days = screen->lwMonth;
    ASSERT_EQ(shown(), days);
    EXPECT_TRUE(screen->chrt->isHidden());
    ASSERT_EQ(days->topLevelItemCount(), 2);
    EXPECT_EQ(rowOf(days, 0), (QStringList{"15-Jul-2024", "4000.00", "0.00", "61000.00 Dr"}));
    EXPECT_EQ(rowOf(days, 1), (QStringList{"20-Jul-2024", "0.00", "7000.00", "54000.00 Dr"}));
    EXPECT_EQ(screen->txtMonthName->text(), "July");
    EXPECT_EQ(screen->txtMonth->text(), "7");
    EXPECT_EQ(screen->txtYear->text(), "2024");
    EXPECT_EQ(screen->lblMonth->text(), "July");
    EXPECT_EQ(platform::Tag(days), "Daily accounts summary of July for Cash~");

    press(days, Qt::Key_Return, 1);
    QTreeWidget* postings = screen->lwDay;
    ASSERT_EQ(shown(), postings);
    ASSERT_EQ(postings->topLevelItemCount(), 1);
    EXPECT_EQ(rowOf(postings, 0, 6).value(0), "20-Jul-2024");
    // Columns 1 and 2 are not checked here. The rest name the other account and put the 7000 on
    // Cash's credit side, with a bare 0 for the empty one.
    EXPECT_EQ(rowOf(postings, 0, 6).mid(3), (QStringList{"Ravi Traders", "0", "7000.00"}));
    // The same id is expected below as the document that Return opens.
    EXPECT_EQ(postings->topLevelItem(0)->text(6), QString::number(company.raviPayment));
    EXPECT_EQ(screen->txtDay->text(), "20-Jul-2024");
    EXPECT_EQ(screen->lblDay->text(), "20-Jul-2024");
    EXPECT_EQ(platform::Tag(postings), "Transactions of 20-Jul-2024 for Cash~");

    press(postings, Qt::Key_Return);
    ASSERT_EQ(OpenedDocuments().size(), 1);
    EXPECT_EQ(OpenedDocuments()[0], qMakePair(QString("frmPayVchrWP"), company.raviPayment));
}

TEST_F(DrillDownScreen, AMonthWithoutPostingsListsNoDayAndGoesNoFurther) {
    openAt("YER", 2, AccountsFixture::kCash);
    press(screen->lwYear, Qt::Key_Return, 5);  // September
    ASSERT_EQ(shown(), screen->lwMonth);
    EXPECT_EQ(screen->lwMonth->topLevelItemCount(), 0);
    press(screen->lwMonth, Qt::Key_Return);
    EXPECT_EQ(shown(), screen->lwMonth);
}

TEST_F(DrillDownScreen, EscWalksBackAsItCameAndClosesAtTheGroups) {
    drillToJuly();
    press(screen->lwMonth, Qt::Key_Return, 1);
    ASSERT_EQ(shown(), screen->lwDay);
    // Kept to compare addresses after Esc: the same item shows that going back only changes which
    // list is shown.
    QTreeWidgetItem* dayRow = screen->lwMonth->topLevelItem(1);
    press(screen->lwDay, Qt::Key_Escape);
    EXPECT_EQ(shown(), screen->lwMonth);
    EXPECT_EQ(screen->lwMonth->topLevelItem(1), dayRow);  // not built again
    press(screen->lwMonth, Qt::Key_Escape);
    EXPECT_EQ(shown(), screen->lwYear);
    EXPECT_FALSE(screen->chrt->isHidden());
    // The window was opened at the groups, so Esc on the months goes up to the accounts; opened
    // with YER it would close instead.
    press(screen->lwYear, Qt::Key_Escape);
    EXPECT_EQ(shown(), screen->lwAct);
    EXPECT_TRUE(screen->chrt->isHidden());
    EXPECT_EQ(rowOf(screen->lwAct, 0),
              (QStringList{"Cash", "63000.00", "10000.00", "53000.00 Dr"}));
    press(screen->lwAct, Qt::Key_Escape);
    EXPECT_EQ(shown(), screen->lwActGrp);
    EXPECT_EQ(screen->txtAct[0]->text(), "GRP");
    EXPECT_TRUE(screen->isVisible());
    press(screen->lwActGrp, Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(DrillDownScreen, CallersOpeningAtALevelAndTheCodes) {
    openAt("ACT", 1);
    EXPECT_EQ(shown(), screen->lwAct);
    EXPECT_EQ(rowOf(screen->lwAct, 0), (QStringList{"Asha", "0.00", "30000.00", "30000.00 Cr"}));
    EXPECT_EQ(screen->PicMsg->text(), "Completed 2 A/c");
    press(screen->lwAct, Qt::Key_Escape);  // to all groups, also when opened here
    EXPECT_EQ(shown(), screen->lwActGrp);

    // These codes name no level a caller can open: the groups list stays and the window remains
    // open, unlike with the unknown XYZ below, which closes it.
    for (const char* code : {"MON", "day", "TRN"}) {
        screen->txtAct[0]->setText(code);
        screen->DecideDisp();
        EXPECT_EQ(shown(), screen->lwActGrp) << code;
        EXPECT_TRUE(screen->isVisible()) << code;
    }
    // The code is read trimmed and in any case, but only "YER" as it stands
    // tells that a caller opened the months: Esc there closes.
    openAt(" yer ", 1, AccountsFixture::kAsha);
    EXPECT_EQ(shown(), screen->lwYear);
    press(screen->lwYear, Qt::Key_Escape);
    EXPECT_EQ(shown(), screen->lwAct);
    openAt("YER", 1, AccountsFixture::kAsha);
    press(screen->lwYear, Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible());
    // The Esc above closed the window; without showing it again the last expectation would hold
    // whatever XYZ did.
    screen->show();
    openAt("XYZ");
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(DrillDownScreen, EmptyLevelsAreToldAndStayEmpty) {
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    openAt("ACT", 999);
    EXPECT_EQ(boxes.last().prompt, "There are no accounts under this gruop.");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(screen->lwAct->topLevelItemCount(), 0);
    press(screen->lwAct, Qt::Key_Return);
    EXPECT_EQ(shown(), screen->lwAct);

    ASSERT_TRUE(db::exec(db::cnMst, "Delete from ActGrpMst"));
    boxes.answer(platform::vbOK);
    openAt("GRP");
    EXPECT_EQ(boxes.last().prompt, "There are no accounts groups.");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(screen->lwActGrp->topLevelItemCount(), 0);
}

TEST_F(DrillDownScreen, AFailedReadOnTheMonthsIsToldWithTheHandlersTag) {
    openAt("YER", 2, AccountsFixture::kCash);
    // Done after the months are listed, so that only the read of the days fails.
    ASSERT_TRUE(db::exec(db::cnYear, "Alter table File2 rename to File2Gone"));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    press(screen->lwYear, Qt::Key_Return, 3);
    // Only the tag at the start is compared. The title also differs from the boxes of empty
    // levels, which say Informative message.
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Accounts Tally) "))
        << boxes.last().prompt.toStdString();
    EXPECT_EQ(boxes.last().title, "Information message");
    // The window has already moved to the days when the failure is told, and stays there with an
    // empty list.
    EXPECT_EQ(shown(), screen->lwMonth);
    EXPECT_EQ(screen->lwMonth->topLevelItemCount(), 0);
    ASSERT_TRUE(db::exec(db::cnYear, "Alter table File2Gone rename to File2"));
}

TEST_F(DrillDownScreen, PrintingTheVisibleListOnlyWithAModeChosen) {
    // Empty as long as nothing was handed to the printer, which is how the first click is judged.
    std::optional<platform::PrinterHandOver> handedOver;
    platform::setPrintableHeightSource([] { return std::optional<double>(); });
    platform::setPrinterHandOver([&](const platform::PrinterHandOver& handOver) {
        handedOver = handOver;
        return platform::HandOverResult{};
    });
    openAt("ACT", 1);
    EXPECT_FALSE(screen->optText->isChecked());
    EXPECT_FALSE(screen->optWin->isChecked());
    // With neither option chosen the click must do nothing: no job and no LvwPrint.txt.
    screen->cmdPrint->click();
    EXPECT_FALSE(handedOver.has_value());
    EXPECT_FALSE(QFile::exists(folder.file("LvwPrint.txt")));

    screen->optText->setChecked(true);
    screen->cmdPrint->click();
    // Reset before the ASSERTs below, which could leave the test early: the hand-over holds a
    // reference to the local handedOver and would otherwise outlast it.
    platform::setPrinterHandOver({});
    platform::setPrintableHeightSource({});
    ASSERT_TRUE(handedOver.has_value());
    QFile file(folder.file("LvwPrint.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString printed = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(printed.contains("Accounts summary for Capital Account")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Bharat"));
}

// The callers: "Accounts &Info" of the main window and the trial balance list.
class DrillDownCallers : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(company.open());
        core::ctx().dtYrStart = AccountsFixture::kYearStart;
        core::ctx().dtYrEnd = AccountsFixture::kYearEnd;
        core::ctx().strCompName = "Asha Traders";
        // The clock is fixed at the year's last day, so the results do not depend on the day the
        // tests run.
        core::SetTodayForTests(AccountsFixture::kYearEnd);
        accounts::final_accounts::RegisterScreens();
    }
    void TearDown() override {
        // The window goes first, while the opener and the fixed day still stand. A QPointer is
        // null once its object is gone, so this deletes nothing when the window was already
        // destroyed or never made.
        delete window.data();
        core::SetScreenOpener({});
        core::SetTodayForTests({});
    }
    testing_support::ProgramFolder folder;
    AccountsFixture company;
    QPointer<login::MDIOrvane24> window;
};

TEST_F(DrillDownCallers, AccountsInfoOpensTheGroupLevel) {
    window = new login::MDIOrvane24;
    window->findChild<QAction*>("mnuActInfo1")->trigger();
    QWidget* tally = window->findChildScreen("frmActTally");
    ASSERT_NE(tally, nullptr);
    auto* groups = tally->findChild<QTreeWidget*>("lwActGrp");
    EXPECT_FALSE(groups->isHidden());
    EXPECT_NE(rowNamed(groups, "Cash-in-hand"), nullptr);
    // txtAct(0) is the object name of the first txtAct control, the one that holds the level code.
    EXPECT_EQ(tally->findChild<QLineEdit*>("txtAct(0)")->text(), "GRP");
}

TEST_F(DrillDownCallers, TheTrialBalanceListOpensAGroupsAccountsAndAnAccountsMonths) {
    window = new login::MDIOrvane24;
    auto* report = new accounts::final_accounts::rptTotBal;
    window->ShowChild(report);
    report->cmdOk->click();
    auto* list =
        qobject_cast<accounts::final_accounts::frmTotBal*>(window->findChildScreen("frmTotBal"));
    ASSERT_NE(list, nullptr);
    QTreeWidget* lvw = list->lvwTotBal;
    lvw->setCurrentItem(lvw->topLevelItem(0));  // Capital Account
    // The kind of the selected row decides the level: a group leads to its accounts and, below, an
    // account to its months.
    list->OpenDrillDown();
    auto* tally = qobject_cast<frmActTally*>(window->findChildScreen("frmActTally"));
    ASSERT_NE(tally, nullptr);
    ASSERT_FALSE(tally->lwAct->isHidden());
    EXPECT_EQ(tally->lwAct->topLevelItemCount(), 2);
    EXPECT_EQ(tally->lblGrp->text(), "Capital Account");

    lvw->setCurrentItem(lvw->topLevelItem(2));  // Bharat
    list->OpenDrillDown();
    EXPECT_EQ(window->findChildScreen("frmActTally"), tally);  // the one window, reused
    ASSERT_FALSE(tally->lwYear->isHidden());
    EXPECT_EQ(tally->lblAct->text(), "Bharat");
    // The list passes the code exactly as YER, which the window takes as opened by a caller, so
    // Esc on these months would close it.
    EXPECT_EQ(tally->txtAct[0]->text(), "YER");
    EXPECT_EQ(rowOf(tally->lwYear, 0), (QStringList{"April", "0.00", "20000.00", "20000.00 Cr"}));
}

}  // namespace
