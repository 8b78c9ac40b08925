/*
 * Drives the extra-field list screen and its entry dialog through their buttons, then checks the
 * rows left in PrdFld, PrdDetFld and PrdFldValMst. A responder handed to the screen fills in the
 * entry dialog, and a BoxRecorder answers the message boxes. Both must be in place before the
 * click that needs them, because the checks follow straight after it. The last test calls the pick
 * list functions directly, without a screen.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

#include "catalogue_fixture.h"
#include "masters/products/PrdExtFldMstEntry.h"
#include "masters/products/extra_fields.h"
#include "masters/products/frmPrdExtFldMst.h"
#include "platform/msgbox.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"

using products::frmPrdExtFldMst;
using products::PrdExtFldMstEntry;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
namespace db = platform::db;

namespace {

class ExtraFields : public products_testing::CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // Tests expect literal ids, such as 1 for the first field, so the table has to start
        // empty.
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdFld"));
    }
    void TearDown() override {
        // The responder is static and outlives a test. One test's lambda captures locals by
        // reference, so leaving it installed would keep dangling references.
        frmPrdExtFldMst::setEntryResponder({});
        CatalogueTest::TearDown();
    }
    void addField(qint32 id, const QString& name, const QString& rule = "0") {
        ASSERT_TRUE(db::exec(
            db::cnMst,
            "Insert into PrdFld (PrdFldId, NewId, PrdFldName, PrdFldValId) values (?, ?, ?, ?)",
            {id, newId, name, rule}));
    }
    // Installs the responder first, then clicks: the dialog opens and is answered within click(),
    // so the caller can check the result on the next line.
    void throughEntry(frmPrdExtFldMst& screen, QPushButton* button,
                      std::function<void(PrdExtFldMstEntry&)> fill) {
        frmPrdExtFldMst::setEntryResponder(std::move(fill));
        button->click();
    }
    static void typeAndSave(PrdExtFldMstEntry& entry, const QString& name) {
        entry.txtextname->setText(name);
        entry.cmdsave->click();
    }
    // The size check guards items[0]. A failed assertion ends this helper, not the calling test.
    void select(frmPrdExtFldMst& screen, const QString& name) {
        const auto items = screen.lvwPrdExtFldMst->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        screen.lvwPrdExtFldMst->setCurrentItem(items[0]);
    }
};

// The name goes in as "Shelf " and is looked up with its trailing blank, so the save must store it
// as typed, without trimming.
TEST_F(ExtraFields, FirstFieldGetsIdOneAndRuleZeroAfterTheCommit) {
    frmPrdExtFldMst screen;
    EXPECT_TRUE(screen.cmdnew->isEnabled());
    EXPECT_FALSE(screen.cmdedit->isEnabled());
    BoxRecorder boxes;
    bool committedWhileTold = false;
    // Runs while the "Entry Saved." box is open. It counts through the company file's path instead
    // of db::cnMst, so that a row still waiting for its commit would not pass.
    boxes.whileNextBoxIsOpen([&] {
        committedWhileTold = CompanyFixture::scalar(CompanyFixture::companyFile("M", newId),
                                                    "select count(*) from PrdFld")
                                 .toInt() == 1;
    });
    boxes.answer(platform::vbOK);
    throughEntry(screen, screen.cmdnew,
                 [](PrdExtFldMstEntry& entry) { typeAndSave(entry, "Shelf "); });
    EXPECT_EQ(boxes.last().prompt, "Entry Saved.");
    EXPECT_TRUE(committedWhileTold);
    EXPECT_EQ(count(db::cnMst,
                    "select count(*) from PrdFld where PrdFldId = 1 and PrdFldName = 'Shelf ' "
                    "and PrdFldValId = '0' and NewId = ?",
                    {newId}),
              1);
    ASSERT_EQ(screen.lvwPrdExtFldMst->topLevelItemCount(), 1);
    // Edit was disabled on the empty list and has to come alive with the first row.
    EXPECT_TRUE(screen.cmdedit->isEnabled());
}

// " SHELF " clashes with "Shelf" once blanks are trimmed and case is ignored. A refusal also
// empties the name box and leaves the table at one row.
TEST_F(ExtraFields, NamesAreRefusedWhenEmptyOrTakenAsideFromCaseAndBlanks) {
    addField(1, "Shelf");
    frmPrdExtFldMst screen;
    struct Case {
        QString typed, message;
    } cases[] = {
        {"", "Enter Product Extra Field  Name."},
        {" SHELF ", "Product Extra Field Name already exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        throughEntry(screen, screen.cmdnew, [&](PrdExtFldMstEntry& entry) {
            typeAndSave(entry, c.typed);
            EXPECT_TRUE(entry.txtextname->text().isEmpty());
        });
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_EQ(boxes.last().title, "Validation Message");
        EXPECT_EQ(count(db::cnMst, "select count(*) from PrdFld"), 1);
    }
}

// "weight " equals the stored "Weight" under the duplicate rule, so the check has to leave out the
// row being edited. Rule '3' must survive, although the test changes nothing but the name.
TEST_F(ExtraFields, EditKeepsItsOwnNameAndItsEntryRule) {
    addField(1, "Shelf");
    addField(2, "Weight", "3");
    frmPrdExtFldMst screen;
    select(screen, "Weight");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    throughEntry(screen, screen.cmdedit, [](PrdExtFldMstEntry& entry) {
        EXPECT_EQ(entry.lblextmstid1->text(), "2");
        EXPECT_EQ(entry.txtextname->text(), "Weight");
        typeAndSave(entry, "weight ");
    });
    EXPECT_EQ(boxes.last().prompt, "Entry Saved.");
    EXPECT_EQ(count(db::cnMst,
                    "select count(*) from PrdFld where PrdFldId = 2 and PrdFldName = 'weight ' "
                    "and PrdFldValId = '3'"),
              1);
}

TEST_F(ExtraFields, DeleteTakesTheValuesAlongSoAReusedIdStartsEmpty) {
    addField(1, "Shelf");
    addField(2, "Colour");
    addProduct(10, 0, "Cap");
    // Product 10 gets a value in both fields: the one for field 2 must go with the field, the one
    // for field 1 must stay.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "insert into PrdDetFld (PrdDetFldId, PrdId, PrdFldId, PrdFldVal) values "
                         "(1, 10, 2, 'Red'), (2, 10, 1, 'A1')"));
    ASSERT_TRUE(products::AddFieldValue(2, "Red"));
    frmPrdExtFldMst screen;
    select(screen, "Colour");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbNo);
        screen.cmddelete->click();
        EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the entry?");
        EXPECT_EQ(boxes.last().title, "Confirmation Message");
        EXPECT_EQ(count(db::cnMst, "select count(*) from PrdFld"), 2);
    }
    BoxRecorder boxes;
    // Answers are used in order: Yes for the question, OK for the box after it.
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    screen.cmddelete->click();
    EXPECT_EQ(count(db::cnMst, "select count(*) from PrdFld"), 1);
    EXPECT_EQ(count(db::cnMst, "select count(*) from PrdDetFld where PrdFldId = 2"), 0);
    EXPECT_EQ(count(db::cnMst, "select count(*) from PrdDetFld where PrdFldId = 1"), 1);
    EXPECT_EQ(count(db::cnMst, "select count(*) from PrdFldValMst"), 0);
    // The next field takes id 2 again, with nothing of the old one.
    throughEntry(screen, screen.cmdnew,
                 [](PrdExtFldMstEntry& entry) { typeAndSave(entry, "Size"); });
    // count() returns the first value selected, here the id itself. With field 1 left, the next id
    // is 2 again, and an old 'Red' row kept under id 2 would have turned up as a value of "Size".
    EXPECT_EQ(count(db::cnMst, "select PrdFldId from PrdFld where PrdFldName = 'Size'"), 2);
}

TEST_F(ExtraFields, AFailedDeleteLeavesFieldAndValues) {
    addField(2, "Colour");
    ASSERT_TRUE(products::AddFieldValue(2, "Red"));
    // The trigger makes the delete of the field row fail, so the pick list value 'Red' must still
    // be there afterwards.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "create trigger PrdFldRefuse before delete on PrdFld begin "
                         "select raise(abort, 'disk is full'); end"));
    frmPrdExtFldMst screen;
    BoxRecorder boxes;
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    // Nothing is selected by the test, so it relies on the screen treating its one field as
    // current.
    screen.cmddelete->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Deleting) "));
    EXPECT_EQ(count(db::cnMst, "select count(*) from PrdFldValMst where PrdFldId = 2"), 1);
}

TEST_F(ExtraFields, PickListGrowsByValuesNotYetListed) {
    ASSERT_TRUE(products::AddFieldValue(4, "Red "));
    ASSERT_TRUE(products::AddFieldValue(5, "Blue"));
    bool listed = false;
    // " red" matches the stored "Red " with blanks and case ignored.
    ASSERT_TRUE(products::IsFieldValueListed(4, " red", &listed));
    EXPECT_TRUE(listed);
    // "Blue" is listed for field 5, so it does not count as listed for field 4.
    ASSERT_TRUE(products::IsFieldValueListed(4, "Blue", &listed));
    EXPECT_FALSE(listed);
    ASSERT_TRUE(products::AddFieldValue(4, "Green"));
    QStringList values;
    ASSERT_TRUE(products::ListFieldValues(4, &values));
    EXPECT_EQ(values, QStringList({"Red ", "Green"}));
    // Ids run on across fields: "Red " takes 1, "Blue" 2 and "Green" 3, although field 4 holds
    // just two of them.
    EXPECT_EQ(count(db::cnMst, "select max(PrdFldValId) from PrdFldValMst"), 3);
}

}  // namespace
