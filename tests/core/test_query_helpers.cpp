/*
 * Runs the core query helpers on small tables and checks their values as well as what the user is
 * told when a read goes wrong. The fixture opens cnSys in its own program folder and creates SP
 * and TextKeys; the tests fill these through db::exec and read them back through the helpers. A
 * failure goes one of two ways: to a message box, whose answer a BoxRecorder has queued
 * beforehand, or into a db::Result handed in by the caller.
 */
#include <gtest/gtest.h>

#include "core/query_helpers.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/own_words.h"
#include "support/program_folder.h"

using namespace core;
using testing_support::BoxRecorder;
using testing_support::ProgramFolder;
using testing_support::ToldInOwnWords;
namespace db = platform::db;

namespace {

class QueryHelpers : public ::testing::Test {
  protected:
    // ASSERT ends the setup at the first failure, as the script needs the open connection. DocPref
    // and Note may hold Null, and K is text so that keys can be numeric or not.
    void SetUp() override {
        ASSERT_TRUE(db::open(db::cnSys, folder.file("VXSYSDB.MDB")));
        ASSERT_TRUE(db::execScript(db::cnSys,
                                   "CREATE TABLE SP (SPId INTEGER, DocPref VARCHAR(10), Note TEXT);"
                                   "CREATE TABLE TextKeys (K VARCHAR(10));"));
    }
    ProgramFolder folder;
};

const QString kTail =
    "Please write down the above error number and message, and contact Vornix support "
    "department. It is recommended that you capture the screen by 'Print Screen' key and save it.";

}  // namespace

TEST_F(QueryHelpers, EmptyResultsGiveEachHelpersEmptyValue) {
    EXPECT_EQ(GetScalar(db::cnSys, "Select SPId from SP").toString(), "");
    // Max over no rows is one row holding Null, and that counts as 0, so numbering starts at 1.
    EXPECT_EQ(GetNextId(db::cnSys, "Select Max(SPId) from SP"), 1);
    EXPECT_FALSE(IsRecExist(db::cnSys, "Select * from SP"));
}

// A stored 0 must come back as "0", while Null reads as empty text. Max(Note) is Null here even
// though a row exists, and still gives 1.
TEST_F(QueryHelpers, NullAndZeroAreToldApart) {
    db::exec(db::cnSys, "Insert into SP (SPId, Note) values (0, null)");
    EXPECT_EQ(GetScalar(db::cnSys, "Select Note from SP").toString(), "");
    const QVariant zero = GetScalar(db::cnSys, "Select SPId from SP");
    EXPECT_EQ(zero.toString(), "0");
    EXPECT_EQ(GetNextId(db::cnSys, "Select Max(Note) from SP"), 1);
    EXPECT_TRUE(IsRecExist(db::cnSys, "Select * from SP"));
}

TEST_F(QueryHelpers, NextIdIsMaximumPlusOneAlsoFromNumericText) {
    for (int id : {1, 2, 7}) db::exec(db::cnSys, "Insert into SP (SPId) values (?)", {id});
    EXPECT_EQ(GetNextId(db::cnSys, "Select Max(SPId) from SP"), 8);
    // The bound 5 leaves ids 1 and 2, hence 3 rather than 8.
    EXPECT_EQ(GetNextId(db::cnSys, "Select Max(SPId) from SP where SPId < ?", {5}), 3);
    db::exec(db::cnSys, "Insert into TextKeys values ('41')");
    EXPECT_EQ(GetNextId(db::cnSys, "Select Max(K) from TextKeys"), 42);
}

// 'AB' cannot be raised by one, so the helper reports error 13 and returns 0, a value apart from
// the 1 of an empty table.
TEST_F(QueryHelpers, NextIdOfNonNumericTextShowsBoxWithoutHeadingAndGivesZero) {
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    db::exec(db::cnSys, "Insert into TextKeys values ('AB')");
    EXPECT_EQ(GetNextId(db::cnSys, "Select Max(K) from TextKeys"), 0);
    EXPECT_EQ(boxes.last().title, "Vornix internal error(LibFun01/03)");
    EXPECT_TRUE(ToldInOwnWords(boxes.last().prompt,
                               "\r\r13 The highest saved number is not a number.\r\r",
                               "Type mismatch"));
    // The prompt opens straight with the two line breaks and the number, which shows that this
    // routine puts no heading before them.
    EXPECT_TRUE(boxes.last().prompt.startsWith("\r\r13 "));
}

// The three helpers differ in title, in empty value and in whether the heading appears, so each
// case states its own. The titles are compared exactly, including the blank before the bracket
// that just the first one has.
TEST_F(QueryHelpers, FailingQueryShowsTheRoutinesBoxAndReturnsItsEmptyValue) {
    struct Case {
        std::function<QVariant()> call;
        QString title;
        QVariant empty;
        bool heading;
    };
    const QString bad = "Select X from NoSuchTable";
    const std::vector<Case> cases = {
        {[&] { return GetScalar(db::cnSys, bad); }, "Vornix internal error (LibFun01/01)", "",
         true},
        {[&] { return QVariant(GetNextId(db::cnSys, bad)); }, "Vornix internal error(LibFun01/03)",
         0, false},
        {[&] { return QVariant(IsRecExist(db::cnSys, bad)); }, "Vornix internal error(LibFun01/04)",
         false, true},
    };
    for (const Case& c : cases) {
        // A fresh recorder for each case keeps last() from seeing the box of the case before.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        EXPECT_EQ(c.call(), c.empty) << c.title.toStdString();
        const auto& box = boxes.last();
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.style, platform::vbCritical);
        EXPECT_EQ(box.prompt.startsWith("Vornix library detected following error.\r\r"), c.heading);
        EXPECT_TRUE(ToldInOwnWords(
            box.prompt,
            "The data file lacks a table or field this work needs; update the database structure.",
            "NoSuchTable"));
        EXPECT_TRUE(box.prompt.endsWith("\r\r" + kTail));
    }
}

// A caller that takes the failure in a result decides itself what to show.
TEST_F(QueryHelpers, NextIdAndExistenceShowNoBoxWhenTheCallerTakesTheResult) {
    BoxRecorder boxes;  // any box fails the test
    const QString bad = "Select X from NoSuchTable";
    db::Result read;
    EXPECT_EQ(GetNextId(db::cnSys, bad, {}, &read), 0);
    EXPECT_FALSE(read);
    EXPECT_TRUE(ToldInOwnWords(
        read.error().description,
        "The data file lacks a table or field this work needs; update the database structure.",
        "no such table"));
    EXPECT_TRUE(read.error().providerSays(QLatin1StringView("no such table: NoSuchTable")));
    // Reset between calls, so that the failure checked next comes from that call and not from the
    // one before.
    read = {};
    EXPECT_FALSE(IsRecExist(db::cnSys, bad, {}, &read));
    EXPECT_FALSE(read);
    db::exec(db::cnSys, "Insert into TextKeys values ('AB')");
    read = {};
    EXPECT_EQ(GetNextId(db::cnSys, "Select Max(K) from TextKeys", {}, &read), 0);
    EXPECT_EQ(read.error().number, 13);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// Pasted into the SQL, the typed text would make the condition true for the row 'y'. Bound to the
// placeholder it is compared as one plain string and matches nothing.
TEST_F(QueryHelpers, ValuesFromOutsideAreBoundNotPasted) {
    const QString typed = "x' or '1'='1";
    db::exec(db::cnSys, "Insert into SP (SPId, Note) values (1, 'y')");
    EXPECT_FALSE(IsRecExist(db::cnSys, "Select * from SP where Note = ?", {typed}));
}

TEST_F(QueryHelpers, GetDataFindsTheFirstMatchingRow) {
    db::exec(
        db::cnSys,
        "Insert into SP (SPId, Note) values (1, 'alpha'), (2, null), (3, 'gamma'), (3, 'late')");
    Recordset rs;
    ASSERT_TRUE(rs.open(db::cnSys, "Select * from SP order by SPId"));
    // Moves off the first row: the lookups below go back to earlier rows, so a search must not
    // depend on where the cursor stands.
    rs.moveTo(3);
    EXPECT_EQ(GetData(rs, "SPId = 3", "Note"), "gamma");
    EXPECT_EQ(GetData(rs, "SPId = 2", "Note"), "");
    EXPECT_EQ(GetData(rs, "SPId = 9", "Note"), "");
    // A search without a match leaves the recordset past its end. The next lookup still finds row
    // 1, and does so with 'ALPHA' for 'alpha', so letter case plays no part.
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(GetData(rs, "Note = 'ALPHA'", "SPId"), "1");
}

TEST_F(QueryHelpers, SeekPrdNameFallsBackToTheFirstRowAndRemembersIt) {
    db::execScript(
        db::cnSys,
        "CREATE TABLE P (PrdName TEXT); INSERT INTO P VALUES ('APPLE'),('BREAD'),('BUTTER');");
    Recordset rs;
    ASSERT_TRUE(rs.open(db::cnSys, "Select * from P order by PrdName"));
    SeekPrdName("bu", rs);
    EXPECT_EQ(rs.value("PrdName").toString(), "BUTTER");
    SeekPrdName("br", rs);  // behind the remembered row: searched again from the top
    EXPECT_EQ(rs.value("PrdName").toString(), "BREAD");
    // Neither an unknown prefix nor an empty one leaves the cursor at the end: both put it on row
    // 0, the first.
    SeekPrdName("zz", rs);
    EXPECT_EQ(rs.position(), 0);
    SeekPrdName("", rs);
    EXPECT_EQ(rs.position(), 0);
}

TEST(StripQuoteTest, TrimsAndRemovesApostrophes) {
    EXPECT_EQ(StripQuote("  O'Brien's shop  "), "OBriens shop");
    // Trimming has to happen after the apostrophes are gone: here a blank stands between them and
    // would otherwise be left over.
    EXPECT_EQ(StripQuote(" ' '' "), "");
}

TEST_F(QueryHelpers, BlankNullFldTurnsOnlyNullsIntoEmptyText) {
    db::exec(db::cnSys, "Insert into SP (SPId, DocPref) values (1, null), (2, 'A'), (3, '')");
    BlankNullFld("SP", "DocPref", db::cnSys);
    // Two rows are blank now, the former Null of row 1 and row 3, which was blank before.
    EXPECT_EQ(GetScalar(db::cnSys, "Select count(*) from SP where DocPref = ''").toInt(), 2);
    EXPECT_EQ(GetScalar(db::cnSys, "Select DocPref from SP where SPId = 2").toString(), "A");
}
