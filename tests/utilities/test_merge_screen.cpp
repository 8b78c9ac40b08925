/*
 * Drives the merge screen through its real buttons and boxes and checks what it shows, what it
 * refuses and what reaches the destination. The company picker is replaced by a function that
 * answers from the fixture's fields, and message boxes go to a recorder. A merge needs a folder
 * first, then a picked company, then the ticked kinds, and OK at the end. The refusals are tested
 * at each of these stages.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLockFile>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "merge_fixture.h"
#include "platform/files.h"
#include "utilities/ui/frmMerge.h"
#include "utilities/ui/register_screens.h"

using testing_support::BoxRecorder;
using testing_support::MergeFixture;
using utilities::ui::frmMerge;

namespace {

class MergeScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        utilities::ui::RegisterScreens();
        const core::ScreenEntry* entry = core::FindScreen(QStringLiteral("frmMerge"));
        ASSERT_TRUE(entry);
        // The cast gives null if the registered factory builds another kind of form, and the
        // assertion below then stops the test.
        form.reset(qobject_cast<frmMerge*>(entry->factory({})));
        ASSERT_TRUE(form);
        // Stands in for the picker dialog. It passes the ids on through the shared context, as the
        // screen reads them from there, and a company id of 0 plays a cancelled pick.
        form->pickCompany = [this](const QString& folder) {
            pickedFolder = folder;
            core::ctx().intNewId2 = pickNewId;
            core::ctx().intOldId2 = pickOldId;
            return pickNewId > 0;
        };
        form->show();
    }
    // The form goes first, while the fields its picker function writes to still exist.
    void TearDown() override { form.reset(); }
    // The ids must be set before the click, because the picker is called while the click is being
    // handled.
    void chooseSource() {
        form->SelectFolder(f.sourceFolder());
        pickNewId = f.srcNewId;
        pickOldId = f.srcOldId;
        form->CmdSelComp->click();
    }

    MergeFixture f;
    BoxRecorder boxes;
    std::unique_ptr<frmMerge> form;
    QString pickedFolder;
    qint16 pickNewId = 0, pickOldId = 0;
};

TEST_F(MergeScreen, OpensWithFourKindsUntickedAddAndTheYearsDates) {
    QStringList shown;
    // The frame also holds hidden boxes. They are left out of the list of captions but must be
    // unticked as well, since a hidden tick would go unnoticed by the user.
    for (QCheckBox* box : form->Frame1->findChildren<QCheckBox*>()) {
        if (!box->isHidden()) shown << box->text();
        EXPECT_FALSE(box->isChecked());
    }
    EXPECT_EQ(shown, QStringList({"Masters", "Sales", "Purchase", "Opening Stock"}));
    EXPECT_TRUE(form->OptAdd->isChecked());
    EXPECT_EQ(form->DTPFrDt->date(), QDate(2024, 4, 1));
    EXPECT_EQ(form->DTPToDt->date(), QDate(2025, 3, 31));
    EXPECT_TRUE(form->PrgBar1->isHidden());
    EXPECT_EQ(form->windowTitle(), "Merge");
}

TEST_F(MergeScreen, AFolderWithoutASystemFileIsRefusedBeforeThePicker) {
    QDir(f.sourceFolder()).mkdir("empty");
    form->SelectFolder(f.sourceFolder() + "/empty");
    // The answer is prepared before the click, since the box comes up while the click is handled.
    boxes.answer(platform::vbOK);
    form->CmdSelComp->click();
    EXPECT_EQ(boxes.last().prompt, "Database files not found in the Selected path.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_TRUE(pickedFolder.isEmpty());
}

TEST_F(MergeScreen, OkWithoutASourceIsRefused) {
    boxes.answer(platform::vbOK);
    form->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "No Company to import data.");
    EXPECT_EQ(boxes.last().title, "validation Message");
    // No log file means that the refusal came before the merge began to write.
    EXPECT_FALSE(QFile::exists(f.folder.file("KMerge.log")));
}

TEST_F(MergeScreen, TheChosenSourceShowsAndACancelledPickerKeepsIt) {
    chooseSource();
    EXPECT_EQ(pickedFolder, f.sourceFolder());
    EXPECT_EQ(form->lblCompName->text(), "SHREE TRADERS  \n (From 01-Apr-2024  To 31-Mar-2025)");
    // The cancelled pick still writes 0 to the context ids, but the screen must keep the source it
    // took before.
    pickNewId = 0;
    form->CmdSelComp->click();
    EXPECT_EQ(form->Source().newId, f.srcNewId);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(MergeScreen, AChosenCompanyWithoutItsMastersFileIsRefused) {
    // The system file stays in place, so the folder passes the first check and the refusal comes
    // after the pick. The source then remains 0.
    QFile::remove(f.sourceMasters());
    form->SelectFolder(f.sourceFolder());
    pickNewId = f.srcNewId;
    pickOldId = f.srcOldId;
    boxes.answer(platform::vbOK);
    form->CmdSelComp->click();
    EXPECT_EQ(boxes.last().prompt, "Database files not found in the Selected path.");
    EXPECT_EQ(form->Source().newId, 0);
}

TEST_F(MergeScreen, MastersAndOpeningStockMergeAndTheScreenCloses) {
    chooseSource();
    form->ChMaster->click();
    form->ChOpStk->click();
    form->cmdOk->click();
    // The form is closed by now but still owned by the fixture, so its widgets can be read.
    EXPECT_EQ(form->Picture1->text(), "Merging Completed.");
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->PrgBar1->isHidden());
    EXPECT_EQ(f.mst("Select count(*) from PrdMst").toInt(), 2);
    EXPECT_EQ(f.yr("Select PrdExt4 from OpStk").toString(), "0001");
    QFile log(f.folder.file("KMerge.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLocal8Bit(log.readAll())
                    .contains("Merged From (Source) : SHREE TRADERS  \n (From 01-Apr-2024"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(MergeScreen, FillSrcCompaniesListsTheFoldersOtherCompanies) {
    testing_support::CompanyFixture::exec(f.sourceFolder() + "/VXSYSDB.MDB",
                                          "Insert into NewMst (NewId, NewName) values (2, 'SHREE "
                                          "EXPORTS')");
    chooseSource();
    // The company id travels as item data beside the name, so a choice can be traced back to its
    // company.
    form->FillSrcCompanies();
    ASSERT_EQ(form->CboCompName->count(), 1) << "SHREE TRADERS has the open company's id";
    EXPECT_EQ(form->CboCompName->currentText(), "SHREE EXPORTS");
    EXPECT_EQ(form->CboCompName->itemData(0).toInt(), 2);
}

TEST_F(MergeScreen, TransactionsTickMastersAndEveryKind) {
    form->ChTrans->click();
    EXPECT_TRUE(form->ChMaster->isChecked());
    EXPECT_TRUE(form->ChCr->isChecked());
    EXPECT_TRUE(form->ChOpBal->isChecked());
    // Unticking clears the kinds again but leaves Masters ticked.
    form->ChTrans->click();
    EXPECT_TRUE(form->ChMaster->isChecked());
    EXPECT_FALSE(form->ChSale->isChecked());
}

TEST_F(MergeScreen, AnotherProgramHoldingTheFolderIsRefusedAndNothingChanges) {
    chooseSource();
    form->ChMaster->click();
    ASSERT_TRUE(platform::files::HoldProgramLock());
    // A second lock file in the destination folder plays the other computer's program. With a wait
    // of 0 the attempt returns at once.
    QLockFile other(f.folder.file("other.running.lock"));
    ASSERT_TRUE(other.tryLock(0));
    boxes.answer(platform::vbOK);
    form->cmdOk->click();
    platform::files::ReleaseProgramLock();
    EXPECT_EQ(boxes.last().prompt,
              "Someone else on network is working on same data. Close the program on every "
              "other computer and try again.");
    // Merged accounts get ids above 31, so a count of 0 shows that the refused merge stored none.
    EXPECT_EQ(f.mst("Select count(*) from ActMst where ActId > 31").toInt(), 0);
    EXPECT_FALSE(QFile::exists(f.folder.file("KMerge.log")));
    EXPECT_TRUE(form->isVisible());
}

}  // namespace
