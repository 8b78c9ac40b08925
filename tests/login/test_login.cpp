/*
 * Drives the login from the typed name and password to its effects: message boxes, the working
 * context, the enabled menus and the stored hashes. The Login fixture opens one company with one
 * year, and attempt() fills in the window and clicks OK, which runs the whole login before it
 * returns. Box answers are therefore queued in a BoxRecorder beforehand. The built-in "su" is
 * checked against the hash in VXCompSettings of the system file, other users against UserMst of
 * the company. A refused login leaves its window open, so a test deletes it before trying again.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "app/wiring.h"
#include "core/connections.h"
#include "core/context.h"
#include "login/MDIOrvane24.h"
#include "login/SubMainOrvane24.h"
#include "login/frmLoginRtl.h"
#include "login/rights.h"
#include "login/su_password.h"
#include "login/user_login.h"
#include "platform/db.h"
#include "platform/failure_log.h"
#include "platform/files.h"
#include "platform/password_hash.h"
#include "platform/settings.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"
#include "support/rights_window.h"

using login::frmLoginRtl;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
namespace db = platform::db;

namespace {

// The same text answers an unknown name and a wrong password, so it does not tell which of the two
// was wrong.
const QString kWrong = "User name or Password is not correct..!";
const QString kNoUsers = "Not even a single user been defined yet now.!";

// Hashes of the first form (20,000 iterations), made once by another
// PBKDF2-HMAC-SHA256 implementation.
const QString kOldSuHash =  // "Old Sesame"
    "v1$bGVnYWN5LXNhbHQtc3UhIQ==$I2JtMTuKOjYlvNnXd8lkjAVamIsA13t+YRQ6SitwK5Y=";
const QString kOldUserHash =  // "pw 1"
    "v1$bGVnYWN5LXNhbHQtdXNyIQ==$LRni1lKfJENOu4gEc73NEsyWFW5TqWNVJJQ1QxZ+/Cc=";

// A hash of the password at a count below the one of new hashes.
QString hashAtLowerCount(const QString& password) {
    // The setter returns the count that was in force, so setting 1 is the way to read it. With
    // 1000 in force, the hash is made at 500 and 1000 is put back; without that last step later
    // hashes would be made at the lower count too.
    const int current = platform::SetPasswordIterationsForTests(1);
    const int lower = current / 2;
    platform::SetPasswordIterationsForTests(lower);
    const QString stored = platform::HashPassword(password);
    platform::SetPasswordIterationsForTests(current);
    return stored;
}

// Takes the field between the first and second dollar sign: "v2$500$..." gives 500. In a v1 hash
// that field is the salt, for which toInt gives 0, so an old hash never compares equal to a new
// one here.
int iterationsOf(const QString& stored) {
    return stored.section('$', 1, 1).toInt();
}

// The owner, group and other bits of a file's mode (the "user" bits repeat
// the owner's).
QFile::Permissions modeOf(const QString& path) {
    return QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

// The main window as the login sees it.
using MainWindow = testing_support::RightsWindow;

// Company 1 with its first year selected: every connection and the shared
// lists open, as after the company and year selection.
class Login : public ::testing::Test {
  protected:
    // The ids come from the files made first, and the year is opened with them. A failed ASSERT in
    // SetUp keeps the test body from running on closed connections.
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        oldId = companies.addYear(newId, QDate(2010, 4, 1), QDate(2011, 3, 31));
        login::InitGlobals();
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        window.show();
    }
    // Deleting is harmless when the window is already gone, as the QPointer is null then. The
    // shared lists outlive a single test, so they are closed here, while the fixture's files still
    // exist.
    void TearDown() override {
        delete screen;
        core::lists().closeAll();
    }

    void addUser(qint16 userId, const QString& name, const QString& password) {
        addUserWithHash(userId, name, platform::HashPassword(password));
    }
    // Stores the hash as given, which lets a test plant an older form that HashPassword no longer
    // makes.
    void addUserWithHash(qint16 userId, const QString& name, const QString& stored) {
        CompanyFixture::exec(CompanyFixture::companyFile("S", newId),
                             "Insert into UserMst (UserId, UserCode, NewID, UserName, UserSName, "
                             "UserWinName, UserPass) values (?, '', ?, ?, '', '', ?)",
                             {userId, newId, name, stored});
    }
    QString userPass(qint16 userId) const {
        return CompanyFixture::scalar(CompanyFixture::companyFile("S", newId),
                                      "Select UserPass from UserMst where UserId = ?", {userId})
            .toString();
    }
    // The old row goes first, because settingsColumn reads without a condition and counts on a
    // single row.
    void setSuHash(const QString& stored) {
        CompanyFixture::exec(CompanyFixture::systemFile(), "Delete from VXCompSettings");
        CompanyFixture::exec(CompanyFixture::systemFile(),
                             "Insert into VXCompSettings (usPass, HideMenu) values (?, '0')",
                             {stored});
    }
    void addRight(qint16 userId, const QString& menuName, bool rights) {
        const QString file = CompanyFixture::companyFile("S", newId);
        // The next id is the highest plus one; in an empty table Max gives null, which coalesce
        // turns into 0, so the first id is 1.
        const int id = CompanyFixture::scalar(
                           file, "Select coalesce(Max(UserRightsId), 0) + 1 from UserRights")
                           .toInt();
        // A granted right is stored as -1 and a refused one as 0.
        CompanyFixture::exec(file,
                             "Insert into UserRights (UserRightsId, NewID, UserId, SecCd, MdlName, "
                             "MenuName, Rights) values (?, ?, ?, 'RETAIL', 'RETAIL', ?, ?)",
                             {id, newId, userId, menuName, rights ? -1 : 0});
    }
    // Opens the login window, types and presses OK.
    void attempt(const QString& user, const QString& password) {
        // The window lives on the heap and is only watched by the QPointer, which turns null if
        // the window deletes itself on closing. Calling this again without deleting an open window
        // would lose track of that one, though its parent would still own it.
        screen = new frmLoginRtl(&window);
        screen->show();
        screen->txtUserName->setText(user);
        screen->txtPassword->setText(password);
        screen->cmdOK->click();
    }
    // The column name is put into the text because a placeholder can bind values but not names.
    // Pass literal column names here.
    QVariant settingsColumn(const char* column) const {
        return CompanyFixture::scalar(CompanyFixture::systemFile(),
                                      QString("Select %1 from VXCompSettings").arg(column));
    }

    // Members are destroyed in reverse order, so the main window goes before the databases and the
    // folder they lie in.
    ProgramFolder folder;
    CompanyFixture companies;
    MainWindow window;
    QPointer<frmLoginRtl> screen;
    qint16 newId = 0, oldId = 0;
};

TEST_F(Login, OpensWithSuAndAMaskedPassword) {
    frmLoginRtl login(&window);
    EXPECT_EQ(login.windowTitle(), "Login Brevant - Retail");
    EXPECT_EQ(login.txtUserName->text(), "su");
    EXPECT_TRUE(login.txtPassword->text().isEmpty());
    EXPECT_EQ(login.txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(login.pic->isHidden());
    // The same text stands as SecCd and MdlName in the rows that addRight writes.
    EXPECT_EQ(login.familyCode(), "RETAIL");
}

TEST_F(Login, FirstAttemptMakesTheSettingsRowWithTheConfiguredSuPasswordHashed) {
    // This must be set before the attempt, since the first attempt makes the settings row from it.
    platform::settings::setValue("Login/InitialSuPassword", "Open Sesame");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    attempt("  su ", "  Open Sesame ");  // blanks around both are ignored for "su"

    // The blanks are ignored for the check but not for the greeting: "Welcome " is followed by the
    // name as typed, with two blanks before it and one behind. The status panel shows it the same
    // way.
    EXPECT_EQ(boxes.last().prompt, "Welcome   su ");
    EXPECT_EQ(boxes.last().title, "Login success.");
    EXPECT_EQ(boxes.last().style, platform::vbInformation);
    const QString stored = settingsColumn("usPass").toString();
    EXPECT_FALSE(stored.contains("Open Sesame"));
    EXPECT_TRUE(platform::VerifyPassword("Open Sesame", stored));
    EXPECT_EQ(settingsColumn("HideMenu").toString(), "0");
    const core::WorkingContext& c = core::ctx();
    // The built-in user has the id -1 and no row in UserMst.
    EXPECT_EQ(c.intUserId, -1);
    EXPECT_TRUE(c.blnLoggedIn);
    // No rights row was added, yet everything is enabled: "su" does not depend on UserRights.
    for (QAction* action : {window.product, window.account, window.logIn})
        EXPECT_TRUE(action->isEnabled() && action->isVisible()) << action->text().toStdString();
    EXPECT_TRUE(window.toolbar->isEnabled());
    EXPECT_FALSE(window.toolbar->isHidden());
    EXPECT_EQ(window.panel3->text(), "User:   su ");
    EXPECT_TRUE(!screen || screen->isHidden());  // closed after the login
}

TEST_F(Login, SuStartsWithAnEmptyPasswordUntilItIsChanged) {
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    attempt("su", "");
    EXPECT_EQ(boxes.last().title, "Login success.");
    EXPECT_EQ(core::ctx().intUserId, -1);
    // The attempt itself made the row, and exactly one of them.
    EXPECT_EQ(
        CompanyFixture::scalar(CompanyFixture::systemFile(), "Select count(*) from VXCompSettings")
            .toInt(),
        1);
}

TEST_F(Login, AWrongPasswordLeavesNobodyLoggedInAndNothingEnabled) {
    // With a hash already stored, this is no first attempt that would make the row itself.
    CompanyFixture::exec(CompanyFixture::systemFile(),
                         "Insert into VXCompSettings (usPass, HideMenu) values (?, '0')",
                         {login::SuPasswordHash("right")});
    // An earlier "su" login left everything enabled.
    login::GrantAllRights(&window);
    window.toolbar->setEnabled(true);
    core::ctx().intUserId = -1;
    core::ctx().blnLoggedIn = true;

    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    attempt("su", "wrong");

    EXPECT_EQ(boxes.last().prompt, kWrong);
    EXPECT_EQ(boxes.last().title, "Login message");
    EXPECT_EQ(boxes.last().style, platform::vbExclamation);
    // The id 0 means nobody. The earlier -1 must not survive a refused attempt, or the former user
    // would stay logged in.
    EXPECT_EQ(core::ctx().intUserId, 0);
    EXPECT_FALSE(core::ctx().blnLoggedIn);
    EXPECT_FALSE(window.product->isEnabled());
    EXPECT_FALSE(window.account->isEnabled());
    EXPECT_FALSE(window.toolbar->isEnabled());
    // Log In stays enabled while the rest is greyed, as it is the way to another try.
    EXPECT_TRUE(window.logIn->isEnabled());
    EXPECT_EQ(window.panel3->text(), "User: Not log in");
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->isHidden());  // open for another try
    delete screen;
}

TEST_F(Login, OrdinaryUserLogsInWithRightsAndWithoutTheToolbar) {
    // A second user with another password shows that the row is picked by name.
    addUser(3, "meena", "other");
    addUser(4, "ravi", "pw 1");
    // Product gets a right and Account gets no row at all, so the checks below also show that a
    // missing row means no right.
    addRight(4, "mnuProduct1", true);
    addRight(4, "Toolbar1", true);
    // A null prefix of the year is blanked at login.
    CompanyFixture::exec(CompanyFixture::yearFile(newId, oldId),
                         "Insert into SP (SPId, DocPref) values (1, NULL)");
    // SetUp has opened the lists. They are closed here so that the check at the end shows the
    // login opening them itself.
    core::lists().closeAll();

    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    attempt("ravi", "pw 1");

    EXPECT_EQ(boxes.last().prompt, "Welcome ravi");
    EXPECT_EQ(core::ctx().intUserId, 4);
    EXPECT_TRUE(core::ctx().blnLoggedIn);
    EXPECT_TRUE(window.product->isEnabled());
    EXPECT_FALSE(window.account->isEnabled());
    EXPECT_FALSE(window.toolbar->isHidden());
    // The toolbar is visible but stays disabled for an ordinary user, even with the Toolbar1 right
    // granted above.
    EXPECT_FALSE(window.toolbar->isEnabled());
    EXPECT_EQ(window.panel3->text(), "User: ravi");
    EXPECT_EQ(CompanyFixture::scalar(CompanyFixture::yearFile(newId, oldId),
                                     "Select DocPref from SP where SPId = 1"),
              QVariant(QString("")));
    EXPECT_TRUE(core::lists().rsPrd.isOpen());
}

TEST_F(Login, OrdinaryUsersAreMatchedExactly) {
    addUser(4, "ravi", "pw 1");
    // Each case departs from the stored "ravi" and "pw 1" in one point: a blank before the name, a
    // blank after the password, the case of the name, the case of the password. Blanks count here,
    // unlike for "su".
    const struct {
        const char* user;
        const char* password;
    } cases[] = {{" ravi", "pw 1"}, {"ravi", "pw 1 "}, {"Ravi", "pw 1"}, {"ravi", "PW 1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.user) + "/" + c.password);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        attempt(c.user, c.password);
        EXPECT_EQ(boxes.last().prompt, kWrong);
        EXPECT_EQ(core::ctx().intUserId, 0);
        delete screen;
    }
}

// The built-in name is matched in lower case, so "SU" is looked up in UserMst and logs in under
// the id of its row, 7.
TEST_F(Login, SuInCapitalsIsAnOrdinaryUser) {
    addUser(7, "SU", "caps");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    attempt("SU", "caps");
    EXPECT_EQ(boxes.last().title, "Login success.");
    EXPECT_EQ(core::ctx().intUserId, 7);
}

TEST_F(Login, WithoutUsersBothMessagesAreShown) {
    BoxRecorder boxes;
    // Two answers are queued because one click brings two boxes: first that there are no users,
    // then the usual refusal.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    attempt("SU", "");
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes()[0].prompt, kNoUsers);
    // This title has a capital M, whereas the refusal is titled "Login message"; the tests hold
    // both spellings.
    EXPECT_EQ(boxes.boxes()[0].title, "Login Message");
    EXPECT_EQ(boxes.boxes()[0].style, platform::vbExclamation);
    EXPECT_EQ(boxes.boxes()[1].prompt, kWrong);
    EXPECT_EQ(core::ctx().intUserId, 0);
    delete screen;
}

TEST_F(Login, CloseChangesNothing) {
    // A refused attempt would set the id to 0. A value other than 0 therefore shows that closing
    // leaves the context alone.
    core::ctx().intUserId = 4;
    BoxRecorder noBoxes;
    screen = new frmLoginRtl(&window);
    screen->show();
    screen->cmdCancel->click();
    EXPECT_TRUE(screen->isHidden());
    EXPECT_EQ(core::ctx().intUserId, 4);
    delete screen;
}

TEST(PasswordHash, StoresNoClearTextAndVerifiesOnlyTheSamePassword) {
    const QString stored = platform::HashPassword(" Pass word ");
    EXPECT_TRUE(stored.startsWith("v2$"));
    EXPECT_FALSE(stored.contains("Pass"));
    // As two hashes of one password differ, a stored hash cannot be checked by comparing texts; it
    // takes VerifyPassword.
    EXPECT_NE(platform::HashPassword(" Pass word "), stored);  // a fresh salt each time
    EXPECT_TRUE(platform::VerifyPassword(" Pass word ", stored));
    // Hashing neither trims nor folds case: each of these differs from the password in blanks or
    // in one letter, or is empty. Ignoring the blanks around the "su" password is up to the login.
    for (const char* other : {"Pass word", " pass word ", "", " Pass word  "})
        EXPECT_FALSE(platform::VerifyPassword(other, stored)) << other;
    EXPECT_FALSE(platform::VerifyPassword("secret", "secret"));  // a clear value never matches
    // An empty stored value matches nothing, not even an empty password. An account with an empty
    // password still needs the hash of the empty text.
    EXPECT_FALSE(platform::VerifyPassword("", ""));
}

}  // namespace

// The login's own check, without the window.
TEST_F(Login, ModuleFindsACompanyUserByNameAndPassword) {
    // A company without users is reported apart from a failed match; the window needs this to show
    // its additional message.
    EXPECT_EQ(login::CheckCompanyUser(newId, "meena", "pw").outcome, login::UserCheck::NoUsers);
    addUser(3, "meena", "pw");
    const login::UserCheck found = login::CheckCompanyUser(newId, "meena", "pw");
    EXPECT_EQ(found.outcome, login::UserCheck::Found);
    EXPECT_EQ(found.userId, 3);
    EXPECT_EQ(login::CheckCompanyUser(newId, "meena", "PW").outcome, login::UserCheck::NotFound);
}

TEST_F(Login, NoPasswordOrHashReachesTheFailureLog) {
    addUser(3, "meena", "Secret#Pw1");
    // The rights cannot be read: the login goes on, and the failure is logged.
    CompanyFixture::exec(CompanyFixture::companyFile("S", newId), "Drop table UserRights");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    attempt("meena", "wrong#Pw2");
    EXPECT_EQ(boxes.last().prompt, kWrong);
    delete screen;
    // The login now brings two boxes, the failed permissions and then the welcome. The recorder
    // still holds the refusal of the first attempt as box 0, so the permissions message is box 1.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    attempt("meena", "Secret#Pw1");
    EXPECT_TRUE(boxes.boxes()[1].prompt.startsWith("(Setting permissions) "));

    QFile log(platform::failure_log::logPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // This shows that the failure was logged at all; on an empty log the checks below would pass
    // without proving anything.
    EXPECT_TRUE(text.contains("UserRights"));
    // The two prefixes stand for any stored hash, as every hash text used here begins with one of
    // them.
    for (const char* secret : {"Secret#Pw1", "wrong#Pw2", "v1$", "v2$"})
        EXPECT_FALSE(text.contains(secret)) << secret;
}

TEST_F(Login, EnterOnTheFocusedOkLogsInAsAClickDoes) {
    screen = new frmLoginRtl(&window);
    screen->show();
    // A widget gets the keyboard focus only in an active window, so the window is activated and
    // the events are handled before setFocus. The ASSERT stops the test if the focus did not
    // arrive.
    screen->activateWindow();
    QApplication::processEvents();
    screen->txtPassword->setText("");
    screen->cmdOK->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), screen->cmdOK);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    QTest::keyClick(screen->cmdOK, Qt::Key_Return);
    EXPECT_EQ(boxes.last().prompt, "Welcome su");
    EXPECT_EQ(core::ctx().intUserId, -1);
}

TEST_F(Login, TheInitialSuPasswordLeavesTheSettingsFileOnceItsHashIsStored) {
    platform::settings::setValue("Login/InitialSuPassword", "Open Sesame");
    // A second entry in the same file, to show that removing the one password leaves the other in
    // place.
    platform::settings::setValue("Database/Password", "ab1234cde");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    attempt("su", "Open Sesame");
    ASSERT_EQ(boxes.last().title, "Login success.");

    // The file is read directly and not through platform::settings, so that the check is about
    // what is on disk.
    QFile ini(platform::settings::filePath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(ini.readAll());
    EXPECT_FALSE(text.contains("Open Sesame"));
    EXPECT_FALSE(text.contains("InitialSuPassword"));
    EXPECT_EQ(platform::settings::databasePassword(), "ab1234cde");
    EXPECT_EQ(modeOf(ini.fileName()), QFile::ReadOwner | QFile::WriteOwner);
    delete screen;

    // From now on the stored hash alone lets "su" in.
    boxes.answer(platform::vbOK);
    attempt("su", "Open Sesame");
    EXPECT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.last().title, "Login success.");
}

TEST_F(Login, AnInitialSuPasswordSetAfterTheFirstLoginIsDroppedUnused) {
    // A stored hash takes precedence: the configured password is not accepted, and its entry is
    // removed even though the attempt fails.
    setSuHash(login::SuPasswordHash("right"));
    platform::settings::setValue("Login/InitialSuPassword", "Open Sesame");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    attempt("su", "Open Sesame");
    EXPECT_EQ(boxes.last().prompt, kWrong);
    EXPECT_EQ(platform::settings::value("Login/InitialSuPassword"), QVariant());
    delete screen;
}

TEST_F(Login, AnOlderSuHashVerifiesAndIsRewrittenAtTheLogin) {
    // A hash is outdated for either of two reasons: it has the v1 form, or it has the present form
    // with a smaller iteration count.
    const struct {
        const char* what;
        QString stored;
    } cases[] = {{"first form", kOldSuHash}, {"lower count", hashAtLowerCount("Old Sesame")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setSuHash(c.stored);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        // Differs from the password in one letter's case. The refusal must leave the old hash as
        // it is, since a hash can be renewed only from a password known to be right.
        attempt("su", "Old sesame");
        EXPECT_EQ(boxes.last().prompt, kWrong);
        EXPECT_EQ(settingsColumn("usPass").toString(), c.stored);  // only a login rewrites
        delete screen;

        boxes.answer(platform::vbOK);
        attempt("su", " Old Sesame ");
        EXPECT_EQ(boxes.last().title, "Login success.");
        const QString renewed = settingsColumn("usPass").toString();
        EXPECT_NE(renewed, c.stored);
        EXPECT_FALSE(platform::PasswordHashNeedsRewrite(renewed));
        EXPECT_TRUE(platform::VerifyPassword("Old Sesame", renewed));
        delete screen;

        boxes.answer(platform::vbOK);
        // Every new hash has a fresh salt, so a needless rewrite would change the stored text.
        // Finding the same text proves that none took place.
        attempt("su", "Old Sesame");
        EXPECT_EQ(boxes.last().title, "Login success.");
        EXPECT_EQ(settingsColumn("usPass").toString(), renewed);  // once is enough
        delete screen;
    }
}

TEST_F(Login, AnOlderUserHashVerifiesAndOnlyThatUsersIsRewritten) {
    // Two users share the very same hash, so a rewrite that looked for the hash instead of the
    // user would change both rows.
    addUserWithHash(3, "meena", kOldUserHash);
    addUserWithHash(4, "ravi", kOldUserHash);
    addUserWithHash(5, "asha", hashAtLowerCount("pw 1"));
    const QString ashaBefore = userPass(5);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    attempt("ravi", "pw 1");
    EXPECT_EQ(boxes.last().title, "Login success.");
    EXPECT_EQ(core::ctx().intUserId, 4);
    // The count is compared with that of a hash made now, so the test holds whatever the current
    // count is.
    EXPECT_EQ(iterationsOf(userPass(4)), iterationsOf(platform::HashPassword("x")));
    EXPECT_TRUE(platform::VerifyPassword("pw 1", userPass(4)));
    EXPECT_EQ(userPass(3), kOldUserHash);
    delete screen;

    boxes.answer(platform::vbOK);
    attempt("asha", "pw 1");
    EXPECT_EQ(core::ctx().intUserId, 5);
    EXPECT_NE(userPass(5), ashaBefore);
    EXPECT_FALSE(platform::PasswordHashNeedsRewrite(userPass(5)));
    delete screen;

    boxes.answer(platform::vbOK);
    // The second login goes against the rewritten hash and must find the same user.
    attempt("ravi", "pw 1");
    EXPECT_EQ(boxes.last().title, "Login success.");
    EXPECT_EQ(core::ctx().intUserId, 4);
}

TEST_F(Login, AFailedRewriteKeepsTheOlderHashAndTheLogin) {
    setSuHash(kOldSuHash);
    addUserWithHash(4, "ravi", kOldUserHash);
    // The trigger makes an update of the table fail while reading still works, so the password can
    // be checked but its hash cannot be renewed.
    CompanyFixture::exec(CompanyFixture::systemFile(),
                         "Create trigger Frozen before update on VXCompSettings "
                         "begin select raise(abort, 'frozen'); end");
    CompanyFixture::exec(CompanyFixture::companyFile("S", newId),
                         "Create trigger Frozen before update on UserMst "
                         "begin select raise(abort, 'frozen'); end");
    const struct {
        const char* user;
        const char* password;
        qint16 userId;
    } cases[] = {{"su", "Old Sesame", -1}, {"ravi", "pw 1", 4}};
    // One recorder serves both logins, so that the count at the end would reveal a box about a
    // failed rewrite.
    BoxRecorder boxes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        boxes.answer(platform::vbOK);
        attempt(c.user, c.password);
        EXPECT_EQ(boxes.last().title, "Login success.");
        EXPECT_EQ(core::ctx().intUserId, c.userId);
        delete screen;
    }
    EXPECT_EQ(boxes.boxes().size(), 2);  // the welcomes only
    EXPECT_EQ(settingsColumn("usPass").toString(), kOldSuHash);
    EXPECT_EQ(userPass(4), kOldUserHash);

    QFile log(platform::failure_log::logPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // The log names the failed statement for both tables, but the checks below allow neither the
    // passwords nor the hashes in it.
    EXPECT_TRUE(text.contains("update VXCompSettings")) << text.toStdString();
    EXPECT_TRUE(text.contains("update UserMst")) << text.toStdString();
    for (const char* secret : {"Old Sesame", "pw 1", "v1$", "v2$"})
        EXPECT_FALSE(text.contains(secret)) << secret;
}

TEST(ProgramStart, LeavesTheProgramFolderToItsOwner) {
    ProgramFolder folder;
    // Group and others may read and enter the folder at first, so the final check can pass only if
    // the start takes those bits away.
    ASSERT_TRUE(QFile::setPermissions(
        folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    app::WireProgram();
    ASSERT_TRUE(login::Main());
    // The unique_ptr takes over the main window that Main made and deletes it at the end of the
    // test.
    std::unique_ptr<login::MDIOrvane24> window(login::MDIOrvane24::instance());
    // The owner keeps the execute bit because a folder cannot be entered without it.
    EXPECT_EQ(modeOf(folder.path()), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
