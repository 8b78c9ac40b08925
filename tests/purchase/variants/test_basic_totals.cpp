// The totals and footer amounts of the basic purchase screens, and their
// header look-ups: numbering per prefix and the supplier by code or name.

#include "basic_fixture.h"
#include "purchase/doc_totals.h"
#include "purchase/variants/basic_header.h"

namespace {

using namespace purchase;
using namespace purchase::variants;
using basic_testing::BasicLinesTest;
using purchase_testing::AddRow;
using testing_support::CompanyFixture;

// Checks the footer arithmetic of a two-line document, then the next document number and the
// supplier look-ups. The lines give 10 x 40 + 5 x 120 = 1000 gross. A footer entry goes through
// three calls in order, key typed, text changed and field left, before the totals are worked out
// again on the same document and options.
class BasicTotalsTest : public BasicLinesTest {
  protected:
    void SetUp() override {
        open(kTaxInFooter);
        filled(1, product("Lux Soap", "LX1"), "10", "40");
        filled(2, product("Parachute Oil", "PO1"), "5", "120");
        doc.line(2).set(kFreeQty, "3");
    }
    // The user types the field's text, then leaves it.
    BasicTotals type(int field, const QString& text) {
        FooterKeyTyped(doc, field);
        FooterTextChanged(doc, options, field, text, 0);
        FooterFieldLeft(doc, options, field, 0);
        return CalcTotals(doc, options);
    }
    QString footer(int field) const { return doc.footer.text[field]; }
};

TEST_F(BasicTotalsTest, RatesGiveTheFooterValuesOnTheGrossLessDiscount) {
    BasicTotals totals = CalcTotals(doc, options);
    EXPECT_EQ(totals.gross, "1000.00");
    EXPECT_EQ(totals.qty, "15");  // free quantities left out
    // Discount is 10% of 1000, leaving 900 as the base of the other three rates, so the net is 900
    // + 36 + 9 - 18 = 927.
    type(ffDiscRate, "10");
    type(ffTaxRate, "4");
    type(ffAORate, "1");
    totals = type(ffLORate, "2");
    EXPECT_EQ(footer(ffDiscVal), "100.00");
    EXPECT_EQ(footer(ffTaxVal), "36.00");
    EXPECT_EQ(footer(ffAOVal), "9.00");
    EXPECT_EQ(footer(ffLOVal), "18.00");
    EXPECT_EQ(totals.net, "927.00");

    // A typed value works back to its rate, 150 / 1000 = 15%, and the other amounts follow the new
    // base: 850 + 34 + 8.50 - 17 = 875.50.
    totals = type(ffDiscVal, "150");
    EXPECT_EQ(footer(ffDiscRate), "15.00");
    EXPECT_EQ(footer(ffTaxVal), "34.00");
    EXPECT_EQ(footer(ffAOVal), "8.50");
    EXPECT_EQ(footer(ffLOVal), "17.00");
    EXPECT_EQ(totals.net, "875.50");
}

TEST_F(BasicTotalsTest, WithGrossZeroTypingWaitsUntilTheFieldIsLeft) {
    doc.Reset();
    CalcTotals(doc, options);
    // The calls are made one by one, not through type(), so the net can be read before the field
    // is left.
    FooterKeyTyped(doc, ffAOVal);
    FooterTextChanged(doc, options, ffAOVal, "50", 0);
    EXPECT_EQ(doc.totals.net, "0.00");
    FooterFieldLeft(doc, options, ffAOVal, 0);
    EXPECT_EQ(footer(ffAOVal), "50.00");
    EXPECT_EQ(CellNum(doc.totals.net), 50);
}

TEST_F(BasicTotalsTest, NumbersRunPerPrefixWhateverItsCaseOrBlanks) {
    EXPECT_EQ(NextNumber(newId, oldId, 134, "A"), 1);
    AddRow(platform::db::cnYear, "SP", "SPId",
           {{"NewId", newId},
            {"OldId", oldId},
            {"DocId", 134},
            {"DocPref", "A"},
            {"DocNo", 7},
            {"DocDate", "2024-05-01 00:00:00"}});
    // The stored 7 gives 8 despite the blank and the small letter; prefix B and type 135 have no
    // documents and start at 1.
    EXPECT_EQ(NextNumber(newId, oldId, 134, " a"), 8);
    EXPECT_EQ(NextNumber(newId, oldId, 134, "B"), 1);
    EXPECT_EQ(NextNumber(newId, oldId, 135, "A"), 1);
}

TEST_F(BasicTotalsTest, OnlyPartyLikeAccountsAreSuppliers) {
    const qint32 gupta = supplier("Gupta Traders");
    const qint32 sales = supplier("Sales", 6);
    // Both accounts get a code, so Sales looked up by code is refused for its kind and not for
    // being unknown.
    CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                         "Update ActMst set ActUsrCode1 = 'G' || ActId where ActId in (?, ?)",
                         {gupta, sales});
    const SupplierFound byCode = SupplierByCode(newId, QStringLiteral(" g%1 ").arg(gupta));
    EXPECT_EQ(byCode.outcome, SupplierOutcome::Found);
    EXPECT_EQ(byCode.actId, gupta);
    EXPECT_EQ(byCode.name, "Gupta Traders");
    EXPECT_EQ(SupplierByName(newId, "gupta traders").code, QStringLiteral("G%1").arg(gupta));
    EXPECT_EQ(SupplierByCode(newId, QStringLiteral("G%1").arg(sales)).outcome,
              SupplierOutcome::NotParty);
    EXPECT_EQ(SupplierByName(newId, "Sales").outcome, SupplierOutcome::NotParty);
    EXPECT_EQ(SupplierByName(newId, "Nobody").outcome, SupplierOutcome::NoAccount);
    EXPECT_EQ(SupplierByName(newId, " ").outcome, SupplierOutcome::Empty);
}

}  // namespace
