/*
 * Drives the parts screen and the caption screen through their controls and compares the boxes
 * raised and the rows stored. Five part lists live in PrdMst1 to PrdMst5 and are named by Cap1 to
 * Cap5 of a PrdCaption row. A test queues its answers on a BoxRecorder before the step that raises
 * the boxes, then reads the prompts back. Products in PrdMst refer to their parts by key, which is
 * why renaming or deleting a part also concerns them.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

#include "catalogue_fixture.h"
#include "masters/products/frmPrdCap.h"
#include "masters/products/frmPrdMst.h"
#include "platform/msgbox.h"
#include "support/box_recorder.h"

using products::frmPrdCap;
using products::frmPrdMst;
using testing_support::BoxRecorder;
namespace db = platform::db;

namespace {

class PartLists : public products_testing::CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        for (int n = 1; n <= 5; ++n)
            ASSERT_TRUE(db::exec(db::cnMst, QStringLiteral("Delete from PrdMst%1").arg(n)));
        setCaptions({"Brand", "Size", "Colour", "", ""});
    }
    void setCaptions(const QStringList& caps) {
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdCaption"));
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrdCaption (PrdCapId, NewId, Cap1, Cap2, Cap3, Cap4, "
                             "Cap5) values (1, ?, ?, ?, ?, ?, ?)",
                             {newId, caps[0], caps[1], caps[2], caps[3], caps[4]}));
    }
    // The list number is part of the table name and of two column names, so arg(n) fills every %1:
    // list 3 gives PrdMst3, PrdId3 and PrdName3.
    void addPart(int n, qint32 id, const QString& name) {
        ASSERT_TRUE(db::exec(
            db::cnMst,
            QStringLiteral("Insert into PrdMst%1 (PrdId%1, NewId, PrdName%1) values (?, ?, ?)")
                .arg(n),
            {id, newId, name}));
    }
    // The parts screen showing list n.
    std::unique_ptr<frmPrdMst> showList(int n) {
        auto screen = std::make_unique<frmPrdMst>();
        // The list is looked up by its item data, as its position differs from its number: list 1
        // is the first item, at index 0.
        screen->cmbPrdCat->setCurrentIndex(screen->cmbPrdCat->findData(n));
        screen->cmdShow->click();
        return screen;
    }
    static void pick(frmPrdMst& screen, const QString& name) {
        const auto items = screen.lvwPrd->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        screen.lvwPrd->setCurrentItem(items[0]);
        // Setting the current item does not emit itemClicked, so the click is emitted by hand for
        // the screen's handler to run.
        emit screen.lvwPrd->itemClicked(items[0], 0);
    }
    QString productName(qint32 id) {
        QSqlQuery query;
        EXPECT_TRUE(
            db::select(db::cnMst, "select PrdName from PrdMst where PrdId = ?", {id}, &query));
        return query.next() ? query.value(0).toString() : QString("<none>");
    }
};

TEST_F(PartLists, WithoutACaptionRowThePartsScreenRefusesToWork) {
    ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdCaption"));
    // The recorder must exist before the screen, since the message comes up while the screen is
    // being constructed.
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    frmPrdMst screen;
    EXPECT_EQ(boxes.last().prompt, "Please defince product category.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    for (QWidget* w : std::initializer_list<QWidget*>{screen.lvwPrd, screen.cmdNew, screen.cmdSave,
                                                      screen.cmdDelete, screen.txtName})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(PartLists, OnlyListsWithACaptionAreOffered) {
    frmPrdMst screen;
    // Captions 4 and 5 are empty, so three of the five lists remain. The item data carries the
    // list number, which showList relies on.
    ASSERT_EQ(screen.cmbPrdCat->count(), 3);
    EXPECT_EQ(screen.cmbPrdCat->itemText(2), "Colour");
    EXPECT_EQ(screen.cmbPrdCat->itemData(2).toInt(), 3);
}

TEST_F(PartLists, NamesAreUniqueWithinAListAsideFromCaseAndBlanks) {
    addPart(1, 1, "Ram's Best");
    addPart(2, 1, "Large");
    struct Case {
        int list;
        QString typed;
        QString message;
    } cases[] = {
        {1, " ram's best ", "Brand Name already entered."},
        {2, "LARGE", "Size Name already entered."},
        {2, "Ram's Best", "Size saved."},  // the same name in another list
        {1, "Sun's", "Brand saved."},      // an apostrophe is bound like any letter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        auto screen = showList(c.list);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen->cmdNew->click();
        screen->txtName->setText(c.typed);
        screen->cmdSave->click();
        EXPECT_EQ(boxes.last().prompt, c.message);
    }
    EXPECT_EQ(count(db::cnMst, "select count(*) from PrdMst1 where PrdName1 = 'Sun''s'"), 1);
    // Large had key 1 and the refused LARGE added nothing, so Ram's Best took key 2.
    EXPECT_EQ(count(db::cnMst, "select max(PrdId2) from PrdMst2"), 2);
}

TEST_F(PartLists, RenamingAUsedPartRebuildsItsProductsOnYes) {
    addPart(1, 1, "CAP");
    addPart(3, 7, "RED");
    addProduct(10, 0, "CAP-RED", {}, 1, 1);
    // PrdId2 is Null and PrdId4 is 0 to cover both ways a product can lack a part; the rebuilt
    // name must skip both.
    ASSERT_TRUE(db::exec(db::cnMst, "update PrdMst set PrdId2 = NULL, PrdId3 = 7, PrdId4 = 0"));
    auto screen = showList(3);
    {
        BoxRecorder boxes;
        // No answers the question about the products, OK the saved message after it. The part is
        // renamed even so and only the product names stay, which is why MAROON can be picked
        // further down.
        boxes.answer(platform::vbNo).answer(platform::vbOK);
        screen->txtName->setText("MAROON");
        screen->cmdSave->click();
        EXPECT_EQ(boxes.boxes()[0].prompt,
                  "Products found for this category. Do you want to change name of the "
                  "products?");
        EXPECT_EQ(boxes.last().prompt, "Colour saved.");
        EXPECT_EQ(productName(10), "CAP-RED");
    }
    BoxRecorder boxes;
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    pick(*screen, "MAROON");
    screen->txtName->setText("Blue");
    screen->cmdSave->click();
    // The name is put together from the parts' current names: CAP from list 1 and Blue from list
    // 3, joined by a hyphen.
    EXPECT_EQ(productName(10), "CAP-Blue");  // part 2 left Null counts as none
}

TEST_F(PartLists, AFailedRebuildKeepsTheOldPartName) {
    addPart(1, 1, "CAP");
    addProduct(10, 0, "CAP", {}, 1, 1);
    // The trigger breaks only the rewriting of product names. The part has to be CAP again
    // afterwards, so its own update must be undone together with the failed one.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "create trigger PrdMstRefuse before update of PrdName on PrdMst begin "
                         "select raise(abort, 'disk is full'); end"));
    auto screen = showList(1);
    BoxRecorder boxes;
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    screen->txtName->setText("HAT");
    screen->cmdSave->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Saving) "));
    EXPECT_EQ(count(db::cnMst, "select count(*) from PrdMst1 where PrdName1 = 'CAP'"), 1);
}

TEST_F(PartLists, AUsedPartIsNotDeletedAndAFreeOneIsOnYes) {
    addPart(1, 1, "CAP");
    addPart(1, 2, "HAT");
    addProduct(10, 0, "CAP", {}, 1, 1);
    auto screen = showList(1);
    {
        BoxRecorder boxes;
        // Only an OK is queued: a part in use is refused outright, without the question whether to
        // delete it.
        boxes.answer(platform::vbOK);
        pick(*screen, "CAP");
        screen->cmdDelete->click();
        EXPECT_EQ(boxes.last().prompt, "Can't Delete. Products found for this category.");
        EXPECT_EQ(boxes.last().style & platform::vbCritical, platform::vbCritical);
    }
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    pick(*screen, "HAT");
    screen->cmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete \nHAT");
    EXPECT_EQ(count(db::cnMst, "select count(*) from PrdMst1"), 1);
    EXPECT_EQ(screen->txtName->text(), "CAP");
}

TEST_F(PartLists, CaptionScreenKeepsOneRowAndSavesOnce) {
    // A second row for the same company, which opening the screen has to remove. Row 1 is the one
    // kept, as its Cap2 is Size while row 2 has none.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into PrdCaption (PrdCapId, NewId, Cap1) values (2, ?, 'Other')",
                         {newId}));
    frmPrdCap screen;
    EXPECT_EQ(count(db::cnMst, "select count(*) from PrdCaption"), 1);
    EXPECT_EQ(screen.txtCap[1]->text(), "Size");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen.txtCap[0]->clear();
        screen.cmdSave->click();
        EXPECT_EQ(boxes.last().prompt, "Enter Caption Name.");
        EXPECT_TRUE(screen.cmdSave->isEnabled());
    }
    screen.txtCap[0]->setText("Make");
    screen.txtCap[4]->setText("Fit");
    screen.cmdSave->click();  // no product: nothing is asked
    // A successful save disables the button, whereas the refused one above leaves it enabled for
    // another try.
    EXPECT_FALSE(screen.cmdSave->isEnabled());
    EXPECT_EQ(count(db::cnMst,
                    "select count(*) from PrdCaption where Cap1 = 'Make' and Cap5 = "
                    "'Fit' and NewId = ?",
                    {newId}),
              1);
}

TEST_F(PartLists, CaptionScreenShowsTheStoredCaptionsWhenActivatedAgain) {
    QMdiArea area;
    auto* screen = new frmPrdCap;
    QMdiSubWindow* own = area.addSubWindow(screen);
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    area.show();
    own->show();
    other->show();
    area.setActiveSubWindow(own);
    screen->txtCap[0]->setText("typed, not saved");
    // The extra row shows that activation runs the same clean-up as opening: going to the other
    // window and back discards the typed text, reloads Brand and leaves one row.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into PrdCaption (PrdCapId, NewId, Cap1) values (2, ?, 'Other')",
                         {newId}));
    area.setActiveSubWindow(other);
    area.setActiveSubWindow(own);
    EXPECT_EQ(screen->txtCap[0]->text(), "Brand");
    EXPECT_EQ(count(db::cnMst, "select count(*) from PrdCaption"), 1);
}

TEST_F(PartLists, CaptionsOfACompanyWithProductsAreChangedOnlyOnYes) {
    addProduct(10, 0, "CAP");
    frmPrdCap screen;
    BoxRecorder boxes;
    boxes.answer(platform::vbNo);
    screen.txtCap[0]->setText("Make");
    screen.cmdSave->click();
    EXPECT_EQ(boxes.last().prompt,
              "Data Integrity Error. There are Products in the Product Master.\nDo you want to "
              "continue?");
    // Answering No still ends the attempt: the button goes off as after a save, but the stored
    // caption stays Brand.
    EXPECT_FALSE(screen.cmdSave->isEnabled());
    EXPECT_EQ(count(db::cnMst, "select count(*) from PrdCaption where Cap1 = 'Brand'"), 1);
}

}  // namespace
