// The return window's plain rules: the tax and amount of a line by the tax
// picking, the removal of a line, the columns its grid shows and the
// settings it reads.

#include <gtest/gtest.h>

#include "sales/return_lines.h"
#include "sales/returns/return_load.h"

namespace {

using namespace sales;
using namespace sales::returns;
// The return window's own line tax, where the counter's is seen as well.
using sales::returns::LineTax;
using sales::returns::LineTaxAndAmount;

// Checks the return window's rules as plain functions, without a window or a database: values go
// in and the result is compared at once. Tables of cases cover the tax of a line and the answer to
// a typed key; the rest covers line removal, the match between grid and document columns, and the
// settings cut from the option strings. The grid relies on these same rules.
TEST(ReturnLines, TaxAndAmountByTaxPicking) {
    // Tax is worked on rate times quantity less the discount. System 3 finds it inside the price,
    // 100 x 12.5 / 112.5 = 11.11, and the amount stays 100. Systems 1 and 2 add it on top: 50 x 2
    // - 10 = 90, 5% is 4.50, giving 94.50. System 0 leaves the tax text empty, not zero.
    struct Case {
        double rate, qty, disc, taxRate;
        int taxSys;
        const char* taxVal;
        const char* amount;
    } cases[] = {
        {100, 1, 0, 12.5, 3, "11.11", "100.00"}, {100, 1, 0, 12.5, 1, "12.50", "112.50"},
        {118, 1, 0, 18, 3, "18.00", "118.00"},   {118, 1, 0, 18, 2, "21.24", "139.24"},
        {50, 2, 10, 5, 1, "4.50", "94.50"},      {50, 2, 10, 5, 0, "", "90.00"},
    };
    for (const Case& c : cases) {
        const LineTax t = LineTaxAndAmount(c.rate, c.qty, c.disc, c.taxRate, c.taxSys);
        EXPECT_EQ(t.taxVal, c.taxVal) << c.rate << " " << c.taxSys;
        EXPECT_EQ(t.amount, c.amount) << c.rate << " " << c.taxSys;
    }
}

TEST(ReturnLines, RemovingALineKeepsTheNumbering) {
    // The fourth line has no product and plays the entry row, which must still be last after the
    // removal.
    QList<BillLine> lines(4);
    for (int i = 0; i < 3; ++i) lines[i].set(colPrdId, QString::number(10 + i));
    RemoveLine(lines, 1);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].text(colPrdId), "10");
    EXPECT_EQ(lines[1].text(colPrdId), "12");
    EXPECT_FALSE(lines[2].filled());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[i].text(colSrNo), QString::number(i + 1));
    RemoveLine(lines, 7);  // no such line
    EXPECT_EQ(lines.size(), 3);
}

TEST(ReturnLines, TaxTypeAndSalesmanAreTwoFields) {
    EXPECT_EQ(LineColumnOf(rcTaxType), colTaxType);
    // The two fields must not share a document column, or picking a tax type would overwrite the
    // salesman.
    EXPECT_NE(LineColumnOf(rcTaxType), colSManId);
    EXPECT_EQ(LineColumnOf(rcSManCode), colSManCode);
    EXPECT_EQ(LineColumnOf(rcSalRate), colFirstRate);
    EXPECT_EQ(RfsColumnKind(rcTaxVal), ColKind::Number);
    EXPECT_EQ(RfsColumnKind(rcTaxName), ColKind::List);
    EXPECT_EQ(RfsColumnKind(rcUnit), ColKind::NotTyped);
    EXPECT_EQ(RfsFormatString().split('|').size(), 19);
}

// The checks run in order: product, quantity, amount. The amount cell opens on a zero amount,
// since it could not be filled otherwise, while the remark is refused. Columns that take no typing
// give no message.
TEST(ReturnLines, WhatATypedKeyMayOpen) {
    struct Case {
        int col;
        bool hasProduct;
        double qty, amount;
        int taxSys;
        CellAction action;
        const char* prompt;
    } cases[] = {
        {rcRetlCode, false, 0, 0, 0, CellAction::OpenEditor, ""},
        {rcQty, false, 0, 0, 0, CellAction::Refuse, "Please select the product first."},
        {rcMRP, true, 0, 0, 0, CellAction::Refuse, "Quantity can not be zero."},
        {rcAmount, true, 1, 0, 0, CellAction::OpenEditor, ""},
        {rcRemark, true, 1, 0, 0, CellAction::Refuse, "Amount can not be zero."},
        {rcTaxVal, true, 1, 10, 3, CellAction::Refuse,
         "You had set tax system to calculate reverse, therefore tax value can not be entered "
         "directly."},
        {rcTaxVal, true, 1, 10, 1, CellAction::OpenEditor, ""},
        {rcUnit, true, 1, 10, 0, CellAction::Nothing, ""},
        {rcBalStk, true, 1, 10, 0, CellAction::Nothing, ""},
    };
    for (const Case& c : cases) {
        CellContext cell;
        cell.col = c.col;
        cell.hasProduct = c.hasProduct;
        cell.qty = c.qty;
        cell.amount = c.amount;
        cell.taxSys = c.taxSys;
        const CellVerdict v = TypedOnReturnCell(cell);
        EXPECT_EQ(v.action, c.action) << c.col;
        EXPECT_EQ(v.prompt, c.prompt) << c.col;
    }
    EXPECT_TRUE(IsRatePasswordColumn(rcMRP));
    EXPECT_TRUE(IsRatePasswordColumn(rcAmount));
    EXPECT_FALSE(IsRatePasswordColumn(rcQty));
}

TEST(ReturnSettings, ShortOptionStringsReadZero) {
    QString full(40, '0');
    // Positions in the option string count from 1, so each is lowered by one to index it.
    for (auto [position, ch] : {std::pair{6, '2'}, {23, '1'}, {25, '3'}, {35, '1'}, {36, '1'}})
        full[position - 1] = QChar(ch);
    RfsSettings s = RfsSettingsFromStrings(true, QString(17, '0') + "1", full);
    EXPECT_TRUE(s.blnNoAutoDrop);
    EXPECT_EQ(s.strCodeStyle, "2");
    EXPECT_EQ(s.intUpdRates, 1);
    EXPECT_EQ(s.intTaxSys, 3);
    EXPECT_EQ(s.intPrnMode, 1);
    EXPECT_EQ(s.intRateChgPwd, 1);
    // Thirty characters still hold position 25, so the tax system is read, but positions 35 and 36
    // lie past the end and read as zero.
    s = RfsSettingsFromStrings(true, QString(), full.left(30));
    EXPECT_FALSE(s.blnNoAutoDrop);
    EXPECT_EQ(s.intTaxSys, 3);
    EXPECT_EQ(s.intPrnMode, 0);
    EXPECT_EQ(s.intRateChgPwd, 0);
    // With the first argument false, the switch is on whatever the option string says.
    EXPECT_TRUE(RfsSettingsFromStrings(false, QString(), full).blnNoAutoDrop);
}

}  // namespace
