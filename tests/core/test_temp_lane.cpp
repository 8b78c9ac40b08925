// Scratch keys of entry windows: each reservation gets a key no other holds,
// through any connection to the work database, and keys of ended programs of
// this computer come back.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSysInfo>

#include "core/temp_lane.h"
#include "platform/db.h"
#include "support/program_folder.h"

namespace {

namespace db = platform::db;

class TempLane : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(db::open(db::cnWork, folder.file("DataWork.mdb"))); }
    qint16 reserve(const QString& cn = QLatin1String(db::cnWork)) {
        return core::ReserveTempLanId(cn, QStringLiteral("FrmPurRetl"));
    }
    void holdFor(qint16 key, const QString& host, qint64 pid) {
        ASSERT_TRUE(db::exec(db::cnWork,
                             "Insert into TempLanRes (TempLanId, WindowName, HostName, ProcessId) "
                             "values (?, 'FrmSalCounterTP', ?, ?)",
                             {key, host, pid}));
    }

    testing_support::ProgramFolder folder;
};

TEST_F(TempLane, EachReservationTakesTheLowestFreeKey) {
    EXPECT_EQ(reserve(), 1);
    EXPECT_EQ(reserve(), 2);
    EXPECT_EQ(reserve(), 3);
    core::ReleaseTempLanId(QLatin1String(db::cnWork), 2);
    EXPECT_EQ(reserve(), 2);
    EXPECT_EQ(reserve(), 4);
}

TEST_F(TempLane, AnotherProgramOnTheSameFolderGetsAnotherKey) {
    db::PrivateConnection other(folder.file("DataWork.mdb"));
    ASSERT_TRUE(other.isOpen());
    const qint16 mine = reserve();
    const qint16 theirs = reserve(other.name());
    EXPECT_NE(mine, theirs);
    EXPECT_GT(theirs, 0);
}

TEST_F(TempLane, KeysOfEndedProgramsOfThisComputerAreTakenBack) {
    holdFor(1, QSysInfo::machineHostName(), 0x7ffffff0);  // no such process
    holdFor(2, QStringLiteral("counter-2"), 0x7ffffff0);  // another computer's
    holdFor(3, QSysInfo::machineHostName(), QCoreApplication::applicationPid());
    EXPECT_EQ(reserve(), 1);
    EXPECT_EQ(reserve(), 4);
}

}  // namespace
