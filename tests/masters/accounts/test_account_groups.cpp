// The account group master and the two search dialogs: the id of a new
// group, its checks, the reserved groups, a type outside the list, the
// trading flag, and the lists the dialogs show and hand back.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "account_master_fixture.h"
#include "masters/accounts/frmActGrpMst.h"
#include "masters/accounts/frmSrchAct.h"
#include "masters/accounts/frmSrchActGrp.h"

namespace {

using namespace account_master_testing;
using account_masters::frmActGrpMst;

// Drives the group screen through its own buttons and checks the stored row with group(). Call
// open() first, because typeNew() and show() use the screen it creates.
class GroupMaster : public AccountMasterTest {
  protected:
    // A second call destroys the earlier screen, so a reference kept from before is no longer
    // valid. The screen is made the active window because Qt gives keyboard focus only to widgets
    // in that window.
    frmActGrpMst& open() {
        screen = std::make_unique<frmActGrpMst>();
        screen->show();
        QApplication::setActiveWindow(screen.get());
        return *screen;
    }
    // New is clicked before the fields are filled. A type that is not in the list makes findText
    // return -1, which leaves the combo without a choice; the missing type case relies on this.
    void typeNew(const QString& name, const QString& code, const QString& type) {
        screen->cmdNew->click();
        screen->txtGrpName->setText(name);
        screen->txtGrpCode->setText(code);
        screen->cmbGrpType->setCurrentIndex(screen->cmbGrpType->findText(type));
    }
    // The responder has to be in place before the search button is clicked, since it is what
    // answers the dialog. The name must match exactly one row.
    void show(const QString& name) {
        searchPicks(name);
        screen->cmdSrch->click();
    }
    // Gives the columns joined by colons, or an empty string when the group does not exist, which
    // is how the delete test sees that the row is gone.
    static QString group(qint32 id) {
        return one(db::cnMst,
                   "Select ActGrpName, ActGrpCode, ActGrpType, ActGrpExt, NewId, OldId, MDT "
                   "from ActGrpMst where ActGrpId = ?",
                   {id});
    }
    std::unique_ptr<frmActGrpMst> screen;
};

// The first free id is 31, as ids up to 30 are reserved. The ticked box is stored as "1" and the
// unticked one as "0", and the last column is the day the base fixture set. An empty label and an
// enabled New button after saving show that the next group can be started.
TEST_F(GroupMaster, NewGroupsTakeIdsFrom31AndAreSavedWithTheirType) {
    BoxRecorder noBoxes;
    frmActGrpMst& s = open();
    EXPECT_EQ(s.windowTitle(), "Account Group Master");
    EXPECT_EQ(s.cmbGrpType->count(), 11);
    EXPECT_EQ(s.cmbGrpType->itemText(3), "Expence");
    typeNew("Branch Divisions", "BRD", "Liability");
    EXPECT_EQ(s.lblId->text(), "31");
    s.chkPNL->setChecked(true);
    s.cmdSave->click();
    EXPECT_EQ(group(31),
              QString("Branch Divisions:BRD:LIAB:1:%1:%2:2024-06-15").arg(newId).arg(oldId));
    EXPECT_EQ(s.lblId->text(), "");
    EXPECT_TRUE(s.cmdNew->isEnabled());
    typeNew("Agents", "", "Customer");
    EXPECT_EQ(s.lblId->text(), "32");
    s.cmdSave->click();
    EXPECT_EQ(group(32), QString("Agents::CUST:0:%1:%2:2024-06-15").arg(newId).arg(oldId));
}

// Agents is saved first with an empty code, and the cases lean on it: "AGENTS" clashes with its
// name whatever the case, and an empty code clashes with its empty code. "sdr" clashes with the
// SDR of a shipped group.
TEST_F(GroupMaster, TheChecksRefuseWithTheirMessages) {
    frmActGrpMst& s = open();
    {
        BoxRecorder noBoxes;
        typeNew("Agents", "", "Customer");
        s.cmdSave->click();
    }
    const struct {
        const char* name;
        const char* code;
        const char* type;
        const char* message;
        const char* title;
    } cases[] = {
        {"", "AG2", "Customer", "Please enter Account group name", "Validation message"},
        {"AGENTS", "AG2", "Customer", "This group name already exists.", "Validation message"},
        {"Brokers", "", "Customer", "This group Code already exists.", "Validation message"},
        {"Brokers", "sdr", "Customer", "This group Code already exists.", "Validation message"},
        {"Brokers", "BRK", "", "Please select the Group Type.", "validation message"},
    };
    // Each round ends with Cancel, so the next one starts from a fresh New instead of the refused
    // entry.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        typeNew(c.name, c.code, c.type);
        s.cmdSave->click();
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_EQ(boxes.last().title, c.title);
        EXPECT_TRUE(s.cmdSave->isEnabled());
        s.cmdCancel->click();
    }
    // Only Agents is left above the reserved ids, so no refused case wrote a row.
    EXPECT_EQ(one(db::cnMst, "Select count(*) from ActGrpMst where ActGrpId > 30"), "1");
}

// Group 4 is both in use and reserved, which shows the order of the checks: accounts under the
// group are reported first, and the reserved message appears only once they are gone. Editing such
// a group warns but still goes through.
TEST_F(GroupMaster, ReservedGroupsWarnOnEditAndAreNotDeleted) {
    frmActGrpMst& s = open();
    companies.addAccount(newId, "Kiran Stores", 4);
    show("Sundry Debtors");
    EXPECT_EQ(s.txtGrpCode->text(), "SDR");
    EXPECT_EQ(s.cmbGrpType->currentText(), "Asset");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        s.cmdDelete->click();
        EXPECT_EQ(boxes.last().prompt,
                  "There are some accounts under this group, therefore it can not be deleted.");
        EXPECT_EQ(boxes.last().title, "Validation message");
    }
    // The accounts are removed behind the screen's back while it still shows the group, so the
    // second click on Delete has to look at the table again.
    exec(db::cnMst, "Delete from ActMst where ActGrpId = 4");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        s.cmdDelete->click();
        EXPECT_EQ(boxes.last().prompt,
                  "Upto 30 are reserved groups names, and can not be deleted.");
        EXPECT_EQ(boxes.last().title, "Information");
    }
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    s.cmdEdit->click();
    EXPECT_EQ(boxes.last().prompt, "This is reserved group name, be carefull to modify this.");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_TRUE(s.txtGrpName->isEnabled());
    s.txtGrpName->setText("Debtors");
    s.cmdSave->click();
    EXPECT_TRUE(group(4).startsWith("Debtors:SDR:ASST:0:"));
}

// The group is inserted with id 31, just past the reserved range, and has no accounts, so neither
// refusal applies and the question is reached. Its default is the second button, No.
TEST_F(GroupMaster, AGroupIsDeletedAfterAYes) {
    frmActGrpMst& s = open();
    exec(db::cnMst,
         "Insert into ActGrpMst (ActGrpId, ActGrpName, ActGrpCode, ActGrpType, NewId) values (31, "
         "'Agents', 'AG', 'CUST', ?)",
         {newId});
    show("Agents");
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    s.cmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure you want to delete?");
    EXPECT_EQ(boxes.last().style,
              platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
    EXPECT_EQ(group(31), "");
    EXPECT_TRUE(s.cmdNew->isEnabled());
}

// PRTY matches no entry of the list, so the combo shows the stored code itself and saving keeps
// it. Only the first character of ActGrpExt is the trading flag: ticking the box turns "0XYZ" into
// "1XYZ" and leaves the rest alone. The second pass changes the type to CUST and shows that the
// flags survive that as well.
TEST_F(GroupMaster, AStoredTypeOutsideTheListAndTheRestOfTheFlagsAreKept) {
    BoxRecorder noBoxes;
    frmActGrpMst& s = open();
    exec(db::cnMst,
         "Insert into ActGrpMst (ActGrpId, ActGrpName, ActGrpCode, ActGrpType, ActGrpExt, NewId) "
         "values (31, 'Parties', 'PTY', 'PRTY', '0XYZ', ?)",
         {newId});
    show("Parties");
    EXPECT_EQ(s.cmbGrpType->currentText(), "PRTY");
    EXPECT_FALSE(s.chkPNL->isChecked());
    s.cmdEdit->click();
    s.chkPNL->setChecked(true);
    s.cmdSave->click();
    EXPECT_TRUE(group(31).startsWith("Parties:PTY:PRTY:1XYZ:"));
    EXPECT_EQ(s.cmbGrpType->count(), 11);  // the extra entry left with the group
    show("Parties");
    s.cmdEdit->click();
    s.cmbGrpType->setCurrentIndex(s.cmbGrpType->findText("Customer"));
    s.cmdSave->click();
    EXPECT_TRUE(group(31).startsWith("Parties:PTY:CUST:1XYZ:"));
}

// The label and the two edits stand in for the opener's fields. Dialogs get pointers to them, and
// as locals of the test they are destroyed before these members.
class SearchDialogs : public AccountMasterTest {
  protected:
    // Reads the rows in their present order as name, code and id, including the id column that is
    // hidden from the user.
    static QStringList listed(const account_masters::SearchListDialog& d) {
        QStringList shown;
        for (int i = 0; i < d.lvS->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = d.lvS->topLevelItem(i);
            shown << row->text(0) + ":" + row->text(1) + ":" + row->text(2);
        }
        return shown;
    }
    QLabel lblId;
    QLineEdit name, code;
};

// The shipped accounts are deleted so that only the three added here count. The trailing space of
// "Zed Traders " is gone in the list, and the account in group 0 is missing from it. Sorting by
// code puts the empty code before "A1", so Abc Stores moves to row 1, and selecting that row must
// hand back its id and not that of the row formerly there.
TEST_F(SearchDialogs, TheAccountListLeavesOutGroupZeroAndSortsAsText) {
    BoxRecorder noBoxes;
    exec(db::cnMst, "Delete from ActMst");
    const qint32 zed = companies.addAccount(newId, "Zed Traders ", 4);
    const qint32 abc = companies.addAccount(newId, "Abc Stores", 5);
    companies.addAccount(newId, "Hidden", 0);
    exec(db::cnMst, "Update ActMst set ActUsrCode1 = 'A1' where ActId = ?", {abc});
    account_masters::frmSrchAct dialog({&lblId, &name, &code});
    EXPECT_EQ(dialog.windowTitle(), "Search Accounts");
    EXPECT_TRUE(dialog.lvS->isColumnHidden(2));
    EXPECT_EQ(listed(dialog), QStringList({QString("Abc Stores:A1:%1").arg(abc),
                                           QString("Zed Traders::%1").arg(zed)}));
    emit dialog.lvS->header()->sectionClicked(1);                    // a click on "Code"
    EXPECT_EQ(dialog.lvS->topLevelItem(0)->text(0), "Zed Traders");  // no code first
    dialog.lvS->setCurrentItem(dialog.lvS->topLevelItem(1));
    dialog.cmdSelect->click();
    EXPECT_EQ(lblId.text(), QString::number(abc));
}

// The context is pointed at a company id with no accounts. The three fields are filled beforehand,
// since otherwise their being empty after Close would prove nothing.
TEST_F(SearchDialogs, AnEmptyCompanyLeavesOnlyCloseWhichEmptiesTheOpener) {
    BoxRecorder noBoxes;
    core::ctx().intNewId = newId + 1;
    lblId.setText("31");
    name.setText("Kiran");
    code.setText("KIR");
    account_masters::frmSrchAct dialog({&lblId, &name, &code});
    EXPECT_FALSE(dialog.cmdSelect->isEnabled());
    EXPECT_FALSE(dialog.lvS->isEnabled());
    dialog.cmdClose->click();
    EXPECT_EQ(lblId.text() + name.text() + code.text(), "");
}

// The rows start in name order, so Bank Accounts with id 3 leads the 28 groups. Emitting the
// double click signal hands back the id without the Select button.
TEST_F(SearchDialogs, TheGroupListShowsTheCompanysGroups) {
    BoxRecorder noBoxes;
    account_masters::frmSrchActGrp dialog({&lblId, &name, &code});
    EXPECT_EQ(dialog.windowTitle(), "Search Account Group");
    EXPECT_EQ(dialog.lvS->topLevelItemCount(), 28);
    EXPECT_EQ(listed(dialog).first(), "Bank Accounts:BANK:3");
    emit dialog.lvS->itemDoubleClicked(dialog.lvS->topLevelItem(0), 0);
    EXPECT_EQ(lblId.text(), "3");
}

}  // namespace
