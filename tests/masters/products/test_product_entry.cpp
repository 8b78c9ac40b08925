// The record behind the product entry form: its checks and its save.

#include <gtest/gtest.h>

#include "catalogue_fixture.h"
#include "masters/products/product_entry.h"
#include "masters/products/product_master_rules.h"
#include "platform/msgbox.h"
#include "support/box_recorder.h"

using products::ProductEntry;
namespace db = platform::db;

namespace {

// Gives each test a sub group to put the product in and two product fields, Colour and Size, that
// match the ids used in shirt().
class ProductEntrySave : public products_testing::CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        addMain(1, "Garments", "01");
        addSub(10, 1, "Shirts", "0101");
        // The fields already in the table are removed first, so ids 1 and 2 are free and the
        // company has just these two.
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdFld"));
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrdFld (PrdFldId, NewId, PrdFldName, PrdFldValId) "
                             "values (1, ?, 'Colour', '0'), (2, ?, 'Size', '0')",
                             {newId, newId}));
    }
    // Builds an entry that passes every check as long as no other product has its name or code.
    // The id is left unset, which makes the first save an insert; tests change one member at a
    // time from here.
    ProductEntry shirt() const {
        ProductEntry entry;
        entry.name = "CAP-RED";
        entry.code = "0101001";
        entry.typeCaption = "Finished";
        entry.prdGrpId = 10;
        entry.unit1Id = 1;
        entry.minLevel = "2";
        entry.maxLevel = "10";
        entry.conversion = "";
        // Index 0 is stored in PrdId1 and index 2 in PrdId3. The one between is left alone to show
        // that an unset part is stored as 0.
        entry.partIds[0] = 4;
        entry.partIds[2] = 6;
        entry.nameOL = "Topi";
        // Size has no value on purpose: it must still get a row of its own, so two rows are
        // expected after the save.
        entry.fields = {{1, "Colour", "0", "Red"}, {2, "Size", "0", ""}};
        entry.suppliers = {{"2024-05-06", 31, "MS01", "Mehta", "X-9"}};
        return entry;
    }
};

TEST_F(ProductEntrySave, WritesTheRowItsFieldsSuppliersAndSecondLanguageName) {
    ProductEntry entry = shirt();
    ASSERT_TRUE(products::SaveProductEntry(entry, newId, 3));
    // The save writes the new id back into the entry. The table was empty, so the first id is 1,
    // and a later save of the same entry finds its row by it.
    EXPECT_EQ(entry.prdId, 1);
    // All columns are tested in one condition, so the count is 1 only if every one of them is
    // right. The empty conversion, for example, must be stored as UnitConv 0.
    EXPECT_EQ(count(db::cnMst,
                    "Select count(*) from PrdMst where PrdId = 1 and NewID = ? and PrdName = "
                    "'CAP-RED' and PrdCode = '0101001' and Prdtype = '3' and PrdGrpId = 10 and "
                    "PrdUnit1Id = 1 and PrdMinLevel = 2 and PrdMaxLevel = 10 and PrdNoCtrl = '0' "
                    "and PrdId1 = 4 and PrdId2 = 0 and PrdId3 = 6 and Unit2Id = 0 and UnitConv = 0 "
                    "and LocId = 3 and MOut = 0 and PrdExt1 = ''",
                    {newId}),
              1);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdDetFld where PrdId = 1"), 2);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdSource where PrdId = 1 and ActId = 31"), 1);
    EXPECT_EQ(
        count(db::cnMst, "Select count(*) from PrdMstOL where PrdId = 1 and PrdName = 'Topi'"), 1);
}

// The first save leaves the new id in the entry, so the second one updates that product instead of
// adding another.
TEST_F(ProductEntrySave, AChangeReplacesRowsAndRenamesTheBarCodesAfterTheCommit) {
    ProductEntry entry = shirt();
    ASSERT_TRUE(products::SaveProductEntry(entry, newId, 0));
    // The bar code row is added after the first save, as it has to name a product id that exists
    // and carry the old name.
    ASSERT_TRUE(db::exec(db::cnCD,
                         "Insert into CDMst (CDId, NewId, PrdId, PrdName) values (1, ?, "
                         "1, 'CAP-RED')",
                         {newId}));
    entry.name = "CAP-BLUE";
    entry.suppliers.clear();
    ASSERT_TRUE(products::SaveProductEntry(entry, newId, 0));
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst"), 1);
    // The supplier list was emptied, so its one row must go. The fields stay at two and not four,
    // which shows that old rows are removed before the new ones are written.
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdSource"), 0);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdDetFld"), 2);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMstOL"), 1);
    EXPECT_EQ(count(db::cnCD, "Select count(*) from CDMst where PrdName = 'CAP-BLUE'"), 1);
}

TEST_F(ProductEntrySave, AFailedSaveWritesNothingAndRenamesNoBarCode) {
    ProductEntry entry = shirt();
    ASSERT_TRUE(products::SaveProductEntry(entry, newId, 0));
    ASSERT_TRUE(db::exec(db::cnCD,
                         "Insert into CDMst (CDId, NewId, PrdId, PrdName) values (1, ?, "
                         "1, 'CAP-RED')",
                         {newId}));
    // Without this table the second save cannot write the second-language name, so it fails
    // although the entry itself is in order.
    ASSERT_TRUE(db::exec(db::cnMst, "Drop table PrdMstOL"));
    entry.name = "CAP-GREEN";
    EXPECT_FALSE(products::SaveProductEntry(entry, newId, 0));
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst where PrdName = 'CAP-RED'"), 1);
    // The supplier row of the first save must still be there: whatever the failed save had already
    // replaced is rolled back.
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdSource"), 1);
    EXPECT_EQ(count(db::cnCD, "Select count(*) from CDMst where PrdName = 'CAP-RED'"), 1);
}

// Makes the next commit of the connection fail once the table was updated:
// the update leaves a row whose deferred reference finds no parent.
static void FailCommitAfterUpdateOf(const QString& cn, const QString& table) {
    // SQLite enforces foreign keys only where this setting is on, and it must be set outside a
    // transaction. The guard row has Ref 1 while NoParent stays empty; being deferred, the
    // reference is tested at the commit, so the update itself succeeds. An ASSERT that fails in
    // here leaves only this helper, not the test that called it.
    ASSERT_TRUE(db::exec(cn, "PRAGMA foreign_keys = ON"));
    ASSERT_TRUE(
        db::execScript(cn,
                       "Create table NoParent (Id INTEGER PRIMARY KEY);"
                       "Create table CommitGuard (Ref INTEGER REFERENCES NoParent (Id) DEFERRABLE "
                       "INITIALLY DEFERRED);"
                       "Create trigger GuardCommit after update on " +
                           table + " begin insert into CommitGuard values (1); end;"));
}

// The product and the rename of its bar codes are stored together or not at
// all; only a failure of the code database's own last commit leaves the
// product stored, and the save says so.
TEST_F(ProductEntrySave, TheProductAndItsBarCodeRenameAreStoredTogether) {
    // The three points of failure in the order in which a save reaches them: the rename statement,
    // the commit of the masters and the commit of the code database.
    enum Failing { Rename, MastersCommit, CodesCommit };
    for (Failing failing : {Rename, MastersCommit, CodesCommit}) {
        SCOPED_TRACE(failing);
        ProductEntry entry = shirt();
        ASSERT_TRUE(products::SaveProductEntry(entry, newId, 0));
        ASSERT_TRUE(db::exec(db::cnCD, "Delete from CDMst"));
        ASSERT_TRUE(db::exec(db::cnCD,
                             "Insert into CDMst (CDId, NewId, PrdId, PrdName) values (1, ?, ?, "
                             "'CAP-RED')",
                             {newId, entry.prdId}));
        // This trigger aborts the update of CDMst itself, so the save fails before either database
        // is asked to commit.
        if (failing == Rename)
            ASSERT_TRUE(db::exec(db::cnCD,
                                 "Create trigger Refuse before update on CDMst begin select "
                                 "raise(abort, 'refused'); end"));
        else
            FailCommitAfterUpdateOf(failing == MastersCommit ? db::cnMst : db::cnCD,
                                    failing == MastersCommit ? "PrdMst" : "CDMst");
        entry.name = "CAP-BLUE";
        // Both flags start as true, so a false afterwards can only have been written by the call.
        bool kept = true;
        bool notBegun = true;
        EXPECT_FALSE(products::SaveProductEntry(entry, newId, 0, &notBegun, &kept));
        EXPECT_FALSE(notBegun);
        EXPECT_EQ(kept, failing == CodesCommit);
        // Only in the CodesCommit round is the product found under its new name, because the
        // masters have been committed by then and cannot be rolled back. In the other two rounds
        // the count is 0.
        EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst where PrdName = 'CAP-BLUE'"),
                  failing == CodesCommit ? 1 : 0);
        // The bar code keeps its old name in all three rounds, including the one in which the
        // product was stored.
        EXPECT_EQ(count(db::cnCD, "Select count(*) from CDMst where PrdName = 'CAP-RED'"), 1);
        // A second save of the stored product is no duplicate.
        if (failing == CodesCommit)
            EXPECT_FALSE(products::CheckProductEntry(entry, newId).refused());
        // The clean-up has to use the connection that was tampered with. For Rename that is the
        // code database, as the trigger sits on CDMst.
        const QString cn = failing == MastersCommit ? db::cnMst : db::cnCD;
        ASSERT_TRUE(db::exec(cn, "PRAGMA foreign_keys = OFF"));
        // "If exists" lets one script undo either kind of preparation. CommitGuard is dropped
        // before NoParent because it refers to it.
        ASSERT_TRUE(db::execScript(cn,
                                   "Drop trigger if exists Refuse; Drop trigger if exists "
                                   "GuardCommit; Drop table if exists CommitGuard; Drop "
                                   "table if exists NoParent;"));
        // The next round saves shirt() as a new product again and must start without the one
        // stored here.
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdMst"));
    }
}

TEST_F(ProductEntrySave, AProductStoredWithItsBarCodesUnrenamedIsSavedAndSaysSo) {
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    const db::DbError failed{19, "FOREIGN KEY constraint failed"};
    // With the last flag true the outcome counts as saved and the box only reports the bar codes.
    // With the same error and the flag false, the second call below returns false and shows the
    // error as a failed save.
    EXPECT_TRUE(products::TellProductSaveOutcome(failed, false, true));
    EXPECT_EQ(boxes.last().prompt,
              "The product is saved, but its bar codes could not take the new name and keep the "
              "old one: FOREIGN KEY constraint failed");
    EXPECT_EQ(boxes.last().title, "Informative message");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(products::TellProductSaveOutcome(failed, false, false));
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Saving): FOREIGN KEY constraint failed"));
}

TEST_F(ProductEntrySave, ChecksRefuseInOrderWithTheirMessages) {
    // The name differs from CAP-RED in case and by a blank at the end, and must still count as the
    // same name. The code 0101009 serves the duplicate code case.
    addProduct(5, 10, "Cap-Red ", "0101009");
    struct Case {
        std::function<void(ProductEntry&)> change;
        const char* message;
        const char* control;
    };
    // The checks stop at the first refusal, so each case has to pass those before it. Case two
    // changes nothing and meets the stored name; the later ones call themselves "Other" to get
    // past that test.
    const Case cases[] = {
        {[](ProductEntry& e) { e.name.clear(); }, "Please enter Product name", "TxtName"},
        {[](ProductEntry&) {}, "This name already exists.", "TxtName"},
        {[](ProductEntry& e) {
             e.name = "Other";
             e.code = "0101009";
         },
         "This code already exists.", "txtCode"},
        {[](ProductEntry& e) {
             e.name = "Other";
             // The maximum stays at 10 from shirt(), so a minimum of 11 is just above it.
             e.minLevel = "11";
         },
         "Maximum level can not be less than minimum level.", "txtMaxLvl"},
        {[](ProductEntry& e) {
             e.name = "Other";
             e.prdGrpId = 0;
         },
         "Please select group.", "CboGroup"},
        {[](ProductEntry& e) {
             e.name = "Other";
             e.unit1Id = 0;
         },
         "Please select Unit.", "CboUnit"},
        {[](ProductEntry& e) { e.name = "Other"; }, "", ""},
    };
    for (const Case& c : cases) {
        ProductEntry entry = shirt();
        c.change(entry);
        const products::EntryRefusal refusal = products::CheckProductEntry(entry, newId);
        EXPECT_EQ(refusal.message, c.message);
        EXPECT_EQ(refusal.control, c.control);
    }
    ProductEntry same = shirt();
    same.prdId = 5;  // the product itself is left out of the name test
    EXPECT_FALSE(products::CheckProductEntry(same, newId).refused());
}

TEST_F(ProductEntrySave, ConversionMustBeANumberNotBelowZero) {
    // "-1" is a number and so gets the second message, not the first. An empty conversion is
    // accepted, and so is a fraction such as 2.5.
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "Please enter numeric value for conversion."},
        {"-1", "Please enter conversion value either greater than or equal to zero."},
        {"", ""},
        {"2.5", ""}};
    for (const auto& [conversion, message] : cases) {
        ProductEntry entry = shirt();
        entry.conversion = conversion;
        EXPECT_EQ(products::CheckConversionAndControl(entry, false, newId, oldId).message, message)
            << conversion;
    }
}

TEST_F(ProductEntrySave, NumberControlIsNotEnabledOnAProductWithOpeningStock) {
    ProductEntry entry = shirt();
    ASSERT_TRUE(products::SaveProductEntry(entry, newId, 0));
    entry.numberControl = true;
    // The product is stored but has no stock yet, so number control may still be switched on.
    EXPECT_FALSE(products::CheckConversionAndControl(entry, false, newId, oldId).refused());
    // The row names product 1, the id the save gave this entry, and lies in the company and year
    // passed to the check.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Insert into OpStk (OpStkId, NewId, OldId, PrdId) values (1, ?, ?, 1)",
                         {newId, oldId}));
    EXPECT_EQ(products::CheckConversionAndControl(entry, false, newId, oldId).message,
              "Transactions found for product. Can not enable Product Control.");
    // A product that was never saved has no id of its own, so the opening stock just added cannot
    // belong to it and the check lets it pass.
    ProductEntry fresh = shirt();
    fresh.numberControl = true;
    EXPECT_FALSE(products::CheckConversionAndControl(fresh, false, newId, oldId).refused());
}

TEST_F(ProductEntrySave, APartIsFoundInAnyCaseAndAddedCutToFortyCharacters) {
    qint32 id = 0;
    QString stored;
    const QString longName = QString(45, 'W');
    // Of the 45 letters only 40 are stored, which is why the search below uses 40 and not the name
    // as it was typed.
    ASSERT_TRUE(products::AddPart(1, newId, 0, longName, &id));
    EXPECT_GT(id, 0);
    // Small letters and a blank at the end must lead to the same entry, and the stored spelling
    // comes back in capitals.
    ASSERT_TRUE(products::FindPart(1, newId, QString(40, 'w') + " ", &id, &stored));
    EXPECT_EQ(stored, QString(40, 'W'));
    // Finding nothing is no failure: the call returns true and sets id to 0, over the value left
    // there by the search before.
    ASSERT_TRUE(products::FindPart(1, newId, "cap", &id, &stored));
    EXPECT_EQ(id, 0);
}

}  // namespace
