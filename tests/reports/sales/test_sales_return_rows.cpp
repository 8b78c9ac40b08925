/*
 * Checks the rows PopulateList builds for the sales and return report, and the heading that goes
 * with them, against documents written straight into a test year's database. The fixture opens a
 * company and a year, add and addReturn insert documents into SP and SPDet, and rows runs one
 * report variant over that year. Results come back as a text, its cells and a total flag, so a
 * test compares whole lists or picks rows by index. Documents have to be inserted before rows is
 * called, since each call reads the tables afresh.
 */
#include <gtest/gtest.h>

#include "core/context.h"
#include "platform/db.h"
#include "reports/sales/sales_return_rows.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

using reports::sales::PopulateList;
using reports::sales::SalesReturnRow;
using reports::sales::SalesReturnRun;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
namespace db = platform::db;

namespace {

// Filled by position, so field order matters at each call: {"A", 1, date, 3, 800, 0, 200, 99} is
// bill A1 of user 3 with cash 800, card 0, return 200 and link 99. Returns pass 142 as a last
// value in place of the default document type.
struct Bill {
    const char* pref;
    int no;
    const char* date;
    int userId;
    double cash, card, ret;
    // Zero means the bill has no linked return. The linked test uses 99 although it stores no such
    // SP row, so there only a non-zero value matters.
    qint64 linkId;
    int docId = 135;
};

class SalesReturnRows : public ::testing::Test {
  protected:
    // A failed ASSERT here keeps the test body from running on a database that did not open. The
    // user ids run against the alphabet (Ravi 3, Meena 5), which lets a test tell sorting by id
    // from sorting by name.
    void SetUp() override {
        company = companies.addCompany("Alpha Traders");
        year = companies.addYear(company, QDate(2024, 4, 1), QDate(2025, 3, 31));
        ASSERT_TRUE(CompanyFixture::openWorkingYear(company, year));
        ASSERT_TRUE(
            db::exec(db::cnSec, "insert into UserMst (UserId, UserName) values (3, 'Ravi')"));
        ASSERT_TRUE(
            db::exec(db::cnSec, "insert into UserMst (UserId, UserName) values (5, 'Meena')"));
    }

    // Uses EXPECT rather than ASSERT because a fatal gtest assertion needs a function returning
    // void, and callers want the new id back. A failed insert is therefore reported, but the test
    // goes on.
    qint64 add(const Bill& b) {
        const qint64 spId = ++lastSpId;
        EXPECT_TRUE(
            db::exec(db::cnYear,
                     "insert into SP (SPId, NewId, OldId, DocId, DocDate, DocPref, DocNo, "
                     "UserId, LinkId, PayCash, PayCard, PayCredit, PayCheque, PayOther, "
                     "PayGV, ReturnAmt) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, ?)",
                     {spId, company, year, b.docId, b.date, b.pref, b.no, b.userId, b.linkId,
                      b.cash, b.card, b.ret}));
        return spId;
    }

    // A return made on its own: one line of qty × rate.
    qint64 addReturn(const char* date, int userId, double value) {
        // lastSpId is read before add raises it, so the document number equals the SPId about to
        // be given. Payments and ReturnAmt stay zero: the value of such a return comes from its
        // SPDet line alone.
        const qint64 spId = add({"R", int(lastSpId + 1), date, userId, 0, 0, 0, 0, 142});
        EXPECT_TRUE(db::exec(db::cnYear,
                             "insert into SPDet (SPDetId, SPId, PrdId, Qty, Rate, Disc1Val, STVal) "
                             "values (?, ?, 1, 1, ?, 0, 0)",
                             {spId, spId, value}));
        // Far too small to show in cells of two decimals: returns of 150 and 50 still print as
        // 200.00.
        EXPECT_TRUE(db::exec(db::cnYear, "update SP set RoundUp = 0.001 where SPId = ?", {spId}));
        return spId;
    }

    // The period is the whole year opened in SetUp, both ends included in the range passed. User 0
    // asks for all users.
    QVector<SalesReturnRow> rows(int variant, qint32 userId = 0) {
        return PopulateList({variant, QDate(2024, 4, 1), QDate(2025, 3, 31), userId});
    }

    // Declared first, so it is built before the other members and destroyed after them.
    ProgramFolder folder;
    CompanyFixture companies;
    BoxRecorder boxes;
    qint16 company = 0, year = 0;
    // Last SPId handed out; add raises it first, so the first document of a test gets id 1.
    qint64 lastSpId = 0;
};

SalesReturnRow row(const QString& text, const QStringList& cells, bool total = false) {
    return {text, cells, total};
}

}  // namespace

TEST_F(SalesReturnRows, BillWithItsLinkedReturnInEveryVariant) {
    // The amount paid, 800, plus the return amount, 200, gives sales of 1000. The link makes the
    // return count, so 200 is taken off again and the net is 800.
    add({"A", 1, "2024-05-02", 3, 800, 0, 200, 99});
    const QString d = "02-May-2024";
    struct Case {
        int variant;
        QVector<SalesReturnRow> expected;
    };
    // Variants 2 and 6 split the sales into two columns: 800 cash, then 200, where the return
    // amount lands although card is 0. Variants 6 and 7 end a bill's row with its SPId, "1", and
    // the total rows leave that cell out. Cells without a value in total rows hold one space, not
    // an empty text.
    const Case cases[] = {
        {1,
         {row(d, {"1000.00", "200.00", "800.00"}),
          row("Total Amount", {"1000.00", "200.00", "800.00"}, true)}},
        {2,
         {row(d, {"800.00", "200.00", "200.00", "800.00"}),
          row("Total Amount", {"800.00", "200.00", "200.00", "800.00"}, true)}},
        {3,
         {row("Ravi", {d, "1000.00", "200.00", "800.00"}),
          row("User Total Amount", {" ", "1000.00", "200.00", "800.00"}, true),
          row("Total Amount", {" ", "1000.00", "200.00", "800.00"}, true)}},
        {6,
         {row(d, {"A1", "800.00", "200.00", "200.00", "800.00", "1"}),
          row("Total Amount", {" ", "800.00", "200.00", "200.00", "800.00"}, true)}},
        {7,
         {row("Ravi", {d, "A1", "1000.00", "200.00", "800.00", "1"}),
          row("User Total Amount", {" ", " ", "1000.00", "200.00", "800.00"}, true),
          row("Total Amount", {" ", " ", "1000.00", "200.00", "800.00"}, true)}},
    };
    for (const Case& c : cases) EXPECT_EQ(rows(c.variant), c.expected) << "variant " << c.variant;
}

TEST_F(SalesReturnRows, UnlinkedReturnCountsOnlyInTheBillLists) {
    // Same amounts as the linked bill but with link 0. The day summaries, variants 1 and 4, then
    // show a return of 0.00 and a net of 1000.00, while the bill list, variant 5, still takes off
    // the 200.
    add({"A", 1, "2024-05-02", 3, 800, 0, 200, 0});
    EXPECT_EQ(rows(1)[0].cells, QStringList({"1000.00", "0.00", "1000.00"}));
    EXPECT_EQ(rows(4)[0].cells,
              QStringList({"02-May-2024", "800.00", "200.00", "0.00", "1000.00"}));
    EXPECT_EQ(rows(5)[0].cells, QStringList({"A1", "1000.00", "200.00", "800.00", "1"}));
}

TEST_F(SalesReturnRows, DayOfStandaloneReturnsOnly) {
    addReturn("2024-06-10", 3, 150);
    addReturn("2024-06-10", 3, 50);
    add({"A", 1, "2024-06-10", 3, 100, 0, 40, 0, 142});  // a return made from a bill: not read
    // The two returns of the day fold into one row: 150 + 50 = 200, and with no sales the net is 0
    // - 200 = -200. Had the third document been read, its cash of 100 or its return of 40 would
    // change these cells.
    EXPECT_EQ(rows(1),
              QVector<SalesReturnRow>({row("10-Jun-2024", {"0.00", "200.00", "-200.00"}),
                                       row("Total Amount", {"0.00", "200.00", "-200.00"}, true)}));
    EXPECT_EQ(rows(2)[0].cells, QStringList({"0.00", "0.00", "200.00", "-200.00"}));
}

// Compared as text, "A10" comes before "A9" because '1' sorts before '9'. The bills are inserted
// in the other order, so insertion order cannot pass by accident; the third row is the total.
TEST_F(SalesReturnRows, BillNumbersSortAsText) {
    add({"A", 9, "2024-05-02", 3, 10, 0, 0, 0});
    add({"A", 10, "2024-05-02", 3, 20, 0, 0, 0});
    const auto list = rows(5);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].cells[0], "A10");
    EXPECT_EQ(list[1].cells[0], "A9");
}

TEST_F(SalesReturnRows, UsersOfOneDateHaveTheirOwnBlocks) {
    add({"A", 1, "2024-05-02", 5, 100, 0, 0, 0});
    add({"A", 2, "2024-05-02", 3, 300, 50, 0, 0});
    add({"A", 3, "2024-05-03", 3, 10, 0, 0, 0});
    addReturn("2024-05-02", 5, 30);
    const QString d2 = "02-May-2024", d3 = "03-May-2024";
    // Ravi comes first although Meena's bill was stored first and her name sorts first, so the
    // blocks follow the user id. Ravi's first day is 300 cash + 50 card = 350, his total 350 + 10
    // = 360; Meena's 100 less her return of 30 leaves 70.
    EXPECT_EQ(rows(3), QVector<SalesReturnRow>({
                           row("Ravi", {d2, "350.00", "0.00", "350.00"}),
                           row("Ravi", {d3, "10.00", "0.00", "10.00"}),
                           row("User Total Amount", {" ", "360.00", "0.00", "360.00"}, true),
                           row("Meena", {d2, "100.00", "30.00", "70.00"}),
                           row("User Total Amount", {" ", "100.00", "30.00", "70.00"}, true),
                           row("Total Amount", {" ", "460.00", "30.00", "430.00"}, true),
                       }));
    // Bill by bill, every user total is the sum of its user's rows.
    const auto list = rows(8);
    // Two bills of Ravi and his total, then Meena's bill, her return as a row of its own and her
    // total, then the grand total: 3 + 3 + 1 = 7.
    ASSERT_EQ(list.size(), 7);
    EXPECT_EQ(list[2],
              row("User Total Amount", {" ", " ", "310.00", "50.00", "0.00", "360.00"}, true));
    EXPECT_EQ(list[3].text, "Meena");
    EXPECT_EQ(list[5],
              row("User Total Amount", {" ", " ", "100.00", "0.00", "30.00", "70.00"}, true));
    EXPECT_EQ(list[6], row("Total Amount", {" ", " ", "410.00", "50.00", "30.00", "430.00"}, true));
}

// A bill saved without a user (the retail bill keeps none) counts as no
// user's, beside the bills of user 0 of its day, in the summaries as in the
// lists of bills.
TEST_F(SalesReturnRows, BillWithoutAUserAddsToTheBillsOfNoUser) {
    add({"A", 1, "2024-05-02", 0, 100, 0, 0, 0});
    // add always writes a number for the user, so NULL has to be set by an update afterwards.
    const qint64 withoutUser = add({"A", 2, "2024-05-02", 0, 300, 50, 0, 0});
    ASSERT_TRUE(db::exec(db::cnYear, "update SP set UserId = NULL where SPId = ?", {withoutUser}));
    EXPECT_EQ(rows(4)[0].cells, QStringList({"02-May-2024", "400.00", "50.00", "0.00", "450.00"}));
    // Index 1 already being the user total shows that the NULL bill and the user 0 bill share one
    // row for the day: 100 + 300 + 50 = 450.
    EXPECT_EQ(rows(3)[1], row("User Total Amount", {" ", "450.00", "0.00", "450.00"}, true));
    EXPECT_EQ(rows(8).last(),
              row("Total Amount", {" ", " ", "400.00", "50.00", "0.00", "450.00"}, true));
}

// Id -1 is shown as "su", a user this fixture's SetUp does not insert. The filter leaves Ravi's
// 300 out, so the list is one bill, its user total and the grand total, with a net of 100.00.
TEST_F(SalesReturnRows, BuiltInUserAlone) {
    add({"A", 1, "2024-05-02", -1, 100, 0, 0, 0});
    add({"A", 2, "2024-05-02", 3, 300, 0, 0, 0});
    const auto list = rows(7, -1);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].text, "su");
    EXPECT_EQ(list[2].cells.last(), "100.00");
}

TEST_F(SalesReturnRows, NoDocumentGivesTheTotalRowsOnly) {
    add({"A", 1, "2023-05-02", 3, 100, 0, 0, 0});  // before the period
    // The plain day summary keeps a row of zeros with an empty date even when nothing was read, so
    // its list never shrinks to the total alone here.
    EXPECT_EQ(rows(1),
              QVector<SalesReturnRow>({row("", {"0.00", "0.00", "0.00"}),
                                       row("Total Amount", {"0.00", "0.00", "0.00"}, true)}));
    EXPECT_EQ(rows(2).size(), 2);
    // Variants grouped by user still close with one user total before the grand total, though no
    // user was read.
    for (int variant : {3, 4, 7, 8}) {
        const auto list = rows(variant);
        ASSERT_EQ(list.size(), 2) << variant;
        EXPECT_EQ(list[0].text, "User Total Amount");
        EXPECT_EQ(list[1].text, "Total Amount");
    }
    // The ungrouped bill lists have nothing but the grand total.
    for (int variant : {5, 6}) {
        const auto list = rows(variant);
        ASSERT_EQ(list.size(), 1) << variant;
        EXPECT_EQ(list[0].text, "Total Amount");
    }
    // Variants run from 1 to 8; numbers just outside give an empty list, without even a total row.
    EXPECT_TRUE(rows(0).isEmpty());
    EXPECT_TRUE(rows(9).isEmpty());
}

TEST_F(SalesReturnRows, HeadingNamesUserAndPeriod) {
    using reports::sales::SalesReturnHeading;
    // The wording depends on the user: "From Date :- " for all users, "From Date - " for a single
    // one. An id with no user, 77, leaves the name empty, hence the two spaces in "Sales of
    // User".
    EXPECT_EQ(SalesReturnHeading({1, QDate(2010, 4, 1), QDate(2011, 3, 31), 0}),
              "Sales of All Users. From Date :- 01-Apr-2010 To :- 31-Mar-2011");
    EXPECT_TRUE(SalesReturnHeading({1, QDate(2010, 4, 1), QDate(2011, 3, 31), -1})
                    .startsWith("Sales of su User. From Date - "));
    EXPECT_TRUE(SalesReturnHeading({1, QDate(2010, 4, 1), QDate(2011, 3, 31), 77})
                    .startsWith("Sales of  User. From Date - "));
}
