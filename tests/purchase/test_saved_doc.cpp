// Reading a saved purchase for showing: its lines as the grid shows them,
// the accounts and transfer status of its header.

#include <gtest/gtest.h>

#include <QSqlField>

#include "purchase/doc_load.h"
#include "purchase_fixture.h"
#include "saved_purchase_fixture.h"

namespace {

using namespace purchase;
using namespace purchase_testing;

// Builds by hand a record like one read from the database, so LineOfSavedRow can be tested without
// a company. The map runs in key order, so the fields stand alphabetically, and a column left out
// of the map is missing from the record altogether.
QSqlRecord detRow(const QVariantMap& values) {
    QSqlRecord r;
    for (auto it = values.begin(); it != values.end(); ++it) {
        QSqlField f(it.key(), it.value().metaType());
        f.setValue(it.value());
        r.append(f);
    }
    return r;
}

TEST(SavedLineTest, SellingMethodsComeFromTheirCode) {
    struct Case {
        QString ext5;
        QString sale, wsMethod, wsPct, wsVal;
    };
    // In these cases the first character gives the sale method (1 for MU, 2 for DOMRP), the second
    // the wholesale method in the same way with 0 for none, and the rest the wholesale percentage.
    // Thus 2110 reads as DOMRP, MU and 10. An empty code falls back to DOMRP with no wholesale
    // part.
    const QList<Case> cases{
        {"2110", "DOMRP", "MU", "10", "8"},   // a tenth of the rate 80
        {"1210", "MU", "DOMRP", "10", "12"},  // a tenth of the MRP 120
        {"10", "MU", "", "", ""},             // no wholesale method or percentage
        {"", "DOMRP", "", "", ""},
    };
    for (const Case& c : cases) {
        const PurLine line = LineOfSavedRow(
            detRow({{"SrNo", 1}, {"Qty", 2}, {"Rate", 80}, {"MRPRate", 120}, {"PrdExt5", c.ext5}}),
            0, "P1", "Soap", "Pcs");
        EXPECT_EQ(line.cell(kSaleMethod), c.sale) << c.ext5.toStdString();
        EXPECT_EQ(line.cell(kWsMethod), c.wsMethod) << c.ext5.toStdString();
        EXPECT_EQ(line.cell(kWsPct), c.wsPct) << c.ext5.toStdString();
        EXPECT_EQ(line.cell(kWsVal), c.wsVal) << c.ext5.toStdString();
    }
}

TEST(SavedLineTest, FillsAmountsCodesAndDates) {
    // The amount is 4 x 25 = 100.00; less the discounts 10 and 5 and plus the tax 4.50 it gives
    // the net 89.50. The record has no wholesale quantity, and the cell still shows 0.00, while
    // the empty expiry date stays empty.
    const PurLine line = LineOfSavedRow(detRow({{"SrNo", 3},
                                                {"RetlCode", "Z100"},
                                                {"Qty", 4},
                                                {"Rate", 25},
                                                {"Disc1Val", 10},
                                                {"Disc2Val", 5},
                                                {"STVal", 4.5},
                                                {"TaxType", "2"},
                                                {"PackDate", "2024-05-01 00:00:00"},
                                                {"ExpDate", ""}}),
                                        5, "P1", "Soap", "Pcs");
    EXPECT_EQ(line.cell(kCode), "Z100");
    EXPECT_EQ(line.cell(kAmount), "100.00");
    EXPECT_EQ(line.cell(kNet), "89.50");
    EXPECT_EQ(line.cell(kTaxType), "CST");
    EXPECT_EQ(line.cell(kPackDate), "May-2024");
    EXPECT_EQ(line.cell(kExpDate), "");
    EXPECT_EQ(line.cell(kWsQty), "0.00");
    // With 1 in place of 5 as the second argument, the line shows the product's code P1 although
    // the row has a code of its own.
    EXPECT_EQ(LineOfSavedRow(detRow({{"RetlCode", "Z100"}}), 1, "P1", "Soap", "").cell(kCode),
              "P1");
}

TEST(SavedHeaderTest, OtherAccountsAndTransferStatus) {
    // The ten digits are two accounts of five: 00012 gives 12 and 00000 gives 0. A text with just
    // the first five counts as no accounts at all.
    const OtherAccounts accounts = OtherAccountsOf("0001200000");
    EXPECT_TRUE(accounts.present);
    EXPECT_EQ(accounts.lessOther, 12);
    EXPECT_EQ(accounts.addOther, 0);
    EXPECT_FALSE(OtherAccountsOf("00012").present);
    // The date is shown day first, so 2011-03-05 is the 5th of March. With the flag 0 the same
    // date is left unmentioned.
    EXPECT_EQ(TransferStatusText(1, "2011-03-05 00:00:00"), "Transfered to server on 05-03-2011");
    EXPECT_EQ(TransferStatusText(0, "2011-03-05 00:00:00"), "Not transfered to server.");
}

// Opens a company for the tests that read saved documents back through the database; the tests
// above work on values in memory.
class SavedDocTest : public PurchaseTest {
  protected:
    void SetUp() override { openCompany(); }
};

TEST_F(SavedDocTest, ReadsLinesInSerialOrderWithLinks) {
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 1, 7, {"C1", "C2", "C3"});
    // Turns the serials 1, 2, 3 into 3, 2, 1, so serial order runs against the order in which the
    // rows were added. A reader that merely followed the table would return C1 first and fail.
    ASSERT_TRUE(platform::db::exec(platform::db::cnYear,
                                   "Update SPDet set SrNo = 4 - SrNo where SPId = ?", {p.spId})
                    .ok());
    platform::db::Result read;
    const SavedDoc doc = LoadSavedDoc(p.spId, 5, &read);
    ASSERT_TRUE(read.ok());
    ASSERT_TRUE(doc.found);
    ASSERT_EQ(doc.lines.size(), 3);
    EXPECT_EQ(doc.lines[0].cell(kCode), "C3");
    EXPECT_EQ(doc.lines[2].cell(kCode), "C1");
    EXPECT_EQ(doc.links.sf1Id, p.links.sf1Id);
    EXPECT_FALSE(LoadSavedDoc(p.spId + 100, 5).found);
}

TEST_F(SavedDocTest, ConversionWithoutItsInputFindsNone) {
    // The conversion is saved first and alone, so its own lines load while the input part stays
    // unfound.
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 1, 1, {"C1"}, 200);
    const SavedDoc doc = LoadSavedDoc(p.spId, 5);
    ASSERT_TRUE(doc.found);
    EXPECT_FALSE(doc.input.found);
    // The input carries the prefix "a " against the conversion's "A": the pair must be matched
    // regardless of letter case and trailing space.
    const SavedPurchase in = AddSavedPurchase(newId, oldId, "a ", 1, 1, {""}, 201);
    EXPECT_TRUE(LoadSavedDoc(p.spId, 5).input.found);
    EXPECT_EQ(LoadSavedDoc(p.spId, 5).links.inSpId, in.spId);
}

TEST_F(SavedDocTest, AFailedStepIsKeptAndTheOtherStepsStillRead) {
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 1, 7, {"C1", "C2"});
    // The two dropped tables lie in different files and serve different steps, so each step has to
    // fail by itself without ending the load.
    ASSERT_TRUE(platform::db::exec(platform::db::cnMst, "Drop table UnitMst").ok());
    ASSERT_TRUE(platform::db::exec(platform::db::cnYear, "Drop table MdlsDefM").ok());
    platform::db::Result first;
    const SavedDoc doc = LoadSavedDoc(p.spId, 5, &first);
    EXPECT_FALSE(first.ok());
    EXPECT_EQ(doc.failures.size(), 2) << "one for the units of all lines, one for the links";
    ASSERT_TRUE(doc.found);
    EXPECT_EQ(doc.lines.size(), 2);
    EXPECT_EQ(doc.lines[1].cell(kCode), "C2");
    // The step for the links failed, so the id keeps its zero instead of a value from the saved
    // document.
    EXPECT_EQ(doc.links.sf1Id, 0);
}

}  // namespace
