// Delete on the return window: the saved return shown goes with its stock,
// posting, links and batch rows, in one step; a new return has nothing to
// delete.

#include <gtest/gtest.h>

#include <QPushButton>

#include "rfs_fixture.h"
#include "sales/returns/return_delete.h"
#include "support/db_assert.h"

namespace {

using namespace rfs_testing;
using testing_support::Succeeded;

// Fills the year database with one saved return and the rows that hang on it, then deletes it
// through the window's button or straight through DeleteSavedReturn. SetUp makes the rows and
// keeps the return's id in ret, which savedBill() uses to open the window on that return and
// left() uses to count what is still tied to it. The delete is judged by that count: zero once it
// is confirmed, and untouched rows when one of its statements fails.
class ReturnDelete : public RfsTest {
  protected:
    // A saved return linked to a bill, with its stock movement, posting,
    // link rows and a batch row.
    void SetUp() override {
        RfsTest::SetUp();
        ret = addReturnHead(db::cnYear, "SP", {{"DocPref", "R"}, {"DocNo", 9}});
        addReturnLine(db::cnYear, "SPDet", ret, 1, addProduct("Comb"), 1, 30);
        billId = addBill(135, "A", 1, QDate(2024, 6, 10));
        // The link sits on the bill and points at the return, so a delete has to clear it here
        // while the bill itself stays.
        ASSERT_TRUE(Succeeded(
            db::exec(db::cnYear, "UPDATE SP SET LinkId = ? WHERE SPId = ?", {ret, billId})));
        const qint32 sf1 = RateFixture::insertRow(db::cnYear, "SF1", "SF1Id", {{"DocNo", 9}});
        RateFixture::insertRow(db::cnYear, "SF2", "SF2Id", {{"SF1Id", sf1}});
        const qint32 file1 = RateFixture::insertRow(db::cnYear, "File1", "File1Id", {});
        RateFixture::insertRow(db::cnYear, "File2", "File2Id", {{"File1Id", file1}});
        // The link rows tell their targets apart by engine: 1 leads to the File1 row and 2 to the
        // SF1 row. The target ids exist only after those inserts, so this loop comes after them.
        for (const auto& [engine, target] : {std::pair{1, file1}, std::pair{2, sf1}})
            RateFixture::insertRow(
                db::cnYear, "MdlsDefM", "MdlDefMId",
                {{"MdlId", 2}, {"EngnId", engine}, {"MdlFrTrnId", ret}, {"EngnFrTrnId", target}});
        RateFixture::insertRow(db::cnYear, "PrdEntDet", "PrdEntDetId", {{"SPId", ret}});
    }
    // Adds up ten rows from SetUp: the head, its line, two link rows, the batch row, the bill's
    // link and one row in each of the four posting and stock tables. Those four are counted whole,
    // without the return's id, so a test must not add other rows to them.
    int left() {
        int n = 0;
        for (const char* sql :
             {"SELECT count(*) FROM SP WHERE SPId = ?", "SELECT count(*) FROM SPDet WHERE SPId = ?",
              "SELECT count(*) FROM MdlsDefM WHERE MdlFrTrnId = ?",
              "SELECT count(*) FROM PrdEntDet WHERE SPId = ?",
              "SELECT count(*) FROM SP WHERE LinkId = ?"})
            n += scalar(db::cnYear, sql, {ret}).toInt();
        for (const char* sql : {"SELECT count(*) FROM SF1", "SELECT count(*) FROM SF2",
                                "SELECT count(*) FROM File1", "SELECT count(*) FROM File2"})
            n += scalar(db::cnYear, sql).toInt();
        return n;
    }
    sales::ReturnOpening savedBill() {
        sales::ReturnOpening o = newBill();
        o.blnNew = false;
        o.blnDisplayed = true;
        o.lngTrnId = ret;
        return o;
    }
    qint32 ret = 0;
    qint32 billId = 0;
};

TEST_F(ReturnDelete, AskedThenEverythingGoes) {
    FrmRFS& w = open(savedBill());
    boxes.answer(platform::vbNo);
    w.CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the Return Bill?");
    EXPECT_GT(left(), 0);
    boxes.answer(platform::vbYes);
    w.CmdDelete->click();
    EXPECT_EQ(left(), 0);
    EXPECT_EQ(scalar(db::cnYear, "SELECT LinkId FROM SP WHERE SPId = ?", {billId}).toInt(), 0);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ReturnDelete, ANewReturnHasNothingToDelete) {
    FrmRFS& w = open(newBill());
    w.CmdDelete->click();
    EXPECT_EQ(boxes.boxes().size(), 0);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(ReturnDelete, AFailingStatementLeavesEverything) {
    const int before = left();
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear, "DROP TABLE File2")));
    EXPECT_FALSE(sales::returns::DeleteSavedReturn(ret, sales::returns::ReadReturnLinks(ret)));
    // The dropped table comes back empty, because left() queries File2 and could not count it
    // otherwise.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                   "CREATE TABLE File2 (File2Id INTEGER PRIMARY "
                                   "KEY, File1Id INTEGER)")));
    EXPECT_EQ(left(), before - 1);  // only the dropped File2 row is gone
    EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM SP WHERE SPId = ?", {ret}).toInt(), 1);
}

}  // namespace
