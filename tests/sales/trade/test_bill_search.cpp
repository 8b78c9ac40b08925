/*
 * Drives the bill search dialog against a few stored documents: it lists those of the document
 * type held in the program context, sorted by number, and OK hands the chosen document's id to the
 * window of that type. The type must be set in the context before the dialog is activated, because
 * the list is filled then. The target window is reached through the screen opener, which the tests
 * replace.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>
#include <QVariant>

#include "core/ui/screen_registry.h"
#include "sales/trade/frmSearchBillDoc.h"
#include "support/box_recorder.h"
#include "trade_fixture.h"

using sales::trade::frmSearchBillDoc;
using testing_support::BoxRecorder;
namespace db = platform::db;

namespace {

// Stores two quotations, with number 2 entered before number 1, and one document of another type,
// so that both sorting and filtering show in the list.
class BillSearch : public trade_testing::TradeTest {
  protected:
    void SetUp() override {
        TradeTest::SetUp();
        const struct {
            int id, docId, no;
            const char* pref;
        } docs[] = {{1, 77, 2, "Q"}, {2, 77, 1, "Q"}, {3, 7, 1, ""}};
        for (const auto& d : docs)
            ASSERT_TRUE(
                db::exec(db::cnYear,
                         "insert into SP (SPId, DocPref, DocNo, NewId, OldId, DocId, DocDate) "
                         "values (?, ?, ?, ?, ?, ?, '2024-05-02')",
                         {d.id, d.pref, d.no, newId, oldId, d.docId}));
    }
    void TearDown() override {
        // The opener set in a test captures a local widget by reference and must not outlive it.
        core::SetScreenOpener({});
        TradeTest::TearDown();
    }
};

TEST_F(BillSearch, ATypeWithoutDocumentsSaysSoAndDisablesOk) {
    core::ctx().intDocId = 10;
    frmSearchBillDoc search;
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    search.Form_Activate();
    EXPECT_EQ(boxes.last().prompt, "There is no Voucher.");
    EXPECT_EQ(boxes.last().title, "Search for Voucher");
    EXPECT_FALSE(search.cmdDoc[0]->isEnabled());
    EXPECT_FALSE(search.lvwDoc->isEnabled());
}

TEST_F(BillSearch, OkOnAQuotationSetsTheQuotationsDocument) {
    // The quotation window, as the program would hold it once open.
    QWidget quotation;
    core::SetScreenOpener({[&](const QString& name, const core::ScreenRequest&, bool) {
                               return name == "frmQuatation" ? &quotation : nullptr;
                           },
                           {}});
    core::ctx().intDocId = 77;
    frmSearchBillDoc search;
    search.Form_Activate();
    ASSERT_EQ(search.lvwDoc->topLevelItemCount(), 2);
    EXPECT_EQ(search.lvwDoc->topLevelItem(0)->text(0), "Q  1");
    EXPECT_EQ(search.lvwDoc->topLevelItem(0)->text(1), "02/May/2024");
    // The first item is number 1, stored as SPId 2; the second, chosen next, is SPId 1.
    EXPECT_EQ(search.CurrentId(), 2);
    search.lvwDoc->setCurrentItem(search.lvwDoc->topLevelItem(1));
    search.cmdDoc[0]->click();
    // The id is handed over as a property of the window, so a plain QWidget can stand in for the
    // quotation screen.
    EXPECT_EQ(quotation.property("lngTrnId").toInt(), 1);
    EXPECT_EQ(search.result(), QDialog::Accepted);
}

}  // namespace
