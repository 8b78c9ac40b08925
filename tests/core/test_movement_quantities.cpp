/*
 * Checks the quantities summed from stock movements by product, main group, sub group, document
 * type code and batch. Tests insert rows straight into the year database and compare the totals
 * returned for a period or a date. Many of the quantities are powers of two or ten, so a wrong
 * total shows which rows were counted. The batch fixture extends the movement fixture and uses the
 * same open year, but fills tables of its own. Failed reads are covered too, since product and
 * group routines report them differently.
 */
#include <gtest/gtest.h>

#include "core/context.h"
#include "core/movement_quantities.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/own_words.h"
#include "support/program_folder.h"

using namespace core;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::ToldInOwnWords;
namespace db = platform::db;

namespace {

// Passed together as the period wherever dates are not what a test is about.
const QDate kYearStart(2024, 4, 1);
const QDate kYearEnd(2025, 3, 31);

// A company with one year open on cnYear and the shipped catalogue on cnDef.
class MovementQuantities : public ::testing::Test {
  protected:
    // The ids come first because the year file is located by them. The catalogue has to be open on
    // cnDef for type codes to be turned into document types, and the context is set to the same
    // company and year as the rows.
    void SetUp() override {
        newId = companies.addCompany("Alpha Stores");
        oldId = companies.addYear(newId, kYearStart, kYearEnd);
        ASSERT_TRUE(db::open(db::cnYear, CompanyFixture::yearFile(newId, oldId)));
        ASSERT_TRUE(db::open(db::cnDef, folder.file("VXDATSet1.mdb")));
        ctx().intNewId = newId;
        ctx().intOldId = oldId;
        ctx().dtYrStart = kYearStart;
    }

    // One movement document of one line of a product stamped with its main
    // group and sub group.
    void addMove(int docId, const QString& docDate, qint32 prdId, double qty, qint32 grpMnId,
                 qint32 grpId, qint16 company = 0, qint16 year = 0) {
        // A fresh id for each call ties the header in SF1 to its single line in SF2. The header
        // holds document type, date, company and year, while the line holds product, quantity and
        // groups, so a total needs both. A company or year of 0 means the fixture's own.
        ++sf1Id;
        ASSERT_TRUE(
            db::exec(db::cnYear,
                     "Insert into SF1 (SF1Id, NewId, OldId, DocId, DocDate, LocId) "
                     "values (?, ?, ?, ?, ?, 1)",
                     {sf1Id, company ? company : newId, year ? year : oldId, docId, docDate}));
        ASSERT_TRUE(db::exec(db::cnYear,
                             "Insert into SF2 (SF1Id, SrNo, PrdId, Qty, PrdGrpMnId, PrdGrpId) "
                             "values (?, 1, ?, ?, ?, ?)",
                             {sf1Id, prdId, qty, grpMnId, grpId}));
    }

    // Product 1 is the default because most period tests move just that one.
    double prdQty(const QDate& from, const QDate& to, const QString& kind, qint32 prdId = 1) {
        return GetPrdTrnQty(from, to, prdId, db::cnYear, kind, newId, oldId);
    }

    // Declared first, so it outlives companies; SetUp also takes the catalogue file from it.
    ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    qint16 oldId = 0;
    int sf1Id = 0;
};

}  // namespace

// Each case moves 5 units of its own product and groups by one document type
// and asks for one kind of movement over the whole year.
TEST_F(MovementQuantities, KindCountsItsDocumentTypesForProductsAndGroups) {
    // The two flags are separate because some document types count for groups but not for
    // products: 199 under REC adds to both group totals and leaves the product total at 0.
    struct Case {
        const char* kind;
        int docId;
        bool product;
        bool group;
    };
    // A document type may belong to several kinds, as 142 does to REC, SRT and SAL. The letter
    // case of the kind is ignored, and an unknown kind such as "XYZ" gives 0 without failing.
    const std::vector<Case> cases = {
        {"REC", 8, true, true},    {"rec", 142, true, true},   {"REC", 199, false, true},
        {"REC", 202, false, true}, {"REC", 223, false, false}, {"REC", 7, false, false},
        {"ISS", 135, true, true},  {"Iss", 209, false, true},  {"ISS", 210, false, false},
        {"ISS", 8, false, false},  {"PRT", 12, true, true},    {"PRT", 7, false, false},
        {"SRT", 142, true, true},  {"SRT", 11, true, true},    {"SAL", 142, true, true},
        {"SAL", 135, true, true},  {"SAL", 210, false, true},  {"SAL", 224, false, true},
        {"SAL", 11, false, false}, {"PUR", 134, true, true},   {"PUR", 225, false, true},
        {"PUR", 9, false, false},  {"DC", 10, true, true},     {"DC", 7, false, false},
        {"GRN", 9, true, true},    {"GRN", 199, true, true},   {"GRN", 8, false, false},
        {"XYZ", 8, false, false},
    };
    // Rows of earlier cases stay in the tables, so each case takes a new id, from 101 up, to keep
    // its total at 5 or 0. The same id serves as product, main group and sub group, which lets one
    // row answer all three queries.
    int next = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.docId));
        const int id = ++next;
        addMove(c.docId, "2024-08-01", id, 5, id, id);
        EXPECT_EQ(prdQty(kYearStart, kYearEnd, c.kind, id), c.product ? 5.0 : 0.0);
        EXPECT_EQ(GetMnGrpTrnQty(kYearStart, kYearEnd, id, db::cnYear, c.kind, newId, oldId),
                  c.group ? 5.0 : 0.0);
        EXPECT_EQ(GetGrpTrnQty(kYearStart, kYearEnd, id, db::cnYear, c.kind, newId, oldId),
                  c.group ? 5.0 : 0.0);
    }
}

TEST_F(MovementQuantities, PeriodIncludesBothItsDaysWhateverTheTime) {
    addMove(8, "2024-05-09 23:59:59", 1, 1, 10, 20);
    addMove(8, "2024-05-10 00:00:00", 1, 2, 10, 20);
    addMove(8, "2024-05-15", 1, 4, 10, 20);
    addMove(8, "2024-05-20 18:45:00", 1, 8, 10, 20);
    addMove(8, "2024-05-21", 1, 16, 10, 20);
    // 14 is 2 + 4 + 8: the first day counts from midnight and the last day to its end, so the
    // 18:45 row is in, while 23:59:59 on the day before and the bare date on the day after are
    // out. A period of one day works the same way, giving 2 for the 10th and 8 for the 20th.
    const QDate from(2024, 5, 10), to(2024, 5, 20);
    EXPECT_EQ(prdQty(from, to, "REC"), 14.0);
    EXPECT_EQ(prdQty(from, from, "REC"), 2.0);
    EXPECT_EQ(prdQty(to, to, "REC"), 8.0);
    EXPECT_EQ(GetMnGrpTrnQty(from, to, 10, db::cnYear, "REC", newId, oldId), 14.0);
    EXPECT_EQ(GetGrpTrnQty(from, to, 20, db::cnYear, "rec", newId, oldId), 14.0);
    // A period that ends before it starts holds nothing.
    EXPECT_EQ(prdQty(to, from, "REC"), 0.0);
    EXPECT_EQ(GetGrpTrnQty(to, from, 20, db::cnYear, "REC", newId, oldId), 0.0);
}

// The rows of the other company and the other year are put in the same file, so the filter has to
// use the ids stored on each document. Counting them as well would give 111 instead of 1.
TEST_F(MovementQuantities, CountsOnlyTheGivenCompanyAndYear) {
    addMove(7, "2024-06-01", 1, 1, 10, 20);
    addMove(7, "2024-06-01", 1, 10, 10, 20, static_cast<qint16>(newId + 1), oldId);
    addMove(7, "2024-06-01", 1, 100, 10, 20, newId, static_cast<qint16>(oldId + 1));
    EXPECT_EQ(prdQty(kYearStart, kYearEnd, "ISS"), 1.0);
    EXPECT_EQ(GetMnGrpTrnQty(kYearStart, kYearEnd, 10, db::cnYear, "ISS", newId, oldId), 1.0);
}

TEST_F(MovementQuantities, TypeCodesSelectDocumentTypesThroughTheCatalogue) {
    addMove(8, "2024-06-01", 1, 1, 10, 20);   // PURC
    addMove(11, "2024-06-02", 1, 2, 10, 20);  // SLRT
    addMove(7, "2024-06-03", 1, 4, 10, 20);   // SALE
    addMove(10, "2024-06-04", 1, 8, 10, 20);  // DLCH
    addMove(8, "2024-07-01", 1, 16, 10, 20);  // after the period
    addMove(8, "2024-06-01", 2, 32, 10, 20);  // another product
    // The lists are written as quoted, comma-separated codes, the form that ParseTypeCodes splits.
    const QString recTypes = "'MRNS','PURC','SLRT','EXST','RPKI','OPST'";
    const QString issTypes = "'DLCH','SALE','PRRT','SHST','RPKO'";
    const QDate from(2024, 6, 1), to(2024, 6, 30);
    struct Case {
        QString label;
        QString codes;
        double expected;
    };
    // With the receipt codes the total is 1 + 2 = 3 from PURC and SLRT, and with the issue codes 4
    // + 8 = 12 from SALE and DLCH. The 16 lies after the period and the 32 belongs to product 2.
    // Blanks around a code are ignored, and an unknown code or an empty list gives 0.
    const std::vector<Case> cases = {
        {"REC", recTypes, 3},   {"ISS", issTypes, 12},
        {"ISS", recTypes, 3},  // the label does not change the result
        {"REC", " 'SALE' ", 4}, {"REC", "'ZZZZ'", 0},
        {"REC", "", 0},         {"REC", "'PURC') or (1 = 1", 0},  // a code, never SQL
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codes.toStdString());
        // Starts out as an error, so the check below passes only if the call itself reports
        // success, also where the total is 0.
        db::Result ok = db::DbError{1, "not set"};
        EXPECT_EQ(GetPrdTypeQty(from, to, 1, db::cnYear, c.label, newId, oldId, c.codes, &ok),
                  c.expected);
        EXPECT_TRUE(ok);
    }
}

// A doubled quote inside a code stands for one quote, an empty entry between commas is dropped,
// and a code without quotes is accepted.
TEST(TypeCodes, QuotedListGivesItsCodes) {
    EXPECT_EQ(ParseTypeCodes("'MRNS','PURC', 'SLRT' "), QStringList({"MRNS", "PURC", "SLRT"}));
    EXPECT_EQ(ParseTypeCodes("'O''NEIL',,SALE"), QStringList({"O'NEIL", "SALE"}));
    EXPECT_TRUE(ParseTypeCodes("").isEmpty());
}

TEST_F(MovementQuantities, FailedProductReadShowsNoBoxFailedGroupReadShowsItsBox) {
    // Removing the header table makes every movement query in this test fail.
    ASSERT_TRUE(db::exec(db::cnYear, "Drop table SF1"));
    {
        // Kept in a scope of its own so that this recorder is gone before the next one is made.
        BoxRecorder boxes;
        // A failed read returns 0.0, the same as a product without movements, so only this result
        // tells the caller which it was.
        db::Result ok;
        EXPECT_EQ(GetPrdTrnQty(kYearStart, kYearEnd, 1, db::cnYear, "REC", newId, oldId, &ok), 0.0);
        EXPECT_FALSE(ok);
        EXPECT_EQ(
            GetPrdTypeQty(kYearStart, kYearEnd, 1, db::cnYear, "REC", newId, oldId, "'PURC'", &ok),
            0.0);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(boxes.boxes().isEmpty());
    }
    // Both group routines have the same signature and can share the loop. They also show the same
    // box, so the sub group routine too is expected to begin with "(Product main group Qty)".
    for (auto routine : {&GetMnGrpTrnQty, &GetGrpTrnQty}) {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        EXPECT_EQ(routine(kYearStart, kYearEnd, 10, db::cnYear, "ISS", newId, oldId), 0.0);
        EXPECT_EQ(boxes.last().title, "Information message");
        EXPECT_EQ(boxes.last().style, platform::vbInformation);
        EXPECT_TRUE(boxes.last().prompt.startsWith("(Product main group Qty) "))
            << boxes.last().prompt.toStdString();
        EXPECT_TRUE(ToldInOwnWords(
            boxes.last().prompt,
            "The data file lacks a table or field this work needs; update the database structure.",
            "no such table"));
    }
}

namespace {

// Batches (product entries) and the documents that moved them.
class BatchQuantities : public MovementQuantities {
  protected:
    // The document type is fixed at 8 here, while batch rows carry types such as 134 or 135, so
    // the kind of movement comes from the row and the document contributes its stock mark. A
    // QVariant allows that mark to be null.
    void addDocument(int spId, const QVariant& upStk) {
        ASSERT_TRUE(db::exec(db::cnYear, "Insert into SP (SPId, DocId, UpStk) values (?, 8, ?)",
                             {spId, upStk}));
    }
    // A null spId makes a row that belongs to no document, as the opening quantity does.
    void addBatchRow(qint32 prdEntId, int docId, const QVariant& spId, const QString& date,
                     double qty) {
        ASSERT_TRUE(db::exec(db::cnYear,
                             "Insert into PrdEntDet (PrdEntDetId, PrdEntId, DocId, SPId, DocDate, "
                             "PrdQty) values (?, ?, ?, ?, ?, ?)",
                             {++rowId, prdEntId, docId, spId, date, qty}));
    }
    int rowId = 0;
};

}  // namespace

// Receipts and issues count only when their document has the mark "1". The rows under documents 2
// and 3, with 100, 200 and 300, must not show up in any total, so a null mark is treated like "0".
// The opening row has no document and counts all the same.
TEST_F(BatchQuantities, KindsModesAndTheUpdateStockMark) {
    addDocument(1, "1");
    addDocument(2, "0");  // saved with "Don't Update Stock"
    addDocument(3, QVariant());
    addBatchRow(7, 85, QVariant(), "2024-09-01", 10);  // opening, dated late
    addBatchRow(7, 134, 1, "2024-05-01 10:00:00", 5);
    addBatchRow(7, 142, 1, "2024-05-02", 1);
    addBatchRow(7, 134, 2, "2024-05-01", 100);
    addBatchRow(7, 134, 3, "2024-05-01", 200);
    addBatchRow(7, 135, 1, "2024-05-01 18:00:00", 2);
    addBatchRow(7, 141, 1, "2024-05-03", 3);
    addBatchRow(7, 135, 2, "2024-05-01", 300);
    addBatchRow(8, 134, 1, "2024-05-01", 1000);  // another batch
    const QDate first(2024, 5, 1);
    struct Case {
        int kind;
        QDate date;
        const char* mode;
        double expected;
    };
    // "Cl" includes the given day and "Op" stops before it. Receipts on 1 May are therefore 0 and
    // then 5, and by the opening of 3 May they are 5 + 1 = 6; issues on 3 May go from 2 to 2 + 3 =
    // 5. The opening quantity ignores dates: its row is dated September, yet April already gives
    // 10. An unknown kind gives 0.
    const std::vector<Case> cases = {
        {kEntOpening, first, "Op", 10},
        {kEntOpening, QDate(2024, 4, 1), "Cl", 10},
        {kEntReceipts, first, "Op", 0},
        {kEntReceipts, first, "Cl", 5},
        {kEntReceipts, QDate(2024, 5, 3), "Op", 6},
        {kEntIssues, first, "Cl", 2},
        {kEntIssues, QDate(2024, 5, 3), "Cl", 5},
        {kEntIssues, QDate(2024, 5, 3), "Op", 2},
        {kEntReceipts, first, "CL", 0},  // the mode's letter case counts
        {kEntOpening, first, "op", 0},
        {4, first, "Cl", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.mode + " " +
                     c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(GetEntQty(db::cnYear, c.kind, 7, c.date, c.mode), c.expected);
    }
    // A batch without rows gives 0.
    EXPECT_EQ(GetEntQty(db::cnYear, kEntReceipts, 99, first, "Cl"), 0.0);
}
