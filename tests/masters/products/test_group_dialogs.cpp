/*
 * Tests the dialogs for main groups and sub groups, first opened directly and then from the
 * explorer screen. Opened directly, a dialog is filled in and its buttons clicked without being
 * run modally. From the explorer, a static responder set beforehand fills in the dialog that the
 * button opens. blnAddOk tells whether the dialog saved, and the checks go on to the group tables
 * and, for the explorer, to its tree and totals.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "catalogue_fixture.h"
#include "masters/products/FrmMGroupAddMaster.h"
#include "masters/products/FrmProductMaster.h"
#include "masters/products/frmAddPrdGrp.h"
#include "support/box_recorder.h"

namespace {

namespace db = platform::db;
using products::frmAddPrdGrp;
using products::FrmMGroupAddMaster;
using products::FrmProductMaster;
using testing_support::BoxRecorder;

class GroupDialogs : public products_testing::CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        addMain(1, "GARMENTS", "01");
        // Number 3 and code 03 leave a gap after GARMENTS, which shows that codes and ids are
        // chosen differently: the next code is "02", while the next id is 4.
        addMain(3, "TOYS", "03");
        addSub(10, 1, "SHIRTS", "0101");
    }
    // Responders are static, so one left behind would answer dialogs in a later test.
    void TearDown() override {
        FrmMGroupAddMaster::setResponder({});
        frmAddPrdGrp::setResponder({});
        CatalogueTest::TearDown();
    }
    // Gives an empty string when there is no such group, so a comparison with a name fails
    // cleanly.
    QString mainName(qint32 id) {
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnMst, "Select PrdGrpMnName from PrdGrpMn where PrdGrpMnId = ?",
                               {id}, &q));
        return q.next() ? q.value(0).toString() : QString();
    }
};

TEST_F(GroupDialogs, NewMainGroupIsProposedACodeAndSaved) {
    // True with id 0 opens the dialog for a new group. False with an id loads that group.
    FrmMGroupAddMaster dialog(true, 0);
    EXPECT_EQ(dialog.windowTitle(), "Add/Edit Main Group Master");
    EXPECT_EQ(dialog.txtCode->text(), "02");
    EXPECT_EQ(dialog.TxtName->text(), "");
    // Sends real key presses, because the apostrophe is refused as it is typed. setText() would
    // not go through the keys.
    QTest::keyClicks(dialog.TxtName, "Kid's Wear");
    EXPECT_EQ(dialog.TxtName->text(), "Kids Wear");  // the apostrophe is refused
    dialog.TxtRemark->setPlainText("line 1\nline 2");
    BoxRecorder noBoxes;
    dialog.CmdSave->click();
    EXPECT_TRUE(dialog.blnAddOk);
    EXPECT_EQ(mainName(4), "Kids Wear");
    // The \n becomes a real line break inside the SQL text, so this matches only if the remark
    // keeps its two lines.
    EXPECT_EQ(count(db::cnMst,
                    "Select count(*) from PrdGrpMn where PrdGrpMnCode = '02' and "
                    "PrdGrpMnRmk = 'line 1\nline 2'"),
              1);
}

TEST_F(GroupDialogs, EnteringTheRemarksSelectsThem) {
    FrmMGroupAddMaster dialog(true, 0);
    // Focus events need a shown, active window, and they are processed before the selection is
    // read.
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.TxtRemark->setPlainText("old remark");
    dialog.TxtRemark->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(dialog.TxtRemark->textCursor().selectedText(), "old remark");
}

TEST_F(GroupDialogs, MainGroupNameIsAtMost100Characters) {
    FrmMGroupAddMaster dialog(true, 0);
    // Of 120 typed characters the first 100 stay and the rest are dropped.
    QTest::keyClicks(dialog.TxtName, QString(120, 'A'));
    EXPECT_EQ(dialog.TxtName->text().size(), 100);
}

TEST_F(GroupDialogs, MainGroupFaultsAreRefusedWithTheFocusOnTheField) {
    struct Case {
        QString name, code, message;
        const char* field;
    };
    // Every case has a single fault: code 05 is free and BOOKS is a new name. " toys" and "03 "
    // clash with the stored TOYS and 03 because blanks, and case in the name, are ignored.
    const Case cases[] = {
        {"", "05", "Please enter Main Group name", "TxtName"},
        {"   ", "05", "Please enter Main Group name", "TxtName"},
        {" toys", "05", "This name already exists.", "TxtName"},
        {"BOOKS", "03 ", "This Code already exists.", "txtCode"},
    };
    for (const Case& c : cases) {
        FrmMGroupAddMaster dialog(true, 0);
        dialog.show();
        dialog.TxtName->setText(c.name);
        dialog.txtCode->setText(c.code);
        // Puts the focus elsewhere first, so that finding it on the faulty field proves the
        // refusal moved it.
        dialog.CmdSave->setFocus();
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        dialog.CmdSave->click();
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_EQ(boxes.last().title, "Validation message");
        EXPECT_EQ(boxes.last().style, platform::vbInformation);
        EXPECT_FALSE(dialog.blnAddOk);
        EXPECT_EQ(dialog.focusWidget()->objectName(), c.field);
    }
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdGrpMn"), 2);
}

// The code 03 is left as it was, so the duplicate check must not count the group's own row. The
// total of 2 shows that the row was changed, not added again.
TEST_F(GroupDialogs, EditingAMainGroupKeepsItsNameAllowedForItself) {
    FrmMGroupAddMaster dialog(false, 3, nullptr);
    EXPECT_EQ(dialog.TxtName->text(), "TOYS");
    EXPECT_EQ(dialog.txtCode->text(), "03");
    dialog.TxtName->setText("TOYS & GAMES");
    BoxRecorder noBoxes;
    dialog.CmdSave->click();
    EXPECT_EQ(mainName(3), "TOYS & GAMES");
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdGrpMn"), 2);
}

// The third argument preselects main group 1. The code starts with that group's 01 and goes on
// with 02, the number after SHIRTS.
TEST_F(GroupDialogs, NewSubGroupTakesTheMainGroupAndACode) {
    frmAddPrdGrp dialog(true, 0, 1);
    EXPECT_EQ(dialog.windowTitle(), "Add/Edit Product Group Master");
    EXPECT_EQ(dialog.CboGroup->currentText(), "GARMENTS");
    EXPECT_EQ(dialog.CboGroup->count(), 2);
    EXPECT_EQ(dialog.txtCode->text(), "0102");
    dialog.TxtName->setText("JEANS");
    BoxRecorder noBoxes;
    dialog.CmdSave->click();
    EXPECT_TRUE(dialog.blnAddOk);
    // count() returns the selected value, so the 1 is the id of GARMENTS, not a number of rows.
    EXPECT_EQ(count(db::cnMst,
                    "Select PrdGrpMnId from PrdGrpMst where PrdGrpCode = '0102' and "
                    "PrdGrpName = 'JEANS'"),
              1);
}

TEST_F(GroupDialogs, SubGroupFaultsStopTheSave) {
    // Belongs to a second company, to show further down that names are compared within one
    // company.
    addSub(20, 3, "Other's", "0901", companies.addCompany("Other Co"));
    struct Case {
        QString name, code;
        int group;
        QString message;
        const char* field;
    };
    // The group value -1 clears the main group list, and 0 leaves the preselected group alone. It
    // is not a list index.
    const Case cases[] = {
        {" ", "0102", 0, "Please enter Product Group name", "TxtName"},
        {"shirts ", "0102", 0, "This name already exists.", "TxtName"},
        {"JEANS", "0101", 0, "This code already exists.", "txtCode"},
        {"JEANS", "0102", -1, "Please select group.", "CboGroup"},
    };
    for (const Case& c : cases) {
        frmAddPrdGrp dialog(true, 0, 1);
        dialog.show();
        dialog.TxtName->setText(c.name);
        dialog.txtCode->setText(c.code);
        if (c.group < 0) dialog.CboGroup->setCurrentIndex(-1);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        dialog.CmdSave->click();
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_EQ(boxes.last().title, "Validation message");
        EXPECT_EQ(dialog.focusWidget()->objectName(), c.field);
    }
    // Counts this company's rows only, since the other company has one too. The 1 is SHIRTS, so no
    // case was saved.
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdGrpMst where NewId = ?", {newId}), 1);
    // Another company's name and an empty code are no clash.
    frmAddPrdGrp dialog(true, 0, 1);
    dialog.TxtName->setText("Other's");
    dialog.txtCode->setText("");
    BoxRecorder noBoxes;
    dialog.CmdSave->click();
    EXPECT_TRUE(dialog.blnAddOk);
}

// With 0 as the main group the list takes GARMENTS from the stored row. After the move to TOYS the
// code stays 0101, although it no longer starts with that group's 03. The expected 3 is the id of
// TOYS.
TEST_F(GroupDialogs, EditingASubGroupUnderAnotherMainGroupKeepsItsCode) {
    frmAddPrdGrp dialog(false, 10, 0);
    EXPECT_EQ(dialog.TxtName->text(), "SHIRTS");
    EXPECT_EQ(dialog.CboGroup->currentText(), "GARMENTS");
    dialog.CboGroup->setCurrentIndex(dialog.CboGroup->findText("TOYS"));
    BoxRecorder noBoxes;
    dialog.CmdSave->click();
    EXPECT_EQ(count(db::cnMst,
                    "Select PrdGrpMnId from PrdGrpMst where PrdGrpId = 10 and "
                    "PrdGrpCode = '0101'"),
              3);
}

// The name is valid, so it is Cancel and not a refusal that keeps the count at 2.
TEST_F(GroupDialogs, CancelSavesNothing) {
    FrmMGroupAddMaster dialog(true, 0);
    dialog.TxtName->setText("BOOKS");
    dialog.CmdCancel->click();
    EXPECT_FALSE(dialog.blnAddOk);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdGrpMn"), 2);
}

TEST_F(GroupDialogs, FailedSaveSaysSoAndKeepsTheDialog) {
    // The trigger refuses updates, not inserts, yet saving a new group is expected to fail, so
    // that save includes an update of this table. The count of 1 at the end means that no
    // half-saved group may stay behind.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Create trigger refuse before update on PrdGrpMst "
                         "begin select raise(abort, 'refused'); end"));
    frmAddPrdGrp dialog(true, 0, 1);
    dialog.TxtName->setText("JEANS");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    dialog.CmdSave->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Saving) "));
    EXPECT_FALSE(dialog.blnAddOk);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdGrpMst"), 1);
}

// ---- From the explorer --------------------------------------------------------------

TEST_F(GroupDialogs, ExplorerAddsTheFirstMainGroupAndShowsTheRoot) {
    // Without any group the explorer starts with its tree disabled, and the first code offered is
    // "01".
    ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdGrpMst"));
    ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdGrpMn"));
    FrmProductMaster screen;
    EXPECT_FALSE(screen.TView1->isEnabled());
    FrmMGroupAddMaster::setResponder([](FrmMGroupAddMaster& dialog) {
        EXPECT_EQ(dialog.txtCode->text(), "01");
        dialog.TxtName->setText("GENERAL");
        dialog.CmdSave->click();
    });
    screen.CmdMAdd->click();
    EXPECT_TRUE(screen.blnAddOk);
    EXPECT_TRUE(screen.TView1->isEnabled());
    // The single top item is the root "Group". The new main group is counted in the label, not as
    // a second top item.
    ASSERT_EQ(screen.TView1->topLevelItemCount(), 1);
    EXPECT_EQ(screen.TView1->topLevelItem(0)->text(0), "Group");
    EXPECT_TRUE(screen.TView1->topLevelItem(0)->isExpanded());
    EXPECT_EQ(screen.lblMnGr->text(), "Total Main Groups = 1");
}

TEST_F(GroupDialogs, ExplorerAddsASubGroupUnderTheSelectedProductsMainGroup) {
    addProduct(100, 10, "SHIRT");
    FrmProductMaster screen;
    // Node keys are a letter and an id, with the quotes as part of the text. The dialog has to
    // find GARMENTS from the product by way of its sub group 10.
    screen.NodeClick(screen.NodeOf("'P100'"));
    frmAddPrdGrp::setResponder([](frmAddPrdGrp& dialog) {
        EXPECT_EQ(dialog.CboGroup->currentText(), "GARMENTS");
        dialog.TxtName->setText("JEANS");
        dialog.CmdSave->click();
    });
    screen.CmdAdd->click();
    EXPECT_EQ(screen.lblSubGr->text(), "Total Sub Groups = 2");
    // The new sub group gets id 11, one above SHIRTS, and has a node in the tree at once.
    EXPECT_NE(screen.NodeOf("'S11'"), nullptr);
}

TEST_F(GroupDialogs, ExplorerEditsTheSelectedGroupsAndCancelChangesNothing) {
    FrmProductMaster screen;
    screen.NodeClick(screen.NodeOf("'S10'"));
    frmAddPrdGrp::setResponder([](frmAddPrdGrp& dialog) {
        EXPECT_EQ(dialog.TxtName->text(), "SHIRTS");
        dialog.TxtName->setText("FORMAL SHIRTS");
        dialog.CmdSave->click();
    });
    screen.CmdEdit->click();
    EXPECT_EQ(screen.intId, 10);
    // The node is looked up again by its key after the save, so the test does not depend on the
    // old tree item still existing.
    EXPECT_EQ(screen.NodeOf("'S10'")->text(0), "FORMAL SHIRTS");
    EXPECT_EQ(screen.TView1->currentItem(), screen.NodeOf("'S10'"));

    screen.NodeClick(screen.NodeOf("'G3'"));
    FrmMGroupAddMaster::setResponder([](FrmMGroupAddMaster& dialog) {
        EXPECT_EQ(dialog.TxtName->text(), "TOYS");
        dialog.CmdCancel->click();
    });
    screen.CmdMEdit->click();
    // The flag must reflect this cancelled dialog, even though the edit just before it was saved.
    EXPECT_FALSE(screen.blnAddOk);
    EXPECT_EQ(mainName(3), "TOYS");
}

TEST_F(GroupDialogs, ExplorerRefusesASubGroupWithoutAMainGroupSelected) {
    FrmProductMaster screen;
    screen.NodeClick(screen.NodeOf("G"));
    // click() does nothing on a disabled button, so it is enabled by hand to reach the check
    // behind it. With the root selected there is no main group to add to, and the message must
    // come instead of the dialog.
    screen.CmdAdd->setEnabled(true);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen.CmdAdd->click();
    EXPECT_EQ(boxes.last().prompt, "Select Main Group to add Sub Group.");
    EXPECT_EQ(boxes.last().title, "validation message");
}

}  // namespace
