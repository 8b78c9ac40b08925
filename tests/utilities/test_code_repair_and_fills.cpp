/*
 * Checks the passes that mend the retail code rows of CDMst and those that fill location and group
 * columns. The fixture opens a working year, and its helpers write rows straight into the code
 * file (cnCD) and the year file (cnYear). A test runs the passes on them and reads the rows back
 * as one joined string, so one comparison covers both which rows are left and what they hold.
 */
#include <gtest/gtest.h>

#include "core/connections.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/program_folder.h"
#include "utilities/retail_code_repair.h"
#include "utilities/row_fills.h"

using testing_support::CompanyFixture;
using testing_support::Succeeded;
namespace db = platform::db;

namespace {

class CodeRepair : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        shirt = companies.addProduct(newId, "COTTON SHIRT", "CS");
        pcs = companies.addUnit(newId, "PIECES", "PCS");
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
    }
    // TearDown runs before the members are destroyed, so the lists are closed while the folder
    // still exists.
    void TearDown() override { core::lists().closeAll(); }

    // PrdId is the shirt's whatever name is passed, so a test can make name and id disagree.
    // PurRate is fixed at 1, which shows later whether a pass has rewritten the row.
    void code(int id, int docId, const QString& date, const QString& pref, int no,
              const QString& name, const QString& retlCode, double mrp, double salRate) {
        ASSERT_TRUE(Succeeded(db::exec(
            db::cnCD,
            "Insert into CDMst (CDId, NewId, DocId, DocDate, DocPref, DocNo, PrdId, PrdName, "
            "RetlCode, MRPRate, SalRate, PurRate) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)",
            {id, newId, docId, date, pref, no, shirt, name, retlCode, mrp, salRate})));
    }
    // One document with one line; spId is the id of both rows, so each call needs its own. The
    // fixed figures (300, 250, 5, 240) are what a rebuilt code row is compared with.
    void purchase(int spId, const QString& date, int no, const QString& retlCode, double rate) {
        ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                       "Insert into SP (SPId, NewId, OldId, DocId, DocDate, "
                                       "DocPref, DocNo) values (?, ?, ?, 134, ?, 'PB', ?)",
                                       {spId, newId, oldId, date, no})));
        ASSERT_TRUE(Succeeded(db::exec(
            db::cnYear,
            "Insert into SPDet (SPDetId, SPId, PrdId, UnitId, RetlCode, Rate, MRPRate, SalesRate, "
            "Qty4, WSRate, TaxType, STRate) values (?, ?, ?, ?, ?, ?, 300, 250, 5, 240, 'VAT', 5)",
            {spId, spId, shirt, pcs, retlCode, rate})));
    }
    static QString cd(const QString& sql) { return core::GetScalar(db::cnCD, sql).toString(); }

    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    testing_support::BoxRecorder boxes;
    qint16 newId = 0, oldId = 0;
    qint32 shirt = 0, pcs = 0;
};

// The four rows share the shirt's PrdId, so it is the name that decides. Row 1 matches COTTON
// SHIRT despite its leading blank and small letters; an unknown name, an empty one and one with an
// apostrophe go.
TEST_F(CodeRepair, RowsNamingNoProductGoRowsNamingOneInAnotherCaseStay) {
    code(1, 134, "2024-04-01", "PB", 1, " cotton shirt", "A1", 1, 1);
    code(2, 134, "2024-04-01", "PB", 1, "OLD SHIRT", "A2", 1, 1);
    code(3, 134, "2024-04-01", "PB", 1, "", "A3", 1, 1);
    code(4, 134, "2024-04-01", "PB", 1, "O'NEIL SHIRT", "A4", 1, 1);
    EXPECT_TRUE(Succeeded(utilities::CleanCDMst(newId)));
    EXPECT_EQ(cd("Select group_concat(CDId) from CDMst"), "1");
}

// CS0001 has purchases of 1 April and 10 May and takes the later, number 2 at 210. The row of
// OS0001 is older than its purchase and becomes 134 at 90. The row of LT0001 is dated 1 June,
// after its purchase, so it keeps kind 85 and rate 1. O'B1 shows that a quote in a code gets
// through the SQL.
TEST_F(CodeRepair, EachCodeCarriesItsLatestPurchaseUnlessItsRowIsLater) {
    purchase(1, "2024-04-01", 1, "CS0001", 200);
    purchase(2, "2024-05-10", 2, "CS0001", 210);
    purchase(3, "2024-05-10", 3, "OS0001", 90);
    purchase(4, "2024-05-10", 4, "LT0001", 80);
    purchase(5, "2024-05-10", 5, "O'B1", 70);
    code(1, 85, "2024-04-01", "OS", 1, "COTTON SHIRT", "OS0001", 1, 1);
    code(2, 85, "2024-06-01", "OS", 1, "COTTON SHIRT", "LT0001", 1, 1);
    int last = 0, total = 0;
    EXPECT_TRUE(Succeeded(utilities::RebuildCDMst(newId, [&](int done, int of) {
        last = done;
        total = of;
    })));
    EXPECT_LE(last, total);
    // Qty4 arrives as WSQty, STRate as TaxRate, and of the tax type VAT the first two letters.
    // SQLite writes a real joined to text with its decimal, hence 210.0 beside the whole number 2.
    EXPECT_EQ(cd("Select DocId || '|' || DocNo || '|' || PurRate || '|' || MRPRate || '|' || "
                 "SalRate || '|' || WSQty || '|' || WSRate || '|' || UnitName || '|' || TaxType "
                 "|| '|' || TaxRate || '|' || PrdName from CDMst where RetlCode = 'CS0001'"),
              "134|2|210.0|300.0|250.0|5.0|240.0|PCS|VA|5.0|COTTON SHIRT");
    EXPECT_EQ(cd("Select DocId || '|' || PurRate from CDMst where RetlCode = 'OS0001'"),
              "134|90.0");
    EXPECT_EQ(cd("Select DocId || '|' || PurRate from CDMst where RetlCode = 'LT0001'"), "85|1.0");
    EXPECT_EQ(cd("Select DocId || '|' || PurRate from CDMst where RetlCode = 'O''B1'"), "134|70.0");
    EXPECT_EQ(cd("Select count(*) from CDMst"), "4");
}

// Blanks around a code on a purchase line or on its row make no second row
// for it: after the update's trim both would hold the same code.
TEST_F(CodeRepair, ACodeWithBlanksAroundItIsTheSameCodeAsWithout) {
    code(1, 134, "2024-04-01", "PB", 1, "COTTON SHIRT", "CS0001", 300, 250);
    code(2, 134, "2024-04-01", "PB", 1, "COTTON SHIRT", " cs0002 ", 300, 250);
    purchase(1, "2024-05-10", 2, " CS0001 ", 210);
    purchase(2, "2024-05-10", 3, "CS0002", 220);
    // Row 1 meets a purchase whose code has blanks; row 2 has blanks and small letters itself.
    // Each takes over its purchase (210 and 220) under its old CDId, so no second row arises.
    EXPECT_TRUE(Succeeded(utilities::RebuildCDMst(newId)));
    EXPECT_TRUE(Succeeded(utilities::RemoveDupRetlCodes(newId)));
    EXPECT_TRUE(Succeeded(utilities::TrimRetlCodes(newId)));
    EXPECT_EQ(cd("Select group_concat(k) from (Select CDId || ':' || RetlCode || ':' || DocNo "
                 "|| ':' || PurRate as k from CDMst order by CDId)")
                  .toStdString(),
              "1:CS0001:2:210.0,2:CS0002:3:220.0");
}

// Rows 1 and 2 agree in everything but CDId, and the lower one stays; row 3 has sale rate 260
// against 250 and is no duplicate. A code of blanks only is trimmed to an empty one, and its row
// remains.
TEST_F(CodeRepair, DuplicatesOfOneDocumentGoCodesAreTrimmed) {
    code(1, 134, "2024-04-01", "PB", 1, "COTTON SHIRT", "CS0001", 300, 250);
    code(2, 134, "2024-04-01", "PB", 1, "COTTON SHIRT", "CS0001", 300, 250);
    code(3, 134, "2024-04-01", "PB", 1, "COTTON SHIRT", "CS0001", 300, 260);
    code(4, 134, "2024-04-01", "PB", 2, "COTTON SHIRT", " CS0002 ", 300, 250);
    code(5, 134, "2024-04-01", "PB", 3, "COTTON SHIRT", "   ", 300, 250);
    code(6, 134, "2024-04-01", "PB", 4, "COTTON SHIRT", " O'B1", 300, 250);
    code(7, 134, "2024-04-01", "PB", 4, "COTTON SHIRT", " O'B1", 300, 250);
    purchase(1, "2024-04-01", 2, " CS0002 ", 200);
    EXPECT_TRUE(Succeeded(utilities::RemoveDupRetlCodes(newId)));
    EXPECT_TRUE(Succeeded(utilities::TrimRetlCodes(newId)));
    EXPECT_EQ(
        cd("Select group_concat(k) from (Select CDId || ':' || RetlCode as k from CDMst order by "
           "CDId)"),
        "1:CS0001,3:CS0001,4:CS0002,5:,6:O'B1");
    EXPECT_EQ(core::GetScalar(db::cnYear, "Select RetlCode from SPDet").toString(), "CS0002");
}

// Location 2 overwrites the 5 in the product master, but in SP only where none is set: 3 stays,
// while 0, -1 and null become 2. Stock and opening lines start in group 11 and take 12 from the
// product, and PrdGrpMnId 12 through that group's row in PrdGrpMst.
TEST_F(CodeRepair, MastersTakeTheLocationYearRowsWithOneKeepItStockLinesTakeTheGroups) {
    for (const char* sql :
         {"Insert into PrdGrpMn (PrdGrpMnId, PrdGrpMnName) values (11, 'APPAREL')",
          "Insert into PrdGrpMn (PrdGrpMnId, PrdGrpMnName) values (12, 'LEISURE')",
          "Insert into PrdGrpMst (PrdGrpId, PrdGrpMnId, PrdGrpName) values (11, 11, 'SHIRTS')",
          "Insert into PrdGrpMst (PrdGrpId, PrdGrpMnId, PrdGrpName) values (12, 12, 'CASUALS')",
          "Update PrdMst set PrdGrpId = 12, LocId = 5"})
        ASSERT_TRUE(Succeeded(db::exec(db::cnMst, sql)));
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                   "Insert into SF2 (SF2Id, PrdId, PrdGrpId, PrdGrpMnId) values "
                                   "(1, ?, 11, 11)",
                                   {shirt})));
    ASSERT_TRUE(Succeeded(
        db::exec(db::cnYear,
                 "Insert into OpStk (OpStkId, PrdId, PrdGrpId, PrdGrpMnId) values (1, ?, 11, 11)",
                 {shirt})));
    for (const char* sql :
         {"Insert into SP (SPId, LocId) values (1, 3)",
          "Insert into SP (SPId, LocId) values (2, 0)",
          "Insert into SP (SPId, LocId) values (3, -1)", "Insert into SP (SPId) values (4)"})
        ASSERT_TRUE(Succeeded(db::exec(db::cnYear, sql)));
    EXPECT_TRUE(utilities::StampEveryLocation(2).isEmpty());
    EXPECT_TRUE(Succeeded(utilities::FillPrdGrpIds()));
    EXPECT_EQ(
        core::GetScalar(db::cnMst, "Select group_concat(distinct LocId) from PrdMst").toString(),
        "2");
    EXPECT_EQ(
        core::GetScalar(db::cnYear,
                        "Select group_concat(LocId) from (Select LocId from SP order by SPId)")
            .toString(),
        "3,2,2,2");
    EXPECT_EQ(
        core::GetScalar(db::cnYear, "Select PrdGrpId || '|' || PrdGrpMnId from SF2").toString(),
        "12.0|12.0");
    EXPECT_EQ(
        core::GetScalar(db::cnYear, "Select PrdGrpId || '|' || PrdGrpMnId from OpStk").toString(),
        "12.0|12.0");
}

}  // namespace
