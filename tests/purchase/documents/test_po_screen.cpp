// The purchase order screen: a line put by code with its suggested
// quantity and last rate, typed figures, the checks of the save, the rows
// saved and shown again, "Generate P.O." from a supplier's sources, and the
// products handed in by ShowPrdQty.

#include <QCheckBox>
#include <QProgressBar>

#include "pur_screen_fixture.h"
#include "purchase/documents/FrmSalHstry.h"
#include "purchase/documents/frmPONew.h"
#include "purchase/documents/register_screens.h"
#include "support/bar_steps.h"

namespace pur_doc_testing {
namespace {

using namespace purchase::documents::po;

// show() is given the ownership of the screen through the unique_ptr; order is a plain pointer
// kept for reaching its controls and must not be deleted here.
class PoScreen : public PurScreenTest {
  protected:
    void SetUp() override {
        PurScreenTest::SetUp();
        order = new frmPONew;
        show(std::unique_ptr<PurDocScreen>(order));
    }
    // "Select From Source" ticked and the supplier chosen again by code, as
    // the staff do before "Generate P.O." is offered.
    void chooseSourceParty() {
        // Needs an order already started and a PrdSource row for the party, without which the
        // validation refuses it. The ASSERTs leave only this helper, not the test that calls it.
        order->chPrdSrc->click();
        order->TxtParty->setText(QStringLiteral("P%1").arg(party));
        ASSERT_TRUE(order->TxtParty_Validate());
        ASSERT_TRUE(order->cmdGenPO->isEnabled());
    }
    frmPONew* order = nullptr;
};

TEST_F(PoScreen, ALineByCodeBringsItsSuggestedQuantityAndNoRateWhenNeverBought) {
    ASSERT_TRUE(db::exec(
        db::cnMst, "Update PrdMst set PrdMinLevel = 10, PrdReOrd = 20 where PrdId = ?", {shirt}));
    startNew("PO");
    typeCell(1, cCode, "SH1");
    EXPECT_EQ(cell(1, cName), "SHIRT");
    // Minimum level plus re-order quantity, 10 + 20 = 30, as the test puts in no stock.
    EXPECT_EQ(cell(1, cQty), "30");
    // A product never bought gets a rate of 0.00, not a blank cell, so the amount is worked out as
    // 0.00 too.
    EXPECT_EQ(cell(1, cRate), "0.00");
    EXPECT_EQ(cell(1, cLineAmt), "0.00");
    EXPECT_EQ(cell(1, cRateType), "MU");
    // Filling a line numbers the next row, ready for another product.
    EXPECT_EQ(cell(2, cSr), "2");
    // 10 at 80 makes 800.00, and with no charge the net is the same. The total quantity reads "10"
    // while typing, but "10.00" once a saved order is shown.
    typeCell(1, cQty, "10");
    typeCell(1, cRate, "80");
    EXPECT_EQ(cell(1, cLineAmt), "800.00");
    EXPECT_EQ(order->LblNet->text(), "800.00");
    EXPECT_EQ(order->lblTotQty->text(), "10");
}

TEST_F(PoScreen, TheSaveRefusesWithoutAPartyOrALineThenWritesTheOrder) {
    startNew("PO");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // The grid has no product yet, so the save stops at its lines.
    order->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Please select at least one product.");
    typeCell(1, cCode, "SH1");
    typeCell(1, cQty, "10");
    typeCell(1, cRate, "80");
    // The party's name and code cleared: the save finds none.
    order->TxtParty->clear();
    order->CmbParty->setEditText(QString());
    boxes.answer(platform::vbOK);
    order->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Please select the party.");
    // Party codes here are "P" followed by the account id. Setting the text alone is not enough:
    // the validation has to run for the party to be taken.
    order->TxtParty->setText(QStringLiteral("P%1").arg(party));
    ASSERT_TRUE(order->TxtParty_Validate());
    order->CmdSave->click();
    EXPECT_EQ(yearCount("Select count(*) from SP where DocId = 143 and DocPref = 'PO' and "
                        "Act1Id = ? and Grp2Id = 6",
                        {party}),
              1);
    EXPECT_EQ(yearCount("Select count(*) from SPDet where Qty = 10 and Rate = 80 and "
                        "PrdExt5 = '1'"),
              1);
    // The save clears the form, so what DispDoc shows below has to come from the tables.
    EXPECT_EQ(order->PartyId(), 0);
    // Shown again: the total quantity with two decimals.
    const qint32 spId = yearValue("Select SPId from SP").toInt();
    ASSERT_TRUE(order->DispDoc(spId));
    EXPECT_EQ(order->lblTotQty->text(), "10.00");
    EXPECT_EQ(cell(1, cLineAmt), "800.00");
    EXPECT_EQ(order->CmbParty->currentText(), "RAM DAS");
}

// A rate typed into the line's cell and not yet taken by Enter when Save is
// pressed by its access key (the focus stays in the cell): the order saved
// has the rate the cell shows; a text the cell refuses stops the save.
TEST_F(PoScreen, ARateStillInItsCellIsTakenOrRefusedBySave) {
    startNew("PO");
    typeCell(1, cCode, "SH1");
    typeCell(1, cQty, "10");
    // This 80 is taken by Enter. It is the value the save would wrongly write if it passed over
    // the text still being typed.
    typeCell(1, cRate, "80");
    BoxRecorder boxes;
    at(1, cRate);
    order->Fg->setFocus();
    // The digit opens the editor over the cell; setText then replaces its content. click() on the
    // save button does not move the focus, so the editor is not closed by being left and the save
    // must deal with it.
    QTest::keyClick(order->Fg, Qt::Key_9);
    ASSERT_TRUE(order->txtGrid->isVisible());
    order->txtGrid->setText("9x");
    boxes.answer(platform::vbOK);
    order->CmdSave->click();
    // One box, the editor still open and no row written: the refused text stops the save before it
    // reaches the tables.
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(order->txtGrid->isVisible());
    EXPECT_EQ(yearCount("Select count(*) from SP"), 0);
    order->txtGrid->setText("90");
    order->CmdSave->click();
    // The rate is 90 and not the earlier 80: the save took the editor's text first.
    EXPECT_EQ(yearCount("Select count(*) from SPDet where Qty = 10 and Rate = 90"), 1);
}

TEST_F(PoScreen, GenerateFillsTheSuppliersShortProductsAndShowPrdQtyOnlyProducts) {
    // With level 5 and re-order 0 each generated line asks for 5. COMB has the level too but no
    // source row for this party, so the third row stays empty.
    ASSERT_TRUE(db::exec(db::cnMst, "Update PrdMst set PrdMinLevel = 5, PrdReOrd = 0"));
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into PrdSource (PrdSourceId, PrdId, ActId) values (1, ?, ?), "
                         "(2, ?, ?)",
                         {shirt, party, soap, party}));
    startNew("PO");
    chooseSourceParty();
    order->cmdGenPO->click();
    EXPECT_EQ(cell(1, cName), "SHIRT");
    EXPECT_EQ(cell(2, cName), "SOAP");
    EXPECT_EQ(cell(1, cQty), "5");
    EXPECT_EQ(cell(3, cPrdId), "");
    // ShowPrdQty replaces the lines and does not add to them: COMB lands on row 1. It leaves the
    // rate blank, which the save accepts and writes as 0.
    order->ShowPrdQty({{comb, 4}});
    EXPECT_EQ(cell(1, cName), "COMB");
    EXPECT_EQ(cell(1, cQty), "4");
    EXPECT_EQ(cell(1, cRate), "");
    order->CmdSave->click();
    EXPECT_EQ(yearCount("Select count(*) from SPDet where Rate = 0 and PrdExt5 = '2'"), 1);
}

}  // namespace
}  // namespace pur_doc_testing

namespace pur_doc_testing {
namespace {

TEST_F(PoScreen, SalesHistoryOpensOnTheMonthBeforeTheOrderForTheLinesProduct) {
    purchase::documents::RegisterScreens();
    QDate shown;
    QString product;
    // The form's values are copied while it is open. The responder refers to locals of this test,
    // so it is removed after the click.
    purchase::documents::FrmSalHstry::setResponder([&](purchase::documents::FrmSalHstry& h) {
        shown = h.DTPDate->date();
        product = h.lblPrdName->text();
    });
    startNew("PO");
    // One month before 31 March would be 31 February; the date falls back to that month's last
    // day, 28 February 2025.
    order->DTPDate->setDate(QDate(2025, 3, 31));
    typeCell(1, cCode, "SH1");
    at(1, cQty);
    order->CmdSalHistory->click();
    purchase::documents::FrmSalHstry::setResponder({});
    EXPECT_EQ(shown, QDate(2025, 2, 28));
    EXPECT_EQ(product, "SHIRT");
}

}  // namespace
}  // namespace pur_doc_testing

namespace pur_doc_testing {
namespace {

TEST_F(PoScreen, KeysGuardTheRowAndEnterSkipsTheHiddenAmountAndWrapsFromTheRemark) {
    startNew("PO");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    at(1, cQty);
    // A digit typed on a row without a product is refused before any quantity is taken.
    QTest::keyClick(order->Fg, Qt::Key_5);
    EXPECT_EQ(boxes.last().prompt, "Please select the product first.");
    typeCell(1, cCode, "SH1");
    order->txtGrid->Close();
    typeCell(1, cRate, "50");
    EXPECT_EQ(order->Fg->Col(), cMRP);
    typeCell(1, cRemark, "urgent");
    // Enter on the remark returns to the code of the same row, not to the next row. The check
    // after it does the same from the grid with no editor open.
    EXPECT_EQ(order->Fg->Col(), cCode);
    EXPECT_EQ(order->Fg->Row(), 1);
    at(1, cRemark);
    QTest::keyClick(order->Fg, Qt::Key_Return);
    EXPECT_EQ(order->Fg->Col(), cCode);
    // Three lines; the middle one's code emptied removes it.
    typeCell(2, cCode, "SO1");
    typeCell(3, cCode, "CO1");
    // COMB moves up from row 3 to row 2 and the numbers close up; row 3 is then the blank row,
    // numbered but without a product.
    typeCell(2, cCode, "");
    EXPECT_EQ(cell(2, cName), "COMB");
    EXPECT_EQ(cell(2, cSr), "2");
    EXPECT_EQ(cell(3, cSr), "3");
    EXPECT_EQ(cell(3, cPrdId), "");
    // A line of quantity 0 (handed in so) takes nothing beyond its quantity.
    order->ShowPrdQty({{shirt, 0}});
    at(1, cRate);
    QTest::keyClick(order->Fg, Qt::Key_5);
    EXPECT_EQ(boxes.last().prompt, "Quantity can not be zero.");
}

TEST_F(PoScreen, TheTaxTypeRecordsItsIdOnlyAndTheChargeRateFollowsTheGross) {
    startNew("PO");
    typeCell(1, cCode, "SH1");
    typeCell(1, cQty, "10");
    typeCell(1, cRate, "100");
    at(1, cTaxType);
    QTest::keyClick(order->Fg, Qt::Key_Space);
    ASSERT_TRUE(order->CboTaxType->isVisible());
    order->CboTaxType->setCurrentIndex(1);
    QTest::keyClick(order->CboTaxType, Qt::Key_Return);
    EXPECT_EQ(cell(1, cTaxType), "CST");
    // The cell shows the name while the id is kept beside it; the save writes that id, '2', to
    // TaxType, and the blank rate as 0.
    EXPECT_EQ(cell(1, cTaxTypeId), "2");
    EXPECT_EQ(cell(1, cTaxRate), "");  // no rate is set
    order->TxtAORate->setFocus();
    // 10 percent of the gross 10 x 100 = 1000 is 100.00, so the net is 1100.00. The value appears
    // while typing, before the box is left.
    QTest::keyClicks(order->TxtAORate, "10");
    EXPECT_EQ(order->TxtAOVal->text(), "100.00");
    EXPECT_EQ(order->LblNet->text(), "1100.00");
    // The rate is what is held fixed: the gross becomes 2000, the charge 200.00 and the net
    // 2200.00.
    typeCell(1, cQty, "20");
    EXPECT_EQ(order->TxtAORate->text(), "10.00");  // rewritten when left
    EXPECT_EQ(order->TxtAOVal->text(), "200.00");
    EXPECT_EQ(order->LblNet->text(), "2200.00");
    order->CmdSave->click();
    EXPECT_EQ(yearCount("Select count(*) from SP where AddOthRate = 10 and AddOthVal = 200"), 1);
    EXPECT_EQ(yearCount("Select count(*) from SPDet where TaxType = '2' and STRate = 0"), 1);
}

TEST_F(PoScreen, GenerateStepsItsBarThroughTheSuppliersProducts) {
    // The numbers are padded to two digits, ITEM 01 to ITEM 12, so that order by name and order by
    // number agree.
    for (int i = 1; i <= 12; ++i) {
        const qint32 item =
            companies.addProduct(newId, QStringLiteral("ITEM %1").arg(i, 2, 10, QLatin1Char('0')),
                                 QStringLiteral("IT%1").arg(i));
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrdSource (PrdSourceId, PrdId, ActId) values (?, ?, ?)",
                             {i, item, party}));
    }
    ASSERT_TRUE(db::exec(db::cnMst, "Update PrdMst set PrdMinLevel = 5, PrdReOrd = 0"));
    startNew("PO");
    chooseSourceParty();
    // Must watch the bar before the click, since the steps happen during it. Twelve products need
    // at least twelve different values, and the bar is hidden again at the end.
    testing_support::BarSteps steps(order->PrgBar);
    order->cmdGenPO->click();
    EXPECT_GE(steps.distinct(), 12u);
    EXPECT_EQ(order->PrgBar->maximum(), 12);
    EXPECT_TRUE(order->PrgBar->isHidden());
    EXPECT_EQ(cell(12, cName), "ITEM 12");
}

TEST_F(PoScreen, APartyOutsideTheAccountsOrWithoutSourcesIsRefused) {
    startNew("PO");
    BoxRecorder boxes;
    // Three answers for three refusals; the count of boxes below confirms each refusal raised
    // exactly one.
    boxes.answer(platform::vbOK).answer(platform::vbOK).answer(platform::vbOK);
    order->CmbParty->setEditText("NOBODY");
    EXPECT_FALSE(order->CmbParty_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no account with this name!");
    EXPECT_EQ(boxes.last().title, "Search message");
    order->chPrdSrc->click();
    EXPECT_TRUE(order->chPrdSrc->isChecked());
    EXPECT_EQ(order->CmbParty->count(), 0);  // no supplier has sources yet
    // RAM DAS is an account, but with the box ticked a party without sources is refused, by name
    // here and by code next.
    order->CmbParty->setEditText("RAM DAS");
    EXPECT_FALSE(order->CmbParty_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no party with this code.");
    order->TxtParty->setText(QStringLiteral("P%1").arg(party));
    EXPECT_FALSE(order->TxtParty_Validate());
    EXPECT_EQ(boxes.boxes().size(), 3);
    EXPECT_FALSE(order->cmdGenPO->isEnabled());
    // The code is not typed again: the same text passes once the row exists, so the validation
    // reads the sources afresh each time.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into PrdSource (PrdSourceId, PrdId, ActId) values (1, ?, ?)",
                         {shirt, party}));
    EXPECT_TRUE(order->TxtParty_Validate());
    EXPECT_TRUE(order->cmdGenPO->isEnabled());
}

}  // namespace
}  // namespace pur_doc_testing

namespace pur_doc_testing {
namespace {

TEST_F(PoScreen, AGeneratedQuantityOfZeroIsRefusedOnItsLineAndTheSeriesSaysPo) {
    // SHIRT still comes on row 1 although its source row is the second: the lines do not follow
    // PrdSourceId.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into PrdSource (PrdSourceId, PrdId, ActId) values (1, ?, ?), "
                         "(2, ?, ?)",
                         {soap, party, shirt, party}));
    ASSERT_TRUE(db::exec(
        db::cnMst, "Update PrdMst set PrdMinLevel = 0, PrdReOrd = 3 where PrdId = ?", {soap}));
    startNew("PO");
    chooseSourceParty();
    order->cmdGenPO->click();
    EXPECT_EQ(cell(1, cQty), "0");  // SHIRT: at its level, re-order 0
    EXPECT_EQ(cell(2, cQty), "3");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    // The cursor is put on the good line, so finding it on row 1 afterwards shows that the save
    // moved it to the line of quantity 0.
    at(2, cQty);
    order->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Quantity can not be zero.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(order->Fg->Row(), 1);
    EXPECT_EQ(yearCount("Select count(*) from SP"), 0);
    // The unsaved order is given up first; with no order stored, moving through the series then
    // finds nothing.
    order->CmdCancel->click();
    order->cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "No records");
    EXPECT_EQ(boxes.last().title, "Search DC");
}

}  // namespace
}  // namespace pur_doc_testing

namespace pur_doc_testing {
namespace {

TEST_F(PoScreen, AnEditedOrderRewritesItsLinesAndADeletedOneGoesWithThem) {
    startNew("PO");
    typeCell(1, cCode, "SH1");
    typeCell(2, cCode, "SO1");
    order->CmdSave->click();
    const qint32 spId = yearValue("Select SPId from SP").toInt();
    // Stops here if the save was refused, since the steps after it need a stored order.
    ASSERT_GT(spId, 0);
    showSaved(spId);
    order->CmdEdit->click();
    ASSERT_EQ(order->state(), State::Edit);
    EXPECT_FALSE(order->cmdGenPO->isEnabled());
    typeCell(2, cCode, "");
    order->CmdSave->click();
    // The stored lines are replaced: one remains of two. Adding the edited line to the old ones
    // would give three.
    EXPECT_EQ(yearCount("Select count(*) from SPDet where SPId = ?", {spId}), 1);
    showSaved(spId);
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    order->CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete this DC?");
    EXPECT_EQ(yearCount("Select count(*) from SP"), 0);
    // The lines go with their order, leaving none behind without a header.
    EXPECT_EQ(yearCount("Select count(*) from SPDet"), 0);
    EXPECT_EQ(order->PartyId(), 0);
}

}  // namespace
}  // namespace pur_doc_testing
