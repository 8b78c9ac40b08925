// The adjustment dialog as its callers drive it: the five calling
// sequences, the grid's editor and its checks, and the handling of a failed
// save.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "bill_adj_caller.h"
#include "bill_wise_fixture.h"
#include "core/context.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "support/box_recorder.h"
#include "support/figure_texts.h"
#include "support/own_words.h"

namespace {

using namespace bill_wise_testing;
using account_masters::FrmBilAdjDoc;
using testing_support::BoxRecorder;

// Fixture with three open receipts of one customer: 300 of 2 May, 300 left of the 500 of 10 May,
// and 250 of 20 May, 850 in all. Tests call the document entry points through caller, and a
// responder plays the user while the dialog is up. The expected figures below are worked out from
// these three amounts.
class BillAdjDialog : public BillWiseTest {
  protected:
    void SetUp() override {
        BillWiseTest::SetUp();
        core::ctx().intLocId = kLoc;
        // The 10 May receipt goes in before the 2 May one, so a list in order of insertion would
        // fail the oldest-first tests.
        may10 = addItem(kReceipt, "R", 2, QDate(2024, 5, 10), customer, "2", 500);
        // Settles 200 of the 500, leaving 300 open. This adjustment exists before each test acts,
        // which is why adjustments() is read from its second entry on with mid(1).
        addAdj(may10, kSale, "S", 90, QDate(2024, 5, 11), customer, "1", 200);
        may02 = addItem(kReceipt, "R", 1, QDate(2024, 5, 2), customer, "2", 300);
        may20 = addItem(kReceipt, "R", 3, QDate(2024, 5, 20), customer, "2", 250);
    }
    void TearDown() override {
        // The responder captures this fixture and is held statically by the dialog class, so it is
        // cleared here; otherwise a later test could call into a destroyed object.
        FrmBilAdjDoc::setResponder({});
        FrmBilAdjDoc::Unload();
        BillWiseTest::TearDown();
    }
    // The user's part while the dialog is shown.
    void whenShown(FrmBilAdjDoc::Responder user) {
        // Keeps a copy of the user's actions and notes the grid's row count before they run. The
        // responder stays in force for later calls in the same test until it is replaced.
        FrmBilAdjDoc::setResponder([this, user](FrmBilAdjDoc& d) {
            seen = d.Fg->Rows();
            user(d);
        });
    }
    static QStringList column(const FrmBilAdjDoc& d, int col) {
        QStringList texts;
        // Row 0 is the heading, so the bills begin at row 1.
        for (int row = 1; row < d.Fg->Rows(); ++row) texts << d.Fg->TextMatrix(row, col);
        return texts;
    }
    // Types an amount into the editor of a row's adjusted amount and
    // presses Enter.
    static void typeAmount(FrmBilAdjDoc& d, int row, const QString& amount) {
        d.Fg->setRow(row);
        d.Fg->setCol(6);
        // The key opens the editor on the current cell. Clearing it afterwards makes the typed
        // amount replace whatever text the editor opened with.
        QTest::keyClick(d.Fg, Qt::Key_Space);
        d.txtGrid->clear();
        QTest::keyClicks(d.txtGrid, amount);
        QTest::keyClick(d.txtGrid, Qt::Key_Return);
    }

    BillAdjCaller caller;
    qint64 may02 = 0, may10 = 0, may20 = 0;
    // Row count at the latest showing, heading included; it stays 0 if the dialog was never shown.
    int seen = 0;
};

TEST_F(BillAdjDialog, NewDocumentPrefillsOldestFirstAndSavesWhatTheUserAccepts) {
    whenShown([](FrmBilAdjDoc& d) {
        EXPECT_EQ(d.windowTitle(), "Bill Wise Adjustment");
        EXPECT_EQ(d.lblAccount->text(), "Kiran Stores");
        EXPECT_EQ(column(d, 1), QStringList({"02-05-2024", "10-05-2024", "20-05-2024"}));
        // The second bill shows 300.00, the part still open, and not the 500 it was entered with.
        EXPECT_EQ(column(d, 4), QStringList({"300.00", "300.00", "250.00"}));
        EXPECT_EQ(column(d, 5), QStringList({"Cr", "Cr", "Cr"}));
        // 600 is spread from the top: 300 to the first bill, the remaining 300 to the second,
        // nothing to the third.
        EXPECT_EQ(column(d, 6), QStringList({"300.00", "300.00", "0.00"}));
        EXPECT_EQ(d.lblTotal->text(), "600.00");
        EXPECT_EQ(d.lblAdjust->text(), "600.00");
        EXPECT_EQ(d.lblUnAdjust->text(), "0.00");
        EXPECT_EQ(d.lblAdjBy->text(), "");
        // These columns carry working data hidden from the user; column 9, for one, holds the
        // amount adjusted before an edit.
        for (int col : {7, 8, 9}) EXPECT_EQ(d.Fg->ColWidth(col), 0);
        d.CmdSaveClose->click();
    });
    ASSERT_TRUE(Succeeded(caller.NewDocument(sale(1, 600))));
    EXPECT_TRUE(caller.shown);
    EXPECT_FALSE(FrmBilAdjDoc::IsLoaded());
    // Two rows, not three: the bill left at 0.00 gets no adjustment record.
    EXPECT_EQ(count("AgA2", "DocId = ? And DocNo = 1", {kSale}), 2);
    EXPECT_DOUBLE_EQ(pending(may02), 0);
    EXPECT_DOUBLE_EQ(pending(may10), 0);
    // The 600 was used up, so the sale has no item of its own left on account.
    EXPECT_FALSE(ownItemAmt(kSale, "S", 1).isValid());
}

TEST_F(BillAdjDialog, AmountTypedByTheUserAndTheRestOnAccount) {
    whenShown([](FrmBilAdjDoc& d) {
        d.ChZero->setChecked(true);
        EXPECT_FALSE(d.CmdAdjust->isEnabled());
        // Unticking does not bring the pre-fill back: after 120 is typed in row 3, the other two
        // rows still read 0.00.
        d.ChZero->setChecked(false);
        typeAmount(d, 3, "120");
        EXPECT_EQ(column(d, 6), QStringList({"0.00", "0.00", "120.00"}));
        EXPECT_EQ(d.lblUnAdjust->text(), "880.00");
        d.CmdSaveClose->click();
    });
    ASSERT_TRUE(Succeeded(caller.NewDocument(sale(1, 1000))));
    EXPECT_EQ(adjustments().mid(1), QStringList({QString("%1:120.00").arg(may20)}));
    // 1000 less the 120 adjusted leaves 880 as the sale's own open item.
    EXPECT_DOUBLE_EQ(ownItemAmt(kSale, "S", 1).toDouble(), 880);
}

// Each pass creates an account under another group and expects neither a window nor an item for
// it, while the call itself still succeeds.
TEST_F(BillAdjDialog, PartiesOfTheseGroupTypesNeverGetRows) {
    for (auto [group, type] :
         {std::pair{2, "CASH"}, {3, "BANK"}, {10, "INCO"}, {8, "EXPN"}, {6, "SALE"}, {7, "PURC"}}) {
        BillAdjDocument doc = sale(1, 100);
        doc.VXActId = companies.addAccount(newId, QString("Ledger ") + type, group);
        ASSERT_TRUE(Succeeded(caller.NewDocument(doc))) << type;
        EXPECT_FALSE(caller.shown) << type;
        EXPECT_EQ(count("AgA1", "ActId = ?", {doc.VXActId}), 0) << type;
    }
}

// A total of 350 pre-fills 300, 50 and 0. The test goes from which cells open the editor, through
// the keys it accepts, to the amounts it refuses, and ends by closing the window, which must save
// nothing.
TEST_F(BillAdjDialog, EditorTakesAmountKeysAndRefusesInOrder) {
    BoxRecorder boxes;
    whenShown([&](FrmBilAdjDoc& d) {
        d.CmdAdjust->setEnabled(true);
        for (int col : {1, 4}) {  // only the adjusted amount edits
            d.Fg->setRow(1);
            d.Fg->setCol(col);
            QTest::keyClick(d.Fg, Qt::Key_5);
            EXPECT_TRUE(d.txtGrid->isHidden());
        }
        d.Fg->setCol(6);
        QTest::keyClick(d.Fg, Qt::Key_A);
        EXPECT_FALSE(d.txtGrid->isHidden());
        EXPECT_EQ(d.txtGrid->text(), "");  // another key opens it empty
        // The letter, the quote and the minus are dropped while the slash gets through, so
        // Backspace has to remove it.
        QTest::keyClicks(d.txtGrid, "2a'0-0/");
        EXPECT_EQ(d.txtGrid->text(), "200/");
        QTest::keyClick(d.txtGrid, Qt::Key_Backspace);
        EXPECT_EQ(d.txtGrid->text(), "200");
        EXPECT_EQ(platform::Tag(d.txtGrid), "NOENTER");
        EXPECT_EQ(d.txtGrid->parentWidget(), &d);

        struct Case {
            int row;
            const char* typed;
            const char* message;
        };
        // Total 350; row 2 already takes 50 after the pre-fill below.
        const Case cases[] = {
            {1, "301", "Adjusted amount can not be more than Doc Amount."},
            {3, "251", "Adjusted amount can not be more than Doc Amount."},
            {2, "300", "Total Adjusted amount can not be more than Total Amount."},
        };
        for (const Case& c : cases) {
            boxes.answer(platform::vbOK);
            typeAmount(d, c.row, c.typed);
            EXPECT_EQ(boxes.last().prompt, c.message) << c.typed;
            EXPECT_EQ(boxes.last().title, "Validation Message");
            EXPECT_FALSE(d.txtGrid->isHidden());  // stays open
        }
        // 250 with the 50 in row 2 makes 300, within 350, so the editor closes and no fourth box
        // appears.
        typeAmount(d, 1, "250");
        EXPECT_TRUE(d.txtGrid->isHidden());
        EXPECT_EQ(column(d, 6), QStringList({"250.00", "50.00", "0.00"}));
        d.reject();  // the user closes the window
    });
    ASSERT_TRUE(Succeeded(caller.NewDocument(sale(1, 350))));
    // The heading and three bills.
    EXPECT_EQ(seen, 4);
    EXPECT_EQ(boxes.boxes().size(), 3);
    EXPECT_EQ(count("AgA2", "DocNo = 1"), 0);
    EXPECT_EQ(count("AgA1", "DocNo = 1 And DocId = ?", {kSale}), 0);
}

// With a total of 200, typing 250 in row 2 fits the bill's 300 but breaks both the total and the
// sum, 200 + 250. The message has to be the one about the single amount.
TEST_F(BillAdjDialog, AmountAboveTheTotalIsRefusedBeforeTheSum) {
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    whenShown([&](FrmBilAdjDoc& d) {
        typeAmount(d, 2, "250");
        EXPECT_EQ(boxes.last().prompt, "Adjusted amount can not be more than Total Amount.");
        d.reject();
    });
    ASSERT_TRUE(Succeeded(caller.NewDocument(sale(1, 200))));
}

TEST_F(BillAdjDialog, EditGivesBackAnAdjustmentSetToZeroAndKeepsTheNewAmountOnAccount) {
    whenShown([](FrmBilAdjDoc& d) { d.CmdSaveClose->click(); });
    ASSERT_TRUE(Succeeded(caller.NewDocument(sale(1, 400))));  // 300 + 100
    // The edit raises the document from 400 to 500. The grid opens with the earlier 300 and 100,
    // and the extra 100 is not spread over the bills.
    whenShown([](FrmBilAdjDoc& d) {
        EXPECT_EQ(d.lblPreAmt->text(), "400.00");
        EXPECT_EQ(column(d, 6), QStringList({"300.00", "100.00", "0.00"}));
        // A bill this document had not adjusted has an empty text here, not 0.00.
        EXPECT_EQ(column(d, 9), QStringList({"300.00", "100.00", ""}));
        typeAmount(d, 1, "0");
        d.CmdSaveClose->click();
    });
    ASSERT_TRUE(Succeeded(caller.EditedDocument(sale(1, 400), sale(1, 500))));
    EXPECT_TRUE(caller.shown);
    EXPECT_EQ(count("AgA2", "AgA1Id = ?", {may02}), 0);
    EXPECT_DOUBLE_EQ(pending(may02), 300);
    // Only the 100 on the second bill remains adjusted, so 500 - 100 = 400 stays on account.
    EXPECT_DOUBLE_EQ(ownItemAmt(kSale, "S", 1).toDouble(), 400);
}

TEST_F(BillAdjDialog, EverythingOnAccountInAnEditKeepsWhatOthersAdjusted) {
    whenShown([](FrmBilAdjDoc& d) { d.CmdSaveClose->click(); });
    ASSERT_TRUE(Succeeded(caller.NewDocument(sale(1, 1000))));  // 850 adjusted, 150 own
    const qint64 own =
        scalar("Select AgA1Id from AgA1 where DocId = ? And DocNo = 1", {kSale}).toLongLong();
    // A later payment takes 100 of the sale's own 150. From here on that 100 belongs to another
    // document, and the edit may not give it away.
    addAdj(own, kPayment, "P", 5, QDate(2024, 6, 5), customer, "2", 100);
    addItem(kReceipt, "R", 4, QDate(2024, 5, 25), customer, "2", 40);
    whenShown([](FrmBilAdjDoc& d) {
        EXPECT_EQ(d.lblAdjBy->text(), "100.00");
        // 1000 less 850 adjusted less 100 taken by the payment.
        EXPECT_EQ(d.lblUnAdjust->text(), "50.00");
        EXPECT_EQ(column(d, 1).last(),
                  QLocale::system().toString(QDate(2024, 5, 25), QLocale::ShortFormat));
        d.ChZero->setChecked(true);
        EXPECT_EQ(column(d, 6), QStringList({"0.00", "0.00", "0.00", "0.00"}));
        // Clearing the rows frees the 850 but not the payment's 100, so the figure is 900 and not
        // 1000.
        EXPECT_EQ(d.lblUnAdjust->text(), "900.00");
        d.CmdSaveClose->click();
    });
    ASSERT_TRUE(Succeeded(caller.EditedDocument(sale(1, 1000), sale(1, 1000))));
    EXPECT_EQ(count("AgA2", "DocId = ? And DocNo = 1", {kSale}), 0);
    // The item is stored at the full 1000; the payment's 100 lowers only what is pending on it.
    EXPECT_DOUBLE_EQ(itemAmt(own).toDouble(), 1000);
    EXPECT_DOUBLE_EQ(pending(own), 900);
}

TEST_F(BillAdjDialog, EditToAnotherPartyRemovesTheOldPartysRecords) {
    whenShown([](FrmBilAdjDoc& d) { d.CmdSaveClose->click(); });
    ASSERT_TRUE(Succeeded(caller.NewDocument(sale(1, 1000))));
    BillAdjDocument now = sale(1, 1000);
    now.VXActId = companies.addAccount(newId, "Nisha Textiles", 4);
    ASSERT_TRUE(Succeeded(caller.EditedDocument(sale(1, 1000), now)));
    // Just the three receipts are left: the sale's own item of 150 is gone from the old party.
    EXPECT_EQ(count("AgA1", "ActId = ?", {customer}), 3);
    EXPECT_DOUBLE_EQ(pending(may02), 300);
    EXPECT_EQ(count("AgA2", "DocNo = 1"), 0);
    // The new party has no open bills to settle, so the whole 1000 becomes its item.
    EXPECT_DOUBLE_EQ(scalar("Select DocAmt from AgA1 where ActId = ?", {now.VXActId}).toDouble(),
                     1000);
}

// Others have adjusted 500 + 200 = 700 of an item lowered to 600. The later receipt is cut from
// 200 to 100, and the freed 100 becomes that receipt's own open item.
TEST_F(BillAdjDialog, LoweredBelowWhatOthersAdjustedIsTrimmedWithoutTheWindow) {
    const qint64 own = addItem(kSale, "S", 1, QDate(2024, 6, 1), customer, "1", 800);
    addAdj(own, kReceipt, "R", 11, QDate(2024, 6, 11), customer, "2", 500);
    addAdj(own, kReceipt, "R", 12, QDate(2024, 6, 12), customer, "2", 200);
    // Fails the test if the dialog opens at all.
    whenShown([](FrmBilAdjDoc&) { ADD_FAILURE() << "shown"; });
    ASSERT_TRUE(Succeeded(caller.EditedDocument(sale(1, 800), sale(1, 600))));
    EXPECT_FALSE(caller.shown);
    EXPECT_DOUBLE_EQ(itemAmt(own).toDouble(), 600);
    EXPECT_DOUBLE_EQ(pending(own), 0);
    EXPECT_DOUBLE_EQ(ownItemAmt(kReceipt, "R", 12).toDouble(), 100);
}

TEST_F(BillAdjDialog, DeletedDocumentReopensWhatItSettled) {
    whenShown([](FrmBilAdjDoc& d) { d.CmdSaveClose->click(); });
    // 700 settles 300, 300 and 100, so all three receipts have something to give back on deletion.
    ASSERT_TRUE(Succeeded(caller.NewDocument(sale(1, 700))));
    ASSERT_TRUE(Succeeded(caller.DeletedDocument(sale(1, 700))));
    EXPECT_DOUBLE_EQ(pending(may02), 300);
    EXPECT_DOUBLE_EQ(pending(may10), 300);
    EXPECT_DOUBLE_EQ(pending(may20), 250);
    EXPECT_EQ(count("AgA1", "DocId = ? And DocNo = 1", {kSale}), 0);
}

// An opening balance is stored under document id -1, with an empty prefix and number 0, dated on
// the first day of the year. It is not set against the customer's open receipts, and the cash
// account gets no item.
TEST_F(BillAdjDialog, OpeningBalanceStaysWholeOnAccountAsOpbl) {
    core::ctx().dtYrStart = QDate(2024, 4, 1);
    ASSERT_TRUE(Succeeded(caller.OpeningBalance(customer, 450)));
    EXPECT_EQ(count("AgA2", "DocId = -1"), 0);
    EXPECT_DOUBLE_EQ(ownItemAmt(-1, "", 0).toDouble(), 450);
    EXPECT_EQ(scalar("Select DocDate from AgA1 where DocId = -1").toString(), "2024-04-01");
    EXPECT_EQ(scalar("Select ActEffect from AgA1 where DocId = -1").toString(), "1");
    ASSERT_TRUE(Succeeded(caller.OpeningBalance(1, 100)));  // the cash account
    EXPECT_EQ(count("AgA1", "ActId = 1"), 0);

    whenShown([](FrmBilAdjDoc& d) {
        EXPECT_EQ(column(d, 3).first(), "OPBL");
        EXPECT_EQ(column(d, 2).first(), "");
        d.reject();
    });
    // A receipt has the opposite effect to a sale, so both effect fields are turned round; the
    // dialog then lists the opening balance as a bill to settle.
    BillAdjDocument receipt = sale(5, 100);
    receipt.VXDocId = kReceipt;
    receipt.SvActEff = "2";
    receipt.VXActEff = "1";
    ASSERT_TRUE(Succeeded(caller.NewDocument(receipt)));
}

// 450 takes 300 from the oldest bill and 150 from the next, leaving nothing on account. No
// responder is set and no box may appear.
TEST_F(BillAdjDialog, RecalculationAdjustsFromTheTopWithoutTheWindow) {
    BoxRecorder boxes;
    ASSERT_TRUE(Succeeded(caller.Recalculate(sale(1, 450))));
    EXPECT_EQ(adjustments().mid(1),
              QStringList({QString("%1:300.00").arg(may02), QString("%1:150.00").arg(may10)}));
    EXPECT_FALSE(ownItemAmt(kSale, "S", 1).isValid());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(BillAdjDialog, FailedSaveReportsUndoesItsRowsAndCloses) {
    // The trigger refuses new items only, so it is created after the fixture has added its own.
    // The sale must exceed 850 to trip it: 1000 leaves 150 that needs an item, while a fully
    // adjusted sale would insert none.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                   "Create trigger NoItems before insert on AgA1 begin "
                                   "select raise(abort, 'disk is full'); end")));
    const QStringList before = snapshot();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    whenShown([](FrmBilAdjDoc& d) { d.CmdSaveClose->click(); });
    // The call still reports success; the failed save is told to the user through the box alone.
    ASSERT_TRUE(Succeeded(caller.NewDocument(sale(1, 1000))));
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Saving bill wise) Not saving in bill wise"));
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        boxes.last().prompt, "The data refused a value that does not fit.", "disk is full"));
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_FALSE(FrmBilAdjDoc::IsLoaded());
    // Adjustments belonging to the same save must not survive when the item is refused.
    EXPECT_EQ(snapshot(), before);
}

TEST_F(BillAdjDialog, ItemSettledByAnotherCounterMeanwhileKeepsTheDialogOpen) {
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    whenShown([&](FrmBilAdjDoc& d) {
        // The pre-fill gave this bill 100 of the 400. Taking 250 of its open 300 while the dialog
        // is up leaves 50, so the save has to check against the data as it now stands, not the
        // figures in the grid.
        addAdj(may10, kSale, "S", 92, QDate(2024, 6, 1), customer, "1", 250);
        d.CmdSaveClose->click();
        EXPECT_EQ(boxes.last().prompt, "Amount is greater than Doc Amount.");
        EXPECT_TRUE(FrmBilAdjDoc::IsLoaded());
        // The grid moves to the refused bill, the second one.
        EXPECT_EQ(d.Fg->Row(), 2);
        d.reject();
    });
    ASSERT_TRUE(Succeeded(caller.NewDocument(sale(1, 400))));
    // The first bill's 300 was still valid, yet it is not saved either: the refusal holds for the
    // whole document.
    EXPECT_EQ(count("AgA2", "DocNo = 1"), 0);
}

TEST_F(BillAdjDialog, OtherStatusesOnlyKeepTheDocument) {
    const QStringList before = snapshot();
    FrmBilAdjDoc* d = FrmBilAdjDoc::Instance();
    EXPECT_TRUE(Succeeded(d->PopGrid(db::cnMst, sale(1, 100), "4")));
    EXPECT_EQ(d->lblTotal->text(), "0.00");
    EXPECT_EQ(d->Fg->Rows(), 2);
    EXPECT_EQ(snapshot(), before);
}

}  // namespace

namespace {

using namespace bill_wise_testing;
using account_masters::FrmBilAdjDoc;
using testing_support::BoxRecorder;

// A year database of an older structure, without the bill-wise items.
class OlderStructure : public BillWiseTest {
  protected:
    void TearDown() override {
        FrmBilAdjDoc::Unload();
        BillWiseTest::TearDown();
    }
};

// With the items table dropped, loading an edit and saving each end in a box asking for the
// update, with different wording. Loading still returns success.
TEST_F(OlderStructure, EditLoadAndSaveAskForTheDatabaseUpdate) {
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear, "Drop table AgA1")));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    FrmBilAdjDoc* d = FrmBilAdjDoc::Instance();
    ASSERT_TRUE(Succeeded(d->PopGrid(db::cnMst, sale(1, 100), "2")));
    EXPECT_EQ(boxes.last().prompt, "This is new release of software. You need to update databsae.");
    EXPECT_EQ(boxes.last().title, "Informative message");
    // Total and unadjusted amount are set by hand to agree, as for a document with nothing
    // adjusted, before the save is tried.
    d->lblTotal->setText("100.00");
    d->lblUnAdjust->setText("100.00");
    d->CmdSaveClose->click();
    EXPECT_EQ(boxes.last().prompt,
              "This is new release of software, please update database "
              "from menu 'Utilities\\Update database'");
    // Here the dialog stays open after the box, unlike a save that fails in the database.
    EXPECT_TRUE(FrmBilAdjDoc::IsLoaded());
}

}  // namespace

namespace {

// An adjusted amount typed or pasted is read whole or refused with the
// reader's box, the editor staying open on it and the row as it was.
TEST_F(BillAdjDialog, AnAdjustedAmountIsReadWholeOrRefused) {
    using testing_support::FigureText;
    std::vector<FigureText> texts = testing_support::RefusedFigureTexts();
    texts.push_back(testing_support::NegativeFigureText());
    // Read whole, then held to what the bill still owes.
    texts.push_back({"1,000", false, 0, "Adjusted amount can not be more than Doc Amount."});
    // Half a hundredth is accepted and rounded up to 0.01.
    texts.push_back({"0.005", true, 0.01, {}});
    whenShown([&](FrmBilAdjDoc& d) {
        for (const FigureText& t : texts)
            for (const bool pasted : {false, true}) {
                SCOPED_TRACE(QString("%1 %2").arg(t.text).arg(pasted).toStdString());
                // A fresh recorder for each pass, so the count of one box below covers this text
                // alone.
                BoxRecorder boxes;
                if (!t.taken) boxes.answer(platform::vbOK);
                if (pasted)
                    testing_support::PasteIntoCell(d.Fg, d.txtGrid, 3, 6, t.text);
                else
                    testing_support::TypeIntoCell(d.Fg, d.txtGrid, 3, 6, t.text);
                if (!t.taken) {
                    ASSERT_EQ(boxes.boxes().size(), 1);
                    EXPECT_EQ(boxes.last().prompt, t.box);
                    EXPECT_FALSE(d.txtGrid->isHidden());  // stays open
                    // Closing the editor drops the refused text, and the cell must still hold the
                    // pre-filled 250.00.
                    d.txtGrid->Close();
                    EXPECT_EQ(d.Fg->TextMatrix(3, 6), "250.00");
                    continue;
                }
                EXPECT_EQ(d.Fg->TextMatrix(3, 6), "0.01");
                // Puts the row back to 250, which the next refused text expects to find.
                testing_support::TypeIntoCell(d.Fg, d.txtGrid, 3, 6, "250");
            }
        d.reject();
    });
    // 1000 covers all 850 of the open bills, so row 3 starts at its full 250.
    ASSERT_TRUE(Succeeded(caller.NewDocument(sale(1, 1000))));
}

}  // namespace
