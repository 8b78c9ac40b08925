/*
 * Runs single imports of master tables from a source company into a destination and checks the
 * stored rows, the returned counts and the log lines. Each test gets a fresh session, which its
 * imports share together with the log. Their order matters: a reference to a row that is not
 * merged yet finds no match and is stored as 0. Reading the log closes it, so that comes last.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "merge_fixture.h"
#include "utilities/merge_further_masters.h"

using testing_support::CompanyFixture;
using testing_support::MergeFixture;

namespace {

class FurtherMasters : public ::testing::Test {
  protected:
    // A failed assertion here skips the test body, so no import runs on a session or log that did
    // not open.
    void SetUp() override {
        ASSERT_TRUE(session.open({f.sourceFolder(), f.srcNewId, f.srcOldId}));
        ASSERT_TRUE(session.log.open(f.folder.file("KMerge.log")));
    }
    QStringList log() {
        session.log.close();
        QFile file(f.folder.file("KMerge.log"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = QString::fromLocal8Bit(file.readAll());
        // The text ends with a line break. Without dropping its two characters the split would
        // give one more, empty entry.
        text.chop(2);
        return text.split("\r\n");
    }

    MergeFixture f;
    utilities::MergeSession session;
};

TEST_F(FurtherMasters, UnknownReferencesBecomeZeroAndNamesMatchOverTheFile) {
    const QString m = f.sourceMasters();
    CompanyFixture::exec(m, "Insert into CountryMst values (2, 'NP', 'Nepal')");
    CompanyFixture::exec(m,
                         "Insert into StateMst values (40, 'BG', 'Bagmati', 2), (41, 'KA', "
                         "' karnataka ', 1)");
    CompanyFixture::exec(m,
                         "Insert into CityMst values (1, 'KTM', 'Kathmandu', 40), (2, 'SRT', "
                         "'Surat', 7)");
    // Country 2 reaches the destination only with ImpCountry below, so Bagmati is stored with
    // country 0. ' karnataka ' is not counted: it matches an existing state despite its blanks and
    // small letters.
    EXPECT_EQ(utilities::ImpState(session), 1);
    EXPECT_EQ(f.mst("Select CountryId from StateMst where StateName = 'Bagmati'").toInt(), 0);
    EXPECT_EQ(utilities::ImpCity(session), 2);
    // Source state 40 is translated to the id that Bagmati received in the step above.
    EXPECT_EQ(f.mst("Select StateId from CityMst where CityName = 'Kathmandu'").toInt(),
              f.mst("Select StateId from StateMst where StateName = 'Bagmati'").toInt());
    EXPECT_EQ(f.mst("Select StateId from CityMst where CityName = 'Surat'").toInt(), 7)
        << "Gujarat is a namesake";
    EXPECT_EQ(utilities::ImpCountry(session), 1);
    // The second pass finds Nepal by name and adds nothing, yet it still writes its log line.
    EXPECT_EQ(utilities::ImpCountry(session), 0);
    EXPECT_EQ(log(), QStringList({"States Merged : 1", "Cities Merged : 2", "Countries Merged : 1",
                                  "Countries Merged : 0"}));
}

TEST_F(FurtherMasters, AGodownOfAnUnknownLocationGetsLocationZero) {
    const char* table =
        "Create table GdnMst (GdnId INTEGER PRIMARY KEY, NewId SMALLINT, GdnCode "
        "VARCHAR(10), GdnName VARCHAR(50), GdnRmk VARCHAR(50), LocId SMALLINT)";
    CompanyFixture::exec(f.sourceMasters(), table);
    CompanyFixture::exec(f.masters(), table);
    CompanyFixture::exec(f.sourceMasters(),
                         "Insert into LocMst (LocPk, LocId, NewId, LocName) values (2, 5, ?, "
                         "'WAREHOUSE')",
                         {f.srcNewId});
    CompanyFixture::exec(f.sourceMasters(),
                         "Insert into GdnMst values (1, ?, 'G1', 'BACK ROOM', '', 5)",
                         {f.srcNewId});
    // The godown goes before its location, so source location 5 has no counterpart yet and becomes
    // 0, while NewId changes to the destination company's.
    EXPECT_EQ(utilities::ImpGodown(session), 1);
    EXPECT_EQ(f.mst("Select GdnName || '|' || NewId || '|' || LocId from GdnMst").toString(),
              QStringLiteral("BACK ROOM|%1|0").arg(f.newId));
    EXPECT_EQ(utilities::ImpLocation(session), 1);
    // WAREHOUSE gets LocId 1 in the destination, not the 5 it had in the source.
    EXPECT_EQ(
        f.mst("Select LocName || '|' || LocId from LocMst where LocName = 'WAREHOUSE'").toString(),
        "WAREHOUSE|1");
    EXPECT_EQ(utilities::ImpStore(session), 0) << "no file holds StoreMst";
    EXPECT_EQ(log(),
              QStringList({"Godowns Merged : 1", "Locations Merged : 1", "Stores Merged : 0"}));
}

TEST_F(FurtherMasters, SourceCompaniesLeaveOutTheOpenCompanysId) {
    CompanyFixture::exec(f.sourceFolder() + "/VXSYSDB.MDB",
                         "Insert into NewMst (NewId, NewName) values (2, 'SHREE EXPORTS'), (3, "
                         "'SHREE RETAIL')");
    const auto companies = utilities::ListSourceCompanies(f.sourceFolder(), 1);
    ASSERT_EQ(companies.size(), 2);
    EXPECT_EQ(companies[0], std::make_pair(qint16(2), QString("SHREE EXPORTS")));
    EXPECT_EQ(companies[1].second, "SHREE RETAIL");
    EXPECT_TRUE(utilities::ListSourceCompanies(f.sourceFolder() + "/none", 1).isEmpty());
}

}  // namespace
