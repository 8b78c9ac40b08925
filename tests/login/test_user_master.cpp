/*
 * Drives the user master screen the way a user does and checks what reaches the database. The
 * fixture opens the "S" file of a new company on db::cnSec, and the list's buttons start the work:
 * Command1[0] adds, [1] edits, [2] deletes and [3] prints. EntryAnswer fills in the entry dialog
 * that a click opens, and BoxRecorder answers the boxes; both must be in place before the click.
 * Results are read back from UserMst and tried out with CheckCompanyUser().
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "core/context.h"
#include "login/frmUserEntry.h"
#include "login/frmUserMaster.h"
#include "login/user_login.h"
#include "login/user_master.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/password_hash.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/name_texts.h"
#include "support/program_folder.h"

using login::frmUserEntry;
using login::frmUserMaster;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
namespace db = platform::db;

namespace {

// The brace lists below rely on this order: name, short name, code, password, confirmation.
struct Typed {
    QString name, shortName, code, pass, confirm;
};

// The entry dialog answered for one opening: the boxes typed, then Save (and
// Cancel after a refusal, as a user gives up).
class EntryAnswer {
  public:
    // The responder keeps a pointer to this object, so the object must stay in place until its
    // destructor removes the responder. The responder is static, and any destructor clears it, so
    // keep one EntryAnswer alive at a time.
    explicit EntryAnswer(const Typed& typed, bool save = true) {
        frmUserMaster::setEntryResponder([typed, save, this](frmUserEntry& entry) {
            ++opened;
            // Read before anything is typed. Joining both password boxes lets one comparison with
            // an empty text prove that both were empty.
            shownPass = entry.txtPass->text() + entry.txtConfirmPass->text();
            shownName = entry.txtName->text();
            entry.txtName->setText(typed.name);
            entry.txtSName->setText(typed.shortName);
            entry.txtCode->setText(typed.code);
            entry.txtPass->setText(typed.pass);
            entry.txtConfirmPass->setText(typed.confirm);
            if (save) entry.Command1[0]->click();
            // After a successful save the dialog is hidden with the result Accepted, and nothing
            // is left to do. In the other cases, a refusal or save being false, reject() closes
            // it.
            if (entry.isVisible() || entry.result() != QDialog::Accepted) entry.reject();
        });
    }
    ~EntryAnswer() { frmUserMaster::setEntryResponder({}); }
    int opened = 0;
    QString shownPass;
    QString shownName;
};

// Starts each test with a company that has no users yet, so the first user saved gets UserId 1.
class Users : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        companies.addYear(newId, QDate(2010, 4, 1), QDate(2011, 3, 31));
        // Opened before any list screen is made, since the constructor already reads the register
        // and may show a box.
        ASSERT_TRUE(db::open(db::cnSec, CompanyFixture::companyFile("S", newId)));
        core::ctx().intNewId = newId;
    }
    QString secFile() const { return CompanyFixture::companyFile("S", newId); }
    // A column name cannot be bound as a parameter, so it is put into the text, while the user's
    // name is bound. An expression works as well; a later test passes "UserSName || UserCode".
    QVariant column(const QString& column, const QString& name) const {
        return CompanyFixture::scalar(
            secFile(), QString("select %1 from UserMst where UserName = ?").arg(column), {name});
    }
    int userCount() const {
        return CompanyFixture::scalar(secFile(), "select count(*) from UserMst").toInt();
    }
    // The list screen; opened on an empty register it says so.
    std::unique_ptr<frmUserMaster> openList() {
        // Has to be found out before the screen is built, because the box about an empty register
        // opens inside the constructor.
        const bool empty = userCount() == 0;
        BoxRecorder boxes;
        if (empty) boxes.answer(platform::vbOK);
        auto list = std::make_unique<frmUserMaster>();
        if (empty) EXPECT_EQ(boxes.last().prompt, "There is no record in the User master");
        return list;
    }
    // The click returns after the dialog and the box are both done, so the answers to both are
    // prepared first.
    void addUser(frmUserMaster& list, const Typed& typed) {
        EntryAnswer answer(typed);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        list.Command1[0]->click();
        EXPECT_EQ(boxes.last().prompt, "User Entry Saved.");
    }
    // Joins the three columns of each row, for example "1|Anita|AN", so that order and content are
    // compared together.
    QStringList listed(const frmUserMaster& list) const {
        QStringList lines;
        for (int i = 0; i < list.lvwTermMst->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list.lvwTermMst->topLevelItem(i);
            lines << item->text(0) + "|" + item->text(1) + "|" + item->text(2);
        }
        return lines;
    }

    ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
};

TEST_F(Users, AnEmptyListOffersOnlyNew) {
    auto list = openList();
    // Edit and delete need a row to work on, so they stay disabled until there is one.
    EXPECT_FALSE(list->Command1[1]->isEnabled());
    EXPECT_FALSE(list->Command1[2]->isEnabled());
    EXPECT_TRUE(list->Command1[0]->isEnabled());
    EXPECT_EQ(list->windowTitle(), "User Master");
}

TEST_F(Users, NewUsersAreListedByNameAndLogInWithTheirPassword) {
    auto list = openList();
    addUser(*list, {"Ravi", "RV", "U1", "Se cret", "Se cret"});
    addUser(*list, {"Anita", "AN", "", "pw", "pw"});
    // Ravi was saved first and has UserId 1, yet he is listed second: rows are ordered by name,
    // and the first column is the position in the list, not the id.
    EXPECT_EQ(listed(*list), QStringList({"1|Anita|AN", "2|Ravi|RV"}));
    EXPECT_TRUE(list->Command1[1]->isEnabled());
    EXPECT_EQ(column("UserId", "Ravi").toInt(), 1);
    EXPECT_EQ(column("NewID", "Ravi").toInt(), newId);
    EXPECT_EQ(column("UserWinName", "Ravi").toString(), "");
    // The stored value must be recognised as a hash and must not contain the typed password.
    const QString stored = column("UserPass", "Ravi").toString();
    EXPECT_TRUE(platform::IsPasswordHash(stored));
    EXPECT_FALSE(stored.contains("Se cret"));

    const login::UserCheck check = login::CheckCompanyUser(newId, "Ravi", "Se cret");
    EXPECT_EQ(check.outcome, login::UserCheck::Found);
    EXPECT_EQ(check.userId, 1);
    // Differs from the real password in the case of one letter, so the check has to tell capitals
    // apart.
    EXPECT_EQ(login::CheckCompanyUser(newId, "Ravi", "se cret").outcome,
              login::UserCheck::NotFound);
}

TEST_F(Users, TheEntryChecksRefuseAndSaveNothing) {
    auto list = openList();
    addUser(*list, {"Ravi", "RV", "U1", "a", "a"});
    // Each entry is refused by a different check. Existing values are compared trimmed and without
    // regard to case: " rAVI " meets Ravi, " u1" meets U1, "rv " meets RV. "Mohan" is a free name,
    // so those entries get past the name check. The passwords, in contrast, differ in case alone
    // and do not match.
    const struct {
        Typed typed;
        const char* message;
        const char* title;
    } cases[] = {
        {{"", "", "", "", ""}, "Enter User Name.", "Validation Message"},
        {{" rAVI ", "", "", "", ""}, "User Name already exist", "Validation Message"},
        {{"Mohan", "", " u1", "", ""}, "User Code already exist", "Validation Message"},
        {{"Mohan", "rv ", "", "", ""}, "User Short Name already exist", "Validation Message"},
        {{"Mohan", "", "", "abc", "ABC"},
         "The Passward does not match the Confirm Passward, please reenter.",
         "Validation message"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EntryAnswer answer(c.typed);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        list->Command1[0]->click();
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_EQ(boxes.last().title, c.title);
        // The one user is Ravi from the start of the test; a refused entry adds no row.
        EXPECT_EQ(userCount(), 1);
    }
}

TEST_F(Users, EditingShowsNoPasswordAndKeepsItWhenBothBoxesStayEmpty) {
    auto list = openList();
    addUser(*list, {"Ravi", "RV", "U1", "first", "first"});
    {
        // Same name, code and short name of the user himself are accepted.
        EntryAnswer answer({"Ravi", "RV", "U1", "", ""});
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        // No row is selected by the test, so the list must have Ravi as its current row after the
        // save.
        list->Command1[1]->click();
        EXPECT_EQ(answer.shownName, "Ravi");
        // Neither the password nor its stored form may be shown in the dialog.
        EXPECT_EQ(answer.shownPass, "");
        EXPECT_EQ(boxes.last().prompt, "User Entry Saved.");
    }
    // Two empty boxes mean that the password is unchanged, so the first one still logs in.
    EXPECT_EQ(login::CheckCompanyUser(newId, "Ravi", "first").outcome, login::UserCheck::Found);
    {
        EntryAnswer answer({"Ravi Kumar", "RV", "U1", "second", "second"});
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        list->Command1[1]->click();
    }
    EXPECT_EQ(listed(*list), QStringList({"1|Ravi Kumar|RV"}));
    // Checked under the new name, so it is the password that fails here; the next check with
    // "second" confirms this.
    EXPECT_EQ(login::CheckCompanyUser(newId, "Ravi Kumar", "first").outcome,
              login::UserCheck::NotFound);
    EXPECT_EQ(login::CheckCompanyUser(newId, "Ravi Kumar", "second").outcome,
              login::UserCheck::Found);
    EXPECT_EQ(userCount(), 1);
}

TEST_F(Users, DeletingAUserTakesItsRightsWithIt) {
    auto list = openList();
    addUser(*list, {"Ravi", "", "", "a", "a"});
    // UserId 1 is the user just added, the first in this file, so this right must disappear
    // together with him.
    CompanyFixture::exec(secFile(),
                         "insert into UserRights (UserRightsId, NewID, UserId, SecCd, MdlName, "
                         "MenuName, Rights) values (1, ?, 1, 'F', 'F', 'mnuUsrMst1', 1)",
                         {newId});
    {
        BoxRecorder boxes;
        // A refusal comes first, to show that the delete waits for the answer and leaves the row
        // alone on No.
        boxes.answer(platform::vbNo);
        list->Command1[2]->click();
        EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the entry?");
        EXPECT_EQ(boxes.last().title, "Confirmation Message");
        EXPECT_EQ(userCount(), 1);
    }
    BoxRecorder boxes;
    // Two boxes follow: the confirmation, then the message that the list is now empty.
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    list->Command1[2]->click();
    EXPECT_EQ(userCount(), 0);
    EXPECT_EQ(CompanyFixture::scalar(secFile(), "select count(*) from UserRights").toInt(), 0);
    EXPECT_EQ(boxes.last().prompt, "There is no record in the User master");
    EXPECT_FALSE(list->Command1[2]->isEnabled());
}

TEST_F(Users, ApostrophesAreKeptOutOfTheNameOnly) {
    // The braces matter: with QString() in their place this line would declare a function instead
    // of a dialog.
    frmUserEntry entry(QString{});
    // Sent as key events, because setText() would bypass a filter that acts on typing.
    QTest::keyClicks(entry.txtName, "O'Neil");
    QTest::keyClicks(entry.txtCode, "O'N");
    EXPECT_EQ(entry.txtName->text(), "ONeil");
    EXPECT_EQ(entry.txtCode->text(), "O'N");
    EXPECT_EQ(entry.txtPass->echoMode(), QLineEdit::Password);
    EXPECT_EQ(entry.txtName->maxLength(), 50);
}

TEST_F(Users, PrintWithoutTheReportScreenDoesNothing) {
    auto list = openList();
    // No answer is prepared, as the click is expected to show no box.
    BoxRecorder noBoxes;
    list->Command1[3]->click();
}

// The save itself refuses a name, code or short name holding a control
// character, for the entry dialog and any other caller; a script's marks
// are no control characters and are stored exactly.
TEST_F(Users, AControlCharacterIsRefusedByTheSaveAndScriptIsKeptExactly) {
    auto list = openList();
    for (const QString& name : testing_support::NamesWithControlCharacters()) {
        SCOPED_TRACE(name.toStdString());
        EntryAnswer answer({name, "RV", "U1", "pw", "pw"});
        BoxRecorder boxes;
        // The refusal, then the list found empty again.
        boxes.answer(platform::vbOK).answer(platform::vbOK);
        list->Command1[0]->click();
        // An ASSERT, since the lines below index into the list of boxes.
        ASSERT_EQ(boxes.boxes().size(), 2);
        EXPECT_TRUE(boxes.boxes()[0].prompt.startsWith("User name holds a control character"))
            << boxes.boxes()[0].prompt.toStdString();
        EXPECT_EQ(boxes.boxes()[0].title, "Validation message");
        qint16 id = 0;
        // Calls the save directly, without the dialog. The dialog has covered the name, so the
        // first call puts the character into the code and the second into the short name.
        EXPECT_FALSE(login::SaveUser({0, name, "Ravi", "RV", "pw", false}, newId, &id));
        EXPECT_FALSE(login::SaveUser({0, "U1", "Ravi", name, "pw", false}, newId, &id));
        EXPECT_EQ(userCount(), 0);
    }
    for (const QString& name : testing_support::NamesInScript()) {
        SCOPED_TRACE(name.toStdString());
        // The same text serves as name, short name and code, so a single user tests all three
        // columns.
        addUser(*list, {name, name, name, "pw", "pw"});
        // The two columns are joined in SQL; the result equals the text twice over only if both
        // kept it unchanged.
        EXPECT_EQ(column("UserSName || UserCode", name).toString(), name + name);
    }
    // One row for each text, so none of them was taken for a duplicate of another.
    EXPECT_EQ(userCount(), testing_support::NamesInScript().size());
}

}  // namespace
