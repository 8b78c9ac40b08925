// The purchase order screen's return to a clean state: the source tick
// cleared with the form however the order is left, the rate-type list closed
// by any key but Enter or by leaving it, the lists hidden and the tax-type
// list back on its first item; and the single instance that the order
// generation fills through ShowPrdQty.

#include <QCheckBox>
#include <QComboBox>
#include <vector>

#include "core/ui/screen_registry.h"
#include "pur_screen_fixture.h"
#include "purchase/documents/frmPONew.h"
#include "purchase/documents/register_screens.h"

namespace pur_doc_testing {
namespace {

using namespace purchase::documents::po;

class PoScreenReset : public PurScreenTest {
  protected:
    void SetUp() override {
        PurScreenTest::SetUp();
        order = new frmPONew;
        show(std::unique_ptr<PurDocScreen>(order));
    }
    // An order of one line saved and shown again; its SPId.
    qint32 savedOrderShown() {
        startNew("PO");
        typeCell(1, cCode, "SH1");
        typeCell(1, cQty, "10");
        typeCell(1, cRate, "80");
        order->CmdSave->click();
        const qint32 spId = yearValue("Select SPId from SP").toInt();
        showSaved(spId);
        return spId;
    }
    // The tick set; with no supplier having sources the party list is then
    // empty.
    void tickSources() {
        order->chPrdSrc->setChecked(true);
        ASSERT_EQ(order->CmbParty->count(), 0);
    }
    void expectUntickedWithAllParties() {
        EXPECT_FALSE(order->chPrdSrc->isChecked());
        EXPECT_GT(order->CmbParty->count(), 0);
        EXPECT_EQ(order->PartyId(), 0);
    }
    // The list of the row's rate-type cell, opened.
    void openRateTypeList() {
        startNew("PO");
        typeCell(1, cCode, "SH1");
        typeCell(1, cQty, "10");
        typeCell(1, cRate, "50");
        at(1, cRateType);
        QTest::keyClick(order->Fg, Qt::Key_Space);
        ASSERT_TRUE(order->CboRateType->isVisible());
        order->CboRateType->setCurrentIndex(1);  // "DOMRP", not taken
    }
    frmPONew* order = nullptr;
};

TEST_F(PoScreenReset, CancelUnticksTheSourceBoxAndOffersEveryPartyAgain) {
    startNew("PO");
    tickSources();
    order->CmdCancel->click();
    expectUntickedWithAllParties();
}

TEST_F(PoScreenReset, DeleteUnticksTheSourceBox) {
    savedOrderShown();
    tickSources();
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    order->CmdDelete->click();
    ASSERT_EQ(boxes.last().prompt, "Are you sure to delete this DC?");
    ASSERT_EQ(yearCount("Select count(*) from SP"), 0);
    expectUntickedWithAllParties();
}

TEST_F(PoScreenReset, ANewOrderStartsUnticked) {
    tickSources();
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    order->TxtDocPrefix->setText("PO");
    order->CmdNew->click();
    ASSERT_EQ(order->state(), State::New);
    expectUntickedWithAllParties();
}

TEST_F(PoScreenReset, AKeyOtherThanEnterClosesTheRateTypeListUnchanged) {
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Down, Qt::Key_Apostrophe, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        if (order->state() == State::New) order->CmdCancel->click();
        openRateTypeList();
        QTest::keyClick(order->CboRateType, key);
        EXPECT_FALSE(order->CboRateType->isVisible());
        EXPECT_EQ(cell(1, cRateType), "MU");
        EXPECT_EQ(cell(1, cSalesRate), "50.00");
    }
}

TEST_F(PoScreenReset, EnterTakesTheRateTypeAndLeavingTheListClosesIt) {
    openRateTypeList();
    QTest::keyClick(order->CboRateType, Qt::Key_Return);
    EXPECT_FALSE(order->CboRateType->isVisible());
    EXPECT_EQ(cell(1, cRateType), "DOMRP");
    at(1, cRateType);
    QTest::keyClick(order->Fg, Qt::Key_Space);
    ASSERT_TRUE(order->CboRateType->isVisible());
    order->txtRmk->setFocus();
    EXPECT_FALSE(order->CboRateType->isVisible());
}

TEST_F(PoScreenReset, TheResetHidesBothListsAndPutsTheTaxTypeOnItsFirstItem) {
    openRateTypeList();
    QTest::keyClick(order->CboRateType, Qt::Key_Escape);
    at(1, cTaxType);
    QTest::keyClick(order->Fg, Qt::Key_Space);
    ASSERT_TRUE(order->CboTaxType->isVisible());
    order->CboTaxType->setCurrentIndex(2);
    order->CboRateType->show();
    order->CmdCancel->click();
    EXPECT_FALSE(order->CboRateType->isVisible());
    EXPECT_FALSE(order->CboTaxType->isVisible());
    EXPECT_EQ(order->CboTaxType->currentIndex(), 0);
}

// The order generation reaches the one open order screen by its name.
TEST_F(PoScreenReset, ShowPrdQtyFillsTheSingleInstanceTheRegistryOpens) {
    purchase::documents::RegisterScreens();
    std::vector<std::unique_ptr<QWidget>> opened;
    core::SetScreenOpener(
        {[&opened](const QString& name, const core::ScreenRequest& request, bool) -> QWidget* {
             if (!opened.empty()) return opened.front().get();
             const core::ScreenEntry* entry = core::FindScreen(name);
             if (!entry) return nullptr;
             opened.emplace_back(entry->factory(request));
             return opened.back().get();
         },
         {}});
    frmPONew* first = frmPONew::Open();
    ASSERT_NE(first, nullptr);
    first->ShowPrdQty({{shirt, 4}, {soap, 7}});
    frmPONew* again = frmPONew::Open();
    core::SetScreenOpener({});
    ASSERT_EQ(again, first);
    EXPECT_EQ(first->Fg->TextMatrix(1, cCode), "SH1");
    EXPECT_EQ(first->Fg->TextMatrix(1, cQty), "4");
    EXPECT_EQ(first->Fg->TextMatrix(2, cQty), "7");
    EXPECT_EQ(first->Fg->TextMatrix(2, cPrdId), QString::number(soap));
    EXPECT_EQ(first->Fg->TextMatrix(1, cRate), "");
    EXPECT_EQ(first->Fg->TextMatrix(3, cPrdId), "");
}

}  // namespace
}  // namespace pur_doc_testing
