// The retail bill's checks and save: the first failing check only, with
// nothing written; the rows a saved bill has on each screen, its rounding
// stored and posted, a taken number, an edit that replaces the lines and
// keeps the ids, a credit invoice that moves no stock, a bill deleted
// elsewhere, and a failing save rolled back with the bill kept.

#include <QCheckBox>
#include <QDateEdit>

#include "core/context.h"
#include "core/footer_boxes.h"
#include "retail_save_fixture.h"
#include "support/figure_texts.h"
#include "support/grid_typing.h"

using namespace retail_testing;
using sales::retail::SaveRetailBill;
using testing_support::BoxRecorder;
using namespace sales::trade;

namespace {

// A suite name of its own for this file; the bill, the screen and the row counts used below come
// from the shared fixture.
class RetailSave : public RetailSaveTest {};

TEST_F(RetailSave, TheFirstFailingCheckIsShownAndNothingWritten) {
    // One way to break a bill that starts with a single line of 100. The spoil step undoes one
    // condition, what labels a failed expectation, and message and title are the exact texts of
    // the box.
    struct Case {
        RetailKind kind;
        const char* what;
        std::function<void(RetailBillScreen&)> spoil;
        const char *message, *title;
    };
    // Texts are compared exactly, including the small or capital m in the title, so a reworded
    // check must be changed here too. The two cases that update CNTMst stand at the end because
    // the loop never restores that table, and a later counter bill would start with the altered
    // customer.
    const Case cases[] = {
        {RetailKind::CashBill, "no party",
         [](RetailBillScreen& s) { platform::SetTag(s.TxtParty, QString()); },
         "Please select the party.", "Validation message"},
        {RetailKind::CashBill, "no number", [](RetailBillScreen& s) { s.TxtDocNo->clear(); },
         "Please enter the document number.", "Validation message"},
        {RetailKind::CashBill, "no lines",
         [](RetailBillScreen& s) {
             s.document().clearLines();
             s.ShowLines();
         },
         "Please select at least one product.", "Validation message"},
        {RetailKind::CashBill, "a line of 0",
         [](RetailBillScreen& s) { s.document().setCell(1, fAmount, "0.00"); },
         "Amount can not be zero.", "Validation Message"},
        {RetailKind::CreditInvoice, "a line of 0",
         [](RetailBillScreen& s) { s.document().setCell(1, fAmount, "0.00"); },
         "Total Amount can not be zero.", "Validation Message"},
        {RetailKind::Return, "gross 0", [](RetailBillScreen& s) { s.LblGross->setText("0.00"); },
         "The gross value of voucher is zero.", "Validation message"},
        {RetailKind::CashBill, "net 0",
         [](RetailBillScreen& s) {
             // The discount is typed and the focus then moved away, so the box goes through the
             // signals of real editing, which setText alone would not send. 100 off a bill of 100
             // leaves a net of 0 while the gross stays 100, so the net check is reached and not
             // the gross one.
             s.TxtDiscVal->setFocus();
             s.TxtDiscVal->selectAll();
             QTest::keyClicks(s.TxtDiscVal, "100");
             s.txtRmk->setFocus();
         },
         "The net value is zero.", "Validation message"},
        {RetailKind::CreditInvoice, "due before the bill",
         [](RetailBillScreen& s) { s.TxtDueDays->setText("-1"); },
         "The due date should be greather than or equal to document date", "Validation message"},
        {RetailKind::Counter, "card without a bank",
         [](RetailBillScreen& s) { s.optCard->click(); },
         "Bank account for Credit Card not defined.\nPlease define the Bank", "Validation Message"},
        {RetailKind::Counter, "credit on a removed account (the customer still found)",
         [](RetailBillScreen&) { db::exec(db::cnCnt, "Update CNTMst set ActId = 9999"); },
         "The account of this customer is not found.\nPlease define the customer's account in the "
         "customer master.",
         "Validation Message"},
        {RetailKind::Counter, "credit on a customer without an account (last: not found again)",
         [](RetailBillScreen&) { db::exec(db::cnCnt, "Update CNTMst set ActId = 0"); },
         "The account of this customer is not found.\nPlease define the customer's account in the "
         "customer master.",
         "Validation Message"},
    };
    for (const Case& c : cases) {
        bill(c.kind, {100});
        c.spoil(*screen);
        BoxRecorder boxes;
        // The answer is queued before the click, since the box comes up while the save is still
        // running.
        boxes.answer(platform::vbOK);
        screen->CmdSave->click();
        // Exactly one box shows that checking stopped at the first failure. It is an ASSERT
        // because the lines below read the last box, which needs one to exist.
        ASSERT_EQ(boxes.boxes().size(), 1) << c.what;
        EXPECT_EQ(boxes.last().prompt, c.message) << c.what;
        EXPECT_EQ(boxes.last().title, c.title) << c.what;
        // A refused bill stays open as a new one, so the user can correct it.
        EXPECT_EQ(screen->state(), State::New) << c.what;
        EXPECT_EQ(rows("SP"), 0) << c.what;
        EXPECT_EQ(rows("File1"), 0) << c.what;
        // The screen is dropped before the next case, so a spoiled field cannot carry over into
        // the next bill.
        screen.reset();
    }
}

// Follows one bill through its tables: the header in SP, the lines in SPDet, the stock in SF1 and
// SF2, the posting in File1 and File2, and the links between them in MdlsDefM.
TEST_F(RetailSave, ACashBillIsSavedWholeWithItsRoundingPosted) {
    bill(RetailKind::CashBill, {100.10, 50});
    // 100.10 + 50 is 150.10, which rounds to 150.00; the difference of -0.10 must turn up in
    // RoundUp below.
    EXPECT_EQ(screen->lblRoundNet->text(), "150.00");
    screen->CmdSave->click();
    EXPECT_EQ(screen->state(), State::Ready);
    QSqlQuery q;
    ASSERT_TRUE(db::select(db::cnYear,
                           "Select SPId, Grp1Id, Act1Id, Grp2Id, Act2Id, CNTId, DocId, RoundUp, "
                           "UpStk, DocNo from SP",
                           {}, &q) &&
                q.next());
    // The header's id is kept because the lines and both link rows are looked up by it.
    const qint32 spId = q.value(0).toInt();
    EXPECT_EQ(q.value(1).toInt(), 2);
    EXPECT_EQ(q.value(2).toInt(), 1);
    EXPECT_EQ(q.value(3).toInt(), 6);
    EXPECT_EQ(q.value(4).toInt(), 2);
    EXPECT_EQ(q.value(5).toInt(), 51);
    EXPECT_EQ(q.value(6).toInt(), 135);
    EXPECT_DOUBLE_EQ(q.value(7).toDouble(), -0.10);
    EXPECT_EQ(q.value(8).toString(), "1");
    EXPECT_EQ(rows("SPDet", "SPId = ? and PrdId > 0 and MRPRate = 0", {spId}), 2);
    EXPECT_EQ(rows("SF1", "DocId = 135 and PartyId = 1"), 1);
    EXPECT_EQ(rows("SF2"), 2);
    // The posting carries the rounded 150, not 150.10. Its account and group are those of the
    // header's first pair, 1 and 2, and the File2 row repeats the second pair, 2 and 6, with the
    // opposite effect and the same amount.
    EXPECT_EQ(rows("File1", "ActId = 1 and GrpId = 2 and ActEffect = '1' and DocAmt = 150"), 1);
    EXPECT_EQ(rows("File2", "ActId = 2 and GrpId = 6 and ActEffect = '2' and Amt = 150"), 1);
    // Links run from the bill's SPId to the id of what it produced: EngnId 1 leads to the posting,
    // EngnId 2 to the stock header. The inner select needs no condition because just one bill has
    // been saved.
    EXPECT_EQ(rows("MdlsDefM",
                   "MdlFrTrnId = ? and EngnId = 1 and EngnFrTrnId = (Select File1Id "
                   "from File1)",
                   {spId}),
              1);
    EXPECT_EQ(rows("MdlsDefM",
                   "MdlFrTrnId = ? and EngnId = 2 and EngnFrTrnId = (Select SF1Id "
                   "from SF1)",
                   {spId}),
              1);
    EXPECT_EQ(core::ctx().lngCurTrnId, spId);
}

// The amount received pasted into a cash bill is read whole: a text the
// reader refuses, or one below zero, shows its box and saves nothing; a
// figure with grouping commas is saved, and gives the change, as it shows.
TEST_F(RetailSave, TheAmountReceivedIsReadWholeOrRefused) {
    bill(RetailKind::CashBill, {100});
    std::vector<testing_support::FigureText> texts = testing_support::RefusedFigureTexts();
    texts.push_back(testing_support::NegativeFigureText());
    // The same bill serves for the whole list, which works because a refused save leaves it open.
    // Selecting the text first makes each paste replace the one before.
    for (const testing_support::FigureText& t : texts) {
        screen->txtAmtRec->setFocus();
        screen->txtAmtRec->selectAll();
        testing_support::PasteInto(screen->txtAmtRec, t.text);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen->CmdSave->click();
        ASSERT_EQ(boxes.boxes().size(), 1) << t.text.toStdString();
        EXPECT_EQ(boxes.last().prompt, t.box);
        EXPECT_EQ(rows("SP"), 0) << t.text.toStdString();
    }
    screen->txtAmtRec->selectAll();
    testing_support::PasteInto(screen->txtAmtRec, "1,000");
    // 1,000 received less the bill of 100 is 900.00. A reader that stopped at the comma would take
    // 1, and would fail both here and on the stored AmtRct.
    EXPECT_EQ(screen->lblAmtRet->text(), "900.00");
    screen->CmdSave->click();
    EXPECT_EQ(rows("SP", "AmtRct = 1000"), 1);
}

// A bill linked to nothing says so with 0 in its header, stock header and
// posting header.
TEST_F(RetailSave, TheLinkColumnsHoldZero) {
    bill(RetailKind::CashBill, {100});
    screen->CmdSave->click();
    ASSERT_EQ(rows("SP"), 1);
    // In SQL a null never equals 0, so a LinkId left unset would not be counted and the
    // expectation would fail.
    for (const char* table : {"SP", "SF1", "File1"})
        EXPECT_EQ(rows(table, "LinkId = 0"), 1) << table;
}

// Saving with CmdSaveNext must both write the bill and leave an empty new one, ready to be saved
// in its turn.
TEST_F(RetailSave, TheCounterBillSavesAndGoesOnToItsNextBill) {
    bill(RetailKind::Counter, {40});
    screen->CmdSaveNext->click();
    EXPECT_EQ(rows("SP", "DocId = 135 and UpStk = '1'"), 1);
    EXPECT_EQ(screen->state(), State::New);
    EXPECT_FALSE(screen->document().hasProduct(1));
    EXPECT_TRUE(screen->CmdSave->isEnabled());
}

TEST_F(RetailSave, ATakenNumberSavesUnderTheNextFree) {
    bill(RetailKind::CashBill, {100});
    const qint64 shown = screen->TxtDocNo->text().toLongLong();
    // The prefix is given with a leading space and in small letters, and the row must still count
    // as taking the number on the screen.
    addDoc(135, " a", static_cast<int>(shown), "2024-06-01");  // another workstation's bill
    const auto saved = saveKept();
    ASSERT_TRUE(saved.result);
    // The number is settled at the save and not when the bill is opened: if 5 was shown and has
    // been taken, the bill is stored as 6, and the result reports 6.
    EXPECT_EQ(saved.docNo, shown + 1);
    // The one row under the shown number is the other workstation's, so the save neither doubled
    // nor replaced it.
    EXPECT_EQ(rows("SP", "DocId = 135 and DocNo = ?", {shown}), 1);
    EXPECT_EQ(rows("SF1", "DocNo = ?", {shown + 1}), 1);
    screen->CmdSave->click();  // the screen shows the number it saved under
    // The shown number and the one after it are both in use by now, so this further save has to
    // land two above the first.
    EXPECT_EQ(rows("SP", "DocId = 135 and DocNo = ?", {shown + 2}), 1);
}

TEST_F(RetailSave, AnEditReplacesTheLinesAndKeepsTheIds) {
    options("00", "2");  // code style "2": lines of a lot get a batch entry
    bill(RetailKind::CashBill, {10, 20, 30, 40, 50});
    // The first, third and fifth codes name lots (compared trimmed, in any case).
    for (int row : {1, 3, 5}) {
        // The line's code is L1 while the entry is stored as " l1", so a match on the raw text
        // would find no lot.
        screen->document().setCell(row, fCode, QStringLiteral("L%1").arg(row));
        ASSERT_TRUE(db::exec(db::cnYear, "Insert into PrdEnt (PrdEntId, RgEntNo) values (?, ?)",
                             {row, QStringLiteral(" l%1").arg(row)}));
    }
    auto first = saveKept();
    ASSERT_TRUE(first.result);
    EXPECT_EQ(rows("SPDet"), 5);
    // Five lines but three batch rows: the lines without a matching lot, the second and fourth,
    // get none.
    EXPECT_EQ(rows("PrdEntDet", "SPId = ? and DocId = 135", {first.spId}), 3);
    EXPECT_EQ(rows("SPDet", "RetlCode = 'L3'"), 1);
    // Packs the ids of the stock header and the posting header into one figure for comparison
    // after the edit. Each table holds one row here, so the join without a condition yields a
    // single value.
    const qint64 keys = count(db::cnYear, "Select SF1Id + 10 * File1Id from SF1, File1");
    const qint64 file2Id = count(db::cnYear, "Select File2Id from File2");
    showSaved(first, true);
    ASSERT_EQ(screen->state(), State::Editing);
    // The higher row goes first. Removing row 2 first would move the later lines up, and row 4
    // would then be the line of 50 instead of 40.
    screen->document().removeRow(4);
    screen->document().removeRow(2);
    // The lines were taken out of the document directly, so the totals are worked out again before
    // the bill is read from the screen.
    screen->CalcTotals();
    auto edited = SaveRetailBill(screen->BillOnScreen());
    ASSERT_TRUE(edited.result);
    EXPECT_EQ(edited.spId, first.spId);
    EXPECT_EQ(edited.links.actLinkId, first.links.actLinkId);
    EXPECT_EQ(edited.links.stkLinkId, first.links.stkLinkId);
    EXPECT_EQ(count(db::cnYear, "Select SF1Id + 10 * File1Id from SF1, File1"), keys);
    EXPECT_EQ(count(db::cnYear, "Select File2Id from File2"), file2Id);
    EXPECT_EQ(rows("SP"), 1);
    EXPECT_EQ(rows("SPDet"), 3);
    EXPECT_EQ(rows("SF2"), 3);
    // The replaced lines make way for new rows, so the batch rows must name lines now in SPDet;
    // any still pointing to a removed line would bring the count below 3.
    EXPECT_EQ(rows("PrdEntDet", "SPDetId in (Select SPDetId from SPDet)"), 3);
    EXPECT_EQ(rows("MdlsDefM"), 2);
    // The lines left are 10, 30 and 50, so the existing posting header now holds 90.
    EXPECT_EQ(rows("File1", "DocAmt = 90"), 1);
    EXPECT_TRUE(postingsBalance());
}

TEST_F(RetailSave, EachScreenPostsItsAccounts) {
    const qint32 bank = account("Card Bank", 3, "B1");
    // Without a bank account defined here the card case would stop at its check and never reach
    // the posting.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into ActDef2 (ActDef2Id, NewId, CrdDate, CrdActId1, CrdActId2) "
                         "values (1, ?, '2024-04-01', ?, 0)",
                         {newId, bank}));
    const qint32 customer =
        static_cast<qint32>(count(db::cnCnt, "Select ActId from CNTMst where CNTId = 51"));
    // spAct is the first account in the bill's header, debited the account in File1 and credited
    // the one in File2. The return shows why they are kept apart: its header names the party, but
    // the party stands on the credited side.
    struct Case {
        RetailKind kind;
        const char* what;
        std::function<void(RetailBillScreen&)> choose;
        qint32 spAct, debited, credited;
    };
    const Case cases[] = {
        {RetailKind::Counter, "card", [](RetailBillScreen& s) { s.optCard->click(); }, bank, bank,
         2},
        {RetailKind::Counter, "credit", [](RetailBillScreen&) {}, customer, customer, 2},
        {RetailKind::Counter, "cash", [](RetailBillScreen& s) { s.optCash->click(); }, 1, 1, 2},
        {RetailKind::CreditInvoice, "credit", [](RetailBillScreen&) {}, partyAct, partyAct, 2},
        {RetailKind::Return, "return", [](RetailBillScreen&) {}, partyAct, 2, partyAct},
    };
    for (const Case& c : cases) {
        // 99.90 rounds to 100.00, so each case also has a rounding of 0.10 to store.
        bill(c.kind, {99.90});
        c.choose(*screen);
        const auto saved = saveKept();
        ASSERT_TRUE(saved.result) << c.what << saved.result.error().description.toStdString();
        EXPECT_EQ(count(db::cnYear, "Select Act1Id from SP where SPId = ?", {saved.spId}), c.spAct)
            << c.what;
        EXPECT_EQ(
            count(db::cnYear, "Select ActId from File1 where File1Id = ?", {saved.links.file1Id}),
            c.debited)
            << c.what;
        EXPECT_EQ(
            count(db::cnYear, "Select ActId from File2 where File1Id = ?", {saved.links.file1Id}),
            c.credited)
            << c.what;
        // Amounts are compared as whole hundredths, 10000 for 100.00, so the inexact storage of
        // decimals cannot fail the test.
        EXPECT_EQ(count(db::cnYear, "Select round(DocAmt * 100) from File1 where File1Id = ?",
                        {saved.links.file1Id}),
                  qRound(screen->lblRoundNet->text().toDouble() * 100))
            << c.what;  // the rounded net is posted
        EXPECT_EQ(
            count(db::cnYear, "Select round(RoundUp * 100) from SP where SPId = ?", {saved.spId}),
            qRound((screen->lblRoundNet->text().toDouble() - 99.90) * 100))
            << c.what;
        screen.reset();
    }
    // Three of the five cases are counter bills, and those are the ones with this DocId.
    EXPECT_EQ(rows("SP", "DocId = 135 and File1Id > 0"), 3);  // the counter's header names it
    EXPECT_TRUE(postingsBalance());
}

TEST_F(RetailSave, AnInvoiceThatMovesNoStockPointsItsStockLinkToNothing) {
    bill(RetailKind::CreditInvoice, {100});
    // Ticking this box means the stock is left alone, and it is stored as UpStk '2'; a bill that
    // moves stock holds '1'.
    screen->ChkUpStk->setChecked(true);
    const auto saved = saveKept();
    ASSERT_TRUE(saved.result);
    EXPECT_EQ(rows("SF1"), 0);
    EXPECT_EQ(rows("SF2"), 0);
    EXPECT_EQ(rows("SP", "UpStk = '2'"), 1);
    // The stock link row is still written, with 0 as its target, so the bill keeps both of its
    // link rows.
    EXPECT_EQ(rows("MdlsDefM", "EngnId = 2 and EngnFrTrnId = 0"), 1);
}

TEST_F(RetailSave, AnEditedBillDeletedElsewhereIsNotSaved) {
    bill(RetailKind::CashBill, {100});
    const auto saved = saveKept();
    showSaved(saved, true);
    // Only the header is removed. The line left in SPDet shows afterwards whether the save stopped
    // before replacing the lines.
    ASSERT_TRUE(db::exec(db::cnYear, "Delete from SP"));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Can't save. Somebody else has deleted this record.");
    // The style combines several flags, so the icon is picked out with a mask.
    EXPECT_EQ(boxes.last().style & platform::vbExclamation, platform::vbExclamation);
    EXPECT_EQ(screen->state(), State::Editing);
    EXPECT_EQ(rows("SP"), 0);
    EXPECT_EQ(rows("SPDet"), 1);  // the old lines were not replaced
}

TEST_F(RetailSave, AFailedSaveRollsBackAndKeepsTheBill) {
    bill(RetailKind::Return, {100});
    // With the link table gone the save cannot finish, while the tables counted at the end are
    // still there to be read.
    ASSERT_TRUE(db::exec(db::cnYear, "Drop table MdlsDefM"));
    BoxRecorder boxes;
    // Two answers are queued because a failed save shows two boxes, the first of them starting
    // with the step that failed.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen->CmdSave->click();
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_TRUE(boxes.boxes()[0].prompt.startsWith("(Saving) "))
        << boxes.boxes()[0].prompt.toStdString();
    EXPECT_EQ(screen->state(), State::New);
    EXPECT_EQ(cell(1, 2), "P1");
    // Every table is checked, since a row left in just one of them would mean the save was undone
    // in part.
    for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1", "File2"})
        EXPECT_EQ(rows(table), 0) << table;
}

}  // namespace
