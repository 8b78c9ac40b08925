// The header and the flow around a save on the purchase document screens:
// the party by code and by name (added through the account master), the
// unit and a new product on the note, the search dialog, a save that fails
// at a step, a document deleted elsewhere, and the screens' registration.

#include <QApplication>

#include "core/ui/frmSearchDoc.h"
#include "core/ui/screen_registry.h"
#include "masters/accounts/frmActMst.h"
#include "masters/accounts/register_screens.h"
#include "pur_screen_fixture.h"
#include "purchase/documents/register_screens.h"
#include "support/own_words.h"

namespace pur_doc_testing {
namespace {

using PurDocHeaderTest = PurScreenTest;

// Drives the purchase note and return screens through their header and save, using scripted
// message boxes and key presses, and then checks the widgets and the stored rows. The party test
// relies on this lookup to reach the account master, which the screen opens as a separate
// top-level window. The later tests use a scripted search dialog, a refusing trigger and a row
// deleted behind the screen's back to reach paths a plain save does not take.
account_masters::frmActMst* openAccountMaster() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmActMst" && top->isVisible())
            return static_cast<account_masters::frmActMst*>(top);
    return nullptr;
}

// The note offers a new party in Sundry Creditors and the return in Sundry Debtors, so the same
// steps run once for each screen.
TEST_F(PurDocHeaderTest, APartyIsFoundByCodeOrNameAndANewOneAddedInItsGroup) {
    struct Case {
        bool note;
        const char* group;
        const char* name;
    };
    for (const Case& c : {Case{true, "Sundry Creditors", "Shah Agencies"},
                          Case{false, "Sundry Debtors", "Mehta Stores"}}) {
        account_masters::RegisterScreens();
        SCOPED_TRACE(c.name);
        screen.reset();
        c.note ? openNote() : openReturn();
        startNew("X");
        // An account with the code CS does exist, but in group 6, so the code typed below must be
        // refused because of the group and not because it is unknown.
        const qint32 sales = companies.addAccount(newId, QStringLiteral("Counter Sales"), 6);
        ASSERT_TRUE(
            db::exec(db::cnMst, "Update ActMst set ActUsrCode1 = 'CS' where ActId = ?", {sales}));
        BoxRecorder boxes;
        // The answers are used in order: OK closes the box about the code, Yes accepts the offer
        // to add the name.
        boxes.answer(platform::vbOK).answer(platform::vbYes);
        screen->TxtParty->setText("cs");
        EXPECT_FALSE(screen->TxtParty_Validate());
        EXPECT_EQ(boxes.last().prompt, "There is no party with this code.");
        EXPECT_EQ(screen->PartyId(), 0);
        screen->CmbParty->setEditText(QLatin1String(c.name));
        // Returns false even though the user agreed to add the party, because the account does not
        // exist until it is saved in the master.
        EXPECT_FALSE(screen->CmbParty_Validate());
        EXPECT_EQ(boxes.last().prompt,
                  "There is no party with this name.\n Do you want to add new one?");
        account_masters::frmActMst* master = openAccountMaster();
        ASSERT_NE(master, nullptr);
        EXPECT_EQ(master->txtActName->text(), QString::fromLatin1(c.name).toUpper());
        EXPECT_EQ(master->cmbGrp->currentText(), c.group);
        master->close();
        // Saved there, the name is found when the list is left again.
        const qint32 id = companies.addAccount(newId, QString::fromLatin1(c.name).toUpper(), 5);
        EXPECT_TRUE(screen->CmbParty_Validate());
        EXPECT_EQ(screen->PartyId(), id);
        // findText is case-sensitive by default, so the list itself must have gained the
        // upper-case name.
        EXPECT_GE(screen->CmbParty->findText(QString::fromLatin1(c.name).toUpper()), 0);
        // The next pass adds its own CS account to the same database, so this pass removes both of
        // its accounts.
        db::exec(db::cnMst, "delete from ActMst where ActId in (?, ?)", {id, sales});
    }
}

TEST_F(PurDocHeaderTest, TheNoteAddsAProductByNameAndRefusesAnUnknownUnit) {
    openNote();
    startNew();
    BoxRecorder boxes;
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    at(1, 2);
    QTest::keyClick(screen->Fg, Qt::Key_N);
    screen->cmbPrd->setEditText("New Soap");
    QTest::keyClick(screen->cmbPrd, Qt::Key_Return);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt,
              "The following product not found in master.\nNew Soap\n\nDo you want to add in "
              "master?");
    EXPECT_EQ(boxes.last().title, "Confirmation question");
    EXPECT_EQ(cell(1, 2), "New Soap");
    // Either spelling is accepted for the stored name, but there must be exactly one row.
    EXPECT_EQ(value(db::cnMst,
                    "Select count(*) from PrdMst where PrdName = 'NEW SOAP' or "
                    "PrdName = 'New Soap'")
                  .toInt(),
              1);
    at(1, 5);
    QTest::keyClick(screen->Fg, Qt::Key_K);
    screen->cmbUnit->setEditText("KGS");
    QTest::keyClick(screen->cmbUnit, Qt::Key_Return);
    EXPECT_EQ(boxes.last().prompt, "The following Unit not found in master.\nKGS");
    EXPECT_EQ(boxes.last().title, "Informative message");
}

TEST_F(PurDocHeaderTest, SearchShowsTheChosenDocumentOfTheKind) {
    const PurDocSaveOutcome saved = save(purReturn(500));
    qint16 askedFor = 0;
    // Stands in for the user's choice: it notes which document kind the screen asked for and sets
    // the key to be returned.
    core::frmSearchDoc::setResponder([&](core::frmSearchDoc&) {
        askedFor = core::ctx().intDocId;
        core::ctx().lngSrchDocId = saved.spId;
    });
    openReturn();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);  // the dialog finds no document of today
    screen->CmdSearch->click();
    // The responder refers to locals of this test, so it must not stay set after the test ends.
    core::frmSearchDoc::setResponder({});
    // 12 is the document kind the return screen must hand to the shared search dialog.
    EXPECT_EQ(askedFor, 12);
    ASSERT_EQ(screen->state(), State::Shown);
    EXPECT_EQ(screen->lngTrnId, saved.spId);
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
    EXPECT_TRUE(screen->CmdEdit->isEnabled());
}

TEST_F(PurDocHeaderTest, AFailedSaveSaysItsStepAndKeepsTheEntry) {
    openNote();
    startNew();
    typeLine(1, "SH1", "5", "10");
    // Refuses the write to the stock link table, so the box has to name that step as the one that
    // failed.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Create trigger refuse_link before insert on MdlsDefM begin select "
                         "raise(abort, 'disk full'); end"));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        boxes.last().prompt,
        "The GRN is not saved (the stock link):\nThe data refused a value that does not fit.",
        "disk full"));
    EXPECT_FALSE(screen->Saved());
    // The screen stays in its new-document state with the line still in the grid, so the user can
    // try again without retyping.
    EXPECT_EQ(screen->state(), State::New);
    EXPECT_EQ(cell(1, 2), "SHIRT");
    // The document is spread over these tables; a row left in one of them would mean that the
    // failed save was not rolled back whole.
    for (const char* table : {"SP", "SPDet", "SF1", "SF2", "MdlsDefM"})
        EXPECT_EQ(yearCount(QStringLiteral("Select count(*) from %1").arg(table)), 0) << table;
}

TEST_F(PurDocHeaderTest, AnEditedDocumentDeletedElsewhereIsNotSaved) {
    const PurDocSaveOutcome saved = save(note(2));
    openNote();
    showSaved(saved.spId);
    screen->CmdEdit->click();
    // Removes the header while the screen is already in edit, as another user's deletion would.
    ASSERT_TRUE(db::exec(db::cnYear, "Delete from SP where SPId = ?", {saved.spId}));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Can't save. Somebody else has deleted this record.");
    EXPECT_EQ(boxes.last().style, platform::vbExclamation);
    // The refused save must not bring the deleted header back.
    EXPECT_EQ(yearCount("Select count(*) from SP"), 0);
}

TEST_F(PurDocHeaderTest, BothScreensAreRegisteredOnceEach) {
    purchase::documents::RegisterScreens();
    for (const char* name : {"frmGRN", "FrmPurRet"}) {
        const core::ScreenEntry* entry = core::FindScreen(QLatin1String(name));
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_FALSE(entry->newInstanceEachTime);
        // The factory's widget has no other owner here, so the pointer deletes it. Its object name
        // must equal the registered name.
        std::unique_ptr<QWidget> made(entry->factory({}));
        EXPECT_EQ(made->objectName(), name);
    }
}

}  // namespace
}  // namespace pur_doc_testing
