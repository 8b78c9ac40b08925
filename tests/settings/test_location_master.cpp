/*
 * Drives the location screen and the stamping of location ids against a working company database,
 * then reads the rows back to see what was really written. The fixture makes one company with one
 * year and opens it; a test then creates a screen, fills its fields, queues an answer for the
 * message box it expects and clicks save. Two tests call StampLocId directly, without a screen.
 * The screen loads its values while it is constructed, so rows that it should show have to be in
 * the database before that.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/connections.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/ui/tags.h"
#include "settings/frmLocAdd.h"
#include "settings/location_master.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/program_folder.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::Succeeded;
namespace db = platform::db;

namespace {

class LocationMaster : public ::testing::Test {
  protected:
    // The city goes in through the company's master file because the working year is opened only
    // as the last step. If that step fails, GoogleTest skips the test body, so no test runs
    // without its connections.
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                             "Insert into CityMst values (7, 'SURA', 'Surat', 7)");
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
    }
    // The lists are reached through a global function and outlive the fixture object, so they are
    // closed here before the next test builds its own company.
    void TearDown() override { core::lists().closeAll(); }

    // The column is joined into the SQL text, not bound, which lets a test pass an expression such
    // as length(LocRmk). LocPk 1 is the row the screen saves to.
    static QVariant own(const QString& column) {
        return core::GetScalar(db::cnMst, "Select " + column + " from LocMst where LocPk = 1");
    }
    // A failed ASSERT returns from this helper only; the calling test is marked as failed but goes
    // on.
    static void addOtherLocation(int locPk, int locId, const QString& code, const QString& name) {
        ASSERT_TRUE(Succeeded(db::exec(
            db::cnMst,
            "Insert into LocMst (LocPk, LocId, NewId, LocCode, LocName) values (?, ?, ?, ?, ?)",
            {locPk, locId, core::ctx().intNewId, code, name})));
    }
    // Fills the screen and saves it, answering the boxes.
    static void save(settings::frmLocAdd* screen, BoxRecorder& boxes) {
        // The answer is queued before the click because the box comes up while click() is still
        // running.
        boxes.answer(platform::vbOK);
        screen->cmdSave->click();
    }

    // Members are constructed in this order and destroyed in reverse, so the folder exists before
    // the companies and outlives them.
    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0, oldId = 0;
};

TEST_F(LocationMaster, OwnLocationIsSavedWithItsListsAndShownAgain) {
    auto screen = std::make_unique<settings::frmLocAdd>();
    EXPECT_EQ(screen->lblInfo->text(), "Not registered.");
    screen->txtCode->setText("SUR1");
    screen->TxtName->setText("Ravi's Shop");  // pasted: the apostrophe is bound
    // The blanks and small letters must still match the city 'Surat' from SetUp. Setting the text
    // looks nothing up; the Validate call does that.
    screen->CboCity->setEditText(" surat ");
    ASSERT_TRUE(screen->CboCity_Validate());
    screen->CboState->setEditText("Gujarat");
    ASSERT_TRUE(screen->CboState_Validate());
    // Sixty characters go in and fifty are expected back, so a long remark is cut at the save and
    // not refused.
    screen->TxtRemarks->setText(QString(60, 'r'));
    BoxRecorder boxes;
    save(screen.get(), boxes);
    EXPECT_EQ(boxes.last().prompt, "Location Saved.");
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_EQ(own("LocName").toString(), "Ravi's Shop");
    EXPECT_EQ(own("LocCityId").toInt(), 7);
    EXPECT_EQ(own("LocStateId").toInt(), 7);
    EXPECT_EQ(own("LocCountryId").toInt(), 0);  // an empty list saves 0
    EXPECT_EQ(own("NewId").toInt(), newId);
    EXPECT_EQ(own("length(LocRmk)").toInt(), 50);
    // Saving does not register the location: its id stays null or 0, and either is accepted here.
    EXPECT_TRUE(own("LocId").isNull() || own("LocId").toInt() == 0);

    // A second screen has only the database to read from, so matching values prove the round trip.
    // The list's tag carries the city id as text, "7", beside the name shown.
    auto reopened = std::make_unique<settings::frmLocAdd>();
    EXPECT_EQ(reopened->TxtName->text(), "Ravi's Shop");
    EXPECT_EQ(reopened->CboCity->currentText(), "Surat");
    EXPECT_EQ(platform::Tag(reopened->CboCity), "7");
}

TEST_F(LocationMaster, UnknownCityKeepsTheFocusAndEmptyNameIsRefused) {
    auto screen = std::make_unique<settings::frmLocAdd>();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->CboCity->setEditText("Atlantis");
    EXPECT_FALSE(screen->CboCity_Validate());
    EXPECT_EQ(boxes.last().prompt, "City Name not found in the master.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbInformation);

    // Saving with the unknown city still typed asks again and writes nothing.
    screen->TxtName->setText("Shop");
    boxes.answer(platform::vbOK);
    screen->cmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "City Name not found in the master.");
    // An empty result means there is no row with LocPk 1, so the refused save left nothing behind.
    EXPECT_TRUE(own("LocPk").toString().isEmpty());

    // With the city emptied the save gets past the city check and reaches the name, where three
    // blanks count as no name.
    screen->CboCity->setEditText("");
    screen->TxtName->setText("   ");
    boxes.answer(platform::vbOK);
    screen->cmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Enter name of the Location");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_TRUE(own("LocPk").toString().isEmpty());
}

TEST_F(LocationMaster, ApostropheIsNotTypedIntoCodeAndName) {
    auto screen = std::make_unique<settings::frmLocAdd>();
    // keyClicks sends real key events, which the field can filter. setText goes round that, which
    // is how the first test gets an apostrophe into the name.
    QTest::keyClicks(screen->TxtName, "Ravi's");
    EXPECT_EQ(screen->TxtName->text(), "Ravis");
}

TEST_F(LocationMaster, SavingNeverChangesTheLocationIdAndOwnCodeDoesNotCountAsTaken) {
    // The company's own location gets id 7 and the second row id 8, both before the screen opens,
    // so that it shows the number and has another code and name to clash with.
    companies.addLocation(newId, 7);
    addOtherLocation(2, 8, "BRD", "Baroda Shop");
    auto screen = std::make_unique<settings::frmLocAdd>();
    EXPECT_EQ(screen->lblInfo->text(), "Registered No. 7");
    BoxRecorder boxes;
    save(screen.get(), boxes);  // unchanged: its own code and name
    EXPECT_EQ(boxes.last().prompt, "Location Saved.");
    EXPECT_EQ(own("LocId").toInt(), 7);

    struct Case {
        const char* code;
        const char* name;
        const char* message;
    };
    // Each case clashes in one field only: " brd " matches BRD despite blanks and case while
    // "Other" is free, and "NEW" is free while BARODA SHOP matches Baroda Shop. The message
    // therefore tells which check refused.
    const Case cases[] = {{" brd ", "Other", "Location Code already exist."},
                          {"NEW", "BARODA SHOP", "Location Name already exist."}};
    for (const Case& c : cases) {
        auto again = std::make_unique<settings::frmLocAdd>();
        again->txtCode->setText(c.code);
        again->TxtName->setText(c.name);
        save(again.get(), boxes);
        EXPECT_EQ(boxes.last().prompt, c.message);
        // The stored code is still the one the row began with, so the refused save changed
        // nothing.
        EXPECT_EQ(own("LocCode").toString(), "OWN");
    }
}

TEST_F(LocationMaster, StampingGivesRowsWithoutLocationTheIdAndPassesOverMissingTables) {
    const qint32 soap = companies.addProduct(newId, "Soap", "S1");  // LocId 0
    const qint32 salt = companies.addProduct(newId, "Salt", "S2");
    ASSERT_TRUE(
        Succeeded(db::exec(db::cnMst, "Update PrdMst set LocId = 5 where PrdId = ?", {salt})));
    // Null is tried here beside the 0 of the product and the SP row; both count as having no
    // location, while the 5 given to Salt must survive.
    ASSERT_TRUE(Succeeded(db::exec(db::cnMst, "Update ActMst set LocId = null")));
    ASSERT_TRUE(Succeeded(
        db::exec(db::cnYear, "Insert into SP (SPId, NewId, LocId) values (1, ?, 0)", {newId})));
    // A file of an older version, made before product sets came.
    ASSERT_TRUE(Succeeded(db::exec(db::cnMst, "Drop table PrdSetMst")));

    // An empty list means no failures, although PrdSetMst is gone.
    EXPECT_TRUE(settings::StampLocId(3).isEmpty());
    const auto locOf = [](const QString& cn, const QString& sql, const QVariantList& values = {}) {
        return core::NumVal(core::GetScalar(cn, sql, values));
    };
    EXPECT_EQ(locOf(db::cnMst, "Select LocId from PrdMst where PrdId = ?", {soap}), 3);
    EXPECT_EQ(locOf(db::cnMst, "Select LocId from PrdMst where PrdId = ?", {salt}), 5);
    // The null test is needed because in SQL null <> 3 is not true, so rows left at null would
    // otherwise escape the count.
    EXPECT_EQ(locOf(db::cnMst, "Select count(*) from ActMst where LocId is null or LocId <> 3"), 0);
    EXPECT_EQ(locOf(db::cnMst, "Select count(*) from UnitMst where LocId <> 3"), 0);
    EXPECT_EQ(locOf(db::cnYear, "Select LocId from SP where SPId = 1"), 3);
}

TEST_F(LocationMaster, FailingTableUndoesItsDatabaseAndTheOtherIsStampedAllTheSame) {
    const qint32 soap = companies.addProduct(newId, "Soap", "S1");
    // The table is made again without a LocId column, so it exists but cannot be stamped. Merely
    // dropping it would count as a missing table, which is passed over.
    ASSERT_TRUE(Succeeded(db::exec(db::cnMst, "Drop table TermMst")));
    ASSERT_TRUE(Succeeded(db::exec(db::cnMst, "Create table TermMst (TermId INTEGER)")));
    ASSERT_TRUE(Succeeded(
        db::exec(db::cnYear, "Insert into SP (SPId, NewId, LocId) values (1, ?, 0)", {newId})));
    const QList<db::DbError> failures = settings::StampLocId(3);
    EXPECT_EQ(failures.size(), 1);
    // Soap is back at 0: what was stamped in the master database is undone with the failure, while
    // the SP row in the year database still gets 3.
    EXPECT_EQ(core::NumVal(
                  core::GetScalar(db::cnMst, "Select LocId from PrdMst where PrdId = ?", {soap})),
              0);
    EXPECT_EQ(core::NumVal(core::GetScalar(db::cnYear, "Select LocId from SP where SPId = 1")), 3);
}

TEST_F(LocationMaster, LeavingAnUnknownCityPutsTheFocusBack) {
    auto screen = std::make_unique<settings::frmLocAdd>();
    screen->show();
    // Focus moves only within an active window, so the screen is shown and activated before the
    // city gets the focus.
    QApplication::setActiveWindow(screen.get());
    screen->CboCity->setFocus();
    screen->CboCity->setEditText("Atlantis");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->TxtPincode->setFocus(Qt::TabFocusReason);
    // Pending events are run first, so that a focus change left in the queue has happened before
    // the checks. One box in all shows that going back to the city does not ask again.
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), screen->CboCity);
}

TEST_F(LocationMaster, FailedSaveIsToldAndNotCalledSaved) {
    auto screen = std::make_unique<settings::frmLocAdd>();
    screen->TxtName->setText("Shop");
    // The trigger makes SQLite abort the insert. It is created after the screen, so that only the
    // save meets it.
    ASSERT_TRUE(Succeeded(db::exec(db::cnMst,
                                   "Create trigger NoLoc before insert on LocMst "
                                   "begin select raise(abort, 'refused'); end")));
    BoxRecorder boxes;
    save(screen.get(), boxes);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("Not saved: "));
    // The button has to work again after the failure, so that the user can retry.
    EXPECT_TRUE(screen->cmdSave->isEnabled());
}

TEST_F(LocationMaster, ACodeOrNameHoldingAControlCharacterIsRefusedAndNothingWritten) {
    // A pointer to member picks the box to spoil, so both fields share one loop: two fields times
    // four characters gives eight rounds.
    const struct {
        const char* field;
        QLineEdit* settings::frmLocAdd::*box;
    } fields[] = {{"Location code", &settings::frmLocAdd::txtCode},
                  {"Location name", &settings::frmLocAdd::TxtName}};
    const QString refused[] = {"\t", "\r", QString(QChar(0x2028)), QString(QChar(0x2029))};
    for (const auto& f : fields) {
        for (const QString& character : refused) {
            SCOPED_TRACE(std::string(f.field) + " with U+" +
                         QString::number(character[0].unicode(), 16).toStdString());
            auto screen = std::make_unique<settings::frmLocAdd>();
            // Both fields start out valid and then one is overwritten, so the refusal can only
            // come from the field under test.
            screen->txtCode->setText("SUR1");
            screen->TxtName->setText("Surat Shop");
            (screen.get()->*f.box)->setText("Sur" + character + "at");
            BoxRecorder boxes;
            save(screen.get(), boxes);
            EXPECT_TRUE(
                boxes.last().prompt.startsWith(QString(f.field) + " holds a control character"))
                << boxes.last().prompt.toStdString();
            EXPECT_EQ(boxes.last().title, "Validation message");
            EXPECT_TRUE(own("LocPk").toString().isEmpty());
            EXPECT_TRUE(screen->cmdSave->isEnabled());
        }
    }
    // The counterpart: a plain blank inside the code and the name is no control character and is
    // saved as typed.
    auto screen = std::make_unique<settings::frmLocAdd>();
    screen->txtCode->setText("SUR 1");
    screen->TxtName->setText("Sur at");
    BoxRecorder boxes;
    save(screen.get(), boxes);
    EXPECT_EQ(boxes.last().prompt, "Location Saved.");
    EXPECT_EQ(own("LocName").toString(), "Sur at");
}

}  // namespace
