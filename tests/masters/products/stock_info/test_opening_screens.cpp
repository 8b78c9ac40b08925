/*
 * Opens screens the way a user does, by triggering menu actions of the main window and a button of
 * the product explorer, then looks for each opened screen by its name. The fixture registers the
 * screens and stores one group, subgroup, product and opening stock row before it builds the
 * window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

#include "login/MDIOrvane24.h"
#include "masters/products/FrmProductMaster.h"
#include "masters/products/catalogue_fixture.h"
#include "masters/products/stock_info/register_screens.h"
#include "platform/db.h"
#include "support/box_recorder.h"

namespace {

namespace db = platform::db;
using login::MDIOrvane24;

// The screens open from the main window's menu items and the explorer by
// their names.
class OpeningScreens : public products_testing::CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        stock_info::RegisterScreens();
        addMain(1, "Grocery", "01");
        addSub(11, 1, "Pulses", "0101");
        addProduct(101, 11, "Dal");
        ASSERT_TRUE(db::exec(db::cnYear,
                             "Insert into OpStk (OpStkId, NewId, OldId, DocId, PrdId, Qty, "
                             "PrdGrpId, PrdGrpMnId) values (1, ?, ?, 84, 101, 4, 11, 1)",
                             {newId, oldId}));
        window = new MDIOrvane24;
    }
    void TearDown() override {
        // The QPointer turns null if the window is already gone, and deleting null does nothing;
        // the window goes before the base class cleans up.
        delete window.data();
        CatalogueTest::TearDown();
    }
    // The name must match an existing action, since findChild returns null for an unknown one.
    void trigger(const char* item) { window->findChild<QAction*>(item)->trigger(); }

    QPointer<MDIOrvane24> window;
};

TEST_F(OpeningScreens, StockInfoOpensTheMainGroupsAndTheOtherItemsTheirScreens) {
    trigger("mnuStkInfo1");
    QWidget* info = window->findChildScreen("frmPrdInfo");
    ASSERT_NE(info, nullptr);
    auto* mainGroups = info->findChild<QTreeWidget*>("lwPrdGrpMn");
    // The window is not shown, so isVisible would be false in any case; isHidden tells whether the
    // list itself was hidden.
    EXPECT_FALSE(mainGroups->isHidden());
    EXPECT_EQ(mainGroups->topLevelItemCount(), 1);
    trigger("mnuQStk2");
    EXPECT_NE(window->findChildScreen("FrmPrdStk"), nullptr);
    trigger("mnuUpRtSrc1");
    EXPECT_NE(window->findChildScreen("frmUDRateSource"), nullptr);
}

TEST_F(OpeningScreens, TheExplorersChangeRatesOpensTheBulkChange) {
    auto* explorer = new products::FrmProductMaster;
    window->ShowChild(explorer);
    ASSERT_TRUE(explorer->cmdChngRage->isEnabled());
    explorer->cmdChngRage->click();
    EXPECT_NE(window->findChildScreen("frmChngRate"), nullptr);
}

}  // namespace
