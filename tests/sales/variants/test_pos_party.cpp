// The customer and salesman of a point-of-sale bill: by code, by name, a new
// customer through the master, the customer's account, and the salesmen of
// the bill and of a line.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/tags.h"
#include "pos_fixture.h"
#include "sales/counter/FrmCNTMst.h"

namespace {

using namespace pos_testing;
using sales::counter::FrmCNTMst;

// Each test puts a text or a list choice into a box, calls that box's Validate method directly and
// reads what it left behind. The tag of TxtParty carries the contact id, the tag of txtSalCode the
// salesman's account id, and lngActId the customer's account. Replies to message boxes are queued
// with boxes.answer before the call that shows the box. The customer master is worked by a
// responder, which likewise has to be set before the validation that opens it.
class PosParty : public PosScreens {
  protected:
    void SetUp() override {
        PosScreens::SetUp();
        sman = companies.addAccount(newId, "Mohan Lal", 23);
        db::exec(db::cnMst, "UPDATE ActMst SET ActUsrCode1 = 'S1' WHERE ActId = ?", {sman});
        // This account has a code but is not in the salesmen's group, so a lookup by code alone
        // would wrongly accept it.
        other = companies.addAccount(newId, "Not A Salesman", 4);
        db::exec(db::cnMst, "UPDATE ActMst SET ActUsrCode1 = '77' WHERE ActId = ?", {other});
        ramAct = companies.addAccount(newId, "Ram K Das", 4);
        // The name equals that of contact 22 except for case, which lets a lost account be found
        // again by name.
        goneAct = companies.addAccount(newId, "GONE NAME", 4);
        // Contact 20 has a real account, 21 has none, and 22 and 23 point to accounts that are
        // gone. Only 22 has an account of the same name to fall back on. The doubled apostrophe
        // stores D'Souza.
        db::exec(db::cnCnt,
                 "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, ActId) VALUES "
                 "(20, ?, 'RK1', 'Ram', 'K', 'Das', ?), (21, ?, 'NA', 'No', '', 'Account', 0), "
                 "(22, ?, 'GN', 'Gone', '', 'Name', 999), (23, ?, 'NW', 'New', '', 'Way', 998), "
                 "(24, ?, 'DS', 'D''Souza', '', 'Rita', 0)",
                 {newId, ramAct, newId, newId, newId, newId});
    }
    void TearDown() override {
        // The responder is static and may hold this fixture's address, so it must be cleared
        // before the fixture goes away.
        FrmCNTMst::setResponder({});
        PosScreens::TearDown();
    }
    // The user saves the customer offered in the master.
    void saveInMaster() {
        FrmCNTMst::setResponder([this](FrmCNTMst& m) {
            // The name and the locks are read before New is clicked, while the form is still as
            // the sales window opened it.
            offered = m.txtFName->text();
            locked =
                m.txtFName->isReadOnly() && m.txtMName->isReadOnly() && m.txtLName->isReadOnly();
            m.cmdNew->click();
            m.txtFName->setText(offered);
            m.lstCNTType->item(0)->setSelected(true);
            // The reply is queued before the click, because the box appears while Save is still
            // running.
            boxes.answer(platform::vbOK);
            m.cmdSave->click();
        });
    }
    // Reads the stored link back, to tell an account written to the contact from one held only by
    // the window.
    qint32 contactAccount(int cntId) {
        return scalar(db::cnCnt, "SELECT ActId FROM CNTMst WHERE CNTId = ?", {cntId}).toInt();
    }

    qint32 sman = 0, other = 0, ramAct = 0, goneAct = 0;
    // Both are filled by the responder in saveInMaster and mean something only after a validation
    // that opened the master.
    QString offered;
    bool locked = false;
};

TEST_F(PosParty, OnlyACustomerWithAnAccountIsFoundByCode) {
    FrmVXPOS& w = pos(1);
    // The code does exist, as NA, but its contact has account 0 and is refused like an unknown
    // code.
    w.TxtParty->setText("na");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(w.TxtParty_Validate());
    EXPECT_EQ(boxes.last().prompt, "Code not found");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    w.TxtParty->setText(" rk1 ");
    EXPECT_TRUE(w.TxtParty_Validate());
    EXPECT_EQ(platform::Tag(w.TxtParty), "20");
    EXPECT_EQ(w.CmbParty->currentText(), "Ram K Das");
    EXPECT_EQ(w.lngActId(), ramAct);
}

TEST_F(PosParty, ACustomerWhoseAccountIsGoneGetsTheAccountOfItsNameOrANewOne) {
    FrmVXPOS& w = pos(1);
    w.TxtParty->setText("GN");
    EXPECT_TRUE(w.TxtParty_Validate());
    EXPECT_EQ(w.lngActId(), goneAct);
    // The account found by name is also stored in the contact, replacing the 999.
    EXPECT_EQ(contactAccount(22), goneAct);
    w.TxtParty->setText("NW");
    EXPECT_TRUE(w.TxtParty_Validate());
    // No account is named New Way, so one is created, in the same group 4 as the other customers'
    // accounts.
    EXPECT_GE(w.lngActId(), 31);
    EXPECT_EQ(
        scalar(db::cnMst, "SELECT ActGrpId FROM ActMst WHERE ActId = ?", {w.lngActId()}).toInt(),
        4);
}

TEST_F(PosParty, ANameNotFoundIsAddedThroughTheMasterOrRefused) {
    FrmVXPOS& w = pos(1);
    // The choice is cleared first, since clearing it also empties the edit text of an editable
    // list.
    w.CmbParty->setCurrentIndex(-1);
    w.CmbParty->setEditText("Stranger");
    boxes.answer(platform::vbNo);
    EXPECT_FALSE(w.CmbParty_Validate());
    EXPECT_EQ(boxes.last().prompt, "Name not found!\nDo you want to add this entry?");
    EXPECT_EQ(boxes.last().style, platform::vbQuestion + platform::vbYesNo);

    saveInMaster();
    boxes.answer(platform::vbYes);
    EXPECT_TRUE(w.CmbParty_Validate());
    // This window hands the name to the master in capitals, while the common window passes it as
    // typed.
    EXPECT_EQ(offered, "STRANGER");
    EXPECT_TRUE(locked);
    // The id of the saved customer comes back through the shared context; 24 is the highest
    // contact id added in SetUp.
    const qint32 added = core::ctx().lngNewCntId;
    EXPECT_GT(added, 24);
    EXPECT_EQ(w.CmbParty->findData(added), w.CmbParty->findText("STRANGER(CUST)"));
    EXPECT_EQ(platform::Tag(w.TxtParty), QString::number(added));
    EXPECT_EQ(w.lngCNTId, added);
}

// A customer typed with the list's marker, its letters beyond ASCII in
// another case than stored, is found without a box.
TEST_F(PosParty, ANameTypedInCapitalsBeyondAsciiIsFound) {
    db::exec(db::cnCnt,
             "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, ActId) VALUES "
             "(25, ?, 'CN', 'Café Noël Traders', '', '', ?)",
             {newId, ramAct});
    FrmVXPOS& w = pos(1);
    // The first spelling carries the list's marker and the second does not; both must lead to
    // contact 25.
    for (const char* typed : {"CAFÉ NOËL TRADERS(CUST)", "café noël traders"}) {
        w.CmbParty->setCurrentIndex(-1);
        w.CmbParty->setEditText(QString::fromUtf8(typed));
        EXPECT_TRUE(w.CmbParty_Validate()) << typed;
        EXPECT_EQ(platform::Tag(w.TxtParty), "25") << typed;
        EXPECT_EQ(w.TxtParty->text(), "CN") << typed;
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(PosParty, APartyPickedFromTheListIsFoundWhateverItsName) {
    FrmVXPOS& w = pos(1);
    // Chosen by contact id, so the apostrophe in the name plays no part in making the choice.
    w.CmbParty->setCurrentIndex(w.CmbParty->findData(24));
    EXPECT_EQ(w.CmbParty->currentText(), "D'Souza Rita(CUST)");
    EXPECT_TRUE(w.CmbParty_Validate());
    EXPECT_EQ(w.TxtParty->text(), "DS");
    EXPECT_EQ(w.windowTitle(), "D'Souza Rita(CUST)");
    FrmSalCW& c = cw(1);
    c.CmbParty->setCurrentIndex(-1);
    c.CmbParty->setEditText("d'souza rita");
    EXPECT_TRUE(c.CmbParty_Validate());
    EXPECT_EQ(platform::Tag(c.TxtParty), "24");
}

TEST_F(PosParty, TheCommonWindowKeepsItsCustomerWhenTheMasterSavesNothing) {
    FrmSalCW& w = cw(1);
    w.CmbParty->setCurrentIndex(-1);
    w.CmbParty->setEditText("Ghost");
    // Closing the master without saving still lets the validation pass, but the window goes back
    // to Walk In, contact 9, and Ghost does not stay in the list.
    FrmCNTMst::setResponder([](FrmCNTMst& m) { m.cmdClose->click(); });
    boxes.answer(platform::vbYes);
    EXPECT_TRUE(w.CmbParty_Validate());
    EXPECT_EQ(w.CmbParty->currentText(), "Walk In");
    EXPECT_EQ(platform::Tag(w.TxtParty), "9");
    EXPECT_EQ(w.CmbParty->findText("Ghost"), -1);

    saveInMaster();
    // The name is typed over Walk In without clearing the choice first, so the typed text has to
    // win over the entry chosen before.
    w.CmbParty->setEditText("Ghost");
    boxes.answer(platform::vbYes);
    EXPECT_TRUE(w.CmbParty_Validate());
    EXPECT_EQ(offered, "Ghost");  // the name as typed, no marker in this list
    EXPECT_EQ(w.CmbParty->findText("Ghost"), w.CmbParty->findData(core::ctx().lngNewCntId));
    EXPECT_EQ(platform::Tag(w.TxtParty), QString::number(core::ctx().lngNewCntId));
}

TEST_F(PosParty, SalesmenByNameAndByCode) {
    FrmVXPOS& w = pos(1);
    w.cmbSalMan->setCurrentIndex(-1);
    w.cmbSalMan->setEditText("Nobody");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(w.cmbSalMan_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no SalesMan with this name!");
    EXPECT_EQ(boxes.last().title, "Search message");
    w.txtSalCode->setText("zz");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(w.txtSalCode_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no SalesMan with this code.");
    EXPECT_EQ(boxes.last().style, platform::vbOKOnly);
    w.txtSalCode->setText("s1");
    EXPECT_TRUE(w.txtSalCode_Validate());
    EXPECT_EQ(w.cmbSalMan->currentText(), "Mohan Lal");
    EXPECT_EQ(platform::Tag(w.txtSalCode), QString::number(sman));
    // The name works in any case and fills in the code, the reverse of the lookup above.
    w.cmbSalMan->setEditText("mohan lal");
    EXPECT_TRUE(w.cmbSalMan_Validate());
    EXPECT_EQ(w.txtSalCode->text(), "S1");
}

TEST_F(PosParty, ALineSalesmanMustBeOfTheSalesmenGroup) {
    FrmVXPOS& w = pos(1);
    // FindGridSalesman is given no row; the salesman goes into the grid's current one.
    w.Fg->setRow(1);
    boxes.answer(platform::vbOK);
    // Code 77 belongs to an existing account outside the salesmen's group, so the group decides
    // here and not the code.
    EXPECT_FALSE(w.FindGridSalesman("77"));
    EXPECT_EQ(boxes.last().prompt, "There is no Salse man with this code.");
    EXPECT_EQ(boxes.last().title, "Information message");
    EXPECT_TRUE(w.FindGridSalesman("s1"));
    // Column 24 is the line's salesman id in this window's grid.
    EXPECT_EQ(w.Fg->TextMatrix(1, 24), QString::number(sman));
    // An empty code is refused silently, so the only box recorded is the one for 77.
    EXPECT_FALSE(w.FindGridSalesman(""));
    EXPECT_EQ(boxes.boxes().size(), 1);
}

}  // namespace
