/*
 * Checks the update window and the lock files that keep the update from running while another
 * program uses the folder. The fixture removes account 26 from the masters, which serves as a
 * marker: it is back after an update and still missing when none ran. Tests queue the answer to a
 * message before the click, because the click returns only after the message has been answered.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLockFile>
#include <QPushButton>
#include <QSysInfo>
#include <memory>

#include "core/connections.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/files.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"
#include "utilities/ui/frmUpDatRetl.h"

using testing_support::CompanyFixture;
namespace db = platform::db;

namespace {

class UpdateScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        // Done before the year is opened, so the lists are first read without the account.
        CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                             "Delete from ActMst where "
                             "ActId = 26");
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
    }
    void TearDown() override { core::lists().closeAll(); }

    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    testing_support::BoxRecorder boxes;
    qint16 newId = 0, oldId = 0;
};

TEST_F(UpdateScreen, UpdateSaysItIsCompleteClosesAndLeavesTheListsOpen) {
    auto screen = std::make_unique<utilities::ui::frmUpDatRetl>();
    screen->show();
    boxes.answer(platform::vbOK);
    screen->cmdUpdate->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Database update is complete.");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_FALSE(screen->isVisible());
    // The marker account is back, so the message was not shown without the work being done.
    EXPECT_EQ(core::GetScalar(db::cnMst, "Select ActName from ActMst where ActId = 26").toString(),
              "Rounding");
    EXPECT_TRUE(core::lists().rsPrd.isOpen());
    EXPECT_TRUE(core::lists().rsAct.isOpen());
    EXPECT_TRUE(core::lists().rsUnit.isOpen());
}

TEST_F(UpdateScreen, AnotherProgramHoldingTheFolderIsRefusedAndNothingChanges) {
    // This process holds its own lock as the program would, so the refusal must come from the
    // second lock and not from its own.
    ASSERT_TRUE(platform::files::HoldProgramLock());
    QLockFile other(folder.file("other.running.lock"));
    // Zero means no waiting. The lock carries the id of this running process, so it does not pass
    // for one left behind.
    ASSERT_TRUE(other.tryLock(0));
    auto screen = std::make_unique<utilities::ui::frmUpDatRetl>();
    screen->show();
    boxes.answer(platform::vbOK);
    screen->cmdUpdate->click();
    // Released before the checks, since a failing ASSERT leaves the test at once and would keep
    // the lock held for the tests that follow.
    platform::files::ReleaseProgramLock();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt,
              "Someone else on network is working on same data. Close the "
              "program on every other computer and try again.");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(core::GetScalar(db::cnMst, "Select count(*) from ActMst where ActId = 26").toInt(),
              0);
}

TEST_F(UpdateScreen, ALockLeftByADeadProgramCountsForNothing) {
    QFile stale(folder.file("dead.running.lock"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // The lock file's content: a process id no process has, this host.
    stale.write(QByteArray::number(0x7ffffff0) + "\nOrvane24\n" +
                QSysInfo::machineHostName().toUtf8() + "\n");
    // Closing writes the buffered text to disk, where the check below reads it.
    stale.close();
    // The process id is not in use on this host, so the lock is taken as left behind. The check
    // also removes the file, as the next line shows.
    EXPECT_FALSE(platform::files::OtherProgramHoldsFolder());
    EXPECT_FALSE(QFile::exists(folder.file("dead.running.lock")));
}

TEST_F(UpdateScreen, CloseChangesNothing) {
    auto screen = std::make_unique<utilities::ui::frmUpDatRetl>();
    screen->show();
    screen->cmdClose->click();
    // Closing asks nothing and reports nothing, and the account still missing below shows that no
    // update ran.
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(core::GetScalar(db::cnMst, "Select count(*) from ActMst where ActId = 26").toInt(),
              0);
}

}  // namespace
