// The next number of a document series and the taken-number test.

#include <gtest/gtest.h>

#include <QDate>
#include <QSqlQuery>

#include "core/doc_numbering.h"
#include "platform/db.h"
#include "platform/vb_format.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

namespace {

namespace db = platform::db;
using core::DocSeries;
using core::NextDocNo;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;

// Each test starts with a company and its open working year but no bills, and adds the bills it
// needs itself.
class DocSeriesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Series Shop");
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
    }
    // SPId is one above the highest key in the table, with coalesce giving 1 for the first row.
    // The prefix is stored exactly as passed, blanks and case included, which the prefix tests
    // depend on.
    void addBill(qint16 company, qint16 year, int docId, const QString& prefix, qint64 no) {
        ASSERT_TRUE(db::exec(db::cnYear,
                             "INSERT INTO SP (SPId, DocPref, DocNo, NewId, OldId, DocId, DocDate) "
                             "VALUES ((SELECT coalesce(max(SPId), 0) + 1 FROM SP), ?, ?, ?, ?, ?, "
                             "'2024-05-01')",
                             {prefix, no, company, year, docId}));
    }
    ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0, oldId = 0;
};

// The second argument is a number to test for being taken; it has no influence on next.
TEST_F(DocSeriesTest, AnEmptySeriesStartsAtOne) {
    const auto number = NextDocNo({newId, oldId, 135, ""}, 1);
    EXPECT_TRUE(number.result.ok());
    EXPECT_EQ(number.next, 1);
    EXPECT_FALSE(number.taken);
}

// Bill 7 is stored before bill 3, so the expected 8 comes from the highest number, not from the
// row count or the latest row. The other series hold higher numbers, so a missing condition in the
// look-up would show up in next.
TEST_F(DocSeriesTest, EachCompanyYearKindAndPrefixNumbersApart) {
    addBill(newId, oldId, 135, "", 7);
    addBill(newId, oldId, 135, "", 3);
    addBill(newId, oldId, 141, "", 40);      // another kind
    addBill(newId, oldId + 1, 135, "", 90);  // another year
    addBill(newId + 1, oldId, 135, "", 80);  // another company
    addBill(newId, oldId, 135, "B", 50);     // another prefix
    EXPECT_EQ(NextDocNo({newId, oldId, 135, ""}).next, 8);
    EXPECT_EQ(NextDocNo({newId, oldId, 135, "B"}).next, 51);
    EXPECT_EQ(NextDocNo({newId, oldId, 141, ""}).next, 41);
}

// "A" and " a " form one series, so its highest number is 9 and the next is 10. Number 5 lies
// below that but is not taken, as gaps count as free. The empty prefix remains a series of its
// own.
TEST_F(DocSeriesTest, PrefixesCompareTrimmedAndWithoutCase) {
    addBill(newId, oldId, 135, "A", 4);
    addBill(newId, oldId, 135, " a ", 9);
    for (const char* prefix : {"a", " A", "A  "}) {
        const auto number = NextDocNo({newId, oldId, 135, prefix}, 4);
        EXPECT_EQ(number.next, 10) << prefix;
        EXPECT_TRUE(number.taken) << prefix;
    }
    EXPECT_FALSE(NextDocNo({newId, oldId, 135, "A"}, 5).taken);
    EXPECT_FALSE(NextDocNo({newId, oldId, 135, ""}, 4).taken);
}

// The quote has to reach the comparison as part of the value, and upper and lower case still match
// around it.
TEST_F(DocSeriesTest, APrefixWithAQuoteIsBoundAsItIs) {
    addBill(newId, oldId, 135, "O'K", 2);
    const auto number = NextDocNo({newId, oldId, 135, "o'k"}, 2);
    EXPECT_TRUE(number.result.ok());
    EXPECT_EQ(number.next, 3);
    EXPECT_TRUE(number.taken);
}

// A series starts at 1, so 0 cannot be mistaken for a usable number.
TEST_F(DocSeriesTest, AFailedReadGivesNoNumber) {
    db::close(db::cnYear);
    const auto number = NextDocNo({newId, oldId, 135, ""}, 1);
    EXPECT_FALSE(number.result.ok());
    EXPECT_EQ(number.next, 0);
}

TEST_F(DocSeriesTest, TheLookUpReadsTheSeriesIndex) {
    QSqlQuery plan(db::database(db::cnYear));
    // This statement is written out here with literal values and is not taken from NextDocNo. If
    // the conditions of the look-up change, this text must change with them, or the test goes on
    // checking the old form.
    ASSERT_TRUE(
        plan.exec("EXPLAIN QUERY PLAN select max(DocNo) from SP where NewId = 1 and OldId "
                  "= 1 and DocId = 135 and upper(trim(DocPref)) = upper(trim('a'))"));
    // Column 3 of SQLite's query plan holds the readable step, which names the index in use.
    QString steps;
    while (plan.next()) steps += plan.value(3).toString() + "\n";
    EXPECT_TRUE(steps.contains("SP_Series")) << steps.toStdString();
}

}  // namespace
