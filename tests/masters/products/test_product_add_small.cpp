// The small product entry form, opened as the explorer opens its product
// form: with the explorer's blnAdd and intId and its selected sub group.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "catalogue_fixture.h"
#include "masters/products/FrmPrdAddSmall.h"
#include "masters/products/FrmProductMaster.h"
#include "support/box_recorder.h"

namespace {

namespace db = platform::db;
using products::FrmPrdAddSmall;
using products::FrmProductMaster;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;

// GARMENTS / SHIRTS (0101) with OLD CAP and OLD HAT sharing the part-1
// entry CAP, and JACKET with its own entry JACKET; the parts list also
// holds LOOSE, which no product names.
class SmallForm : public products_testing::CatalogueTest {
  protected:
    // Keys matter to the tests: the entries are 4, 5 and 6, so a new one is 7, and the products
    // are 100 to 102, so the next is 103 with code 0101004. The explorer is created last, once the
    // rows it shows are there.
    void SetUp() override {
        CatalogueTest::SetUp();
        addMain(1, "GARMENTS", "01");
        addSub(10, 1, "SHIRTS", "0101");
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdMst1"));
        for (const auto& [id, name] :
             {std::pair{4, "CAP"}, std::pair{5, "JACKET"}, std::pair{6, "LOOSE"}})
            ASSERT_TRUE(db::exec(db::cnMst,
                                 "Insert into PrdMst1 (PrdId1, NewId, PrdName1) values (?, ?, ?)",
                                 {id, newId, name}));
        addProduct(100, 10, "OLD CAP", "0101001", 1, 4);
        addProduct(101, 10, "OLD HAT", "0101002", 1, 4);
        addProduct(102, 10, "JACKET", "0101003", 1, 5);
        explorer = std::make_unique<FrmProductMaster>();
    }
    void TearDown() override {
        // The explorer has to go before the fixture under it is taken down.
        explorer.reset();
        CatalogueTest::TearDown();
    }
    // id is 0 for a new product or names the one to edit; the sub group is fixed at 10, SHIRTS.
    std::unique_ptr<FrmPrdAddSmall> open(bool add, qint32 id) {
        explorer->blnAdd = add;
        explorer->intId = id;
        auto form = std::make_unique<FrmPrdAddSmall>(explorer->blnAdd, explorer->intId, 10);
        return form;
    }
    // The first part box serves as the name box of this form. blnAddOk is copied back to the
    // explorer afterwards, so the tests can read there whether something was saved.
    void save(FrmPrdAddSmall& form, const QString& name) {
        form.cmbPrd[0]->setEditText(name);
        form.CmdSave->click();
        explorer->blnAddOk = form.blnAddOk;
    }
    static QString text(const QString& sql) {
        QSqlQuery query;
        if (!db::select(db::cnMst, sql, {}, &query) || !query.next()) return "<none>";
        return query.value(0).toString();
    }
    std::unique_ptr<FrmProductMaster> explorer;
};

TEST_F(SmallForm, ANewProductTakesAPartOneEntryOfItsName) {
    auto form = open(true, 0);
    EXPECT_EQ(form->objectName(), "FrmPrdAddSmall");
    EXPECT_EQ(form->windowTitle(), "Add/Edit Product Add Master");
    EXPECT_EQ(form->CmdSave->text(), "&Save");
    EXPECT_TRUE(form->TxtName->isHidden());
    EXPECT_TRUE(form->cmbPrd[1]->isHidden());
    EXPECT_EQ(form->txtCode->text(), "0101004");
    BoxRecorder boxes;
    save(*form, "BLUE SHIRT");
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(explorer->blnAddOk);
    // count() returns the number the query yields, so it also serves to read a key. The highest
    // entry was 6, so BLUE SHIRT gets 7.
    const qint64 part =
        count(db::cnMst, "Select PrdId1 from PrdMst1 where PrdName1 = 'BLUE SHIRT'");
    EXPECT_EQ(part, 7);
    EXPECT_EQ(count(db::cnMst,
                    "Select count(*) from PrdMst where PrdId = 103 and PrdName = 'BLUE SHIRT' and "
                    "PrdId1 = 7 and PrdId2 = 0 and PrdCode = '0101004' and PrdGrpId = 10 and "
                    "PrdUnit1Id = 1 and Prdtype = '3' and NewID = ?",
                    {newId}),
              1);
    // Ready for the next product, with the next code.
    EXPECT_EQ(form->cmbPrd[0]->currentText(), "");
    EXPECT_EQ(form->txtCode->text(), "0101005");
    EXPECT_TRUE(form->blnAdd);
}

TEST_F(SmallForm, ANameThatIsAlreadyAnEntryOrAProductIsRefused) {
    struct Case {
        const char* name;
        const char* why;
    };
    // loose matches an entry that no product uses, so the parts list itself is searched and not
    // just the product names. No product is called plain CAP either, so " Cap " is also caught by
    // its entry, after trimming and without regard to case.
    for (const Case& c : {Case{"loose", "an entry no product names"},
                          Case{" Cap ", "an entry products name"}, Case{"", "no name"}}) {
        auto form = open(true, 0);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        save(*form, c.name);
        // *c.name is the first character, which is zero for the empty name, so that case expects
        // the request for a name.
        EXPECT_EQ(boxes.last().prompt,
                  *c.name ? "This name already exists." : "Please enter Product name")
            << c.why;
        EXPECT_EQ(boxes.last().title, "Validation message") << c.why;
        EXPECT_FALSE(explorer->blnAddOk) << c.why;
    }
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst"), 3);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst1"), 3);
}

TEST_F(SmallForm, RenamingKeepsASharedEntryAndRenamesAnOwnOne) {
    {
        auto form = open(false, 100);
        EXPECT_EQ(form->cmbPrd[0]->currentText(), "CAP");
        BoxRecorder boxes;
        // Products 100 and 101 both point to entry 4. Renaming it would change OLD HAT's part as
        // well, so a new entry is made and product 100 is moved to it.
        save(*form, "RED CAP");
        EXPECT_TRUE(boxes.boxes().isEmpty());
        EXPECT_TRUE(explorer->blnAddOk);
    }
    // CAP stays for OLD HAT; the product got an entry of its own.
    EXPECT_EQ(text("Select PrdName1 from PrdMst1 where PrdId1 = 4"), "CAP");
    EXPECT_EQ(text("Select PrdName from PrdMst where PrdId = 100"), "RED CAP");
    EXPECT_EQ(text("Select PrdName1 from PrdMst1, PrdMst where PrdMst1.PrdId1 = PrdMst.PrdId1 "
                   "and PrdId = 100"),
              "RED CAP");
    {
        auto form = open(false, 102);
        BoxRecorder boxes;
        // Entry 5 belongs to this product alone, so it can keep its key and simply take the new
        // name.
        save(*form, "WINTER JACKET");
    }
    // JACKET's own entry is renamed in place.
    EXPECT_EQ(text("Select PrdName1 from PrdMst1 where PrdId1 = 5"), "WINTER JACKET");
    EXPECT_EQ(count(db::cnMst, "Select PrdId1 from PrdMst where PrdId = 102"), 5);
}

TEST_F(SmallForm, AnEditedNameIsTestedAgainstTheOtherProducts) {
    auto form = open(false, 102);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // No entry is called old hat; the clash is with the name of product 101, compared without
    // regard to case.
    save(*form, "old hat");
    EXPECT_EQ(boxes.last().prompt, "This name already exists.");
    // Nothing was written, so the explorer is not told of a save.
    EXPECT_FALSE(explorer->blnAddOk);
    EXPECT_EQ(text("Select PrdName from PrdMst where PrdId = 102"), "JACKET");
}

TEST_F(SmallForm, CodesFollowTheCompanyCodeOptions) {
    // Position 1 "0": the code may be typed; position 12 "2": none is made.
    QString options(50, '0');
    // Position 12 is index 11, as the string counts from 0.
    options[11] = '2';
    ASSERT_TRUE(CompanyFixture::exec(CompanyFixture::systemFile(),
                                     "Update NewMst set NewRes1 = ? where NewId = ?",
                                     {options, newId}));
    auto form = open(true, 0);
    EXPECT_FALSE(form->txtCode->isReadOnly());
    EXPECT_EQ(form->txtCode->text(), "");
    options[0] = '1';
    options[11] = '1';
    ASSERT_TRUE(CompanyFixture::exec(CompanyFixture::systemFile(),
                                     "Update NewMst set NewRes1 = ? where NewId = ?",
                                     {options, newId}));
    // A second form is opened because the first was built under the former options. With position
    // 1 at 1 the code is locked, and with position 12 at 1 the next one is offered; nothing was
    // saved in between, so it is still 0101004.
    auto locked = open(true, 0);
    EXPECT_TRUE(locked->txtCode->isReadOnly());
    EXPECT_EQ(locked->txtCode->text(), "0101004");
}

}  // namespace
