// The second purchase screen's grid and modes as data, and its footer
// totals, whose less-other percentage and value share one base.

#include <gtest/gtest.h>

#include "purchase/doc_totals.h"
#include "purchase/purchase_fixture.h"
#include "purchase/variants/pelor/pelor_design.h"

namespace {

using namespace purchase;
using namespace purchase::pelor;

// Checks the second screen's column table, hidden columns and mode layouts as plain data, then its
// footer arithmetic on a document. Of the 36 columns the last three have no heading. Each
// character of the kinds string belongs to the column of its position, with a dash holding place
// 0, which the loop skips. PelorColOf turns a document column into this screen's, or gives -1
// where it has no place.
TEST(PelorGrid, ThirtySixColumnsUnderTheirHeadingsAndKinds) {
    ASSERT_EQ(PelorColumns().size(), 36u);
    const QStringList headings = PelorFormatString().split('|');
    ASSERT_EQ(headings.size(), 33);
    EXPECT_EQ(headings[3], ">Quantity ");
    EXPECT_EQ(headings[19], ">Margin");
    EXPECT_EQ(headings[32], " ");
    // The kinds the cell editors follow, column by column.
    const QString kinds = "-02111211111121131332111121110003333";
    for (int col = 1; col < kPelorCols; ++col)
        EXPECT_EQ(int(PelorColumns()[col].kind), kinds[col].digitValue()) << col;
    // No place for the balance stock, the label count or the import columns.
    for (int docCol : {kBalStk, kLabel, kImport1, kImport2}) EXPECT_EQ(PelorColOf(docCol), -1);
    EXPECT_EQ(PelorColOf(kQty), pcQty);
    EXPECT_EQ(PelorColOf(kWasteQty), pcWasteQty);
    EXPECT_EQ(PelorColOf(kLanding), pcLanding);
    EXPECT_EQ(PelorColOf(kTaxId), pcTaxId);
}

TEST(PelorGrid, AConversionShowsQuantitiesMarginAndSalePrices) {
    QList<int> shown;
    // The list is checked by what it leaves: 16 of the 36 columns stay in a conversion, while
    // modes 1, 3 and 7 hide just the last four.
    const QList<int> hidden = PelorHiddenColumns(2);
    for (int col = 0; col < kPelorCols; ++col)
        if (!hidden.contains(col)) shown << col;
    EXPECT_EQ(shown, QList<int>({0, 1, 2, 3, 5, 6, 19, 23, 24, 25, 26, 27, 28, 29, 30, 31}));
    for (int mode : {1, 3, 7}) EXPECT_EQ(PelorHiddenColumns(mode), QList<int>({32, 33, 34, 35}));
}

TEST(PelorGrid, BarCodeHeadingUnderStylesFiveAndSixOnly) {
    for (int style : {0, 1, 2, 3, 4, 7}) EXPECT_EQ(PelorCodeHeading(style), "Prod.Code") << style;
    for (int style : {5, 6}) EXPECT_EQ(PelorCodeHeading(style), "Bar Code") << style;
}

TEST(PelorModes, DocumentTypesFooterListsAndTheShortWindow) {
    struct Case {
        int mode;
        qint16 docType;
        bool lists, shortWindow;
    };
    // Modes 0 and 4 have no document type but otherwise the layout of mode 1.
    for (const Case& c :
         {Case{1, 134, true, false}, Case{2, 200, false, false}, Case{3, 203, false, true},
          Case{4, 0, true, false}, Case{0, 0, true, false}}) {
        const PelorModeLayout layout = PelorLayoutOf(c.mode);
        EXPECT_EQ(layout.docType, c.docType) << c.mode;
        EXPECT_EQ(layout.footerLists, c.lists) << c.mode;
        EXPECT_EQ(layout.shortWindow, c.shortWindow) << c.mode;
    }
}

class PelorTotals : public purchase_testing::PurchaseTest {
  protected:
    void SetUp() override {
        openCompany();
        // With this set, the less-other base is the amount after discount plus the add-other
        // value.
        options.lessOtherAfterAddOther = true;
    }
    void gross(double amount) {
        // Replaces the whole document, footer too, with one line whose net is the gross wanted.
        doc = purchase_testing::DocumentWithLines({{{kQty, "10"}, {kNet, Amt(amount)}}});
    }
    void typeField(int field, const QString& text) {
        purchase_testing::TypeFooterField(doc, options, field, text);
    }
    QString field(int f) const { return doc.footer.text[f]; }
    PurDocument doc;
};

TEST_F(PelorTotals, LessOtherIsTakenAfterTheAddOtherBothWays) {
    gross(1000);
    CalTotal(doc, options, 1);
    // 1000 less 100 is 900; 5% of that adds 45; 2% of the 945 takes off 18.90, leaving 926.10.
    typeField(ffDiscRate, "10");
    typeField(ffAORate, "5");
    typeField(ffLORate, "2");
    EXPECT_EQ(field(ffDiscVal), "100.00");
    EXPECT_EQ(field(ffAOVal), "45.00");
    EXPECT_EQ(field(ffLOVal), "18.90");
    EXPECT_EQ(doc.totals.net, "926.10");
    EXPECT_EQ(doc.footer.rounding, "0.00");
    // The typed value gives back the percentage it came from.
    typeField(ffLOVal, "18.90");
    EXPECT_EQ(field(ffLORate), "2.00");
    // The same base serves backwards: 9.45 / 945 = 1%.
    typeField(ffLOVal, "9.45");
    EXPECT_EQ(field(ffLORate), "1.00");
}

TEST_F(PelorTotals, ATypedDiscountValueKeepsItsPercentageForALaterGross) {
    gross(1000);
    CalTotal(doc, options, 1);
    typeField(ffDiscVal, "50");
    EXPECT_EQ(field(ffDiscRate), "5.00");
    EXPECT_EQ(field(ffDiscVal), "50.00");
    // The edit state moves to the grid before the totals run. The discount then follows its kept
    // 5%, so 1200 gives 60 and the typed 50 does not stay.
    doc.footer.intHeadEdit = kGridEdit;  // a line is edited
    doc.line(1).set(kNet, "1200.00");
    CalTotal(doc, options, 1);
    EXPECT_EQ(field(ffDiscVal), "60.00");
    EXPECT_EQ(doc.totals.gross, "1200.00");
}

TEST_F(PelorTotals, AnEmptyGridTotalsZero) {
    // Without lines there is no base to take 5% of; the typed rate has to survive that.
    typeField(ffAORate, "5");
    CalTotal(doc, options, 1);
    EXPECT_EQ(doc.totals.gross, "0.00");
    EXPECT_EQ(doc.totals.qty, "0.00");
    EXPECT_EQ(doc.totals.net, "0.00");
    EXPECT_EQ(field(ffAOVal), "0.00");
    EXPECT_EQ(field(ffAORate), "5.00");
}

}  // namespace
