// The journal voucher screen: the side box and the lines' column, the amount
// that must equal the lines, the accounts the header and the lines take, the
// under account of a personal line, and a voucher tied to a sales bill.

#include <gtest/gtest.h>

#include "accounts/UnderAccountScreen.h"
#include "accounts/frmJVWP.h"
#include "accounts/voucher_accounts.h"
#include "app/wiring.h"
#include "core/ui/screen_registry.h"
#include "platform/ui/enter_tab.h"
#include "receipt_screen_fixture.h"
#include "support/own_words.h"

namespace journal_screen_test {

using accounts::cmdEdit;
using accounts::cmdSave;
using accounts::vcAmount;
using testing_support::Succeeded;
using testing_support::ToldInOwnWords;
namespace db = platform::db;
using State = accounts::VoucherScreen::State;

// The tests type into the real widgets, press the buttons and then read the tables and the message
// boxes. Where a voucher must exist beforehand, it is stored through accounts::SaveVoucher, past
// the screen's own entry rules.
class JournalScreen : public voucher_testing::VoucherScreenTest<accounts::frmJVWP> {
  protected:
    void SetUp() override {
        VoucherScreenTest::SetUp();
        rent = account("Shop Rent", 8, "RENT");
    }
    // Row 0 of the grid holds the column headings, so this reads the heading that names the side
    // of the lines.
    QString heading() const { return screen->Fg->TextMatrix(0, vcAmount); }
    // Saves what the screen holds; the box it ended with.
    QString saveNow() {
        // The answer is queued before the press because the box comes up while the press is being
        // handled. Refused and successful saves both end with a box, so its prompt tells which of
        // the two happened.
        boxes.answer(platform::vbOK);
        press(cmdSave);
        return boxes.last().prompt;
    }
    void amount(const QString& typed) { screen->txtAmt->setText(typed); }
    // A saved journal shown on the screen by its number.
    void showSaved(qint64 no) {
        screen->TxtDocNo[0]->setText("J");
        screen->TxtDocNo[1]->setText(QString::number(no));
        // Validating box 1, the number, is what loads the voucher; setting the texts alone does
        // not show it.
        screen->TxtDocNo_Validate(1);
        ASSERT_EQ(screen->state(), State::Viewing);
    }
    qint32 saveJournal(const QList<std::pair<qint32, double>>& lines, qint32 header) {
        VoucherDocument d = receipt(header, accounts::AccountById(header).grpId, lines, "J", 0);
        d.headerSide = "2";
        // The entered amount is taken from the lines, so the two agree whatever lines the caller
        // passes. Side "2" credits the header.
        d.enteredAmt = d.Total();
        accounts::VoucherSaveRequest r;
        r.profile = &accounts::JournalProfile();
        r.doc = d;
        const auto out = accounts::SaveVoucher(r);
        EXPECT_TRUE(out.saved());
        return out.file1Id;
    }
    qint32 rent = 0;
};

// Enter and Tab walk the header's amount and side before the lines: from
// the own account to the amount, the side, then the lines, not from the
// account into the lines and past them to the narration, leaving the amount
// and side to be reached only after the buttons.
TEST_F(JournalScreen, EnterWalksTheAmountAndSideBeforeTheLines) {
    open();
    startNew("J");
    // Four widgets make three hops. The focus is set afresh at the start of each hop, so one wrong
    // stop does not shift the hops after it.
    const QList<QWidget*> walk = {screen->cmbActName, screen->txtAmt, screen->cmbCrDr, screen->Fg};
    for (int i = 0; i + 1 < walk.size(); ++i) {
        SCOPED_TRACE(walk[i]->objectName().toStdString());
        walk[i]->setFocus();
        QCoreApplication::processEvents();
        platform::FocusNextBox(walk[i]);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), walk[i + 1])
            << (QApplication::focusWidget()
                    ? QApplication::focusWidget()->objectName().toStdString()
                    : std::string("none"));
    }
}

TEST_F(JournalScreen, AnUntouchedSideBoxSavesACreditHeaderAndDebitLines) {
    open();
    EXPECT_EQ(screen->windowTitle(), "Journal Voucher (WP)");
    EXPECT_FALSE(screen->txtChqNo->isVisible());
    startNew("J");
    EXPECT_EQ(screen->cmbCrDr->currentText(), "Credit");
    EXPECT_EQ(heading(), "Debit Amount");
    own("KIR");
    amount("500");
    line(1, "RENT", "500");
    EXPECT_EQ(saveNow(), "Voucher Saved.");
    // The empty part between the two bars is the cheque number, which a journal leaves blank, and
    // the closing 0 is a LinkId of no tie. The header's side 2 and the line's side 1 below are the
    // two halves of the untouched "Credit".
    EXPECT_EQ(scalar("Select DocId || '|' || ActId || '|' || ActEffect || '|' || DocAmt || '|' "
                     "|| ChqNo || '|' || ChqDate || '|' || LinkId from File1")
                  .toString(),
              QString("69|%1|2|500.0||2024-07-15|0").arg(customerA));
    EXPECT_EQ(scalar("Select ActId || '|' || ActEffect from File2").toString(),
              QString("%1|1").arg(rent));
    EXPECT_EQ(dialogs, 1);  // the customer's header only
}

TEST_F(JournalScreen, TheDebitSideMakesTheHeaderDebitAndTheLinesCredit) {
    open();
    startNew("J");
    own("KIR");
    amount("500");
    line(1, "RENT", "500");
    // The side is changed after the line is typed, to show that the amounts stay in their cells
    // and in the total. What changes is the heading and the side written for the header and its
    // lines.
    screen->cmbCrDr->setCurrentText("Debit");
    EXPECT_EQ(screen->headerSide(), "1");
    EXPECT_EQ(heading(), "Credit Amount");
    EXPECT_EQ(cell(1, vcAmount), "500.00");
    EXPECT_EQ(screen->lblTotal->text(), "500.00");
    EXPECT_EQ(saveNow(), "Voucher Saved.");
    EXPECT_EQ(scalar("Select ActEffect from File1").toString(), "1");
    EXPECT_EQ(scalar("Select ActEffect from File2").toString(), "2");
}

TEST_F(JournalScreen, TheAmountMustBeTheLinesTotal) {
    open();
    startNew("J");
    own("KIR");
    amount("1000");
    line(1, "RENT", "600");
    // 600 and 399.99 make 999.99, one hundredth short of 1000, which is enough to refuse the save.
    // The refused voucher stays on the screen, so retyping the second line as 400 is all it takes
    // to save it.
    line(2, "MEH", "399.99");
    EXPECT_EQ(saveNow(), "Total Amount is not matching with entered Amount.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(count("File1"), 0);
    line(2, "MEH", "400");
    EXPECT_EQ(saveNow(), "Voucher Saved.");
    EXPECT_EQ(count("File2"), 2);
}

// Each step mends just the fault reported before it, so the sequence also fixes the order of the
// checks: the account, the amount, the total and then lines without an amount. With no lines
// typed, it is the total check that refuses, as 0 is not 500.
TEST_F(JournalScreen, ChecksStopTheSaveWithTheirMessage) {
    open();
    startNew("J");
    EXPECT_EQ(saveNow(), "Enter Account name.");
    own("KIR");
    EXPECT_EQ(saveNow(), "Amount can not be zero.");
    amount("500");
    EXPECT_EQ(saveNow(), "Total Amount is not matching with entered Amount.");
    line(1, "RENT", "500");
    // The second line gets an account but no amount. The total is still 500 and matches, which
    // leaves the zero line as the one thing to refuse. Its message names the side of the lines, so
    // it changes when the side box does.
    typeCell(2, accounts::vcCode, "MEH");
    EXPECT_EQ(saveNow(), "Debit Amount should not be zero.");
    EXPECT_EQ(boxes.last().title, "Validation message");
    screen->cmbCrDr->setCurrentText("Debit");
    EXPECT_EQ(saveNow(), "Credit Amount should not be zero.");
    EXPECT_EQ(count("File1"), 0);
}

TEST_F(JournalScreen, HeaderAndLinesTakeTheirOwnKindsOfAccount) {
    open();
    startNew("J");
    screen->txtActCode->setText("CASH");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(screen->txtActCode_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no Account with this code!");
    own("RAVI");  // a personal account may be the header
    line(1, "CASH", "100");
    EXPECT_EQ(cell(1, accounts::vcActId).toInt(), voucher_testing::kCash);
    boxes.answer(platform::vbOK);
    // RAVI is the header at this moment, yet the line answers that there is no such account and
    // not that it is already selected. A personal account is therefore refused for a typed line
    // whether or not the header uses it.
    typeCell(2, accounts::vcCode, "RAVI");
    EXPECT_EQ(boxes.last().prompt, "There is no Account with this code!");
    screen->txtGrid->Close();
    line(2, "RENT", "50");
    // Two lines may share an account, but the header and a line may not. The rest of the test
    // tries that from both ends: first a header code that a line already holds, then a line code
    // that the header holds.
    line(3, "RENT", "25");  // the same account on two lines
    EXPECT_EQ(cell(3, accounts::vcActId).toInt(), rent);
    boxes.answer(platform::vbOK);
    screen->txtActCode->setText("RENT");
    EXPECT_FALSE(screen->txtActCode_Validate());
    EXPECT_EQ(boxes.last().prompt, "Account Name already selected.");
    own("KIR");
    boxes.answer(platform::vbOK);
    typeCell(4, accounts::vcCode, "KIR");
    EXPECT_EQ(boxes.last().prompt, "Account Name already selected.");
}

TEST_F(JournalScreen, APersonalLineNeedsItsUnderAccount) {
    // The voucher is stored directly because a personal account cannot be typed as a line's code.
    // The under account tests therefore start from a loaded line.
    VoucherDocument d = receipt(rent, 8, {{person, 250}}, "J");
    d.lines[0].underActId = customerB;
    d.headerSide = "2";
    d.enteredAmt = 250;
    accounts::VoucherSaveRequest r;
    r.profile = &accounts::JournalProfile();
    r.doc = d;
    ASSERT_TRUE(accounts::SaveVoucher(r).saved());
    open();
    showSaved(1);
    EXPECT_EQ(cell(1, accounts::vcActId).toInt(), person);
    EXPECT_EQ(cell(1, accounts::ucUnderCode), "MEH");
    press(cmdEdit);
    ASSERT_EQ(screen->state(), State::Editing);
    // The new line of 10 brings the lines to 260, and the amount is later raised to match.
    // Otherwise the total check could refuse the save and hide the missing under account.
    line(2, "KIR", "10");
    boxes.answer(platform::vbOK);
    at(2, accounts::ucUnderCode);
    QTest::keyClick(screen->Fg, Qt::Key_M);
    EXPECT_EQ(boxes.last().prompt, "Selected account is not Personal account.");
    // Clearing the code must clear the stored id as well. If the old id stayed behind, the line
    // would look empty while still posting under the former account.
    typeCell(1, accounts::ucUnderCode, "");
    EXPECT_EQ(cell(1, accounts::vcUnderActId), "");
    amount("260");
    EXPECT_EQ(saveNow(), "Enter Under Account name.");
    typeCell(1, accounts::ucUnderCode, "MEH");
    EXPECT_EQ(saveNow(), "Voucher Saved.");
    // File3 keeps the person, not the under account, and takes the line's side: 1, as the header
    // is on side 2.
    EXPECT_EQ(scalar("Select PersId || '|' || ActEffect from File3").toString(),
              QString("%1|1").arg(person));
}

class TiedJournal : public JournalScreen {
  protected:
    // The steps depend on one another: the journal gives the id that the link row and the LinkId
    // update need, and both must be stored before the screen loads the voucher. The bill's prefix
    // S and number 12 make the 'S12' in the messages.
    void tie(int kind) {
        const qint32 file1Id = saveJournal({{rent, 100}}, customerA);
        ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                       "Insert into SP (SPId, DocPref, DocNo, DocId, NewId, OldId) "
                                       "values (700, 'S', 12, 7, ?, ?)",
                                       {newId, oldId})));
        ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                       "Insert into MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, "
                                       "EngnId, EngnFrTrnId) values (79, 2, 700, 1, ?)",
                                       {file1Id})));
        ASSERT_TRUE(Succeeded(db::exec(db::cnYear, "Update File1 set LinkId = ? where File1Id = ?",
                                       {kind, file1Id})));
        open();
        showSaved(1);
    }
};

TEST_F(TiedJournal, ABillLinkedVoucherCannotBeEdited) {
    tie(5);
    boxes.answer(platform::vbOK);
    press(cmdEdit);
    EXPECT_EQ(boxes.last().prompt, "Can't Edit. This voucher is entered from Sales Bill 'S12'");
    EXPECT_EQ(boxes.last().title, "Edit Message");
    // The mask 0x70 keeps the icon bits of the style and drops the buttons, so the test does not
    // depend on which buttons the box has.
    EXPECT_EQ(boxes.last().style & 0x70, platform::vbCritical);
    EXPECT_EQ(screen->state(), State::Viewing);
}

TEST_F(TiedJournal, AnotherTiedVoucherChangesItsAmountsOnlyAfterTheWarning) {
    // Kind 3 opens for editing after its warning, whereas kind 5 in the test above stays in
    // viewing.
    tie(3);
    boxes.answer(platform::vbOK);
    press(cmdEdit);
    EXPECT_EQ(boxes.last().prompt,
              "This voucher is entered from Sales Bill 'S12' ; Editing this "
              "amount, will also change amount in Bill.");
    EXPECT_EQ(screen->state(), State::Editing);
    for (QWidget* locked :
         std::initializer_list<QWidget*>{screen->cmbCrDr, screen->txtActCode, screen->cmbActName,
                                         screen->DTPDate, screen->txtRmk})
        EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
    EXPECT_TRUE(screen->txtAmt->isEnabled());
    // Both the header amount and the line must go to 120, since the save still compares them. The
    // LinkId read afterwards must still be 3, so editing does not untie the voucher.
    amount("120");
    typeCell(1, vcAmount, "120");
    EXPECT_EQ(saveNow(), "Voucher Saved.");
    EXPECT_EQ(scalar("Select DocAmt || '|' || LinkId from File1").toString(), "120.0|3");
}

TEST_F(JournalScreen, AFailedSaveNamesItsStepAndWritesNothing) {
    open();
    startNew("J");
    own("KIR");
    amount("500");
    line(1, "RENT", "500");
    // The trigger makes any insert into File2 fail, which stops the save partway, at its lines.
    // Being temporary, it belongs to this connection and leaves nothing in the data file. The two
    // snapshots must be equal, so a header left behind without lines would be caught.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                   "Create temp trigger no_lines before insert on File2 begin "
                                   "select raise(abort, 'disk full'); end")));
    const QStringList before = snapshot();
    const QString told = saveNow();
    EXPECT_TRUE(told.startsWith("(Saving lines): ")) << told.toStdString();
    EXPECT_TRUE(ToldInOwnWords(told, "The data refused a value that does not fit.", "disk full"));
    EXPECT_EQ(snapshot(), before);
    // The screen stays in New with the typed amount, so the user can save again without retyping.
    EXPECT_EQ(screen->state(), State::New);
    EXPECT_EQ(screen->txtAmt->text(), "500");
}

TEST_F(JournalScreen, ADrillDownShowsTheVoucherOnItsSide) {
    VoucherDocument d = receipt(rent, 8, {{customerA, 300}}, "J");
    d.headerSide = "1";
    accounts::VoucherSaveRequest r;
    r.profile = &accounts::JournalProfile();
    r.doc = d;
    const auto out = accounts::SaveVoucher(r);
    ASSERT_TRUE(out.saved());
    // The id has to be set before the screen opens, because opening is what picks it up. It is
    // back to 0 afterwards, so a later opening does not show the same voucher again.
    core::ctx().lngShowTrnId = out.file1Id;
    open();
    EXPECT_EQ(screen->state(), State::Viewing);
    EXPECT_EQ(screen->cmbCrDr->currentText(), "Debit");
    EXPECT_EQ(heading(), "Credit Amount");
    EXPECT_EQ(screen->txtAmt->text(), "300.00");
    EXPECT_EQ(cell(1, accounts::vcActId).toInt(), customerA);
    EXPECT_EQ(core::ctx().lngShowTrnId, 0);
}

TEST(JournalScreens, AreKeptOnceEach) {
    app::WireProgram();
    for (const char* name : {"frmJVWP", "frmJVDbtWP", "frmJVCdtWP"}) {
        const core::ScreenEntry* entry = core::FindScreen(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_FALSE(entry->newInstanceEachTime) << name;
    }
}

}  // namespace journal_screen_test
