// Saved documents of the second purchase screen: shown (the code column by
// code style), browsed through their series, changed and saved again,
// guarded against goods sold at a counter, deleted by mode, and a purchase
// filled from an order.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "login/edit_delete_password.h"
#include "login/frmEdtDelPass.h"
#include "pelor_fixture.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "purchase/saved_purchase_fixture.h"
#include "support/box_recorder.h"

namespace {

using namespace purchase;
using namespace purchase::pelor;
using namespace purchase_testing;
using testing_support::BoxRecorder;
namespace db = platform::db;

// Works the screen on documents already in the year database: shows, browses, edits, deletes and
// prints them, and links purchases to orders. A document is put in the tables and its number typed
// or browsed to, and lngTrnId then tells which one the screen holds. Answers to message boxes are
// queued before the click that shows them, while the edit/delete password is answered by a
// responder set in SetUp and cleared in TearDown. Results are read back from the boxes, the grid
// and the tables.
class PelorSaved : public pelor_testing::PelorTest {
  protected:
    void SetUp() override { answerPassword("right"); }
    // The responder is not part of the fixture but holds its address, so it is cleared before the
    // fixture goes.
    void TearDown() override {
        login::frmEdtDelPass::setResponder({});
        PelorTest::TearDown();
    }
    // Replaces the responder in force. Every prompt answered adds one to passwordAsked, which lets
    // a test tell whether a refusal came before the password or after it.
    void answerPassword(const QString& typed) {
        login::frmEdtDelPass::setResponder([this, typed](login::frmEdtDelPass& prompt) {
            ++passwordAsked;
            prompt.txtPassword->setText(typed);
            prompt.cmdOK->click();
        });
    }
    // The company with its password "right" and the screen of the mode.
    FrmPurRetlPelor& openWithPassword(int mode = 1, QChar style = u'3') {
        openStyled(style);
        bool found = false;
        EXPECT_TRUE(login::SetEditDeletePassword(newId, "right", &found));
        return openScreen(mode);
    }
    // Validating the number is what brings the saved document onto the screen. Setting the two
    // texts alone does not, and the browsing tests rely on that.
    void typeNumber(const QString& prefix, const QString& number) {
        screen->TxtDocPrefix->setText(prefix);
        screen->TxtDocNo->setText(number);
        screen->TxtDocNo_Validate();
    }
    // A saved purchase of the supplier with one shirt line under the code.
    qint32 savedPurchase(const QString& prefix, int number, const QString& code = "RC1") {
        const qint32 spId = addDocument(134, prefix, number, supplier);
        addLine(spId, shirt, 80, 120, code);
        return spId;
    }
    qint64 rows(const QString& table, const QString& where, const QVariantList& values) {
        return CountRows(db::cnYear, "Select count(*) from " + table + " where " + where, values);
    }

    BoxRecorder boxes;
    int passwordAsked = 0;
};

// ---- Showing -----------------------------------------------------------------

// Retail codes show in the code column under styles 5 and 6 only; every other
// style, 7 too, shows the product code. A stored pack date of 1 January 1901
// shows as its month.
TEST_F(PelorSaved, TheCodeColumnShowsRetailCodesUnderStylesFiveAndSixOnly) {
    const struct {
        QChar style;
        const char* code;
    } cases[] = {{u'3', "SH1"}, {u'5', "RC1"}, {u'6', "RC1"}, {u'7', "SH1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString(c.style).toStdString());
        openStyled(c.style);
        savedPurchase("P", 1);
        db::exec(db::cnYear, "Update SPDet set PackDate = '1901-01-01 00:00:00'");
        FrmPurRetlPelor& w = openScreen();
        typeNumber("P", "1");
        ASSERT_GT(w.lngTrnId, 0);
        EXPECT_EQ(w.Fg->TextMatrix(1, pcCode), c.code);
        EXPECT_EQ(w.Fg->TextMatrix(1, pcName), "SHIRT");
        EXPECT_EQ(w.Fg->TextMatrix(1, pcPackDate), "Jan-1901");
    }
}

// ---- Browsing ----------------------------------------------------------------

TEST_F(PelorSaved, BrowsingStartsAtTheSeriesFirstAndStopsAtItsLast) {
    openStyled();
    const qint32 p1 = savedPurchase("P", 1), p2 = savedPurchase("P", 2);
    const qint32 q1 = savedPurchase("Q", 1);
    FrmPurRetlPelor& w = openScreen();
    // The number is typed but not validated, so no document is shown and Up starts from the typed
    // 2, which has nothing after it in series P.
    w.TxtDocPrefix->setText("P");
    w.TxtDocNo->setText("2");
    w.cmdUp->click();
    EXPECT_EQ(w.lngTrnId, p1) << "past the last number comes the first, without a box";
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // From the first to the second; the next click finds no third, and its box leaves the second
    // on the screen.
    w.cmdUp->click();
    boxes.answer(platform::vbOK);
    w.cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "Last Bill of the series");
    EXPECT_EQ(w.lngTrnId, p2);
    EXPECT_TRUE(w.CmdEdit->isEnabled());
    EXPECT_TRUE(w.CmdPrintLbl->isEnabled());

    // Down from an empty or unknown number starts at the first too.
    for (const char* number : {"", "9"}) {
        // Cancel takes the shown document off, so each pass starts from the typed text alone.
        w.CmdCancel->click();
        w.TxtDocPrefix->setText("P");
        w.TxtDocNo->setText(number);
        w.cmdDown->click();
        EXPECT_EQ(w.lngTrnId, p1) << number;
    }

    // An empty prefix walks every document of the type.
    w.CmdCancel->click();
    w.TxtDocPrefix->clear();
    QList<qint32> walked;
    // The comma runs the click first and then gives the id it led to. With no prefix the walk
    // passes from the last P to the first Q.
    for (int i = 0; i < 3; ++i) walked << (w.cmdUp->click(), w.lngTrnId);
    EXPECT_EQ(walked, (QList<qint32>{p1, p2, q1}));
}

TEST_F(PelorSaved, AnEmptySeriesSaysNoRecordsAndDownPutsTheDefaultPrefixBack) {
    openStyled();
    // A purchase exists, though not under Z, so "No records" speaks of the series and not of the
    // document type.
    savedPurchase("P", 1);
    FrmPurRetlPelor& w = openScreen();
    ASSERT_EQ(w.TxtDocPrefix->text(), "P");
    for (QPushButton* button : {w.cmdUp, w.cmdDown}) {
        // Z is typed anew for each button, so the P found after the loop was put back by Down, the
        // second of the two.
        w.TxtDocPrefix->setText("Z");
        boxes.answer(platform::vbOK);
        button->click();
        EXPECT_EQ(boxes.last().prompt, "No records");
        EXPECT_EQ(boxes.last().title, "Search Bill");
        EXPECT_EQ(w.lngTrnId, 0);
    }
    EXPECT_EQ(w.TxtDocPrefix->text(), "P");
}

// ---- Changing ----------------------------------------------------------------

// A saved purchase is changed under its own ids; one deleted meanwhile is
// not written again.
TEST_F(PelorSaved, AnEditSavesUnderTheSameIdsAndADeletedOneIsRefused) {
    FrmPurRetlPelor& w = typeNewPurchase();
    w.CmdsavePrint->click();
    ASSERT_TRUE(w.blnSaved);
    const qint32 spId = yearValue("Select SPId from SP").toInt();
    const QString detIds = savedLines("SPDetId");
    typeNumber("P", "1");
    w.CmdEdit->click();
    ASSERT_TRUE(w.EditDoc());
    // The line is changed in the document itself and not through the grid, so amount, net and
    // totals are brought in step with the new quantity here.
    w.document().line(2).setAmt(kQty, 12);
    w.document().line(2).setAmt(kAmount, 240);
    w.document().line(2).setAmt(kNet, 240);
    total(w.document());
    w.CmdsavePrint->click();
    ASSERT_TRUE(w.blnSaved);
    // With a second SP row the joined ids would hold a comma and toInt would give 0, so this also
    // shows that the edit added no purchase.
    EXPECT_EQ(yearValue("Select group_concat(SPId) from SP").toInt(), spId);
    EXPECT_EQ(savedLines("SPDetId"), detIds);
    EXPECT_EQ(savedLines("cast(Qty as integer)"), "3 12");
    // One stock row and one posting, as for a single purchase: the edit must not leave a second
    // set.
    EXPECT_EQ(yearCount("Select count(*) from SF1"), 1);
    EXPECT_EQ(yearCount("Select count(*) from File1"), 1);

    typeNumber("P", "1");
    w.CmdEdit->click();
    // The purchase goes while the screen has it open for editing, as when another user deletes it.
    db::exec(db::cnYear, "Delete from SP");
    boxes.answer(platform::vbOK);
    w.CmdsavePrint->click();
    EXPECT_FALSE(w.blnSaved);
    EXPECT_EQ(boxes.last().prompt, "Can't save. Somebody else has deleted this record.");
    // The count covers the whole test, so the first save and the edit showed no box either.
    EXPECT_EQ(boxes.boxes().size(), 1) << "no second box after it";
    EXPECT_EQ(yearCount("Select count(*) from SP"), 0);
}

// ---- Guards ------------------------------------------------------------------

TEST_F(PelorSaved, EntriesMovedAtACounterRefuseEditAndDeleteBeforeThePassword) {
    FrmPurRetlPelor& w = openWithPassword();
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 1, supplier, {"C1"});
    SellBatchOf(p.spId, 141);
    typeNumber("A", "1");
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    w.CmdEdit->click();
    w.CmdDelete->click();
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes()[0].prompt, "Edit is not allowd. Transactions found using this entry.");
    EXPECT_EQ(boxes.boxes()[1].prompt,
              "Delete is not allowd. Transactions found using this entry.");
    EXPECT_EQ(boxes.boxes()[1].title, "Message");
    // The password would have been right; both refusals came from the check for moved goods,
    // before the prompt was reached.
    EXPECT_EQ(passwordAsked, 0);
    EXPECT_FALSE(w.EditDoc());
    EXPECT_EQ(rows("SP", "SPId = ?", {p.spId}), 1);
}

// A code of the purchase on a counter line refuses the delete after the
// password, without a question; an empty code matches nothing.
TEST_F(PelorSaved, ACodeSoldAtACounterRefusesTheDeleteAfterThePassword) {
    FrmPurRetlPelor& w = openWithPassword();
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 1, supplier, {"R1", ""});
    // A counter line without a code, beside the purchase's own empty code: if empty matched empty,
    // the delete would be refused here.
    AddSavedPurchase(newId, oldId, "", 1, 1, {""}, 135);
    typeNumber("A", "1");
    // No leaves the purchase in place for the second try. Reaching the question at all shows that
    // the password and the code check were passed.
    boxes.answer(platform::vbNo);
    w.CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the bill?")
        << "a counter line without a code blocks nothing";
    AddSavedPurchase(newId, oldId, "", 2, 1, {"R1"}, 142);
    typeNumber("A", "1");
    boxes.answer(platform::vbOK);
    w.CmdDelete->click();
    // One prompt for each Delete click, so the refusal for R1 also came after the password.
    EXPECT_EQ(passwordAsked, 2);
    EXPECT_EQ(boxes.last().prompt, "Can't Delete. Some Transactions are using this entry.");
    EXPECT_EQ(boxes.last().title, "Message");
    // The style can carry other bits too, such as the buttons, so just the icon bit is compared.
    EXPECT_EQ(boxes.last().style & platform::vbCritical, platform::vbCritical);
    EXPECT_EQ(rows("SP", "SPId = ?", {p.spId}), 1);
    EXPECT_EQ(w.lngTrnId, p.spId);
}

TEST_F(PelorSaved, AWrongPasswordStopsWithItsOwnBox) {
    FrmPurRetlPelor& w = openWithPassword();
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 1, supplier, {"C1"});
    answerPassword("wrong");
    typeNumber("A", "1");
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    w.CmdEdit->click();
    w.CmdDelete->click();
    // One box per click: the wrong password ends each action, with no delete question after it.
    ASSERT_EQ(boxes.boxes().size(), 2);
    for (const auto& box : boxes.boxes())
        EXPECT_EQ(box.prompt, "Sorry your passward for Edit / Delete is not correct!");
    EXPECT_FALSE(w.EditDoc());
    EXPECT_EQ(rows("SP", "SPId = ?", {p.spId}), 1);
}

// ---- Deleting ----------------------------------------------------------------

// A purchase goes with its stock, posting, entries and links; its codes stay
// in the code database.
TEST_F(PelorSaved, ADeletedPurchaseGoesWithItsRowsAndLeavesItsCodes) {
    FrmPurRetlPelor& w = openWithPassword();
    const SavedPurchase p = AddSavedPurchase(newId, oldId, "A", 1, supplier, {"C1", "C2"});
    typeNumber("A", "1");
    // This answers the delete question; the password comes from the responder, not from this
    // queue.
    boxes.answer(platform::vbYes);
    w.CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the bill?");
    // Each entry is a table, its key column and the id to look for; std::tuple on the first entry
    // fixes the type for the rest. Stock and posting rows are reached by the ids kept in links,
    // the other tables by the purchase's own id.
    for (const auto& [table, key, id] : {std::tuple{"SP", "SPId", p.spId},
                                         {"SPDet", "SPId", p.spId},
                                         {"SF1", "SF1Id", p.links.sf1Id},
                                         {"SF2", "SF1Id", p.links.sf1Id},
                                         {"File1", "File1Id", p.links.file1Id},
                                         {"File2", "File1Id", p.links.file1Id},
                                         {"PrdEntDet", "SPId", p.spId},
                                         {"MdlsDefM", "MdlFrTrnId", p.spId}})
        EXPECT_EQ(rows(table, QString(key) + " = ?", {id}), 0) << table;
    EXPECT_EQ(CountRows(db::cnCD, "Select count(*) from CDMst"), 2);
    EXPECT_EQ(w.lngTrnId, 0);
    EXPECT_FALSE(w.CmdEdit->isEnabled());
}

// A conversion goes with its consumed-input document, found by its prefix
// trimmed and in capitals; a bar-code printing document with its header,
// lines and entries only.
TEST_F(PelorSaved, AConversionGoesWithItsInputAndABarCodeDocumentAlone) {
    FrmPurRetlPelor& conv = openWithPassword(2);
    const SavedPurchase out = AddSavedPurchase(newId, oldId, "C", 1, 0, {"O1", "O2"}, 200);
    // The input has the same number and, once trimmed and in capitals, the same prefix; type 201
    // sets it apart from the output's 200.
    const SavedPurchase in = AddSavedPurchase(newId, oldId, " c ", 1, 0, {""}, 201);
    typeNumber("C", "1");
    ASSERT_EQ(conv.lngTrnId, out.spId);
    boxes.answer(platform::vbYes);
    conv.CmdDelete->click();
    for (const SavedPurchase& doc : {out, in}) {
        EXPECT_EQ(rows("SP", "SPId = ?", {doc.spId}), 0);
        EXPECT_EQ(rows("SPDet", "SPId = ?", {doc.spId}), 0);
        EXPECT_EQ(rows("SF1", "SF1Id = ?", {doc.links.sf1Id}), 0);
        EXPECT_EQ(rows("SF2", "SF1Id = ?", {doc.links.sf1Id}), 0);
        EXPECT_EQ(rows("PrdEntDet", "SPId = ?", {doc.spId}), 0);
        EXPECT_EQ(rows("MdlsDefM", "MdlDefMId = ?", {doc.links.linkStkId}), 0);
    }

    FrmPurRetlPelor& barPrn = openScreen(3);
    const SavedPurchase prn = AddSavedPurchase(newId, oldId, "B", 1, 0, {"B1"}, 203);
    typeNumber("B", "1");
    ASSERT_EQ(barPrn.lngTrnId, prn.spId);
    boxes.answer(platform::vbYes);
    barPrn.CmdDelete->click();
    EXPECT_EQ(rows("SP", "SPId = ?", {prn.spId}), 0);
    EXPECT_EQ(rows("SPDet", "SPId = ?", {prn.spId}), 0);
    EXPECT_EQ(rows("PrdEntDet", "SPId = ?", {prn.spId}), 0);
    // AddSavedPurchase gave the document a stock row, which the delete in this mode leaves alone.
    EXPECT_EQ(rows("SF1", "SF1Id = ?", {prn.links.sf1Id}), 1) << "no stock of its own to remove";
}

TEST_F(PelorSaved, AConversionWithoutItsInputSaysSoAndShowsTheRest) {
    openStyled();
    const SavedPurchase out = AddSavedPurchase(newId, oldId, "C", 1, 0, {"O1"}, 200);
    FrmPurRetlPelor& w = openScreen(2);
    boxes.answer(platform::vbOK);
    typeNumber("C", "1");
    EXPECT_EQ(boxes.last().prompt, "Input product information not found!");
    EXPECT_EQ(boxes.last().title, "Informative message");
    // The message does not stop the display: the output stays current and its first line is in the
    // grid.
    EXPECT_EQ(w.lngTrnId, out.spId);
    EXPECT_EQ(w.Fg->TextMatrix(1, pcSr), "1");
}

// ---- Printing ----------------------------------------------------------------

// Print and labels hand over the document browsed to, of the mode's type.
TEST_F(PelorSaved, PrintAndLabelsRightAfterBrowsingTakeTheDocumentBrowsedTo) {
    openStyled();
    AddSavedPurchase(newId, oldId, "C", 1, 0, {"O1"}, 200);
    const SavedPurchase second = AddSavedPurchase(newId, oldId, "C", 2, 0, {"O2"}, 200);
    FrmPurRetlPelor& w = openScreen(2);
    // Number 1 is typed but not validated, so Up goes straight to 2 and one box is enough, for the
    // missing input of that document.
    w.TxtDocPrefix->setText("C");
    w.TxtDocNo->setText("1");
    boxes.answer(platform::vbOK);  // its input is missing
    w.cmdUp->click();
    ASSERT_EQ(w.lngTrnId, second.spId);
    QStringList opened;
    // The checks run inside the opener because the type and id in the context have to be right at
    // the moment a screen is opened. No real screen is given back.
    core::SetScreenOpener({[&](const QString& name, const core::ScreenRequest&, bool) {
                               opened << name;
                               EXPECT_EQ(core::ctx().intDocId, 200) << name.toStdString();
                               EXPECT_EQ(core::ctx().lngCurTrnId, second.spId)
                                   << name.toStdString();
                               return nullptr;
                           },
                           {}});
    w.CmdPrint->click();
    // The opener refers to locals of this test, so it is taken off once Print has been checked.
    core::SetScreenOpener({});
    EXPECT_EQ(opened, QStringList{"RptBill"});
    core::RegisterScreen(
        "frmLabel", [](const core::ScreenRequest&) { return new pelor_testing::LabelStandIn; });
    // The id is static and may hold a value from an earlier test; zero makes sure that this click
    // sets it.
    pelor_testing::LabelStandIn::spId = 0;
    w.CmdPrintLbl->click();
    EXPECT_EQ(pelor_testing::LabelStandIn::spId, second.spId);
    EXPECT_EQ(core::ctx().intDocId, 200);
}

// ---- Order link --------------------------------------------------------------

// "po15" finds order PO 15 whatever its case, "PO 15" nothing; a line
// without a rate, bought nowhere before, takes 1.00.
TEST_F(PelorSaved, AnOrderIsFoundByItsCapitalPrefixAndNumberAndFillsTheGrid) {
    openStyled();
    const qint32 order = addDocument(143, "PO", 15, supplier, "2024-05-20");
    insert("cnYear", "SPDet", "SPDetId",
           {{"SPId", order},
            {"SrNo", 1},
            {"PrdId", soap},
            {"Qty", 2},
            {"UnitId", 1},
            {"Rate", 0},
            {"MRPRate", 25}});
    FrmPurRetlPelor& w = openScreen();
    w.CmdNew->click();
    // The blank keeps the text from matching the order, yet the field may be left: the result is
    // true, the tag reads 0 and no line is filled.
    w.TxtOrderNo->setText("PO 15");
    EXPECT_TRUE(w.TxtOrderNo_Validate());
    EXPECT_EQ(w.TxtOrderNo->property("tag").toString().toInt(), 0);
    EXPECT_EQ(w.document().FilledRows(), 0);
    w.TxtOrderNo->setText("po15");
    EXPECT_TRUE(w.TxtOrderNo_Validate());
    EXPECT_EQ(w.TxtOrderNo->property("tag").toString().toInt(), order);
    EXPECT_EQ(w.TxtOrderNo->text(), "PO15");
    EXPECT_EQ(w.PartyId(), supplier) << "a purchase without a party takes the order's";
    EXPECT_EQ(w.Fg->TextMatrix(1, pcName), "SOAP");
    EXPECT_EQ(w.Fg->TextMatrix(1, pcQty), "2.00");
    // The order line has rate 0 and there is no earlier purchase of soap to take one from, so 1.00
    // is put in; the MRP comes over unchanged.
    EXPECT_EQ(w.Fg->TextMatrix(1, pcRate), "1.00");
    EXPECT_EQ(w.Fg->TextMatrix(1, pcMRP), "25.00");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// An order a purchase was made from is refused for another one, typed or
// picked; typed again on that purchase it is taken.
TEST_F(PelorSaved, AnOrderAPurchaseWasMadeFromIsRefusedForAnother) {
    openStyled();
    const qint32 order = addDocument(143, "PO", 15, supplier, "2024-05-20");
    const qint32 bought = addDocument(134, "P", 7, supplier);
    // DCGRN ties the purchase to its order, which is what makes the order count as used below.
    db::exec(db::cnYear, "Update SP set DCGRN = ? where SPId = ?", {order, bought});
    // The order search, registered before the screen opens as the program
    // does: it picks the order.
    struct OrderSearchStandIn : QDialog {
        // Plays the user's pick: the id goes into lngSrchDocId and the dialog is accepted at once,
        // with no window. The id arrives through a property because a local class cannot use the
        // test's own local variables.
        int exec() override {
            core::ctx().lngSrchDocId = property("order").toInt();
            return Accepted;
        }
    };
    core::RegisterScreen("FrmSrchOrd", [order](const core::ScreenRequest&) {
        auto* search = new OrderSearchStandIn;
        search->setProperty("order", order);
        return search;
    });
    FrmPurRetlPelor& w = openScreen();
    w.CmdNew->click();
    boxes.answer(platform::vbOK);
    w.TxtOrderNo->setText("PO15");
    EXPECT_FALSE(w.TxtOrderNo_Validate());
    EXPECT_EQ(boxes.last().prompt, "Purchase Voucher of selected order already made.");
    EXPECT_EQ(boxes.last().title, "Message");
    // Makes the purchase already tied to the order the one being changed, so the same text is now
    // accepted.
    w.lngTrnId = bought;
    EXPECT_TRUE(w.TxtOrderNo_Validate());

    boxes.answer(platform::vbOK);
    // The search picks the same order while that purchase is being changed, and it is refused all
    // the same, unlike the typed number.
    w.CmdOrd->click();
    EXPECT_EQ(boxes.boxes().size(), 2) << "the button does not pass over the purchase changed";
    EXPECT_EQ(boxes.last().prompt, "Purchase Voucher of selected order already made.");
}

}  // namespace
