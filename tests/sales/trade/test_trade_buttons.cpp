// The command buttons of the trade document screens: Edit and Delete behind
// the edit/delete password, the used challan, the deletion whole or not at
// all, Cancel, Save with what follows it, and the print dialogs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/last_document.h"
#include "core/ui/screen_registry.h"
#include "login/edit_delete_password.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "reports/RptQuotBill.h"
#include "sales/trade/trade_delete.h"
#include "support/own_words.h"
#include "trade_entry_fixture.h"

using namespace sales::trade;
using testing_support::BoxRecorder;
namespace db = platform::db;

namespace {

using State = TradeDocScreen::State;

// What a print dialog was shown with.
struct PrintSeen {
    QString name;
    qint16 docId = 0;
    qint32 trnId = 0;
    // Stays an invalid QVariant when the opener hands the dialog no net; the quotation's print is
    // the one whose net is checked below.
    QVariant net;
};
QList<PrintSeen>& printsSeen() {
    static QList<PrintSeen> seen;
    return seen;
}

// Takes the place of a real print dialog in the screen registry. It shows nothing and notes what
// it was opened with, so a test can check the name, the document and the net that reached it.
class StandInPrint : public QDialog {
  public:
    explicit StandInPrint(QString name) : name_(std::move(name)) {}
    // The context is read when the dialog runs and not when it is built, so whatever the screen
    // sets between creating and running it is seen as well. Returning at once keeps the test out
    // of a modal loop.
    int exec() override {
        // No dblQtnNet is declared on this class, so a value set by that name lives as a dynamic
        // property; reading one that was not set gives an invalid QVariant.
        printsSeen().append(
            {name_, core::ctx().intDocId, core::ctx().lngCurTrnId, property("dblQtnNet")});
        return QDialog::Accepted;
    }

  private:
    QString name_;
};

// Adds to the entry fixture the recorded print dialogs, one customer account, and helpers that
// store a document with its linked rows and bring it up on the screen.
class TradeButtons : public trade_testing::TradeEntryTest {
  protected:
    void SetUp() override {
        TradeEntryTest::SetUp();
        printsSeen().clear();
        // The lambda copies the pointer only. That is enough because the names are string
        // literals, which live as long as the program, so a screen may be created long after this
        // loop has ended.
        for (const char* name : {"RptSales", "RptsalesBill", "RptQuotBill"})
            core::RegisterScreen(name, [name](const core::ScreenRequest&) {
                return new StandInPrint(QLatin1String(name));
            });
        ram = account("RAM DAS", 4, "RD1");
    }
    // Shows the saved document of the kind with that prefix and number.
    void show(TradeKind kind, const QString& prefix, int number) {
        // The number is validated by a direct call, without relying on the focus leaving the box.
        // The assertion at the end returns from this helper alone: after a failure the calling
        // test still runs on.
        open(kind);
        screen->TxtDocPrefix->setText(prefix);
        screen->TxtDocNo->setText(QString::number(number));
        screen->TxtDocNo_Validate();
        ASSERT_EQ(screen->state(), State::Shown);
    }
    // A saved document with its stock movement, posting and link rows, `id`
    // numbering them all.
    qint32 writeDocument(qint16 docId, const QString& prefix, int number, qint32 party, int id) {
        // The document row comes from addDoc, and the party is set on it afterwards. The returned
        // SPId is the database's key of the document and need not equal `id`, which numbers the
        // stock and posting rows.
        const qint32 spId = addDoc(docId, prefix, number, "2024-05-01");
        db::exec(db::cnYear, "update SP set Act1Id = ?, Grp1Id = 4, CNTId = ? where SPId = ?",
                 {party, party, spId});
        // Each parent row goes in before its child. The statements for SF2 and File2 take the id
        // twice, once as their own key and once as the parent's; the other two take it once.
        for (const char* sql :
             {"insert into SF1 (SF1Id) values (?)", "insert into SF2 (SF2Id, SF1Id) values (?, ?)",
              "insert into File1 (File1Id) values (?)",
              "insert into File2 (File2Id, File1Id) values (?, ?)"})
            EXPECT_TRUE(db::exec(db::cnYear, sql,
                                 QString(sql).contains("SF2") || QString(sql).contains("File2")
                                     ? QVariantList{id, id}
                                     : QVariantList{id}));
        // Two link rows tie the document to its SF1 and File1 rows. Their keys are derived from
        // `id` so that they do not meet: an id of 1 gives 10 and 11.
        EXPECT_TRUE(db::exec(db::cnYear,
                             "insert into MdlsDefM (MdlDefMId, MdlId, EngnId, MdlFrTrnId, "
                             "EngnFrTrnId) values (?, 2, 1, ?, ?), (?, 2, 2, ?, ?)",
                             {id * 10, spId, id, id * 10 + 1, spId, id}));
        return spId;
    }
    // A table name cannot be bound as a parameter, so it is joined into the statement; the callers
    // pass literals.
    qint64 rows(const char* table) {
        return count(db::cnYear, QStringLiteral("select count(*) from ") + table);
    }
    qint32 ram = 0;
};

// ---- Edit ------------------------------------------------------------------------------

TEST_F(TradeButtons, AWrongPasswordChangesNothing) {
    bool passwordSet = false;
    ASSERT_TRUE(login::SetEditDeletePassword(newId, "right", &passwordSet));
    writeDocument(7, "A", 1, ram, 1);
    show(TradeKind::Invoice, "A", 1);
    // The enabled state of all the buttons is noted before and compared after both refusals. A
    // button switched on or off by a refused Edit or Delete is found even if the screen's state
    // still reads Shown.
    const QList<QPushButton*> buttons = screen->findChildren<QPushButton*>();
    QList<bool> before;
    for (QPushButton* b : buttons) before << b->isEnabled();
    password = "wrong";
    for (QPushButton* button : {screen->CmdEdit, screen->CmdDelete}) {
        // A new recorder for each button, so that the last box is the one this click raised.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        button->click();
        EXPECT_EQ(boxes.last().prompt, "Sorry your passward for Edit / Delete is not correct!");
        EXPECT_EQ(boxes.last().title, "Pass ward not correct.");
    }
    QList<bool> after;
    for (QPushButton* b : buttons) after << b->isEnabled();
    EXPECT_EQ(after, before);
    EXPECT_EQ(screen->state(), State::Shown);
    EXPECT_EQ(rows("SP"), 1);
}

TEST_F(TradeButtons, EditOpensTheShownDocument) {
    const qint32 challan = addDoc(10, "D", 4, "2024-05-01");
    const qint32 invoice = writeDocument(7, "A", 1, ram, 1);
    // The link runs from the invoice to the challan: DCGRN on the invoice holds the challan's
    // SPId, and DcNo its prefix and number joined. Without it the stock box checked below would
    // have no reason to be closed.
    db::exec(db::cnYear, "update SP set DcNo = 'D4', DCGRN = ? where SPId = ?", {challan, invoice});
    show(TradeKind::Invoice, "A", 1);
    screen->CmdEdit->click();
    EXPECT_EQ(screen->state(), State::Edit);
    EXPECT_FALSE(screen->NewDoc());
    // All of these would lead away from the document being edited or act on its stored form, so
    // they are closed until the edit ends. The list type is spelled out because boxes and buttons
    // have no common type to deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{
             screen->TxtDocPrefix, screen->TxtDocNo, screen->cmdUp, screen->CmdNew, screen->CmdEdit,
             screen->CmdDelete, screen->CmdSearch, screen->CmdPrint})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(screen->CmdSave->isEnabled());
    EXPECT_FALSE(screen->ChkUpStk->isEnabled()) << "made from a challan";
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
}

TEST_F(TradeButtons, AChallanMadeIntoAnInvoiceIsNeitherChangedNorDeleted) {
    const qint32 challan = addDoc(10, "D", 4, "2024-05-01");
    const qint32 invoice = addDoc(7, "INV", 12, "2025-03-05");
    // Nothing is written on the challan itself. The refusal has to be found by looking for a
    // document whose DCGRN names this challan.
    db::exec(db::cnYear, "update SP set DCGRN = ? where SPId = ?", {challan, invoice});
    show(TradeKind::Challan, "D", 4);
    for (QPushButton* button : {screen->CmdEdit, screen->CmdDelete}) {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        button->click();
        // The bill is named by prefix and number joined, INV and 12 giving INV12, and its date is
        // turned from 2025-03-05 to day first, 05-03-2025. Day and month differ, so swapping them
        // would fail here.
        const QString action = button == screen->CmdEdit ? "Can't Edit/Update. Sales bill '"
                                                         : "Can't Delete. Sales bill '";
        EXPECT_EQ(boxes.last().prompt,
                  action + "INV12 Dated 05-03-2025' is prepared using this challan.");
        EXPECT_EQ(boxes.last().style, platform::vbCritical);
        EXPECT_EQ(screen->state(), State::Shown);
    }
    EXPECT_EQ(rows("SP"), 2);
}

// ---- Delete -----------------------------------------------------------------------------

// The invoice's bill-wise item of 100, of which a receipt (R5) of the same
// party adjusted 60; the receipt keeps 40 unadjusted.
void addBillWise(qint16 newId, qint16 oldId, qint32 party) {
    const QString item =
        "insert into AgA1 (AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, ActId, "
        "ActEffect, DocAmt) values (?, ?, ?, 1, ?, ?, ?, ?, ?, ?)";
    ASSERT_TRUE(db::exec(db::cnYear, item, {1, newId, oldId, 7, "A", 1, party, "1", 100}));
    ASSERT_TRUE(db::exec(db::cnYear, item, {2, newId, oldId, 2, "R", 5, party, "2", 40}));
    // The adjustment hangs on the invoice's item through AgA1Id 1, but names the receipt by its
    // own DocId, prefix and number. Those are what lead from the invoice back to the receipt's
    // item.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "insert into AgA2 (AgA2Id, AgA1Id, NewId, OldId, LocId, DocId, DocPref, "
                         "DocNo, ActId, ActEffect, AdjAmt) values (1, 1, ?, ?, 1, 2, 'R', 5, ?, "
                         "'2', 60)",
                         {newId, oldId, party}));
}

TEST_F(TradeButtons, DeletingAnInvoiceRemovesAllItWroteAndACustomersBillWiseRows) {
    // The same deletion is run for a customer and then for account 1, the cash account, with the
    // same bill-wise rows in place, so that the party alone makes the difference.
    for (const qint32 party : {ram, 1}) {
        // The customer's round leaves the receipt's item behind. Kept, it would be counted with
        // the two items of the cash round, where exactly two are expected.
        db::exec(db::cnYear, "delete from AgA1");
        db::exec(db::cnYear, "delete from AgA2");
        writeDocument(7, "A", 1, party, 1);
        addBillWise(newId, oldId, party);
        show(TradeKind::Invoice, "A", 1);
        BoxRecorder boxes;
        boxes.answer(platform::vbYes);
        screen->CmdDelete->click();
        EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the bill?");
        EXPECT_EQ(boxes.last().style, platform::vbQuestion + platform::vbYesNo);
        for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM"})
            EXPECT_EQ(rows(table), 0) << table;
        EXPECT_EQ(screen->state(), State::Browse);
        if (party == 1) {
            // The cash account takes no bill-wise step: nothing is touched.
            EXPECT_EQ(rows("AgA1"), 2);
            EXPECT_EQ(rows("AgA2"), 1);
            continue;
        }
        // The customer's item goes; the receipt gets back what it adjusted.
        EXPECT_EQ(rows("AgA2"), 0);
        EXPECT_EQ(count(db::cnYear, "select count(*) from AgA1 where DocId = 7"), 0);
        // The 60 taken from the deleted adjustment is added to the 40 still open on the receipt:
        // 40 + 60 = 100.
        EXPECT_EQ(count(db::cnYear, "select DocAmt from AgA1 where DocId = 2"), 100);
    }
}

TEST_F(TradeButtons, AFailingDeletionLeavesEverythingAndTheDocumentShown) {
    writeDocument(7, "A", 1, ram, 1);
    // The trigger makes SQLite refuse the delete on File1 partway through the work. Rows of other
    // tables that were already deleted must then come back, which holds only if the whole deletion
    // is one transaction.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "create trigger stop_file1 before delete on File1 begin select "
                         "raise(abort, 'disk is full'); end"));
    show(TradeKind::Invoice, "A", 1);
    BoxRecorder boxes;
    // Two boxes come in this order: the question whether to delete, then the report of the
    // failure.
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    screen->CmdDelete->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Deleting) "));
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        boxes.last().prompt, "The data refused a value that does not fit.", "disk is full"));
    for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1"})
        EXPECT_EQ(rows(table), 1) << table;
    EXPECT_EQ(screen->state(), State::Shown);
    // The screen still holds the document's id, so the user can try again without looking the
    // document up.
    EXPECT_GT(screen->lngTrnId, 0);
}

TEST_F(TradeButtons, AReturnAndAQuotationTakeTheirOwnRows) {
    const qint32 ret = writeDocument(11, "R", 1, ram, 1);
    // The request is built by hand and passed straight to the deletion, with no screen, password
    // or question between. The caller must therefore supply the links itself.
    TradeDeleteRequest request;
    request.kind = TradeKind::Return;
    request.spId = ret;
    // These are the ids writeDocument gave with an id of 1: 1 for the SF1 and File1 rows, and 1 *
    // 10 + 1 = 11 for the second link row.
    request.links.sf1Id = 1;
    request.links.file1Id = 1;
    request.links.stkLinkId = 11;
    ASSERT_TRUE(DeleteTradeDoc(request));
    for (const char* table : {"SP", "SF1", "SF2", "File1", "File2", "MdlsDefM"})
        EXPECT_EQ(rows(table), 0) << table;
    const qint32 quotation = addDoc(77, "Q", 1, "2024-05-01");
    ASSERT_TRUE(db::exec(db::cnYear, "insert into SPTerm (SPTermId, SPId, TermId) values (1, ?, 3)",
                         {quotation}));
    // Resetting drops the return's links, so the quotation is deleted by its kind and SPId alone;
    // its own rows are the lines and the terms.
    request = {};
    request.kind = TradeKind::Quotation;
    request.spId = quotation;
    ASSERT_TRUE(DeleteTradeDoc(request));
    EXPECT_EQ(rows("SPTerm"), 0);
    EXPECT_EQ(rows("SPDet"), 0);
}

TEST_F(TradeButtons, DeletingInAWalkedSeriesKeepsTheRestWalkable) {
    for (int number : {1, 2, 3}) addDoc(77, "Q", number, QString("2024-05-0%1").arg(number));
    open(TradeKind::Quotation);
    screen->cmdUp->click();
    ASSERT_EQ(screen->state(), State::Shown);
    // Which of the three the first step lands on is left open, so the number is read from the
    // screen. It must be taken before the deletion, while the document is still shown.
    const QString deleted = screen->TxtDocNo->text();
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    screen->CmdDelete->click();
    EXPECT_EQ(screen->state(), State::Browse);
    EXPECT_EQ(QApplication::focusWidget(), screen->cmdUp);
    // The walk goes on after its current document has gone. A list of documents kept from before
    // the deletion would bring the deleted one up again or stop on it.
    screen->cmdUp->click();
    EXPECT_EQ(screen->state(), State::Shown);
    EXPECT_NE(screen->TxtDocNo->text(), deleted);
    EXPECT_EQ(count(db::cnYear, "select count(*) from SP where DocNo = ?", {deleted}), 0);
}

TEST_F(TradeButtons, DeletingTheLastOfAWalkedSeriesLeavesNoRecords) {
    addDoc(10, "D", 5, "2024-05-01");
    open(TradeKind::Challan);
    screen->cmdUp->click();
    ASSERT_EQ(screen->state(), State::Shown);
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    screen->CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete this DC?");
    // The same recorder gets a second answer, because the next step through the now empty series
    // raises a box of its own.
    boxes.answer(platform::vbOK);
    screen->cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "No records");
}

// ---- Cancel ------------------------------------------------------------------------------

TEST_F(TradeButtons, CancelDropsANewDocumentWithoutAQuestion) {
    addDoc(7, "B", 1, "2024-05-01");
    startNew(TradeKind::Invoice, "Z");
    // No box answer is prepared anywhere here: two typed lines are dropped without a question.
    putLines({{1, 10}, {2, 5}});
    screen->CmdCancel->click();
    EXPECT_EQ(screen->state(), State::Browse);
    EXPECT_FALSE(screen->NewDoc());
    // An emptied document still has one blank line, numbered 1 in the grid. The prefix goes back
    // to B, that of the stored invoice, and not to the Z of the dropped one.
    EXPECT_EQ(screen->document().rowCount(), 1);
    EXPECT_EQ(screen->Fg->TextMatrix(1, 0), "1");
    EXPECT_EQ(screen->TxtDocPrefix->text(), "B");
    EXPECT_EQ(screen->TxtDocNo->text(), "");
}

// ---- Save ---------------------------------------------------------------------------------

TEST_F(TradeButtons, ASavedInvoiceResetsTheScreenAndPrintsWhenAsked) {
    startNew(TradeKind::Invoice, "A");
    // From here the save is recorded and not carried out: `saved` receives the request, and
    // `outcome` is what the screen is told came of it. Both are needed before the click.
    recordSaves();
    outcome = committed(41, 3);
    choose(ram);
    screen->DTPDate->setDate(QDate(2024, 6, 12));
    putLines({{2, 50}});
    screen->CmdsavePrint->click();
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->newDoc);
    EXPECT_EQ(saved->header.partyId, ram);
    EXPECT_EQ(saved->header.docPrefix, "A");
    EXPECT_TRUE(screen->Saved());
    // The id reported by the save, 41, is kept on the screen and in the shared context. The print
    // finds the document there, although the screen itself has already been emptied for the next
    // one.
    EXPECT_EQ(screen->lngTemp, 41);
    EXPECT_EQ(core::ctx().lngCurTrnId, 41);
    EXPECT_EQ(core::ctx().dtLastEnt, QDate(2024, 6, 12));
    EXPECT_EQ(screen->state(), State::Browse);
    EXPECT_EQ(screen->document().rowCount(), 1);
    ASSERT_EQ(printsSeen().size(), 1);
    EXPECT_EQ(printsSeen()[0].name, "RptSales");
    EXPECT_EQ(printsSeen()[0].docId, 7);
    EXPECT_EQ(printsSeen()[0].trnId, 41);
}

TEST_F(TradeButtons, AnEditedDocumentDeletedElsewhereStaysOnScreen) {
    writeDocument(10, "D", 1, ram, 1);
    show(TradeKind::Challan, "D", 1);
    screen->CmdEdit->click();
    recordSaves();
    // Both a deletion elsewhere and an error text are reported. The box must tell of the deletion
    // and leave out "gone", so the flag is looked at before the text.
    outcome.deletedElsewhere = true;
    outcome.result = db::DbError{0, "gone"};
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->CmdsavePrint->click();
    EXPECT_EQ(boxes.last().prompt, "Can't save. Somebody else has deleted this record.");
    EXPECT_EQ(boxes.last().style, platform::vbExclamation);
    EXPECT_FALSE(saved->newDoc);
    EXPECT_GT(saved->spId, 0);
    // The 1 is the id of the stored SF1 row: an edited document hands its links to the save, so
    // that the existing rows can be replaced.
    EXPECT_EQ(saved->links.sf1Id, 1);
    EXPECT_EQ(screen->state(), State::Edit);
    // One stored line and the blank line after it: the user's document is kept whole after the
    // failed save.
    EXPECT_EQ(screen->document().rowCount(), 2);
    EXPECT_TRUE(printsSeen().isEmpty());
    // Any other failure is told with its description, and stays too.
    outcome = {};
    outcome.result = db::DbError{19, "constraint failed"};
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Saving) constraint failed"));
    EXPECT_EQ(screen->state(), State::Edit);
}

TEST_F(TradeButtons, ARefusedReturnOpensNoPrint) {
    startNew(TradeKind::Return);
    recordSaves();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->CmdsavePrint->click();
    EXPECT_EQ(boxes.last().prompt, "Please select the party.");
    // An empty `saved` shows that the checks stopped the click before the save was reached, and so
    // before the print as well.
    EXPECT_FALSE(saved.has_value());
    EXPECT_TRUE(printsSeen().isEmpty());
    // Passing, it prints the saved return.
    choose(ram);
    putLines({{1, 20}});
    outcome = committed(7);
    screen->CmdsavePrint->click();
    ASSERT_EQ(printsSeen().size(), 1);
    EXPECT_EQ(printsSeen()[0].name, "RptsalesBill");
    EXPECT_EQ(printsSeen()[0].docId, 11);
    // The last document is remembered under the screen's name and holds the saved id, 7, not the
    // document type, 11.
    EXPECT_EQ(core::LastDocument("FrmSalesRet"), 7);
}

TEST_F(TradeButtons, AQuotationShownAndSavedAndPrintedIsSavedOverItselfWithItsNet) {
    const qint32 quotation = addDoc(77, "Q", 1, "2024-05-01", {120, 30.5});
    db::exec(db::cnYear, "update SP set Act1Id = ? where SPId = ?", {ram, quotation});
    open(TradeKind::Quotation);
    screen->TxtDocPrefix->setText("Q");
    screen->cmdUp->click();
    ASSERT_EQ(screen->state(), State::Shown);
    // Save and print is open on a quotation that is merely shown, without Edit being pressed. The
    // save must then carry the quotation's own SPId and not make a second one.
    ASSERT_TRUE(screen->CmdsavePrint->isEnabled());
    recordSaves();
    outcome = committed(quotation);
    screen->CmdsavePrint->click();
    ASSERT_TRUE(saved.has_value());
    EXPECT_FALSE(saved->newDoc);
    EXPECT_EQ(saved->spId, quotation);
    ASSERT_EQ(printsSeen().size(), 1);
    EXPECT_EQ(printsSeen()[0].name, "RptQuotBill");
    EXPECT_EQ(printsSeen()[0].docId, 77);
    // The net is the sum of the two lines, 120 + 30.5 = 150.5, and travels as a property because
    // the registry gives the screen a plain dialog.
    EXPECT_DOUBLE_EQ(printsSeen()[0].net.toDouble(), 150.5);
}

TEST_F(TradeButtons, TheQuotationPrintTakesTheNetHandedToItByName) {
    reports::RptQuotBill dialog;
    EXPECT_FALSE(dialog.dblQtnNet.has_value());
    dialog.setProperty("dblQtnNet", 150.5);
    ASSERT_TRUE(dialog.dblQtnNet.has_value());
    EXPECT_DOUBLE_EQ(*dialog.dblQtnNet, 150.5);
}

// ---- Print ---------------------------------------------------------------------------------

TEST_F(TradeButtons, PrintHandsTheShownDocumentToItsKindsDialog) {
    const qint32 challan = writeDocument(10, "D", 1, ram, 1);
    show(TradeKind::Challan, "D", 1);
    // A number typed over the shown one but not validated must not reach the print. The shown
    // challan is printed, and its number, 1, is put back in the box.
    screen->TxtDocNo->setText("99");
    screen->CmdPrint->click();
    ASSERT_EQ(printsSeen().size(), 1);
    EXPECT_EQ(printsSeen()[0].name, "RptsalesBill");
    EXPECT_EQ(printsSeen()[0].docId, 10);
    EXPECT_EQ(printsSeen()[0].trnId, challan);
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
    EXPECT_EQ(screen->state(), State::Shown);
}

}  // namespace

// ---- The screen and the real save together ---------------------------------------------

TEST_F(TradeButtons, ACreditInvoiceSavedFromTheScreenIsWrittenWhole) {
    core::ctx().strEngnDat = QStringLiteral("FY042003.MDB");
    // A credit invoice opens the bill adjustment dialog during its save; the responder closes it
    // by its own button, as nobody is there to do so.
    account_masters::FrmBilAdjDoc::setResponder(
        [](account_masters::FrmBilAdjDoc& d) { d.CmdSaveClose->click(); });
    startNew(TradeKind::Invoice, "A");
    choose(ram);
    screen->DTPDate->setDate(QDate(2024, 6, 12));
    putLines({{2, 50}, {1, 30}});
    screen->CmdSave->click();
    // The responder is set on the class and not on one dialog, so it is taken off again before
    // another test can meet it.
    account_masters::FrmBilAdjDoc::setResponder({});
    account_masters::FrmBilAdjDoc::Unload();
    EXPECT_TRUE(screen->Saved());
    EXPECT_EQ(screen->state(), State::Browse);
    EXPECT_EQ(count(db::cnYear,
                    "select count(*) from SP where DocId = 7 and DocPref = 'A' "
                    "and DocNo = 1 and Act1Id = " +
                        QString::number(ram)),
              1);
    EXPECT_EQ(rows("SPDet"), 2);
    EXPECT_EQ(rows("SF2"), 2);
    // Quantity times rate, summed over the lines: 2 * 50 + 1 * 30 = 130.
    EXPECT_EQ(count(db::cnYear, "select DocAmt from File1 where DocId = '7'"), 130);
    EXPECT_EQ(count(db::cnYear, "select count(*) from MdlsDefM where MdlId = 2"), 2);
    // Amounts of effect '1' count as plus and the others as minus, so the File2 rows together
    // weigh 130 on the minus side. Rounding keeps binary fractions out of the comparison.
    EXPECT_EQ(count(db::cnYear,
                    "select round(sum(case when ActEffect = '1' then Amt else -Amt "
                    "end), 2) from File2"),
              -130);
}
