/*
 * Registers a company's location on a test server and checks both ends: LocMst on the server, and
 * LocMst, the products and the context on the local side. A test fills the server through onServer
 * and saves the own row, LocPk 1, through saveOwnLocation. It then queues an answer for the
 * expected box and calls RegisterLocation or clicks the window's button. The local statements need
 * the connections that SetUp opens with the working year. The own row carries LocId 0 until the
 * server has accepted it, and the failure tests check that it stays so.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSqlQuery>
#include <memory>

#include "core/connections.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/settings.h"
#include "settings/frmLocAdd.h"
#include "settings/location_registration.h"
#include "support/box_recorder.h"
#include "support/central_server.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/program_folder.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::Succeeded;
namespace db = platform::db;

namespace {

class LocationRegistration : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so without a working server
        // no test goes on to check results.
        ASSERT_TRUE(Succeeded(server.ready()));
        newId = companies.addCompany("Alpha Traders");
        const qint16 oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        soap = companies.addProduct(newId, "Soap", "S1");  // no location yet
        salt = companies.addProduct(newId, "Salt", "S2");
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        // Salt already belongs to location 5 while Soap has none. The pair shows whether
        // registration stamps only the products without a location or overwrites the others too.
        ASSERT_TRUE(
            Succeeded(db::exec(db::cnMst, "Update PrdMst set LocId = 5 where PrdId = ?", {salt})));
    }
    // TearDown runs before the members are destroyed, so the lists are closed while the program
    // folder still exists.
    void TearDown() override { core::lists().closeAll(); }

    // The own row, saved but not registered.
    void saveOwnLocation(const QString& name) const {
        // LocId 0 marks the row as not registered. City 7 is there to be found again on the
        // server, and the bound name may hold an apostrophe.
        ASSERT_TRUE(Succeeded(
            db::exec(db::cnMst,
                     "Insert into LocMst (LocPk, LocId, NewId, LocCode, LocName, LocCityId) values "
                     "(1, 0, ?, 'OWN', ?, 7)",
                     {newId, name})));
    }
    // locPk is the key over the whole server table while locId counts within a company, so both
    // are given. The call (2, 1, newId) makes the table's second row the first location of the
    // company.
    void onServer(int locPk, int locId, int company, const QString& name) {
        ASSERT_TRUE(Succeeded(server.exec(
            "Insert into LocMst (LocPk, LocId, NewId, LocCode, LocName, LocCityId) values "
            "(?, ?, ?, ?, ?, 0)",
            {locPk, locId, company, "C" + QString::number(locPk), name})));
    }
    static QVariant local(const QString& sql, const QVariantList& values = {}) {
        return core::GetScalar(db::cnMst, sql, values);
    }
    // "LocPk LocId LocName" of every local row.
    static QStringList localRows() {
        QSqlQuery query;
        db::select(db::cnMst, "Select LocPk, LocId, LocName from LocMst order by LocPk", {},
                   &query);
        QStringList rows;
        while (query.next())
            rows << QString("%1 %2 %3")
                        .arg(query.value(0).toInt())
                        .arg(query.value(1).toInt())
                        .arg(query.value(2).toString());
        return rows;
    }
    qint16 ownLocId() const {
        return static_cast<qint16>(core::NumVal(local("Select LocId from LocMst where LocPk = 1")));
    }

    // Members are built in this order and destroyed in reverse, so the program folder is there
    // before the server and the companies and outlasts both.
    testing_support::ProgramFolder folder;
    testing_support::CentralServer server;
    CompanyFixture companies;
    qint16 newId = 0;
    qint32 soap = 0, salt = 0;
};

TEST_F(LocationRegistration, LocationNeverSavedIsOnlyAskedFor) {
    // Without an own row in the local LocMst there is nothing to send, so the call asks for the
    // details and leaves the server's table empty.
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_EQ(settings::RegisterLocation(newId).end, settings::RegistrationEnd::NoLocation);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Please provide location information then proceed.");
    EXPECT_EQ(boxes.last().title, "Information message");
    EXPECT_EQ(server.scalar("Select count(*) from LocMst").toInt(), 0);
}

TEST_F(LocationRegistration, FirstLocationOfTheCompanyGetsOneWhateverOtherCompaniesHold) {
    // Company 90 holds locations 1 and 2, yet the new row must get LocId 1 and LocPk 3: the
    // location number starts anew in each company, the key goes on over the whole table.
    onServer(1, 1, 90, "Other company");
    onServer(2, 2, 90, "Other company 2");
    saveOwnLocation("Ravi's Shop");
    auto screen = std::make_unique<settings::frmLocAdd>();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->cmdReg->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Location registration completed.");
    // The new number has to reach the window, the context and the stored row alike; a place left
    // out would go on working with the old one.
    EXPECT_EQ(screen->ownLocId(), 1);
    EXPECT_EQ(core::ctx().intLocId, 1);
    EXPECT_EQ(ownLocId(), 1);
    EXPECT_EQ(
        server.scalar("Select LocPk from LocMst where NewId = ? and LocId = 1", {newId}).toInt(),
        3);
    EXPECT_EQ(server.scalar("Select LocName from LocMst where NewId = ?", {newId}).toString(),
              "Ravi's Shop");
    EXPECT_EQ(server.scalar("Select LocCityId from LocMst where NewId = ?", {newId}).toInt(), 7);
    // Other companies' locations are not copied; rows without a location are stamped.
    EXPECT_EQ(localRows(), QStringList{"1 1 Ravi's Shop"});
    EXPECT_EQ(core::NumVal(local("Select LocId from PrdMst where PrdId = ?", {soap})), 1);
    EXPECT_EQ(core::NumVal(local("Select LocId from PrdMst where PrdId = ?", {salt})), 5);
}

TEST_F(LocationRegistration, OtherLocationsAreCopiedBackWithoutDuplicatesAndASecondClickUpdates) {
    // The company's largest LocId on the server is 9, so the own location becomes 10. Counting its
    // three rows would have given 4.
    onServer(1, 9, newId, "Head office");  // the server's first row is never copied
    onServer(2, 2, newId, "Shah's Store");
    onServer(3, 3, newId, "Third Shop");
    saveOwnLocation("Own Shop");
    // Location 2 is already known here under an old name. Copying has to replace that row, leaving
    // one row "2 2 Shah's Store" and no second one beside it.
    ASSERT_TRUE(Succeeded(db::exec(
        db::cnMst, "Insert into LocMst (LocPk, LocId, NewId, LocName) values (2, 2, ?, 'Old')",
        {newId})));

    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    const settings::RegistrationOutcome first = settings::RegisterLocation(newId);
    EXPECT_EQ(first.end, settings::RegistrationEnd::Registered);
    EXPECT_EQ(first.locId, 10);
    EXPECT_EQ(localRows(), QStringList({"1 10 Own Shop", "2 2 Shah's Store", "3 3 Third Shop"}));

    // Both ends change between the two calls, the own name here and the name of location 3 on the
    // server. The second call must carry the first change up and the other one down, with the
    // apostrophes intact.
    ASSERT_TRUE(Succeeded(
        db::exec(db::cnMst, "Update LocMst set LocName = 'Own''s Shop' where LocPk = 1")));
    ASSERT_TRUE(
        Succeeded(server.exec("Update LocMst set LocName = 'Third''s Shop' where LocId = 3")));
    boxes.answer(platform::vbOK);
    // The own row now has LocId 10, so this call updates the server's row instead of adding one,
    // and the count stays at the three seeded rows and the one registered.
    EXPECT_EQ(settings::RegisterLocation(newId).end, settings::RegistrationEnd::Updated);
    EXPECT_EQ(boxes.last().prompt, "Information updation completed.");
    EXPECT_EQ(server.scalar("Select LocName from LocMst where LocId = 10").toString(),
              "Own's Shop");
    EXPECT_EQ(server.scalar("Select count(*) from LocMst").toInt(), 4);
    EXPECT_EQ(localRows(),
              QStringList({"1 10 Own's Shop", "2 2 Shah's Store", "3 3 Third's Shop"}));
}

TEST_F(LocationRegistration, SecondLocationOfTheCompanyGetsTwo) {
    onServer(1, 1, 90, "Other company");
    // The company's largest number is 1, so the own shop gets 2, and the largest key is 2, so its
    // row gets LocPk 3. First Shop is copied back because it is not the server's first row.
    onServer(2, 1, newId, "First Shop");
    saveOwnLocation("Second Shop");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_EQ(settings::RegisterLocation(newId).locId, 2);
    EXPECT_EQ(
        server.scalar("Select LocPk from LocMst where NewId = ? and LocId = 2", {newId}).toInt(),
        3);
    EXPECT_EQ(localRows(), QStringList({"1 2 Second Shop", "2 1 First Shop"}));
}

TEST_F(LocationRegistration, ServerThatCannotBeOpenedEndsWithOneMessage) {
    // A case spoils one setting: key names it and value takes the place of the working one.
    struct Case {
        const char* what;
        const char* key;
        QString value;
    };
    const Case cases[] = {{"wrong password", "Web/Password", "not-the-password"},
                          {"closed port", "Web/Server", "127.0.0.1,1"},
                          {"not set up", "Web/Driver", ""}};
    saveOwnLocation("Own Shop");
    // Starts from a known 0, so that a number found in the context after a round can only come
    // from the call.
    core::ctx().intLocId = 0;
    // The working values are kept before the loop spoils them. A round first puts all three
    // settings back and then breaks one; otherwise the wrong password of the first round would
    // also be the cause of failure in the second.
    const QString password = platform::settings::webPassword();
    const QString address = platform::settings::webServer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::settings::setValue("Web/Password", password);
        platform::settings::setValue("Web/Server", address);
        platform::settings::setValue("Web/Driver", "QPSQL");
        platform::settings::setValue(c.key, c.value);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        EXPECT_EQ(settings::RegisterLocation(newId).end, settings::RegistrationEnd::Failed);
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_TRUE(boxes.last().prompt.startsWith("(Updateing info on world) "));
        // Whatever the box tells about the failed connection, the server's password must not be in
        // it.
        EXPECT_FALSE(boxes.last().prompt.contains(password));
        EXPECT_EQ(boxes.last().title, "Information message");
        // A failed connection must change nothing locally: the own row stays unregistered, the
        // context keeps 0 and Soap is not stamped.
        EXPECT_EQ(ownLocId(), 0);
        EXPECT_EQ(core::ctx().intLocId, 0);
        EXPECT_EQ(core::NumVal(local("Select LocId from PrdMst where PrdId = ?", {soap})), 0);
    }
    EXPECT_EQ(server.scalar("Select count(*) from LocMst").toInt(), 0);
}

TEST_F(LocationRegistration, RowTheServerRefusesLeavesTheLocationUnregistered) {
    // The connection works here and only the insert fails: the constraint allows four characters
    // and "Long Name" has nine.
    ASSERT_TRUE(
        Succeeded(server.exec("Alter table LocMst add constraint NoLongNames check "
                              "(length(LocName) < 5)")));
    saveOwnLocation("Long Name");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_EQ(settings::RegisterLocation(newId).end, settings::RegistrationEnd::Failed);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Updateing info on world) "));
    // The number may be stored locally only after the server has taken the row; otherwise the shop
    // would pass for registered with no row on the server.
    EXPECT_EQ(ownLocId(), 0);
    EXPECT_EQ(server.scalar("Select count(*) from LocMst").toInt(), 0);
}

}  // namespace
