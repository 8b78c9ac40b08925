// Deleting a saved purchase: its rows by mode, its bill-wise records, its
// retail codes, and the guards on batches already sold.

#include <gtest/gtest.h>

#include "purchase/doc_store.h"
#include "purchase/entry/purchase_delete.h"
#include "purchase_fixture.h"
#include "saved_purchase_fixture.h"

namespace {

using namespace purchase_testing;
namespace db = platform::db;

// SetUp opens the company before each test, so the tests can pass newId and oldId straight to
// AddSavedPurchase.
class PurchaseDeleteTest : public PurchaseTest {
  protected:
    void SetUp() override { openCompany(); }
    // The table and column names are spliced into the text because SQL binds values only, not
    // identifiers; the id is bound. Pass fixed names here.
    qint64 yearRows(const QString& table, const QString& where, qint32 id) {
        return CountRows(db::cnYear,
                         QStringLiteral("Select Count(*) from %1 where %2 = ?").arg(table, where),
                         {id});
    }
    // Retail codes are counted through cnCD, a different connection from the cnYear one that holds
    // the document rows.
    qint64 codeRows(const QString& code) {
        return CountRows(db::cnCD, QStringLiteral("Select Count(*) from CDMst where RetlCode = ?"),
                         {code});
    }
};

TEST_F(PurchaseDeleteTest, ReadsTheLinksOfItsPostingAndMovement) {
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 1, 7, {"C1"});
    EXPECT_GT(p.links.linkAccId, 0);
    EXPECT_GT(p.links.file1Id, 0);
    EXPECT_GT(p.links.linkStkId, 0);
    EXPECT_GT(p.links.sf1Id, 0);
    // Equal ids would mean that the accounts link and the stock link had been read from the same
    // record.
    EXPECT_NE(p.links.linkAccId, p.links.linkStkId);
}

TEST_F(PurchaseDeleteTest, CreditPurchaseGoesWithItsRowsBillWiseItemAndCodes) {
    // C1 belongs to the first purchase alone and C2 to both, so one delete shows a code that goes
    // and a code that stays.
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 1, 7, {"C1", "C2"});
    const SavedPurchase other = AddSavedPurchase(newId, oldId, "A", 2, 7, {"C2"});
    ASSERT_TRUE(purchase::DeletePurchaseDoc(1, p.links).ok());
    EXPECT_EQ(yearRows("SP", "SPId", p.spId), 0);
    EXPECT_EQ(yearRows("SPDet", "SPId", p.spId), 0);
    EXPECT_EQ(yearRows("PrdEntDet", "SPId", p.spId), 0);
    // These rows are found by the ids in p.links rather than by SPId, so the delete depends on
    // links that were read correctly beforehand.
    EXPECT_EQ(yearRows("SF2", "SF1Id", p.links.sf1Id), 0);
    EXPECT_EQ(yearRows("SF1", "SF1Id", p.links.sf1Id), 0);
    EXPECT_EQ(yearRows("File2", "File1Id", p.links.file1Id), 0);
    EXPECT_EQ(yearRows("File1", "File1Id", p.links.file1Id), 0);
    EXPECT_EQ(yearRows("MdlsDefM", "MdlFrTrnId", p.spId), 0);
    EXPECT_EQ(CountRows(db::cnYear, "Select Count(*) from AgA1 where DocNo = 1"), 0);
    EXPECT_EQ(codeRows("C1"), 0);
    // Two rows, one from each purchase: a shared code keeps both, including the one that the
    // deleted purchase brought.
    EXPECT_EQ(codeRows("C2"), 2) << "a code another line holds stays";
    EXPECT_EQ(yearRows("SP", "SPId", other.spId), 1);
    EXPECT_EQ(CountRows(db::cnYear, "Select Count(*) from AgA1 where DocNo = 2"), 1);
}

TEST_F(PurchaseDeleteTest, APaymentAdjustedAgainstTheDeletedPurchaseGoesBackOnAccount) {
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 1, 7, {"C1"});
    // CountRows hands back the single number a query yields, so it also serves to fetch the id of
    // the bill-wise item.
    const qint64 item = CountRows(db::cnYear, "Select AgA1Id from AgA1 where DocNo = 1");
    // Document 68 number 9 has 40 adjusted against the item of purchase 1.
    AddRow(db::cnYear, "AgA2", "AgA2Id",
           {{"AgA1Id", item},
            {"NewId", newId},
            {"OldId", oldId},
            {"LocId", 0},
            {"DocId", 68},
            {"DocPref", ""},
            {"DocNo", 9},
            {"DocDate", "2024-04-12 00:00:00"},
            {"ActId", 7},
            {"ActEffect", "1"},
            {"DocAmt", 40},
            {"AdjAmt", 40}});
    ASSERT_TRUE(purchase::DeletePurchaseDoc(1, p.links).ok());
    EXPECT_EQ(CountRows(db::cnYear, "Select Count(*) from AgA2"), 0);
    EXPECT_EQ(CountRows(db::cnYear, "Select Count(*) from AgA1 where DocNo = 1"), 0);
    // The sum is compared rather than a row count, so the whole 40 has to come back under the
    // payment's own document number.
    EXPECT_EQ(CountRows(db::cnYear, "Select Sum(DocAmt) from AgA1 where DocId = 68 and DocNo = 9"),
              40)
        << "the payment stands on account again";
}

TEST_F(PurchaseDeleteTest, AFailingStatementLeavesEverything) {
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 1, 7, {"C1"});
    // Mode 1 deletes from File2, so without the table one of its statements must fail.
    ASSERT_TRUE(db::exec(db::cnYear, "Drop table File2").ok());
    EXPECT_FALSE(purchase::DeletePurchaseDoc(1, p.links).ok());
    EXPECT_EQ(yearRows("SP", "SPId", p.spId), 1);
    EXPECT_EQ(yearRows("SF1", "SF1Id", p.links.sf1Id), 1);
    EXPECT_EQ(CountRows(db::cnYear, "Select Count(*) from AgA1 where DocNo = 1"), 1);
    // The code lies on the other connection, so undoing the year's statements alone would not
    // bring it back had it been deleted first.
    EXPECT_EQ(codeRows("C1"), 1);
}

TEST_F(PurchaseDeleteTest, BarCodePrintingDeletesOnlyTheDocumentAndBatches) {
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "B", 1, 1, {"C9"}, 134);
    // Mode 3 leaves the stock movement and the retail code in place, where mode 1 removes both.
    ASSERT_TRUE(purchase::DeletePurchaseDoc(3, p.links).ok());
    EXPECT_EQ(yearRows("SP", "SPId", p.spId), 0);
    EXPECT_EQ(yearRows("PrdEntDet", "SPId", p.spId), 0);
    EXPECT_EQ(yearRows("SF1", "SF1Id", p.links.sf1Id), 1);
    EXPECT_EQ(codeRows("C9"), 1);
}

TEST_F(PurchaseDeleteTest, OnlyCounterDocumentsBlockTheBatches) {
    struct Case {
        qint16 docId;
        bool unused;
    };
    // Every case reuses code K but sells only the batch of its own purchase. Document 11 comes
    // last, when K batches of earlier cases are already sold, and must still report its own as
    // unused.
    for (const Case c : {Case{135, false}, Case{141, false}, Case{142, false}, Case{11, true}}) {
        const SavedPurchase p = AddSavedPurchase(newId, oldId, "U", c.docId, 1, {"K"});
        SellBatchOf(p.spId, c.docId);
        EXPECT_EQ(purchase::BatchesUnused(p.spId), c.unused) << c.docId;
    }
}

TEST_F(PurchaseDeleteTest, FindsItsBarCodeOnACounterReturn) {
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 1, 1, {"R1"});
    EXPECT_FALSE(purchase::BarCodeSold(p.spId));
    // Document 142 shares nothing with the purchase here but the code R1, so the match has to be
    // made by code.
    AddSavedPurchase(newId, oldId, "", 1, 1, {"R1"}, 142);
    EXPECT_TRUE(purchase::BarCodeSold(p.spId));
}

}  // namespace
