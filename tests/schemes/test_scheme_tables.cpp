// The scheme tables come with the company settings database and the points
// and category tables with the contacts database; a scheme applies from its
// first to its last day whatever the time of day, and only when active and of
// the working company and year.

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "scheme_fixture.h"
#include "schemes/scheme_tables.h"

namespace {

using scheme_tests::SchemeSpec;
using scheme_tests::SchemeTest;
namespace db = platform::db;

// Keeps the order and any duplicates of the list, so an expectation on the result checks both and
// not only which schemes are present.
QList<qint32> ids(const QList<schemes::ActiveScheme>& list) {
    QList<qint32> out;
    for (const auto& s : list) out << s.schmId;
    return out;
}

TEST_F(SchemeTest, TablesComeWithTheSettingsAndContactsDatabases) {
    // No rows at all is acceptable for these three, whereas CNTCat below has to come filled.
    for (const char* table : {"SchmMst", "SchmDisc", "SchmSlab"})
        EXPECT_GE(number(db::cnSet, QStringLiteral("Select count(*) from %1").arg(table)), 0)
            << table;
    EXPECT_EQ(number(db::cnCnt, "Select count(*) from SchmPnt"), 0);
    EXPECT_GT(number(db::cnCnt, "Select count(*) from CNTCat"), 0);
    // Every category has an amount, and the ids read as 16-bit integers.
    EXPECT_EQ(number(db::cnCnt, "Select count(*) from CNTCat where CNTCatAmt is null"), 0);
    // The largest id that passes is 32767, the top of a signed 16-bit integer.
    EXPECT_LT(number(db::cnCnt, "Select max(CNTCatId) from CNTCat"), 32768);
}

TEST_F(SchemeTest, SchemeOfOneDayAppliesOnThatDayOnly) {
    const QDate d(2024, 7, 15);
    // With both bounds on the same date, first and last day must both be inclusive; an exclusive
    // bound on either side would lose the scheme on 15 July itself.
    const qint32 oneDay = addScheme({.from = d, .to = d});
    EXPECT_EQ(ids(schemes::ActiveSchemes(db::cnSet, 1, 1, d)), QList<qint32>{oneDay});
    EXPECT_TRUE(schemes::ActiveSchemes(db::cnSet, 1, 1, d.addDays(-1)).isEmpty());
    EXPECT_TRUE(schemes::ActiveSchemes(db::cnSet, 1, 1, d.addDays(1)).isEmpty());
}

TEST_F(SchemeTest, TimeOfDayOfTheStoredDaysPlaysNoPart) {
    const QDate d(2024, 7, 15);
    // Compared with their times, the start at 18:45 lies after the end at 00:00, so no moment
    // would fall inside the scheme. It is found only when the date parts alone are compared.
    const qint32 timed =
        addScheme({.fromText = "2024-07-15 18:45:00", .toText = "2024-07-15 00:00:00"});
    EXPECT_EQ(ids(schemes::ActiveSchemes(db::cnSet, 1, 1, d)), QList<qint32>{timed});
    EXPECT_TRUE(schemes::ActiveSchemes(db::cnSet, 1, 1, d.addDays(1)).isEmpty());
    EXPECT_TRUE(schemes::ActiveSchemes(db::cnSet, 1, 1, d.addDays(-1)).isEmpty());
}

TEST_F(SchemeTest, EndingTheDayBeforeDoesNotApply) {
    const QDate d(2024, 7, 15);
    // The scheme runs from 5 to 14 July, so 15 July is the first day outside it.
    addScheme({.from = d.addDays(-10), .to = d.addDays(-1)});
    EXPECT_TRUE(schemes::ActiveSchemes(db::cnSet, 1, 1, d).isEmpty());
}

TEST_F(SchemeTest, OnlyActiveSchemesOfTheCompanyYearAndKindApply) {
    const QDate d(2024, 7, 15);
    // Each of these six differs from the query in one respect: status, company, year, type or sub
    // type. The scheme added last is made of defaults alone and is found, which shows that the one
    // changed field kept each of the others out.
    addScheme({.stts = "2"});
    addScheme({.stts = "3"});
    addScheme({.newId = static_cast<qint16>(year.newId + 1)});
    addScheme({.oldId = static_cast<qint16>(year.oldId + 1)});
    addScheme({.type = 1, .subType = 2});
    addScheme({.type = 3, .subType = 1});
    EXPECT_TRUE(schemes::ActiveSchemes(db::cnSet, 1, 1, d).isEmpty());
    const qint32 active = addScheme({});
    EXPECT_EQ(ids(schemes::ActiveSchemes(db::cnSet, 1, 1, d)), QList<qint32>{active});
}

TEST(SchemeVocabulary, CaptionsAsTheExplorerShowsThem) {
    EXPECT_EQ(schemes::SchemeTypeCaption(3), "Points System");
    EXPECT_EQ(schemes::SchemeSubTypeCaption(1, 1),
              "Different Fixed Discount on Different Prodcuts");
    EXPECT_EQ(schemes::SchemeSubTypeCaption(4, 2), "Amount of Purchase");
    // Sub type 2 has a caption under type 4 but none under type 3; the missing pair gives an empty
    // text instead of the caption of another type.
    EXPECT_EQ(schemes::SchemeSubTypeCaption(3, 2), "");
    EXPECT_EQ(schemes::SchemeStatusCaption("1"), "Active");
    EXPECT_EQ(schemes::SchemeStatusCaption("2"), "DeActive");
    EXPECT_EQ(schemes::SchemeStatusCaption("3"), "");
}

}  // namespace
