/*
 * Checks the stock quantities computed for a product, a main group and a group, as the opening
 * ("OP") or closing ("CL") figure of a day. The quantity is the year's opening stock from OpStk
 * plus receipts and minus issues from SF1 and SF2, where the document type decides the direction.
 * The fixture writes those rows and calls the three routines with the same company and year.
 * Further tests compare the document type lists with the shipped catalogue, pin down how failed
 * reads are reported, and make sure that prepared statements kept between calls neither outlive
 * their connection nor hold old data.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <set>

#include "core/context.h"
#include "core/stock_engine.h"
#include "platform/db.h"
#include "platform/statement_cache.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/own_words.h"
#include "support/program_folder.h"

using namespace core;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::ToldInOwnWords;
namespace db = platform::db;

namespace {

const QDate kYearStart(2024, 4, 1);
const QDate kYearEnd(2025, 3, 31);

// A company with one year (1 April 2024 to 31 March 2025) open on cnYear,
// and writers of opening-stock and movement rows with bound values.
class StockEngine : public ::testing::Test {
  protected:
    // The stock routines receive the company and year ids as arguments but not the start of the
    // year, which they take from ctx(). A test that moves to another year must therefore change
    // dtYrStart as well.
    void SetUp() override {
        newId = companies.addCompany("Alpha Stores");
        oldId = companies.addYear(newId, kYearStart, kYearEnd);
        ASSERT_TRUE(db::open(db::cnYear, CompanyFixture::yearFile(newId, oldId)));
        ctx().intNewId = newId;
        ctx().intOldId = oldId;
        ctx().dtYrStart = kYearStart;
        ctx().dtYrEnd = kYearEnd;
    }

    struct Ids {
        qint32 prdId = 1;
        // A default QVariant is bound as SQL NULL, which is how a row without a group stamp is
        // written.
        QVariant grpMnId;  // Null: the row carries no group
        QVariant grpId;
    };

    void addOpStk(const Ids& ids, double qty) { addOpStk(ids, qty, newId, oldId); }
    // Takes company and year explicitly, for rows that must not be counted. The counter gives each
    // row its own OpStkId whatever company it belongs to.
    void addOpStk(const Ids& ids, double qty, qint16 company, qint16 year) {
        ASSERT_TRUE(testing_support::Succeeded(
            db::exec(db::cnYear,
                     "Insert into OpStk (OpStkId, NewId, OldId, DocId, PrdId, Qty, "
                     "PrdGrpMnId, PrdGrpId) values (?, ?, ?, 85, ?, ?, ?, ?)",
                     {++opStkId, company, year, ids.prdId, qty, ids.grpMnId, ids.grpId})));
    }

    // One movement document of one line. docDate as stored ('YYYY-MM-DD',
    // possibly with a time).
    void addMove(int docId, const QString& docDate, const Ids& ids, double qty, int locId = 1) {
        addMove(docId, docDate, ids, qty, newId, oldId, locId);
    }
    // A fifth argument alone is a location and selects the shorter overload; company and year must
    // be given together to reach this one.
    void addMove(int docId, const QString& docDate, const Ids& ids, double qty, qint16 company,
                 qint16 year, int locId = 1) {
        // The head in SF1 and its line in SF2 are tied by this id, so it is raised once, before
        // both inserts. ASSERT_TRUE needs a function returning void and leaves only this helper
        // when it fails, not the test that called it.
        ++sf1Id;
        ASSERT_TRUE(testing_support::Succeeded(
            db::exec(db::cnYear,
                     "Insert into SF1 (SF1Id, DocNo, NewId, OldId, DocId, DocDate, "
                     "SttsId, LocId) values (?, ?, ?, ?, ?, ?, 1, ?)",
                     {sf1Id, sf1Id, company, year, docId, docDate, locId})));
        ASSERT_TRUE(testing_support::Succeeded(
            db::exec(db::cnYear,
                     "Insert into SF2 (SF1Id, SrNo, PrdId, Qty, PrdGrpMnId, PrdGrpId) "
                     "values (?, 1, ?, ?, ?, ?)",
                     {sf1Id, ids.prdId, qty, ids.grpMnId, ids.grpId})));
    }

    // Hands over the same day as opening and closing date, so the mode alone decides what is
    // computed. Tests that need the two dates to differ call GetPrdStk directly.
    double prd(const QDate& date, const QString& mode, qint32 prdId = 1) {
        return GetPrdStk(date, date, prdId, db::cnYear, mode, newId, oldId);
    }
    double mnGrp(const QDate& date, const QString& mode, qint32 grpMnId) {
        return GetMnGrpStk(date, date, grpMnId, db::cnYear, mode, newId, oldId);
    }
    double grp(const QDate& date, const QString& mode, qint32 grpId) {
        return GetGrpStk(date, date, grpId, db::cnYear, mode, newId, oldId);
    }

    ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    qint16 oldId = 0;
    int opStkId = 0;
    int sf1Id = 0;
};

}  // namespace

TEST(StockDocIds, ListsHaveTheirSizesAndGroupsAddTheirOwnTypes) {
    EXPECT_EQ(kStkRecDocIds.size(), 48u);
    EXPECT_EQ(kStkIssDocIds.size(), 61u);
    // The group lists are the product lists plus five types each: 48 + 5 = 53 receiving and 61 + 5
    // = 66 issuing. A type added to a product list changes both of its sizes here.
    EXPECT_EQ(kGrpStkRecDocIds.size(), 53u);
    EXPECT_EQ(kGrpStkIssDocIds.size(), 66u);
    // A set drops repeats, so a size below 53 means that a type occurs twice, which the plain
    // sizes above would not reveal.
    const std::set<int> all(kGrpStkRecDocIds.begin(), kGrpStkRecDocIds.end());
    EXPECT_EQ(all.size(), 53u) << "a receiving type is listed twice";
    EXPECT_EQ(SqlIdList(kGrpOnlyIssDocIds), "209, 210, 222, 224, 228");
}

// The stock ledgers classify movements by the catalogue's direction; the
// engine by its lists. The shipped catalogue must agree with the lists.
TEST(StockDocIds, ShippedCatalogueDirectionsAgreeWithTheLists) {
    ProgramFolder folder;
    ASSERT_TRUE(db::open(db::cnDef, folder.file("VXDATSet1.mdb")));
    QSqlQuery query;
    ASSERT_TRUE(db::select(db::cnDef, "Select DocId, DocStkType from DocIdDef", {}, &query));
    const std::set<int> rec(kStkRecDocIds.begin(), kStkRecDocIds.end());
    const std::set<int> iss(kStkIssDocIds.begin(), kStkIssDocIds.end());
    int rows = 0;
    while (query.next()) {
        ++rows;
        const int docId = query.value(0).toInt();
        const QString direction = query.value(1).toString().trimmed().toUpper();
        // A type in neither list must have a blank direction in the catalogue, so a direction
        // given there without a list entry fails as well. The product lists are used here, not the
        // wider group lists.
        const QString expected = rec.count(docId) ? "IN" : iss.count(docId) ? "OUT" : "";
        EXPECT_EQ(direction, expected) << "DocId " << docId;
    }
    // Without this an empty catalogue would pass, as the loop would compare nothing.
    EXPECT_GT(rows, 0);
}

TEST_F(StockEngine, NothingRecordedGivesZeroInEveryModeAndRoutine) {
    // The year start is tried beside a later day because its opening figure comes from the opening
    // stock alone, while the later day also takes in movements.
    for (const QDate& date : {kYearStart, QDate(2024, 9, 15)}) {
        for (const char* mode : {"OP", "CL"}) {
            // Starts as an error, so the check below passes only if the routine itself reports
            // success.
            db::Result ok = db::DbError{1, "not set"};
            EXPECT_EQ(GetPrdStk(date, date, 1, db::cnYear, mode, newId, oldId, &ok), 0.0);
            EXPECT_TRUE(ok);
            EXPECT_EQ(mnGrp(date, mode, 1), 0.0);
            EXPECT_EQ(grp(date, mode, 1), 0.0);
        }
    }
}

TEST_F(StockEngine, OpeningAtYearStartIsTheOpeningStockAloneClosingAddsThatDay) {
    const Ids ids{1, 10, 20};
    addOpStk(ids, 10);
    addOpStk(ids, 2.5);
    addMove(8, "2024-04-01", ids, 5);
    // The time of 18:30 must not push the movement out of its day. Opening is 10 + 2.5 = 12.5;
    // closing is 12.5 + 5 - 1 = 16.5.
    addMove(7, "2024-04-01 18:30:00", ids, 1);
    EXPECT_EQ(prd(kYearStart, "OP"), 12.5);
    EXPECT_EQ(mnGrp(kYearStart, "OP", 10), 12.5);
    EXPECT_EQ(grp(kYearStart, "OP", 20), 12.5);
    EXPECT_EQ(prd(kYearStart, "CL"), 16.5);
    EXPECT_EQ(mnGrp(kYearStart, "CL", 10), 16.5);
    EXPECT_EQ(grp(kYearStart, "CL", 20), 16.5);
}

TEST_F(StockEngine, EachModeUsesItsOwnDateAndAnyLetterCase) {
    const Ids ids{1, 10, 20};
    addOpStk(ids, 10);
    addMove(8, "2024-06-10", ids, 4);
    // The movement of 10 June lies between the two days, so the result shows which date was used:
    // 10 before it, 14 after it. "OP" reads the first date and "CL" the second, even when the
    // first is the later one.
    const QDate early(2024, 5, 1), late(2024, 7, 1);
    EXPECT_EQ(GetPrdStk(early, late, 1, db::cnYear, "op", newId, oldId), 10.0);
    EXPECT_EQ(GetPrdStk(early, late, 1, db::cnYear, "Cl", newId, oldId), 14.0);
    EXPECT_EQ(GetPrdStk(late, early, 1, db::cnYear, "oP", newId, oldId), 14.0);
    EXPECT_EQ(GetPrdStk(late, early, 1, db::cnYear, "cl", newId, oldId), 10.0);
    EXPECT_EQ(GetGrpStk(late, early, 20, db::cnYear, "Op", newId, oldId), 14.0);
    EXPECT_EQ(GetMnGrpStk(early, late, 10, db::cnYear, "cL", newId, oldId), 14.0);
}

// The opening quantity of a day is the closing quantity of the day before,
// whatever the time of day stored with a movement.
TEST_F(StockEngine, OpeningOfADayEqualsClosingOfTheDayBefore) {
    const Ids ids{1, 10, 20};
    addOpStk(ids, 3);
    addMove(8, "2024-04-01", ids, 7);
    addMove(135, "2024-04-02 00:00:00", ids, 2);
    addMove(142, "2024-04-02 23:59:59", ids, 1);
    addMove(7, "2024-04-03 12:00", ids, 4);
    addMove(9, "2024-04-05", ids, 6);
    // Closing quantities from 1 to 6 April: 3 + 7 = 10, then 10 - 2 + 1 = 9, then 9 - 4 = 5,
    // unchanged on the 4th, then 5 + 6 = 11, unchanged on the 6th. The movements at 00:00:00 and
    // 23:59:59 both belong to 2 April.
    const std::vector<double> closing = {10, 9, 5, 5, 11, 11};
    for (int day = 0; day < static_cast<int>(closing.size()); ++day) {
        const QDate date = kYearStart.addDays(day);
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(prd(date, "CL"), closing[day]);
        EXPECT_EQ(prd(date.addDays(1), "OP"), closing[day]);
        EXPECT_EQ(grp(date.addDays(1), "OP", 20), closing[day]);
        EXPECT_EQ(mnGrp(date.addDays(1), "OP", 10), closing[day]);
        EXPECT_EQ(grp(date, "CL", 20), closing[day]);
    }
}

// Each case moves 5 units of its own product and groups by one document type.
TEST_F(StockEngine, DocumentTypeDecidesTheDirectionForProductsAndGroups) {
    struct Case {
        int docId;
        int productSign;
        int groupSign;
    };
    // Signs are 1 for a receipt, -1 for an issue and 0 for no effect. Types such as 199 and 209
    // move only the group quantities, while 230, 77 and 147 move neither.
    const std::vector<Case> cases = {
        {8, 1, 1},     {142, 1, 1},   {197, 1, 1},   {200, 1, 1},  {7, -1, -1}, {135, -1, -1},
        {141, -1, -1}, {196, -1, -1}, {201, -1, -1}, {230, 0, 0},  {77, 0, 0},  {147, 0, 0},
        {199, 0, 1},   {202, 0, 1},   {223, 0, 1},   {225, 0, 1},  {229, 0, 1}, {209, 0, -1},
        {210, 0, -1},  {222, 0, -1},  {224, 0, -1},  {228, 0, -1},
    };
    int next = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.docId);
        // Braced initialisers are evaluated from left to right, so all three ids get the raised
        // number, 101 in the first case. That is why ids.prdId can also stand for the groups
        // below, and why no case sees the rows of another.
        const Ids ids{++next, next, next};
        addOpStk(ids, 100);
        addMove(c.docId, "2024-08-01", ids, 5);
        EXPECT_EQ(prd(kYearEnd, "CL", ids.prdId), 100 + 5 * c.productSign);
        EXPECT_EQ(mnGrp(kYearEnd, "CL", ids.prdId), 100 + 5 * c.groupSign);
        EXPECT_EQ(grp(kYearEnd, "CL", ids.prdId), 100 + 5 * c.groupSign);
    }
}

TEST_F(StockEngine, CountsEveryLocationButOnlyTheCompanyYearAndDatesFromTheYearStart) {
    const Ids ids{1, 10, 20};
    addOpStk(ids, 10);
    // The quantities of the rows to be left out differ widely, so a wrong total shows which one
    // slipped in. Only 10 + 1 + 2 = 13 may remain.
    addOpStk(ids, 1000, newId, static_cast<qint16>(oldId + 1));
    addMove(8, "2024-05-01", ids, 1, 1);
    addMove(8, "2024-05-01", ids, 2, 7);
    // One day before the year start: it has the right company and year ids and is left out by its
    // date alone.
    addMove(8, "2024-03-31", ids, 50);
    addMove(8, "2024-05-01", ids, 400, static_cast<qint16>(newId + 1), oldId);
    addMove(8, "2024-05-01", ids, 800, newId, static_cast<qint16>(oldId + 1));
    EXPECT_EQ(prd(kYearStart, "OP"), 10.0);
    EXPECT_EQ(prd(kYearEnd, "CL"), 13.0);
    EXPECT_EQ(mnGrp(kYearEnd, "CL", 10), 13.0);
    EXPECT_EQ(grp(kYearEnd, "CL", 20), 13.0);
}

TEST_F(StockEngine, GroupStockCountsTheGroupIdsStampedOnTheRows) {
    addOpStk({1, 10, 20}, 4);
    addOpStk({2, 10, 21}, 6);
    addOpStk({3, QVariant(), QVariant()}, 50);  // not yet stamped
    addMove(8, "2024-05-01", {1, 10, 20}, 1);
    addMove(8, "2024-05-01", {2, 10, 21}, 2);
    addMove(8, "2024-05-01", {1, QVariant(), QVariant()}, 30);  // saved since the stamping
    // Main group 10 has 4 + 6 + 1 + 2 = 13, group 20 has 4 + 1 = 5 and group 21 has 6 + 2 = 8. The
    // unstamped 30 counts only for its product: 4 + 1 + 30 = 35.
    EXPECT_EQ(mnGrp(kYearEnd, "CL", 10), 13.0);
    EXPECT_EQ(grp(kYearEnd, "CL", 20), 5.0);
    EXPECT_EQ(grp(kYearEnd, "CL", 21), 8.0);
    EXPECT_EQ(prd(kYearEnd, "CL", 1), 35.0);
}

TEST_F(StockEngine, IssuesBeyondTheStockGiveANegativeUnroundedResult) {
    const Ids ids{1, 10, 20};
    addOpStk(ids, 0.1);
    addMove(8, "2024-05-01", ids, 0.2);
    addMove(7, "2024-05-02", ids, 5);
    // Compared exactly, not within a tolerance: as doubles, 0.1 + 0.2 is not 0.3, so rounding
    // inside the routine would fail here. The receipts must also be added before the issue is
    // taken off, since another order can change the last digits.
    EXPECT_EQ(prd(QDate(2024, 5, 1), "CL"), 0.1 + 0.2);
    EXPECT_EQ(prd(kYearEnd, "CL"), 0.1 + 0.2 - 5);
    EXPECT_EQ(grp(kYearEnd, "CL", 20), 0.1 + 0.2 - 5);
    EXPECT_EQ(mnGrp(kYearEnd, "CL", 10), 0.1 + 0.2 - 5);
}

TEST_F(StockEngine, UnknownModeGivesZero) {
    addOpStk({1, 10, 20}, 10);
    // Stock of 10 exists, so the 0 comes from the mode and not from missing rows. An empty mode is
    // treated in the same way.
    EXPECT_EQ(prd(kYearEnd, "XX"), 0.0);
    EXPECT_EQ(grp(kYearEnd, "", 20), 0.0);
}

TEST_F(StockEngine, FailedProductReadShowsNoBoxAndReportsItsError) {
    BoxRecorder boxes;
    db::close(db::cnYear);
    db::Result ok;
    // Since 0 is also a valid quantity, a caller of the product routine has to look at the result
    // to notice a failed read.
    EXPECT_EQ(GetPrdStk(kYearEnd, kYearEnd, 1, db::cnYear, "CL", newId, oldId, &ok), 0.0);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(ok.error().isError());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(StockEngine, FailedGroupReadShowsTheRoutinesInformationBox) {
    // OpStk stays in place, so it is the reading of the movements that fails.
    ASSERT_TRUE(db::exec(db::cnYear, "Drop table SF2"));
    const struct {
        std::function<double()> call;
        QString tag;
    } cases[] = {
        {[&] { return mnGrp(kYearEnd, "CL", 10); }, "(Get prod main Grp Op Stk) "},
        {[&] { return grp(kYearEnd, "cl", 20); }, "(Get product sub group Op Stk) "},
    };
    for (const auto& c : cases) {
        BoxRecorder boxes;
        // The answer has to be queued before the call, because the routine shows its box while it
        // runs.
        boxes.answer(platform::vbOK);
        EXPECT_EQ(c.call(), 0.0);
        EXPECT_EQ(boxes.last().title, "Information message");
        EXPECT_EQ(boxes.last().style, platform::vbInformation);
        EXPECT_TRUE(boxes.last().prompt.startsWith(c.tag)) << boxes.last().prompt.toStdString();
        EXPECT_TRUE(ToldInOwnWords(
            boxes.last().prompt,
            "The data file lacks a table or field this work needs; update the database structure.",
            "no such table"));
        EXPECT_TRUE(boxes.last().prompt.endsWith(" SQLite"));
    }
}

TEST_F(StockEngine, FailedReadAtTheYearStartShowsTheLibraryBox) {
    ASSERT_TRUE(db::exec(db::cnYear, "Drop table OpStk"));
    BoxRecorder boxes;
    // Two answers, one for each of the failing calls below. Unlike the closing figure, the
    // product's opening figure at the year start does show a box when its read fails.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    EXPECT_EQ(prd(kYearStart, "OP"), 0.0);
    EXPECT_EQ(boxes.last().title, "Vornix internal error (LibFun01/01)");
    EXPECT_EQ(grp(kYearStart, "OP", 20), 0.0);
    EXPECT_EQ(boxes.last().title, "Vornix internal error (LibFun01/01)");
}

// The prepared statements kept between calls must follow the connection when
// it is closed and opened again, on another file or on the same one.
TEST_F(StockEngine, KeptStatementsFollowAReopenedConnection) {
    const QString firstYear = CompanyFixture::yearFile(newId, oldId);
    addOpStk({1, 10, 20}, 10);
    // These two calls go through both ways of reading, with movements and with the opening stock
    // alone, so statements for each can be kept before the connection changes.
    EXPECT_EQ(prd(kYearEnd, "CL"), 10.0);
    EXPECT_EQ(prd(kYearStart, "OP"), 10.0);

    const qint16 nextYear = companies.addYear(newId, QDate(2025, 4, 1), QDate(2026, 3, 31));
    CompanyFixture::exec(CompanyFixture::yearFile(newId, nextYear),
                         "Insert into OpStk (OpStkId, NewId, OldId, PrdId, Qty) values "
                         "(1, ?, ?, 1, 77)",
                         {newId, nextYear});
    // Opens the other year's file under the same connection name without closing it first. A
    // statement still tied to the first file would give 10 instead of 77.
    ASSERT_TRUE(db::open(db::cnYear, CompanyFixture::yearFile(newId, nextYear)));
    ctx().dtYrStart = QDate(2025, 4, 1);
    EXPECT_EQ(
        GetPrdStk(QDate(2025, 4, 1), QDate(2026, 3, 31), 1, db::cnYear, "CL", newId, nextYear),
        77.0);

    db::close(db::cnYear);
    ctx().dtYrStart = kYearStart;
    // Changed while cnYear is closed, so 12 proves that the reopened file is read afresh; the
    // earlier answer was 10.
    CompanyFixture::exec(firstYear, "Update OpStk set Qty = 12");
    ASSERT_TRUE(db::open(db::cnYear, firstYear));
    EXPECT_EQ(prd(kYearEnd, "CL"), 12.0);
    EXPECT_EQ(prd(kYearStart, "OP"), 12.0);
}

// A kept statement is reset after each call: it must not hold the year file's
// read snapshot, or other reads on the connection would miss rows that
// another connection (another counter) wrote meanwhile.
TEST_F(StockEngine, KeptStatementsHoldNoSnapshotBetweenCalls) {
    addOpStk({1, 10, 20}, 10);
    EXPECT_EQ(prd(kYearEnd, "CL"), 10.0);
    EXPECT_EQ(prd(kYearStart, "OP"), 10.0);
    // Written by file path and not through cnYear, so it plays the part of the other counter.
    CompanyFixture::exec(CompanyFixture::yearFile(newId, oldId),
                         "Insert into OpStk (OpStkId, NewId, OldId, PrdId, Qty) values "
                         "(99, ?, ?, 1, 5)",
                         {newId, oldId});
    QSqlQuery count;
    ASSERT_TRUE(db::select(db::cnYear, "Select Count(*) from OpStk", {}, &count));
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.value(0).toInt(), 2);
    // Ends this query's own read, which would otherwise keep a snapshot open on the connection
    // during the last check.
    count.finish();
    // 10 + 5 = 15: the kept statement, run again, sees the row added from outside.
    EXPECT_EQ(prd(kYearEnd, "CL"), 15.0);
}
