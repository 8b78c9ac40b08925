/*
 * Exercises the dialog that asks for a product group, both directly and through PickProductGroup
 * and product creation. Each test starts from a company with two known groups and one dialog
 * instance. Where the dialog is shown by other code, a responder set beforehand plays the user: it
 * chooses a group and then presses OK or closes. The instance, the responder and the installed
 * picker are shared beyond a single test, so they are reset after each one.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/connections.h"
#include "core/context.h"
#include "core/product_creation.h"
#include "core/query_helpers.h"
#include "core/ui/frmQASelPrdGrp.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"
#include "support/typing.h"

using core::frmQASelPrdGrp;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
namespace db = platform::db;

namespace {

// A company whose only groups are TEA and COFFEE, its year selected.
class GroupPicker : public ::testing::Test {
  protected:
    // The company and its year must exist before the working year can be opened. Groups already in
    // the master table are deleted first, so that tests can compare the whole list exactly.
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders", QString(50, '0'));
        const qint16 oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdGrpMst"));
        addGroup(kTea, "TEA");
        addGroup(kCoffee, "COFFEE");
        dialog = frmQASelPrdGrp::Instance();
    }
    // The responders capture the fixture, so they must be gone before it is destroyed. The
    // instance is deleted because it keeps its list and choice, which would otherwise reach the
    // next test. The picker is cleared since one test installs the dialog for product creation.
    void TearDown() override {
        frmQASelPrdGrp::setResponder({});
        frmQASelPrdGrp::DeleteInstance();
        core::SetProductGroupPicker({});
        core::lists().closeAll();
    }

    // A failed ASSERT here leaves only this helper; the calling test carries on with the failure
    // recorded.
    void addGroup(qint32 id, const QString& name) {
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, PrdGrpName) "
                             "values (?, ?, 1, ?)",
                             {id, newId, name}));
    }
    QStringList listed() const {
        QStringList names;
        for (int i = 0; i < dialog->CboGroup->count(); ++i) names << dialog->CboGroup->itemText(i);
        return names;
    }
    // An unknown name makes findText return -1, which leaves nothing selected.
    void choose(const QString& name) {
        dialog->CboGroup->setCurrentIndex(dialog->CboGroup->findText(name));
    }

    // TEA has the lower id and is inserted first, so a list that begins with COFFEE can only come
    // from sorting by name.
    static constexpr qint32 kTea = 11;
    static constexpr qint32 kCoffee = 12;
    // Declared before companies, so it is built first and destroyed last.
    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    frmQASelPrdGrp* dialog = nullptr;
};

TEST_F(GroupPicker, ListsGroupsByNameWithTheFirstSelected) {
    dialog->Form_Load(newId);
    EXPECT_EQ(dialog->windowTitle(), "Form1");
    EXPECT_EQ(dialog->Label1->text(), "Select product sub group for newly added product.");
    EXPECT_EQ(dialog->cmdOK->text(), "&Ok");
    EXPECT_EQ(listed(), QStringList({"COFFEE", "TEA"}));
    EXPECT_EQ(dialog->CboGroup->itemData(1).toInt(), kTea);
    EXPECT_EQ(dialog->CboGroup->currentText(), "COFFEE");
    EXPECT_EQ(dialog->SelectedGroupId(), kCoffee);
}

// OK hides the dialog without ending the instance, so a second Form_Load finds the list already
// filled and leaves TEA chosen instead of going back to COFFEE.
TEST_F(GroupPicker, OkHidesAndTheNextUseKeepsListAndChoice) {
    dialog->Form_Load(newId);
    dialog->show();
    choose("TEA");
    dialog->cmdOK->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->SelectedGroupId(), kTea);

    // A group added meanwhile does not appear: the list is kept, not re-read.
    addGroup(13, "BISCUITS");
    EXPECT_EQ(frmQASelPrdGrp::Instance(), dialog);
    dialog->Form_Load(newId);
    EXPECT_EQ(listed(), QStringList({"COFFEE", "TEA"}));
    EXPECT_EQ(dialog->SelectedGroupId(), kTea);
}

TEST_F(GroupPicker, PickerReturnsTheChoiceAfterOkAndTheFirstGroupAfterClosing) {
    frmQASelPrdGrp::setResponder([this](frmQASelPrdGrp& shown) {
        EXPECT_EQ(&shown, dialog);
        choose("TEA");
        shown.cmdOK->click();
    });
    EXPECT_EQ(core::PickProductGroup(newId, db::cnMst), kTea);
    EXPECT_EQ(core::PickProductGroup(newId, db::cnMst), kTea);

    // Closed by its close box: read afresh, with the first group by name.
    addGroup(13, "BISCUITS");
    // TEA is chosen before closing to show that closing discards the choice: the result is 13,
    // BISCUITS, which now sorts first.
    frmQASelPrdGrp::setResponder([this](frmQASelPrdGrp& shown) {
        choose("TEA");
        shown.close();
    });
    EXPECT_EQ(core::PickProductGroup(newId, db::cnMst), 13);
    EXPECT_EQ(listed(), QStringList({"BISCUITS", "COFFEE", "TEA"}));
}

// With an empty list OK can still be pressed, and the id 0 stands for no group.
TEST_F(GroupPicker, CompanyWithoutGroupsGivesNoGroup) {
    ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdGrpMst"));
    frmQASelPrdGrp::setResponder([](frmQASelPrdGrp& shown) { shown.cmdOK->click(); });
    EXPECT_EQ(core::PickProductGroup(newId, db::cnMst), 0);
    EXPECT_EQ(dialog->CboGroup->count(), 0);
}

TEST_F(GroupPicker, ProductCreatedByNameGoesInTheGroupChosen) {
    // Must come before AddNewPrd, which reaches the dialog through the installed picker.
    core::InstallProductGroupDialog();
    frmQASelPrdGrp::setResponder([this](frmQASelPrdGrp& shown) {
        choose("TEA");
        shown.cmdOK->click();
    });
    const qint32 prdId = core::AddNewPrd("Green leaf", newId, 0, db::cnMst);
    ASSERT_GT(prdId, 0);
    // Reads the saved product row back, so the choice is checked in the database and not just in
    // the dialog.
    EXPECT_EQ(core::NumVal(core::GetScalar(db::cnMst, "Select PrdGrpId from PrdMst where PrdId = ?",
                                           {prdId})),
              kTea);
}

// The list drops open as it gets the focus; one Enter takes the group lit
// in it and goes on to OK, the next presses OK.
TEST_F(GroupPicker, EnterTakesTheGroupAndTheNextEnterPressesOk) {
    // Stays false if the ASSERT inside the responder fails, since that only leaves the lambda; the
    // last check then fails as well.
    bool accepted = false;
    frmQASelPrdGrp::setResponder([&accepted](frmQASelPrdGrp& shown) {
        shown.show();
        QApplication::setActiveWindow(&shown);
        // Focus goes to OK first so that moving it to the combo box is a real change; a widget
        // that already has the focus gets no focus event, and the list would not drop open.
        shown.cmdOK->setFocus();
        shown.CboGroup->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(shown.CboGroup->view()->isVisible());
        QTest::keyClick(shown.CboGroup->view(), Qt::Key_Down);  // COFFEE, then TEA
        testing_support::PressKey(Qt::Key_Return);
        testing_support::PressKey(Qt::Key_Return);
        // Being hidden is not enough, as closing the dialog hides it too; the result code tells OK
        // apart.
        accepted = !shown.isVisible() && shown.result() == QDialog::Accepted;
    });
    EXPECT_EQ(core::PickProductGroup(newId, db::cnMst), kTea);
    EXPECT_TRUE(accepted);
}

}  // namespace
