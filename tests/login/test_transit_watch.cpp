/*
 * Checks the count of transfers waiting in the working year, and that a failure of this count
 * stays apart from another failure being shown at the same time. The fixture creates a company
 * with one year and opens it, so both tests use db::cnYear and the ids in core::ctx().
 */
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
#include "support/own_words.h"
#include "support/program_folder.h"

namespace {

namespace db = platform::db;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::Succeeded;
using testing_support::ToldInOwnWords;

class TransitWatch : public ::testing::Test {
  protected:
    void SetUp() override {
        const qint16 newId = companies.addCompany("Alpha Traders");
        const qint16 oldId = companies.addYear(newId, QDate(2010, 4, 1), QDate(2011, 3, 31));
        login::InitGlobals();
        // Comes after InitGlobals(), and gives the tests the open db::cnYear and the context ids
        // they bind into their statements.
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
    }

    ProgramFolder folder;
    CompanyFixture companies;
};

TEST_F(TransitWatch, CountsTheTransfersWaitingInTheYear) {
    // One SP row with DocId 230 and the ids of the working year is enough to be counted.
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
    // Without its table the count itself fails, with a message that names SP.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear, "Drop table SP")));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    db::Result watched;
    // The count runs inside the next box, so its own box opens second and is recorded at index 1.
    boxes.whileNextBoxIsOpen([&] { login::DocumentsInTransit(&watched); });

    db::Result callers;
    // A failure of another kind than the watch's, so that each box shows
    // its own words.
    core::GetScalar(db::cnYear, "Select NoSuchLedger(1)", {}, &callers);

    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_TRUE(ToldInOwnWords(boxes.boxes()[0].prompt, "The data could not be read or saved.",
                               "NoSuchLedger"));
    EXPECT_FALSE(boxes.boxes()[0].prompt.contains("SP"));
    EXPECT_TRUE(ToldInOwnWords(
        boxes.boxes()[1].prompt,
        "The data file lacks a table or field this work needs; update the database structure.",
        "no such table: SP"));
    // The outer caller's result must still describe its own failure after the nested one has been
    // reported.
    EXPECT_EQ(callers.error().description, "The data could not be read or saved.");
    EXPECT_TRUE(callers.error().providerSays(QLatin1StringView("NoSuchLedger")))
        << callers.error().detail.toStdString();
    EXPECT_EQ(
        watched.error().description,
        "The data file lacks a table or field this work needs; update the database structure.");
    EXPECT_TRUE(watched.error().providerSays(QLatin1StringView("no such table: SP")));
}

}  // namespace
