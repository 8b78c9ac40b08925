/*
 * Drives the second company picker on a system database in another folder, beside a working
 * company that must stay selected. A test sets the path, shows the dialog, which fills its tree,
 * then picks a node and presses a button. The chosen ids arrive in the second pair of context
 * fields, intNewId2 and intOldId2, and the first pair is checked to be unchanged.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "core/context.h"
#include "login/frmSelCompFur.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

namespace {

using login::frmSelCompFur;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;

// The working folder holds company 1; another folder's system database holds
// two companies of its own.
class SecondPicker : public ::testing::Test {
  protected:
    void SetUp() override {
        companies.addCompany("Working Co");
        ASSERT_TRUE(
            platform::files::createDatabaseFromScript(other.filePath("VXSYSDB.MDB"), "system.sql"));
        const QString system = other.filePath("VXSYSDB.MDB");
        // Rows go in out of order: Zeta has the lower id but Beta must be listed first, and year
        // 12 is inserted before year 9 though it begins later. A tree in insertion order would
        // fail the first test.
        CompanyFixture::exec(system, "Insert into NewMst (NewId, NewName) values (4, 'Zeta Mart')");
        CompanyFixture::exec(system,
                             "Insert into NewMst (NewId, NewName) values (7, 'Beta Stores')");
        CompanyFixture::exec(system,
                             "Insert into OldMst (OldId, NewId, OldFrDt, OldToDt) values "
                             "(12, 7, '2011-04-01', '2012-03-31'), (9, 7, '2010-04-01', "
                             "'2011-03-31')");
        core::ctx().intNewId = 1;
        core::ctx().intOldId = 1;
    }
    frmSelCompFur* open(const QString& path) {
        picker = std::make_unique<frmSelCompFur>();
        // The path has to be set before show, because showing the picker is what reads the
        // database.
        picker->strSelPath = path;
        picker->show();
        return picker.get();
    }
    // Keys are a letter and an id: N7 is company 7, O12 is year 12. Returns null when no node has
    // the key.
    QTreeWidgetItem* node(const QString& key) {
        QTreeWidgetItemIterator it(picker->TvwNewOld);
        for (; *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
        return nullptr;
    }

    ProgramFolder folder;
    CompanyFixture companies;
    QTemporaryDir other;
    std::unique_ptr<frmSelCompFur> picker;
};

TEST_F(SecondPicker, ListsAnotherFoldersCompaniesAndReturnsTheChosenYear) {
    open(other.path());
    ASSERT_EQ(picker->TvwNewOld->topLevelItemCount(), 2);
    EXPECT_EQ(picker->TvwNewOld->topLevelItem(0)->text(0), "Beta Stores");
    ASSERT_EQ(picker->TvwNewOld->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(picker->TvwNewOld->topLevelItem(0)->child(0)->text(0),
              "From   01/Apr/2010  To  31/Mar/2011");

    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // A company node alone is refused: the box asks for a year and the ids stay 0.
    picker->TvwNewOld->setCurrentItem(node("N7"));
    picker->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please select year.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(core::ctx().intNewId2, 0);

    // Picking year 12 also yields its company, 7, the NewId of its row in OldMst.
    picker->TvwNewOld->setCurrentItem(node("O12"));
    picker->cmdOk->click();
    EXPECT_EQ(picker->result(), QDialog::Accepted);
    EXPECT_EQ(core::ctx().intNewId2, 7);
    EXPECT_EQ(core::ctx().intOldId2, 12);
    EXPECT_EQ(core::ctx().intNewId, 1);  // the working context is not touched
    EXPECT_EQ(core::ctx().intOldId, 1);

    picker->hide();
    picker->show();  // activated again: the same nodes, not twice
    EXPECT_EQ(picker->TvwNewOld->topLevelItemCount(), 2);
}

TEST_F(SecondPicker, CancelLeavesTheIdsAsTheCallerGaveThem) {
    open(other.path());
    // A year is current, so a write on selection instead of on OK would show here.
    picker->TvwNewOld->setCurrentItem(node("O9"));
    picker->cmdCancel->click();
    EXPECT_EQ(picker->result(), QDialog::Rejected);
    EXPECT_EQ(core::ctx().intNewId2, 0);
    EXPECT_EQ(core::ctx().intOldId2, 0);
}

TEST_F(SecondPicker, AFolderWithoutASystemDatabaseSaysSoAndShowsNothing) {
    QTemporaryDir empty;
    // Set up before open, as the box comes up while the picker is being shown.
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    open(empty.path());
    EXPECT_TRUE(boxes.last().prompt.contains("holds no system database"));
    EXPECT_EQ(picker->TvwNewOld->topLevelItemCount(), 0);
}

}  // namespace
