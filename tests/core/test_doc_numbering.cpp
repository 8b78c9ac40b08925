/*
 * Checks the rules that give documents their type codes and numbers. The plain tests feed fixed
 * tables to functions that work on text and integers alone. The database tests start from a
 * fixture that builds a company with one year and opens its connections, then add rows to the run,
 * number, settings or series tables and read the answers back. Look-ups answer 0, false or an
 * empty string when nothing is found, so the tests also read the db::Result that separates an
 * empty answer from a failed read.
 */
#include <gtest/gtest.h>

#include "core/doc_numbering.h"
#include "core/doc_types.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

using namespace core;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
namespace db = platform::db;

namespace {

const QString kNoRunPrompt =
    "From where to start bill number is not defined.\r"
    "Please define, from where bill number should start.";

}  // namespace

// The last nine rows, from 17 on, are ids without a code and must give an empty string. Negative
// ids are not one group: -1 is OPBL while -2 has no code.
TEST(DocTypes, TypeCodeOfEachKind) {
    const struct {
        int docId;
        const char* code;
    } cases[] = {
        {-1, "OPBL"},  {1, "PURC"},   {13, "PURC"},  {134, "PURC"}, {170, "PURC"}, {2, "SALE"},
        {14, "SALE"},  {135, "SALE"}, {141, "SALE"}, {165, "SALE"}, {9, "MRNS"},   {172, "MRNS"},
        {10, "DLCH"},  {173, "DLCH"}, {11, "SLRT"},  {142, "SLRT"}, {12, "PRRT"},  {97, "PRRT"},
        {67, "RCPT"},  {175, "RCPT"}, {16, "PMNT"},  {68, "PMNT"},  {83, "EXSTK"}, {82, "SHSTK"},
        {62, "CSDP"},  {63, "CSWT"},  {69, "JV"},    {70, "DRNT"},  {154, "DRNT"}, {71, "CRNT"},
        {72, "GDM"},   {76, "BILL"},  {77, "QTN"},   {85, "OPSTK"}, {140, "OPD"},  {200, "REPK"},
        {201, "REPK"}, {17, ""},      {30, ""},      {48, ""},      {143, ""},     {147, ""},
        {203, ""},     {258, ""},     {0, ""},       {-2, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GetDocType(c.docId), c.code) << c.docId;
}

// GetNewNoNew returns the next number and also rewrites its argument in letters-plus-three-digits
// form: "A5" becomes "A005" and yields "A006". An empty string counts as "A000". Text without
// digits, or with the number zero such as "B000", restarts at "A001" and is left as it was.
TEST(SeriesNumbers, NextNumberAndNormalisedLastNumber) {
    const struct {
        const char* last;
        const char* next;
        const char* lastAfter;
    } cases[] = {
        {"", "A001", "A000"},      {"A001", "A002", "A001"},    {"A009", "A010", "A009"},
        {"A099", "A100", "A099"},  {"A999", "B001", "A999"},    {"Y999", "Z001", "Y999"},
        {"Z999", "AA001", "Z999"}, {"AA001", "AA002", "AA001"}, {"AA999", "AB001", "AA999"},
        {"A5", "A006", "A005"},    {"C42", "C043", "C042"},     {"B000", "A001", "B000"},
        {"XYZ", "A001", "XYZ"},    {"AZ999", "BA001", "AZ999"}, {"ZZ999", "AAA001", "ZZ999"},
    };
    for (const auto& c : cases) {
        // The call changes this string, so each case needs its own copy, and the check of the
        // rewritten value has to follow the call.
        QString last = c.last;
        EXPECT_EQ(GetNewNoNew(last), c.next) << c.last;
        EXPECT_EQ(last, c.lastAfter) << c.last;
    }
}

// The optional last argument is the highest number under one prefix, and its digit count sets the
// padding: with 99, 9 gives "K10" and 99 moves on to "L01". Left out, it works like 999. Prefixes
// carry like an odometer of letters, so "AZ" becomes "BA" and "ZZ" grows to "AAA".
TEST(SeriesNumbers, PartsOfTheGenerator) {
    EXPECT_EQ(CountNonDigits("AB012"), 2);
    EXPECT_EQ(CountNonDigits("123"), 0);
    EXPECT_EQ(CountNonDigits(""), 0);
    EXPECT_EQ(NextSeriesNo(41, "K"), "K042");
    EXPECT_EQ(NextSeriesNo(999, "K"), "L001");
    EXPECT_EQ(NextSeriesNo(9, "K", 99), "K10");
    EXPECT_EQ(NextSeriesNo(99, "K", 99), "L01");
    EXPECT_EQ(NextSeriesPrefix("A"), "B");
    EXPECT_EQ(NextSeriesPrefix("Y"), "Z");
    EXPECT_EQ(NextSeriesPrefix("Z"), "AA");
    EXPECT_EQ(NextSeriesPrefix("AB"), "AC");
    EXPECT_EQ(NextSeriesPrefix("AZ"), "BA");
    EXPECT_EQ(NextSeriesPrefix("ZZ"), "AAA");
    EXPECT_EQ(NextSeriesPrefix(""), "A");
}

namespace {

// A company with one year: masters on cnMst, year on cnYear, settings on
// cnSet and the shipped catalogue on cnDef. The run tables come with the templates.
class DocNumbering : public ::testing::Test {
  protected:
    // A failed ASSERT here keeps the test body from running, so tests can rely on the four
    // connections being open. The ids must be assigned first, because the file paths are built
    // from them.
    void SetUp() override {
        newId = companies.addCompany("Alpha Stores");
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        ASSERT_TRUE(db::open(db::cnMst, CompanyFixture::companyFile("M", newId)));
        ASSERT_TRUE(db::open(db::cnSet, CompanyFixture::companyFile("X", newId)));
        ASSERT_TRUE(db::open(db::cnYear, CompanyFixture::yearFile(newId, oldId)));
        ASSERT_TRUE(db::open(db::cnDef, folder.file("VXDATSet1.mdb")));
    }

    // The start date is passed as text so that a test can store a time of day with it. A failed
    // ASSERT leaves only this helper, and the calling test carries on.
    void addRun(int trnCode, const QString& stDate, int billNoId) {
        ASSERT_TRUE(
            db::exec(db::cnMst, "INSERT INTO TblNo VALUES (?, ?, ?)", {trnCode, stDate, billNoId}));
    }
    // Both ends are included: 1 to 41 stores 41 rows, and 10 to 10 stores one.
    void addNumbers(int trnCode, int billNoId, int from, int to) {
        for (int no = from; no <= to; ++no)
            ASSERT_TRUE(
                db::exec(db::cnYear, "INSERT INTO Trn1 VALUES (?, ?, ?)", {trnCode, billNoId, no}));
    }

    // Members are built in this order and destroyed in reverse, so the folder exists for as long
    // as the companies do.
    ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    qint16 oldId = 0;
};

}  // namespace

// The run in force is the one with the latest start day not after the date. Run 2 starts at 09:30
// on 1 October and still covers that whole day, while 30 September stays with run 1. The next
// number is the run's highest plus one: 42 after 41, and 1 for run 3, which has no numbers yet.
TEST_F(DocNumbering, RunInForceAtTheDateAndItsNextNumber) {
    addRun(5, "2024-04-01", 1);
    addRun(5, "2024-10-01 09:30:00", 2);  // a time of day on the start date
    addRun(5, "2025-01-01", 3);
    addRun(6, "2024-04-01", 4);
    addNumbers(5, 1, 1, 41);
    addNumbers(5, 2, 1, 7);
    addNumbers(6, 4, 1, 90);

    const struct {
        int code;
        QDate date;
        qint32 run;
        qint64 next;
    } cases[] = {
        {5, QDate(2024, 4, 1), 1, 42}, {5, QDate(2024, 9, 30), 1, 42},
        {5, QDate(2024, 10, 1), 2, 8}, {5, QDate(2024, 12, 31), 2, 8},
        {5, QDate(2025, 3, 31), 3, 1}, {6, QDate(2025, 3, 31), 4, 91},
    };
    for (const auto& c : cases) {
        // Starting from an error proves that the call itself writes success into ok.
        db::Result ok = db::DbError{1, "not set"};
        EXPECT_EQ(GetBillNoId(c.code, c.date, &ok), c.run) << c.date.toString().toStdString();
        EXPECT_TRUE(ok);
        EXPECT_EQ(GetNextBillNo(c.code, c.date), c.next) << c.date.toString().toStdString();
    }
}

// The two cases differ in cause: code 5 has a run, but it starts a day after the date, and code 7
// has no run at all.
TEST_F(DocNumbering, NoRunAtTheDateAsksForOneAndGivesZero) {
    addRun(5, "2024-06-01", 1);
    addNumbers(5, 1, 1, 41);
    const struct {
        int code;
        QDate date;
    } cases[] = {{5, QDate(2024, 5, 31)}, {7, QDate(2024, 12, 1)}};
    for (const auto& c : cases) {
        // A new recorder for each case keeps the box count at two, one box from each of the two
        // calls below.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK).answer(platform::vbOK);
        EXPECT_EQ(GetBillNoId(c.code, c.date), 0);
        EXPECT_EQ(GetNextBillNo(c.code, c.date), 0);
        ASSERT_EQ(boxes.boxes().size(), 2);
        EXPECT_EQ(boxes.last().prompt, kNoRunPrompt);
        EXPECT_EQ(boxes.last().title, "Validation message");
        EXPECT_EQ(boxes.last().style, platform::vbInformation);
    }
}

// The answer is 0, as it is for a missing run, so ok is what reports the failure.
TEST_F(DocNumbering, FailedRunLookUpGivesZeroWithoutTheValidationBox) {
    ASSERT_TRUE(db::exec(db::cnMst, "DROP TABLE TblNo"));
    db::Result ok;
    EXPECT_EQ(GetBillNoId(5, QDate(2024, 6, 1), &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(GetNextBillNo(5, QDate(2024, 6, 1)), 0);
}

// A number counts as used under whichever run of the code it was stored: 10 sits in run 2 of code
// 5 and is found without naming the run. The 20 of code 6 does not make 20 used for code 5.
TEST_F(DocNumbering, UsedDocumentNumbersOfACode) {
    addNumbers(5, 1, 1, 3);
    addNumbers(5, 2, 10, 10);
    addNumbers(6, 4, 20, 20);
    const struct {
        int code;
        qint64 docNo;
        bool used;
    } cases[] = {{5, 1, true},   {5, 3, true},  {5, 10, true}, {5, 4, false},
                 {5, 20, false}, {6, 20, true}, {7, 1, false}};
    for (const auto& c : cases) {
        db::Result ok = db::DbError{1, "not set"};
        EXPECT_EQ(IsTrnDocNoUsed(c.code, c.docNo, db::cnYear, &ok), c.used) << c.code << c.docNo;
        EXPECT_TRUE(ok);
    }
    // On the master connection the look-up fails and still returns false, so a caller must check
    // ok before taking false to mean that the number is free.
    db::Result ok;
    EXPECT_FALSE(IsTrnDocNoUsed(5, 1, db::cnMst, &ok));
    EXPECT_FALSE(ok);
}

// The row added between the two calls shows that the second call neither replaces nor empties an
// existing table.
TEST_F(DocNumbering, SeriesTableIsMadeOnceAndAgainIsHarmless) {
    CreateSeriesTbl(db::cnYear);
    ASSERT_TRUE(db::exec(db::cnYear, "INSERT INTO Series (LastNo) VALUES ('A041')"));
    CreateSeriesTbl(db::cnYear);
    EXPECT_EQ(
        CompanyFixture::scalar(CompanyFixture::yearFile(newId, oldId), "SELECT LastNo FROM Series")
            .toString(),
        "A041");
    // Nothing left open: a transaction of the caller can start.
    EXPECT_TRUE(db::Transaction(db::cnYear).begun());
}

// The ids of the named codes come back as one ascending list, not grouped by code: 62 of CSDP
// lands between 12 and 81 of PRRT. Case and blanks around a code do not matter. In the last row
// the doubled quote belongs to one long code, which matches nothing. Finding nothing is still a
// success.
TEST_F(DocNumbering, DocIdListOfCatalogueTypeCodes) {
    const struct {
        const char* codes;
        const char* docIds;
    } cases[] = {
        {"'PRRT'", "12,81,91,97"},
        {"'PRRT','CSDP'", "12,62,81,91,97"},
        {"'prrt', ' CSDP '", "12,62,81,91,97"},
        {"'NONE','XX'", ""},
        {"", ""},
        {"'PRRT'') OR (1=1'", ""},
    };
    for (const auto& c : cases) {
        db::Result ok = db::DbError{1, "not set"};
        EXPECT_EQ(GetDocIdList(c.codes, &ok), c.docIds) << c.codes;
        EXPECT_TRUE(ok) << c.codes;
    }
}

// The stored type has blanks on both sides and the asked one may have a trailing blank, so both
// are trimmed before comparing. A Null column, an unknown selector such as "4" and a missing row
// each give an empty string with ok set to success. The type holding quotes is compared as plain
// text.
TEST_F(DocNumbering, FormSetValuesByWhat) {
    ASSERT_TRUE(db::exec(db::cnSet, "INSERT INTO FormSet VALUES (?, ?, ?, ?, ?)",
                         {newId, " Retail ", 7, "1", "P"}));
    ASSERT_TRUE(db::exec(db::cnSet, "INSERT INTO FormSet VALUES (?, ?, ?, ?, ?)",
                         {newId, "Trade", 7, "0", QVariant()}));
    const struct {
        qint16 company;
        const char* type;
        int docId;
        const char* what;
        const char* value;
    } cases[] = {
        {newId, "Retail", 7, "1", "1"},      {newId, "Retail ", 7, "2", "P"},
        {newId, "Retail", 7, "3", "P"},      {newId, "Retail", 7, "4", ""},
        {newId, "Trade", 7, "1", "0"},       {newId, "Trade", 7, "2", ""},
        {newId, "Retail", 8, "1", ""},       {qint16(newId + 1), "Retail", 7, "1", ""},
        {newId, "x' or '1'='1", 7, "1", ""},
    };
    for (const auto& c : cases) {
        db::Result ok = db::DbError{1, "not set"};
        EXPECT_EQ(GetFormSetVal(c.company, c.type, c.docId, c.what, &ok), c.value)
            << c.type << " " << c.what;
        EXPECT_TRUE(ok);
    }
}
