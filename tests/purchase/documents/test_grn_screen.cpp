// The material received note on its screen: numbering, the grid's keys and
// refusals, the checks, a note saved and shown, the guard of a note a
// purchase was made from, and the walk through a series.

#include <QDialog>

#include "core/last_document.h"
#include "core/ui/screen_registry.h"
#include "pur_screen_fixture.h"

namespace pur_doc_testing {
namespace {

using GrnScreen = PurScreenTest;

// A series is found whatever the case and trailing space of the prefix: "gr " meets the saved GR 1
// and proposes 2, while NEW has no notes and starts at 1.
TEST_F(GrnScreen, APrefixWithoutNotesProposesOneAndAFreeNumberCanBeRefused) {
    save(note(1));  // "GR" number 1
    openNote();
    EXPECT_EQ(screen->TxtDocPrefix->text(), "GR");
    screen->TxtDocPrefix->setText("NEW");
    screen->TxtDocPrefix_Validate();
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
    screen->TxtDocPrefix->setText("gr ");
    screen->TxtDocPrefix_Validate();
    EXPECT_EQ(screen->TxtDocNo->text(), "2");
    BoxRecorder boxes;
    // Queued before the call, because the question opens and is answered inside TxtDocNo_Validate.
    boxes.answer(platform::vbNo);
    screen->TxtDocNo_Validate();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Do you want to add new GRN?");
    EXPECT_EQ(boxes.last().title, "Question");
    EXPECT_EQ(screen->state(), State::Browse);
    EXPECT_TRUE(screen->TxtDocNo->text().isEmpty());  // nothing shown to put back
}

TEST_F(GrnScreen, ANoteTypedInTheGridIsSavedWithItsLines) {
    openNote();
    startNew();
    typeLine(1, "SH1", "5", "10");
    typeLine(2, "SO1", "2", "7.5");
    typeLine(3, "CO1", "1", "3");
    EXPECT_EQ(cell(1, 2), "SHIRT");
    EXPECT_EQ(cell(1, 7), "50.00");
    // A further row, already numbered, waits below the three lines typed.
    EXPECT_EQ(cell(4, 0), "4");
    // 5 at 10, 2 at 7.5 and 1 at 3 make 50 + 15 + 3 = 68.
    EXPECT_EQ(screen->LblNet->text(), "68.00");
    // The recorder inside startNew is gone by now, so this one sees only boxes raised by the save.
    BoxRecorder boxes;
    screen->CmdSave->click();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(screen->Saved());
    EXPECT_EQ(yearCount("Select count(*) from SP where DocId = 9 And DocPref = 'GR' And DocNo = 1"),
              1);
    // The inner select puts the lines in order, since group_concat is given none of its own. Each
    // reads serial:quantity:rate.
    EXPECT_EQ(
        yearValue("Select group_concat(SrNo || ':' || Qty || ':' || Rate, ' ') from (Select * "
                  "from SPDet order by SrNo)")
            .toString(),
        "1:5.0:10.0 2:2.0:7.5 3:1.0:3.0");
    EXPECT_EQ(screen->state(), State::Browse);
}

TEST_F(GrnScreen, TheGridRefusesWhatALineCannotTake) {
    openNote();
    startNew();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK).answer(platform::vbOK);
    // Column 4 is the quantity; row 1 has no product yet, so the key is answered with a box.
    at(1, 4);
    QTest::keyClick(screen->Fg, Qt::Key_5);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Please select the product first.");
    EXPECT_EQ(boxes.last().title, "Validation message");
    typeCell(1, 1, "NOPE");
    EXPECT_EQ(boxes.last().prompt, "There is no product with this code!");
    // Closed by hand before the next cell is typed, as after the refused quantity below.
    screen->txtGrid->Close();
    typeLine(1, "SH1", "5", "10");
    typeCell(1, 4, "0");  // refused in the editor: the quantity stays
    EXPECT_TRUE(screen->txtGrid->isVisible());
    screen->txtGrid->Close();
    EXPECT_EQ(cell(1, 4), "5");
    typeLine(2, "SO1", "2", "1");
    typeLine(3, "CO1", "3", "1");
    typeCell(2, 1, "");  // the middle line goes, the serials stay
    EXPECT_EQ(cell(2, 2), "COMB");
    // The heading, SHIRT, COMB and one blank row: COMB has moved up from row 3 to row 2.
    EXPECT_EQ(screen->Fg->Rows(), 4);
    EXPECT_EQ(cell(1, 0) + cell(2, 0) + cell(3, 0), "123");
    // Counted here so that the check below sees only the box raised on leaving row 1, whatever the
    // earlier refusals opened.
    const int before = boxes.boxes().size();
    at(1, 1);
    // Written straight into the line, past the editor that refuses a zero, so that the check on
    // leaving the row is reached.
    screen->lines().setCell(1, sales::trade::fQty, "0");
    at(2, 1);  // leaving a row of quantity 0
    ASSERT_EQ(boxes.boxes().size(), before + 1);
    EXPECT_EQ(boxes.last().prompt, "Quantity should not be zero.");
    // The cursor is back on the row that was refused, not on row 2 where it was sent.
    EXPECT_EQ(screen->Fg->Row(), 1);
}

// Each fault is put right before the next save, which shows the order of the checks: party, then
// products, then due date.
TEST_F(GrnScreen, TheChecksTellTheFirstFailureAndWriteNothing) {
    openNote();
    startNew();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK).answer(platform::vbOK);
    // The party's name and code cleared: the save finds none.
    screen->TxtParty->clear();
    screen->CmbParty->setEditText(QString());
    screen->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Please select the party.");
    screen->TxtParty->setText(QStringLiteral("P%1").arg(party));
    ASSERT_TRUE(screen->TxtParty_Validate());
    screen->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Please select at least one product.");
    typeLine(1, "SH1", "5", "10");
    // Three days before 15 June gives a due date of 12 June, earlier than the document.
    screen->TxtDueDays->setText("-3");
    screen->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt,
              "The due date should be greather than or equal to document date");
    EXPECT_EQ(boxes.last().title, "Validation message");
    // Counted once at the end, so it covers all three refused saves.
    EXPECT_EQ(yearCount("Select count(*) from SP"), 0);
}

// Due days whose due date would pass the last date the picker holds are
// refused at the save: the picker would show its last date while the days
// were saved.
TEST_F(GrnScreen, DueDaysPastThePickersLastDateAreRefused) {
    openNote();
    startNew();
    typeLine(1, "SH1", "5", "10");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // About 8,213 years, which from June 2024 runs past the year 10000.
    screen->TxtDueDays->setText("3000000");
    screen->CmdSave->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt,
              "\"3000000\" days would make the document due after 31/Dec/9999.");
    // The focus goes to the box to be corrected. Qt reports a focus widget only in the active
    // window, which is why the fixture activates the screen when it opens.
    EXPECT_EQ(QApplication::focusWidget(), screen->TxtDueDays);
    EXPECT_FALSE(screen->Saved());
    EXPECT_EQ(yearCount("Select count(*) from SP"), 0);
}

// The stock column holds 15: the 10 of the note of 1 June and the 5 of the shown note itself.
TEST_F(GrnScreen, AShownNoteCountsItselfInItsStockAndIgnoresKeys) {
    PurDocument earlier = note(1);
    earlier.header.docDate = QDate(2024, 6, 1);
    earlier.lines[0].qty = 10;
    save(earlier);
    PurDocument doc = note(1);
    doc.header.docNo = 2;
    doc.lines[0].qty = 5;
    save(doc);
    openNote();
    screen->TxtDocNo->setText("2");
    screen->TxtDocNo_Validate();
    ASSERT_EQ(screen->state(), State::Shown);
    EXPECT_EQ(cell(1, 3), "15.00");
    EXPECT_EQ(cell(1, 4), "5.00");
    BoxRecorder boxes;
    // With the note only shown, not in edit, a digit on the quantity must neither open the editor
    // nor change the cell.
    at(1, 4);
    QTest::keyClick(screen->Fg, Qt::Key_7);
    EXPECT_FALSE(screen->txtGrid->isVisible());
    EXPECT_EQ(cell(1, 4), "5.00");
}

TEST_F(GrnScreen, ANoteAPurchaseWasMadeFromRefusesEditAndDeleteBeforeThePassword) {
    const PurDocSaveOutcome grn = save(note(1));
    // A purchase voucher reduced to what the guard needs: its DCGRN holds the SPId of the note.
    // Prefix, number and date come back in the message as 'P12 Dated 05-06-2024'.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Insert into SP (SPId, DocPref, DocNo, DocId, DocDate, DCGRN) values (99, "
                         "'P', 12, 134, '2024-06-05', ?)",
                         {grn.spId}));
    openNote();
    showSaved(grn.spId);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen->CmdEdit->click();
    screen->CmdDelete->click();
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes()[0].prompt,
              "Can't Edit/Update. Purchase Voucher 'P12 Dated 05-06-2024' is prepared using this "
              "GRN.");
    EXPECT_EQ(boxes.boxes()[1].prompt,
              "Can't Delete. Purchase Voucher 'P12 Dated 05-06-2024' is prepared using this GRN.");
    EXPECT_EQ(screen->state(), State::Shown);
    // The single line of the note is still there, so the refused delete removed nothing.
    EXPECT_EQ(yearCount("Select count(*) from SPDet"), 1);
}

TEST_F(GrnScreen, AnEditedNoteIsSavedInPlaceAndADeletedOneGoes) {
    const PurDocSaveOutcome first = save(note(3));
    openNote();
    showSaved(first.spId);
    screen->CmdEdit->click();
    ASSERT_EQ(screen->state(), State::Edit);
    // Emptying the product code removes the third line, so two remain in SPDet and also in SF2,
    // which is reached through the links of the first save.
    typeCell(3, 1, "");
    BoxRecorder boxes;
    screen->CmdSave->click();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(yearCount("Select count(*) from SPDet where SPId = ?", {first.spId}), 2);
    EXPECT_EQ(yearCount("Select count(*) from SF2 where SF1Id = ?", {first.links.sf1Id}), 2);
    // Delete needs a shown note, so the note is found again after the save.
    showSaved(first.spId);
    boxes.answer(platform::vbYes);
    screen->CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the GRN?");
    // A delete must empty each of these tables, not just SP; the table name is printed when one
    // keeps rows.
    for (const char* table : {"SP", "SPDet", "SF1", "SF2", "MdlsDefM"})
        EXPECT_EQ(yearCount(QStringLiteral("Select count(*) from %1").arg(table)), 0) << table;
}

TEST_F(GrnScreen, TheWalkSaysWhereTheSeriesEnds) {
    openNote();
    BoxRecorder boxes;
    // One answer for each box the walk raises: no records, last of the series and first of the
    // series.
    for (int i = 0; i < 3; ++i) boxes.answer(platform::vbOK);
    screen->cmdUp->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "No records");
    EXPECT_EQ(boxes.last().title, "Search GRN");
    save(note(1));
    PurDocument second = note(1);
    second.header.docNo = 2;
    save(second);
    // With the number empty, the walk up starts at the lowest note, 1.
    screen->TxtDocNo->clear();
    screen->cmdUp->click();
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
    screen->cmdUp->click();
    EXPECT_EQ(screen->TxtDocNo->text(), "2");
    screen->cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "Last GRN of the series");
    EXPECT_EQ(screen->TxtDocNo->text(), "2");
    // The first click goes from 2 to 1; the second finds nothing lower and raises the box.
    screen->cmdDown->click();
    screen->cmdDown->click();
    EXPECT_EQ(boxes.last().prompt, "First GRN of the series");
}

// The screen proposed 1 before the other save took it, so its own save must end up with 2, without
// a question.
TEST_F(GrnScreen, ANumberTakenMeanwhileIsShownAfterTheSave) {
    openNote();
    startNew();
    typeLine(1, "SH1", "5", "10");
    save(note(1));  // another computer takes GR 1
    PurDocSaveRequest seen;
    // Copies the request and passes it on to the real save. The copy still asks for number 1,
    // which shows that 2 was chosen inside SavePurDoc and not by the screen beforehand.
    screen->savePurDoc = [&seen](const PurDocSaveRequest& request) {
        seen = request;
        return SavePurDoc(request);
    };
    BoxRecorder boxes;
    screen->CmdSave->click();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(yearCount("Select count(*) from SP where DocNo = 2"), 1);
    EXPECT_EQ(seen.doc.header.docNo, 1);
}

}  // namespace
}  // namespace pur_doc_testing

namespace pur_doc_testing {
namespace {

// The print dialog is handed the note's kind and the note shown.
class GrnPrint : public PurScreenTest {
  protected:
    // The context as it stands when the dialog is run: the kind, the last document noted for
    // frmGRN and the current document.
    struct Seen {
        qint16 docId = 0;
        qint32 last = 0;
        qint32 current = 0;
    };
    class StandIn : public QDialog {
      public:
        explicit StandIn(QList<Seen>* seen) : seen_(seen) {}
        // Returns at once without showing anything, so the test does not wait in a modal loop. The
        // values are copied here because the context is shared and may change afterwards.
        int exec() override {
            seen_->append(
                {core::ctx().intDocId, core::LastDocument("frmGRN"), core::ctx().lngCurTrnId});
            return QDialog::Accepted;
        }

      private:
        QList<Seen>* seen_;
    };
    void SetUp() override {
        PurScreenTest::SetUp();
        // Registered again for each test, because the factory captures this fixture and writes
        // into its list; one kept from an earlier test would point at a destroyed object.
        core::RegisterScreen("RptsalesBill",
                             [this](const core::ScreenRequest&) { return new StandIn(&seen); });
    }
    QList<Seen> seen;
};

TEST_F(GrnPrint, PrintAndADrillDownHandTheNoteShown) {
    save(note(1));
    // The second of two notes is the one handed over, so showing the first by mistake would fail
    // on the number.
    PurDocument second = note(2);
    second.header.docNo = 2;
    const PurDocSaveOutcome shown = save(second);
    // Must be set before the screen opens. The screen takes the id and resets it to 0, so that a
    // screen opened later does not show this note again.
    core::ctx().lngShowTrnId = shown.spId;
    openNote();
    EXPECT_EQ(core::ctx().lngShowTrnId, 0);
    ASSERT_EQ(screen->state(), State::Shown);
    EXPECT_EQ(screen->TxtDocNo->text(), "2");
    screen->CmdPrint->click();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].docId, 9);
    EXPECT_EQ(seen[0].last, shown.spId);
    EXPECT_EQ(seen[0].current, shown.spId);
}

}  // namespace
}  // namespace pur_doc_testing
