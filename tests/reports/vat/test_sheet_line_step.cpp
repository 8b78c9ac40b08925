// The spreadsheets' line rules: the standard sheet's step into the VAT and
// CST buckets by tax position and tax picking, and the custom sheet's
// taxable value and tax of the chosen type.
#include <gtest/gtest.h>

#include <vector>

#include "reports/vat/sheet_line_step.h"
#include "vat_values.h"

namespace vat_tests {
namespace {

using namespace reports::vat;

BillHeader SheetHeader(double add = 0, double less = 0, double round = 0) {
    BillHeader header;
    header.SpId = 1;
    header.AddOthVal = add;
    header.TOTVal = 0;
    header.DiscVal = less;
    header.LessOthVal = 0;
    header.RoundUp = round;
    header.STaxRate = 0;
    header.STaxVal = 0;
    return header;
}

TaxAmounts Step(const std::vector<BillLine>& lines, const SheetTaxOptions& options,
                const BillHeader& header = SheetHeader()) {
    TaxAmounts bill;
    bool first = true;
    for (const BillLine& line : lines) {
        SheetLineStep(header, line, options, first, bill);
        first = false;
    }
    return bill;
}

TEST(SheetLineStep, TaxPickingDecidesTheVatSlab) {
    const BillLine vat4 = TaxLine("1", 4, 7.6, 2, 100, 10);
    struct Case {
        int pick;
        double basis, value;
    };
    for (const Case& c :
         {Case{1, 190, 7.6}, Case{2, 190, 7.6}, Case{3, 182.4, 7.6}, Case{0, 0, 0}}) {
        const TaxAmounts bill = Step({vat4}, {1, 0, c.pick});
        EXPECT_DOUBLE_EQ(bill.Vat4Bas, c.basis) << c.pick;
        EXPECT_DOUBLE_EQ(bill.Vat4Val, c.value) << c.pick;
    }
    const TaxAmounts inclusive = Step({TaxLine("1", 12.5, 12.5, 1, 112.5)}, {1, 0, 3});
    EXPECT_DOUBLE_EQ(inclusive.Vat12Bas, 100);
    EXPECT_DOUBLE_EQ(inclusive.Vat12Val, 12.5);
}

TEST(SheetLineStep, WithoutTaxPickingOnlyUntaxedAndCstLinesCountAndNoBillAmounts) {
    const TaxAmounts bill = Step({TaxLine("1", 4, 7.6, 2, 100, 10), TaxLine("0", 0, 1, 3, 10),
                                  TaxLine("1", 0, 0, 1, 20), TaxLine("2", 2, 1, 1, 50)},
                                 {1, 0, 0}, SheetHeader(10, 5, 0.4));
    EXPECT_DOUBLE_EQ(bill.Vat4Bas, 0);
    EXPECT_DOUBLE_EQ(bill.Vat0Bas, 51);
    EXPECT_DOUBLE_EQ(bill.CSTBas, 50);
    EXPECT_DOUBLE_EQ(bill.CSTVal, 1);
    EXPECT_DOUBLE_EQ(bill.AddAmt, 0);
    EXPECT_DOUBLE_EQ(bill.LessAmt, 0);
    EXPECT_DOUBLE_EQ(bill.RoundAmt, 0);
    EXPECT_DOUBLE_EQ(bill.NetAmt, 0);
}

TEST(SheetLineStep, PurchaseTakesTheHeaderTaxOnceOrTheLinesPurchaseColumns) {
    BillHeader header = SheetHeader(10, 5, 0.4);
    header.STaxRate = 5;
    header.STaxVal = 50;
    const TaxAmounts billWise =
        Step({TaxLine("1", 4, 3, 1, 100), TaxLine("1", 4, 3, 2, 100)}, {2, 1, 0}, header);
    EXPECT_DOUBLE_EQ(billWise.Vat5Bas, 300);
    EXPECT_DOUBLE_EQ(billWise.Vat5Val, 50);
    EXPECT_DOUBLE_EQ(billWise.AddAmt, 10);
    EXPECT_DOUBLE_EQ(billWise.NetAmt, 355.4);

    BillLine line = TaxLine("2", 4, 3, 1, 100);
    line.PrdExt5 = QStringLiteral("1X");
    line.Disc2Rate = 12.5;
    line.Disc2Val = 12.5;
    const TaxAmounts lineWise = Step({line}, {6, 2, 0});
    EXPECT_DOUBLE_EQ(lineWise.Vat12Bas, 100);
    EXPECT_DOUBLE_EQ(lineWise.Vat12Val, 12.5);
    EXPECT_DOUBLE_EQ(lineWise.CSTBas, 0);
}

TEST(SheetLineStep, CstAtAnyRateAndNullTypeOrRateAsNoTax) {
    const TaxAmounts cst = Step({TaxLine("2", 0, 0, 1, 100)}, {1, 0, 1});
    EXPECT_DOUBLE_EQ(cst.CSTBas, 100);
    EXPECT_DOUBLE_EQ(cst.NetAmt, 100);
    // A line without a type after a CST line is no CST line; a VAT line
    // without a rate is a line at 0.
    BillLine untyped = TaxLine("", 0, 2, 1, 10);
    untyped.TaxType = QString();
    BillLine unrated = TaxLine("1", 0, 1, 1, 20);
    unrated.STRate.reset();
    const TaxAmounts bill = Step({TaxLine("2", 2, 1, 1, 50), untyped, unrated}, {1, 0, 1});
    EXPECT_DOUBLE_EQ(bill.CSTBas, 50);
    EXPECT_DOUBLE_EQ(bill.Vat0Bas, 33);
    EXPECT_DOUBLE_EQ(bill.VatOthBas, 0);
}

CustomAmounts Custom(const std::vector<BillLine>& lines, const SheetTaxOptions& options,
                     const QString& type, const BillHeader& header = SheetHeader()) {
    CustomAmounts bill;
    bool headerTaxTaken = false;
    for (const BillLine& line : lines)
        SheetCustomLine(header, line, options, type, &headerTaxTaken, bill);
    return bill;
}

TEST(SheetCustomLine, TaxPickingAndHeaderTaxAndExcise) {
    const BillLine line = TaxLine("1", 18, 18, 2, 118);
    struct Case {
        int pick;
        double value, tax;
    };
    for (const Case& c : {Case{3, 218, 18}, Case{1, 236, 18}, Case{2, 236, 18}, Case{0, 0, 0}}) {
        const CustomAmounts bill = Custom({line}, {1, 0, c.pick}, QStringLiteral("All Tax"));
        EXPECT_DOUBLE_EQ(bill.TypeVal, c.value) << c.pick;
        EXPECT_DOUBLE_EQ(bill.TaxVal, c.tax) << c.pick;
    }
    BillHeader header = SheetHeader(10, 5, 0.5);
    header.STaxVal = 50;
    const CustomAmounts billWise = Custom({TaxLine("1", 4, 3, 1, 100), TaxLine("1", 4, 3, 1, 100)},
                                          {2, 1, 0}, QStringLiteral("1"), header);
    EXPECT_DOUBLE_EQ(billWise.TaxVal, 50);
    EXPECT_DOUBLE_EQ(billWise.BillAmt, 255.5);
    const CustomAmounts excise =
        Custom({TaxLine("1", 4, 3, 1, 100)}, {1, 0, 1}, QStringLiteral("Excise"), header);
    EXPECT_DOUBLE_EQ(excise.TaxVal, 0);
    EXPECT_DOUBLE_EQ(excise.BillAmt, 5.5);
}

}  // namespace
}  // namespace vat_tests
