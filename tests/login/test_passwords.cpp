/*
 * Drives the two password-change screens and the edit/delete prompt through their own widgets,
 * then proves the outcome by logging in, asking the password checks or reading the stored columns.
 * The fixture creates one company, its user Ravi and one settings row holding the su password.
 * Each test sets intUserId in the shared context before it builds a screen, because that id
 * decides whose password the screen works on: 0 is nobody, -1 is su, and raviId is the ordinary
 * user.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "login/edit_delete_password.h"
#include "login/frmChangePwd.h"
#include "login/frmChnPwdEdt.h"
#include "login/frmEdtDelPass.h"
#include "login/rights.h"
#include "login/su_password.h"
#include "login/user_login.h"
#include "login/user_master.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/password_hash.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
namespace db = platform::db;

namespace {

const QString kOldWrong = "Passwords are case sensitive.\r\nOld password is incorrect.";

class Passwords : public ::testing::Test {
  protected:
    // The company and its year come first, since the connections opened next point at that
    // company's files. A failed ASSERT here makes gtest skip the test body, so no test runs with
    // raviId still 0.
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        companies.addYear(newId, QDate(2010, 4, 1), QDate(2011, 3, 31));
        ASSERT_TRUE(db::open(db::cnSys, CompanyFixture::systemFile()));
        ASSERT_TRUE(db::open(db::cnSec, CompanyFixture::companyFile("S", newId)));
        core::ctx().intNewId = newId;
        // Clearing the table first leaves the inserted row as the single one, so the su test knows
        // that "root" is the password in force.
        CompanyFixture::exec(CompanyFixture::systemFile(), "Delete from VXCompSettings");
        CompanyFixture::exec(CompanyFixture::systemFile(),
                             "Insert into VXCompSettings (usPass, HideMenu) values (?, '0')",
                             {login::SuPasswordHash("root")});
        login::UserEntry ravi;
        ravi.userName = "Ravi";
        ravi.password = "old pw";
        ASSERT_TRUE(login::SaveUser(ravi, newId, &raviId));
    }
    // The user id lives in the context and not in the fixture, so it would otherwise outlast the
    // test that set it.
    void TearDown() override { core::ctx().intUserId = 0; }

    // Types the three passwords and presses Save, answering every box.
    template <class Screen>
    void change(Screen& screen, const QString& old, const QString& fresh, const QString& confirm,
                BoxRecorder& boxes) {
        // The answer has to be in place before the click: click() runs the connected handler
        // before it returns, so the box comes up inside that call.
        boxes.answer(platform::vbOK);
        screen.txtOldPass->setText(old);
        screen.txtNewPass->setText(fresh);
        screen.txtConPass->setText(confirm);
        screen.cmdSave->click();
    }
    // Asks the same check a login uses, so a changed password counts only if the user could really
    // get in with it.
    bool userLogsIn(const QString& password) const {
        return login::CheckCompanyUser(newId, "Ravi", password).outcome == login::UserCheck::Found;
    }

    ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    qint16 raviId = 0;
};

TEST_F(Passwords, NothingChangesWithoutALoggedInUser) {
    core::ctx().intUserId = 0;
    BoxRecorder boxes;
    // This answer is for the box raised while the screen is being constructed; change() supplies
    // another for the save.
    boxes.answer(platform::vbOK);
    login::frmChnPwdEdt screen;  // its load says so, and the screen closes
    EXPECT_EQ(boxes.last().prompt, "No user has been log on currently.");
    change(screen, "", "new", "new", boxes);  // a save all the same changes nothing
    EXPECT_EQ(boxes.last().prompt, "No user has been log on currently.");
    EXPECT_EQ(boxes.last().title, "Informative message");
    // Starts as false so that the later expectation proves the check itself reported the match.
    // Had the save gone through, the password would be "new" and the empty one would no longer
    // match.
    bool matches = false;
    ASSERT_TRUE(login::CheckEditDeletePassword(newId, "", &matches));
    EXPECT_TRUE(matches);  // still the empty password
}

TEST_F(Passwords, AUserChangesHisPasswordOnlyWithTheOldOne) {
    core::ctx().intUserId = raviId;
    login::frmChangePwd screen;
    EXPECT_EQ(screen.txtUsrName->text(), "Ravi");
    EXPECT_EQ(screen.txtOldPass->echoMode(), QLineEdit::Password);
    // Each row is wrong in one point, and by case alone: first the old password, then the
    // confirmation.
    const struct {
        const char *old, *fresh, *confirm, *message;
    } refused[] = {
        {"OLD PW", "new", "new", "Passwords are case sensitive.\r\nOld password is incorrect."},
        {"old pw", "new", "neW", "New Password and Confirm New Password are not same."},
    };
    // One screen serves all the attempts, so a refusal must leave it usable. The old password is
    // tried after each refusal to show that nothing was written.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.message);
        BoxRecorder boxes;
        change(screen, c.old, c.fresh, c.confirm, boxes);
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_EQ(boxes.last().title, "Change Password");
        EXPECT_EQ(boxes.last().style, platform::vbCritical);
        EXPECT_TRUE(userLogsIn("old pw"));
    }
    BoxRecorder boxes;
    // Blanks around the old password are forgiven on this screen: " old pw " matches "old pw",
    // whose inner blank still counts. The edit/delete screen refuses such an entry.
    change(screen, " old pw ", "New Pw", "New Pw", boxes);
    EXPECT_EQ(boxes.last().prompt, "Your password has been changed.");
    EXPECT_FALSE(userLogsIn("old pw"));
    EXPECT_TRUE(userLogsIn("New Pw"));
}

TEST_F(Passwords, SuChangesTheInstallationsPassword) {
    core::ctx().intUserId = -1;
    login::frmChangePwd screen;
    EXPECT_EQ(screen.txtUsrName->text(), "su");
    {
        BoxRecorder boxes;
        change(screen, "Root", "toor", "toor", boxes);
        EXPECT_EQ(boxes.last().prompt, kOldWrong);
        // The same refusal carries vbOKOnly for su but vbCritical for an ordinary user.
        EXPECT_EQ(boxes.last().style, platform::vbOKOnly);
        EXPECT_TRUE(login::IsSuPassword("root"));
    }
    BoxRecorder boxes;
    change(screen, "root", "toor", "toor", boxes);
    EXPECT_EQ(boxes.last().prompt, "Your password has been changed.");
    EXPECT_TRUE(login::IsSuPassword("toor"));
    EXPECT_FALSE(login::IsSuPassword("root"));
}

TEST_F(Passwords, TheEditDeletePasswordIsCutToFifteenAndHashedBesideTheOptions) {
    const QString file = CompanyFixture::systemFile();
    // The seed is 15 characters of text followed by "0110". The change must blank the first 15 and
    // leave the last four as they were, which is read back below.
    CompanyFixture::exec(file, "Update NewMst set NewRes2 = ? where NewId = ?",
                         {QString("plain old text ") + "0110", newId});
    core::ctx().intUserId = raviId;
    login::frmChnPwdEdt screen;
    EXPECT_EQ(screen.windowTitle(), "Change Edit/Del Password");
    {
        // A company without a password takes nothing typed as the old one.
        BoxRecorder boxes;
        change(screen, "", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST", boxes);
        EXPECT_EQ(boxes.last().prompt, "Edit/Delete Passward has been changed successfully.");
    }
    EXPECT_EQ(CompanyFixture::scalar(file, "select NewRes2 from NewMst where NewId = ?", {newId})
                  .toString(),
              QString(15, ' ') + "0110");
    // The 20 letters typed are cut to the first 15, A to O. The column is checked through
    // VerifyPassword because it holds a hash, which cannot be compared with the text directly.
    const QString stored =
        CompanyFixture::scalar(file, "select EdtDelPass from NewMst where NewId = ?", {newId})
            .toString();
    EXPECT_TRUE(platform::VerifyPassword("ABCDEFGHIJKLMNO", stored));
    {
        // The old one is taken exactly as typed.
        BoxRecorder boxes;
        change(screen, " ABCDEFGHIJKLMNO", "x", "x", boxes);
        EXPECT_EQ(boxes.last().prompt, kOldWrong);
    }
    // The cut applies when the password is set, not when it is asked for: the full 20 letters that
    // were typed on the change screen are refused at the prompt, and the first 15 are accepted.
    const struct {
        const char* typed;
        bool accepted;
    } prompts[] = {{"ABCDEFGHIJKLMNO", true}, {"ABCDEFGHIJKLMNOPQRST", false}, {"", false}};
    for (const auto& p : prompts) {
        SCOPED_TRACE(p.typed);
        // The responder refers to the loop variable, so it is removed again before the pass ends.
        login::frmEdtDelPass::setResponder([&](login::frmEdtDelPass& prompt) {
            prompt.txtPassword->setText(p.typed);
            prompt.cmdOK->click();
        });
        BoxRecorder boxes;
        if (!p.accepted) boxes.answer(platform::vbOK);
        EXPECT_EQ(login::ChkEdtDelPass(0), p.accepted);
        login::frmEdtDelPass::setResponder({});
    }
}

}  // namespace
