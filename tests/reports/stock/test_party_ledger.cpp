/*
 * Tests the stock ledger of a single party, from computed rows through printed lines to the stored
 * run. ComputePartyLdg fills the rows, PartyLdgLines lays them out with headings and totals, and
 * RunPartyLdg saves them under an id that ReadStkLdgRun takes. The fixture turns rows and lines
 * into text, so a whole report is compared in one assertion. The expected figures rest on the
 * documents StockShop holds, whose numbers are set by NameDocuments before a test body starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "reports/stock/party_ledger.h"
#include "reports/stock/party_ledger_list.h"
#include "reports/stock/stock_ledger_list.h"
#include "stock_fixture.h"

using namespace reports::stock;
namespace db = platform::db;

namespace {

// A row reduced to what the tests compare; Null quantities read -1.
std::string PartyRowText(const StkLdgRow& r) {
    auto qty = [](const QVariant& v) { return v.isNull() ? -1.0 : v.toDouble(); };
    // Each single arg call fills the lowest marker still open, so the calls must keep the order of
    // %5 to %9. An opening row has no document number, which leaves two spaces before OPST, and
    // trimmed drops the blank left when both groups are empty.
    return QStringLiteral("%1 %2 %3 %4 %5/%6/%7 op %8 @%9 %10 %11 %12")
        .arg(r.prdName, r.docDate.toString("dd-MM-yyyy"), r.docNo, r.docType)
        .arg(qty(r.rctQty))
        .arg(qty(r.isuQty))
        .arg(qty(r.clStk))
        .arg(r.opQty)
        .arg(r.rate)
        .arg(r.partyName, r.unit, r.prdMnGrp + r.prdSubGrp)
        .trimmed()
        .toStdString();
}

class PartyLedger : public ::testing::Test {
  protected:
    PartyLedger() { shop.NameDocuments(); }

    std::vector<StkLdgRow> Rows(qint32 partyId, const QString& name, QDate from, QDate to,
                                qint32 prdId = 0) {
        std::vector<StkLdgRow> rows;
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed computation
        // is recorded and the test goes on with the rows it got.
        EXPECT_TRUE(ComputePartyLdg({from, to, partyId, name, prdId}, &rows));
        return rows;
    }
    static std::vector<std::string> Texts(const std::vector<StkLdgRow>& rows) {
        std::vector<std::string> texts;
        for (const StkLdgRow& r : rows) texts.push_back(PartyRowText(r));
        return texts;
    }
    static std::vector<QString> Lines(const std::vector<StkLdgRow>& rows) {
        std::vector<QString> lines;
        // Cells are joined untouched, so an empty cell and one holding a space stay distinct: an
        // opening line shows || for its document number but | | for its issue.
        for (const PartyLedgerLine& l : PartyLdgLines(rows)) lines.push_back(l.cells.join('|'));
        return lines;
    }

    testing_support::StockShop shop;
    const QDate apr1{2024, 4, 1}, may1{2024, 5, 1}, jun1{2024, 6, 1}, jun30{2024, 6, 30};
};

TEST_F(PartyLedger, SupplierFromItsOwnOpening) {
    // Kaveri's purchase of 10 April, 20 cotton and 8 linen shirts, lies before May and becomes one
    // opening row per product. The shop's own opening of 10 cotton shirts is no part of it.
    const std::vector<StkLdgRow> rows = Rows(shop.kaveri, "KAVERI MILLS", may1, jun30);
    const std::vector<std::string> expected{
        "COTTON SHIRT 01-05-2024  OPST 0/0/20 op 20 @200 KAVERI MILLS PCS",
        "LINEN SHIRT 01-05-2024  OPST 0/0/8 op 8 @0 KAVERI MILLS PCS"};
    EXPECT_EQ(Texts(rows), expected);
    EXPECT_EQ(rows[0].docId, 85);  // the shop's opening stock row of the year
    EXPECT_EQ(rows[0].trnId, -1);

    // Openings count as receipts in the totals: 20 and 8 give 28. The blank line parts two
    // products and is not put before the grand total.
    const std::vector<QString> lines{
        " COTTON SHIRT| | | |PCS| | | | | ",      " |01-May-2024||OPST|20.00| |20.00|-1|85|0",
        "Product Total| | | |20.00|0.00| | | | ", " | | | | | | | | | ",
        " LINEN SHIRT| | | |PCS| | | | | ",       " |01-May-2024||OPST|8.00| |8.00|-1|0|0",
        "Product Total| | | |8.00|0.00| | | | ",  "Grand Total| | | |28.00|0.00| | | | "};
    EXPECT_EQ(Lines(rows), lines);
}

TEST_F(PartyLedger, CustomerOfOneProductRunsBelowZero) {
    const std::vector<StkLdgRow> rows = Rows(shop.cash, "Cash", apr1, jun30, shop.cotton);
    const std::vector<std::string> expected{
        "COTTON SHIRT 05-05-2024 CB 1 SALE 0/12/-12 op 0 @350 Cash PCS",
        "COTTON SHIRT 20-05-2024 SR 1 SLRT 1/0/-11 op 0 @350 Cash PCS"};
    EXPECT_EQ(Texts(rows), expected);
    EXPECT_EQ(Lines(rows).at(3), "Product Total| | | |1.00|12.00| | | | ");

    // From June the party's opening is negative: not shown, but counted.
    const std::vector<StkLdgRow> june = Rows(shop.cash, "Cash", jun1, jun30, shop.cotton);
    ASSERT_EQ(june.size(), 1u);
    EXPECT_EQ(june[0].clStk.toDouble(), -11);
    const std::vector<QString> lines = Lines(june);
    EXPECT_EQ(lines.at(1), " |01-Jun-2024||OPST| | |-11.00|-1|85|0");
    // The negative opening goes into the receipt total, so receipts less issues, -11 - 0, still
    // give the closing balance.
    EXPECT_EQ(lines.at(2), "Product Total| | | |-11.00|0.00| | | | ");
}

TEST_F(PartyLedger, EqualInAndOutBeforeTheStartOpensNothing) {
    // The supplier takes back what it sold of the linen shirt before May.
    const qint32 back = shop.f.addMovement(12, "2024-04-20", shop.linen, 8);
    // The movement must belong to Kaveri before the rows are computed. Then 8 in and 8 out cancel,
    // and the linen shirt, with nothing inside the period either, gets no row.
    ASSERT_TRUE(
        db::exec(db::cnYear, "Update SF1 set PartyId = ? where SF1Id = ?", {shop.kaveri, back}));
    const std::vector<StkLdgRow> rows = Rows(shop.kaveri, "KAVERI MILLS", may1, jun30);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].prdId, shop.cotton);
}

TEST_F(PartyLedger, PartyWithoutDocumentsShowsOnlyTheGrandTotal) {
    EXPECT_TRUE(Rows(999, "NOBODY", apr1, jun30).empty());
    EXPECT_EQ(Lines({}), std::vector<QString>{"Grand Total| | | |0.00|0.00| | | | "});
    // The heading is built from the dates alone; the party name X does not appear in it.
    EXPECT_EQ(PartyLdgHeading({1, may1, jun30, "X"}),
              " Partywise Stock Ledger  From : 01-May-2024 To : 30-Jun-2024  ");
}

TEST_F(PartyLedger, RunReplacesItsOldRun) {
    const PartyLdgOptions o{may1, jun30, shop.kaveri, "KAVERI MILLS", 0};
    const qint32 first = RunPartyLdg(o, 0);
    ASSERT_GT(first, 0);
    std::vector<StkLdgRow> stored;
    ASSERT_TRUE(ReadStkLdgRun(first, &stored));
    EXPECT_EQ(stored.size(), 2u);
    const qint32 again = RunPartyLdg(o, first);
    // The vector still holds the first run's two rows, so the comparison below also needs
    // ReadStkLdgRun to replace its contents and not append.
    ASSERT_TRUE(ReadStkLdgRun(again, &stored));
    EXPECT_EQ(Texts(stored), Texts(Rows(shop.kaveri, "KAVERI MILLS", may1, jun30)));
    EXPECT_TRUE(DeleteStkLdgRun(again));
}

}  // namespace
