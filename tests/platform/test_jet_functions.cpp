/*
 * Checks the functions that SQL statements can call on the work database, and the C++ functions
 * for reading numbers and for writing numbers and dates. The JetFunctions tests open a database
 * first and mostly go through eval, which selects one expression and returns its value; the last
 * one reads rows from tables it creates. The VbFormat tests call the C++ functions directly and
 * need no database.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QSqlQuery>
#include <cstring>

#include "platform/db.h"
#include "platform/vb_format.h"
#include "support/db_assert.h"
#include "support/program_folder.h"

namespace db = platform::db;
namespace vb = platform::vb;

namespace {

// A statement that fails is reported here, but the test goes on with an invalid QVariant. That one
// is null too, so a check for null relies on this report to tell a failure from a null result.
QVariant eval(const QString& expression) {
    QSqlQuery query;
    EXPECT_TRUE(
        testing_support::Succeeded(db::select(db::cnWork, "Select " + expression, {}, &query)))
        << expression.toStdString();
    return query.next() ? query.value(0) : QVariant();
}

// Opens the work database in a program folder of its own for each test. If the opening fails, the
// assertion in SetUp keeps the test body from running.
class JetFunctions : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(db::open(db::cnWork, folder.file("DataWork.mdb"))); }
    testing_support::ProgramFolder folder;
};

}  // namespace

TEST_F(JetFunctions, StringFunctionsReadAsTheOriginals) {
    // Positions count from 1, and InStr with a start still counts from the beginning of the text:
    // from 4, the next C is at 6. Int rounds down, so -2.5 gives -3, and Str keeps a place for the
    // sign before 5.
    const std::vector<std::pair<QString, QString>> cases = {
        {"Ucase('abc')", "ABC"},
        {"Lcase('ABC')", "abc"},
        {"Trim('  a b  ')", "a b"},
        {"Mid('ABCDEF', 2, 3)", "BCD"},
        {"Mid('ABCDEF', 4)", "DEF"},
        {"Left('ABCDEF', 2)", "AB"},
        {"Right('ABCDEF', 2)", "EF"},
        {"Len('ABC')", "3"},
        {"InStr('ABCABC', 'C')", "3"},
        {"InStr(4, 'ABCABC', 'C')", "6"},
        {"IIf(1 > 2, 'yes', 'no')", "no"},
        {"Val('12.5kg')", "12.5"},
        {"Val('abc')", "0"},
        {"Val(Mid('0310', 2, 1))", "3"},
        {"Int(-2.5)", "-3"},
        {"Str(5)", " 5"},
        {"Format('2010-04-01', 'YYYYMMDD')", "20100401"},
        {"Format('2010-04-01 10:20:30', 'dd/MMM/yyyy')", "01/Apr/2010"},
        {"Format(1234.5, '0.00')", "1234.50"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(eval(expression).toString(), expected) << expression.toStdString();
}

TEST_F(JetFunctions, NullsPassThroughTextFunctions) {
    EXPECT_TRUE(eval("Ucase(null)").isNull());
    EXPECT_EQ(eval("Val(null)").toInt(), 0);
}

// A text holding a NUL is read whole by every text function, not cut at the NUL.
TEST_F(JetFunctions, TextFunctionsReadAnEmbeddedNulAsPartOfTheText) {
    const QString nul(QChar(0));
    // The NUL is made inside SQL, so the statement itself holds none. The text has 3 + 1 + 6 = 10
    // characters, with the NUL at position 4 and "Hidden" from 5.
    const QString text = "'Nul' || char(0) || 'Hidden'";
    const std::vector<std::pair<QString, QVariant>> cases = {
        {"Ucase(" + text + ")", QString("NUL" + nul + "HIDDEN")},
        {"Lcase(" + text + ")", QString("nul" + nul + "hidden")},
        {"Trim(' ' || " + text + " || ' ')", QString("Nul" + nul + "Hidden")},
        {"LTrim(' ' || " + text + ")", QString("Nul" + nul + "Hidden")},
        {"RTrim(" + text + " || ' ')", QString("Nul" + nul + "Hidden")},
        {"Mid(" + text + ", 3, 3)", QString("l" + nul + "H")},
        {"Left(" + text + ", 5)", QString("Nul" + nul + "H")},
        {"Right(" + text + ", 7)", QString(nul + "Hidden")},
        {"Len(" + text + ")", 10},
        {"InStr(" + text + ", 'Hid')", 5},
        {"InStr(2, " + text + ", char(0))", 4},
        {"Format(" + text + ")", QString("Nul" + nul + "Hidden")},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(eval(expression), expected) << expression.toStdString();
}

TEST(VbFormat, FixedDecimalsRoundsHalfAwayFromZeroOnTheDecimalForm) {
    // The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
    // 1.00; rounding the decimal form gives 1.01. Ties move away from zero, a carry may add a
    // digit (999.995 becomes 1000.00), and a result of zero loses its minus.
    const std::vector<std::tuple<double, int, QString>> cases = {
        {1.005, 2, "1.01"},
        {2.675, 2, "2.68"},
        {-1.005, 2, "-1.01"},
        {0.5, 0, "1"},
        {-0.5, 0, "-1"},
        {999.995, 2, "1000.00"},
        {-0.001, 2, "0.00"},
        {0.0, 2, "0.00"},
        {1234567.891, 1, "1234567.9"},
        {0.000123, 5, "0.00012"},
        {28.6, 2, "28.60"},
        {-28.6, 2, "-28.60"},
        {0.045, 2, "0.05"},
        {1.0049999, 2, "1.00"},
        {123456789.125, 2, "123456789.13"},
        {99999999.999, 2, "100000000.00"},
        {1e9, 2, "1000000000.00"},
        {12.3456, 4, "12.3456"},
        {1e-20, 2, "0.00"},
        {5.0, 0, "5"},
    };
    for (const auto& [value, decimals, expected] : cases)
        EXPECT_EQ(vb::FixedDecimals(value, decimals), expected) << value;
}

TEST(VbFormat, ValReadsTheLeadingNumber) {
    // Blanks between digits are skipped, an exponent counts, and reading stops at the first
    // character that cannot continue the number, such as a second point.
    EXPECT_DOUBLE_EQ(vb::Val(" 1 2 3abc"), 123);
    EXPECT_DOUBLE_EQ(vb::Val("-4.5e2x"), -450);
    EXPECT_DOUBLE_EQ(vb::Val("12.5.3"), 12.5);
    EXPECT_DOUBLE_EQ(vb::Val(""), 0);
}

TEST(VbFormat, ValReadsPlainDecimalsToTheSameDoubleAsTheGeneralConversion) {
    for (const char* text : {"0.1", "0.30", "-0.07", "5.", ".5", "12.50", "1234567.891",
                             "123456789012.345", "999999999999999", "0.000000000000001",
                             "1234567890123456", "98765432109876.54321", "-0"}) {
        const double general = QLocale::c().toDouble(QString::fromLatin1(text));
        const double read = vb::Val(QString::fromLatin1(text));
        // Compares the bytes because == takes -0.0 and 0.0 as equal, and "-0" must keep its sign.
        EXPECT_EQ(std::memcmp(&read, &general, sizeof read), 0) << text;
    }
    EXPECT_EQ(vb::Val("-"), 0);
    EXPECT_EQ(vb::Val("."), 0);
}

TEST(VbFormat, DatePatterns) {
    const QDate d(2011, 3, 5);
    EXPECT_EQ(vb::FormatDate(d, "dd-mmm-yyyy"), "05-Mar-2011");
    EXPECT_EQ(vb::FormatDate(d, "dd-MM-yyyy"), "05-03-2011");
    // After hours, mm means minutes: 07 here, not the month 03.
    EXPECT_EQ(vb::FormatDate(QDateTime(d, QTime(9, 7, 3)), "hh:mm:ss"), "09:07:03");
}

TEST_F(JetFunctions, LeftAndRightStayJoinsAndQuotedTexts) {
    // Left and Right( appear here as a call, as a join and inside quoted texts, and just the call
    // may be treated as a function.
    ASSERT_TRUE(
        db::execScript(db::cnWork,
                       "CREATE TABLE A (K INTEGER, T TEXT); CREATE TABLE B (K INTEGER);"
                       "INSERT INTO A VALUES (1, 'Left(x)'), (2, 'y'); INSERT INTO B VALUES (1);"));
    QSqlQuery query;
    ASSERT_TRUE(db::select(db::cnWork,
                           "Select Left(A.T, 4), B.K from A Left Join B on A.K = B.K "
                           "where A.T <> 'Right(' order by A.K",
                           {}, &query));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), "Left");
    // K = 2 has no partner in B. That the row still comes, with a null B.K, shows that the join
    // stayed a left join.
    ASSERT_TRUE(query.next());
    EXPECT_TRUE(query.value(1).isNull());
}
