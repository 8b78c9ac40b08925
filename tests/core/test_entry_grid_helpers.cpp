// The entry grid helpers: the last visible column that sends Enter to the
// next row, the grids of extra header fields and the clearing of their
// value column.

#include <gtest/gtest.h>

#include <QDate>
#include <vector>

#include "core/connections.h"
#include "core/ui/entry_grid_helpers.h"
#include "platform/db.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/tags.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/program_folder.h"

using platform::FlexGrid;
using testing_support::CompanyFixture;
using testing_support::Succeeded;
namespace db = platform::db;

namespace {

// What decides is whether some column to the right has a width other than 0, however small. With
// widths 900, 900, 0, 1 and column 1, column 3 is one twip wide and the answer is false; with 900,
// 900, 0, 0 it is true.
TEST(IsLastVisCol, TrueOnlyWhenNoShownColumnFollows) {
    const struct {
        std::vector<int> widths;  // twips; 0 hides
        int col;
        bool last;
    } cases[] = {
        {{900, 900, 900}, 2, true},    // the last column
        {{900, 900, 0, 0}, 1, true},   // followed only by hidden columns
        {{900, 900, 0, 1}, 1, false},  // a column of width 1 follows
        {{900, 0, 900, 0}, 0, false},  // a shown column after a hidden one
        {{900, 900, 900}, 5, true},    // past the last column
    };
    for (const auto& c : cases) {
        FlexGrid grid;
        // The column count has to be set before the widths, because the next loop runs to
        // grid.Cols() and uses the same number to index the list of widths.
        grid.setCols(static_cast<int>(c.widths.size()));
        for (int col = 0; col < grid.Cols(); ++col) grid.setColWidth(col, c.widths[col]);
        EXPECT_EQ(core::IsLastVisCol(&grid, c.col), c.last) << "column " << c.col;
    }
}

// A failed ASSERT in SetUp keeps the test body from running, so the tests can rely on an open
// working year for newId.
class FieldGrids : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        const qint16 oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
    }
    // Runs before the members are destroyed, so the lists are closed while folder and companies
    // still exist.
    void TearDown() override { core::lists().closeAll(); }

    // The caller chooses the id so that it can look for it in the grid afterwards. The ASSERT
    // leaves only this helper when the insert fails, but the test is still marked as failed.
    void addSPField(int id, qint16 company, int docId, const QString& name) {
        ASSERT_TRUE(Succeeded(db::exec(db::cnMst,
                                       "Insert into SPFldMst (SPFldId, SPFldNewId, SPFldDocType, "
                                       "SPFldDocId, SPFldName, SPFldValid) values (?, ?, '1', ?, "
                                       "?, '1')",
                                       {id, company, docId, name})));
    }

    // Declared before companies, so it is created first and destroyed last.
    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
};

// Four fields are stored but only 4 and 9 match both document 7 and the company; 5 differs in the
// document and 6 in the company. There is no heading row, so the first field stands in row 0.
TEST_F(FieldGrids, DocumentFieldsFillTheGridFromRowZeroWithTheirIdsHidden) {
    addSPField(4, newId, 7, "Vehicle No");
    addSPField(9, newId, 7, "Transporter");
    addSPField(5, newId, 8, "Other Type");
    addSPField(6, newId + 1, 7, "Other Company");

    FlexGrid grid;
    ASSERT_TRUE(Succeeded(core::LoadSPFldGrid(&grid, 7, newId, db::cnMst)));
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 5);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Vehicle No");
    EXPECT_EQ(grid.TextMatrix(0, 2), "4");
    EXPECT_EQ(grid.TextMatrix(1, 0), "Transporter");
    EXPECT_EQ(grid.TextMatrix(1, 2), "9");
    EXPECT_EQ(grid.ColWidth(0), 1800);
    EXPECT_EQ(grid.ColWidth(1), 2100);
    // Zero width hides columns 2 to 4, which leaves column 1 as the last one shown, as the final
    // check expects.
    for (int col = 2; col < 5; ++col) EXPECT_EQ(grid.ColWidth(col), 0) << col;
    EXPECT_EQ(platform::Tag(&grid), "NOENTER");
    EXPECT_TRUE(core::IsLastVisCol(&grid, 1));
}

TEST_F(FieldGrids, DocumentTypeWithoutFieldsLeavesNoRows) {
    addSPField(4, newId, 7, "Vehicle No");
    FlexGrid grid;
    // Starting with four rows shows that the loader removes old rows even when it finds no field,
    // and that finding none still counts as success.
    grid.setRows(4);
    ASSERT_TRUE(Succeeded(core::LoadSPFldGrid(&grid, 135, newId, db::cnMst)));
    EXPECT_EQ(grid.Rows(), 0);
}

TEST_F(FieldGrids, VoucherFieldsUseTheirOwnListAndWiderColumns) {
    ASSERT_TRUE(Succeeded(db::exec(db::cnMst,
                                   "Insert into File1FldMst (File1FldId, File1FldNewId, "
                                   "File1FldDocType, File1FldDocId, File1FldName, File1FldValid) "
                                   "values (3, ?, '1', 67, 'Cheque Bank', '1')",
                                   {newId})));
    // Same company and document as the voucher field but in the other table, so one row in the
    // grid proves which table was read.
    addSPField(4, newId, 67, "Not A Voucher Field");

    FlexGrid grid;
    ASSERT_TRUE(Succeeded(core::LoadFile1FldGrid(&grid, 67, newId, db::cnMst)));
    ASSERT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Cheque Bank");
    EXPECT_EQ(grid.TextMatrix(0, 2), "3");
    EXPECT_GT(grid.ColWidth(1), grid.ColWidth(0));
    EXPECT_GT(grid.ColWidth(0), 1800);
    EXPECT_EQ(grid.ColWidth(2), 0);
}

TEST_F(FieldGrids, FailedReadIsReturnedAndLeavesNoRows) {
    FlexGrid grid;
    // The rows are there so that the failed read has something to remove.
    grid.setRows(3);
    EXPECT_FALSE(core::LoadSPFldGrid(&grid, 7, newId, "no-such-connection"));
    EXPECT_EQ(grid.Rows(), 0);
}

TEST(ClearGridCol1, EmptiesColumnOneOfEveryRowHeadingIncluded) {
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(3);
    for (int row = 0; row < 3; ++row) {
        // Each cell gets its own number, row times 10 plus column. Row 2 holds 20, 21 and 22, and
        // after the clearing 20 and 22 must still be there.
        for (int col = 0; col < 3; ++col)
            grid.setTextMatrix(row, col, QString::number(row * 10 + col));
    }
    core::ClearGridCol1(&grid);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(grid.TextMatrix(row, 1), "") << row;
        EXPECT_EQ(grid.TextMatrix(row, 0), QString::number(row * 10));
        EXPECT_EQ(grid.TextMatrix(row, 2), QString::number(row * 10 + 2));
    }
}

}  // namespace
