// The product master screen of the main window, driven through its named
// controls: its modes, the save of a new and a changed product, the usage
// check and the delete.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

#include "catalogue_fixture.h"
#include "core/context.h"
#include "masters/products/frmFullPrdMst.h"
#include "masters/products/search/frmSrchPrdAll.h"
#include "platform/files.h"
#include "support/box_recorder.h"

namespace {

namespace db = platform::db;
using products::frmFullPrdMst;
using products::search::frmSrchPrdAll;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using Mode = frmFullPrdMst::Mode;

// Each test starts from one product, 100, in sub group 10 of GARMENTS, with the screen built over
// those rows. Tests change the databases directly, act through the controls and read the tables
// back.
class ProductMasterScreen : public products_testing::CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // With no caption rows the first part label reads "Part1", which the mode test expects.
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdCaption"));
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdFld"));
        addMain(1, "GARMENTS", "01");
        addSub(10, 1, "SHIRTS", "0101");
        // Has no sub group on purpose, so that choosing it brings up the message about missing sub
        // groups.
        addMain(2, "EMPTY", "02");
        addProduct(100, 10, "OLD SHIRT", "0101001", 1, 4);
        // Part 4 is the one product 100 refers to, so its first part box shows "OLD". A part added
        // later gets number 5.
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrdMst1 (PrdId1, NewID, PrdName1) values (4, ?, 'OLD')",
                             {newId}));
        // The second unit and its factor 12 are values the screen does not show, there to prove
        // that an edit keeps them. PrdNoCtrl '1' is what ticks ChEnbCtrl.
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Update PrdMst set Unit2Id = 1, UnitConv = 12, PrdNoCtrl = '1' "
                             "where PrdId = 100"));
        // Built last, so the groups and the product exist before the screen reads anything.
        screen = std::make_unique<frmFullPrdMst>();
    }
    // The static search responder is cleared and the screen destroyed before the base fixture
    // takes down what the screen works on.
    void TearDown() override {
        frmSrchPrdAll::setResponder({});
        screen.reset();
        CatalogueTest::TearDown();
    }
    // The enabled state of the screen's buttons and group lists, in a fixed
    // order: New, Edit, Delete, Save, Search, Print, Cancel, Close, the main
    // group and the sub group lists.
    std::vector<bool> enabled() const {
        const frmFullPrdMst& s = *screen;
        return {s.CmdNew->isEnabled(),    s.CmdEdit->isEnabled(),   s.CmdDelete->isEnabled(),
                s.CmdSave->isEnabled(),   s.CmdSearch->isEnabled(), s.CmdPrint->isEnabled(),
                s.CmdCancel->isEnabled(), s.CmdClose->isEnabled(),  s.cboMGroup->isEnabled(),
                s.CboGroup->isEnabled()};
    }
    // ValidateMainGroup() is called by hand after the index is set, so any message about the group
    // has been raised when this returns. An unknown name makes findText() give -1, which clears
    // the choice.
    void chooseMainGroup(const QString& name) {
        screen->cboMGroup->setCurrentIndex(screen->cboMGroup->findText(name));
        screen->ValidateMainGroup();
    }
    // Stands in for a user picking a product: the id must be in the shared context before accept()
    // ends the dialog, since the screen goes by it afterwards. The id is captured by value because
    // the responder stays installed after this helper returns.
    void searchAndShow(qint32 prdId) {
        frmSrchPrdAll::setResponder([prdId](frmSrchPrdAll& d) {
            core::ctx().lngSrchPrdId = prdId;
            d.accept();
        });
        screen->CmdSearch->click();
    }
    // Parts count from 1 and the boxes from 0, so part 3 is cmbPrd[2]. The check is called
    // explicitly after the text is set.
    void typePart(int n, const QString& text) {
        screen->cmbPrd[n - 1]->setEditText(text);
        screen->ValidatePart(n);
    }

    // Held by pointer so that a test can replace the screen after changing a company option.
    std::unique_ptr<frmFullPrdMst> screen;
};

TEST_F(ProductMasterScreen, EachModeEnablesItsButtons) {
    EXPECT_EQ(screen->windowTitle(), "Add/Edit Product Add Master");
    EXPECT_EQ(screen->mode(), Mode::Idle);
    // Idle: New is on, Edit, Delete and Save are off, and both group lists can be chosen from.
    EXPECT_EQ(enabled(), (std::vector<bool>{1, 0, 0, 0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(screen->lbl[0]->text(), "Part1");
    searchAndShow(100);
    EXPECT_EQ(screen->mode(), Mode::Viewing);
    // A product on show turns on Edit and Delete but locks both group lists.
    EXPECT_EQ(enabled(), (std::vector<bool>{1, 1, 1, 0, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(screen->TxtName->text(), "OLD SHIRT");
    EXPECT_EQ(screen->txtCode->text(), "0101001");
    EXPECT_EQ(screen->cmbPrd[0]->currentText(), "OLD");
    EXPECT_EQ(screen->cboMGroup->currentText(), "GARMENTS");
    EXPECT_EQ(screen->CboGroup->currentText(), "SHIRTS");
    EXPECT_EQ(screen->CboType->currentText(), "Finished");
    EXPECT_TRUE(screen->ChEnbCtrl->isChecked());
    EXPECT_FALSE(screen->TxtName->isEnabled());
    screen->CmdEdit->click();
    EXPECT_EQ(screen->mode(), Mode::Editing);
    // Editing leaves Save, Cancel and Close. Search and Print are off, so the product cannot be
    // swapped under unsaved changes.
    EXPECT_EQ(enabled(), (std::vector<bool>{0, 0, 0, 1, 0, 0, 1, 1, 0, 0}));
    EXPECT_TRUE(screen->TxtName->isEnabled());
    screen->CmdCancel->click();
    // Cancel goes to Idle with empty fields, not back to viewing the product.
    EXPECT_EQ(screen->mode(), Mode::Idle);
    EXPECT_EQ(screen->TxtName->text(), "");
    // A cancelled search leaves the screen as it was.
    frmSrchPrdAll::setResponder([](frmSrchPrdAll& d) { d.cmdCancel->click(); });
    screen->CmdSearch->click();
    EXPECT_EQ(screen->mode(), Mode::Idle);
}

// Walks through both refusals first, no group chosen and a main group without sub groups, and then
// saves a product twice numbered: id 101 follows 100, and code 0101002 follows 0101001.
TEST_F(ProductMasterScreen, ASaveLeavesTheScreenReadyForTheNextProductWithTheNextCode) {
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->CmdNew->click();
    EXPECT_EQ(boxes.last().prompt, "Select Main Group And sub Group to add products.");
    boxes.answer(platform::vbOK);
    chooseMainGroup("EMPTY");
    EXPECT_EQ(boxes.last().prompt, "There are no SubGroups under this group.");
    chooseMainGroup("GARMENTS");
    screen->CmdNew->click();
    EXPECT_EQ(screen->mode(), Mode::New);
    // Unlike Editing, New keeps Search and Print enabled.
    EXPECT_EQ(enabled(), (std::vector<bool>{0, 0, 0, 1, 1, 1, 1, 1, 0, 0}));
    // The code is the sub group's 0101 followed by a three-digit number, one above the existing
    // 001.
    EXPECT_EQ(screen->txtCode->text(), "0101002");
    // The Yes has to be queued before "linen" is typed, as no part of that name exists yet. The
    // saved row then carries PrdId1 = 5, the number after part 4, so the part was added on the
    // way.
    boxes.answer(platform::vbYes);
    typePart(1, "linen");
    // An empty part is allowed and adds nothing to the name, which stays "linen".
    typePart(3, "");
    EXPECT_EQ(screen->TxtName->text(), "linen");
    screen->CmdSave->click();
    EXPECT_EQ(count(db::cnMst,
                    "Select count(*) from PrdMst where PrdId = 101 and PrdName = 'linen' and "
                    "PrdCode = '0101002' and PrdGrpId = 10 and PrdUnit1Id = 1 and Prdtype = '3' "
                    "and PrdId1 = 5 and PrdId2 = 0"),
              1);
    // The screen stays in New with an empty name and the code moved on to 0101003, so products can
    // be entered one after another.
    EXPECT_EQ(screen->mode(), Mode::New);
    EXPECT_EQ(screen->txtCode->text(), "0101003");
    EXPECT_EQ(screen->TxtName->text(), "");
}

TEST_F(ProductMasterScreen, AChangedProductKeepsWhatTheScreenDoesNotShow) {
    searchAndShow(100);
    screen->CmdEdit->click();
    screen->TxtName->setText("OLD SHIRT XL");
    screen->CmdSave->click();
    // Unit2Id and UnitConv have no place on the screen, so a save that rebuilt the whole row from
    // its controls would lose them.
    EXPECT_EQ(count(db::cnMst,
                    "Select count(*) from PrdMst where PrdId = 100 and PrdName = 'OLD SHIRT XL' "
                    "and Unit2Id = 1 and UnitConv = 12 and PrdCode = '0101001'"),
              1);
    // A save after an edit also ends in New, not in Viewing. The sub group is kept, and the code
    // offered is 0101002 because 0101001 is still the highest.
    EXPECT_EQ(screen->mode(), Mode::New);
    EXPECT_EQ(screen->CboGroup->currentText(), "SHIRTS");
    EXPECT_EQ(screen->txtCode->text(), "0101002");
}

TEST_F(ProductMasterScreen, NumberControlCannotBeClearedWhileTheYearHasProductEntries) {
    // The entry and its detail row go into the year database, while the product itself is in the
    // master database.
    ASSERT_TRUE(db::execScript(db::cnYear,
                               "Insert into PrdEnt (PrdEntId, PrdId) values (1, 100);"
                               "Insert into PrdEntDet (PrdEntDetId, PrdEntId) values (1, 1)"));
    searchAndShow(100);
    screen->CmdEdit->click();
    screen->ChEnbCtrl->setChecked(false);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt,
              "Transactions found for product. Can not remove Product Control.");
    // The refusal leaves the edit open, and the stored flag is still '1'.
    EXPECT_EQ(screen->mode(), Mode::Editing);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst where PrdNoCtrl = '1'"), 1);
}

TEST_F(ProductMasterScreen, AFailedSaveRollsBackAndSaysSo) {
    // The trigger below fires per deleted row, so the product needs a stored value. Without one
    // the delete would touch nothing and the save would succeed.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into PrdDetFld (PrdDetFldId, PrdId, PrdFldId, PrdFldVal) "
                         "values (1, 100, 1, 'RED')"));
    // The values are rewritten after the product row: their failure must
    // undo the changed name too.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Create trigger refuse before delete on PrdDetFld "
                         "begin select raise(abort, 'refused'); end"));
    searchAndShow(100);
    screen->CmdEdit->click();
    screen->TxtName->setText("RENAMED");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Saving): ")) << boxes.last().prompt.toStdString();
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst where PrdName = 'OLD SHIRT'"), 1);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdDetFld where PrdId = 100"), 1);
    // The failed save keeps the screen in Editing, so the typed name is not thrown away.
    EXPECT_EQ(screen->mode(), Mode::Editing);
}

// A product holding texts its number fields' rules test by their leading
// number (a size, a range) is shown, edited and saved with them unchanged.
TEST_F(ProductMasterScreen, AProductHoldingASizeInANumberFieldSavesItUnchanged) {
    // None of the three values is a plain number: they start with 1, 5 and 12 and go on with other
    // text. A save that converted them would cut them short.
    const struct {
        int id;
        const char* name;
        const char* rule;
        const char* value;
    } fields[] = {{1, "Size", "2", "1/2"}, {2, "Width", "3", "5/8"}, {3, "Range", "4", "12-34"}};
    for (const auto& f : fields) {
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrdFld (PrdFldId, NewId, PrdFldName, PrdFldValId) "
                             "values (?, ?, ?, ?)",
                             {f.id, newId, f.name, f.rule}));
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrdDetFld (PrdDetFldId, PrdId, PrdFldId, PrdFldVal) "
                             "values (?, 100, ?, ?)",
                             {f.id, f.id, f.value}));
    }
    searchAndShow(100);
    screen->CmdEdit->click();
    screen->TxtName->setText("OLD SHIRT XL");
    // No answer is queued, because saving these values should raise no message.
    BoxRecorder noBoxes;
    screen->CmdSave->click();
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst where PrdName = 'OLD SHIRT XL'"), 1);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdDetFld where PrdId = 100"), 3);
    // Joins field id and value, as in '1:1/2', so a value saved under the wrong field fails too.
    // With the total of 3 above, this rules out lost, doubled and changed rows.
    EXPECT_EQ(count(db::cnMst,
                    "Select count(*) from PrdDetFld where PrdId = 100 and PrdFldId || ':' || "
                    "PrdFldVal in ('1:1/2', '2:5/8', '3:12-34')"),
              3);
}

// Every script puts product 100 into one kind of year record, and each time the delete must be
// refused with the same critical message.
TEST_F(ProductMasterScreen, AProductInUseInAnyYearIsNotDeleted) {
    // SF2 and Book2 name the product in a detail row, so their scripts add the header row as well.
    // The OpStk row has quantity 0 and still counts as use.
    const QStringList rows = {
        "Insert into SPDet (SPDetId, SPId, PrdId, Qty) values (1, 1, 100, 1)",
        "Insert into SF1 (SF1Id, NewId, OldId) values (1, %1, %2);"
        "Insert into SF2 (SF2Id, SF1Id, PrdId) values (1, 1, 100)",
        "Insert into OpStk (OpStkId, NewId, OldId, PrdId, Qty) values (1, %1, %2, 100, 0)",
        "Insert into PrdEnt (PrdEntId, PrdId) values (1, 100)",
        "Insert into Book1 (Book1Id, NewId, OldId) values (1, %1, %2);"
        "Insert into Book2 (Book1Id, PrdId) values (1, 100)",
        "Insert into PhysStk (PhysStkId, NewId, OldId, PrdId) values (1, %1, %2, 100)",
    };
    // One search serves all rounds: a refused delete leaves the product on show and Delete
    // enabled.
    searchAndShow(100);
    for (const QString& row : rows) {
        SCOPED_TRACE(row.toStdString());
        QString script = row;
        // replace() leaves scripts without these markers as they are.
        script.replace("%1", QString::number(newId)).replace("%2", QString::number(oldId));
        ASSERT_TRUE(db::execScript(db::cnYear, script));
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen->CmdDelete->click();
        EXPECT_EQ(boxes.last().prompt,
                  "There are some transactions for this product, therefore it can not be deleted.");
        EXPECT_EQ(boxes.last().title, "Message");
        EXPECT_EQ(boxes.last().style, platform::vbCritical);
        // Clears all the tables after each round, so that the next refusal can come from the next
        // script alone.
        for (const char* table :
             {"SPDet", "SF1", "SF2", "OpStk", "PrdEnt", "Book1", "Book2", "PhysStk"})
            ASSERT_TRUE(db::exec(db::cnYear, QStringLiteral("Delete from ") + table));
    }
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst where PrdId = 100"), 1);
}

TEST_F(ProductMasterScreen, AMissingYearFileStopsTheDelete) {
    // The new year gets the number oldId + 1, and its file is removed below while the company
    // still lists the year.
    companies.addYear(newId, QDate(2025, 4, 1), QDate(2026, 3, 31));
    const QString dbName = QFileInfo(CompanyFixture::yearFile(newId, oldId + 1)).fileName();
    // Built from the bare file name, which is also what the message shows.
    ASSERT_TRUE(QFile::remove(platform::files::inProgramFolder(dbName)));
    searchAndShow(100);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // Only an OK is queued: the missing file has to end the delete before the confirmation
    // question.
    screen->CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "File " + dbName + " not found");
    EXPECT_EQ(boxes.last().title, "validation Message");
}

TEST_F(ProductMasterScreen, AFreeProductIsDeletedWithItsOwnRowsAfterTheQuestion) {
    // Both rate rows carry the number 100, and they differ in DefType. A delete that went by PrdId
    // alone would take the second one as well.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, RateDate, "
                         "DefType) values (1, ?, 100, '1', '2024-05-01', '1'), (2, ?, 100, '1', "
                         "'2024-05-01', '2')",
                         {newId, newId}));
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into PrdDetFld (PrdDetFldId, PrdId, PrdFldId, PrdFldVal) "
                         "values (1, 100, 1, 'RED')"));
    searchAndShow(100);
    BoxRecorder boxes;
    boxes.answer(platform::vbNo);
    screen->CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete this product?");
    EXPECT_EQ(boxes.last().title, "Confirmation Message");
    // The second button is No, so pressing Enter on the question does not delete.
    EXPECT_EQ(boxes.last().style,
              platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst where PrdId = 100"), 1);
    // After the No the product is still on show, so Delete can be clicked again. Yes answers the
    // question and OK the closing message.
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    screen->CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Product Deleted");
    EXPECT_EQ(boxes.last().title, "Deletion Message");
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst where PrdId = 100"), 0);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdDetFld where PrdId = 100"), 0);
    // The sub group's rate row of the same number stays.
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrtyWRate where DefType = '2'"), 1);
    // One row of type '2' and one row in all together mean that the product's own rate is gone.
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrtyWRate"), 1);
    EXPECT_EQ(screen->mode(), Mode::Idle);
}

// The twelfth character of the option string, index 11, set to '2' turns code generation off. The
// code box then starts empty and can be typed in.
TEST_F(ProductMasterScreen, NoCodeIsGeneratedWhenTheCompanyAsksForNone) {
    QString options(50, '0');
    options[11] = '2';
    ASSERT_TRUE(
        db::exec(db::cnSys, "Update NewMst set NewRes1 = ? where NewId = ?", {options, newId}));
    // The first screen was built before the option changed, so a new one is made to take it up.
    screen = std::make_unique<frmFullPrdMst>();
    chooseMainGroup("GARMENTS");
    screen->CmdNew->click();
    EXPECT_EQ(screen->txtCode->text(), "");
    EXPECT_FALSE(screen->txtCode->isReadOnly());
}

}  // namespace
