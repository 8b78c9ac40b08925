// The line and bill steps of the standard VAT computation, to the paisa.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "reports/vat/tax_computation.h"
#include "vat_fixture.h"
#include "vat_values.h"

namespace vat_tests {
namespace {

using namespace reports::vat;

// The amounts of a bill with header AddOthVal 10, DiscVal 5, RoundUp 0.4 and
// the lines VAT 4 (2 at 100 less 10, tax 7.60), VAT 12.5 (1 at 200, tax 25),
// CST 2 (1 at 50, tax 1) and type "0" (3 at 10).
const QList<std::pair<const char*, double>> kFourLineBill = {
    {"Vat4Bas", 190}, {"Vat4Val", 7.6},  {"Vat12Bas", 200}, {"Vat12Val", 25},
    {"CSTBas", 50},   {"CSTVal", 1},     {"Vat0Bas", 30},   {"AddAmt", 10},
    {"LessAmt", 5},   {"RoundAmt", 0.4}, {"NetAmt", 509}};

// Each field compared to the paisa (a later entry of a name wins).
void ExpectAmounts(const TaxAmounts& got, const QList<std::pair<const char*, double>>& want) {
    // The loop runs over every amount field and expects 0 where the list has no entry, so an
    // amount that lands in a second bucket fails as well.
    for (const AmountField& f : AmountFields()) {
        double expected = 0;
        for (const auto& [name, value] : want)
            if (qstrcmp(name, f.name) == 0) expected = value;
        // The tolerance is half a paisa, which absorbs binary rounding but not a wrong paisa.
        EXPECT_NEAR(got.*f.member, expected, 0.005) << f.name;
    }
}

struct LineCase {
    const char* what;
    BillLine line;
    QList<std::pair<const char*, double>> amounts;
};

TEST(VatLineStep, BucketsEachLineByItsTaxTypeAndRate) {
    // The cases cover a missing type, quantity and tax one at a time, to show that a Null drops
    // its own part and leaves the rest of the line.
    BillLine nullType = TaxLine(QString(), 4, 2, 1, 10);
    BillLine nullQty = TaxLine("1", 4, 2, 1, 10);
    nullQty.Qty.reset();
    BillLine nullTax = TaxLine("1", 5, 0, 1, 10);
    nullTax.STVal.reset();
    // A slab takes its exact rate: 12.49 and 12.51 both go to the other rates. A type that is
    // blank, empty, Null or "0" goes to the 0% basis with its tax added, as in 10 + 1 = 11, and a
    // quantity of 0 still loses the discount, 0 x 10 - 6 = -6.
    const QList<LineCase> cases = {
        {"VAT 4", TaxLine("1", 4, 7.6, 2, 100, 10), {{"Vat4Bas", 190}, {"Vat4Val", 7.6}}},
        {"VAT 4.0 is the 4 slab", TaxLine("1", 4.0, 1, 1, 25), {{"Vat4Bas", 25}, {"Vat4Val", 1}}},
        {"VAT 5", TaxLine("1", 5, 0.5, 1, 10), {{"Vat5Bas", 10}, {"Vat5Val", 0.5}}},
        {"10 is VAT", TaxLine("10", 12.5, 25, 1, 200), {{"Vat12Bas", 200}, {"Vat12Val", 25}}},
        {"12.49 other", TaxLine("1", 12.49, 1.25, 1, 10), {{"VatOthBas", 10}, {"VatOthVal", 1.25}}},
        {"12.51 other", TaxLine("1", 12.51, 1.25, 1, 10), {{"VatOthBas", 10}, {"VatOthVal", 1.25}}},
        {"13.5 other", TaxLine("1", 13.5, 1.35, 1, 10), {{"VatOthBas", 10}, {"VatOthVal", 1.35}}},
        {"1 other", TaxLine("1", 1, 0.1, 1, 10), {{"VatOthBas", 10}, {"VatOthVal", 0.1}}},
        {"20 other", TaxLine("1", 20, 2, 1, 10), {{"VatOthBas", 10}, {"VatOthVal", 2}}},
        {"no rate other",
         TaxLine("1", std::nullopt, 2, 1, 10),
         {{"VatOthBas", 10}, {"VatOthVal", 2}}},
        {"VAT 0 with tax", TaxLine("1", 0, 3, 1, 10), {{"Vat0Bas", 13}}},
        {"CST at 0 once", TaxLine("2", 0, 0, 1, 50), {{"CSTBas", 50}}},
        {"CST 2", TaxLine("2", 2, 1, 1, 50), {{"CSTBas", 50}, {"CSTVal", 1}}},
        {"type 0", TaxLine("0", 0, 0, 3, 10), {{"Vat0Bas", 30}}},
        {"blank type", TaxLine(" 1", 4, 1, 1, 10), {{"Vat0Bas", 11}}},
        {"empty type", TaxLine("", 4, 1, 1, 10), {{"Vat0Bas", 11}}},
        {"null type", nullType, {{"Vat0Bas", 12}}},
        {"qty 0", TaxLine("1", 4, 0, 0, 10, 6), {{"Vat4Bas", -6}}},
        {"null qty keeps the tax", nullQty, {{"Vat4Val", 2}}},
        {"null tax keeps the basis", nullTax, {{"Vat5Bas", 10}}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The line step adds to what the bill already holds, so each case starts from fresh
        // amounts.
        TaxAmounts bill;
        CalcFUR(c.line, bill);
        ExpectAmounts(bill, c.amounts);
    }
}

TEST(VatLineStep, NullTaxTypeAfterAVatLineIsUntaxed) {
    TaxAmounts bill;
    CalcFUR(TaxLine("1", 4, 4, 1, 100), bill);
    // The type must not carry over from the line before: 50 + 2 goes to the 0% basis and the 4%
    // pair stays at 100 and 4.
    CalcFUR(TaxLine(QString(), 4, 2, 1, 50), bill);
    ExpectAmounts(bill, {{"Vat4Bas", 100}, {"Vat4Val", 4}, {"Vat0Bas", 52}});
}

TEST(VatBillStep, HeaderAmountsCountOncePerBill) {
    BillHeader h;
    h.AddOthVal = 10;
    h.TOTVal = 0;
    h.DiscVal = 5;
    h.LessOthVal = 0;
    h.RoundUp = 0.4;
    TaxAmounts bill;
    for (const BillLine& l : {TaxLine("1", 4, 7.6, 2, 100, 10), TaxLine("1", 12.5, 25, 1, 200),
                              TaxLine("2", 2, 1, 1, 50), TaxLine("0", 0, 0, 3, 10)}) {
        CalcFUR(l, bill);
        // The bill step runs after each of the four lines, so it has to set the header amounts and
        // not add them. Adding would leave AddAmt at 40 instead of 10.
        SetBillAmounts(h, bill);
    }
    ExpectAmounts(bill, kFourLineBill);
    h.RoundUp = -0.4;
    SetBillAmounts(h, bill);
    // The net is worked out afresh from the buckets and the header: 503.60 + 10 - 5 - 0.40 =
    // 508.20.
    EXPECT_NEAR(bill.NetAmt, 508.2, 0.005);
    h.AddOthVal.reset();
    SetBillAmounts(h, bill);
    EXPECT_NEAR(bill.AddAmt, 10, 0.005);  // a Null header amount keeps the field
}

TEST(VatBillStep, AmountsReadByTheirSwitchNames) {
    TaxAmounts a;
    a.Vat12Val = 3.5;
    // The name matches without regard to case.
    EXPECT_EQ(AmountByName(a, "vat12val"), 3.5);
    // A switch that names no amount reads as 0.
    EXPECT_EQ(AmountByName(a, "party"), 0);
}

using VatComputation = VatFixture;

TEST_F(VatComputation, ClosesEachBillWithItsPartyAndSumsTheRun) {
    const QString mst = CompanyFixture::companyFile("M", newId);
    const qint32 cust = companies.addAccount(newId, "Ravi Stores", 10);
    const qint32 purchaseAc = companies.addAccount(newId, "Purchase Ac", 11);
    // One account alone gets registration numbers, so the blank numbers of the other show that
    // nothing is carried between parties.
    CompanyFixture::exec(mst, "INSERT INTO ActDet (ActId, BSTNo, CSTNo) VALUES (?, 'L-1', 'C-1')",
                         {cust});
    HeaderAmounts h;
    h.AddOthVal = 10;
    h.DiscVal = 5;
    h.RoundUp = 0.4;
    // The two accounts go in as Act1Id and Act2Id. The third bill has them the other way round, so
    // a mix-up would show in the party names.
    const qint32 sale = addBill(2, "2024-05-01", h, cust, purchaseAc, "9");
    addLine(sale, {"1", 4, 7.6, 2, 100, 10});
    addLine(sale, {"1", 12.5, 25, 1, 200, 0});
    addLine(sale, {"2", 2, 1, 1, 50, 0});
    addLine(sale, {"0", 0, 0, 3, 10, 0});
    const qint32 purchase = addBill(1, "2024-05-02", {}, cust, purchaseAc);
    addLine(purchase, {"1", 5, 1, 1, 20, 0});
    const qint32 third = addBill(7, "2024-05-03", {}, purchaseAc, cust);
    addLine(third, {"1", 5, 2, 1, 40, 0});

    BillSelection sel{1, QDate(2024, 4, 1), QDate(2025, 3, 31), newId, oldId, std::nullopt};
    // With all three bills in the period, the purchase choice has to leave out kinds 2 and 7.
    sel.optType = PurchaseAll;
    QList<BillTaxValues> bills;
    RunTaxTotals totals;
    ASSERT_TRUE(ComputeStandard(
                    sel, [&](const BillTaxValues& b) { bills << b; }, &totals)
                    .ok());
    ASSERT_EQ(bills.size(), 1);
    EXPECT_EQ(bills[0].party, "Purchase Ac");  // kind 1 names its Act2Id
    EXPECT_EQ(bills[0].LSTNo, "");
    EXPECT_EQ(bills[0].CSTNo, "");

    // The totals object is used again without being cleared. It ends with 2 bills and a 5% basis
    // of 40, so the run starts it from zero: keeping the purchase would give 3 and 60.
    sel.optType = SalesAll;
    bills.clear();
    ASSERT_TRUE(ComputeStandard(
                    sel, [&](const BillTaxValues& b) { bills << b; }, &totals)
                    .ok());
    ASSERT_EQ(bills.size(), 2);
    const BillTaxValues& first = bills[0];
    EXPECT_EQ(first.party, "Ravi Stores");
    EXPECT_EQ(first.LSTNo, "L-1");
    EXPECT_EQ(first.CSTNo, "C-1");
    EXPECT_EQ(first.BillNo, "A9");
    EXPECT_EQ(first.BillNoNew, "P7");
    EXPECT_EQ(first.DocDate, QDate(2024, 5, 1));
    EXPECT_NEAR(first.NetAmt, 509, 0.005);
    // A bill of kind 7 names its Act1Id, which here is the purchase account.
    EXPECT_EQ(bills[1].party, "Purchase Ac");
    EXPECT_NEAR(bills[1].Vat5Bas, 40, 0.005);  // the amounts started again from 0
    EXPECT_EQ(totals.bills, 2);
    // The four-line bill and a bill of 40 at VAT 5 (tax 2).
    ExpectAmounts(totals, kFourLineBill + QList<std::pair<const char*, double>>{
                                              {"Vat5Bas", 40}, {"Vat5Val", 2}, {"NetAmt", 551}});
}

TEST(VatBillClose, ServicePerTotalIsTheLastBills) {
    RunTaxTotals totals;
    BillTaxValues bill;
    BillHeader h;
    PartyLookup parties;
    bill.ServicePer = 5;
    // The basis is set once and the bill closed twice. A total of 2 shows that amounts are summed
    // and that closing leaves the bill's own amounts alone.
    bill.Vat4Bas = 1;
    CloseBill(h, bill, totals, parties);
    bill.ServicePer = 2;
    CloseBill(h, bill, totals, parties);
    // The percentage is overwritten at each close, so 5 and then 2 give 2 and not 7.
    EXPECT_EQ(totals.ServicePer, 2);
    EXPECT_EQ(totals.Vat4Bas, 2);
}

}  // namespace
}  // namespace vat_tests
