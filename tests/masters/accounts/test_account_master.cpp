// The account master: the id a new account gets, a party added from an
// entry screen, the checks, what a save writes, the profit shares of a
// capital account, the move of a changed group through the year, and the
// delete with its posting check.

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "account_master_fixture.h"
#include "core/ui/add_new_party.h"
#include "core/ui/main_window.h"
#include "masters/accounts/FrmProfitShrDist.h"
#include "masters/accounts/account_postings.h"
#include "masters/accounts/account_records.h"
#include "masters/accounts/register_screens.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "support/figure_texts.h"
#include "support/own_words.h"
#include "support/typing.h"

// Counts of contacts leave out the shipped walk-in contact (CNTId 9).
namespace {

using namespace account_master_testing;
using account_masters::ActMstVariant;
using account_masters::frmActMst;

// Fixture that drives one account screen through its own buttons and boxes. The helpers below work
// on the screen that open() made, so a test calls open() before typeNew, save or either search
// helper. Tests that reach the screen through core::AddNewParty leave this member empty and find
// the window themselves.
class AccountMaster : public AccountMasterTest {
  protected:
    // A second call builds the new screen before the old one is destroyed by the assignment, so a
    // reference kept from an earlier open() must not be used afterwards. Loops that open a screen
    // per round take a fresh reference each time.
    frmActMst& open(ActMstVariant variant = ActMstVariant::Child) {
        screen = std::make_unique<frmActMst>(variant);
        screen->show();
        QApplication::setActiveWindow(screen.get());  // so that focus moves are seen
        return *screen;
    }
    // New, then the name, the group by name and the code.
    void typeNew(const QString& name, const QString& group, const QString& code = {}) {
        // setText and setCurrentIndex change the boxes without key presses, so whatever filters
        // keys is passed by and the checks at the save are what the text meets. A group name that
        // is not in the list makes findText give -1, and setCurrentIndex(-1) leaves no group
        // chosen.
        screen->cmdNew->click();
        screen->txtActName->setText(name);
        screen->cmbGrp->setCurrentIndex(screen->cmbGrp->findText(group));
        screen->txtActCode->setText(code);
    }
    // Saves and gives the id saved (read back by name).
    qint32 save(const QString& name) {
        // A refused save leaves no row of that name, the text read back is then no number, and
        // toInt gives 0. Tests therefore read 0 as "not saved". The lookup goes by the name as
        // typed and does not ask for the company, so a test picks a name that is not already in
        // the table.
        screen->cmdSave->click();
        return one(db::cnMst, "Select ActId from ActMst where ActName = ?", {name}).toInt();
    }
    // searchPicks comes before the click because the search list is answered while the click on
    // cmdSrch is still running. The search alone shows the account with its boxes locked; Edit is
    // what lets them be changed.
    void searchAndEdit(const QString& name) {
        searchPicks(name);
        screen->cmdSrch->click();
        screen->cmdEdit->click();
    }

    // Picked by id in the search list, which shows names trimmed, so that
    // accounts apart only by blanks are told apart; then Edit.
    void searchAndEditId(qint32 id) {
        // The id is captured by value, because the dialog class keeps the responder after this
        // function has returned. Column 2 of the list holds the id. A failed ASSERT here leaves
        // the lambda alone, not the test, so the lines after the search still run.
        account_masters::SearchListDialog::setResponder([id](account_masters::SearchListDialog& d) {
            const auto found = d.lvS->findItems(QString::number(id), Qt::MatchExactly, 2);
            ASSERT_EQ(found.size(), 1);
            d.lvS->setCurrentItem(found.first());
            d.cmdSelect->click();
        });
        screen->cmdSrch->click();
        screen->cmdEdit->click();
    }

    // Owns the one screen of the test. The references that open() gives out point into it.
    std::unique_ptr<frmActMst> screen;
};

// The proposed id is the highest stored id plus one, but never below 31. With the shipped accounts
// alone, highest plus one would be 30 or less, so the floor decides; with an account 57 stored the
// sum decides and gives 58.
TEST_F(AccountMaster, NewProposesTheIdAfterTheHighestButAtLeast31) {
    BoxRecorder noBoxes;
    frmActMst& s = open();
    EXPECT_EQ(s.windowTitle(), "Account Master");
    s.cmdNew->click();
    EXPECT_EQ(s.lblId->text(), "31");  // the shipped accounts stop below 30
    s.cmdCancel->click();
    // The row is written past the open screen, so the second New passes only if the screen reads
    // the highest id again at the click instead of keeping the 31 it proposed before.
    exec(db::cnMst, "Insert into ActMst (ActId, NewId, ActName, ActGrpId) values (57, ?, 'X', 4)",
         {newId});
    s.cmdNew->click();
    EXPECT_EQ(s.lblId->text(), "58");
}

TEST_F(AccountMaster, AnEntryScreenOpensItForANewParty) {
    BoxRecorder noBoxes;
    // core::AddNewParty does not name the account screen; the registration is what ties the two
    // together, so it comes before the first call.
    account_masters::RegisterScreens();
    const struct {
        qint32 group;
        const char* groupName;
        // Whether the address frame can be typed in for this group. The three party groups 4, 5
        // and 23 have it enabled, the sales group 6 does not.
        bool address;
    } cases[] = {{4, "Sundry Debtors", true},
                 {5, "Sundry Creditors", true},
                 {23, "Sales Men", true},
                 {6, "Sales Accounts", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.groupName);
        ASSERT_TRUE(core::AddNewParty("ramesh traders", c.group));
        frmActMst* master = nullptr;
        // AddNewParty gives back no pointer to the window it opened. With no main window set the
        // screen is a top-level window, so it is looked up by object name among those that are
        // visible.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmActMst" && w->isVisible())
                master = qobject_cast<frmActMst*>(w);
        ASSERT_TRUE(master);
        // The name arrives in capitals although it was handed over in small letters, and it stays
        // open to change.
        EXPECT_EQ(master->txtActName->text(), "RAMESH TRADERS");
        EXPECT_FALSE(master->txtActName->isReadOnly());
        EXPECT_EQ(master->cmbGrp->currentText(), c.groupName);
        EXPECT_EQ(master->FrameActMst->isEnabled(), c.address);
        // Nothing is saved in this test, so the proposal is 31 in each round.
        EXPECT_EQ(master->lblId->text(), "31");
        EXPECT_TRUE(master->cmdSave->isEnabled());
        EXPECT_FALSE(master->isModal());
        // The search above keeps the last match it meets, so a screen left over from one round
        // could be taken for the screen of the next.
        delete master;
    }
}

TEST_F(AccountMaster, InTheMainWindowItIsAChildWindowThatCloseCloses) {
    BoxRecorder noBoxes;
    account_masters::RegisterScreens();
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    core::SetMainWindow(&main);
    main.show();
    // The first round closes by the screen's own button, the second by the close box of the child
    // window. Both must take the child window out of the area; the count of 1 at the start of the
    // second round also shows that the first round left none behind.
    for (const bool byCloseBox : {false, true}) {
        ASSERT_TRUE(core::AddNewParty("Kiran", 4));
        ASSERT_EQ(area->subWindowList().size(), 1);
        // A QPointer turns null when the child window is deleted, so the check after the close can
        // tell deleted from hidden without touching freed memory.
        QPointer<QMdiSubWindow> sub = area->subWindowList().first();
        auto* master = qobject_cast<frmActMst*>(sub->widget());
        ASSERT_TRUE(master);
        if (byCloseBox)
            sub->close();
        else
            master->cmdClose->click();
        // Deletes asked for with deleteLater wait for an event loop, and none runs here, so they
        // are carried out by hand before the area is looked at.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(!sub || !sub->isVisible());
        EXPECT_TRUE(area->subWindowList().isEmpty());
    }
    // main is a local of this test, so the global pointer to it is taken back before it goes out
    // of scope.
    core::SetMainWindow(nullptr);
}

TEST_F(AccountMaster, APartyAddedWhileAnAccountIsEditedLeavesThatAccountAlone) {
    BoxRecorder noBoxes;
    account_masters::RegisterScreens();
    const qint32 kiran = companies.addAccount(newId, "Kiran Stores", 4);
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    core::SetMainWindow(&main);
    // This first party only brings the account screen into the area. It is cancelled right after,
    // so it takes no id and the screen is free to show Kiran Stores.
    ASSERT_TRUE(core::AddNewParty("first", 4));
    auto* master = qobject_cast<frmActMst*>(area->subWindowList().first()->widget());
    master->cmdCancel->click();
    searchPicks("Kiran Stores");
    master->cmdSrch->click();
    master->cmdEdit->click();
    master->TxtAdd1->setText("typed for Kiran");
    // The screen is now in the middle of an edit. The call takes over the same window, which is
    // why the count of child windows stays 1, and must turn the edit into a new account, or the
    // save below would write Mehta Agencies over Kiran Stores.
    ASSERT_TRUE(core::AddNewParty("Mehta Agencies", 5));
    EXPECT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(master->txtActName->text(), "MEHTA AGENCIES");
    // Kiran's id is the highest stored, as "first" was cancelled, so the new account is offered
    // the next one. The empty address box in the next check shows that the text typed for Kiran
    // was dropped with the edit.
    EXPECT_EQ(master->lblId->text(), QString::number(kiran + 1));
    EXPECT_EQ(master->TxtAdd1->text(), "");
    master->cmdSave->click();
    // Two rows from Kiran's id upward: the old account with its name and group 4 untouched, and
    // the new one in group 5.
    EXPECT_EQ(rows(db::cnMst,
                   "Select ActName, ActGrpId from ActMst where ActId >= ? order by ActId", {kiran}),
              QStringList({"Kiran Stores:4", "MEHTA AGENCIES:5"}));
    core::SetMainWindow(nullptr);
}

TEST_F(AccountMaster, TheChecksRefuseWithTheirMessages) {
    companies.addAccount(newId, "Kiran Stores", 4);
    exec(db::cnMst, "Update ActMst set ActUsrCode1 = 'KIR' where ActName = 'Kiran Stores'");
    frmActMst& s = open();
    // Each case breaks one rule and names the box that must get the focus. Names and codes are
    // compared without regard to case or outer blanks, and a code is taken across groups: "kir"
    // typed for a creditor collides with the KIR of a debtor.
    const struct {
        const char* name;
        const char* group;
        const char* code;
        const char* message;
        QWidget* focus;
    } cases[] = {
        {"", "Sundry Debtors", "", "Please enter Account name", s.txtActName},
        {"Mehta Agencies", "", "", "Please select account group.", s.cmbGrp},
        {"KIRAN stores", "Sundry Debtors", "", "This account name already exists.", s.txtActName},
        // Blanks around a name or code would make two that read alike.
        {"Kiran Stores ", "Sundry Debtors", "", "This account name already exists.", s.txtActName},
        {"  kiran stores", "Sundry Debtors", "", "This account name already exists.", s.txtActName},
        {"Mehta Agencies", "Sundry Creditors", "kir", "This code already exists.", s.txtActCode},
        {"Mehta Agencies", "Sundry Creditors", " KIR ", "This code already exists.", s.txtActCode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        typeNew(c.name, c.group, c.code);
        s.cmdSave->click();
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_EQ(boxes.last().title, "Validation message");
        EXPECT_EQ(boxes.last().style, platform::vbInformation);
        EXPECT_TRUE(s.cmdSave->isEnabled());  // still typing
        EXPECT_EQ(s.focusWidget(), c.focus);
        // The refused account is still being typed, so it is given up here and the next case
        // starts from New on an idle screen.
        s.cmdCancel->click();
    }
    // The company starts with 5 shipped accounts and Kiran Stores makes 6, so none of the seven
    // refused accounts got in.
    EXPECT_EQ(one(db::cnMst, "Select count(*) from ActMst where NewId = ?", {newId}), "6");
}

// Two accounts stored apart only by blanks around their names and codes
// (from before blanks counted) each save while they keep their own name and
// code; a new or renamed look-alike is refused.
TEST_F(AccountMaster, AccountsApartOnlyByBlanksSaveWhileTheyKeepTheirNames) {
    // addAccount writes the row directly and so can store a second account of the same name, which
    // the screen would refuse. The update after it then adds the trailing blank to the name and
    // code of the twin.
    const qint32 ravi = companies.addAccount(newId, "RAVI TRADERS", 4);
    const qint32 twin = companies.addAccount(newId, "RAVI TRADERS", 4);
    exec(db::cnMst, "Update ActMst set ActUsrCode1 = 'S1' where ActId = ?", {ravi});
    exec(db::cnMst,
         "Update ActMst set ActName = 'RAVI TRADERS ', ActUsrCode1 = 'S1 ' where ActId = ?",
         {twin});
    frmActMst& s = open();
    const auto edit = [this](qint32 id) { searchAndEditId(id); };
    // Name, code and credit days come back as one text with bars between them, so that a trailing
    // blank shows in the comparison. The ifnull is needed because an account without an ActLimit
    // row joins to NULL, and NULL would swallow the whole concatenation.
    const auto stored = [this](qint32 id) {
        return one(db::cnMst,
                   "Select ActName || '|' || ActUsrCode1 || '|' || ifnull(ActLimitDays, '') from "
                   "ActMst left join ActLimit on ActLimit.ActId = ActMst.ActId where "
                   "ActMst.ActId = ?",
                   {id});
    };
    // Only the credit days change here. Compared with blanks trimmed, each account would clash
    // with the other, so the save has to let a name and code pass when they equal what that
    // account already holds.
    for (const qint32 id : {ravi, twin}) {
        SCOPED_TRACE(id);
        BoxRecorder noBoxes;
        edit(id);
        s.txtCrDays->setText("45");
        s.cmdSave->click();
    }
    EXPECT_EQ(stored(ravi), "RAVI TRADERS|S1|45");
    EXPECT_EQ(stored(twin), "RAVI TRADERS |S1 |45");
    // Each case changes one of the two texts and keeps the other as stored. In the first the blank
    // moves from the end of the name to its front: the account no longer has its own name, and
    // trimmed it is that of the other account. The second does the same with the code.
    const struct {
        const char* name;
        const char* code;
        const char* message;
        QWidget* focus;
    } renamed[] = {
        {" RAVI TRADERS", "S1 ", "This account name already exists.", s.txtActName},
        {"RAVI TRADERS ", " S1", "This code already exists.", s.txtActCode},
    };
    for (const auto& c : renamed) {
        SCOPED_TRACE(c.message);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        edit(twin);
        s.txtActName->setText(c.name);
        s.txtActCode->setText(c.code);
        s.cmdSave->click();
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_EQ(s.focusWidget(), c.focus);
        s.cmdCancel->click();
    }
    // Both refusals left the twin as the loop above had stored it.
    EXPECT_EQ(stored(twin), "RAVI TRADERS |S1 |45");
}

// Accounts a shop holds apart only by case or blanks, with terms kept
// otherwise (from a file from elsewhere), save unchanged by the button or
// Alt+S with the focus still in a box; a look-alike by case, new or
// renamed, is refused, and so is a term the user changes to one no box
// takes.
TEST_F(AccountMaster, HeldAccountsAndTermsSaveUnchangedAndLookAlikesAreRefused) {
    const qint32 ravi = companies.addAccount(newId, "Ravi Traders", 4);
    const qint32 twin = companies.addAccount(newId, "RAVI TRADERS", 4);
    const qint32 sita = companies.addAccount(newId, "SITA ", 4);
    exec(db::cnMst, "Update ActMst set ActUsrCode1 = 's1' where ActId = ?", {ravi});
    exec(db::cnMst, "Update ActMst set ActUsrCode1 = 'S1' where ActId = ?", {twin});
    // Terms that the boxes would not take from a user: -3 days and an amount of -50 for the twin,
    // 99999999 days and 1e15 for Sita. Ravi gets ordinary ones, 30 and 500, for comparison.
    exec(db::cnMst,
         "insert into ActLimit (ActLimitId, NewId, ActLimitDays, ActLimitDr, ActId) values "
         "(901, ?, -3, -50, ?), (902, ?, 99999999, 1e15, ?), (903, ?, 30, 500, ?)",
         {newId, twin, newId, sita, newId, ravi});
    const auto stored = [this](qint32 id) {
        return one(db::cnMst,
                   "Select ActName || '|' || ActUsrCode1 || '|' || ifnull(ActLimitDays, '') || "
                   "'|' || ifnull(ActLimitDr, '') from ActMst left join ActLimit on "
                   "ActLimit.ActId = ActMst.ActId where ActMst.ActId = ?",
                   {id});
    };
    // Taken before the screen opens, in the same order as the loop below visits the accounts; i
    // walks through the two together.
    const QString before[] = {stored(ravi), stored(twin), stored(sita)};
    frmActMst& s = open();
    const auto edit = [this](qint32 id) { searchAndEditId(id); };
    int i = 0;
    for (const qint32 id : {ravi, twin, sita}) {
        SCOPED_TRACE(before[i].toStdString());
        BoxRecorder noBoxes;
        edit(id);
        // The first account is saved by a click in code. The other two, which hold the odd terms,
        // are saved from the credit days box by the shortcut, so the value there is read while the
        // box still has the focus.
        if (id == ravi) {
            s.cmdSave->click();
        } else {
            s.txtCrDays->setFocus();
            testing_support::PressKey(Qt::Key_S, Qt::AltModifier);
            // A shortcut on a Qt button plays an animated click that releases after about 100 ms.
            // Without the wait the row would be compared before the save had run, and the check
            // would pass for the wrong reason.
            QTest::qWait(150);  // the button's shortcut clicks a moment later
        }
        EXPECT_EQ(stored(id), before[i++]);
    }
    // Both names are typed over Ravi Traders. "ravi traders" differs from the name this account
    // holds, so it counts as a rename and meets the twin RAVI TRADERS; "Sita" meets the stored
    // "SITA " once case and blank are set aside.
    const struct {
        const char* name;
        QWidget* focus;
        const char* message;
    } refused[] = {{"ravi traders", s.txtActName, "This account name already exists."},
                   {"Sita", s.txtActName, "This account name already exists."}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        edit(ravi);
        s.txtActName->setText(c.name);
        s.cmdSave->click();
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_EQ(s.focusWidget(), c.focus);
        s.cmdCancel->click();
    }
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        typeNew("ravi traders ", "Sundry Debtors");
        EXPECT_EQ(save("ravi traders "), 0);
        EXPECT_EQ(boxes.last().prompt, "This account name already exists.");
        s.cmdCancel->click();
    }
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        edit(twin);
        // The box shows the held -3. Selecting it first makes the pasted -5 replace it, not join
        // it.
        s.txtCrDays->selectAll();
        testing_support::EnterIntoBox(s.txtCrDays, "-5", true);
        // The same account saved with -3 a moment ago because that value was its own. A different
        // figure below zero is the user's, so it goes through the reader and is refused.
        s.cmdSave->click();
        EXPECT_EQ(boxes.last().prompt, testing_support::BelowZeroBox("-5"));
        EXPECT_EQ(s.focusWidget(), s.txtCrDays);
        s.cmdCancel->click();
    }
    // The refused renames and the refused -5 must leave these two accounts as they were before the
    // test touched them.
    EXPECT_EQ(stored(ravi), before[0]);
    EXPECT_EQ(stored(twin), before[1]);
}

// A name or code holding a control character is refused where it is saved:
// a stored "Nul\0Hidden" would be found by part of its name only.
TEST_F(AccountMaster, ANameOrCodeHoldingAControlCharacterIsRefusedAndNothingSaved) {
    frmActMst& s = open();
    // A string of one NUL character, joined in below. Written inside a plain literal, the NUL
    // would end the C string and the case would hold just "Nul".
    const QString nul(QChar(0));
    const struct {
        QString name;
        QString code;
        QString message;
        QWidget* focus;
    } cases[] = {
        {"Nul" + nul + "Hidden", "", "Account name holds a control character", s.txtActName},
        {"Tab\tStores", "", "Account name holds a control character", s.txtActName},
        {"Mehta Agencies", "ME\nH", "Account code holds a control character", s.txtActCode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        typeNew(c.name, "Sundry Debtors", c.code);
        s.cmdSave->click();
        // The expected text is only the start of the prompt, so the start is compared and the full
        // prompt is printed when it does not fit.
        EXPECT_TRUE(boxes.last().prompt.startsWith(c.message)) << boxes.last().prompt.toStdString();
        EXPECT_EQ(boxes.last().title, "Validation message");
        EXPECT_EQ(s.focusWidget(), c.focus);
        s.cmdCancel->click();
    }
    // The 5 accounts the company starts with, so none of the three cases was stored.
    EXPECT_EQ(one(db::cnMst, "Select count(*) from ActMst where NewId = ?", {newId}), "5");
}

TEST_F(AccountMaster, EmptyCodesMayRepeatAndAnotherCompanyMayHoldTheName) {
    companies.addAccount(newId, "Kiran Stores", 4);
    // The row belongs to the next company number. Its name and code are the ones checked below for
    // the company newId, so a check that forgot the company would report them as taken.
    exec(db::cnMst,
         "Insert into ActMst (ActId, NewId, ActName, ActGrpId, ActUsrCode1) values (40, ?, "
         "'Mehta Agencies', 5, 'MEH')",
         {newId + 1});
    // CheckAccount is called without a screen. The record carries id 41, which no account has, so
    // it is judged as a new account and not as one keeping its own name.
    account_masters::AccountRecord a;
    a.name = "Mehta Agencies";
    a.grpId = 5;
    a.actId = 41;
    EXPECT_EQ(account_masters::CheckAccount(a, newId), account_masters::AccountCheck::Ok);
    // The code is MEH in the other company and would match without regard to case, yet it is free
    // in this one.
    a.code = "meh";
    EXPECT_EQ(account_masters::CheckAccount(a, newId), account_masters::AccountCheck::Ok);
    // With the code emptied again, the name alone is left to cause the refusal. Kiran Stores
    // belongs to the same company, so this time it is taken.
    a.code.clear();
    a.name = "Kiran Stores";
    EXPECT_EQ(account_masters::CheckAccount(a, newId), account_masters::AccountCheck::NameTaken);
}

// One save writes to two databases: the account, its terms, its city and its details through
// cnMst, and a contact with an address through cnCnt. The test follows a full account, two sparse
// ones and a second save of the first.
TEST_F(AccountMaster, ASaveWritesTheAccountItsTermsContactDetailsAndCity) {
    BoxRecorder noBoxes;
    frmActMst& s = open();
    typeNew("Kiran Stores", "Sundry Debtors", "KIR");
    s.txtCrAmt->setText("12.5");
    s.OptNonMod->setChecked(true);
    s.TxtAdd1->setText("12 M.G. Road");
    s.TxtCity->setText("Mumbai");
    s.TxtPhoneR->setText("022-1234");
    s.TxtEmail->setText("kiran@example.in");
    const qint32 kiran = save("Kiran Stores");
    ASSERT_EQ(kiran, 31);
    EXPECT_EQ(s.lblId->text(), "");  // reset after the save
    EXPECT_TRUE(s.cmdNew->isEnabled());
    // The fields are joined by colons, so the two colons in a row stand for an empty ActType. The
    // date is the fixture's today, 2024-06-15.
    EXPECT_EQ(one(db::cnMst,
                  "Select ActName, ActGrpId, NewId, OldId, ActType, ActUsrCode1, Mstts, MDT "
                  "from ActMst where ActId = 31"),
              QString("Kiran Stores:4:%1:%2::KIR:4:2024-06-15").arg(newId).arg(oldId));
    // The days box was not filled in, and it is stored as 0 and not as an empty value.
    EXPECT_EQ(rows(db::cnMst,
                   "Select NewId, ActLimitDr, ActLimitDays, ActLimitExt2 from ActLimit "
                   "where ActId = 31"),
              QStringList{QString("%1:12.5:0: ").arg(newId)});
    // The city was typed as plain text. As the table had none of that name, the save added one
    // with id 1 and the code MUMB, the first four letters in capitals.
    EXPECT_EQ(rows(db::cnMst, "Select CityId, CityCode, CityName from CityMst"),
              QStringList{"1:MUMB:Mumbai"});
    // The account and its contact point at each other: ActMst holds the contact's id, CNTMst the
    // account's. The contact id is read here and put into the expected rows, so the test does not
    // depend on its number.
    const QString cntId = one(db::cnMst, "Select CNTId from ActMst where ActId = 31");
    EXPECT_EQ(rows(db::cnCnt,
                   "Select CNTId, NewId, CNTCode, FName, CNTTypeId, PrdCatId, DateBirth, ActId, "
                   "JoinDate from CNTMst where CNTId <> 9"),
              QStringList{cntId +
                          QString(":%1:KIR:Kiran Stores:1:1:2024-06-15:31:2024-06-15").arg(newId)});
    // The address of the contact refers to the city by its id 1, while the ActDet row checked next
    // keeps the name Mumbai as text. The one phone number typed appears in both.
    EXPECT_EQ(rows(db::cnCnt, "Select CNTId, AddId, Add1, CityId, PhoneO1, Email from CNTAdd"),
              QStringList{cntId + ":1:12 M.G. Road:1:022-1234:kiran@example.in"});
    EXPECT_EQ(rows(db::cnMst, "Select MAdd1, MCity, MPhoneR, MType from ActDet where ActId = 31"),
              QStringList{"12 M.G. Road:Mumbai:022-1234:4"});

    // A second account of the same city in other case finds it again, and
    // one without details has no ActDet row.
    typeNew("Mehta Agencies", "Sundry Creditors");
    s.TxtCity->setText(" mumbai  ");
    EXPECT_EQ(save("Mehta Agencies"), 32);
    EXPECT_EQ(one(db::cnMst, "Select count(*) from CityMst"), "1");
    typeNew("Rent", "Indirect Expenses");
    EXPECT_EQ(save("Rent"), 33);
    EXPECT_EQ(one(db::cnMst, "Select count(*) from ActDet where ActId = 33"), "0");
    // An account without details still gets a contact and an address row. Its city id is then 0,
    // which stands for no city.
    EXPECT_EQ(one(db::cnCnt,
                  "Select CityId from CNTAdd, CNTMst where CNTAdd.CNTId = "
                  "CNTMst.CNTId and ActId = 33"),
              "0");

    // Every save gives a new contact and removes the old one; emptying
    // every detail box removes the details.
    searchAndEdit("Kiran Stores");
    EXPECT_EQ(s.txtCrAmt->text(), "12.5");
    EXPECT_EQ(s.txtCrDays->text(), "0");
    EXPECT_TRUE(s.OptNonMod->isChecked());
    EXPECT_EQ(s.TxtCity->text(), "Mumbai");
    for (QLineEdit* box : {s.TxtAdd1, s.TxtCity, s.TxtPhoneR, s.TxtEmail}) box->clear();
    s.cmdSave->click();
    // The contact is replaced, not updated, so anything that keeps an old contact id would point
    // at a row that is gone. The address rows of the old contact go with it.
    const QString newCntId = one(db::cnMst, "Select CNTId from ActMst where ActId = 31");
    EXPECT_NE(newCntId, cntId);
    EXPECT_EQ(rows(db::cnCnt, "Select CNTId from CNTMst where ActId = 31"), QStringList{newCntId});
    EXPECT_EQ(one(db::cnCnt, "Select count(*) from CNTAdd where CNTId = ?", {cntId}), "0");
    EXPECT_EQ(one(db::cnMst, "Select count(*) from ActDet where ActId = 31"), "0");
}

// Kiran Stores has an address and Mehta Agencies has none. If the screen filled only the boxes it
// had data for, the second search would still show 12 M.G. Road under the wrong name. The frame
// stays disabled after a search, as no edit was begun.
TEST_F(AccountMaster, AnAccountShownAfterAnotherShowsOnlyItsOwnDetails) {
    BoxRecorder noBoxes;
    frmActMst& s = open();
    typeNew("Kiran Stores", "Sundry Debtors");
    s.TxtAdd1->setText("12 M.G. Road");
    save("Kiran Stores");
    typeNew("Mehta Agencies", "Sundry Debtors");
    save("Mehta Agencies");
    searchPicks("Kiran Stores");
    s.cmdSrch->click();
    EXPECT_EQ(s.TxtAdd1->text(), "12 M.G. Road");
    EXPECT_FALSE(s.FrameActMst->isEnabled());
    searchPicks("Mehta Agencies");
    s.cmdSrch->click();
    EXPECT_EQ(s.txtActName->text(), "Mehta Agencies");
    EXPECT_EQ(s.TxtAdd1->text(), "");
}

TEST_F(AccountMaster, ACapitalAccountOpensTheProfitSharesInsideItsSave) {
    BoxRecorder noBoxes;
    QStringList listed;
    // The responder runs while cmdSave is still at work and answers the share window from inside.
    // It holds listed by reference, and the responder set later in this test replaces it before
    // listed goes out of scope.
    frmActMst::setProfitShareResponder([&](account_masters::FrmProfitShrDist& shares) {
        // Row 0 and the last row are left out, so only the rows between them are gathered. The new
        // partner must be among them, which means the account has to be readable before its own
        // save has finished.
        for (int row = 1; row < shares.Fg->Rows() - 1; ++row)
            listed << shares.Fg->TextMatrix(row, 1);
        // Row 1, column 2 is the share of the first partner. A key typed on the grid opens its
        // editor, setText then replaces that first digit with 100, and Return puts the value into
        // the cell. The order matters: the editor has to be open before it is filled.
        shares.Fg->setRow(1);
        shares.Fg->setCol(2);
        QTest::keyClicks(shares.Fg, "1");
        shares.txtGrid->setText("100");
        QTest::keyClick(shares.txtGrid, Qt::Key_Return);
        shares.CmdSave->click();
    });
    frmActMst& s = open();
    typeNew("Arun Partner", "Capital Account");
    EXPECT_EQ(save("Arun Partner"), 31);
    EXPECT_EQ(listed, QStringList{"Arun Partner"});
    EXPECT_EQ(rows(db::cnMst, "Select ActId, CapShare from ActExt"), QStringList{"31:100"});

    // Closing the shares without saving there still saves the account.
    frmActMst::setProfitShareResponder(
        [](account_masters::FrmProfitShrDist& shares) { shares.CmdClose->click(); });
    typeNew("Bela Partner", "Capital Account");
    EXPECT_EQ(save("Bela Partner"), 32);
}

// Adds one row to each table that keeps its own copy of an account's group, in the file of the
// current year and in that of the year before. The same seed in both files lets a test see which
// copies moved and which stayed.
class GroupMove : public AccountMaster {
  protected:
    // One row of each copy of the account's group, in a year's file.
    static void seedCopies(const QString& cn, qint32 actId, qint32 grpId, qint16 newId,
                           qint16 oldId) {
        // The seven statements name their placeholders in the same order, company, year, group and
        // account, so one list of values serves them all. The SP row also has a second party with
        // the fixed group 6 and account 2.
        for (const char* sql :
             {"Insert into AgA1 (AgA1Id, NewId, OldId, GrpId, ActId) values (1, ?, ?, ?, ?)",
              "Insert into AgA2 (AgA2Id, NewId, OldId, GrpId, ActId) values (1, ?, ?, ?, ?)",
              "Insert into File1 (File1Id, NewId, OldId, GrpId, ActId) values (1, ?, ?, ?, ?)",
              "Insert into OpBal (OpBalId, NewId, OldId, ActGrpId, ActId) values (1, ?, ?, ?, "
              "?)",
              "Insert into SP (SPId, NewId, OldId, Grp1Id, Act1Id, Grp2Id, Act2Id) values "
              "(1, ?, ?, ?, ?, 6, 2)",
              "Insert into SPOrd (SPOrdId, NewId, OldId, Grp2Id, Act2Id) values (1, ?, ?, ?, "
              "?)"})
            exec(cn, sql, {newId, oldId, grpId, actId});
        // File2 gets no company or year of its own here. It hangs on the File1 row with id 1,
        // which is where both have to be found.
        exec(cn, "Insert into File2 (File2Id, File1Id, GrpId, ActId) values (1, 1, ?, ?)",
             {grpId, actId});
    }
    static QString copies(const QString& cn) {
        // Eight digits, one per copy: AgA1, AgA2, File1, File2, OpBal, the first and second party
        // of SP, then SPOrd. The seed with group 4 reads 44444464, the 6 being the other party.
        // This works because each table holds one row and the groups used have one digit.
        return one(cn,
                   "Select (Select GrpId from AgA1) || (Select GrpId from AgA2) || (Select GrpId "
                   "from File1) || (Select GrpId from File2) || (Select ActGrpId from OpBal) || "
                   "(Select Grp1Id from SP) || (Select Grp2Id from SP) || (Select Grp2Id from "
                   "SPOrd)");
    }
    void SetUp() override {
        AccountMaster::SetUp();
        kiran = companies.addAccount(newId, "Kiran Stores", 4);
        seedCopies(db::cnYear, kiran, 4, newId, oldId);
        // The file of last year is opened over a connection of its own, next to the db::cnYear
        // connection that holds the current year.
        lastYearDb =
            std::make_unique<db::PrivateConnection>(CompanyFixture::yearFile(newId, lastYear));
        seedCopies(lastYearDb->name(), kiran, 4, newId, lastYear);
    }
    qint32 kiran = 0;
    std::unique_ptr<db::PrivateConnection> lastYearDb;
};

TEST_F(GroupMove, AChangedGroupFollowsTheAccountInTheCurrentYearOnly) {
    BoxRecorder noBoxes;
    frmActMst& s = open();
    searchAndEdit("Kiran Stores");
    s.cmbGrp->setCurrentIndex(s.cmbGrp->findText("Sundry Creditors"));
    s.cmdSave->click();
    EXPECT_EQ(one(db::cnMst, "Select ActGrpId from ActMst where ActId = ?", {kiran}), "5");
    EXPECT_EQ(copies(db::cnYear), "55555565");  // the other party of the bill keeps its group
    // The year before still reads as it was seeded: a closed bill keeps the group it was written
    // with.
    EXPECT_EQ(copies(lastYearDb->name()), "44444464");
}

TEST_F(GroupMove, ASaveThatFailsLeavesTheCopiesUnmoved) {
    // The trigger makes the insert into ActDet fail, which breaks the save part way through. An
    // account without details writes no such row, so the address typed below is what sets the
    // failure off.
    exec(db::cnMst,
         "Create Trigger NoDetails Before Insert On ActDet Begin Select "
         "Raise(Abort, 'disk is full'); End");
    // The second round starts from the same stored state only because the first one left nothing
    // behind; a half-written save of the Child screen would show up in the checks of the Counter
    // screen.
    for (ActMstVariant variant : {ActMstVariant::Child, ActMstVariant::Counter}) {
        frmActMst& s = open(variant);
        searchAndEdit("Kiran Stores");
        s.cmbGrp->setCurrentIndex(s.cmbGrp->findText("Sundry Creditors"));
        s.TxtAdd1->setText("12 M.G. Road");
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        s.cmdSave->click();
        EXPECT_TRUE(boxes.last().prompt.startsWith("(Saving): "));
        EXPECT_TRUE(testing_support::ToldInOwnWords(
            boxes.last().prompt, "The data refused a value that does not fit.", "disk is full"));
        EXPECT_EQ(boxes.last().title, "Informative message");
        // The group must stay 4 in the copies of the year file as well as in the master. Moving
        // one without the other would leave bills and account in different groups.
        EXPECT_EQ(copies(db::cnYear), "44444464");
        EXPECT_EQ(one(db::cnMst, "Select ActGrpId from ActMst where ActId = ?", {kiran}), "4");
        // The contact lives in another database than the row that failed, so it has to be undone
        // too. Before this save Kiran Stores had no contact, hence the 0.
        EXPECT_EQ(one(db::cnCnt, "Select count(*) from CNTMst where CNTId <> 9"), "0");
        // The typed values stay for another try.
        EXPECT_EQ(s.TxtAdd1->text(), "12 M.G. Road");
        EXPECT_EQ(s.cmbGrp->currentText(), "Sundry Creditors");
        EXPECT_TRUE(s.cmdSave->isEnabled());
    }
}

// Gives the delete tests an account without postings and a second connection to the file of last
// year, so that postings can be placed in either year.
class AccountDelete : public AccountMaster {
  protected:
    void SetUp() override {
        AccountMaster::SetUp();
        lastYearDb =
            std::make_unique<db::PrivateConnection>(CompanyFixture::yearFile(newId, lastYear));
        kiran = companies.addAccount(newId, "Kiran Stores", 4);
    }
    // Runs the posting check directly, without the screen or its boxes. It looks at the tables
    // anew on each call, so a row added or removed between two calls counts.
    bool mayDelete() const {
        return account_masters::CheckAccountPostings(kiran, newId).mayDelete();
    }
    qint32 kiran = 0;
    std::unique_ptr<db::PrivateConnection> lastYearDb;
};

TEST_F(AccountDelete, AnyPostingInAnyYearOrAMasterNamingItKeepsTheAccount) {
    const QString lastYearCn = lastYearDb->name();
    // In the statements :n stands for the company, :o for the year and :a for Kiran's account id.
    // For the lines in File2 and File3 the heading row names account 1, so Kiran is found on the
    // line alone. The two SP cases with CNTId differ just in DocId: the same number is an account
    // under 7 and a contact under 135, so only the first blocks the delete.
    const struct {
        const char* what;
        // Chooses the file that gets the row, that of last year or of the current one, and with it
        // the year id written into the row.
        bool lastYearFile;
        const char* sql;
        bool deletable;
    } cases[] = {
        {"a bill of last year", true,
         "Insert into SP (SPId, NewId, OldId, DocId, Act1Id) values (1, :n, :o, 7, :a)", false},
        {"a posting line only", false,
         "Insert into File1 (File1Id, NewId, OldId, ActId) values (1, :n, :o, 1); Insert into "
         "File2 (File2Id, File1Id, ActId) values (1, 1, :a)",
         false},
        {"a salesman of a voucher", false,
         "Insert into File1 (File1Id, NewId, OldId, SManId) values (1, :n, :o, :a)", false},
        {"the party behind a voucher line", false,
         "Insert into File1 (File1Id, NewId, OldId, ActId) values (1, :n, :o, 1); Insert into "
         "File3 (File3Id, File1Id, PersId) values (1, 1, :a)",
         false},
        {"a stock movement", false,
         "Insert into SF1 (SF1Id, NewId, OldId, PartyId) values (1, :n, :o, :a)", false},
        {"a book lent", false,
         "Insert into Book1 (Book1Id, NewId, OldId, ActId) values (1, :n, :o, :a)", false},
        {"the account of a sales invoice", false,
         "Insert into SP (SPId, NewId, OldId, DocId, CNTId) values (1, :n, :o, 7, :a)", false},
        {"a contact of a cash bill", false,
         "Insert into SP (SPId, NewId, OldId, DocId, CNTId) values (1, :n, :o, 135, :a)", true},
        {"another company's bill", false,
         "Insert into SP (SPId, NewId, OldId, DocId, Act1Id) values (1, :n + 1, :o, 7, :a)", true},
        {"an opening balance only", false,
         "Insert into OpBal (OpBalId, NewId, OldId, ActId, OpAmt) values (1, :n, :o, :a, 500)",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString cn = c.lastYearFile ? lastYearCn : QString(db::cnYear);
        const qint16 year = c.lastYearFile ? lastYear : oldId;
        // A case may hold two statements, a heading and its line. They are split and run one by
        // one, since a query on SQLite through Qt runs a single statement per call.
        for (const QString& sql : QString(c.sql).split("; ")) {
            QString bound = sql;
            // The values are plain numbers, so they can be put into the text without quoting. ":n
            // + 1" becomes a sum that the database works out, giving the next company.
            bound.replace(":n", QString::number(newId))
                .replace(":o", QString::number(year))
                .replace(":a", QString::number(kiran));
            exec(cn, bound);
        }
        EXPECT_EQ(mayDelete(), c.deletable);
        // Emptying the tables after each case keeps one posting from deciding the result of the
        // next.
        for (const char* table : {"SP", "File1", "File2", "File3", "SF1", "Book1", "OpBal"})
            exec(cn, QString("Delete from ") + table);
    }
    // Rows of the master database that name the account without any posting. The account id is
    // bound to the question mark, while the company is put in as text where the statement has :n;
    // the purchase source has none.
    const struct {
        const char* what;
        const char* sql;
    } masters[] = {
        {"a purchase source", "Insert into PrdSource (PrdSourceId, PrdId, ActId) values (1, 1, ?)"},
        {"a party rate", "Insert into PrtyWRate (PrtyWRateId, NewId, ActId) values (1, :n, ?)"},
        {"a default supplier",
         "Insert into ActDef1 (ActDef1Id, NewId, SupActId) values (1, :n, ?)"},
        {"a card bank", "Insert into ActDef2 (ActDef2Id, NewId, CrdActId2) values (1, :n, ?)"},
    };
    for (const auto& m : masters) {
        SCOPED_TRACE(m.what);
        exec(db::cnMst, QString(m.sql).replace(":n", QString::number(newId)), {kiran});
        EXPECT_FALSE(mayDelete());
        for (const char* table : {"PrdSource", "PrtyWRate", "ActDef1", "ActDef2"})
            exec(db::cnMst, QString("Delete from ") + table);
    }
    // With the last row gone the account may be deleted again, so the refusals above came from the
    // rows added and not from something in the fixture.
    EXPECT_TRUE(mayDelete());
}

TEST_F(AccountDelete, ARefusedDeleteIsToldAndAMissingYearFileNamed) {
    exec(db::cnYear, "Insert into SF1 (SF1Id, NewId, OldId, PartyId) values (1, ?, ?, ?)",
         {newId, oldId, kiran});
    frmActMst& s = open();
    searchPicks("Kiran Stores");
    s.cmdSrch->click();
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        s.cmdDelete->click();
        EXPECT_EQ(boxes.last().prompt,
                  " There are some transactions posted to this account, therefore it can't be "
                  "delete");
        EXPECT_EQ(boxes.last().title, "Deletion Message");
        EXPECT_EQ(boxes.last().style, platform::vbCritical);
    }
    exec(db::cnYear, "Delete from SF1");
    // The year list now names a file that does not exist. The check cannot look into that year,
    // and the account has to stay, as postings there can be neither found nor ruled out.
    exec(db::cnSys, "Update OldMst set DbName = 'Gone.sdb' where OldId = ?", {lastYear});
    BoxRecorder boxes;
    // Two boxes are expected, the one that names the file and another after it, so two answers are
    // laid ready.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    s.cmdDelete->click();
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes()[0].prompt, "File Gone.sdb not found");
    EXPECT_EQ(boxes.boxes()[0].title, "validation Message");
    EXPECT_EQ(one(db::cnMst, "Select count(*) from ActMst where ActId = ?", {kiran}), "1");
}

TEST_F(AccountDelete, DeleteRemovesTheAccountItsTermsAndContactButKeepsOpeningBalances) {
    // The first save gives the account credit terms, an address and a contact, so that the delete
    // has a row to remove in each of those tables.
    frmActMst& s = open();
    {
        BoxRecorder noBoxes;
        searchAndEdit("Kiran Stores");
        s.txtCrDays->setText("30");
        s.TxtAdd1->setText("12 M.G. Road");
        s.cmdSave->click();
    }
    // An opening balance does not hold up a delete, and it is not removed by one either; the count
    // near the end still finds this row.
    exec(db::cnYear,
         "Insert into OpBal (OpBalId, NewId, OldId, ActId, OpAmt) values (1, ?, ?, ?, "
         "500)",
         {newId, oldId, kiran});
    searchPicks("Kiran Stores");
    s.cmdSrch->click();
    {
        BoxRecorder boxes;
        // The delete is first declined. The second button, No, is the default of this box, so a
        // careless Enter keeps the account.
        boxes.answer(platform::vbNo);
        s.cmdDelete->click();
        EXPECT_EQ(boxes.last().prompt, "Are you sure you want to delete?");
        EXPECT_EQ(boxes.last().title, "Warning");
        EXPECT_EQ(boxes.last().style,
                  platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
        EXPECT_EQ(one(db::cnMst, "Select count(*) from ActMst where ActId = ?", {kiran}), "1");
    }
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    s.cmdDelete->click();
    for (const char* table : {"ActMst", "ActDet", "ActLimit"})
        EXPECT_EQ(
            one(db::cnMst, QString("Select count(*) from %1 where ActId = ?").arg(table), {kiran}),
            "0")
            << table;
    EXPECT_EQ(one(db::cnCnt, "Select count(*) from CNTMst where CNTId <> 9"), "0");
    EXPECT_EQ(one(db::cnCnt, "Select count(*) from CNTAdd"), "0");
    EXPECT_EQ(one(db::cnYear, "Select count(*) from OpBal"), "1");
    EXPECT_TRUE(s.cmdNew->isEnabled());
    // The next account that takes the id starts with no credit terms.
    account_masters::AccountRecord next;
    bool found = false;
    // Deleting the highest account frees its id, and the next account gets the same one. If the
    // ActLimit row had stayed behind, the new account would load with the 30 days of Kiran Stores.
    const qint32 id = companies.addAccount(newId, "Mehta Agencies", 5);
    ASSERT_EQ(id, kiran);
    ASSERT_TRUE(Succeeded(account_masters::LoadAccount(id, &next, &found)));
    EXPECT_EQ(next.creditDays, 0);
}

TEST_F(AccountMaster, TheCounterVariantStampsContactTimesAndAddsNoEmptyCity) {
    BoxRecorder noBoxes;
    // The Counter screen has a different object name and is modal, but it is opened with show(),
    // so the test goes on while it is up.
    frmActMst& s = open(ActMstVariant::Counter);
    EXPECT_EQ(s.objectName(), "frmActMstNM");
    EXPECT_TRUE(s.isModal());
    for (const char* name : {"Walk In One", "Walk In Two"}) {
        typeNew(name, "Sundry Debtors");
        save(name);
    }
    // Neither account had a city typed. No blank city may be added for them, and both addresses
    // carry city id 0.
    EXPECT_EQ(one(db::cnMst, "Select count(*) from CityMst"), "0");
    EXPECT_EQ(rows(db::cnCnt, "Select CityId from CNTAdd"), QStringList({"0", "0"}));
    // The blank after the date shows that a time follows it. The Child variant stores the bare
    // date, 2024-06-15, in the same column.
    EXPECT_TRUE(
        one(db::cnCnt, "Select DateBirth from CNTMst where CNTId <> 9").startsWith("2024-06-15 "));
    // Its search fills this window.
    searchPicks("Walk In Two");
    s.cmdSrch->click();
    EXPECT_EQ(s.txtActName->text(), "Walk In Two");
    EXPECT_TRUE(s.cmdEdit->isEnabled());
}

TEST_F(AccountMaster, CreditBoxesTakeNumbersAndNoBoxTakesAnApostrophe) {
    BoxRecorder noBoxes;
    frmActMst& s = open();
    s.cmdNew->click();
    // Real key events are sent, because setText would go past the filter being tested. The
    // apostrophe is dropped and the other letters stay.
    QTest::keyClicks(s.txtActName, "D'Souza");
    EXPECT_EQ(s.txtActName->text(), "DSouza");
    // The letters a and x are dropped, the digits and the point stay: 1a2.5x becomes 12.5.
    QTest::keyClicks(s.txtCrAmt, "1a2.5x");
    EXPECT_EQ(s.txtCrAmt->text(), "12.5");
    // The focus goes into the days box and out again without typing, and the box then reads 0.
    // open() made the window active, without which these moves would not be noticed.
    s.txtCrDays->setFocus();
    s.txtActCode->setFocus();
    EXPECT_EQ(s.txtCrDays->text(), "0");
}

// Credit terms reopen as stored, in plain digits, and an unchanged save
// keeps them.
TEST_F(AccountMaster, CreditTermsReopenExactlyAndAnUnchangedSaveKeepsThem) {
    BoxRecorder noBoxes;
    // Amounts that a default number format would spoil: with six significant digits 12345678.9
    // would reopen as 1.23457e+07 and 99999999999 as 1e+11, and saving that text again would
    // change the amount.
    const struct {
        const char* amount;
        const char* days;
    } cases[] = {{"12345678.9", "30"}, {"99999999999", "1000000"}, {"0.05", "0"}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        // The accounts of earlier rounds stay stored, so each round needs a name of its own to
        // pass the check for taken names.
        const QString name = QString("Terms %1").arg(++n);
        frmActMst& s = open();
        typeNew(name, "Sundry Debtors");
        s.txtCrAmt->setText(c.amount);
        s.txtCrDays->setText(c.days);
        const qint32 id = save(name);
        ASSERT_GT(id, 0);
        searchAndEdit(name);
        EXPECT_EQ(s.txtCrAmt->text().toStdString(), c.amount);
        EXPECT_EQ(s.txtCrDays->text().toStdString(), c.days);
        s.cmdSave->click();
        // The amounts are compared as numbers, because the database may give the same value back
        // in another notation. The days are whole and are compared as text.
        EXPECT_EQ(
            one(db::cnMst, "Select ActLimitDr from ActLimit where ActId = ?", {id}).toDouble(),
            QString(c.amount).toDouble());
        EXPECT_EQ(one(db::cnMst, "Select ActLimitDays from ActLimit where ActId = ?", {id}),
                  c.days);
    }
}

}  // namespace

namespace {

// The credit amount and days, typed and pasted: read whole (the days a whole
// count) or refused with the reader's box and the account not saved.
TEST_F(AccountMaster, TheCreditAmountAndDaysAreReadWholeOrRefused) {
    using testing_support::FigureText;
    // The list holds texts that must be refused, then texts that must be taken, then a negative
    // one. Each entry carries the text, whether it is taken, the figure it stands for and the box
    // shown when it is refused.
    std::vector<FigureText> texts = testing_support::RefusedFigureTexts();
    for (const FigureText& t : testing_support::TakenFigureTexts()) texts.push_back(t);
    texts.push_back(testing_support::NegativeFigureText());
    // A pointer to member picks the box on whichever screen is open, so the same steps serve the
    // amount and the days, though each round opens a new screen.
    const struct {
        QLineEdit* frmActMst::*box;
        const char* column;
    } boxes[] = {{&frmActMst::txtCrAmt, "ActLimitDr"}, {&frmActMst::txtCrDays, "ActLimitDays"}};
    int n = 0;
    for (const auto& b : boxes)
        for (FigureText t : texts)
            for (const bool pasted : {false, true}) {
                // The expectation for 0.005 depends on the box: an amount may have a fraction, a
                // count of days may not. For the days the entry is replaced by a refusal with its
                // own message, which is why t is a copy and not a reference into the list.
                if (b.box == &frmActMst::txtCrDays && t.text == "0.005")
                    t = {"0.005", false, 0,
                         "\"0.005\" is not a whole number. Type a count without a fraction."};
                SCOPED_TRACE(QString("%1 %2 %3").arg(b.column, t.text).arg(pasted).toStdString());
                const QString name = QString("Party %1").arg(++n);
                frmActMst& s = open();
                typeNew(name, "Sundry Debtors");
                testing_support::EnterIntoBox(s.*b.box, t.text, pasted);
                BoxRecorder shown;
                // An answer is laid ready just for the texts that should be refused, as no box is
                // expected for the others.
                if (!t.taken) shown.answer(platform::vbOK);
                const qint32 saved = save(name);
                if (!t.taken) {
                    EXPECT_EQ(shown.last().prompt, t.box);
                    EXPECT_EQ(saved, 0);
                    // The refused text is still in the box as it was entered, so the user can
                    // correct it.
                    EXPECT_EQ((s.*b.box)->text(), t.text);
                    continue;
                }
                ASSERT_GT(saved, 0);
                EXPECT_EQ(
                    one(db::cnMst, QString("Select %1 from ActLimit where ActId = ?").arg(b.column),
                        {saved})
                        .toDouble(),
                    t.figure);
            }
}

}  // namespace

namespace {

// Credit days typed whose due date, counted from today, would pass the last
// date a bill's due date picker holds are refused with the documents' box;
// days within it are saved. An account already holding such days reopens
// and saves as it is: the days are its own, not the user's typing.
TEST_F(AccountMaster, CreditDaysPastTheLastDueDateAreRefusedWhenTyped) {
    const QString past = "\"%1\" days would make the document due after 31/Dec/9999.";
    // Counted from the fixture's today, 2024-06-15, this is 2913007 days. That count lands on the
    // last date itself and is accepted; 2913008 is one day too far.
    const qint64 toLast = QDate(2024, 6, 15).daysTo(QDate(9999, 12, 31));
    frmActMst& s = open();
    typeNew("Far Traders", "Sundry Debtors");
    // One count far beyond the limit and one just a day past it, so that the edge itself is
    // tested.
    for (const qint64 days : {qint64(99999999), toLast + 1}) {
        SCOPED_TRACE(days);
        s.txtCrDays->setFocus();
        // The account is not cancelled between the tries, so the box still holds the last digits.
        // Selecting them makes the new ones replace them.
        s.txtCrDays->selectAll();
        // The days are typed by key, as a user would, because a value the user types is judged
        // differently from one the account already holds.
        QTest::keyClicks(s.txtCrDays, QString::number(days));
        BoxRecorder shown;
        shown.answer(platform::vbOK);
        EXPECT_EQ(save("Far Traders"), 0);
        ASSERT_EQ(shown.boxes().size(), 1);
        EXPECT_EQ(shown.last().prompt, past.arg(days));
        EXPECT_EQ(QApplication::focusWidget(), s.txtCrDays);
    }
    s.txtCrDays->selectAll();
    QTest::keyClicks(s.txtCrDays, QString::number(toLast));
    BoxRecorder noBoxes;
    const qint32 id = save("Far Traders");
    ASSERT_GT(id, 0);
    EXPECT_EQ(
        one(db::cnMst, "Select ActLimitDays from ActLimit where ActId = ?", {id}).toLongLong(),
        toLast);

    // Written straight into the table, as the screen has just refused this very count when it was
    // typed.
    ASSERT_TRUE(
        db::exec(db::cnMst, "Update ActLimit set ActLimitDays = 99999999 where ActId = ?", {id}));
    searchAndEdit("Far Traders");
    EXPECT_EQ(s.txtCrDays->text(), "99999999");
    // Something other than the days is changed. The new code found afterwards proves that the save
    // went through, so the unchanged days are not merely the result of a refused save.
    s.txtActCode->setText("FT1");
    s.cmdSave->click();
    EXPECT_EQ(one(db::cnMst, "Select ActUsrCode1 from ActMst where ActId = ?", {id}), "FT1");
    EXPECT_EQ(
        one(db::cnMst, "Select ActLimitDays from ActLimit where ActId = ?", {id}).toLongLong(),
        99999999);
}

}  // namespace
