/*
 * Runs the company information screen, and the module functions under it, against real database
 * files built for each test. The fixture adds one company with one year, opens that year and
 * creates the main window, through which the screen is then opened by name. Tests type into the
 * screen's fields and click its button, then compare the NewMst row, the shared context and the
 * status bar with what was typed.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/connections.h"
#include "core/context.h"
#include "login/MDIOrvane24.h"
#include "login/SubMainOrvane24.h"
#include "login/company_editing.h"
#include "login/frmCompEditRtl.h"
#include "login/register_screens.h"
#include "platform/msgbox.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

namespace {

using login::frmCompEditRtl;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;

class CompanyEditing : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        const qint16 oldId = companies.addYear(newId, QDate(2010, 4, 1), QDate(2011, 3, 31));
        // NewCoType starts filled so that its emptying by a save can be seen, while NewRes1 and
        // NewRes2 hold marks that must come through a save unchanged.
        CompanyFixture::exec(CompanyFixture::systemFile(),
                             "Update NewMst set NewCity = 'Pune', NewCoType = 'X', "
                             "NewRes1 = '0123', NewRes2 = 'keep' where NewId = ?",
                             {newId});
        login::InitGlobals();
        login::RegisterScreens();
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        BoxRecorder noBoxes;
        window = new login::MDIOrvane24;
    }
    // Runs before the fixture's members are destroyed, so the window and the open lists are gone
    // before the companies and the folder.
    void TearDown() override {
        delete window;
        core::lists().closeAll();
    }
    // The column name is pasted into the statement because SQL cannot bind an identifier; the id
    // is bound.
    QVariant column(const char* name) const {
        return CompanyFixture::scalar(CompanyFixture::systemFile(),
                                      QString("Select %1 from NewMst where NewId = ?").arg(name),
                                      {newId});
    }

    ProgramFolder folder;
    CompanyFixture companies;
    login::MDIOrvane24* window = nullptr;
    qint16 newId = 0;
};

TEST_F(CompanyEditing, ShowsTheRowAndSavesItWithTheNameCutTo50) {
    auto* screen = static_cast<frmCompEditRtl*>(window->OpenScreen("frmCompEditRtl"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->windowTitle(), "Company Information");
    EXPECT_EQ(screen->TxtName->text(), "Alpha Traders");
    EXPECT_EQ(screen->TxtCity->text(), "Pune");
    EXPECT_EQ(screen->txtAddr2->text(), "");  // a Null column shows empty
    // Two letters make the cut checkable: the first 50 of the 60 characters are 30 N and 20 M, so
    // trimming the wrong end would fail.
    const QString sixty = QString(30, 'N') + QString(30, 'M');
    // QLineEdit cuts setText to its maximum length, so without the higher limit the save would
    // never receive all 60 characters.
    screen->TxtName->setMaxLength(100);  // however the text got there, at most 50 are kept
    screen->TxtName->setText(sixty);
    screen->txtmstno->setText("LST-9");
    BoxRecorder noBoxes;
    screen->CmdSave->click();

    EXPECT_EQ(column("NewName").toString(), sixty.left(50));
    EXPECT_EQ(column("SSTNo").toString(), "LST-9");
    EXPECT_EQ(column("NewCoType").toString(), "");  // emptied as every save does
    EXPECT_EQ(column("NewRes1").toString(), "0123");
    EXPECT_EQ(column("NewRes2").toString(), "keep");
    // The new name is the working company's at once.
    EXPECT_EQ(core::ctx().strCompName, sixty.left(50));
    EXPECT_EQ(window->StatusPanel1()->text(), sixty.left(50));
}

TEST_F(CompanyEditing, WithoutASelectedCompanyItSaysSoAndCloses) {
    core::ctx().intNewId = 0;
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    QWidget* screen = window->OpenScreen("frmCompEditRtl");
    EXPECT_EQ(boxes.last().prompt, "Please select the company then proceed.");
    QCoreApplication::processEvents();
    // processEvents alone does not carry out deferred deletes outside a running event loop, so
    // they are sent explicitly before the screen is looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->findChildScreen("frmCompEditRtl"), nullptr);
    Q_UNUSED(screen);
}

TEST_F(CompanyEditing, ModuleRefusesACompanyWithoutARowAndWritesNothing) {
    // The fixture has added a single company, and id 9 has no row. An SQL update matching no row
    // is not an error, so the refusal has to be checked separately from the count.
    const platform::db::Result saved = login::SaveCompanyTexts(9, {{"NewName", "Ghost"}});
    EXPECT_FALSE(saved);
    EXPECT_FALSE(login::ReadCompanyTexts(9).has_value());
    EXPECT_EQ(CompanyFixture::scalar(CompanyFixture::systemFile(),
                                     "Select count(*) from NewMst where NewName = 'Ghost'")
                  .toInt(),
              0);
}

}  // namespace
