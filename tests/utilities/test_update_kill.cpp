/*
 * Kills a separate program in the middle of a database update and checks what is left on disk.
 * Each of six rounds builds its own folder with old files, starts the program, kills it at a
 * random moment and reads the state of the year and masters files. Then the update runs in this
 * process and must complete both.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <chrono>
#include <memory>

#include "core/connections.h"
#include "old_files.h"
#include "platform/files.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/killed_runs.h"
#include "support/program_folder.h"
#include "utilities/database_update.h"

using testing_support::CompanyFixture;
using namespace std::chrono_literals;

namespace {

// Each killed run starts from files of an older release; what the kill
// leaves is each file old or updated whole, and a run after it completes.
TEST(UpdateKill, AKilledUpdateLeavesEachFileOldOrUpdatedWholeAndTheNextRunCompletesIt) {
    for (int run = 0; run < 6; ++run) {
        testing_support::ProgramFolder folder;
        CompanyFixture companies;
        testing_support::BoxRecorder boxes;
        const qint16 newId = companies.addCompany("Alpha Traders");
        const qint16 oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        MakeFilesOld(folder, newId, oldId);
        // UPDATE_LOOP is a string literal that the build has to define, naming the program to
        // start.
        const std::unique_ptr<QProcess> program = testing_support::StartSavingProgram(
            QStringLiteral(UPDATE_LOOP),
            {folder.path(), QString::number(newId), QString::number(oldId), "1", "K"});
        // The moment lies between 0 and 120 milliseconds, so different rounds can hit different
        // steps.
        ASSERT_TRUE(testing_support::KillAtRandomPoint(*program, 0us, 120000us));
        const QString year = CompanyFixture::yearFile(newId, oldId);
        const QString masters = CompanyFixture::companyFile("M", newId);
        // Both states are read before the year is opened here, so they show what the kill left.
        const QString yearState = YearState(year);
        const QString mastersState = MastersState(masters);
        EXPECT_TRUE(yearState == "old" || yearState == "updated") << yearState.toStdString();
        EXPECT_TRUE(mastersState == "old" || mastersState == "updated")
            << mastersState.toStdString();
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        EXPECT_TRUE(utilities::RunDatabaseUpdate().isEmpty());
        core::lists().closeAll();
        EXPECT_EQ(YearState(year), "updated");
        EXPECT_EQ(MastersState(masters), "updated");
    }
}

}  // namespace
