/*
 * Runs core::AddNewParty against the screen registry with a small widget in place of the real
 * account master. The first test needs "frmActMst" to be unregistered and expects a refusal. The
 * second registers a factory under that name, lets AddNewParty open the widget, and then reads
 * what the widget recorded when its button was clicked. That record shows the order of the work:
 * name, lock and group have to be in place before "&New" is pressed.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/connections.h"
#include "core/context.h"
#include "core/ui/add_new_party.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

using testing_support::CompanyFixture;
namespace db = platform::db;

namespace {

// A stand-in for the account master: its "&New" records what the name box
// held when it was pressed and unlocks the box again, as the master does.
class FakeAccountMaster : public QWidget {
  public:
    // The type is local to this file, so the code under test sees a plain QWidget and can reach
    // the children only through Qt, for instance by these object names.
    FakeAccountMaster() {
        auto* layout = new QVBoxLayout(this);
        txtActName = new QLineEdit(this);
        txtActName->setObjectName("txtActName");
        cmbGrp = new QComboBox(this);
        cmbGrp->setObjectName("cmbGrp");
        // The combo box starts on its first entry, so finding "Sundry Debtors" at the click proves
        // that a group was chosen.
        cmbGrp->addItems({"Capital Account", "Sundry Debtors", "Sundry Creditors"});
        cmdNew = new QPushButton("&New", this);
        cmdNew->setObjectName("cmdNew");
        for (QWidget* w : {static_cast<QWidget*>(txtActName), static_cast<QWidget*>(cmbGrp),
                           static_cast<QWidget*>(cmdNew)})
            layout->addWidget(w);
        // The state is copied before the box is unlocked; in the other order lockedAtNew would
        // always be false.
        connect(cmdNew, &QPushButton::clicked, this, [this] {
            ++newClicks;
            nameAtNew = txtActName->text();
            lockedAtNew = txtActName->isReadOnly();
            groupAtNew = cmbGrp->currentText();
            txtActName->setReadOnly(false);
        });
    }
    QLineEdit* txtActName;
    QComboBox* cmbGrp;
    QPushButton* cmdNew;
    int newClicks = 0;
    QString nameAtNew, groupAtNew;
    bool lockedAtNew = false;
};

class AddNewParty : public ::testing::Test {
  protected:
    void SetUp() override {
        const qint16 newId = companies.addCompany("Alpha Traders");
        CompanyFixture::setWorkingPaths(
            newId, companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31)));
        ASSERT_TRUE(db::open(db::cnMst, core::ctx().strMstDb));
    }
    // Deleting is harmless when no screen was opened, since the QPointer is then null.
    void TearDown() override { delete master.data(); }

    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    // Static because the registered factory outlives the test object and therefore captures
    // nothing.
    static inline QPointer<FakeAccountMaster> master;
};

// Declared first: the registry cannot forget a screen once registered.
TEST_F(AddNewParty, WithoutTheAccountMasterNothingOpens) {
    ASSERT_FALSE(core::IsScreenRegistered("frmActMst"));
    EXPECT_FALSE(core::AddNewParty("Ramesh Traders", 4));
}

TEST_F(AddNewParty, OpensTheMasterReadyForTheNewParty) {
    core::RegisterScreen("frmActMst", [](const core::ScreenRequest&) {
        master = new FakeAccountMaster;
        return master.data();
    });
    ASSERT_TRUE(core::AddNewParty("Ramesh o'Traders", 4));
    ASSERT_TRUE(master);
    EXPECT_EQ(master->objectName(), "frmActMst");
    EXPECT_EQ(master->newClicks, 1);
    EXPECT_EQ(master->nameAtNew, "RAMESH O'TRADERS");
    EXPECT_TRUE(master->lockedAtNew);
    EXPECT_EQ(master->groupAtNew, "Sundry Debtors");
    EXPECT_TRUE(master->isVisible());
    EXPECT_FALSE(master->isModal());
}

}  // namespace
