// Documents in transit: their list, the choice that opens a purchase window
// on one, the other location's products and units mapped onto this
// location's masters, and the save that receives it.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "login/transit_watch.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/entry/register_screens.h"
#include "purchase/save/purchase_save.h"
#include "purchase/transfer/frmDocTransit.h"
#include "purchase/transfer/register_screens.h"
#include "purchase/transfer/show_transit.h"
#include "purchase/transfer/transfer_file_dialog.h"
#include "purchase/transfer/transit_choice.h"
#include "purchase/transfer/world_mapping.h"
#include "support/box_recorder.h"
#include "transfer_fixture.h"

namespace {

using namespace purchase;
using namespace transfer_testing;
using testing_support::BoxRecorder;
using testing_support::Succeeded;

// These tests follow a transit document from row to received purchase. A row of DocId 230 is
// listed by frmDocTransit, and the row picked there is put in transitChoice(), which the purchase
// window reads while it is being opened and which is zero again afterwards. The window's lines get
// this location's ids through MapWorldLine, and saving turns the same SP row into a document of
// kind 197. The choice, the dialog's responder and the screen opener outlive a test, so TearDown
// resets them.
class Transit : public TransferTest {
  protected:
    void SetUp() override {
        TransferTest::SetUp();
        // Location 1 is the receiving side: masters copied by the mapping carry LocId 1. Location
        // 2, added below, is the LocIdS that addTransit writes, so its name is the one the list
        // shows, while the copied masters are stored under location 7.
        core::ctx().intLocId = 1;
        companies.addLocation(newId, 1);
        insert("cnMst", "LocMst", "LocPk",
               {{"LocId", 2}, {"NewId", newId}, {"LocName", "Main Shop"}});
        // The other location's masters: rice is known here as "Rice 1kg",
        // dal is not; unit 3 is "kg" here as "KG", unit 4 unknown here.
        rice = addProduct("Rice 1kg", "R1");
        addWorldProduct(11, "RICE 1KG");
        addWorldProduct(12, "Toor Dal", "Pulses", "Grains");
        addWorldUnit(3, "kg");
        addWorldUnit(4, "Box");
        kg = insert("cnMst", "UnitMst", "UnitId", {{"UnitName", "KG"}, {"UnitSName", "KG"}});
    }
    void TearDown() override {
        // The callbacks go first because tests install lambdas that capture their own locals by
        // reference. Left in place, they would be called in a later test after those locals are
        // gone.
        frmDocTransit::setResponder({});
        core::SetScreenOpener({});
        SetTransferFileChooser({});
        transitChoice().lngTransitSPId = 0;
        transitChoice().intTransitDocId = 0;
        TransferTest::TearDown();
    }

    // Ids of this location's own rows, which a mapped line must end up with in place of the other
    // location's 11 and 3.
    qint32 rice = 0;
    qint32 kg = 0;
};

TEST_F(Transit, WithoutDocumentsTheListIsEmptyAndNothingIsChosen) {
    EXPECT_EQ(login::DocumentsInTransit(), 0);
    frmDocTransit dialog;
    EXPECT_EQ(dialog.windowTitle(), "Documents in transition");
    EXPECT_EQ(dialog.lvwMaterial->topLevelItemCount(), 0);
    // With no rows there is no current item, so choosing must leave both halves of the choice at
    // zero.
    dialog.ChooseSelected();
    EXPECT_EQ(transitChoice().lngTransitSPId, 0);
    EXPECT_EQ(transitChoice().intTransitDocId, 0);
}

TEST_F(Transit, TheListShowsWhereWhenAndWhatAndEnterChooses) {
    const qint32 spId = addTransit({{11, 3}});
    EXPECT_EQ(login::DocumentsInTransit(), 1);
    frmDocTransit dialog;
    QTreeWidget* list = dialog.lvwMaterial;
    const QTreeWidgetItem* header = list->headerItem();
    EXPECT_EQ(header->text(0), "Location Name");
    EXPECT_EQ(header->text(1), "Date Time");
    EXPECT_EQ(header->text(2), "Doc Name");
    // Column 3 exists but stays hidden; the staff see just the three columns before it.
    EXPECT_TRUE(list->isColumnHidden(3));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Main Shop");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "03-Jun-2024");
    EXPECT_EQ(list->topLevelItem(0)->text(2), "Stock Transfer In Transit");
    list->setCurrentItem(list->topLevelItem(0));
    // The key goes to the list itself, so this covers the keyboard route; the double click is
    // covered where the purchase window is opened.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(transitChoice().lngTransitSPId, spId);
    EXPECT_EQ(transitChoice().intTransitDocId, 230);

    // Closing drops a choice already made, so a later purchase window can't pick up a document the
    // user backed out of.
    dialog.cmdClose->click();
    EXPECT_EQ(transitChoice().lngTransitSPId, 0);
}

TEST_F(Transit, OpenedByNameTheListOpensThePurchaseWindowWhenItCloses) {
    const qint32 spId = addTransit({{11, 3}});
    RegisterTransferScreens();
    QList<int> modes;
    // The opener stands in for the purchase window and returns none. The choice is checked inside
    // it because it must still be set while the window opens, yet be zero once ChooseSelected has
    // returned.
    core::SetScreenOpener({[&](const QString& name, const core::ScreenRequest& request, bool) {
                               EXPECT_EQ(name, "FrmPurRetl");
                               EXPECT_EQ(transitChoice().lngTransitSPId, spId);
                               modes << request.intDecide;
                               return static_cast<QWidget*>(nullptr);
                           },
                           {}});
    std::unique_ptr<QWidget> screen(core::FindScreen("frmDocTransit")->factory({}));
    auto* list = qobject_cast<frmDocTransit*>(screen.get());
    ASSERT_NE(list, nullptr);
    list->cmdClose->click();  // nothing chosen: nothing opens
    EXPECT_TRUE(modes.isEmpty());
    list->lvwMaterial->setCurrentItem(list->lvwMaterial->topLevelItem(0));
    list->ChooseSelected();
    // Exactly one opening, in mode 4; the earlier Close added nothing to the list.
    EXPECT_EQ(modes, QList<int>{4});
    EXPECT_EQ(transitChoice().lngTransitSPId, 0);
}

TEST_F(Transit, MappingFindsByNameOrCopiesWithThisLocationsIds) {
    db::Result r;
    // Known here in another case.
    WorldLine known = MapWorldLine(11, 3, kOtherLoc, &r);
    EXPECT_EQ(known.prdId, rice);
    EXPECT_EQ(known.unitId, kg);
    // Counted after the known product was mapped, so the single extra row expected below can come
    // from product 12 alone.
    const int products = mastersCount("Select count(*) from PrdMst");

    // Missing: copied with this location's group, main group, part and unit.
    WorldLine copied = MapWorldLine(12, 4, kOtherLoc, &r);
    ASSERT_TRUE(Succeeded(r));
    EXPECT_EQ(mastersCount("Select count(*) from PrdMst"), products + 1);
    EXPECT_EQ(mastersText("Select UnitName || '/' || LocId from UnitMst where UnitId = ?",
                          {copied.unitId}),
              "Box/1");
    // One string checks the whole chain of copied rows. For product 12 the group's PrdGrpIdOL is
    // 212, the PrdGrpId of its PrdGrpMstOL row (200 + 12), although the product refers to that
    // group as 82 (70 + 12). The name part keeps 92 (80 + 12), and the unit is the newly made
    // "Box".
    EXPECT_EQ(
        mastersText("Select PrdName || '/' || PrdCode || '/' || PrdUnit1Id || '/' || "
                    "PrdIdOL || '/' || PrdMst.LocId || '/' || PrdGrpName || '/' || "
                    "PrdGrpMst.PrdGrpIdOL || '/' || PrdGrpMnName || '/' || PrdName1 || '/' || "
                    "PrdMst1.PrdId1OL from PrdMst join PrdGrpMst using (PrdGrpId) join "
                    "PrdGrpMn using (PrdGrpMnId) join PrdMst1 using (PrdId1) where PrdId = ?",
                    {copied.prdId}),
        QString("Toor Dal/W12/%1/12/1/Pulses/212/Grains/Toor Dal/92").arg(copied.unitId));
    // Mapped again, the copy is found by its name.
    EXPECT_EQ(MapWorldLine(12, 4, kOtherLoc, &r).prdId, copied.prdId);

    // A product the copies lack: none.
    EXPECT_EQ(MapWorldLine(99, 3, kOtherLoc, &r).prdId, 0);
}

// Part ids are unique only within a location, so the lookup has to match LocId as well. Without
// that, id 92 could give "Wrong" from location 8 instead of "Toor Dal" from location 7.
TEST_F(Transit, ANamePartComesFromTheProductsOwnLocation) {
    // Location 8 has a part under the same id with another name.
    insertOL("PrdMst1OL", {{"PrdId1", 92}, {"LocId", 8}, {"PrdName1", "Wrong"}});
    db::Result r;
    const WorldLine copied = MapWorldLine(12, 3, kOtherLoc, &r);
    EXPECT_EQ(mastersText("Select PrdName1 from PrdMst join PrdMst1 using (PrdId1) where PrdId = ?",
                          {copied.prdId}),
              "Toor Dal");
}

TEST_F(Transit, ChoosingOneOpensAPurchaseWindowThatReceivesIt) {
    // One line for each outcome of the mapping: known here, to be copied, and product 99, which
    // has no copied master at all.
    const qint32 spId = addTransit({{11, 3}, {12, 4}, {99, 3}});
    addDocument(197, "", 8, 0);
    purchase::RegisterScreens();
    std::unique_ptr<QWidget> opened;
    core::SetScreenOpener({[&](const QString& name, const core::ScreenRequest& request, bool) {
                               EXPECT_EQ(name, "FrmPurRetl");
                               // The window is built inside the opener, while the choice is still
                               // set. The test keeps ownership through opened and hands back a
                               // bare pointer.
                               opened.reset(core::FindScreen(name)->factory(request));
                               return opened.get();
                           },
                           {}});
    // The responder plays the user in the dialog that ShowTransit creates itself, choosing the
    // first row by double click.
    frmDocTransit::setResponder([](frmDocTransit& d) {
        d.lvwMaterial->setCurrentItem(d.lvwMaterial->topLevelItem(0));
        emit d.lvwMaterial->itemDoubleClicked(d.lvwMaterial->topLevelItem(0), 0);
    });
    ShowTransit();
    EXPECT_EQ(transitChoice().lngTransitSPId, 0);  // handed over and cleared
    auto* w = qobject_cast<FrmPurRetl*>(opened.get());
    ASSERT_NE(w, nullptr);

    EXPECT_EQ(w->windowTitle(), "Material Received");
    EXPECT_EQ(w->intFromWorld, 1);
    EXPECT_EQ(w->intTransitDoc, 1);
    // 55 is the SPidOL addTransit gives by default, the document's id at the other location, kept
    // apart from its SPId here.
    EXPECT_EQ(w->lngSpIdOL, 55);
    EXPECT_EQ(w->TxtDocNo->text(), "9");
    // The window doesn't take over the transit row's own date.
    EXPECT_NE(w->DTPDate->date(), QDate(2024, 6, 3));
    EXPECT_EQ(w->cmbToLoc->currentData().toInt(), 2);
    // Every button under the window is checked, so one added later must stay disabled for a
    // transit document or be listed here.
    for (QPushButton* b : w->findChildren<QPushButton*>())
        EXPECT_EQ(b->isEnabled(), b == w->CmdSave || b == w->CmdsavePrint || b == w->CmdClose)
            << b->objectName().toStdString();
    EXPECT_FALSE(w->TxtDocNo->isEnabled());
    EXPECT_FALSE(w->cmbToLoc->isEnabled());

    // Row 0, the three lines in rows 1 to 3, and one more row after them.
    ASSERT_EQ(w->Fg->Rows(), 5);
    EXPECT_EQ(w->Fg->TextMatrix(1, kPrdId), QString::number(rice));
    EXPECT_EQ(w->Fg->TextMatrix(1, kName), "Rice 1kg");
    EXPECT_EQ(w->Fg->TextMatrix(1, kUnitId), QString::number(kg));
    EXPECT_EQ(w->Fg->TextMatrix(2, kName), "Toor Dal");
    // A product that can't be mapped keeps its row with id 0 and no name, and is still among the
    // three SPDet rows counted after the save.
    EXPECT_EQ(w->Fg->TextMatrix(3, kPrdId), "0");
    EXPECT_EQ(w->Fg->TextMatrix(3, kName), "");

    // Received: the same row becomes a transfer-in of this location.
    EXPECT_EQ(login::DocumentsInTransit(), 1);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    w->CmdsavePrint->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].prompt,
              "Stock transfer-In from transition has been saved successfully.");
    EXPECT_EQ(boxes.boxes()[0].title, "Information message");
    // Looked up by the original SPId, which shows that the transit row was changed in place: its
    // kind went from 230 to 197, while the 55 and the sending location 2 stayed.
    EXPECT_EQ(yearValue("Select DocId || '/' || DocNo || '/' || SPidOL || '/' || LocIdS from SP "
                        "where SPId = ?",
                        {spId})
                  .toString(),
              "197/9/55/2");
    EXPECT_EQ(yearCount("Select count(*) from SPDet where SPId = ?", {spId}), 3);
    EXPECT_EQ(login::DocumentsInTransit(), 0);
}

TEST_F(Transit, TheSaveReceivesOnlyWhatIsStillInTransit) {
    const qint32 spId = addTransit({{11, 3}, {12, 4}});
    // The lowest SPDetId belongs to the first line, as addTransit inserts them in order.
    const qint32 kept = yearValue("Select min(SPDetId) from SPDet where SPId = ?", {spId}).toInt();
    PurDocument doc = purchaseOf(197, "");
    doc.RemoveLine(2);
    doc.line(1).set(kDetId, QString::number(kept));
    PurSaveHeader head = creditHeader("1");
    head.partyId = 0;
    PurSaveState state;
    state.transit = true;
    state.trnId = spId;
    state.spIdOL = 55;
    // A transit line taken off the grid goes with the save.
    ASSERT_TRUE(purchase::SavePurDoc(doc, head, state, {}).saved);
    EXPECT_EQ(yearCount("Select count(*) from SPDet where SPId = ?", {spId}), 1);

    // Received by another station meanwhile: not received twice.
    const PurSaveResult again = purchase::SavePurDoc(doc, head, state, {});
    EXPECT_FALSE(again.saved);
    EXPECT_TRUE(again.deletedElsewhere);
}

}  // namespace
