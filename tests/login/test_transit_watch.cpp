#include <gtest/gtest.h>

#include <QDate>

#include "core/context.h"
#include "core/query_helpers.h"
#include "login/SubMainOrvane24.h"
#include "login/transit_watch.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/program_folder.h"

namespace {

namespace db = platform::db;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::Succeeded;

class TransitWatch : public ::testing::Test {
  protected:
    void SetUp() override {
        const qint16 newId = companies.addCompany("Alpha Traders");
        const qint16 oldId = companies.addYear(newId, QDate(2010, 4, 1), QDate(2011, 3, 31));
        login::InitGlobals();
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
    }

    ProgramFolder folder;
    CompanyFixture companies;
};

TEST_F(TransitWatch, CountsTheTransfersWaitingInTheYear) {
    ASSERT_TRUE(Succeeded(
        db::exec(db::cnYear, "Insert into SP (SPId, NewId, OldId, DocId) values (1, ?, ?, 230)",
                 {core::ctx().intNewId, core::ctx().intOldId})));
    db::Result read;
    EXPECT_EQ(login::DocumentsInTransit(&read), 1);
    EXPECT_TRUE(read);
}

// The watch runs on a timer, also while a box of another failure is open:
// its own failure must change neither that box nor what its caller gets.
TEST_F(TransitWatch, FailingWhileAnotherFailuresBoxIsOpenChangesNeitherBoxNorError) {
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear, "Drop table SP")));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    db::Result watched;
    boxes.whileNextBoxIsOpen([&] { login::DocumentsInTransit(&watched); });

    db::Result callers;
    core::GetScalar(db::cnYear, "Select Amt from NoSuchLedger", {}, &callers);

    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_TRUE(boxes.boxes()[0].prompt.contains("NoSuchLedger"));
    EXPECT_FALSE(boxes.boxes()[0].prompt.contains("SP"));
    EXPECT_TRUE(boxes.boxes()[1].prompt.contains("no such table: SP"));
    EXPECT_TRUE(callers.error().description.contains("NoSuchLedger"))
        << callers.error().description.toStdString();
    EXPECT_TRUE(watched.error().description.contains("no such table: SP"));
}

}  // namespace
