/*
 * Checks how stored rights turn into the visible and enabled state of a window's menu items and
 * toolbar, and when the edit/delete password is asked for and accepted. Tests write UserRights
 * rows into the company's file, and ApplyUserRights reads them for one user, family and company
 * and sets the window; the HideMenu setting decides what becomes of items that have no row. The
 * calls that grant, grey, log out and reset work on the same window and, for the last two, on the
 * login fields of the shared context. Tests that apply rights repeatedly call GrantAllRights
 * first, so that no pass inherits the state left by the one before.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "core/context.h"
#include "login/edit_delete_password.h"
#include "login/frmEdtDelPass.h"
#include "login/rights.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"
#include "support/rights_window.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::RightsWindow;
namespace db = platform::db;

namespace {

const QString kFamily = "RETAIL";

// The two flags are kept apart because the cases differ in them: a refused item is neither visible
// nor enabled, while an unbuilt one is visible but disabled.
struct State {
    bool visible;
    bool enabled;
};

State stateOf(const QAction* action) {
    return {action->isVisible(), action->isEnabled()};
}
// Uses isHidden() because isVisible() is false for any widget whose window is not on screen, which
// would make a toolbar look hidden when nobody hid it.
State stateOf(const QToolBar* toolbar) {
    return {!toolbar->isHidden(), toolbar->isEnabled()};
}

void expectState(const State& actual, const State& expected, const char* what) {
    EXPECT_EQ(actual.visible, expected.visible) << what << " visible";
    EXPECT_EQ(actual.enabled, expected.enabled) << what << " enabled";
}

// Company 1 with one year; the system and users-and-rights files open.
class Rights : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        companies.addYear(newId, QDate(2010, 4, 1), QDate(2011, 3, 31));
        ASSERT_TRUE(db::open(db::cnSys, CompanyFixture::systemFile()));
        ASSERT_TRUE(db::open(db::cnSec, CompanyFixture::companyFile("S", newId)));
        ASSERT_TRUE(db::open(db::cnDef, folder.file("VXDATSet1.mdb")));
        core::ctx().intNewId = newId;
        // Hide mode is off unless a test turns it on, so items without a row are greyed rather
        // than hidden.
        setHideMenu("0");
    }
    // Replaces the settings row instead of adding one, so the value given last is the one in force
    // and the function can be called repeatedly.
    void setHideMenu(const QString& value) {
        CompanyFixture::exec(CompanyFixture::systemFile(), "Delete from VXCompSettings");
        CompanyFixture::exec(CompanyFixture::systemFile(),
                             "Insert into VXCompSettings (usPass, HideMenu) values ('', ?)",
                             {value});
    }
    // Writes one row straight into the table. The id is the highest so far plus one, beginning at
    // 1 in an empty table, so rows added later have higher ids; the test of two rows for one item
    // depends on that order. A granted right is stored as -1 and a refused one as 0.
    void addRight(qint16 userId, const QString& menuName, bool rights,
                  const QString& family = kFamily, qint16 company = 1) {
        const QString file = CompanyFixture::companyFile("S", newId);
        const int id = CompanyFixture::scalar(
                           file, "Select coalesce(Max(UserRightsId), 0) + 1 from UserRights")
                           .toInt();
        CompanyFixture::exec(file,
                             "Insert into UserRights (UserRightsId, NewID, UserId, SecCd, MdlName, "
                             "MenuName, Rights) values (?, ?, ?, ?, ?, ?, ?)",
                             {id, company, userId, family, family, menuName, rights ? -1 : 0});
    }
    void apply(qint16 userId) {
        login::ApplyUserRights(userId, kFamily, db::cnSec, &window, newId);
    }

    ProgramFolder folder;
    CompanyFixture companies;
    RightsWindow window;
    qint16 newId = 0;
};

TEST_F(Rights, FamilyCodeIsTheNameOfTheProgramsFamilyRow) {
    EXPECT_EQ(login::ReadFamilyCode(), kFamily);
}

TEST_F(Rights, ControlledNamesEndInXOrOneToFive) {
    // Both cases of the letter x count. The digits 0 and 6 lie just outside the accepted range,
    // and an empty name must be handled without being taken as controlled.
    const struct {
        const char* name;
        bool controlled;
    } cases[] = {{"mnuSales1", true}, {"mnuTax5", true},          {"mnuUnitX", true},
                 {"mnuUnitx", true},  {"Toolbar1", true},         {"mnuMaster0", false},
                 {"mnuLogIn", false}, {"mnuPrnMultiLedg", false}, {"mnuSix6", false},
                 {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(login::IsRightsControlledName(c.name), c.controlled) << c.name;
}

TEST_F(Rights, RowsDecideTheirItemsAndItemsWithoutARowFollowHideMode) {
    for (const char* hide : {"0", "1"}) {
        SCOPED_TRACE(hide);
        const bool hideMode = QString(hide) == "1";
        setHideMenu(hide);
        // Undoes the previous pass, which left items hidden or disabled.
        login::GrantAllRights(&window);
        addRight(5, "mnuProduct1", true);
        addRight(5, "mnuAccount2", false);
        addRight(5, "mnuReports3", true);
        addRight(5, "mnuStock1", true);  // granted, but its screen does not exist yet
        addRight(5, "Toolbar1", true);
        addRight(5, "mnuUnitX", true, "OTHER");       // another family
        addRight(5, "mnuLedger4", true, kFamily, 2);  // another company
        addRight(6, "mnuUnitX", true);                // another user
        // Disabled by hand so that the check below can tell "left alone" from "enabled": applying
        // rights must not touch an item whose name is not controlled.
        window.logIn->setEnabled(false);

        apply(5);

        expectState(stateOf(window.product), {true, true}, "granted item");
        // A refusal hides the item in both modes, whereas a missing row hides it in hide mode
        // alone.
        expectState(stateOf(window.account), {false, false}, "refused item");
        expectState(stateOf(window.reports->menuAction()), {true, true}, "granted submenu");
        // The right was granted, so the item shows, but a right cannot enable an item that has no
        // screen.
        expectState(stateOf(window.stock), {true, false}, "unbuilt item");
        expectState(stateOf(window.toolbar), {true, true}, "toolbar");
        // With hide mode "0" this expects visible and greyed, with "1" hidden. The item does have
        // two rows, one for another family and one for another user, and neither may count.
        expectState(stateOf(window.unit), {!hideMode, false}, "item without a row");
        expectState(stateOf(window.ledger), {!hideMode, false}, "item of another company");
        expectState(stateOf(window.logIn), {true, false}, "item outside rights");
        // The next pass adds the same rows again, so these have to go first or each item would
        // have two.
        CompanyFixture::exec(CompanyFixture::companyFile("S", newId), "Delete from UserRights");
    }
}

// Both orders are tried because one alone would also pass under a rule that a grant beats a
// refusal, or the reverse.
TEST_F(Rights, TheLaterOfTwoRowsForAnItemDecides) {
    addRight(5, "mnuProduct1", true);
    addRight(5, "mnuProduct1", false);
    addRight(5, "mnuAccount2", false);
    addRight(5, "mnuAccount2", true);
    apply(5);
    expectState(stateOf(window.product), {false, false}, "granted then refused");
    expectState(stateOf(window.account), {true, true}, "refused then granted");
}

TEST_F(Rights, AUserWithoutRowsSeesEverythingGreyedOrHidden) {
    for (const char* hide : {"0", "1"}) {
        SCOPED_TRACE(hide);
        setHideMenu(hide);
        login::GrantAllRights(&window);
        // A user name is put in the panel first, so the expected text must have been written by
        // the call.
        window.panel3->setText("User: ravi");
        apply(9);
        for (QAction* action : window.controlled())
            expectState(stateOf(action), {QString(hide) == "0", false},
                        action->text().toUtf8().constData());
        // This item stays usable for a user without any rows, and in hide mode too.
        expectState(stateOf(window.multiLedger), {true, true}, "always available");
        EXPECT_EQ(window.panel3->text(), "User: Not log in");
    }
}

TEST_F(Rights, GrantAllShowsEveryItemButKeepsUnbuiltItemsDisabled) {
    setHideMenu("1");
    apply(9);  // everything hidden
    // Granting everything also enables items outside the controlled names, which ApplyUserRights
    // leaves as they are.
    window.logIn->setEnabled(false);
    login::GrantAllRights(&window);
    // The unbuilt item is left out here and checked below, since it becomes visible again but must
    // not become enabled.
    for (QAction* action : window.controlled())
        if (action != window.stock)
            expectState(stateOf(action), {true, true}, action->text().toUtf8().constData());
    expectState(stateOf(window.stock), {true, false}, "unbuilt item");
    expectState(stateOf(window.logIn), {true, true}, "item outside rights");
}

TEST_F(Rights, GreyRightsItemsGreysControlledItemsOnly) {
    login::GrantAllRights(&window);
    login::GreyRightsItems(&window);
    // The unbuilt item needs no exception this time: it was already visible and disabled, which is
    // what greying gives the others.
    for (QAction* action : window.controlled())
        expectState(stateOf(action), {true, false}, action->text().toUtf8().constData());
    expectState(stateOf(window.logIn), {true, true}, "item outside rights");
    EXPECT_EQ(window.panel3->text(), "User: Not log in");
}

TEST_F(Rights, LogOutIsRefusedWhileTheCheckRefuses) {
    login::GrantAllRights(&window);
    core::ctx().intUserId = -1;
    core::ctx().blnLoggedIn = true;
    window.panel3->setText("User: su");

    // The callback is asked before anything changes. When it returns false the call reports false
    // and leaves the user id, the login flag, the items, the toolbar and the panel text untouched.
    EXPECT_FALSE(login::LogOutRights(&window, [] { return false; }));
    EXPECT_EQ(core::ctx().intUserId, -1);
    EXPECT_TRUE(core::ctx().blnLoggedIn);
    expectState(stateOf(window.product), {true, true}, "item");
    expectState(stateOf(window.toolbar), {true, true}, "toolbar");
    EXPECT_EQ(window.panel3->text(), "User: su");

    EXPECT_TRUE(login::LogOutRights(&window, [] { return true; }));
    EXPECT_EQ(core::ctx().intUserId, 0);
    EXPECT_FALSE(core::ctx().blnLoggedIn);
    for (QAction* action : window.controlled())
        expectState(stateOf(action), {true, false}, action->text().toUtf8().constData());
    expectState(stateOf(window.toolbar), {true, false}, "toolbar");
    // Logging out writes this text with a final full stop, unlike the text left by greying, by
    // applying rights for a user without rows and by choosing another company.
    EXPECT_EQ(window.panel3->text(), "User: Not log in.");
    EXPECT_FALSE(core::ctx().strSysDb.isEmpty());  // the start-up globals are set again
}

TEST_F(Rights, ChoosingAnotherCompanyKeepsNoRightOfThePreviousUser) {
    login::GrantAllRights(&window);
    core::ctx().intUserId = -1;
    core::ctx().blnLoggedIn = true;
    login::ResetRightsForNewCompany(&window);
    EXPECT_EQ(core::ctx().intUserId, 0);
    EXPECT_FALSE(core::ctx().blnLoggedIn);
    // Checks that the items are disabled but leaves open whether they are shown, so a change to
    // hiding would not fail this test.
    for (QAction* action : window.controlled())
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    EXPECT_FALSE(window.toolbar->isEnabled());
    EXPECT_EQ(window.panel3->text(), "User: Not log in");
}

// Answers the edit/delete prompt for one test.
class PromptAnswer {
  public:
    // typed: the text typed; pressOk false closes the prompt without OK.
    PromptAnswer(const QString& typed, bool pressOk) {
        // The responder captures this, so the object must stay alive and in place while a prompt
        // can open. The destructor removes the responder before the pointer goes stale.
        login::frmEdtDelPass::setResponder([typed, pressOk, this](login::frmEdtDelPass& prompt) {
            ++asked;
            prompt.txtPassword->setText(typed);
            if (pressOk)
                prompt.cmdOK->click();
            else
                prompt.reject();
        });
    }
    ~PromptAnswer() { login::frmEdtDelPass::setResponder({}); }
    // Lets a test tell a prompt that was refused from one that never opened.
    int asked = 0;
};

TEST_F(Rights, EditDeletePasswordIsComparedExactly) {
    bool found = false;
    ASSERT_TRUE(login::SetEditDeletePassword(newId, "Key#9", &found));
    ASSERT_TRUE(found);
    // Case and a leading blank both matter. The fourth row types the right password but closes the
    // prompt without OK, so the text must not be used.
    const struct {
        const char* typed;
        bool pressOk;
        bool accepted;
    } cases[] = {{"Key#9", true, true},
                 {"key#9", true, false},
                 {" Key#9", true, false},
                 {"Key#9", false, false},  // closed without OK: nothing typed
                 {"", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        PromptAnswer answer(c.typed, c.pressOk);
        BoxRecorder boxes;
        if (!c.accepted) boxes.answer(platform::vbOK);
        EXPECT_EQ(login::ChkEdtDelPass(0), c.accepted);
        // A wrong password is not asked for again: one prompt, one message, then the refusal.
        EXPECT_EQ(answer.asked, 1);
        if (!c.accepted) {
            EXPECT_EQ(boxes.last().prompt, "Sorry your passward for Edit / Delete is not correct!");
            EXPECT_EQ(boxes.last().title, "Pass ward not correct.");
            EXPECT_EQ(boxes.last().style, platform::vbCritical);
        }
    }
}

// A company that never set the password, or set an empty one, is not asked
// for it.
TEST_F(Rights, WithoutAPasswordNothingIsAsked) {
    // The null pointer stands for a password that was never set, and the call that sets it is
    // skipped. That pass has to come first, because the second pass stores an empty password.
    for (const char* set : {static_cast<const char*>(nullptr), ""}) {
        bool found = false;
        if (set) ASSERT_TRUE(login::SetEditDeletePassword(newId, set, &found));
        // If a prompt did open it would be closed without OK, so both the result and the count
        // would show it.
        PromptAnswer answer("", false);
        BoxRecorder noBoxes;
        EXPECT_TRUE(login::ChkEdtDelPass(0));
        EXPECT_EQ(answer.asked, 0);
    }
}

TEST_F(Rights, TheEditDeletePromptMasksThePassword) {
    login::frmEdtDelPass prompt;
    EXPECT_EQ(prompt.windowTitle(), "Edit / Delete Passward");
    EXPECT_EQ(prompt.txtPassword->echoMode(), QLineEdit::Password);
    // Being the default button, OK is also pressed by Enter while the focus is in the password
    // box.
    EXPECT_TRUE(prompt.cmdOK->isDefault());
}

}  // namespace

TEST_F(Rights, EnterOnTheFocusedOkOfThePasswordPromptAcceptsIt) {
    bool found = false;
    ASSERT_TRUE(login::SetEditDeletePassword(newId, "Key#9", &found));
    login::frmEdtDelPass::setResponder([](login::frmEdtDelPass& prompt) {
        // The prompt is shown and activated, and pending events are run, because a widget receives
        // the keyboard focus only in an active window.
        prompt.show();
        prompt.activateWindow();
        QApplication::processEvents();
        prompt.txtPassword->setText("Key#9");
        prompt.cmdOK->setFocus();
        // Sends Return to the button itself, not to the text box, so this covers the path where OK
        // already has the focus.
        QTest::keyClick(prompt.cmdOK, Qt::Key_Return);
    });
    BoxRecorder noBoxes;
    EXPECT_TRUE(login::ChkEdtDelPass(0));
    login::frmEdtDelPass::setResponder({});
}
