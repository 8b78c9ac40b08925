// The custom spreadsheet's line rule: the taxable value and tax of the
// chosen type.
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

CustomAmounts Custom(const std::vector<BillLine>& lines, const SheetTaxOptions& options,
                     const QString& type, const BillHeader& header = SheetHeader()) {
    CustomAmounts bill;
    // The flag lives outside the loop because the line step runs once per line, while a bill-wise
    // tax sits on the header and has to enter the bill a single time.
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
    // The line's gross is 2 x 118 = 236. Pick 3 takes the tax of 18 out of it and leaves 218,
    // picks 1 and 2 keep 236, and pick 0 leaves both figures at zero.
    for (const Case& c : {Case{3, 218, 18}, Case{1, 236, 18}, Case{2, 236, 18}, Case{0, 0, 0}}) {
        const CustomAmounts bill = Custom({line}, {1, 0, c.pick}, QStringLiteral("All Tax"));
        EXPECT_DOUBLE_EQ(bill.TypeVal, c.value) << c.pick;
        EXPECT_DOUBLE_EQ(bill.TaxVal, c.tax) << c.pick;
    }
    BillHeader header = SheetHeader(10, 5, 0.5);
    header.STaxVal = 50;
    const CustomAmounts billWise = Custom({TaxLine("1", 4, 3, 1, 100), TaxLine("1", 4, 3, 1, 100)},
                                          {2, 1, 0}, QStringLiteral("1"), header);
    // The header tax of 50 stands in for the two line taxes of 3 and the second line does not
    // double it: 2 x 100 + 50 + 10 - 5 + 0.5 = 255.5.
    EXPECT_DOUBLE_EQ(billWise.TaxVal, 50);
    EXPECT_DOUBLE_EQ(billWise.BillAmt, 255.5);
    const CustomAmounts excise =
        Custom({TaxLine("1", 4, 3, 1, 100)}, {1, 0, 1}, QStringLiteral("Excise"), header);
    EXPECT_DOUBLE_EQ(excise.TaxVal, 0);
    // A VAT line adds nothing when the type is "Excise", so the amount is the header's alone: 10 -
    // 5 + 0.5.
    EXPECT_DOUBLE_EQ(excise.BillAmt, 5.5);
}

}  // namespace
}  // namespace vat_tests
